#include "grid/GridColumns.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "grid/Grid.h"
#include "text/Text.h"

namespace {

// The height in pixels of a cell's text in a box of that width, broken as the grid paints it.
double textHeight(const QFont& font, const QString& text, double width, bool wrap) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    const QFontMetricsF fm(font);
    int lines = 0;
    for (const QString& paragraph : t.split(u'\n')) {
        if (!wrap || paragraph.isEmpty()) {
            ++lines;
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(1.0, width));
            ++lines;
        }
        layout.endLayout();
    }
    return lines * fm.height() + (lines - 1) * std::max(0.0, fm.leading());
}

// Sets the cell's size to the largest, from the grid's own down by quarter points to `floorPoints`, at
// which each piece (a word, or a line where the grid does not wrap) fits in `widthTwips` as the grid
// paints it, 3 pixels free at each side; 0 (the grid's size) when they fit at that size.
void fitCell(Grid& grid, int row, int col, int widthTwips, const QStringList& pieces, double floorPoints) {
    const double base = grid.font().pointSizeF();
    const double room = Text::twipsToPixels(widthTwips) - 6;
    QFont font = grid.font();
    font.setBold(grid.cellFontBold(row, col));
    double size = base;
    const auto widest = [&] {
        font.setPointSizeF(size);
        const QFontMetricsF fm(font);
        double w = 0;
        for (const QString& piece : pieces) w = std::max(w, fm.horizontalAdvance(piece));
        return w;
    };
    while (!pieces.isEmpty() && room > 0 && size - 0.25 >= floorPoints && widest() > room) size -= 0.25;
    grid.setCellFontSize(row, col, size < base ? size : 0);
}

}  // namespace

namespace GridColumns {

void fitRowHeights(Grid& grid, int firstRow) {
    for (int r = firstRow; r < grid.rows(); ++r) {
        double need = 0;
        for (int c = 0; c < grid.cols(); ++c) {
            const QString text = grid.text(r, c);
            if (text.isEmpty() || grid.colWidth(c) <= 0) continue;
            // The painted text keeps 3 pixels free at each side and 1 above and below, in the cell's own
            // weight and size.
            const double width = Text::twipsToPixels(grid.colWidth(c)) - 6;
            QFont font = grid.font();
            if (grid.cellFontBold(r, c)) font.setBold(true);
            if (grid.cellFontSize(r, c) > 0) font.setPointSizeF(grid.cellFontSize(r, c));
            need = std::max(need, textHeight(font, text, width, grid.wordWrap()) + 2);
        }
        const int twips = Text::pixelsToTwips(int(std::ceil(need)) + 1);
        if (twips > grid.rowHeight(r)) grid.setRowHeight(r, std::max(grid.rowHeightMin(), twips));
    }
}

void spread(Grid& grid, const QList<int>& shares, int marginTwips, Rounding rounding, int firstCol) {
    int total = 0;
    for (int s : shares) total += s;
    if (total <= 0) return;
    const double unit = double(grid.widthTwips() - marginTwips) / total;
    const int wholeUnit = (grid.widthTwips() - marginTwips) / total;
    int c = firstCol;
    for (int s : shares) {
        int width = 0;
        switch (rounding) {
            case Rounding::HalfEven:
                width = int(Text::roundHalfEven(s * unit));
                break;
            case Rounding::HalfAwayFromZero:
                width = int(std::lround(s * unit));
                break;
            case Rounding::Down:
                width = int(s * unit);
                break;
            case Rounding::WholeUnit:
                width = s * wholeUnit;
                break;
        }
        grid.setColWidth(c++, width);
    }
}

int scrollBarMargin(const Grid& grid, int rowTwips, int extraTwips, int fitMargin, int barMargin) {
    return grid.heightTwips() >= grid.rows() * rowTwips + extraTwips ? fitMargin : barMargin;
}

void fitHeadingWords(Grid& grid, int row, double floorPoints) {
    if (row < 0 || row >= grid.rows()) return;
    static const QRegularExpression space(QStringLiteral("\\s+"));
    for (int c = 0; c < grid.cols(); ++c) {
        // A head merged over several columns has their width.
        const QRect merged = grid.mergedRange(row, c);
        int width = 0;
        for (int k = merged.left(); k <= merged.right(); ++k) width += grid.colWidth(k);
        fitCell(grid, row, c, width, grid.text(row, c).split(space, Qt::SkipEmptyParts), floorPoints);
    }
}

void fitCellText(Grid& grid, int col, int firstRow, double floorPoints) {
    if (col < 0 || col >= grid.cols()) return;
    static const QRegularExpression space(QStringLiteral("\\s+"));
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    for (int r = std::max(firstRow, 0); r < grid.rows(); ++r) {
        const QString text = grid.text(r, col);
        fitCell(grid, r, col, grid.colWidth(col), text.split(grid.wordWrap() ? space : lineBreak, Qt::SkipEmptyParts),
                floorPoints);
    }
}

void setHeadings(Grid& grid, const QStringList& texts, Qt::Alignment alignment, bool bold, int firstCol) {
    grid.setRowTexts(0, texts, firstCol);
    for (int i = 0; i < texts.size(); ++i) {
        grid.setCellAlignment(0, firstCol + i, alignment);
        grid.setCellFontBold(0, firstCol + i, bold);
    }
}

}  // namespace GridColumns
