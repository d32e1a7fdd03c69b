/*
 * Shows a table through four views on one model: a scrolling main view and three overlays for the
 * heading rows, the left columns and the corner where they meet. Setters change the data at once
 * and mark what is stale; scheduleSync() folds many changes into one queued syncNow(), which
 * brings sizes, merged areas, overlays and scrolling up to date in that order. Questions about
 * places on the screen call sync() first. Mouse and key input arrives through eventFilter(), which
 * moves the current cell or drives the single editor; closeEditor() writes the text back and
 * announces it.
 */
#include "grid/Grid.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "GridDelegate.h"
#include "GridModel.h"
#include "GridPrivate.h"
#include "GridView.h"
#include "text/Text.h"

namespace {

// Zero or negative twips give 0, which stands for hidden. A positive size keeps at least one
// pixel, so rounding cannot make a very thin row or column vanish.
int px(int twips) { return twips <= 0 ? 0 : std::max(1, Text::twipsToPixels(twips)); }

// QColor::rgb() gives an opaque value, so the transparency of a colour is not kept in a cell.
QRgb rgbOf(const QColor& color) { return color.rgb(); }

}  // namespace

Grid::Grid(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>()) {
    d->data.setCols(1);
    d->data.setRows(1);
    d->model = new GridModel(&d->data, this);
    d->delegate = new GridDelegate(this);

    d->main = new GridView(this);
    d->main->setObjectName(QStringLiteral("cells"));
    // The overlays are children of the main view: they are placed in its coordinates by
    // layoutOverlays() and are deleted together with it.
    d->corner = new GridView(d->main);
    d->top = new GridView(d->main);
    d->left = new GridView(d->main);
    for (GridView* view : {d->main, d->top, d->left, d->corner}) {
        view->setModel(d->model);
        view->setItemDelegate(d->delegate);
        view->viewport()->installEventFilter(this);
        if (view != d->main) {
            view->setFrameShape(QFrame::NoFrame);
            view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view->setFocusPolicy(Qt::NoFocus);
        }
    }
    d->main->setFocusPolicy(Qt::StrongFocus);
    d->main->installEventFilter(this);
    // Focus given to the grid lands on the main view, whose key presses the filter installed above
    // hands to handleKey(). The overlays take no focus, so there is one place where keys arrive.
    setFocusProxy(d->main);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->main);

    // The overlays show no scroll bars of their own and copy the main view's value, the top one
    // sideways and the left one up and down. An open editor is placed again because its cell has
    // moved under it.
    connect(d->main->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        d->top->horizontalScrollBar()->setValue(value);
        placeEditor();
    });
    connect(d->main->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        d->left->verticalScrollBar()->setValue(value);
        placeEditor();
    });
    scheduleSync();
}

Grid::~Grid() {
    // The views go first, while the data they paint from still exists.
    if (d->editor) d->editor->removeEventFilter(this);
    // With the filters gone, events sent to the views while they are destroyed do not reach
    // eventFilter(), which walks all four view pointers.
    for (GridView* view : {d->main, d->top, d->left, d->corner}) view->viewport()->removeEventFilter(this);
    d->main->removeEventFilter(this);
    // The overlays and an open editor sit below d->main and go with it. Left to the QWidget
    // destructor they would outlive d, because members are destroyed before the base class deletes
    // its children.
    delete d->main;
}

// ---------------------------------------------------------------------------------------------
// Bringing the views up to date

void Grid::scheduleSync() {
    // The first change queues a pass and the following ones return here, so a loop that fills
    // thousands of cells costs one update once control is back in the event loop.
    if (d->syncQueued) return;
    d->syncQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the pass, so that a change made during it queues another one. If the
            // pass is skipped, the dirty marks stay set and showEvent() or setRedraw(true) works
            // them off later.
            d->syncQueued = false;
            // A hidden grid is brought up to date when it is shown or asked for geometry.
            if (d->redraw && isVisible()) syncNow();
        },
        Qt::QueuedConnection);
}

// Lets const questions such as cellRect() and topRow() bring the views up to date first. It runs
// even with redraw off or the grid hidden, so asking for geometry inside a fill loop costs a pass
// each time.
void Grid::sync() const { const_cast<Grid*>(this)->syncNow(); }

// The order matters: the model must publish rows and columns before their sections can be sized,
// the overlays are laid out from those sizes, and scroll targets are pixel positions that exist
// only after both. A pass with nothing dirty still refreshes geometry and repaints.
void Grid::syncNow() {
    GridModel& model = *d->model;
    // Held as a guarded pointer: if the editor is destroyed during the pass it reads as null, and
    // the placement at the end is skipped.
    const QPointer<QWidget> editor = d->editor;
    // Only rows added at the end can be published cheaply. With 10 rows published, 12 in the data
    // means two appended rows, while 8, or any change in the number of columns, means a full
    // reset.
    const bool reset = d->resetNeeded || model.publishedCols() != d->data.cols() ||
                       model.publishedRows() > d->data.rows();
    int rowsFrom = d->rowsDirtyFrom;
    // Read before publishReset(), because a reset can move the scroll bars. The values go back in
    // once the new sizes have given the bars their ranges.
    const int hValue = d->main->horizontalScrollBar()->value();
    const int vValue = d->main->verticalScrollBar()->value();

    if (reset) {
        model.publishReset();
        rowsFrom = 0;
        d->colsDirty = true;
        // The views start again without merged areas of their own.
        d->spansDirty = true;
        d->viewSpans = true;
    } else if (model.publishedRows() < d->data.rows()) {
        // Rows above the first new one already have their sizes unless they were marked: with 100
        // rows published and row 40 resized, sizing starts at 40, otherwise at 100.
        rowsFrom = std::min(rowsFrom, model.publishedRows());
        model.publishAppended();
    }
    // This must come before the sizes of single rows and columns. A new default also touches
    // sections that had a size of their own, so all columns and the rows from 0 are gone through
    // again.
    if (d->defaultsDirty || reset) {
        for (GridView* view : {d->main, d->top, d->left, d->corner}) {
            view->verticalHeader()->setDefaultSectionSize(px(std::max(d->defaultRowHeight, d->rowHeightMin)));
            view->horizontalHeader()->setDefaultSectionSize(px(d->defaultColWidth));
        }
        d->defaultsDirty = false;
        rowsFrom = 0;
        d->colsDirty = true;
    }
    if (d->colsDirty) applyColSizes();
    if (rowsFrom < d->data.rows()) applyRowSizes(rowsFrom);
    if (d->spansDirty) applySpans();
    d->resetNeeded = false;
    d->rowsDirtyFrom = INT_MAX;
    d->colsDirty = false;

    for (GridView* view : {d->main, d->top, d->left, d->corner}) view->refreshGeometry();
    layoutOverlays();
    if (reset) {
        // Rows cut back to the headings start the list at the top again; other rebuilds keep the place.
        d->main->horizontalScrollBar()->setValue(hValue);
        // minRows is the smallest row count since the last pass. With one heading row, clearRows()
        // brings it down to 1 and a refilled list starts at the top; removing one of 50 rows
        // leaves 49, and the place is kept.
        d->main->verticalScrollBar()->setValue(d->minRows <= d->fixedRows ? 0 : vValue);
    }
    d->minRows = d->data.rows();
    // Copied directly as well, because a main scroll bar whose value stays the same sends no
    // valueChanged, although an overlay may have been rebuilt.
    d->top->horizontalScrollBar()->setValue(d->main->horizontalScrollBar()->value());
    d->left->verticalScrollBar()->setValue(d->main->verticalScrollBar()->value());

    // Scroll requests wait until here, where sizes and bar ranges are right. setTopRow() and
    // showCell() clear each other's mark, so the later request wins.
    if (d->topRowPending) {
        d->topRowPending = false;
        scrollToTop(d->topRowTarget);
    }
    if (d->scrollPending) {
        d->scrollPending = false;
        scrollToCell(d->scrollRow, d->scrollCol);
    }
    // The cell under an open editor may have moved, or may be gone. In the second case the typed
    // text has nowhere to go and is dropped.
    if (editor) {
        if (d->data.contains(d->editRow, d->editCol))
            placeEditor();
        else
            closeEditor(false);
    }
    updateViews();
}

