/*
 * Holds the steps the absence reports have in common: captions in the page header, the table's
 * layout at report start, and the row-by-row feed of a table printed item by item. The feed keeps
 * its place in the caller's item and row variables, so the caller must preserve them between
 * calls.
 */
#include "AbsenceTableReport.h"

#include "FrmR6DevamsizlikRaporlari.h"
#include "grid/Grid.h"
#include "text/Text.h"

AbsenceTableReport::AbsenceTableReport(FrmR6DevamsizlikRaporlari* frm, double headSize)
    : ReportDesigner(frm), frm_(frm), labels_(*this, {.headSize = headSize}) {}

void AbsenceTableReport::addCaption(const QString& captionName, const QString& caption, const QString& valueName,
                                    double left, double top, double captionWidth, double valueWidth, double height) {
    auto& ph = pageHeader();
    ph.addLabel(captionName, left, top, captionWidth, height, caption).middle().wordWrap(false);
    ph.addLabel(valueName, left + captionWidth, top, valueWidth, height).bold().middle();
}

void AbsenceTableReport::layOutTable(const Grid& grid, double width, int extraUnits, RunTimeTable::Columns columns) {
    // For example, 10005 twips over 7 columns and 3 extra units is 1000.5, which rounds to the
    // even 1000.
    unit_ = int(Text::roundHalfEven(width / (grid.cols() + extraUnits)));
    columns.unit = unit_;
    table_.layOut(labels_, grid, columns);
}

void AbsenceTableReport::fetchItemRow(const Grid& list, const Grid& table, int& item, int& row,
                                      const std::function<void()>& startItem, const std::function<void()>& nextItem,
                                      bool& eof) {
    // Clears the page break that the last row of the previous item may have set.
    detail().setNewPage(ReportSection::None);
    // With no item left, eof stays as the caller set it.
    if (item > list.rows() - 1) return;
    if (row == 0) {
        // Row 0 of the table is its heading, so printing starts at 1.
        row = 1;
        startItem();
    }
    table_.fill(table, row);
    ++row;
    if (row > table.rows() - 1) {
        // The item's last row is out: the next item starts a new page.
        row = 0;
        ++item;
        nextItem();
        if (item <= list.rows() - 1) detail().setNewPage(ReportSection::After);
    }
    eof = false;
}
