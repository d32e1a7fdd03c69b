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

// The merge, in this order:
// 1. For each pupil row: with `clearClashes`, the pupil's enrolments at the new day and block lose
//    their day and block, apart from those already in the new course group (a pupil with enrolments
//    in two merged groups, once moved, keeps the first); then the pupil's enrolments of the old group
//    take the new group's key, day, block and room, and the pupil's absence records of the old group
//    the new key.
// 2. The program rows of every merged group are deleted and one program row for the new group is
//    added.
// 3. A merged offering's dersler row is deleted only when none of its groups is left: no program row
//    of the offering remains (the new one included) and every group 1..its count was in the merge.
// 4. A dersler row for the new group's offering with group count "1", unless that offering has one
//    already (which keeps its count).
void Birlestir(Store& store, const QList<MergePupil>& pupils, const QList<GroupKey>& groups, const NewCourse& course,
               bool clearClashes);

}  // namespace CourseMergeStore
