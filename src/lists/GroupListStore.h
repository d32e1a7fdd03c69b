#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "GroupKey.h"
#include "PupilKey.h"

class Store;

// What the course group list window reads: the timetable rows with their pupil counts, the pupils of
// the ticked course groups and their absence dates. Functions of the store and keys: no grid, no
// dialog; a failure is thrown (StoreError). Each table is read once per fill or print and looked up in
// memory, the way the store compares texts (letter case not counting, a NULL matching nothing).
namespace GroupListStore {

// One row of table program (a course group; a group with two rows comes twice).
struct CourseGroup {
    GroupKey group;  // the row's texts, a missing value as ""
    QString gun;
    QString saat;
    QString derslik;
    int ogrenciSayisi = 0;  // DersOgrenciSay
};

// The key of an enrolment's course group: class level, lesson, teacher and group name.
inline KeyMatch enrolmentKey(const GroupKey& group) {
    return group.match(GroupKey::Whole, Nulls::NoMatch);
}
// The key of an absence record of a pupil row: the pupil's class level, school number and name and
// the course group's lesson and group name (the record's teacher and lesson class level do not count).
inline KeyMatch absenceKey(const PupilKey& pupil, const GroupKey& group) {
    return pupil.match(PupilKey::Sinif | PupilKey::No | PupilKey::Ad, Nulls::NoMatch) +
           group.match(GroupKey::Ders | GroupKey::Grup, Nulls::NoMatch);
}

// DersOgretmenAl: every row of program in store order, each with the number of enrolments under its
// enrolment key (two rows of one group have the same count).
QList<CourseGroup> DersOgretmenAl(Store& store);

// The enrolments of table ögrencidersleri by course group, read once: every row, or with `groups` only
// the rows of those course groups (a print of a few groups need not read the whole school's).
class Enrolments {
public:
    explicit Enrolments(Store& store, const std::optional<QList<GroupKey>>& groups = std::nullopt);
    // The pupils enrolled in a course group, in store order (a missing text as "").
    QList<PupilKey> of(const GroupKey& group) const;

private:
    QHash<QString, QList<PupilKey>> byGroup_;
};

// The absence dates of table devamsızlık by absence key, read once: every row, or with `groups` only
// the rows of those course groups' lessons and group names.
class AbsenceDates {
public:
    explicit AbsenceDates(Store& store, const std::optional<QList<GroupKey>>& groups = std::nullopt);
    // The dates of a pupil row's records, in store order; a date recorded twice comes twice.
    QStringList of(const PupilKey& pupil, const GroupKey& group) const;

private:
    QHash<QString, QStringList> dates_;
};

}  // namespace GroupListStore