void Grid::applyColSizes() {
    const int cols = d->data.cols();
    const int leftCount = d->leftCount();
    for (GridView* view : {d->main, d->top, d->left, d->corner}) {
        QHeaderView* header = view->horizontalHeader();
        const bool scrolling = view == d->main || view == d->top;
        header->setUpdatesEnabled(false);
        for (int c = 0; c < cols; ++c) {
            const int w = d->widthOf(c);
            // A column is drawn either by the left and corner views or by the main and top views,
            // and hidden in the other two. With leftCount() 2, column 1 is hidden in main and top,
            // column 5 in left and corner. A width of 0 hides it in all four.
            const bool hidden = w == 0 || (scrolling ? c < leftCount : c >= leftCount);
            // Showing comes before sizing, because a hidden section reports size 0 and the
            // comparison on the next line would mean nothing. Both comparisons avoid needless work
            // in the header when nothing changed.
            if (header->isSectionHidden(c) != hidden) header->setSectionHidden(c, hidden);
            if (!hidden && header->sectionSize(c) != px(w)) header->resizeSection(c, px(w));
        }
        header->setUpdatesEnabled(true);
    }
}

// Rows before `from` are taken to be right already, which keeps appending cheap: adding row 1000
// to a long list sizes that row alone. Whoever changes the split between headings and data has to
// start at 0, as setFixedRows() does.
void Grid::applyRowSizes(int from) {
    const int rows = d->data.rows();
    for (GridView* view : {d->main, d->left, d->top, d->corner}) {
        QHeaderView* header = view->verticalHeader();
        const bool body = view == d->main || view == d->left;
        // The heading views only ever show the heading rows; what lies below them does not matter.
        const int end = body ? rows : std::min(rows, d->fixedRows + 1);
        // With updates off the header skips working out a repaint area per section, which would
        // make a pass over every row quadratic; the grid repaints as a whole afterwards.
        header->setUpdatesEnabled(false);
        for (int r = std::max(from, 0); r < end; ++r) {
            const int h = d->heightOf(r);
            const bool hidden = h == 0 || (body ? r < d->fixedRows : r >= d->fixedRows);
            if (header->isSectionHidden(r) != hidden) header->setSectionHidden(r, hidden);
            if (!hidden && header->sectionSize(r) != px(h)) header->resizeSection(r, px(h));
        }
        header->setUpdatesEnabled(true);
    }
}

// Fills d->spans with one rectangle per merged area, written as column, row, width, height. The
// marked rows are searched first and claim their cells, so where a row and a column could both
// merge a cell, the row wins. Clearing spanAt here makes mergedRange() build its lookup again from
// the new areas.
void Grid::computeSpans() const {
    std::vector<QRect>& spans = d->spans;
    spans.clear();
    d->spanAt.clear();
    d->spansKnown = true;
    if (d->merge == Merge::Never) return;
    const int rows = d->data.rows();
    const int cols = d->data.cols();
    if (rows == 0 || cols == 0) return;
    // One mark per cell, indexed as row * cols + column. The product is worked out in size_t so
    // that a large grid does not overflow an int.
    std::vector<char> covered(size_t(rows) * size_t(cols), 0);
    // Merge::Free lets any cell join; in the other modes that get this far only heading rows and
    // fixed columns merge.
    auto mergeable = [&](int r, int c) { return d->merge == Merge::Free || isFixed(r, c); };
    // Merged areas never cross from heading rows into data rows, nor between the fixed, the frozen
    // and the scrolling columns: each of those parts is drawn by a view of its own.
    auto region = [&](int r, int c) {
        // Numbers the parts 0 to 5. With one heading row, one fixed column and leftCount() 3, a
        // heading cell in column 2 is in part 1 and the data cell below it in part 3 + 1 = 4, so
        // equal texts there stay apart.
        return (r < d->fixedRows ? 0 : 3) + (c < d->fixedCols ? 0 : c < d->leftCount() ? 1 : 2);
    };
    // Relies on cell() giving a cell for every position inside the grid, so callers check the
    // bounds first. The reference avoids copying a string for each comparison.
    auto text = [&](int r, int c) -> const QString& { return d->data.cell(r, c)->text; };
    // mergeRow may be shorter or longer than the grid, since it grows only as far as the highest
    // row ever marked. Rows past its end do not merge.
    for (int r = 0; r < rows && r < int(d->mergeRow.size()); ++r) {
        if (!d->mergeRow[r]) continue;
        for (int c = 0; c < cols;) {
            // Blank cells start no area, so empty neighbours keep their own borders.
            if (!mergeable(r, c) || text(r, c).isEmpty()) {
                ++c;
                continue;
            }
            // With "Ocak", "Ocak", "Şubat" in columns 0 to 2, e stops at 2: one area two columns
            // wide is added, both cells are marked as covered, and the search goes on at column 2.
            int e = c + 1;
            while (e < cols && mergeable(r, e) && region(r, e) == region(r, c) && text(r, e) == text(r, c)) ++e;
            if (e - c > 1) {
                spans.emplace_back(c, r, e - c, 1);
                for (int k = c; k < e; ++k) covered[size_t(r) * cols + k] = 1;
            }
            c = e;
        }
    }
    for (int c = 0; c < cols && c < int(d->mergeCol.size()); ++c) {
        if (!d->mergeCol[c]) continue;
        for (int r = 0; r < rows;) {
            // A cell already inside a horizontal area neither starts nor extends a vertical one,
            // because table views do not accept overlapping spans.
            if (covered[size_t(r) * cols + c] || !mergeable(r, c) || text(r, c).isEmpty()) {
                ++r;
                continue;
            }
            int e = r + 1;
            while (e < rows && !covered[size_t(e) * cols + c] && mergeable(e, c) && region(e, c) == region(r, c) &&
                   text(e, c) == text(r, c))
                ++e;
            if (e - r > 1) spans.emplace_back(c, r, 1, e - r);
            r = e;
        }
    }
}

void Grid::applySpans() {
    if (!d->spansKnown) computeSpans();
    d->spansDirty = false;
    // viewSpans remembers whether the views may still hold areas. If they hold none and there are
    // none to set, a grid that merges nothing skips the clearing altogether.
    if (!d->viewSpans && d->spans.empty()) return;
    for (GridView* view : {d->main, d->top, d->left, d->corner}) view->clearSpans();
    // The view of the top left cell is enough, because computeSpans() ends an area wherever
    // another view takes over.
    for (const QRect& s : d->spans) viewFor(s.top(), s.left())->setSpan(s.top(), s.left(), s.height(), s.width());
    d->viewSpans = !d->spans.empty();
}

void Grid::layoutOverlays() {
    int topHeight = 0;
    for (int r = 0; r < d->fixedRows && r < d->data.rows(); ++r) topHeight += px(d->heightOf(r));
    int leftWidth = 0;
    for (int c = 0; c < d->leftCount() && c < d->data.cols(); ++c) leftWidth += px(d->widthOf(c));
    // The margins free a strip above and to the left of the main viewport. Its rectangle is read
    // only after they are set, because the overlays are placed against its new corner: with
    // margins of 80 and 20 the corner view starts 80 pixels left of it and 20 above.
    d->main->setMargins(leftWidth, topHeight);
    const QRect vp = d->main->viewport()->geometry();
    d->corner->setGeometry(vp.left() - leftWidth, vp.top() - topHeight, leftWidth, topHeight);
    d->top->setGeometry(vp.left(), vp.top() - topHeight, vp.width(), topHeight);
    d->left->setGeometry(vp.left() - leftWidth, vp.top(), leftWidth, vp.height());
    d->corner->setVisible(leftWidth > 0 && topHeight > 0);
    d->top->setVisible(topHeight > 0);
    d->left->setVisible(leftWidth > 0);
}

void Grid::updateViews() {
    for (GridView* view : {d->main, d->top, d->left, d->corner}) view->viewport()->update();
}

void Grid::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    syncNow();
}

