#pragma once

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <climits>
#include <vector>

#include "GridData.h"
#include "grid/Grid.h"

class GridModel;
class GridView;
class GridDelegate;

// The state behind a Grid (kept out of the public header).
struct Grid::Private {
    GridData data;
    GridModel* model = nullptr;
    GridDelegate* delegate = nullptr;
    GridView* main = nullptr;    // the scrolling cells
    GridView* top = nullptr;     // heading rows over the scrolling columns
    GridView* left = nullptr;    // fixed and frozen columns beside the scrolling rows
    GridView* corner = nullptr;  // heading rows of the fixed and frozen columns

    int fixedRows = 1;
    int fixedCols = 0;
    int frozenCols = 0;
    std::vector<int> colWidth;       // twips; −1 = default
    std::vector<quint16> colAlign;   // Qt::Alignment bits; 0 = none
    std::vector<char> mergeCol;
    std::vector<char> mergeRow;      // by row position, not moved by sorts
    int defaultColWidth = 960;
    int defaultRowHeight = 240;
    int rowHeightMin = 0;

    Merge merge = Merge::Never;
    std::vector<QRect> spans;  // (left, top, width, height) in cells, while spansKnown
    std::vector<int> spanAt;   // per cell (row × cols + col) its index in spans, −1 for none; built on demand
    bool spansKnown = false;   // spans match the cells
    bool viewSpans = false;    // the views may hold merged areas

    QColor back = Qt::white;
    QColor backFixed = QColor(224, 224, 224);
    QColor backSel;
    QColor foreSel;
    bool wordWrap = false;
    Selection selection = Selection::Free;
    bool highlight = true;
    bool redraw = true;
    bool headClickSelectsColumn = false;

    int row = 0;
    int col = 0;
    int mouseRow = -1;
    int mouseCol = -1;
    bool pressed = false;
    int pressRow = -1;
    int pressCol = -1;

    Editing editing = Editing::None;
    EditAdvance editAdvance = EditAdvance::Across;
    QString comboList;
    QPointer<QWidget> editor;
    int editRow = -1;
    int editCol = -1;
    QString editOriginal;
    bool editStrict = false;
    QString editTyped;  // the keys typed into a closed strict list since the edit began or the search restarted

    // What the views still have to catch up with.
    bool syncQueued = false;
    bool resetNeeded = true;   // rows were removed or inserted, or the columns changed
    int rowsDirtyFrom = 0;     // first row whose height or place may have changed (INT_MAX: none)
    bool colsDirty = true;     // column widths or the fixed and frozen columns changed
    bool spansDirty = true;    // merged areas may have changed since the views took them
    bool defaultsDirty = true; // default row height or column width changed
    int minRows = 0;           // fewest rows the grid had since the views last caught up
    bool scrollPending = false;
    int scrollRow = -1;
    int scrollCol = -1;
    bool topRowPending = false;
    int topRowTarget = -1;

    // The cells, their merging or the grid's shape changed: the areas are worked out again.
    void spansChanged() {
        spansDirty = true;
        spansKnown = false;
    }

    int leftCount() const { return fixedCols + frozenCols; }
    int heightOf(int row) const {
        const int own = data.rowAt(row).height;
        if (own == 0) return 0;
        const int h = own < 0 ? defaultRowHeight : own;
        return std::max(h, rowHeightMin);
    }
    int widthOf(int col) const {
        const int w = col < int(colWidth.size()) ? colWidth[col] : -1;
        return w < 0 ? defaultColWidth : w;
    }
};
