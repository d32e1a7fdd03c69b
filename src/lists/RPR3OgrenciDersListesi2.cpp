/*
 * Prints the window's course grid row by row, either as one list or as one page run per ticked
 * class/branch pair. The constructor lays out the labels; reportStart resets the counters and has
 * the window fill its grid; fetchData prints the row at rowCounter() and advances it. In pair mode
 * the grid holds one pair at a time, so fetchData itself loads the next pair once the last row is
 * copied. pairCounter_ and the row counter carry the position between calls, and the window's
 * grids must not be changed meanwhile.
 */
#include "RPR3OgrenciDersListesi2.h"

#include <QRadioButton>

#include "FrmR3OgrenciDersListesi.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "report/ReportText.h"

using F = FrmR3OgrenciDersListesi;

namespace {
const QColor kHeadingGrey(224, 224, 224);
constexpr double kRowHeight = 283;
// The cells that fetchData resizes together. A detail cell missing here would keep its old height
// beside a grown row, and its frame would end too early.
const char* const kCells[] = {"LBLsira", "LBLsinif", "LBLogrno",    "LBLadsoyad", "LBLgun",
                              "LBLsaat", "LBLders",  "LBLogretmen", "LBLderslik", "LBLaciklama"};
}  // namespace

RPR3OgrenciDersListesi2::RPR3OgrenciDersListesi2(FrmR3OgrenciDersListesi* frm) : ReportDesigner(frm), frm_(frm) {
    setObjectName(QStringLiteral("RPR3OgrenciDersListesi2"));
    setCaption(QStringLiteral("BASKI ÖNİZLEME"));
    setDocumentName(QStringLiteral("KURS ÖĞRENCİ DERS LİSTESİ"));
    setMargins(360);
    setDefaultFont(QStringLiteral("Arial"), 10);

    auto& ph = pageHeader();
    ph.setHeight(1488);
    ph.addLabel("Label1", 0, 0, 5386, 850, QStringLiteral("KURS ÖĞRENCİ DERS LİSTESİ"))
        .font(QStringLiteral("Tahoma"), 16)
        .bold()
        .center()
        .middle()
        .wordWrap(true);
    ph.addLabel("Label2", 5386, 0, 850, 425, QStringLiteral("Okul :")).font(QStringLiteral("Tahoma"), 7).middle();
    ph.addLabel("LBLokul", 6236, 0, 4819, 425).font(QStringLiteral("Tahoma"), 7).bold().middle().wordWrap(true);
    ph.addLabel("Label3", 5386, 425, 850, 425, QStringLiteral("Öğretim Yılı :"))
        .font(QStringLiteral("Tahoma"), 7)
        .middle();
    ph.addLabel("LBLogretimyili", 6236, 425, 4819, 425).font(QStringLiteral("Tahoma"), 7).bold().middle();
    const auto heading = [&](const char* name, double l, double t, double w, double h, const QString& text) {
        ph.addLabel(QString::fromUtf8(name), l, t, w, h, text)
            .font(QStringLiteral("Arial"), 8)
            .bold()
            .center()
            .middle()
            .wordWrap(true)
            .frame()
            .backColor(kHeadingGrey);
    };
    heading("Label4", 0, 921, 567, 567, QStringLiteral("SIRA NO"));
    // The heading over three columns: its width 3118 is 779 + 638 + 1701, and its height 284 with
    // the 283 below makes the 567 of the headings beside it.
    heading("Label5", 567, 921, 3118, 284, QStringLiteral("ÖĞRENCİ"));
    heading("Label6", 567, 1205, 779, 283, QStringLiteral("SINIF"));
    heading("Label7", 1346, 1205, 638, 283, QStringLiteral("NO"));
    heading("Label8", 1984, 1205, 1701, 283, QStringLiteral("AD SOYAD"));
    heading("Label9", 3685, 921, 1134, 567, QStringLiteral("GÜN"));
    heading("Label10", 4819, 921, 850, 567, QStringLiteral("SAAT"));
    heading("Label11", 5669, 921, 1772, 567, QStringLiteral("DERS"));
    heading("Label12", 7441, 921, 1488, 567, QStringLiteral("ÖĞRETMEN"));
    heading("Label13", 8929, 921, 992, 567, QStringLiteral("DERSLİK"));
    heading("Label14", 9921, 921, 1134, 567, QStringLiteral("AÇIKLAMA"));

    auto& d = detail();
    d.setHeight(kRowHeight);
    // The left edges and widths passed to this helper repeat those of the headings above; change
    // both together or the columns no longer line up.
    const auto cell = [&](const char* name, double l, double w, double size, ReportStyle::HAlign align) {
        d.addLabel(QString::fromUtf8(name), l, 0, w, kRowHeight)
            .font(QStringLiteral("Arial Narrow"), size)
            .align(align)
            .middle()
            .wordWrap(true)
            .frame();
    };
    cell("LBLsira", 0, 567, 7, ReportStyle::Center);
    cell("LBLsinif", 567, 779, 5.5, ReportStyle::Left);
    cell("LBLogrno", 1346, 638, 7, ReportStyle::Left);
    cell("LBLadsoyad", 1984, 1701, 7, ReportStyle::Left);
    cell("LBLgun", 3685, 1134, 7, ReportStyle::Left);
    cell("LBLsaat", 4819, 850, 5.5, ReportStyle::Left);
    cell("LBLders", 5669, 1772, 6, ReportStyle::Left);
    cell("LBLogretmen", 7441, 1488, 6, ReportStyle::Left);
    cell("LBLderslik", 8929, 992, 7, ReportStyle::Left);
    cell("LBLaciklama", 9921, 1134, 7, ReportStyle::Left);

    auto& pf = pageFooter();
    pf.setHeight(240);
    pf.addLabel("Label15", 0, 0, 8220, 240,
                QStringLiteral("(*) Kurs, öğrencinin diğer dersi ile çakışmıştır veya Öğrenci sayısı yeterli "
                               "olmadığından açılamamıştır."))
        .font(QStringLiteral("Tahoma"), 7)
        .middle();
    pf.addLabel("LBLtarih", 9071, 0, 1984, 240, QStringLiteral("....../....../20......")).right().middle();
}

