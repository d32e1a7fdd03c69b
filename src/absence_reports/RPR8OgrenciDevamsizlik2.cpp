/*
 * Prints the absence records of one pupil after another, with the pupil named in the page header.
 * The constructor fixes the page layout, and reportStart rewinds the pointers, reads the absences
 * once into a snapshot and builds the table from the grid's columns. Each fetchData call then
 * prints one grid row. When satir_ is 1 it first has OgrDevamsizlikAl find and load the next
 * pupil, so satir_ doubles as the signal that a new pupil is due, and son_ stops the run once the
 * list is used up.
 */
#include "RPR8OgrenciDevamsizlik2.h"

#include <QComboBox>

#include "AbsenceReportStore.h"
#include "FrmR6DevamsizlikRaporlari.h"
#include "Veritabani.h"
#include "grid/Grid.h"
#include "text/Text.h"

namespace {
// The remark line Label7 ends at 1701 + 354 = 2055 twips, so the table's headings start just below
// it. Moving or enlarging that label means moving this value too.
constexpr int kHeadTop = 2100;
constexpr int kRowHeight = 280;
}  // namespace

RPR8OgrenciDevamsizlik2::RPR8OgrenciDevamsizlik2(FrmR6DevamsizlikRaporlari* frm)
    : ReportDesigner(frm), frm_(frm), labels_(*this, {.headSize = 8}) {
    setObjectName(QStringLiteral("RPR8OgrenciDevamsizlik2"));
    setCaption(QStringLiteral("BASKI ÖNİZLEME - ÖĞRENCİ DEVAMSIZLIK"));
    setDocumentName(QStringLiteral("ÖĞRENCİ DEVAMSIZLIK"));
    setOrientation(Portrait);
    setMargins(360);
    setDefaultFont(QStringLiteral("Tahoma"), 7);

    auto& ph = pageHeader();
    ph.setHeight(2370);
    ph.addLabel("Label1", 0, 0, 10984, 496, QStringLiteral("KURS ÖĞRENCİ DEVAMSIZLIK RAPORU"))
        .size(16)
        .bold()
        .center()
        .middle();
    // The captions are a little wider than designed: they would break in the printed face.
    ph.addLabel("Label2", 0, 567, 1134, 567, QStringLiteral("Okul :")).middle().wordWrap(false);
    ph.addLabel("LBLokul", 1134, 567, 4748, 567).bold().middle();
    ph.addLabel("Label3", 0, 1134, 1134, 496, QStringLiteral("Öğretim Yılı :")).middle().wordWrap(false);
    ph.addLabel("LBLogretimyili", 1134, 1134, 4748, 496).bold().middle();
    ph.addLabel("Label4", 5882, 567, 1701, 354, QStringLiteral("Öğrenci Adı Soyadı :")).middle().wordWrap(false);
    // LBLadsoyad, LBLsinif and LBLogrno are looked up by these names in reportStart and fetchData,
    // so a renamed label has to be renamed there as well.
    ph.addLabel("LBLadsoyad", 7583, 567, 3401, 354).bold().middle();
    ph.addLabel("Label5", 5882, 921, 1701, 355, QStringLiteral("Sınıfı / Şubesi :")).middle().wordWrap(false);
    ph.addLabel("LBLsinif", 7583, 921, 3401, 355).bold().middle();
    ph.addLabel("Label6", 5882, 1276, 1701, 354, QStringLiteral("Öğrenci No :")).middle().wordWrap(false);
    ph.addLabel("LBLogrno", 7583, 1276, 3401, 354).bold().middle();
    ph.addLabel("Label7", 0, 1701, 10984, 354,
                QStringLiteral("AÇIKLAMA : Bir kursa toplam 7 hafta (14 ders saati) devamsızlık yaptığınız takdirde "
                               "kurs kaydınız silinecektir."))
        .font(QStringLiteral("Times New Roman"), 9)
        .bold()
        .center()
        .middle()
        .backColor(QColor(0xE0, 0xE0, 0xE0));
    detail().setHeight(210);
    pageFooter().setHeight(105);
    // The run-time table keeps the engine's own face.
    setDefaultFormat(TextFormat());
}

// For the 7-column grid, columns 1 to 6 add up to 1 + 3 + 3 + 6 + 6 + 4 = 23 units, which is the 7
// + 16 that reportStart divides by. Changing a width here calls for changing that 16 by the same
// amount.
int RPR8OgrenciDevamsizlik2::units(int col) {
    switch (col) {
        case 1:
            return 1;
        case 2:
        case 3:
            return 3;
        case 4:
        case 5:
            return 6;
        default:
            return 4;
    }
}

