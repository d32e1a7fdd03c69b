/*
 * Prints the chosen statistic as a table whose labels are built at run time. reportStart picks the
 * layout, works out the column unit and creates the heads and cells; fetchData then fills those
 * cells from one grid row after another. Both use statistic_, fixed at the start, so a later
 * choice in the window does not switch the grid in mid-run.
 */
#include "RPRistatistik.h"

#include "FrmR9istatistik.h"
#include "Kurum.h"
#include "grid/Grid.h"
#include "text/Text.h"

namespace {

const QString kHead = QStringLiteral("basLBL");
const QColor kWhite(255, 255, 255);

}  // namespace

const RPRistatistik::Table& RPRistatistik::table(int statistic) {
    static const QList<Table> tables{
        {QStringLiteral(" - ÖĞRETMEN"),
         16,
         500,
         {{1, 5, 2},
          {4, 6, 0},
          {2, 5, 0},
          {2, 5, 0},
          {2, 5, 0},
          {3, 5, 0},
          {3, 5, 0},
          {5, 5, 0},
          {2, 6, 2},
          {2, 6, 2},
          {2, 6, 2}}},
        {QStringLiteral(" - SINIF"), 9, 500, {{1, 5, 2}, {2, 6, 0}, {4, 6, 0}, {4, 5, 0}, {2, 6, 2}, {2, 6, 2}}},
        {QStringLiteral(" - DERS"), 10, 700, {{1, 6, 2}, {6, 7, 0}, {3, 6, 0}, {2, 6, 2}, {3, 6, 0}, {2, 7, 2}}},
    };
    // Numbers outside the range are clamped, so -1 gives the teacher layout and 5 the lesson
    // layout.
    return tables[qBound(0, statistic, 2)];
}

RPRistatistik::RPRistatistik(FrmR9istatistik* frm) : ReportDesigner(frm), frm_(frm), labels_(*this, {.headSize = 7}) {
    setObjectName(QStringLiteral("RPRistatistik"));
    setCaption(QStringLiteral("DYK İSTATİSTİK RAPORU"));
    setDocumentName(QStringLiteral("DYK İSTATİSTİK RAPORU"));
    setMargins(360);
    setDefaultFont(QStringLiteral("Arial"), 8);

    pageHeader().setHeight(1185);
    pageHeader()
        .addLabel(QStringLiteral("Label1"), 0, 0, 10701, 780, QStringLiteral("İSTATİSTİK RAPORU"))
        .size(12)
        .bold()
        .center()
        .middle();
    detail().setHeight(300);
    pageFooter().setHeight(225);
}

void RPRistatistik::reportStart() {
    // This runs before the title is put together, so that the title takes the school name and year
    // as they stand after it.
    KurumBilgiAl();
    statistic_ = frm_->selected();
    const Table& t = table(statistic_);
    label(QStringLiteral("Label1"))
        .setText(KrmOkulAdi + QStringLiteral("\r\n") + KrmOgretimYili +
                 QStringLiteral(" ÖĞRETİM YILI DYK İSTATİSTİK RAPORU") + t.suffix);

    const Grid& g = *frm_->grid(FrmR9istatistik::Statistic(statistic_));
    unit_ = int(Text::roundHalfEven(10700.0 / (g.cols() + t.extra)));
    // A column beyond the layout's list falls back to weight 1, 6 points, set left.
    const auto width = [&](int c) { return t.columns.value(c, {1, 6, 0}).weight * unit_; };

    int left = 0;
    labels_.headPrefix = kHead;
    for (int c = 0; c < g.cols(); ++c) {
        // The column number has to be set before the label is made, since it forms part of the
        // label's name.
        labels_.column = c;
        labels_.AclblStil1(g.text(0, c), left, kHeadTop, width(c), 2 * t.rowHeight, 0, kWhite);
        left += width(c);
    }
    // Starting again from 0 with the same widths puts each cell under its head.
    left = 0;
    QStringList cells;
    for (int c = 0; c < g.cols(); ++c) {
        const Column col = t.columns.value(c, {1, 6, 0});
        labels_.column = c;
        labels_.AclblStil2(QString(), left, 0, width(c), t.rowHeight, 0, col.size, false, col.align, 1, kWhite);
        cells << RunTimeLabels::cellName(c);
        left += width(c);
    }
    // A lesson taken in many class levels lists a line per level: the row grows so that none is cut off.
    detail().growTogether(cells);
}

// A negative row number means there is nothing to print, and the labels are left alone. Otherwise
// the row's texts go into the cells by column, so the grid must not have gained columns since
// reportStart made them.
void RPRistatistik::fetchData(bool& eof) {
    const Grid& g = *frm_->grid(FrmR9istatistik::Statistic(statistic_));
    const int r = fetchGridRow(g, eof);
    if (r < 0) return;
    for (int c = 0; c < g.cols(); ++c) label(RunTimeLabels::cellName(c)).setText(g.text(r, c));
}
