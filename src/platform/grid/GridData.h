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
    const GridCell* cell(int row, int col) const { return contains(row, col) ? &rows_[row].cells[col] : nullptr; }
    GridCell* cell(int row, int col) { return contains(row, col) ? &rows_[row].cells[col] : nullptr; }
    GridRow& rowAt(int row) { return rows_[row]; }
    const GridRow& rowAt(int row) const { return rows_[row]; }

    // Stable sort of the rows from `first` to the end by one column.
    void sort(int first, int col, Grid::Sort order);

    // True when the whole text (blanks around it allowed) is a number: an optional sign, digits and
    // at most one decimal point or comma. The value goes to *value.
    static bool parseNumber(QStringView text, double* value);

private:
    std::vector<GridRow> rows_;
    int cols_ = 0;
};
