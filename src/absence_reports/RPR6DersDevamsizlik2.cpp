#include "RPR6DersDevamsizlik2.h"

#include "AbsenceReportStore.h"
#include "FrmR6DevamsizlikRaporlari.h"
#include "Veritabani.h"
#include "grid/Grid.h"
#include "text/Text.h"

namespace {
constexpr int kHeadTop = 1100;
constexpr int kRowHeight = 280;
}  // namespace

RPR6DersDevamsizlik2::RPR6DersDevamsizlik2(FrmR6DevamsizlikRaporlari* frm)
    : ReportDesigner(frm), frm_(frm), labels_(*this, {.headSize = 7}) {
    setObjectName(QStringLiteral("RPR6DersDevamsizlik2"));
    setCaption(QStringLiteral("BASKI ÖNİZLEME - DERS DEVAMSIZLIK"));
    setDocumentName(QStringLiteral("DERS DEVAMSIZLIK"));
    setOrientation(Landscape);
    // A row is up to about 16170 twips wide (16121 with 34 dates): A4 landscape holds it whole with
    // 300-twip side margins.
    setMargins(300, 360, 300, 360);
    setDefaultFont(QStringLiteral("Tahoma"), 7);

    auto& ph = pageHeader();
    ph.setHeight(1545);
    ph.addLabel("Label1", 0, 0, 5386, 780, QStringLiteral("KURS DERS DEVAMSIZLIK RAPORU")).size(16).bold().middle();
    // The captions are a little wider than designed: "Öğretim Yılı :" would break in the printed face.
    ph.addLabel("Label2", 5386, 0, 1134, 354, QStringLiteral("Okul :")).middle().wordWrap(false);
    ph.addLabel("LBLokul", 6520, 0, 4606, 354).bold().middle();
    ph.addLabel("Label3", 5386, 354, 1134, 426, QStringLiteral("Öğretim Yılı :")).middle().wordWrap(false);
    ph.addLabel("LBLogretimyili", 6520, 354, 4606, 426).bold().middle();
    ph.addLabel("Label4", 11126, 0, 992, 354, QStringLiteral("Ders :")).middle().wordWrap(false);
    ph.addLabel("LBLders", 12118, 0, 4039, 354).bold().middle();
    ph.addLabel("Label5", 11126, 354, 992, 426, QStringLiteral("Öğretmen :")).middle().wordWrap(false);
    ph.addLabel("LBLogretmen", 12118, 354, 4039, 426).bold().middle();
    ph.addLabel("Label6", 0, 850, 10205, 213,
                QStringLiteral("NOT: Kursa devamsızlık yapan öğrencilerin karşısındaki ilgili tarih \"X\" ile "
                               "işaretlenmiştir."))
        .size(8)
        .bold();
    ph.addLabel("LBLtarih", 14244, 850, 1913, 213, QStringLiteral("....../....../20......"));
    detail().setHeight(255);
    pageFooter().setHeight(0);
    // The run-time table keeps the engine's own face.
    setDefaultFormat(TextFormat());
}

int RPR6DersDevamsizlik2::units(int col) {
    switch (col) {
        case 1:
            return 1;
        case 2:
        case 3:
        case 4:
            return 2;
        case 5:
            return 5;
        default:
            return 1;
    }
}

void RPR6DersDevamsizlik2::reportStart() {
    writeSchoolLabels();
    writeDateLabel();
    Store& db = Baglanti();
    enrolments_ = AbsenceReportStore::readEnrolments(db);
    absences_ = AbsenceReportStore::readAbsences(db);
    grup_ = 1;
    DersOgrAl();
    satir_ = 0;

    const Grid& g = *frm_->GridDersOgrenci;
    unit_ = int(Text::roundHalfEven(15800.0 / (g.cols() + 5)));
    // The pupil's columns lie flat and left-aligned; the dates and the count read upwards, centred.
    table_.layOut(labels_, g,
                  {.firstCol = 1,
                   .unit = unit_,
                   .units = units,
                   .headTop = kHeadTop,
                   .headHeight = 3 * kRowHeight,
                   .headAngle = [](int c) { return c > 5 ? 900 : 0; },
                   .cellHeight = kRowHeight,
                   .cellSize = 6,
                   .cellAlign = [](int c) { return c > 5 ? 2 : 0; }});
}

void RPR6DersDevamsizlik2::fetchData(bool& eof) {
    const Grid& list = *frm_->GridDersOgretmen;
    const Grid& g = *frm_->GridDersOgrenci;
    detail().setNewPage(ReportSection::None);
    if (grup_ > list.rows() - 1) return;
    if (satir_ == 0) {
        satir_ = 1;
        // The group's first row: the page laid out after it (and its continuation pages) names the group.
        BaslikYaz();
    }
    table_.fill(g, satir_);
    ++satir_;
    if (satir_ > g.rows() - 1) {
        // The total row is out: the next ticked group starts a new page.
        satir_ = 0;
        ++grup_;
        DersOgrAl();
        if (grup_ <= list.rows() - 1) detail().setNewPage(ReportSection::After);
    }
    eof = false;
}

void RPR6DersDevamsizlik2::DersOgrAl() {
    Grid& list = *frm_->GridDersOgretmen;
    for (; grup_ <= list.rows() - 1; ++grup_) {
        list.setRow(grup_);
        if (list.isChecked(grup_, FrmR6DevamsizlikRaporlari::kColTick)) {
            frm_->DersOgrenciGoster(enrolments_, absences_);
            return;
        }
    }
}

void RPR6DersDevamsizlik2::BaslikYaz() {
    const Grid& list = *frm_->GridDersOgretmen;
    label(QStringLiteral("LBLders"))
        .setText(list.text(grup_, FrmR6DevamsizlikRaporlari::kColDersSinif) + QStringLiteral(" - ") +
                 list.text(grup_, FrmR6DevamsizlikRaporlari::kColDersGrup));
    label(QStringLiteral("LBLogretmen")).setText(list.text(grup_, FrmR6DevamsizlikRaporlari::kColOgretmen));
}
