#pragma once

#include <QList>
#include <QString>

#include "CourseGroups.h"
#include "PupilKey.h"

class Store;

// What the pupil's courses window reads and writes: the pupils of a class level with their number of
// enrolments, one pupil's enrolments, and adding and deleting one enrolment. Functions of the store:
// no grid, no dialog; a failure is thrown; each runs inside the caller's transaction.
//
// A pupil's enrolments are found by number and name (not by class level or branch). Statements compare
// as the store does (letter case not counting), a NULL matching nothing, unless said otherwise.
namespace StudentCoursesStore {

// A pupil of the list with the number of its enrolments.
struct PupilRow {
    PupilKey pupil;
    int ds = 0;
};

// OgrenciAl: the pupils whose ögrsınıf equals the class level, in store order, each with its count.
QList<PupilRow> OgrenciAl(Store& store, const QString& sinif);
// OgrenciDersSay: the enrolments whose ögrno and adsoyad equal the pupil's, placed or not.
int OgrenciDersSay(Store& store, const QString& no, const QString& ad);
// OgrenciDersGoster reads the pupil's enrolments with ConflictStore::OgrKursAl (number and name, store order).

// The enrolment a deletion names: its class level, lesson, group and teacher as the pupil's course
// list shows them.
struct DeletionKey {
    QString sinif;
    QString ders;
    QString grup;
    QString ogretmen;
};

// OgrenciKursSil: deletes the pupil's (number and name) enrolments of that class level, lesson, group
// and teacher; a NULL group or teacher counts as "" so that an unplaced course shown with an empty
// group goes too. Absence records stay. Returns the number of rows deleted.
int OgrenciKursSil(Store& store, const QString& no, const QString& ad, const DeletionKey& key);

// OgrenciKursEkle: a new enrolment of the pupil (class level as given, branch, number, name) in the
// course group, placed in its day, block and room. An identical enrolment already there stays.
void OgrenciKursEkle(Store& store, const PupilKey& pupil, const CourseGroups::CourseGroupRow& group);

// The whole adding: the deletions the user agreed to, then the new enrolment.
void OgrenciKursDegistir(Store& store, const PupilKey& pupil, const QList<DeletionKey>& deletions,
                         const CourseGroups::CourseGroupRow& group);

}  // namespace StudentCoursesStore
