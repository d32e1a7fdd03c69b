#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class QComboBox;
class GridData;
class GridModel;
class GridView;
class GridDelegate;
struct GridCell;
class QMouseEvent;
class QKeyEvent;

// The grid control of every list and table of the program.
//
// Rows and columns are counted as the windows count them: row 0 is the first heading row, and the
// first fixedRows() rows are headings (one by default, so data rows are 1 .. rows() − 1; with two
// heading rows they start at 2). The first fixedCols() columns are fixed (grey, never edited, never
// scrolled); the next frozenCols() columns are ordinary cells that do not scroll sideways either.
// Sizes are in twips (15 twips = 1 pixel); a width or height of 0 hides the column or row.
//
// A new grid has one heading row, one column, no fixed or frozen column and no editing.
//
// A hidden grid is an ordinary Grid that is never shown: everything but painting works the same,
// and reports read their rows from it with rows(), cols(), text() and the cell attributes.
//
// Clicks, double-clicks and hovering come from the user only, and editFinished() from the user's
// edits only: what the program writes or selects fires none of them. Likewise currentCellMoved() and
// currentRowMoved() tell only of the keys moving the current cell (arrows, Page Up/Down, Home/End,
// and Enter or Tab where they go on), so that a list whose click chooses a row can choose it from the
// keys too. Space on a data row that has a
// check box is a click on that box (the current cell's, else the row's first), so a tick list ticks
// from the keyboard through the same clicked() handler. A disabled grid takes no mouse or key input
// at all. The screen catches up with the
// program's changes the next time the event loop runs (or at once with setRedraw(true)), so filling
// thousands of rows costs one repaint.
//
// A typical list window:
//     grid->setCols(6);
//     grid->setRowTexts(0, {"", "SIRA", "SINIFI", "ŞUBESİ", "ÖĞRENCİ NO", "ÖĞRENCİ AD SOYAD"});
//     grid->setChecked(0, 0, false);                       // the tick-all box
//     grid->clearRows();
//     for (...) grid->setChecked(grid->addRow({"", sira, sinif, sube, no, ad}), 0, false);
//     grid->sort(3, Grid::Sort::GenericAscending);          // least significant key first
//     grid->sort(2, Grid::Sort::NumericAscending);
//     connect(grid, &Grid::clicked, this, [=](int r, int c) {
//         if (r < 0 || c < 0 || grid->rows() <= grid->fixedRows()) return;
//         if (r == 0 && c == 0) grid->tickAll(0);
//         else if (r == 0) grid->sort(c, Grid::Sort::GenericAscending);
//         else if (c == 0) grid->toggleChecked(r, 0);
//         LBLsecilen->setText(Grid::counterText(grid->checkedCount(0)));
//     });
class Grid : public QWidget {
    Q_OBJECT
public:
    // Tick state of a cell's check box (1 ticked, 2 clear, as the windows speak of it).
    enum class Check { None = 0, Checked = 1, Unchecked = 2 };
    // The grid's sorts; every sort is stable and orders the data rows by one column.
    // Generic: cells that are numbers by value, other text by the Turkish collation, an empty cell
    // first and numbers before text. Numeric: by the number the text begins with ("9. SINIF" before
    // "10. SINIF"), 0 for a text that begins with none.
    enum class Sort { GenericAscending = 1, GenericDescending = 2, NumericAscending = 3, NumericDescending = 4 };
    // Which cells merge with equal neighbours (along the rows and down the columns switched on
    // with setMergeRow() / setMergeCol()).
    enum class Merge { Never, Free, FixedOnly };
    // Whether the user can edit cells in place: not at all, by typing (F2, Enter or a key),
    // or by typing and by a double-click.
    enum class Editing { None, Keyboard, KeyboardMouse };
    // How the current position is drawn: the current cell, or the whole current row.
    enum class Selection { Free, ByRow };
    enum class ScrollBars { None, Horizontal, Vertical, Both };
    // A cell position; row and col are −1 for "no cell".
    struct CellPos {
        int row = -1;
        int col = -1;
        bool isValid() const { return row >= 0 && col >= 0; }
        bool operator==(const CellPos&) const = default;
    };

    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    // --- Shape -------------------------------------------------------------------------------

