/*
 * Turns clicks on a list into ticks or a sort, then brings the counter and buttons into line. The
 * ticks are kept in the grid alone and counted afresh each time, so code that changes them by
 * another way must call recount() itself.
 */
#include "grid/TickList.h"

#include <QLabel>

#include "grid/Grid.h"

TickList::TickList(Grid* grid, QLabel* counter, QList<QWidget*> buttons, Options options)
    : QObject(grid), grid_(grid), counter_(counter), options_(options) {
    for (QWidget* b : buttons) buttons_.append(b);
}

void TickList::click(int row, int col) {
    Grid& g = *grid_;
    const int tick = options_.tickCol;
    if (row < 0 || col < 0) return;
    if (options_.emptyListIgnoresClicks && g.rows() <= g.fixedRows()) return;
    if (row < g.fixedRows()) {
        if (col == tick) {
            g.tickAll(tick);
        } else {
            if (options_.headingClickSetsColumn) g.setCol(col);
            g.sort(col, Grid::Sort::GenericAscending);
        }
    } else if (col == tick) {
        if (options_.tickMakesRowCurrent) g.setRow(row);
        g.toggleChecked(row, tick);
    }
    // Also reached after a sort, which leaves the count as it was; the early returns above skip
    // it.
    recount();
}

void TickList::recount() {
    const int n = count();
    // Buttons are held by QPointer, so one deleted before the list reads as null and is passed
    // over.
    for (const QPointer<QWidget>& b : buttons_)
        if (b) b->setEnabled(n > 0);
    if (counter_) counter_->setText(Grid::counterText(n));
}

int TickList::count() const {
    return grid_->checkedCount(options_.tickCol);
}

QList<int> TickList::tickedRows() const {
    QList<int> rows;
    for (int r = grid_->fixedRows(); r < grid_->rows(); ++r)
        if (grid_->isChecked(r, options_.tickCol)) rows.append(r);
    return rows;
}

void TickList::followRows(Grid& grid, int tickCol) {
    // Without the test for no rows, an empty list would count as fully ticked, 0 being equal to 0.
    const int rows = grid.rows() - grid.fixedRows();
    // A list without a tick-all box gets none.
    if (rows <= 0 || grid.cellChecked(0, tickCol) == Grid::Check::None) return;
    // With three data rows, two of them ticked, a ticked heading box is cleared; it is written
    // only when its state differs.
    const bool all = grid.checkedCount(tickCol) == rows;
    if (grid.isChecked(0, tickCol) != all)
        grid.setCellChecked(0, tickCol, all ? Grid::Check::Checked : Grid::Check::Unchecked);
}

QLabel* TickList::makeCounter(QWidget* parent, const char* name) {
    auto* l = new QLabel(QStringLiteral("Seçilen:"), parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}