// Switching off holds back the queued passes only; changes still reach the data and are marked.
// Switching on runs the pass at once instead of waiting for the event loop.
void Grid::setRedraw(bool on) {
    d->redraw = on;
    if (on) syncNow();
}

bool Grid::redraw() const { return d->redraw; }

// ---------------------------------------------------------------------------------------------
// Shape

int Grid::rows() const { return d->data.rows(); }

void Grid::setRows(int count) {
    count = std::max(count, 0);
    const int old = d->data.rows();
    if (count == old) return;
    // The editor is closed while its row still exists, and its text is dropped along with the row.
    if (d->editor && d->editRow >= count) closeEditor(false);
    d->data.setRows(count);
    // Flags of dropped rows are cut off, so a row added later in the same place does not start out
    // merged.
    if (int(d->mergeRow.size()) > count) d->mergeRow.resize(size_t(count));
    // A cut has to be noted here. Going from 10 rows to 1 and back to 10 before the next pass
    // leaves the counts equal, and syncNow() would not notice that the rows are new ones.
    if (count < old) d->resetNeeded = true;
    d->minRows = std::min(d->minRows, count);
    d->rowsDirtyFrom = std::min(d->rowsDirtyFrom, std::min(old, count));
    d->spansChanged();
    if (d->row >= count) d->row = std::max(count - 1, 0);
    scheduleSync();
}

int Grid::cols() const { return d->data.cols(); }

// Negative counts become 0. Columns have no cheap way to be appended as rows have, so a change in
// either direction rebuilds the views.
void Grid::setCols(int count) {
    count = std::max(count, 0);
    if (count == d->data.cols()) return;
    if (d->editor && d->editCol >= count) closeEditor(false);
    d->data.setCols(count);
    // A column that is dropped and added again comes back as a new one.
    if (int(d->colWidth.size()) > count) d->colWidth.resize(size_t(count));
    if (int(d->colAlign.size()) > count) d->colAlign.resize(size_t(count));
    if (int(d->mergeCol.size()) > count) d->mergeCol.resize(size_t(count));
    d->resetNeeded = true;
    d->spansChanged();
    if (d->col >= count) d->col = std::max(count - 1, 0);
    scheduleSync();
}

int Grid::fixedRows() const { return d->fixedRows; }

// Rows change sides between the heading views and the body views, so hiding has to be decided
// again from row 0. The count is not limited to rows(); code that uses it checks against the row
// count as well.
void Grid::setFixedRows(int count) {
    d->fixedRows = std::max(count, 0);
    d->rowsDirtyFrom = 0;
    d->spansChanged();
    scheduleSync();
}

int Grid::fixedCols() const { return d->fixedCols; }

void Grid::setFixedCols(int count) {
    d->fixedCols = std::max(count, 0);
    d->colsDirty = true;
    d->spansChanged();
    scheduleSync();
}

int Grid::frozenCols() const { return d->frozenCols; }

// Frozen columns stay put beside the fixed ones but can still be edited, because isFixed() looks
// at fixedCols alone.
void Grid::setFrozenCols(int count) {
    d->frozenCols = std::max(count, 0);
    d->colsDirty = true;
    d->spansChanged();
    scheduleSync();
}

// An `at` that is negative or past the last row appends, and the index of the new row is returned.
// Appending keeps an open editor and needs no reset, whereas inserting shifts the rows below, so
// it ends the edit without keeping its text and rebuilds the views.
int Grid::addRow(const QStringList& texts, int at) {
    int row;
    if (at < 0 || at >= d->data.rows()) {
        row = d->data.rows();
        d->data.setRows(row + 1);
    } else {
        if (d->editor) closeEditor(false);
        row = at;
        d->data.insertRow(at);
        // Moves the flags of the rows below along with them; the new row itself starts unmerged.
        if (at < int(d->mergeRow.size())) d->mergeRow.insert(d->mergeRow.begin() + at, 0);
        d->resetNeeded = true;
    }
    // The row keeps its cells up to its last text, made at once.
    int n = std::min(int(texts.size()), d->data.cols());
    while (n > 0 && texts[n - 1].isEmpty() && !d->data.kept(row, n - 1)) --n;
    // For "A", "", "B", "", "" the trailing blanks are not counted and n is 3. Asking for cell 2
    // first prepares the row up to there, before the loop fills in the texts one by one.
    if (n > 0) d->data.writable(row, n - 1);
    for (int c = 0; c < n; ++c) d->data.writable(row, c)->text = texts[c];
    d->rowsDirtyFrom = std::min(d->rowsDirtyFrom, row);
    if (d->merge != Merge::Never) d->spansChanged();
    scheduleSync();
    return row;
}

// An open edit is dropped even when it is on another row, because the row number it would be
// written to may mean a different row afterwards. An index outside the grid does nothing.
void Grid::removeRow(int row) {
    if (row < 0 || row >= d->data.rows()) return;
    if (d->editor) closeEditor(false);
    d->data.removeRow(row);
    d->minRows = std::min(d->minRows, d->data.rows());
    if (row < int(d->mergeRow.size())) d->mergeRow.erase(d->mergeRow.begin() + row);
    d->resetNeeded = true;
    d->spansChanged();
    if (d->row >= d->data.rows()) d->row = std::max(d->data.rows() - 1, 0);
    scheduleSync();
}

// The minimum matters in a grid with fewer rows than headings: with fixedRows 1 and no rows,
// setRows(1) would add a row instead of clearing.
void Grid::clearRows() { setRows(std::min(d->fixedRows, d->data.rows())); }

// ---------------------------------------------------------------------------------------------
// Cells

GridCell* Grid::cellForWrite(int row, int col) {
    // writable() can return null, so callers test the result. They change the cell after the pass
    // has been queued, which works because the pass runs from the event loop and not inside this
    // call.
    GridCell* cell = d->data.writable(row, col);
    if (cell) scheduleSync();
    return cell;
}

QString Grid::text(int row, int col) const {
    const GridCell* cell = d->data.cell(row, col);
    return cell ? cell->text : QString();
}

void Grid::setText(int row, int col, const QString& text) {
    // An empty text where the row keeps no cell changes nothing.
    if (text.isEmpty() && !d->data.kept(row, col)) return;
    if (GridCell* cell = cellForWrite(row, col)) {
        cell->text = text;
        // Merged areas are runs of equal texts, so a new text can join or split them.
        if (d->merge != Merge::Never) d->spansChanged();
    }
}

void Grid::setRowTexts(int row, const QStringList& texts, int firstCol) {
    for (int i = 0; i < texts.size(); ++i) setText(row, firstCol + i, texts[i]);
}

QStringList Grid::rowTexts(int row) const {
    QStringList out;
    if (row < 0 || row >= d->data.rows()) return out;
    for (int c = 0; c < d->data.cols(); ++c) out << d->data.text(row, c);
    return out;
}

qsizetype Grid::keptCells() const {
    return d->data.keptCells();
}

QColor Grid::cellBackColor(int row, int col) const {
    const GridCell* cell = d->data.cell(row, col);
    return cell && (cell->flags & GridCell::HasBack) ? QColor::fromRgb(cell->back) : QColor();
}

// An invalid colour takes the cell's own colour away. Only the flag is cleared, and
// cellBackColor() then returns an invalid colour whatever value is left in `back`. The text colour
// below works the same way.
void Grid::setCellBackColor(int row, int col, const QColor& color) {
    if (GridCell* cell = cellForWrite(row, col)) {
        if (color.isValid()) {
            cell->back = rgbOf(color);
            cell->flags |= GridCell::HasBack;
        } else {
            cell->flags &= ~GridCell::HasBack;
        }
    }
}

void Grid::setRowBackColor(int row, const QColor& color) {
    for (int c = 0; c < d->data.cols(); ++c) setCellBackColor(row, c, color);
}

QColor Grid::cellForeColor(int row, int col) const {
    const GridCell* cell = d->data.cell(row, col);
    return cell && (cell->flags & GridCell::HasFore) ? QColor::fromRgb(cell->fore) : QColor();
}