    // Number of rows, heading rows included.
    int rows() const;
    // Sets the number of rows; new rows are empty, rows past the new count are dropped.
    void setRows(int count);
    // Number of columns.
    int cols() const;
    // Sets the number of columns; new columns are empty, columns past the new count are dropped.
    void setCols(int count);
    // Number of heading rows at the top (default 1).
    int fixedRows() const;
    void setFixedRows(int count);
    // Number of fixed columns at the left (default 0): heading-coloured, not editable, not scrolled.
    int fixedCols() const;
    void setFixedCols(int count);
    // Number of ordinary columns after the fixed ones that stay in place when the grid scrolls sideways.
    int frozenCols() const;
    void setFrozenCols(int count);
    // Appends a row (or inserts it before row `at`) holding the given texts from column 0; returns its index.
    int addRow(const QStringList& texts = {}, int at = -1);
    // Removes one row; the rows below move up.
    void removeRow(int row);
    // Drops every data row; the heading rows stay.
    void clearRows();

    // --- Cells ------------------------------------------------------------------------------

    // Text of a cell; "" outside the grid.
    QString text(int row, int col) const;
    // Writes a cell's text (a line break starts a new line within the cell).
    void setText(int row, int col, const QString& text);
    // Writes the texts of one row from column `firstCol` on.
    void setRowTexts(int row, const QStringList& texts, int firstCol = 0);
    // The texts of one row, column 0 first.
    QStringList rowTexts(int row) const;
    // How many cells the grid keeps: a row keeps its cells up to the last one written, the rest read
    // as empty. For tests and benchmarks of memory.
    qsizetype keptCells() const;

