/*
 * Prints the window's totals grid as a ruled table. The constructor lays out eleven columns of
 * named labels, the start of a run fills the heading cells from grid row 0, and each fetch then
 * fills the detail cells from one grid row. The texts are read from the live grid through the
 * window, so the labels are tied to it only by their names and column numbers.
 */
#include "RPRKursGruplari.h"

#include "Frm91KursGruplama2.h"
#include "grid/Grid.h"
#include "report/ReportTable.h"

namespace {
// The table's columns, one per column of the totals: the printed table is always this wide.
constexpr int kColumns = 11;

// Grid columns count from 0 and label names from 1: column 2 is "LBL3". The constructor's literal
// "LBL1" and "LBL2" must keep to this.
QString detailLabel(int col) {
    return QStringLiteral("LBL%1").arg(col + 1);
}
}  // namespace

RPRKursGruplari::RPRKursGruplari(Frm91KursGruplama2* frm) : ReportDesigner(frm), frm_(frm) {
    setObjectName(QStringLiteral("RPRKursGruplari"));
    setCaption(QStringLiteral("BASKI ÖNİZLEME - ÖĞRETMEN KURS GRUPLARI"));
    setDocumentName(QStringLiteral("ÖĞRETMEN KURS GRUPLARI"));
    setMargins(720);
    setDefaultFont(QStringLiteral("Tahoma"), 8.5);

    auto& ph = pageHeader();
    ph.setHeight(1935);
    ph.addLabel("Label1", 0, 0, 10417, 567, QStringLiteral("ÖĞRETMEN KURS GRUP SAYILARI")).size(12).bold().center();
    ph.addLabel("Label2", 71, 638, 1559, 283, QStringLiteral("OKUL ADI:")).size(8.5);
    ph.addLabel("LBLOkul", 1630, 638, 8716, 283).size(8.5).bold();
    ph.addLabel("Label3", 71, 921, 1559, 284, QStringLiteral("ÖĞRETİM YILI :")).size(8.5);
    ph.addLabel("LBLDonem", 1630, 921, 8716, 284).size(8.5).bold();
    detail().setHeight(360);
    pageFooter().setHeight(0);

    QList<ReportColumn> columns{
        {"LBLsirano", "SIRA NO", "LBL1", 71, 567, ReportStyle::Center},
        {"LBLogrt", "ÖĞRETMEN ADI SOYADI", "LBL2", 638, 2764, ReportStyle::Left},
    };
    // Each left edge is the previous one plus its width (3402 + 779 = 4181), so the cells abut;
    // the last ends at 10417, the title's width.
    const int lefts[] = {3402, 4181, 4961, 5740, 6520, 7299, 8079, 8858, 9638};
    const int widths[] = {779, 780, 779, 780, 779, 780, 779, 780, 779};
    for (int i = 0; i < 9; ++i)
        columns.append({QStringLiteral("LBLsinif%1").arg(i + 1), QString(), detailLabel(i + 2), double(lefts[i]),
                        double(widths[i]), ReportStyle::Center});
    ReportTable(ph, 1276, 567, detail(), 354)
        .headingLook([](ReportLabel& l) { l.size(8.5).middle(); })
        .detailLook([](ReportLabel& l) { l.size(8.5).middle(); })
        .add(columns);
}

void RPRKursGruplari::reportStart() {
    writeSchoolLabels(QStringLiteral("LBLOkul"), QStringLiteral("LBLDonem"));
    TabloBaslikYaz();
}

void RPRKursGruplari::TabloBaslikYaz() {
    const Grid& t = *frm_->GridToplamGrup;
    label(QStringLiteral("LBLsirano")).setText(t.text(0, 0));
    label(QStringLiteral("LBLogrt")).setText(t.text(0, 1));
    // Class headings start at grid column 2, which goes to "LBLsinif1". Grid columns past the
    // eleventh are not printed.
    for (int c = 2; c < kColumns && c < t.cols(); ++c)
        label(QStringLiteral("LBLsinif%1").arg(c - 1)).setText(t.text(0, c));
}

void RPRKursGruplari::fetchData(bool& eof) {
    const Grid& t = *frm_->GridToplamGrup;
    const int r = fetchGridRow(t, eof);
    if (r < 0) return;
    // With a grid of six columns only "LBL1" to "LBL6" are written, and the other cells stay
    // empty.
    for (int c = 0; c < kColumns && c < t.cols(); ++c) label(detailLabel(c)).setText(t.text(r, c));
}
