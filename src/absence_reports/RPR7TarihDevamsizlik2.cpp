/*
 * Prints the absentees of each ticked date in the window's date list, one table row per pupil,
 * with a new page for each date. The run start reads the absence records once, loads the first
 * date that has absentees and sizes the table from the hidden grid. Each fetch then copies one
 * grid row into the labels and, after a date's last row, has the same grid refilled for the next
 * date. The date pointer and the row pointer carry the position between fetches.
 */
#include "RPR7TarihDevamsizlik2.h"

#include "AbsenceReportStore.h"
#include "FrmR6DevamsizlikRaporlari.h"
#include "Veritabani.h"
#include "grid/Grid.h"
#include "text/Text.h"

namespace {
constexpr int kHeadTop = 1200;
constexpr int kRowHeight = 300;
}  // namespace

RPR7TarihDevamsizlik2::RPR7TarihDevamsizlik2(FrmR6DevamsizlikRaporlari* frm)
    : ReportDesigner(frm), frm_(frm), labels_(*this, {.headSize = 8}) {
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
    ph.addLabel("Label2", 0, 780, 921, 354, QStringLiteral("Okul :")).middle().wordWrap(false);
    ph.addLabel("LBLokul", 921, 780, 6378, 354).bold().middle();
    ph.addLabel("Label3", 7299, 780, 1134, 354, QStringLiteral("Öğretim Yılı :")).middle().wordWrap(false);
    ph.addLabel("LBLogretimyili", 8433, 780, 2622, 354).bold().middle();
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
    // Fetching puts a date in front of the title, so a repeated run has to start from the plain
    // one.
    label(QStringLiteral("LBLbaslik")).setText(title());
    absences_ = AbsenceReportStore::readAbsences(Baglanti());
    tarih_ = 1;
    DersOgrAl();
    satir_ = 0;

    const Grid& g = *frm_->GridTarihOgrenci;
    // Shares the 11055 twips of the header's width among the columns plus 8 extra units; 9 columns
    // would give 11055 / 17, rounded to 650.
    unit_ = int(Text::roundHalfEven(11055.0 / (g.cols() + 8)));
    // The narrow columns centred, the names left-aligned.
    table_.layOut(labels_, g,
                  {.firstCol = 1,
                   .unit = unit_,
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
    const Grid& g = *frm_->GridTarihOgrenci;
    // Clears the break requested by the previous fetch, which would otherwise follow every later
    // row too.
    detail().setNewPage(ReportSection::None);
    // With no date left, eof stays as the caller set it; only a filled row clears it.
    if (tarih_ > list.rows() - 1) return;
    if (satir_ == 0) {
        satir_ = 1;
        // The date's first row: the page laid out after it (and its continuation pages) names the date.
        label(QStringLiteral("LBLbaslik"))
            .setText(list.text(tarih_, FrmR6DevamsizlikRaporlari::kColTarih) + QStringLiteral(" ") + title());
    }
    table_.fill(g, satir_);
    ++satir_;
    // Row 0 is the heading: with 4 grid rows, rows 1 to 3 print and the pointer reaching 4 ends
    // the date. The row must already be in the labels, because the next load overwrites this grid.
    if (satir_ > g.rows() - 1) {
        satir_ = 0;
        ++tarih_;
        DersOgrAl();
        if (tarih_ <= list.rows() - 1) detail().setNewPage(ReportSection::After);
    }
    eof = false;
}

// The search starts at the pointer's own row, so a caller that is done with a date must advance it
// first. Finding nothing leaves the pointer past the last row, which ends the report.
void RPR7TarihDevamsizlik2::DersOgrAl() {
    Grid& list = *frm_->GridTarihler;
    for (; tarih_ <= list.rows() - 1; ++tarih_) {
        // The loader works on the list's current row, so the row is selected before the call.
        list.setCurrentCell(tarih_, FrmR6DevamsizlikRaporlari::kColTick);
        if (!list.isChecked(tarih_, FrmR6DevamsizlikRaporlari::kColTick)) continue;
        frm_->TarihOgrenciGoster(absences_);
        // A date whose records were deleted after the list was made has nothing to print.
        if (frm_->GridTarihOgrenci->rows() > 1) return;
    }
}
