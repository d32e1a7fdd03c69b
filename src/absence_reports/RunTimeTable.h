#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

class Grid;
class ReportLabel;
class RunTimeLabels;

// The run-time table of the absence reports: for every column of the calling window's grid from
// `firstCol` on, a heading in the page header ("trhLBL" + column, the grid's heading as caption) and
// a cell in the detail ("lbl" + column), side by side from the left edge, each its column's units
// times the unit wide, on a white back.
class RunTimeTable {
public:
    struct Columns {
        int firstCol = 1;
        int unit = 0;                   // twips
        std::function<int(int)> units;  // a column's width in units
        int headTop = 0;                // twips, in the page header
        int headHeight = 0;
        std::function<int(int)> headAngle;  // tenths of a degree
        int cellHeight = 0;
        double cellSize = 7;                // points
        std::function<int(int)> cellAlign;  // the engine's code: 0 left, 2 centre
    };

    // Adds the headings and the cells (at report start).
    void layOut(RunTimeLabels& labels, const Grid& grid, const Columns& columns);
    // Writes a grid row into the cells of the last layOut. A text that needs more lines than the
    // cell's height holds (a long lesson name, a class level in a narrow column) makes the whole row
    // taller, so that nothing is cut and the frames still join.
    void fill(const Grid& grid, int row) const;

private:
    int firstCol_ = 1;
    int cellHeight_ = 0;
    // The cells of this run, by column from firstCol (they live as long as the run).
    QList<ReportLabel*> cells_;
    // The height each column's texts need, as measured (mutable: a cache of fill).
    mutable QList<QHash<QString, double>> heights_;
};
