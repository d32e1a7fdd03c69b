#include "grid/GridColumns.h"

#include <cmath>

#include "grid/Grid.h"
#include "text/Text.h"

namespace GridColumns {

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

void setHeadings(Grid& grid, const QStringList& texts, Qt::Alignment alignment, bool bold, int firstCol) {
    grid.setRowTexts(0, texts, firstCol);
    for (int i = 0; i < texts.size(); ++i) {
        grid.setCellAlignment(0, firstCol + i, alignment);
        grid.setCellFontBold(0, firstCol + i, bold);
    }
}

}  // namespace GridColumns