void Grid::setCellForeColor(int row, int col, const QColor& color) {
    if (GridCell* cell = cellForWrite(row, col)) {
        if (color.isValid()) {
            cell->fore = rgbOf(color);
            cell->flags |= GridCell::HasFore;
        } else {
            cell->flags &= ~GridCell::HasFore;
        }
    }
}

void Grid::setRowForeColor(int row, const QColor& color) {
    for (int c = 0; c < d->data.cols(); ++c) setCellForeColor(row, c, color);
}

bool Grid::cellFontBold(int row, int col) const {
    const GridCell* cell = d->data.cell(row, col);
    return cell && (cell->flags & GridCell::Bold);
}

void Grid::setCellFontBold(int row, int col, bool bold) {
    if (GridCell* cell = cellForWrite(row, col)) {
        if (bold)
            cell->flags |= GridCell::Bold;
        else
            cell->flags &= ~GridCell::Bold;
    }
}

double Grid::cellFontSize(int row, int col) const {
    const GridCell* cell = d->data.cell(row, col);
    return cell ? cell->fontSize / 100.0 : 0;
}

// Kept as hundredths of a point in 16 bits: 8.25 is stored as 825 and read back as 8.25. Negative
// sizes become 0 and sizes above 655.35 stop there.
void Grid::setCellFontSize(int row, int col, double pointSize) {
    if (GridCell* cell = cellForWrite(row, col))
        cell->fontSize = quint16(std::clamp(qRound(pointSize * 100), 0, 65535));
}

// A cell's own alignment replaces the column's as a whole, and 0 means none was set; the
// directions still missing become left and centred. A cell set only to AlignTop in a right-aligned
// column therefore ends up top left, not top right.
Qt::Alignment Grid::cellAlignment(int row, int col) const {
    const GridCell* cell = d->data.cell(row, col);
    Qt::Alignment a = cell && cell->align ? Qt::Alignment(cell->align) : colAlignment(col);
    if (!(a & Qt::AlignHorizontal_Mask)) a |= Qt::AlignLeft;
    if (!(a & Qt::AlignVertical_Mask)) a |= Qt::AlignVCenter;
    return a;
}

void Grid::setCellAlignment(int row, int col, Qt::Alignment alignment) {
    if (GridCell* cell = cellForWrite(row, col)) cell->align = quint16(alignment);
}

Qt::Alignment Grid::colAlignment(int col) const {
    return col >= 0 && col < int(d->colAlign.size()) ? Qt::Alignment(d->colAlign[col]) : Qt::Alignment();
}

// A column beyond the current count is accepted, so alignments can be set up before the columns
// exist. Columns skipped on the way get 0, which means not set.
void Grid::setColAlignment(int col, Qt::Alignment alignment) {
    if (col < 0) return;
    if (col >= int(d->colAlign.size())) d->colAlign.resize(size_t(col) + 1, 0);
    d->colAlign[col] = quint16(alignment);
    scheduleSync();
}

// ---------------------------------------------------------------------------------------------
// Check boxes

Grid::Check Grid::cellChecked(int row, int col) const {
    const GridCell* cell = d->data.cell(row, col);
    return cell ? Check(cell->check) : Check::None;
}

void Grid::setCellChecked(int row, int col, Check state) {
    if (GridCell* cell = cellForWrite(row, col)) cell->check = quint8(state);
}

bool Grid::isChecked(int row, int col) const { return cellChecked(row, col) == Check::Checked; }

void Grid::setChecked(int row, int col, bool ticked) {
    setCellChecked(row, col, ticked ? Check::Checked : Check::Unchecked);
}

// A cell without a box counts as not ticked, so toggling it gives it a box that is ticked.
bool Grid::toggleChecked(int row, int col) {
    const bool ticked = !isChecked(row, col);
    setChecked(row, col, ticked);
    return ticked;
}

// Row 0 holds the box that stands for the whole column: its state is turned over and then given to
// all data rows, whatever each of them showed before.
bool Grid::tickAll(int col) {
    const bool ticked = !isChecked(0, col);
    setAllChecked(col, ticked);
    return ticked;
}

// Sets row 0 and the data rows but no further heading rows: with two heading rows, rows 0, 2, 3
// and on are set and row 1 is left alone. Hidden rows are included.
void Grid::setAllChecked(int col, bool ticked) {
    if (col < 0 || col >= d->data.cols()) return;
    const quint8 state = quint8(ticked ? Check::Checked : Check::Unchecked);
    if (d->data.rows() > 0) d->data.writable(0, col)->check = state;
    for (int r = d->fixedRows; r < d->data.rows(); ++r) d->data.writable(r, col)->check = state;
    scheduleSync();
}

int Grid::checkedCount(int col) const {
    if (col < 0 || col >= d->data.cols()) return 0;
    int count = 0;
    // Starts below the headings, so the box in row 0 that tickAll() sets is not counted; ticked
    // rows that are hidden are.
    for (int r = d->fixedRows; r < d->data.rows(); ++r)
        if (d->data.cell(r, col)->check == quint8(Check::Checked)) ++count;
    return count;
}

QString Grid::counterText(int count) { return QStringLiteral("Seçilen: ") + QString::number(count); }

// ---------------------------------------------------------------------------------------------
// Sizes

int Grid::colWidth(int col) const { return col >= 0 && col < d->data.cols() ? d->widthOf(col) : 0; }

void Grid::setColWidth(int col, int twips) {
    if (col < 0) return;
    // Skipped columns get -1. Widths are stored as 0 or more, so this stays apart from a real
    // width of 0, which hides a column.
    if (col >= int(d->colWidth.size())) d->colWidth.resize(size_t(col) + 1, -1);
    d->colWidth[col] = std::max(twips, 0);
    d->colsDirty = true;
    scheduleSync();
}

int Grid::rowHeight(int row) const { return row >= 0 && row < d->data.rows() ? d->heightOf(row) : 0; }

// A height of 0 hides the row, and negative heights count as 0. Rows above this one keep their
// sizes, so the next pass starts here.
void Grid::setRowHeight(int row, int twips) {
    if (row < 0 || row >= d->data.rows()) return;
    d->data.rowAt(row).height = std::max(twips, 0);
    d->rowsDirtyFrom = std::min(d->rowsDirtyFrom, row);
    scheduleSync();
}

int Grid::rowHeightMin() const { return d->rowHeightMin; }

void Grid::setRowHeightMin(int twips) {
    d->rowHeightMin = std::max(twips, 0);
    d->defaultsDirty = true;
    scheduleSync();
}

int Grid::defaultRowHeight() const { return std::max(d->defaultRowHeight, d->rowHeightMin); }

void Grid::setDefaultRowHeight(int twips) {
    // Held at 1 or more, because a height of 0 is the sign for a hidden row.
    d->defaultRowHeight = std::max(twips, 1);
    d->defaultsDirty = true;
    scheduleSync();
}

int Grid::widthTwips() const { return Text::pixelsToTwips(width()); }

int Grid::heightTwips() const { return Text::pixelsToTwips(height()); }

// Heading rows do not scroll, so they count as visible without a look at the views. For the others
// a part is enough: in a viewport 200 pixels high, a row of 20 at -15 is visible, while one at 200
// is not.
bool Grid::rowIsVisible(int row) const {
    if (row < 0 || row >= d->data.rows() || d->heightOf(row) == 0) return false;
    if (row < d->fixedRows) return true;
    sync();
    const int y = d->main->rowViewportPosition(row);
    const int h = d->main->rowHeight(row);
    return y + h > 0 && y < d->main->viewport()->height();
}

// ---------------------------------------------------------------------------------------------
// Merging

Grid::Merge Grid::mergeCells() const { return d->merge; }

void Grid::setMergeCells(Merge mode) {
    d->merge = mode;
    d->spansChanged();
    scheduleSync();
}

// Rows that do not exist yet can be marked too. The flag alone merges nothing; the mode set by
// setMergeCells() decides which cells may join.
void Grid::setMergeRow(int row, bool merge) {
    if (row < 0) return;
    if (row >= int(d->mergeRow.size())) d->mergeRow.resize(size_t(row) + 1, 0);
    d->mergeRow[row] = merge;
    d->spansChanged();
    scheduleSync();
}

