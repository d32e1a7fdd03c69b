#pragma once

#include <QList>
#include <QString>

#include "ReportPage.h"

// The texts of a page set into a grid of cells, for the .xls and .rtf writers. Each text takes the
// cell where its box starts (the grid edges nearest to its top and left) and spans the cells its box
// covers. Every text stays readable: texts that start in the same cell share it, one below the other,
// and a span never covers the cell where another text starts, nor a cell of an earlier span; such a
// span is cut short (to the rows above the other text, or the columns left of it, whichever leaves
// more cells). A title box with a date inside its lower left corner thus spans the rows above the
// date, and the date keeps its own cell.
namespace ReportCells {

// Sorted edges, those closer than `tolerance` joined into one.
QList<double> edges(QList<double> values, double tolerance);
// The index of the edge nearest to v.
int nearest(const QList<double>& edges, double v);

struct Cell {
    QList<const PageItem*> items;  // the texts starting here, in the order given
    int r0 = 0, r1 = 0;            // rows r0 .. r1 - 1
    int c0 = 0, c1 = 0;            // columns c0 .. c1 - 1
    // The texts of the items joined by line breaks (empty texts left out).
    QString text() const;
    // The item whose look the cell takes: the first with a text, else the first.
    const PageItem& look() const;
};

// The cells of the texts (in the order of their first text), on the grid of `rows` and `columns`.
QList<Cell> place(const QList<const PageItem*>& texts, const QList<double>& rows, const QList<double>& columns);

}  // namespace ReportCells
