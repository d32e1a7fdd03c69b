#pragma once

#include <QList>
#include <QString>

#include "GroupKey.h"
#include "PupilKey.h"

class Store;

// What the course merge reads and writes: the enrolments of the listed course groups, and the merge
// that turns those groups into one new course group. Functions of the store and keys: no grid, no
// dialog; a failure is thrown (StoreError); each runs inside the caller's transaction.
//
// Every statement compares as the store does (letter case not counting) and a key column that holds
// NULL matches nothing, not even "". A pupil is matched by number and name alone (not by class level
// or branch).
namespace CourseMergeStore {

// One enrolment of a listed course group, as the pupil list holds it.
struct Enrolment {
    PupilKey pupil;
    GroupKey group;  // as stored
};
// DersOgrenciGoster: the enrolments of each group in turn (its whole group key), each group's in store
// order.
QList<Enrolment> DersOgrenciGoster(Store& store, const QList<GroupKey>& groups);

// The new course group as the inputs give it (untrimmed; "" for a list with nothing picked).
struct NewCourse {
    GroupKey key;
    QString gun;
    QString saat;
    QString derslik;
};

// A pupil row of the merge: the pupil's number and name, and the course group the enrolment is in.
struct MergePupil {
    QString no;
    QString ad;
    GroupKey old;
};

// A course group that took another name in the merge, so that its offering's groups stay 1..count.
struct Renamed {
    OfferingKey offering;
    QString from;  // as it was stored (for the new group: as it was asked for)
    QString to;
};

// The merge, in this order:
// 1. For each pupil row: with `clearClashes`, the pupil's enrolments at the new day and block lose
//    their day and block, apart from those already in the new course group (a pupil with enrolments
//    in two merged groups, once moved, keeps the first); then the pupil's enrolments of the old group
//    take the new group's key, day, block and room, and the pupil's absence records of the old group
//    the new key.
// 2. The absence records still under a merged group (pupils withdrawn from it) take the new key when
//    step 4 gives the merged group's name to another group of its offering; otherwise they stay.
// 3. The program rows of every merged group are deleted and one program row for the new group is
//    added.
// 4. Every offering touched (a merged group's or the new group's) keeps the rule that its groups are
//    1..its count, which every window of the timetable and the placement reads: its groups left (the
//    numbers 1..count not merged, planned or scheduled, and the new group unless it joins one of them
//    under its name) are numbered again from 1 in their order, the new group keeping its number while
//    it is within the new count; their program rows, enrolments and absences follow. Its dersler rows
//    take the new count (the rows' other columns stay); with no group left they are deleted, and an
//    offering without one gets one. A blank new group name is no group.
// Returns the groups renamed, offering by offering (the merged groups' in list order, then the new one's).
QList<Renamed> Birlestir(Store& store, const QList<MergePupil>& pupils, const QList<GroupKey>& groups,
                         const NewCourse& course, bool clearClashes);

}  // namespace CourseMergeStore