bool Grid::mergeRow(int row) const { return row >= 0 && row < int(d->mergeRow.size()) && d->mergeRow[row]; }

void Grid::setMergeCol(int col, bool merge) {
    if (col < 0) return;
    if (col >= int(d->mergeCol.size())) d->mergeCol.resize(size_t(col) + 1, 0);
    d->mergeCol[col] = merge;
    d->spansChanged();
    scheduleSync();
}

bool Grid::mergeCol(int col) const { return col >= 0 && col < int(d->mergeCol.size()) && d->mergeCol[col]; }

// The areas are worked out once after a change and looked up per cell, so that asking for every
// cell of a grid costs one pass over it, not one per cell.
QRect Grid::mergedRange(int row, int col) const {
    if (!d->spansKnown) computeSpans();
    const QRect single(col, row, 1, 1);
    if (d->spans.empty() || !d->data.contains(row, col)) return single;
    const size_t cols = size_t(d->data.cols());
    // The lookup is built at the first question after a change. It holds for each cell the index
    // of its area or -1; in a grid of 3 columns, row 2, column 1 is entry 2 * 3 + 1 = 7.
    if (d->spanAt.empty()) {
        d->spanAt.assign(size_t(d->data.rows()) * cols, -1);
        for (size_t i = 0; i < d->spans.size(); ++i) {
            const QRect& s = d->spans[i];
            for (int r = s.top(); r <= s.bottom(); ++r)
                for (int c = s.left(); c <= s.right(); ++c) d->spanAt[size_t(r) * cols + size_t(c)] = int(i);
        }
    }
    const int i = d->spanAt[size_t(row) * cols + size_t(col)];
    return i < 0 ? single : d->spans[size_t(i)];
}

// ---------------------------------------------------------------------------------------------
// Look

QColor Grid::backColor() const { return d->back; }

void Grid::setBackColor(const QColor& color) {
    d->back = color.isValid() ? color : QColor(Qt::white);
    scheduleSync();
}

QColor Grid::backColorFixed() const { return d->backFixed; }

void Grid::setBackColorFixed(const QColor& color) {
    d->backFixed = color.isValid() ? color : QColor(224, 224, 224);
    scheduleSync();
}

// With no colour set the palette is asked at each call, so the selection follows a changed theme.
// Setting an invalid colour goes back to that.
QColor Grid::backColorSel() const { return d->backSel.isValid() ? d->backSel : palette().color(QPalette::Highlight); }

void Grid::setBackColorSel(const QColor& color) {
    d->backSel = color;
    scheduleSync();
}

QColor Grid::foreColorSel() const {
    return d->foreSel.isValid() ? d->foreSel : palette().color(QPalette::HighlightedText);
}

void Grid::setForeColorSel(const QColor& color) {
    d->foreSel = color;
    scheduleSync();
}

bool Grid::wordWrap() const { return d->wordWrap; }

void Grid::setWordWrap(bool wrap) {
    d->wordWrap = wrap;
    scheduleSync();
}

Grid::Selection Grid::selectionMode() const { return d->selection; }

void Grid::setSelectionMode(Selection mode) {
    d->selection = mode;
    scheduleSync();
}

bool Grid::highlight() const { return d->highlight; }

void Grid::setHighlight(bool on) {
    d->highlight = on;
    scheduleSync();
}