void RPR8OgrenciDevamsizlik2::reportStart() {
    // The run's state is reset here and not only in the class's initial values, so that a second
    // run of the same object starts from the first pupil again.
    son_ = false;
    writeSchoolLabels();
    // No pupil named until one qualifies.
    for (const char* name : {"LBLadsoyad", "LBLsinif", "LBLogrno"}) label(QString::fromUtf8(name)).setText(QString());
    absences_ = AbsenceReportStore::readAbsences(Baglanti());
    // OgrDevamsizlikAl steps forward before it looks, so 0 makes row 1 the first pupil examined
    // and passes over row 0.
    ogrenci_ = 0;
    satir_ = 1;

    const Grid& g = *frm_->GridOgrenciDevamsizlik;
    // With 7 columns 11000 / 23 is 478.26, rounded to 478, and the 23 units then take 10994 twips.
    unit_ = int(Text::roundHalfEven(11000.0 / (g.cols() + 16)));
    // The remarks column centred, the others left-aligned.
    table_.layOut(labels_, g,
                  {.firstCol = 1,
                   .unit = unit_,
                   .units = units,
                   .headTop = kHeadTop,
                   .headHeight = 3 * kRowHeight,
                   .headAngle = [](int) { return 0; },
                   .cellHeight = kRowHeight,
                   .cellSize = 7,
                   .cellAlign = [](int c) { return c <= 5 ? 0 : 2; }});
}

void RPR8OgrenciDevamsizlik2::fetchData(bool& eof) {
    const Grid& g = *frm_->GridOgrenciDevamsizlik;
    // The break set after the previous pupil's last row is cleared first; left standing, it would
    // put a page break after the rows that follow as well.
    detail().setNewPage(ReportSection::None);
    // Returning without touching eof is how the end is reported: eof is set to false only at the
    // bottom, once a row has been filled.
    if (son_) return;
    if (satir_ == 1) {
        OgrDevamsizlikAl();
        // Leaving before the labels are set keeps the last pupil's name in the header, and keeps
        // ogrenci_, now past the list's end, from being used as a row.
        if (son_) return;
        // The pupil's first row: the page laid out after it (and its continuation pages) names the pupil.
        const Grid& list = *frm_->GridOgrenci;
        label(QStringLiteral("LBLadsoyad")).setText(list.text(ogrenci_, FrmR6DevamsizlikRaporlari::kColAdSoyad));
        label(QStringLiteral("LBLsinif"))
            .setText(list.text(ogrenci_, FrmR6DevamsizlikRaporlari::kColSinif) + QStringLiteral(" / ") +
                     list.text(ogrenci_, FrmR6DevamsizlikRaporlari::kColSube));
        label(QStringLiteral("LBLogrno")).setText(list.text(ogrenci_, FrmR6DevamsizlikRaporlari::kColOgrNo));
    }
    table_.fill(g, satir_);
    ++satir_;
    // With 3 records the grid has 4 rows, the heading being row 0. After row 3 is filled satir_
    // becomes 4, which is over 3, so the pupil is finished.
    if (satir_ > g.rows() - 1) {
        // The pupil's last record: the next pupil starts a new page.
        satir_ = 1;
        detail().setNewPage(ReportSection::After);
    }
    eof = false;
}

void RPR8OgrenciDevamsizlik2::OgrDevamsizlikAl() {
    Grid& list = *frm_->GridOgrenci;
    for (;;) {
        ++ogrenci_;
        // Setting son_ makes the end final: later fetchData calls return at once and do not search
        // the list again.
        if (ogrenci_ > list.rows() - 1) {
            son_ = true;
            return;
        }
        // OgrenciDevamsizlikGoster below is handed the snapshot but no row number. The list's
        // current cell already stands on this pupil by then, so this step has to stay ahead of
        // that call.
        list.setCurrentCell(ogrenci_, FrmR6DevamsizlikRaporlari::kColTick);
        if (!list.isChecked(ogrenci_, FrmR6DevamsizlikRaporlari::kColTick)) continue;
        // The total is rounded half to even before it is compared, so 6.5 counts as 6 and 7.5 as
        // 8. The result is also left in the window's own field.
        frm_->RPRdevamSiniri =
            int(Text::roundHalfEven(Text::leadingNumber(list.text(ogrenci_, FrmR6DevamsizlikRaporlari::kColToplam))));
        const double sinir = Text::leadingNumber(frm_->ComboDevamsiniri->currentText());
        // The limit itself does not qualify: with 7 picked, a total of 7 is passed over and 8 is
        // printed.
        if (frm_->RPRdevamSiniri <= sinir) continue;
        frm_->OgrenciDevamsizlikGoster(absences_);
        // Records stored under another class level count in the total but are not this pupil's list.
        if (frm_->GridOgrenciDevamsizlik->rows() > 1) return;
    }
}
