#include "RunTimeTable.h"

#include "Genel.h"
#include "RunTimeLabels.h"
#include "grid/Grid.h"
#include "report/ReportLabel.h"
#include "report/ReportText.h"

void RunTimeTable::layOut(RunTimeLabels& labels, const Grid& grid, const Columns& t) {
    firstCol_ = t.firstCol;
    cellHeight_ = t.cellHeight;
    int left = 0;
    labels.headPrefix = QStringLiteral("trhLBL");
    for (int c = t.firstCol; c < grid.cols(); ++c) {
        labels.column = c;
        const int width = t.units(c) * t.unit;
        labels.AclblStil1(grid.text(0, c), left, t.headTop, width, t.headHeight, t.headAngle(c), RenkBeyaz);
        left += width;
    }
    left = 0;
    cells_.clear();
    heights_.clear();
    for (int c = t.firstCol; c < grid.cols(); ++c) {
        labels.column = c;
        const int width = t.units(c) * t.unit;
        cells_ << &labels.AclblStil2(QString(), left, 0, width, t.cellHeight, 0, t.cellSize, false, t.cellAlign(c), 1,
                                     RenkBeyaz);
        left += width;
    }
    heights_.resize(cells_.size());
}

namespace {
// Room a cell keeps below its last line, as the engine's growing labels keep.
constexpr double kLineRoom = 60;
}  // namespace

// The row grows here rather than through the engine's growing rows, and a column measures each of
// its texts once: the same marks, numbers and class levels come back on every row.
void RunTimeTable::fill(const Grid& grid, int row) const {
    double height = cellHeight_;
    for (int i = 0; i < cells_.size(); ++i) {
        ReportLabel& cell = *cells_[i];
        const QString text = grid.text(row, firstCol_ + i);
        cell.setText(text).setBackColor(RenkBeyaz);
        if (text.isEmpty()) continue;
        QHash<QString, double>& known = heights_[i];
        auto need = known.find(text);
        if (need == known.end())
            need = known.insert(text, ReportText::height(text, cell.format(), cell.width()) + kLineRoom);
        height = qMax(height, *need);
    }
    for (ReportLabel* cell : cells_)
        if (cell->height() != height) cell->setHeight(height);
}
