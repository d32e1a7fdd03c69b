#pragma once

#include <QList>
#include <QStringList>
#include <Qt>

class Grid;

// Column set-up of a list: the heading texts, and the widths as shares of the list's width.
//
// A window's width procedure takes a unit = (list width − margin) ÷ the sum of the shares and gives
// each column its share times the unit. The margin leaves room for the vertical scroll bar while the
// rows do not fit (scrollBarMargin). Each window rounds as its design says:
//     GridColumns::spread(g, {1, 2, 3, 8, 8, 3}, GridColumns::scrollBarMargin(g, 300, 300),
//                         GridColumns::Rounding::WholeUnit);
namespace GridColumns {

enum class Rounding {
    HalfEven,          // share × unit to the nearest twip, halves to the even one
    HalfAwayFromZero,  // share × unit to the nearest twip, halves away from zero
    Down,              // share × unit cut to whole twips
    WholeUnit,         // the unit cut to whole twips first, then times the share
};

// Sets the widths of the columns from `firstCol` on, one per share (a share of 0 hides the column).
void spread(Grid& grid, const QList<int>& shares, int marginTwips, Rounding rounding, int firstCol = 0);

// `fitMargin` when every row fits in the list's height (rows × rowTwips + extraTwips), else
// `barMargin` (room for the vertical scroll bar).
int scrollBarMargin(const Grid& grid, int rowTwips, int extraTwips = 0, int fitMargin = 30, int barMargin = 300);

// Makes each row from `firstRow` on tall enough for its tallest cell to show its whole text in its
// column's width, as the grid paints it (wrapped when the grid wraps); a row is never made lower. Run
// it after the widths are set and the rows filled.
void fitRowHeights(Grid& grid, int firstRow = 1);

// Sets each heading cell of `row` whose longest word is wider than its column, or than the columns it is
// merged over (as the grid paints it), a
// little smaller, by quarter points down to `floorPoints`, so that its words are not broken; a word
// still too wide at the floor breaks. A cell whose words fit keeps the grid's size. Run it after the
// widths are set, and again whenever they change.
void fitHeadingWords(Grid& grid, int row = 0, double floorPoints = 6);

// Sets each cell of `col` from `firstRow` on whose text is wider than the column as the grid paints it
// (each line where the grid does not wrap, each word where it does) a little smaller, by quarter points
// down to `floorPoints`, so that it shows whole; a text still too wide at the floor is cut. A cell that
// fits keeps the grid's size. Run it after the widths are set and the rows filled, and again whenever the
// width changes.
void fitCellText(Grid& grid, int col, int firstRow = 1, double floorPoints = 6);

// Writes the heading row (row 0) from `firstCol` on, each cell aligned and bold as given.
void setHeadings(Grid& grid, const QStringList& texts, Qt::Alignment alignment = Qt::AlignCenter, bool bold = true,
                 int firstCol = 0);

}  // namespace GridColumns
