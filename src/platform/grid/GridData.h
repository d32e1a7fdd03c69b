#pragma once

#include <QRgb>
#include <QString>
#include <QStringView>
#include <vector>

#include "grid/Grid.h"

// One cell of a grid: its text and the attributes that travel with it when rows are sorted.
struct GridCell {
    enum Flag : quint8 { HasBack = 1, HasFore = 2, Bold = 4 };
    QString text;
    QRgb back = 0;
    QRgb fore = 0;
    quint16 align = 0;     // Qt::Alignment bits; 0 when the cell has none of its own
    quint16 fontSize = 0;  // point size × 100; 0 when the cell uses the grid's font size
    quint8 flags = 0;
    quint8 check = 0;  // Grid::Check
};

// One row: its cells and its own height (twips; −1 when it has none), which moves with it in a sort.
// A row keeps its cells up to the last one written: the cells after it are empty. A hidden table of
// many rows whose last columns are mostly empty then costs a fraction of its full size.
struct GridRow {
    std::vector<GridCell> cells;
    int height = -1;
};

// The cells of a grid, kept apart from any widget so that hidden grids cost nothing to fill.
class GridData {
public:
    int rows() const { return int(rows_.size()); }
    int cols() const { return cols_; }
    void setRows(int count);
    void setCols(int count);
    void insertRow(int at);
    void removeRow(int row);

    bool contains(int row, int col) const { return row >= 0 && row < rows() && col >= 0 && col < cols_; }
    // The cell to read: an empty one where the row keeps none; nullptr outside the grid.
    const GridCell* cell(int row, int col) const {
        if (!contains(row, col)) return nullptr;
        const std::vector<GridCell>& cells = rows_[row].cells;
        return size_t(col) < cells.size() ? &cells[col] : &empty();
    }
    // The cell to write, kept from now on; nullptr outside the grid.
    GridCell* writable(int row, int col);
    // Whether the row keeps that cell (else it is empty).
    bool kept(int row, int col) const { return contains(row, col) && size_t(col) < rows_[row].cells.size(); }
    const QString& text(int row, int col) const { return cell(row, col)->text; }
    qsizetype keptCells() const;
    GridRow& rowAt(int row) { return rows_[row]; }
    const GridRow& rowAt(int row) const { return rows_[row]; }

    // Stable sort of the rows from `first` to the end by one column.
    void sort(int first, int col, Grid::Sort order);

    // True when the whole text (blanks around it allowed) is a number: an optional sign, digits and
    // at most one decimal point or comma. The value goes to *value.
    static bool parseNumber(QStringView text, double* value);

private:
    static const GridCell& empty();

    std::vector<GridRow> rows_;
    int cols_ = 0;
};