    // Back colour of a cell; invalid when the cell has none of its own.
    QColor cellBackColor(int row, int col) const;
    // Sets a cell's own back colour; an invalid colour gives the grid's default back again.
    void setCellBackColor(int row, int col, const QColor& color);
    // Sets the back colour of every cell of a row.
    void setRowBackColor(int row, const QColor& color);
    // Text colour of a cell; invalid when the cell has none of its own.
    QColor cellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor& color);
    // Sets the text colour of every cell of a row.
    void setRowForeColor(int row, const QColor& color);
    bool cellFontBold(int row, int col) const;
    void setCellFontBold(int row, int col, bool bold);
    // Point size of a cell's text; 0 when it uses the grid's font size.
    double cellFontSize(int row, int col) const;
    void setCellFontSize(int row, int col, double pointSize);
    // Alignment of a cell: its own, else its column's, else left and vertically centred.
    Qt::Alignment cellAlignment(int row, int col) const;
    void setCellAlignment(int row, int col, Qt::Alignment alignment);
    // Alignment of every cell of a column that has none of its own, heading cells included.
    Qt::Alignment colAlignment(int col) const;
    void setColAlignment(int col, Qt::Alignment alignment);

    // --- Check boxes ------------------------------------------------------------------------

    // The check box of a cell; Check::None when the cell shows no box.
    Check cellChecked(int row, int col) const;
    // Gives a cell a ticked or clear box, or takes it away (Check::None).
    void setCellChecked(int row, int col, Check state);
    // True when the cell's box is ticked.
    bool isChecked(int row, int col) const;
    // Gives the cell a box, ticked or clear.
    void setChecked(int row, int col, bool ticked);
    // Toggles a cell's box (a cell without a box gets a ticked one); returns the new state.
    bool toggleChecked(int row, int col);
    // The tick-all box in the heading cell (0, col): toggles it and gives every data row's box in
    // that column its new state; the current row stays. Returns the new state.
    bool tickAll(int col = 0);
    // Ticks or clears the box of every data row in a column, and the heading box (0, col) with them.
    void setAllChecked(int col, bool ticked);
    // Number of data rows whose box in the column is ticked.
    int checkedCount(int col = 0) const;
    // The counter text of a list: "Seçilen: " followed by the number.
    static QString counterText(int count);

    // --- Sizes (twips) ----------------------------------------------------------------------

    int colWidth(int col) const;
    // Sets a column's width; 0 hides it.
    void setColWidth(int col, int twips);
    // Height of a row: its own, else the default; 0 for a hidden row.
    int rowHeight(int row) const;
    // Sets a row's height; 0 hides the row. The height moves with its row in a sort.
    void setRowHeight(int row, int twips);
    // The least height a shown row gets (0 by default).
    int rowHeightMin() const;
    void setRowHeightMin(int twips);
    // The height of rows that were given none of their own.
    int defaultRowHeight() const;
    void setDefaultRowHeight(int twips);
    // The grid's own width and height in twips (what the column width procedures divide).
    int widthTwips() const;
    int heightTwips() const;
    // True when the row is not hidden and lies (at least partly) in the visible part of the grid.
    bool rowIsVisible(int row) const;

    // --- Merging ----------------------------------------------------------------------------

    Merge mergeCells() const;
    // Chooses which cells may merge: equal, non-empty neighbouring texts then show as one cell.
    void setMergeCells(Merge mode);
    // Lets the cells of a row merge with their equal neighbours to the left and right.
    void setMergeRow(int row, bool merge);
    bool mergeRow(int row) const;
    // Lets the cells of a column merge with their equal neighbours above and below.
    void setMergeCol(int col, bool merge);
    bool mergeCol(int col) const;
    // The merged area that holds a cell (the cell alone when it is not merged): left() is its
    // first column, top() its first row, width() and height() count columns and rows.
    QRect mergedRange(int row, int col) const;

    // --- Look -------------------------------------------------------------------------------

    // Back colour of cells that have none of their own (default white).
    QColor backColor() const;
    void setBackColor(const QColor& color);
    // Back colour of the fixed cells (default light grey).
    QColor backColorFixed() const;
    void setBackColorFixed(const QColor& color);
    // Colour of the current cell or row (default the system's highlight colour).
    QColor backColorSel() const;
    void setBackColorSel(const QColor& color);
    QColor foreColorSel() const;
    void setForeColorSel(const QColor& color);
    // Wraps long cell texts onto several lines (explicit line breaks always start a new line).
    bool wordWrap() const;
    void setWordWrap(bool wrap);
    Selection selectionMode() const;
    void setSelectionMode(Selection mode);
    // Whether the current cell or row is drawn in the selection colour (default yes).
    bool highlight() const;
    void setHighlight(bool on);
    void setScrollBars(ScrollBars bars);
    // With false, the screen is not brought up to date until it is switched on again; with true,
    // it is brought up to date at once.
    void setRedraw(bool on);
    bool redraw() const;

    // --- Current cell and scrolling ---------------------------------------------------------

    // The current row and column.
    int row() const;
    void setRow(int row);
    int col() const;
    void setCol(int col);
    void setCurrentCell(int row, int col);
    // Scrolls so that a cell is in view (rows and columns that never scroll stay as they are).
    void showCell(int row, int col);
    // The first data row at the top of the scrolled part.
    int topRow() const;
    // Scrolls so that a data row stands at the top as far as the grid can scroll.
    void setTopRow(int row);
    // After a click on a heading cell, make the first data row current (as when a whole column is
    // selected). Off by default: the current row then stays where it was.
    void setHeadClickSelectsColumn(bool on);

    // --- Mouse ------------------------------------------------------------------------------

    // Row and column under the mouse at its last move, press or release over the grid; −1 when
    // the mouse was not over a cell.
    int mouseRow() const;
    int mouseCol() const;
    // The cell at a point given in the grid's own coordinates; (−1, −1) outside the cells.
    CellPos cellAt(const QPoint& pos) const;
    // The rectangle of a cell in the grid's own coordinates (of its merged area when merged),
    // as it is shown now; empty when the cell is hidden or scrolled out of view.
    QRect cellRect(int row, int col) const;

    // --- Editing ----------------------------------------------------------------------------

    Editing editable() const;
    void setEditable(Editing mode);
    // Where the keys that end an edit take the current cell. Across (the default): Enter stays on
    // the edited cell, Tab goes to the next column and Shift+Tab to the previous one. Down, for a
    // form with one value a row: Enter and Tab go to the next row of the same column and Shift+Tab
    // to the row above, so that the next value typed goes into the next box. Table, for a list whose
    // columns are filled one under another: Enter goes to the next row of the same column, Tab and
    // Shift+Tab along the row as in Across. In an editable grid Tab and Shift+Tab outside an edit
    // (after a pick from a list) move the same way, and leave the grid past its last or first column
    // (row); a grid that cannot be edited leaves them to the focus chain.
    enum class EditAdvance { Across, Down, Table };
    EditAdvance editAdvance() const;
    void setEditAdvance(EditAdvance advance);
    // The drop-down list for the edits that start from now on, usually set in a beforeEdit() handler:
    // "A|B|C" lets the user pick one of the entries only; "|A|B|C" offers them and lets the user
    // type anything; "" edits the text freely. A strict list opened by a double-click, F2, Enter or
    // editCell() shows its entries at once; an edit started by typing shows the closed list with
    // the first entry that begins with the typed letter. An open list stays open until an entry is
    // picked (which ends the edit), Escape or a click elsewhere; the arrow opens it again.
    QString comboList() const;
    void setComboList(const QString& list);
    // Opens the editor on the current cell, as if the user had pressed F2.
    void editCell();
    bool isEditing() const;
    // Closes an open editor, keeping what was typed (fires editFinished()).
    void commitEdit();
    // Closes an open editor and drops what was typed.
    void cancelEdit();
    // The open editor widget (a QLineEdit or a QComboBox), or null.
    QWidget* editor() const;

    // --- Sorting ----------------------------------------------------------------------------

    // Sorts the data rows by one column; every row keeps its colours, ticks and height.
    void sort(int col, Sort order);

