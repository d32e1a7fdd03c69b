#include "RPR7TarihDevamsizlik2.h"

#include "AbsenceReportStore.h"
#include "FrmR6DevamsizlikRaporlari.h"
#include "Veritabani.h"
#include "grid/Grid.h"

namespace {
constexpr int kHeadTop = 1200;
constexpr int kRowHeight = 300;
}  // namespace

RPR7TarihDevamsizlik2::RPR7TarihDevamsizlik2(FrmR6DevamsizlikRaporlari* frm) : AbsenceTableReport(frm, 8) {
    setObjectName(QStringLiteral("RPR7TarihDevamsizlik2"));
    setCaption(QStringLiteral("Tarih Devamzsızlık"));
    setDocumentName(QStringLiteral("TARİHE GÖRE DEVAMSIZLIK - BASKI ÖNİZLEME"));
    setOrientation(Portrait);
    setMargins(360);
    setDefaultFont(QStringLiteral("Tahoma"), 7);

    auto& ph = pageHeader();
    ph.setHeight(1545);
    ph.addLabel("LBLbaslik", 0, 0, 11055, 780, title()).size(14).bold().center().middle();
    // "Öğretim Yılı :" is a little wider than designed: it would break in the printed face.
    addCaption("Label2", QStringLiteral("Okul :"), "LBLokul", 0, 780, 921, 6378, 354);
    addCaption("Label3", QStringLiteral("Öğretim Yılı :"), "LBLogretimyili", 7299, 780, 1134, 2622, 354);
    detail().setHeight(225);
    auto& pf = pageFooter();
    pf.setHeight(195);
    pf.addLabel("LBLtarih", 0, 0, 1701, 213, QStringLiteral("....../....../20......"));
    // The run-time table keeps the engine's own face.
    setDefaultFormat(TextFormat());
}

QString RPR7TarihDevamsizlik2::title() {
    return QStringLiteral("TARİHLİ KURSA DEVAMSIZLIK YAPAN ÖĞRENCİLER RAPORU");
}

void RPR7TarihDevamsizlik2::reportStart() {
    writeSchoolLabels();
    writeDateLabel();
    label(QStringLiteral("LBLbaslik")).setText(title());
    absences_ = AbsenceReportStore::readAbsences(Baglanti());
    tarih_ = 1;
    DersOgrAl();
    satir_ = 0;

    const Grid& g = *frm_->GridTarihOgrenci;
    // The narrow columns centred, the names left-aligned.
    layOutTable(g, 11055, 8,
                {.firstCol = 1,
                 .units = units,
                 .headTop = kHeadTop,
                 .headHeight = 2 * kRowHeight,
                 .headAngle = [](int) { return 0; },
                 .cellHeight = kRowHeight,
                 .cellSize = 7,
                 .cellAlign = [](int c) { return c <= 4 ? 2 : 0; }});
}

void RPR7TarihDevamsizlik2::fetchData(bool& eof) {
    const Grid& list = *frm_->GridTarihler;
    fetchItemRow(
        list, *frm_->GridTarihOgrenci, tarih_, satir_,
        [&] {
            label(QStringLiteral("LBLbaslik"))
                .setText(list.text(tarih_, FrmR6DevamsizlikRaporlari::kColTarih) + QStringLiteral(" ") + title());
        },
        [this] { DersOgrAl(); }, eof);
}

void RPR7TarihDevamsizlik2::DersOgrAl() {
    Grid& list = *frm_->GridTarihler;
    for (; tarih_ <= list.rows() - 1; ++tarih_) {
        list.setCurrentCell(tarih_, FrmR6DevamsizlikRaporlari::kColTick);
        if (!list.isChecked(tarih_, FrmR6DevamsizlikRaporlari::kColTick)) continue;
        frm_->TarihOgrenciGoster(absences_);
        // A date whose records were deleted after the list was made has nothing to print.
        if (frm_->GridTarihOgrenci->rows() > 1) return;
    }
}
