#include "RPR6DersDevamsizlik2.h"

#include "AbsenceReportStore.h"
#include "FrmR6DevamsizlikRaporlari.h"
#include "Veritabani.h"
#include "grid/Grid.h"

namespace {
constexpr int kHeadTop = 1100;
constexpr int kRowHeight = 280;
}  // namespace

RPR6DersDevamsizlik2::RPR6DersDevamsizlik2(FrmR6DevamsizlikRaporlari* frm) : AbsenceTableReport(frm, 7) {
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
    addCaption("Label2", QStringLiteral("Okul :"), "LBLokul", 5386, 0, 1134, 4606, 354);
    addCaption("Label3", QStringLiteral("Öğretim Yılı :"), "LBLogretimyili", 5386, 354, 1134, 4606, 426);
    addCaption("Label4", QStringLiteral("Ders :"), "LBLders", 11126, 0, 992, 4039, 354);
    addCaption("Label5", QStringLiteral("Öğretmen :"), "LBLogretmen", 11126, 354, 992, 4039, 426);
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
    // The pupil's columns lie flat and left-aligned; the dates and the count read upwards, centred.
    layOutTable(g, 15800, 5,
                {.firstCol = 1,
                 .units = units,
                 .headTop = kHeadTop,
                 .headHeight = 3 * kRowHeight,
                 .headAngle = [](int c) { return c > 5 ? 900 : 0; },
                 .cellHeight = kRowHeight,
                 .cellSize = 6,
                 .cellAlign = [](int c) { return c > 5 ? 2 : 0; }});
}

void RPR6DersDevamsizlik2::fetchData(bool& eof) {
    // After the group's total row, the next ticked group.
    fetchItemRow(
        *frm_->GridDersOgretmen, *frm_->GridDersOgrenci, grup_, satir_, [this] { BaslikYaz(); },
        [this] { DersOgrAl(); }, eof);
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