signals:
    // A click on the grid, with the cell under the mouse; (−1, −1) outside the cells.
    void clicked(int row, int col);
    // A double-click on the grid, with the cell under the mouse; (−1, −1) outside the cells.
    void doubleClicked(int row, int col);
    // A click on a heading row cell; fires right after clicked().
    void headerClicked(int row, int col);
    // The mouse moved over the grid; (−1, −1) outside the cells.
    void hovered(int row, int col);
    // An edit of the cell is about to start; the handler may set the combo list.
    void beforeEdit(int row, int col);
    // The user finished editing a cell and kept the edit.
    void editFinished(int row, int col);
    // The user's keys moved the current cell to another cell; a click tells with clicked() instead.
    void currentCellMoved(int row, int col);
    // The same, when the move took the current cell to another row; fires after currentCellMoved().
    void currentRowMoved(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class GridDelegate;
    struct Private;
    std::unique_ptr<Private> d;

    void scheduleSync();
    void sync() const;
    void syncNow();
    void applyColSizes();
    void applyRowSizes(int from);
    void computeSpans() const;
    void applySpans();
    void layoutOverlays();
    void scrollToCell(int row, int col);
    void scrollToTop(int row);
    void placeEditor();
    void startEdit(const QString& typed);
    void closeEditor(bool keep);
    bool isFixed(int row, int col) const;
    bool canEdit(int row, int col) const;
    void setCurrentInternal(int row, int col);
    void moveCurrent(int dRow, int dCol);
    int stepRow(int from, int step) const;
    int stepCol(int from, int step) const;
    void handlePress(GridView* view, QMouseEvent* event);
    void handleRelease(QMouseEvent* event);
    void handleDoubleClick(GridView* view, QMouseEvent* event);
    void handleMove(GridView* view, QMouseEvent* event);
    bool handleKey(QKeyEvent* event);
    int boxColOfCurrentRow() const;
    bool handleEditorEvent(QEvent* event);
    bool handleListEvent(QEvent* event);
    void pickTyped(QComboBox* combo, const QString& key);
    void commitAndStep(int step);
    CellPos cellAtView(GridView* view, const QPoint& viewportPos) const;
    GridView* viewFor(int row, int col) const;
    GridCell* cellForWrite(int row, int col);
    void updateViews();
};
