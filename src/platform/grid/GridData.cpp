/*
 * Keeps the grid's cells row by row and changes their shape and order. A row's vector reaches only
 * as far as the last cell asked for writing, so reads beyond it get one shared empty cell while
 * writes lengthen the row. Inserting, removing and sorting handle whole rows, so heights and cell
 * attributes travel with the texts. A sort turns its column into keys once, orders an index by
 * them and then moves the rows.
 */
#include "GridData.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <numeric>

#include "text/Text.h"

const GridCell& GridData::empty() {
    static const GridCell none;
    return none;
}

// Asking for column 5 of a row that keeps two cells lengthens it to six, the ones between being
// empty. The lengthening may move the row's cells in memory, so a pointer taken earlier into the
// same row must not be used afterwards.
GridCell* GridData::writable(int row, int col) {
    if (!contains(row, col)) return nullptr;
    std::vector<GridCell>& cells = rows_[row].cells;
    if (size_t(col) >= cells.size()) cells.resize(size_t(col) + 1);
    return &cells[col];
}

qsizetype GridData::keptCells() const {
    qsizetype kept = 0;
    for (const GridRow& row : rows_) kept += qsizetype(row.cells.size());
    return kept;
}

void GridData::setRows(int count) {
    rows_.resize(size_t(std::max(count, 0)));
}

// Cuts longer rows so that none keeps more than cols_ cells; what is cut does not come back when
// the count grows again. Wider grids need no work here, as shorter rows read as empty.
void GridData::setCols(int count) {
    cols_ = std::max(count, 0);
    for (GridRow& row : rows_)
        if (row.cells.size() > size_t(cols_)) row.cells.resize(size_t(cols_));
}

void GridData::insertRow(int at) {
    at = std::clamp(at, 0, rows());
    rows_.insert(rows_.begin() + at, GridRow());
}

void GridData::removeRow(int row) {
    if (row < 0 || row >= rows()) return;
    rows_.erase(rows_.begin() + row);
}

// Reads "-12,5" as 12, then adds 5 × 0.1 and negates the sum to −12.5. A second separator fails,
// so "1.234,5" is not a number. *value is written only on success, and may be null when just the
// test is wanted.
bool GridData::parseNumber(QStringView text, double* value) {
    text = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    double result = 0;
    double scale = 1;
    bool point = false;
    bool digit = false;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            digit = true;
            if (point) {
                scale /= 10;
                result += (c - u'0') * scale;
            } else {
                result = result * 10 + (c - u'0');
            }
        } else if ((c == u'.' || c == u',') && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // Blank text, a lone sign or a lone separator gets this far without a digit.
    if (!digit) return false;
    if (value) *value = negative ? -result : result;
    return true;
}

namespace {

// Built once, on first use. With numeric mode off, digits inside a text compare one by one, so
// "A10" sorts before "A9".
const QCollator& collator() {
    static const QCollator c = [] {
        QCollator col(QLocale(QLocale::Turkish, QLocale::Turkey));
        col.setCaseSensitivity(Qt::CaseSensitive);
        col.setNumericMode(false);
        return col;
    }();
    return c;
}

}  // namespace

void GridData::sort(int first, int col, Grid::Sort order) {
    first = std::max(first, 0);
    const int n = rows() - first;
    // The column must be checked here because text() uses the result of cell() without a null
    // test.
    if (n < 2 || col < 0 || col >= cols_) return;

    std::vector<int> index(static_cast<size_t>(n));
    std::iota(index.begin(), index.end(), 0);
    const bool descending = order == Grid::Sort::GenericDescending || order == Grid::Sort::NumericDescending;

    // Keys are computed once per row; the comparisons only look at them.
    if (order == Grid::Sort::GenericAscending || order == Grid::Sort::GenericDescending) {
        // The kind is compared before the value, so ascending order gives empty cells, then
        // numbers, then other texts. The text member is an index into texts, −1 for the other two
        // kinds.
        struct Key {
            int kind;  // 0 empty, 1 number, 2 other text
            double number;
            int text;
        };
        std::vector<Key> keys(static_cast<size_t>(n));
        std::vector<QCollatorSortKey> texts;
        // A column repeats its texts (class levels, branches): each distinct one is keyed once.
        QHash<QString, int> keyed;
        const QCollator& c = collator();
        for (int i = 0; i < n; ++i) {
            const QString& t = text(first + i, col);
            Key& k = keys[i];
            if (t.isEmpty()) {
                k = {0, 0, -1};
            } else if (parseNumber(t, &k.number)) {
                k.kind = 1;
                k.text = -1;
            } else {
                const auto known = keyed.constFind(t);
                if (known != keyed.cend()) {
                    k = {2, 0, *known};
                } else {
                    k = {2, 0, int(texts.size())};
                    keyed.insert(t, k.text);
                    texts.push_back(c.sortKey(t));
                }
            }
        }
        auto less = [&](int a, int b) {
            const Key& ka = keys[a];
            const Key& kb = keys[b];
            if (ka.kind != kb.kind) return ka.kind < kb.kind;
            if (ka.kind == 1) return ka.number < kb.number;
            if (ka.kind == 2) return texts[ka.text].compare(texts[kb.text]) < 0;
            return false;
        };
        // Descending swaps the arguments instead of reversing the result, so rows with equal keys
        // still keep their present order.
        if (descending)
            std::stable_sort(index.begin(), index.end(), [&](int a, int b) { return less(b, a); });
        else
            std::stable_sort(index.begin(), index.end(), less);
    } else {
        std::vector<double> keys(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) keys[i] = Text::leadingNumber(text(first + i, col));
        if (descending)
            std::stable_sort(index.begin(), index.end(), [&](int a, int b) { return keys[b] < keys[a]; });
        else
            std::stable_sort(index.begin(), index.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    }

    // The rows go through a second vector, since moving them in place would overwrite rows still
    // to be read. Index entries count from first: with first = 1, an index of 2, 0, 1 puts old row
    // 3 at row 1.
    std::vector<GridRow> sorted;
    sorted.reserve(static_cast<size_t>(n));
    for (int i : index) sorted.push_back(std::move(rows_[first + i]));
    std::move(sorted.begin(), sorted.end(), rows_.begin() + first);
}
