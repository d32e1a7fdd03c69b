#include "RunTimeTable.h"

#include "Genel.h"
#include "RunTimeLabels.h"
#include "grid/Grid.h"
#include "report/ReportLabel.h"

void RunTimeTable::layOut(RunTimeLabels& labels, const Grid& grid, const Columns& t) {
    firstCol_ = t.firstCol;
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
    for (int c = t.firstCol; c < grid.cols(); ++c) {
        labels.column = c;
        const int width = t.units(c) * t.unit;
        cells_ << &labels.AclblStil2(QString(), left, 0, width, t.cellHeight, 0, t.cellSize, false, t.cellAlign(c), 1,
                                     RenkBeyaz);
        left += width;
    }
}

void RunTimeTable::fill(const Grid& grid, int row) const {
    for (int i = 0; i < cells_.size(); ++i) cells_[i]->setText(grid.text(row, firstCol_ + i)).setBackColor(RenkBeyaz);
}
