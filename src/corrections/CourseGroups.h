#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

#include "GroupKey.h"

class Store;

// The course groups of the timetable (the rows of program) as the course lists of the merge window and
// of the pupil's courses window show them, and the number of enrolments of each. Functions of the
// store: no grid, no dialog; a failure is thrown; each runs inside the caller's transaction.
//
// The statements compare as the store does (letter case not counting); a key column that holds NULL
// matches nothing, not even "". Texts read into lists are "" for NULL.
namespace CourseGroups {

// One row of program: a course group with its slot and room, and its enrolments.
struct CourseGroupRow {
    GroupKey key;
    QString gun;
    QString saat;
    QString derslik;
    int count = 0;  // enrolments whose whole group key is this row's, placed or not
};

// The enrolments of every course group from one read of ögrencidersleri: a count statement per listed
// group would go through every enrolment each time. An enrolment with a NULL key column counts for no
// group.
class GroupCounts {
public:
    explicit GroupCounts(Store& store);
    int count(const GroupKey& group) const;

private:
    QHash<QString, int> counts_;
};

// DersOgrenciSay: the enrolments whose drssınıf, dersadı, ögretmen and grup equal the group's, whatever
// their day and block.
int DersOgrenciSay(Store& store, const GroupKey& group);

// Every row of program, or those whose drssınıf equals `sinif`, in store order (a group stored twice
// is listed twice), each with its count.
QList<CourseGroupRow> programRows(Store& store, const std::optional<QString>& sinif = std::nullopt);

}  // namespace CourseGroups
