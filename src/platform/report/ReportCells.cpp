/*
 * Turns loose text boxes into grid cells. edges() reduces coordinates to grid lines and nearest()
 * snaps a box side to one of them. place() first groups the texts by starting cell, then trims
 * spans that would collide; the second pass needs the full set of starting cells, so the two
 * cannot be merged. Cells hold pointers to the caller's items, which must outlive them.
 */
#include "ReportCells.h"

#include <QHash>
#include <algorithm>

namespace ReportCells {

QList<double> edges(QList<double> values, double tolerance) {
    std::sort(values.begin(), values.end());
    QList<double> out;
    // Compares with the last edge kept, not the last value seen: 0, 8, 16 with tolerance 10 gives
    // 0 and 16.
    for (double v : values)
        if (out.isEmpty() || v - out.last() > tolerance) out.append(v);
    return out;
}

// Needs sorted edges. With 0, 100, 200, a v of 140 gives index 1; a tie such as 150 goes to the
// higher edge. Values past the end take the last edge, and an empty list gives -1.
int nearest(const QList<double>& e, double v) {
    const auto it = std::lower_bound(e.begin(), e.end(), v);
    int i = int(it - e.begin());
    if (i >= e.size()) return int(e.size()) - 1;
    if (i > 0 && v - e[i - 1] < e[i] - v) --i;
    return i;
}

QString Cell::text() const {
    QString out;
    for (const PageItem* it : items) {
        if (it->text.isEmpty()) continue;
        if (!out.isEmpty()) out += QStringLiteral("\r\n");
        out += it->text;
    }
    return out;
}

// Needs at least one item, which place() puts into each cell it makes.
const PageItem& Cell::look() const {
    for (const PageItem* it : items)
        if (!it->text.isEmpty()) return *it;
    return *items.first();
}

QList<Cell> place(const QList<const PageItem*>& texts, const QList<double>& rows, const QList<double>& columns) {
    auto key = [](int r, int c) { return (qint64(r) << 24) | c; };
    QList<Cell> cells;
    QHash<qint64, int> origins;  // grid cell -> index in cells
    for (const PageItem* it : texts) {
        const int r0 = nearest(rows, it->rect.top()), c0 = nearest(columns, it->rect.left());
        const auto found = origins.constFind(key(r0, c0));
        if (found != origins.constEnd()) {
            cells[*found].items.append(it);
            continue;
        }
        Cell cell;
        cell.items.append(it);
        cell.r0 = r0;
        cell.c0 = c0;
        // A box whose two sides snap to the same edge still gets one row and one column.
        cell.r1 = qMax(r0 + 1, nearest(rows, it->rect.bottom()));
        cell.c1 = qMax(c0 + 1, nearest(columns, it->rect.right()));
        origins.insert(key(r0, c0), int(cells.size()));
        cells.append(cell);
    }
    // Spans, in order: none covers another text's start or an earlier span.
    QHash<qint64, bool> taken;
    for (Cell& cell : cells) {
        if (cell.r1 - cell.r0 > 1 || cell.c1 - cell.c0 > 1) {
            int firstRow = cell.r1, firstColumn = cell.c1;
            bool clash = false;
            for (int r = cell.r0; r < cell.r1; ++r)
                for (int c = cell.c0; c < cell.c1; ++c) {
                    if (r == cell.r0 && c == cell.c0) continue;
                    if (origins.contains(key(r, c)) || taken.contains(key(r, c))) {
                        clash = true;
                        firstRow = qMin(firstRow, r);
                        firstColumn = qMin(firstColumn, c);
                    }
                }
            if (clash) {
                // Cells kept by each cut; 0 means that cut is impossible. A span of 3 rows by 4
                // columns meeting a text at row 2, column 1 keeps 2 * 4 = 8 by rows or 3 * 1 = 3
                // by columns, so it ends above row 2.
                const int byRows = firstRow > cell.r0 ? (firstRow - cell.r0) * (cell.c1 - cell.c0) : 0;
                const int byColumns = firstColumn > cell.c0 ? (cell.r1 - cell.r0) * (firstColumn - cell.c0) : 0;
                if (byRows == 0 && byColumns == 0) {
                    cell.r1 = cell.r0 + 1;
                    cell.c1 = cell.c0 + 1;
                } else if (byRows >= byColumns) {
                    cell.r1 = firstRow;
                } else {
                    cell.c1 = firstColumn;
                }
            }
        }
        for (int r = cell.r0; r < cell.r1; ++r)
            for (int c = cell.c0; c < cell.c1; ++c) taken.insert(key(r, c), true);
    }
    return cells;
}

}  // namespace ReportCells