// A bar that is switched off is only hidden: scrollToCell() and scrollToTop() still move the view
// through its value.
void Grid::setScrollBars(ScrollBars bars) {
    const bool h = bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
    const bool v = bars == ScrollBars::Vertical || bars == ScrollBars::Both;
    d->main->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    d->main->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// ---------------------------------------------------------------------------------------------
// Current cell and scrolling

int Grid::row() const { return d->row; }

void Grid::setRow(int row) { setCurrentCell(row, d->col); }

int Grid::col() const { return d->col; }

void Grid::setCol(int col) { setCurrentCell(d->row, col); }

// Positions outside the grid are moved to its edge, and an empty grid gives 0, 0. Leaving a cell
// that is being edited keeps its text. Neither scrolling nor currentCellMoved() follows; those
// belong to moveCurrent().
void Grid::setCurrentCell(int row, int col) {
    row = std::clamp(row, 0, std::max(d->data.rows() - 1, 0));
    col = std::clamp(col, 0, std::max(d->data.cols() - 1, 0));
    if (d->editor && (row != d->editRow || col != d->editCol)) closeEditor(true);
    setCurrentInternal(row, col);
}

// Checks no bounds and leaves an open editor alone, so callers must pass a valid cell and deal
// with the editor themselves.
void Grid::setCurrentInternal(int row, int col) {
    if (d->row == row && d->col == col) return;
    d->row = row;
    d->col = col;
    scheduleSync();
}

void Grid::showCell(int row, int col) {
    // Only noted here: a fill loop that shows every row it adds costs one scroll, not one per row.
    d->scrollPending = true;
    d->scrollRow = row;
    d->scrollCol = col;
    d->topRowPending = false;
    // Positions are wrong while sizes are waiting to be applied, so the scroll is left to the
    // coming pass. With the views up to date and visible it happens at once.
    if (d->syncQueued || d->resetNeeded || d->rowsDirtyFrom != INT_MAX || !isVisible())
        scheduleSync();
    else
        syncNow();
}

// Moves as little as needed, comparing pixel positions in the headers with the values of the bars.
// Heading rows and left columns never scroll in the main view, so they are skipped, as are hidden
// cells.
void Grid::scrollToCell(int row, int col) {
    if (row >= d->fixedRows && row < d->data.rows() && d->heightOf(row) > 0) {
        QScrollBar* bar = d->main->verticalScrollBar();
        const int y = d->main->verticalHeader()->sectionPosition(row);
        const int h = d->main->verticalHeader()->sectionSize(row);
        const int page = d->main->viewport()->height();
        // With a page of 200 and the bar at 100, a row at 290 of height 20 ends at 310, past 300,
        // so the bar goes to 110. For a row of height 250 the minimum picks 290 instead, which
        // shows its top rather than its end.
        if (y < bar->value())
            bar->setValue(y);
        else if (y + h > bar->value() + page)
            bar->setValue(std::min(y, y + h - page));
    }
    if (col >= d->leftCount() && col < d->data.cols() && d->widthOf(col) > 0) {
        QScrollBar* bar = d->main->horizontalScrollBar();
        const int x = d->main->horizontalHeader()->sectionPosition(col);
        const int w = d->main->horizontalHeader()->sectionSize(col);
        const int page = d->main->viewport()->width();
        if (x < bar->value())
            bar->setValue(x);
        else if (x + w > bar->value() + page)
            bar->setValue(std::min(x, x + w - page));
    }
}

int Grid::topRow() const {
    sync();
    // Gives no row when there is nothing below the headings. The fallback is then the first data
    // row's place, or the last row there is: one heading row without data gives 0.
    const int r = d->main->rowAt(0);
    if (r >= 0) return r;
    return std::min(d->fixedRows, std::max(d->data.rows() - 1, 0));
}

void Grid::setTopRow(int row) {
    d->topRowPending = true;
    d->topRowTarget = row;
    d->scrollPending = false;
    if (d->syncQueued || d->resetNeeded || d->rowsDirtyFrom != INT_MAX || !isVisible())
        scheduleSync();
    else
        syncNow();
}

// A heading row as target means the first data row, and a hidden target passes on to the next
// visible row below. If there is none, the view stays where it is.
void Grid::scrollToTop(int row) {
    row = std::max(row, d->fixedRows);
    while (row < d->data.rows() && d->heightOf(row) == 0) ++row;
    if (row >= d->data.rows()) return;
    d->main->verticalScrollBar()->setValue(d->main->verticalHeader()->sectionPosition(row));
}

void Grid::setHeadClickSelectsColumn(bool on) { d->headClickSelectsColumn = on; }

// Counts visible rows only and stops at the edge instead of failing. With data rows 1 to 5 and row
// 3 hidden, one step down from 2 gives 4, and five steps from 4 give 5. The result is -1 only when
// there are no data rows.
int Grid::stepRow(int from, int step) const {
    const int first = d->fixedRows;
    const int last = d->data.rows() - 1;
    if (last < first) return -1;
    int r = std::clamp(from, first, last);
    const int dir = step < 0 ? -1 : 1;
    int remaining = std::abs(step);
    // Stays -1 as long as no visible row has been met. If the start is hidden and nothing visible
    // lies in the direction of the step, the start itself is returned.
    int best = d->heightOf(r) > 0 ? r : -1;
    while (remaining > 0) {
        int next = r + dir;
        while (next >= first && next <= last && d->heightOf(next) == 0) next += dir;
        if (next < first || next > last) break;
        r = next;
        best = r;
        --remaining;
    }
    return best < 0 ? std::clamp(from, first, last) : best;
}

// Works like stepRow() on columns. A step as large as the number of columns runs to the edge,
// which is how Home and End use it. Frozen columns can be reached, fixed ones cannot.
int Grid::stepCol(int from, int step) const {
    const int first = d->fixedCols;
    const int last = d->data.cols() - 1;
    if (last < first) return -1;
    int c = std::clamp(from, first, last);
    const int dir = step < 0 ? -1 : 1;
    int remaining = std::abs(step);
    while (remaining > 0) {
        int next = c + dir;
        while (next >= first && next <= last && d->widthOf(next) == 0) next += dir;
        if (next < first || next > last) break;
        c = next;
        --remaining;
    }
    return c;
}

void Grid::moveCurrent(int dRow, int dCol) {
    const int r = stepRow(d->row, dRow);
    const int c = stepCol(d->col, dCol);
    if (r < 0 || c < 0) return;
    const int fromRow = d->row;
    const int fromCol = d->col;
    setCurrentInternal(r, c);
    // Called even when the cell stays the same, so that a key pressed at the edge brings a current
    // cell that was scrolled away back into view.
    showCell(r, c);
    if (r == fromRow && c == fromCol) return;
    // A receiver of the first signal may delete the grid, so the second one is sent only while it
    // still exists. Both carry the target of this move, even if a receiver has moved the cell on.
    QPointer<Grid> guard(this);
    emit currentCellMoved(r, c);
    if (guard && r != fromRow) emit currentRowMoved(r);
}

// ---------------------------------------------------------------------------------------------
// Mouse

int Grid::mouseRow() const { return d->mouseRow; }

int Grid::mouseCol() const { return d->mouseCol; }

Grid::CellPos Grid::cellAtView(GridView* view, const QPoint& pos) const {
    const int r = view->rowAt(pos.y());
    const int c = view->columnAt(pos.x());
    if (r < 0 || c < 0 || !d->data.contains(r, c)) return {};
    return {r, c};
}

// Takes a point in the grid's own coordinates. The viewport that contains it settles the answer,
// and over a scroll bar or the frame none does, so the default position is returned.
Grid::CellPos Grid::cellAt(const QPoint& pos) const {
    sync();
    for (GridView* view : {d->corner, d->top, d->left, d->main}) {
        if (view->isHidden()) continue;
        const QPoint p = view->viewport()->mapFrom(this, pos);
        if (view->viewport()->rect().contains(p)) return cellAtView(view, p);
    }
    return {};
}

// Empty for a cell that is outside the grid, hidden or scrolled away. For a cell that is partly in
// view the whole rectangle is returned, not cut to the viewport.
QRect Grid::cellRect(int row, int col) const {
    if (!d->data.contains(row, col)) return {};
    sync();
    GridView* view = viewFor(row, col);
    if (view->isHidden()) return {};
    const QRect r = view->visualRect(d->model->index(row, col));
    if (!r.isValid() || !r.intersects(view->viewport()->rect())) return {};
    return QRect(view->viewport()->mapTo(this, r.topLeft()), r.size());
}

// Must agree with the hiding in applyColSizes() and applyRowSizes(). A view asked for a cell it
// hides would give no useful rectangle for spans, editor or cellRect().
GridView* Grid::viewFor(int row, int col) const {
    if (row < d->fixedRows) return col < d->leftCount() ? d->corner : d->top;
    return col < d->leftCount() ? d->left : d->main;
}

bool Grid::isFixed(int row, int col) const { return row < d->fixedRows || col < d->fixedCols; }

void Grid::handlePress(GridView* view, QMouseEvent* event) {
    const CellPos cell = cellAtView(view, event->position().toPoint());
    // Noted for every button, so that a receiver can ask mouseRow() and mouseCol() about a right
    // click as well; only the left button goes on to select.
    d->mouseRow = cell.row;
    d->mouseCol = cell.col;
    if (event->button() != Qt::LeftButton) return;
    // closeEditor() sends editFinished(), and a receiver may delete the grid.
    QPointer<Grid> guard(this);
    if (d->editor) closeEditor(true);
    if (!guard) return;
    d->main->setFocus(Qt::MouseFocusReason);
    d->pressed = true;
    d->pressRow = cell.row;
    d->pressCol = cell.col;
    if (!cell.isValid()) return;
    // A press on a data row makes that cell current. A press on a heading changes nothing unless
    // headClickSelectsColumn is on; then the first data row of that column becomes current,
    // provided there is one.
    if (cell.row >= d->fixedRows)
        setCurrentInternal(cell.row, cell.col);
    else if (d->headClickSelectsColumn && d->data.rows() > d->fixedRows)
        setCurrentInternal(d->fixedRows, cell.col);
}

void Grid::handleRelease(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !d->pressed) return;
    d->pressed = false;
    const int r = d->pressRow;
    const int c = d->pressCol;
    // The click belongs to the cell that was pressed, even if the mouse was let go elsewhere.
    // Moves in between have changed the mouse position, so it is set back to match what clicked()
    // reports.
    d->mouseRow = r;
    d->mouseCol = c;
    QPointer<Grid> guard(this);
    emit clicked(r, c);
    if (guard && r >= 0 && c >= 0 && r < d->fixedRows) emit headerClicked(r, c);
}

void Grid::handleDoubleClick(GridView* view, QMouseEvent* event) {
    const CellPos cell = cellAtView(view, event->position().toPoint());
    d->mouseRow = cell.row;
    d->mouseCol = cell.col;
    if (event->button() != Qt::LeftButton) return;
    d->pressed = false;  // the release that follows is no click of its own
    if (cell.isValid() && cell.row >= d->fixedRows) setCurrentInternal(cell.row, cell.col);
    QPointer<Grid> guard(this);
    emit doubleClicked(cell.row, cell.col);
    if (!guard) return;
    // Checked again after the signal, because a receiver may have moved the current cell or
    // switched editing off. The edit opens only if the cell that was double-clicked is still the
    // current one.
    if (d->editing == Editing::KeyboardMouse && cell.isValid() && d->row == cell.row && d->col == cell.col &&
        canEdit(cell.row, cell.col))
        startEdit(QString());
}

void Grid::handleMove(GridView* view, QMouseEvent* event) {
    const CellPos cell = cellAtView(view, event->position().toPoint());
    d->mouseRow = cell.row;
    d->mouseCol = cell.col;
    emit hovered(cell.row, cell.col);
}

