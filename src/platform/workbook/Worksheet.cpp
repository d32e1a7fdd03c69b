/*
 * Stores a sheet's cells as small entries of row, column and a tagged reference, and turns an
 * entry back into text when it is looked up. The filling methods append to one array and mark the
 * index stale. The first query afterwards has index() sort if needed and rebuild the row table,
 * and later queries reuse it until another cell is added.
 */
#include "workbook/Worksheet.h"

#include <algorithm>

#include "workbook/WorkbookError.h"

namespace {
// The most rows and columns a sheet of either format can have.
constexpr int kMaxRow = 1048576;
constexpr int kMaxColumn = 16384;
}  // namespace

QString Worksheet::cell(int row, int column) const {
    if (row < 1 || column < 1 || column > kMaxColumn) return {};
    index();
    // rowStart_ has lastRow_ + 1 entries, so a row past lastRow_ must return before the two reads
    // below.
    if (row > lastRow_) return {};
    const quint32 begin = rowStart_[size_t(row - 1)], end = rowStart_[size_t(row)];
    if (begin == end) return {};
    // Rows are mostly dense: the cell usually lies where its column says.
    const quint32 guess = begin + quint32(column) - cells_[begin].column;
    const Entry* found = nullptr;
    // With columns 1, 2 and 4 at positions 10 to 12, column 2 guesses 11 and hits, while column 4
    // guesses 13, the row's end, and is searched for. A column before the row's first would wrap
    // the unsigned guess, hence the first test.
    if (quint32(column) >= cells_[begin].column && guess < end && cells_[guess].column == quint32(column)) {
        found = &cells_[guess];
    } else {
        const auto it = std::lower_bound(cells_.begin() + begin, cells_.begin() + end, quint32(column),
                                         [](const Entry& e, quint32 c) { return e.column < c; });
        if (it == cells_.begin() + end || it->column != quint32(column)) return {};
        found = &*it;
    }
    if (found->text & kShared) return (*shared_)[qsizetype(found->text & ~kShared)];
    if (found->text & kNumber)
        return CellText::numberAs(numbers_[found->text & kIndex],
                                  CellText::Shown((found->text & ~kNumber) >> kShownShift), epoch1904_);
    return own_[found->text];
}

qint64 Worksheet::nonEmptyCount() const {
    // Until indexing, cells_ may still hold replaced and cleared entries, which must not be
    // counted.
    index();
    return qint64(cells_.size());
}

int Worksheet::lastUsedRow() const {
    index();
    if (lastRow_ == 0)
        throw WorkbookError(WorkbookError::EmptySheet, QStringLiteral("\"%1\" sayfasında dolu hücre yok.").arg(name_));
    return lastRow_;
}

int Worksheet::lastRowOrZero() const {
    index();
    return lastRow_;
}

void Worksheet::setCell(int row, int column, const QString& text) {
    if (row < 1 || row > kMaxRow || column < 1 || column > kMaxColumn) return;
    if (text.isEmpty()) {
        add(row, column, kCleared);
        ordered_ = false;  // the clearing is applied when the cells are sorted
        return;
    }
    addText(row, column, text);
}

void Worksheet::addText(int row, int column, QString text) {
    ownCharacters_ += text.size();
    own_.push_back(std::move(text));
    add(row, column, quint32(own_.size() - 1));
}

void Worksheet::addShared(int row, int column, quint32 index) {
    add(row, column, kShared | index);
}

void Worksheet::addNumber(int row, int column, double value, CellText::Shown shown) {
    numbers_.push_back(value);
    // The value is pushed first, so its index is size - 1: a third number with shown code 1
    // becomes 0x50000002.
    add(row, column, kNumber | (quint32(shown) << kShownShift) | quint32(numbers_.size() - 1));
}

void Worksheet::reserve(qint64 cells) {
    // A negative count also returns here, before the cast to size_t could make it huge.
    if (cells <= qint64(cells_.size())) return;
    cells_.reserve(size_t(cells));
    numbers_.reserve(size_t(cells));
}

void Worksheet::add(int row, int column, quint32 text) {
    const Entry e{quint32(row), quint32(column), text};
    if (!cells_.empty()) {
        const Entry& last = cells_.back();
        // An equal position counts as out of order too, so that duplicates reach the merging in
        // index().
        if (e.row < last.row || (e.row == last.row && e.column <= last.column)) ordered_ = false;
    }
    cells_.push_back(e);
    indexed_ = false;
}

void Worksheet::index() const {
    if (indexed_) return;
    if (!ordered_) {
        // Stability keeps entries of one cell in the order given, so the last of a run is the
        // newest.
        std::stable_sort(cells_.begin(), cells_.end(), [](const Entry& a, const Entry& b) {
            return a.row != b.row ? a.row < b.row : a.column < b.column;
        });
        // The last text given for a cell counts; a cleared cell is no cell.
        size_t out = 0;
        for (size_t i = 0; i < cells_.size(); ++i) {
            if (i + 1 < cells_.size() && cells_[i + 1].row == cells_[i].row && cells_[i + 1].column == cells_[i].column)
                continue;
            // kCleared includes the kShared bit; an entry left in would be read as a shared text.
            if (cells_[i].text != kCleared) cells_[out++] = cells_[i];
        }
        cells_.resize(out);
        ordered_ = true;
    }
    lastRow_ = cells_.empty() ? 0 : int(cells_.back().row);
    // Cells in rows 1, 1 and 3 give 0, 2, 2, 3: row 2 begins and ends at 2, so it is empty.
    rowStart_.assign(size_t(lastRow_) + 1, 0);
    size_t i = 0;
    for (int r = 1; r <= lastRow_; ++r) {
        while (i < cells_.size() && cells_[i].row <= quint32(r)) ++i;
        rowStart_[size_t(r)] = quint32(i);
    }
    indexed_ = true;
}
