#pragma once

#include <QList>
#include <QStringList>
#include <memory>

#include "CourseDates.h"
#include "GroupKey.h"
#include "GroupListStore.h"
#include "ReportDesigner.h"
#include "RunTimeLabels.h"

class FrmR2DersOgrenciListesi;

// The attendance sheet of the ticked course groups, landscape: a page run per course group, a row
// per pupil (number within the group, class level, branch, school number, name) followed by 41 date
// boxes. The date heads carry the group's own dates: the course dates of the settings' period (read
// from the store when the sheet starts) on the group's weekday, the first 41 of them, so that a
// group's paper covers its whole course; boxes past the group's last date read "..../..../20....".
// A pupil's box under a date holds "D" where the store has an absence record of the pupil and the
// group on that date (read when the sheet starts). Date head k and date box k always stand for the
// same date.
//
// The heads and boxes are a run-time label grid made at report start: heads in the page header
// named by a prefix and the pupil table's column (0, 7, 8, 9, 10, then the date boxes 12 to 52),
// boxes in the detail named "lbl" and the same column. Two forms share this class: the plain sheet
// (RPR2DersYoklamaListesi4, date heads reading upwards) and the signed sheet (RPR2DersYoklamaListesi5,
// a signature head "imza" reading upwards above every small horizontal date head).
//
// A group's pages take the weekday of the group's first row for the heads and for every row's boxes,
// so that two timetable rows of one group on two days print under one set of dates.
class AttendanceSheet : public ReportDesigner {
    Q_OBJECT
public:
    static constexpr int kDateBoxes = 41;
    static constexpr int kFixedCount = 5;  // number, class level, branch, school number, name
    // The caption of a date head or box without a date.
    static QString emptyDate() { return QStringLiteral("..../..../20...."); }

    // Whether the last run refused the course dates of the settings (and printed no rows).
    bool refused() const { return refused_; }

protected:
    enum class Form { Plain, Signed };
    AttendanceSheet(FrmR2DersOgrenciListesi* frm, Form form);

    void reportStart() override;
    void fetchData(bool& eof) override;

private:
    void buildColumnGrid();
    // BaslikTarihYaz and the group's texts: the page header of the group whose first row was fetched.
    void startGroup(int row);

    FrmR2DersOgrenciListesi* frm_;
    Form form_;
    int unit_;
    RunTimeLabels labels_;
    bool refused_ = false;
    QList<CourseDate> courseDates_;                           // of the whole period, read at start
    std::unique_ptr<GroupListStore::AbsenceDates> absences_;  // read at start
    GroupKey group_;                                          // the current group
    QStringList groupDates_;                                  // its dates, at most 41
    // The cells of a row, made at report start: the fixed columns, then the date boxes.
    ReportLabel* fixedCells_[kFixedCount] = {};
    ReportLabel* dateCells_[kDateBoxes] = {};
};