// The editor's list and the editor come first, since their keys mean something else than the
// grid's. Returning true swallows an event; the mouse events of the viewports are swallowed that
// way, so the views do not start a selection of their own beside d->row and d->col.
bool Grid::eventFilter(QObject* watched, QEvent* event) {
    if (auto* combo = qobject_cast<QComboBox*>(d->editor.data()); combo && watched == combo->view()) {
        if (handleListEvent(event)) return true;
        return QWidget::eventFilter(watched, event);
    }
    // The second test catches the line edit inside an editable combo box, which receives the keys
    // in its place.
    if (d->editor && (watched == d->editor || watched->parent() == d->editor)) {
        if (handleEditorEvent(event)) return true;
        return QWidget::eventFilter(watched, event);
    }
    // Event filters see input even for a disabled widget: a disabled grid (its window waits for a
    // small window) must not tick, select, scroll or start an edit.
    if (!isEnabled()) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                return true;
            default:
                break;
        }
    }
    if (watched == d->main) {
        if (event->type() == QEvent::KeyPress) return handleKey(static_cast<QKeyEvent*>(event));
        return QWidget::eventFilter(watched, event);
    }
    for (GridView* view : {d->main, d->top, d->left, d->corner}) {
        if (watched != view->viewport()) continue;
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                handlePress(view, static_cast<QMouseEvent*>(event));
                return true;
            case QEvent::MouseButtonRelease:
                handleRelease(static_cast<QMouseEvent*>(event));
                return true;
            case QEvent::MouseButtonDblClick:
                handleDoubleClick(view, static_cast<QMouseEvent*>(event));
                return true;
            case QEvent::MouseMove:
                handleMove(view, static_cast<QMouseEvent*>(event));
                return true;
            case QEvent::Wheel:
                // An overlay cannot scroll by itself. The wheel is passed to the main view, whose
                // scroll bars then carry the overlays along.
                if (view != d->main) {
                    QApplication::sendEvent(d->main->viewport(), event);
                    return true;
                }
                break;
            case QEvent::Resize:
                if (view == d->main) layoutOverlays();
                break;
            default:
                break;
        }
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool Grid::handleKey(QKeyEvent* event) {
    if (d->editor) return false;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // One row less than fits, so that a row from the old page stays in sight: 300 pixels with rows
    // of 20 give 15 - 1 = 14. It is worked out from the default height, and is at least 1.
    const int page = std::max(1, d->main->viewport()->height() / std::max(1, px(defaultRowHeight())) - 1);
    switch (event->key()) {
        case Qt::Key_Up:
            moveCurrent(-1, 0);
            return true;
        case Qt::Key_Down:
            moveCurrent(1, 0);
            return true;
        case Qt::Key_Left:
            moveCurrent(0, -1);
            return true;
        case Qt::Key_Right:
            moveCurrent(0, 1);
            return true;
        case Qt::Key_PageUp:
            moveCurrent(-page, 0);
            return true;
        case Qt::Key_PageDown:
            moveCurrent(page, 0);
            return true;
        case Qt::Key_Home:
            if (ctrl)
                moveCurrent(-d->data.rows(), -d->data.cols());
            else
                moveCurrent(0, -d->data.cols());
            return true;
        case Qt::Key_End:
            if (ctrl)
                moveCurrent(d->data.rows(), d->data.cols());
            else
                moveCurrent(0, d->data.cols());
            return true;
        case Qt::Key_Space:
            if (ctrl || (event->modifiers() & Qt::AltModifier)) break;
            // Only clicked() is sent, with the mouse position set as if the box had been pressed;
            // ticking is left to the receiver, as with the mouse. A row without a box falls
            // through, and the blank can then start an edit.
            if (const int box = boxColOfCurrentRow(); box >= 0) {
                // Space in a tick list is a click on the current row's box.
                d->mouseRow = d->row;
                d->mouseCol = box;
                emit clicked(d->row, box);
                return true;
            }
            break;
        case Qt::Key_F2:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (d->editing == Editing::None) return false;
            startEdit(QString());
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: {
            if (d->editing == Editing::None || ctrl) return false;
            // As from an edit (a pick from a list ends it): on to the next box. Past the last (first)
            // one the key moves the focus on, as from any other control.
            const int step = event->key() == Qt::Key_Tab ? 1 : -1;
            if (d->editAdvance == EditAdvance::Down) {
                if (stepRow(d->row, step) == d->row) return false;
                moveCurrent(step, 0);
            } else {
                if (stepCol(d->col, step) == d->col) return false;
                moveCurrent(0, step);
            }
            return true;
        }
        default:
            break;
    }
    const QString typed = event->text();
    // The first printable key opens the editor and becomes its text. Combinations with Ctrl or Alt
    // return false and stay free for shortcuts.
    if (d->editing != Editing::None && !typed.isEmpty() && typed.at(0).isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        startEdit(typed);
        return true;
    }
    return false;
}

// A box in the current cell comes first, then the leftmost one in a visible column. With boxes in
// columns 0 and 4, being in column 4 gives 4 and being in column 2 gives 0. Heading rows, hidden
// rows and rows without a box give -1.
int Grid::boxColOfCurrentRow() const {
    const int r = d->row;
    if (r < d->fixedRows || r >= d->data.rows() || d->heightOf(r) == 0) return -1;
    if (d->data.contains(r, d->col) && d->data.cell(r, d->col)->check != 0) return d->col;
    for (int c = 0; c < d->data.cols(); ++c)
        if (d->data.cell(r, c)->check != 0 && d->widthOf(c) > 0) return c;
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Editing

Grid::Editing Grid::editable() const { return d->editing; }

void Grid::setEditable(Editing mode) {
    d->editing = mode;
    if (mode == Editing::None && d->editor) closeEditor(true);
}

QString Grid::comboList() const { return d->comboList; }

// Read when an edit starts, after beforeEdit() has been sent, so a receiver can set the list for
// the very cell about to open. An editor that is already open is not affected.
void Grid::setComboList(const QString& list) { d->comboList = list; }

void Grid::editCell() { startEdit(QString()); }

bool Grid::isEditing() const { return d->editor; }

Grid::EditAdvance Grid::editAdvance() const {
    return d->editAdvance;
}

void Grid::setEditAdvance(EditAdvance advance) {
    d->editAdvance = advance;
}

void Grid::commitEdit() { closeEditor(true); }

void Grid::cancelEdit() { closeEditor(false); }

QWidget* Grid::editor() const { return d->editor; }

bool Grid::canEdit(int row, int col) const {
    return d->editing != Editing::None && d->data.contains(row, col) && !isFixed(row, col) &&
           d->heightOf(row) > 0 && d->widthOf(col) > 0;
}

// A null `typed` opens the cell's own text, selected in a plain line; any other value is the key
// that began the edit and replaces that text.
void Grid::startEdit(const QString& typed) {
    if (d->editor) return;
    const int r = d->row;
    const int c = d->col;
    if (!canEdit(r, c)) return;
    QPointer<Grid> guard(this);
    emit beforeEdit(r, c);
    // A receiver of beforeEdit() may delete the grid, open an editor, move the current cell or
    // switch editing off. In each of these cases this edit is given up.
    if (!guard || d->editor || d->row != r || d->col != c || !canEdit(r, c)) return;

    scrollToCell(r, c);
    syncNow();
    // Repeated because the pass may have changed sizes or carried out an older scroll request
    // after the first call.
    scrollToCell(r, c);
    GridView* view = viewFor(r, c);
    const QString original = d->data.cell(r, c)->text;
    const QString list = d->comboList;
    QWidget* editor = nullptr;
    d->editStrict = false;
    if (list.isEmpty()) {
        auto* line = new QLineEdit(view->viewport());
        line->setFrame(false);
        if (typed.isNull()) {
            line->setText(original);
            line->selectAll();
        } else {
            line->setText(typed);
        }
        editor = line;
    } else {
        // "A|B" offers just these two entries, while "|A|B" offers the same two and also takes
        // free text.
        const bool strict = !list.startsWith(u'|');
        const QStringList items = (strict ? list : list.mid(1)).split(u'|');
        auto* combo = new QComboBox(view->viewport());
        combo->addItems(items);
        combo->setEditable(!strict);
        combo->setMaxVisibleItems(20);
        d->editTyped.clear();
        if (strict) {
            // A text that is not in the list gives index -1. closeEditor() then returns the
            // original text, so merely opening and leaving the cell does not turn it into the
            // first entry.
            combo->setCurrentIndex(int(items.indexOf(original)));
            if (!typed.isEmpty()) pickTyped(combo, typed);
        } else {
            // The selection is cleared before the text is set, because changing the index of an
            // editable box rewrites its text.
            combo->setCurrentIndex(-1);
            combo->setEditText(typed.isNull() ? original : typed);
            combo->lineEdit()->installEventFilter(this);
        }
        // The open list has the focus: Tab there must go on to the next cell as it does from the closed box.
        combo->view()->installEventFilter(this);
        // By the time the queued call runs the edit may be over, or another one may be open;
        // comparing the pointers keeps it from ending the wrong edit.
        connect(combo, &QComboBox::activated, this, [this, combo] {
            // Picking an entry ends the edit; the editor goes once its own signal has returned.
            QMetaObject::invokeMethod(
                this, [this, combo] { if (d->editor == combo) commitEdit(); }, Qt::QueuedConnection);
        });
        d->editStrict = strict;
        editor = combo;
    }
    editor->setObjectName(QStringLiteral("editor"));
    editor->setFont(font());
    editor->installEventFilter(this);
    // Set before the editor is placed, shown and focused, since placeEditor() and the event filter
    // find it and its cell through these fields.
    d->editor = editor;
    d->editRow = r;
    d->editCol = c;
    d->editOriginal = original;
    placeEditor();
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    // The list opens by itself only when the edit was not begun by a typed key. After a typed key
    // it stays closed, so that the next keys reach pickTyped().
    if (auto* combo = qobject_cast<QComboBox*>(editor); combo && d->editStrict && typed.isNull() && isVisible())
        combo->showPopup();
}

void Grid::placeEditor() {
    if (!d->editor || !d->data.contains(d->editRow, d->editCol)) return;
    GridView* view = viewFor(d->editRow, d->editCol);
    // Rows or columns added since the last pass are unknown to the model, so there is no index to
    // ask for. The next syncNow() places the editor.
    if (d->editRow >= d->model->publishedRows() || d->editCol >= d->model->publishedCols()) return;
    QRect r = view->visualRect(d->model->index(d->editRow, d->editCol));
    // A combo box may need more height than a low row offers, so it may reach over the row below.
    if (qobject_cast<QComboBox*>(d->editor.data())) r.setHeight(std::max(r.height(), d->editor->sizeHint().height()));
    d->editor->setGeometry(r.adjusted(0, 0, -1, -1));
}

bool Grid::handleEditorEvent(QEvent* event) {
    auto* combo = qobject_cast<QComboBox*>(d->editor.data());
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Escape:
                // While the list is open, Escape and Enter belong to it, and the edit goes on.
                // With the list closed they end the edit.
                if (combo && combo->view()->isVisible()) return false;
                cancelEdit();
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (combo && combo->view()->isVisible()) return false;
                commitEdit();
                if (d->editAdvance != EditAdvance::Across) moveCurrent(1, 0);
                return true;
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                commitAndStep(key->key() == Qt::Key_Tab ? 1 : -1);
                return true;
            case Qt::Key_Up:
            case Qt::Key_Down:
                // In a combo box the arrows change the entry; in a plain line they keep the text
                // and move on to the next row.
                if (combo) return false;
                commitEdit();
                moveCurrent(key->key() == Qt::Key_Up ? -1 : 1, 0);
                return true;
            default:
                break;
        }
        // Typed keys in a closed strict list go on with the search the first key began ("12" is
        // "12. SINIF", not the "10. SINIF" the "1" found); a blank in "9. SINIF" must not open the list,
        // which would take every key typed after it.
        const QString text = key->text();
        if (combo && d->editStrict && !combo->view()->isVisible() && !text.isEmpty() && text.at(0).isPrint() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            pickTyped(combo, text);
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason) return false;
        // Focus moving between the combo box and its own line edit is no end of the edit, nor is
        // focus moving into the combo box's list: the list is a window of its own, so it is no child.
        QWidget* next = QApplication::focusWidget();
        if (next && (next == d->editor || d->editor->isAncestorOf(next))) return false;
        if (next && combo && next->window() == combo->view()->window()) return false;
        // Ending the edit hides the editor and can move the focus, so it waits until this focus
        // change is over. The check makes sure that the same editor is still open by then.
        QMetaObject::invokeMethod(
            this, [this, editor = d->editor] { if (editor && d->editor == editor) commitEdit(); },
            Qt::QueuedConnection);
    }
    return false;
}

