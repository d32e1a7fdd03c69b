#pragma once

#include <QString>
#include <functional>

#include "ReportDesigner.h"
#include "RunTimeLabels.h"
#include "RunTimeTable.h"

class FrmR6DevamsizlikRaporlari;
class Grid;

// What the absence reports share: the calling window, the run-time table of one of its grids with
// the column unit of the last run, and the header's captions with their values beside them.
class AbsenceTableReport : public ReportDesigner {
    Q_OBJECT
public:
    // The column unit of the last run, twips.
    int unit() const { return unit_; }

protected:
    AbsenceTableReport(FrmR6DevamsizlikRaporlari* frm, double headSize);

    // A caption kept on one line (the printed face is a little wider than designed) and, right of it
    // on the same row of the page header, the bold value label that reports start fills.
    void addCaption(const QString& captionName, const QString& caption, const QString& valueName, double left,
                    double top, double captionWidth, double valueWidth, double height);
    // Lays the table of `grid` out at report start: the unit is `width` twips over the grid's columns
    // plus `extraUnits`, rounded half-even.
    void layOutTable(const Grid& grid, double width, int extraUnits, RunTimeTable::Columns columns);
    // One record of a table printed item by item (a course group, a date of the window's list), each
    // item from a new page: `item` is the row of `list` being printed, `row` the table row to print
    // next (0 right after an item was loaded). `startItem` runs on an item's first row (the page laid
    // out after it, continuation pages included, names the item); `nextItem` moves `item` on to the
    // next one to print and loads it into `table`.
    void fetchItemRow(const Grid& list, const Grid& table, int& item, int& row, const std::function<void()>& startItem,
                      const std::function<void()>& nextItem, bool& eof);

    FrmR6DevamsizlikRaporlari* frm_;
    RunTimeTable table_;

private:
    RunTimeLabels labels_;
    int unit_ = 0;
};
