#include "RunTimeTable.h"

#include "Genel.h"
#include "RunTimeLabels.h"
#include "grid/Grid.h"
#include "report/Report.h"

void RunTimeTable::layOut(RunTimeLabels& labels, const Grid& grid) const {
    int left = 0;
    labels.headPrefix = QStringLiteral("trhLBL");
    for (int c = firstCol; c < grid.cols(); ++c) {
        labels.column = c;
        const int width = units(c) * unit;
        labels.AclblStil1(grid.text(0, c), left, headTop, width, headHeight, headAngle(c), RenkBeyaz);
        left += width;
    }
    left = 0;
    for (int c = firstCol; c < grid.cols(); ++c) {
        labels.column = c;
        const int width = units(c) * unit;
        labels.AclblStil2(QString(), left, 0, width, cellHeight, 0, cellSize, false, cellAlign(c), 1, RenkBeyaz);
        left += width;
    }
}

void RunTimeTable::fill(Report& report, const Grid& grid, int row) const {
    for (int c = firstCol; c < grid.cols(); ++c)
        report.label(RunTimeLabels::cellName(c)).setText(grid.text(row, c)).setBackColor(RenkBeyaz);
}