bool Grid::handleListEvent(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) || (key->modifiers() & Qt::ControlModifier))
        return false;
    // Tab in the open list takes the highlighted entry, as a click on it would, and goes on.
    auto* combo = qobject_cast<QComboBox*>(d->editor.data());
    const QModelIndex current = combo->view()->currentIndex();
    // Setting the index from code does not send activated(), so no second commit is queued beside
    // the one in commitAndStep().
    if (current.isValid()) combo->setCurrentIndex(current.row());
    combo->hidePopup();
    commitAndStep(key->key() == Qt::Key_Tab ? 1 : -1);
    // closeEditor() passes the focus on only if the editor had it, and here the list may have had
    // it. If a receiver has opened a new editor, that one keeps the focus.
    if (!d->editor) d->main->setFocus(Qt::TabFocusReason);
    return true;
}

// The first entry that begins with the keys typed so far, Turkish case-blind; a key that begins no entry
// after them starts the search again with itself.
void Grid::pickTyped(QComboBox* combo, const QString& key) {
    const auto find = [combo](const QString& typed) {
        const QString folded = Text::fold(typed);
        for (int i = 0; i < combo->count(); ++i)
            if (Text::fold(combo->itemText(i)).startsWith(folded)) return i;
        return -1;
    };
    // With "9. SINIF", "10. SINIF" and "12. SINIF", typing "1" picks the second and "2" the third.
    // A following "9" makes "129", which fits nothing, so the search starts again with "9" and
    // picks the first.
    int i = find(d->editTyped + key);
    if (i >= 0) {
        d->editTyped += key;
    } else {
        i = find(key);
        // A key that begins no entry at all empties the search and leaves the chosen entry as it
        // was.
        d->editTyped = i >= 0 ? key : QString();
    }
    if (i >= 0) combo->setCurrentIndex(i);
}

void Grid::commitAndStep(int step) {
    // The edit has to end first, because moveCurrent() does not close the editor. The step then
    // starts from the current cell as the receivers of editFinished() left it.
    commitEdit();
    if (d->editAdvance == EditAdvance::Down)
        moveCurrent(step, 0);
    else
        moveCurrent(0, step);
}

// Ends the edit, and with `keep` writes the text and sends editFinished(), even if the text is
// unchanged. Without an editor it does nothing, so callers need not check first.
void Grid::closeEditor(bool keep) {
    QWidget* editor = d->editor;
    if (!editor) return;
    // Cleared before anything else, so that events caused by hiding the editor, or a nested call,
    // find no open edit and cannot commit twice.
    d->editor = nullptr;
    QString value;
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        value = line->text();
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        if (d->editStrict)
            value = combo->currentIndex() >= 0 ? combo->currentText() : d->editOriginal;
        else
            value = combo->currentText();
        if (combo->lineEdit()) combo->lineEdit()->removeEventFilter(this);
        combo->view()->removeEventFilter(this);
        combo->hidePopup();
    }
    // Asked before hide(), which takes the focus away from the editor. The grid takes the focus
    // over only if the editor had it, so a click into another control keeps it there.
    const bool hadFocus = editor->hasFocus() || editor->isAncestorOf(QApplication::focusWidget());
    editor->removeEventFilter(this);
    editor->hide();
    // Deleted later, because this call may come from one of the editor's own events.
    editor->deleteLater();
    if (hadFocus) d->main->setFocus(Qt::OtherFocusReason);
    const int r = d->editRow;
    const int c = d->editCol;
    d->editRow = d->editCol = -1;
    // The position was copied and reset beforehand, so a receiver of editFinished() can already
    // start the next edit. The signal comes last, since the receiver may also delete the grid.
    if (!keep || !d->data.contains(r, c)) return;
    setText(r, c, value);
    emit editFinished(r, c);
}

// ---------------------------------------------------------------------------------------------
// Sorting

void Grid::sort(int col, Sort order) {
    // Only the rows below the headings are sorted. An open edit is dropped first, as its row
    // number would point to another record afterwards. The current cell keeps its number too and
    // does not follow its record.
    if (col < 0 || col >= d->data.cols()) return;
    if (d->editor) closeEditor(false);
    d->data.sort(d->fixedRows, col, order);
    d->rowsDirtyFrom = std::min(d->rowsDirtyFrom, d->fixedRows);
    d->spansChanged();
    scheduleSync();
}