bool RPR3OgrenciDersListesi2::pairMode() const {
    return !frm_->Option1->isChecked();
}

void RPR3OgrenciDersListesi2::reportStart() {
    writeSchoolLabels();
    writeDateLabel();
    pairCounter_ = 1;
    setRowCounter(1);
    // The ticked pairs are read before either fill below. In pair mode only the first pair with
    // courses is loaded here; fetchData loads the others.
    frm_->readTickedPairs(pairMode() ? this : nullptr);
    if (pairMode())
        SinifSubeOgrenciAl();
    else
        frm_->TekListeOgrenciGoster();
}

// The search starts at pairCounter_ itself, so a caller that is done with a pair must step past it
// first. When no ticked pair with courses is left, the counter ends at pairs + 1, which fetchData
// takes as the end.
void RPR3OgrenciDersListesi2::SinifSubeOgrenciAl() {
    setRowCounter(1);
    Grid& s = *frm_->GridSinifSube;
    const int pairs = s.rows() - 1;
    for (; pairCounter_ <= pairs; ++pairCounter_) {
        // SinifSubeOgrenciGoster gets no argument naming the pair, so the pair's row is made the
        // current one before the call.
        s.setRow(pairCounter_);
        if (!s.isChecked(pairCounter_, F::sSec)) continue;
        frm_->SinifSubeOgrenciGoster();
        // Row 0 is the heading, so more than one row means at least one course.
        if (frm_->GridOgrenci->rows() > 1) return;
    }
}

void RPR3OgrenciDersListesi2::fetchData(bool& eof) {
    Dialogs::busyCursor();
    // Takes back the page break a pair's last row may have set; otherwise every later row would
    // start a new page as well.
    detail().setNewPage(ReportSection::None);
    const Grid& g = *frm_->GridOgrenci;
    const int pairs = frm_->GridSinifSube->rows() - 1;
    const bool byPair = pairMode();
    // The pair test is needed besides the row test, because after a search without result the grid
    // no longer tells whether rows are left to print. On this path eof keeps the value it came in
    // with.
    if ((byPair && pairCounter_ > pairs) || rowCounter() > g.rows() - 1) {
        Dialogs::normalCursor();
        return;
    }
    const int r = rowCounter();
    copyCells(g, r,
              {{F::cSira, "LBLsira"},
               {F::cSinif, "LBLsinif"},
               {F::cNo, "LBLogrno"},
               {F::cAd, "LBLadsoyad"},
               {F::cGun, "LBLgun"},
               {F::cSaat, "LBLsaat"},
               {F::cDersGrup, "LBLders"},
               {F::cOgretmen, "LBLogretmen"},
               {F::cDerslik, "LBLderslik"},
               {F::cAciklama, "LBLaciklama"}});
    // The note of a course without a slot takes two lines: its row grows to show it whole. Only
    // these rows are measured (a whole school's list has thousands of rows).
    const QString note = g.text(r, F::cAciklama);
    double height = kRowHeight;
    if (!note.isEmpty()) {
        const ReportLabel& n = label(QStringLiteral("LBLaciklama"));
        // The 60 is added to the measured text: 300 gives a row of 360, while 200 gives 260 and
        // stays at 283.
        height = std::max(kRowHeight, ReportText::height(note, n.format(), n.geometry().width()) + 60);
    }
    // Done for rows without a note too: the labels are reused, and a height set for the previous
    // row would otherwise remain.
    for (const char* name : kCells) {
        ReportLabel& l = label(QString::fromUtf8(name));
        const QRectF box = l.geometry();
        l.at(box.x(), 0, box.width(), height);
    }
    setRowCounter(r + 1);
    // This must come after the cells are copied, because loading the next pair refills the same
    // grid that g refers to and sets the row counter back to 1.
    if (byPair && rowCounter() > g.rows() - 1) {
        // The pair's last row: the next pair starts on a new page.
        ++pairCounter_;
        detail().setNewPage(ReportSection::After);
        if (pairCounter_ <= pairs) SinifSubeOgrenciAl();
    }
    // Also right when the search just found no further pair: the row already in the labels is
    // still to be printed, and the next call reports the end.
    eof = false;
}
