/*
 * Prints a grid one row per fetch: the row counter picks the row, its cells fill the numbered
 * labels, and eof is cleared only when a row was found.
 */
#include "LetterList.h"

#include "grid/Grid.h"

LetterList::LetterList(const Grid* grid, int headingRows, int columns, QObject* parent)
    : ReportDesigner(parent), grid_(grid), headingRows_(headingRows), columns_(columns) {}

QString LetterList::cellLabel(int column) {
    return QStringLiteral("LBL%1").arg(column + 1);
}

void LetterList::fetchData(bool& eof) {
    // With two heading rows, counter 1 gives grid row 2.
    const int row = rowCounter() + headingRows_ - 1;
    // A window closed under its preview leaves nothing to print.
    if (!grid_ || row > grid_->rows() - 1) return;
    for (int c = 0; c < columns_; ++c) label(cellLabel(c)).setText(grid_->text(row, c));
    setRowCounter(rowCounter() + 1);
    eof = false;
}
