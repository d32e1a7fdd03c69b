/*
 * Prints the window's GridTablo as it stands, one grid row per detail line, without reading the
 * store itself. The constructor lays out the landscape page, reportStart derives the column unit
 * from the grid's column count and builds headings and cells, and fetchData copies one row per
 * call into those cells. The cells match the columns counted at report start, so the grid has to
 * keep its columns until the run is over.
 */
#include "RPR9DevamsizlikTablosu2.h"

#include "FrmR6DevamsizlikRaporlari.h"
#include "grid/Grid.h"
#include "text/Text.h"

namespace {
constexpr int kHeadTop = 1200;
constexpr int kRowHeight = 400;
}  // namespace

RPR9DevamsizlikTablosu2::RPR9DevamsizlikTablosu2(FrmR6DevamsizlikRaporlari* frm)
    : ReportDesigner(frm), frm_(frm), labels_(*this, {.headSize = 8}) {
    setObjectName(QStringLiteral("RPR9DevamsizlikTablosu2"));
    setCaption(QStringLiteral("BASKI ÖNİZLEME - DEVAMSIZLIK TABLOSU"));
    setDocumentName(QStringLiteral("DEVAMSIZLIK TABLOSU"));
    setOrientation(Landscape);
    // The table is up to about 16130 twips wide (16100 with 40 columns): A4 landscape holds it whole
    // with 300-twip side margins.
    setMargins(300, 360, 300, 360);
    setDefaultFont(QStringLiteral("Tahoma"), 8);

    auto& ph = pageHeader();
    // The same constant is the header's height and the top of the table's headings. The labels
    // above end at 567 + 496 = 1063 twips, clear of it.
    ph.setHeight(kHeadTop);
    ph.addLabel("Label19", 0, 71, 1134, 496, QStringLiteral("Okul :")).middle();
    ph.addLabel("LBLokul", 1134, 71, 6661, 496).bold().middle();
    ph.addLabel("Label20", 0, 567, 1134, 496, QStringLiteral("Öğretim Yılı :")).middle();
    ph.addLabel("LBLogretimyili", 1134, 567, 6661, 496).bold().middle();
    ph.addLabel("Label1", 7795, 71, 8292, 496, QStringLiteral("KURS DEVAMSIZLIK TABLOSU")).size(16).bold().center();
    ph.addLabel("Label21", 7795, 567, 8292, 496, QStringLiteral("KURSA KATILAN ÖĞRENCİ SAYILARI"))
        .size(10)
        .bold()
        .center();
    detail().setHeight(kRowHeight);
    pageFooter().setHeight(0);
    // The run-time table keeps the engine's own face.
    setDefaultFormat(TextFormat());
}

// The three wide columns take 7 + 6 + 3 = 16 units and each date 1. With 40 columns, 3 to 39 are
// printed: 16 + 34 = 50 units.
int RPR9DevamsizlikTablosu2::units(int col) {
    switch (col) {
        case 3:
            return 7;
        case 4:
            return 6;
        case 5:
            return 3;
        default:
            return 1;
    }
}

void RPR9DevamsizlikTablosu2::reportStart() {
    writeSchoolLabels();
    const Grid& g = *frm_->GridTablo;
    row_ = 0;
    // The divisor is one less than the units printed: 15800 / 49 gives 322, and 50 units of 322
    // make the 16100 twips that the side margins leave room for. Changing 15800 or 9 means
    // checking that width against the page.
    unit_ = int(Text::roundHalfEven(15800.0 / (g.cols() + 9)));
    // The dates' heads read upwards; the lesson and the teacher are left-aligned, the numbers centred.
    table_.layOut(labels_, g,
                  {.firstCol = kFirstCol,
                   .unit = unit_,
                   .units = units,
                   .headTop = kHeadTop,
                   .headHeight = 3 * kRowHeight,
                   .headAngle = [](int c) { return c > 5 ? 900 : 0; },
                   .cellHeight = kRowHeight,
                   .cellSize = 7,
                   .cellAlign = [](int c) { return c <= 4 ? 0 : 2; }});
}

void RPR9DevamsizlikTablosu2::fetchData(bool& eof) {
    const Grid& g = *frm_->GridTablo;
    detail().setNewPage(ReportSection::None);
    // Row 0 holds the headings that layOut has already printed, so the data starts at row 1.
    if (row_ == 0) row_ = 1;
    // A grid with headings alone has one row, so 1 > 0 ends the run on the first call. eof keeps
    // the caller's value, since only a filled row sets it to false.
    if (row_ > g.rows() - 1) return;
    table_.fill(g, row_);
    ++row_;
    eof = false;
}
