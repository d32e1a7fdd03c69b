#pragma once

#include <QList>
#include <QString>

#include "OfferingKey.h"
#include "PupilKey.h"

class KeyIndex;
class Store;

// The lesson offerings' writes: adding, renaming and deleting offerings, moving pupils to another
// teacher and splitting a lesson into two-hour lessons. Functions of the store and keys: no grid, no
// dialog; a failure is thrown (StoreError); each runs inside the caller's transaction.
//
// Offerings and pupils are found by their whole keys as the store compares (letter case not
// counting); a key column that holds NULL is found as "", as the lists show it.
namespace OfferingStore {

// The matches every procedure here uses.
inline KeyMatch whole(const OfferingKey& o) {
    return o.match(OfferingKey::Whole, Nulls::AsEmpty);
}
inline KeyMatch whole(const PupilKey& p) {
    return p.match(PupilKey::Whole, Nulls::AsEmpty);
}

// Adds a dersler row with the key alone (its other columns stay NULL) unless one is there; false
// when it is.
bool addOffering(Store& store, const OfferingKey& offering);

// The number of enrolments of an offering (DersOgrenciSay).
int DersOgrenciSay(Store& store, const OfferingKey& offering);
// Every enrolment by its offering key, read once: the list's counts are `rows(whole(key)).size()`.
KeyIndex enrolmentsByOffering(Store& store);

struct Rename {
    enum Outcome {
        Renamed,
        NoSuchOffering,  // dersler holds no row of the old key: nothing written
        NameTaken,       // dersler holds the new key already (`existing`, as stored): nothing written
    };
    Outcome outcome = Renamed;
    OfferingKey existing;
};
// DersAdiDegistir: the new lesson name in every row of the old key, in dersler, program, devamsızlık
// and ögrencidersleri. A new name that only changes the letter case of the old one is a rename.
Rename DersAdiDegistir(Store& store, const OfferingKey& old, const QString& newName);

// DersSil and DersOgrenciSil of every offering: its rows of dersler, program and ögrencidersleri.
// Its absences stay on record.
void deleteOfferings(Store& store, const QList<OfferingKey>& offerings);

// Moves the pupils' enrolments (and their absences) of one offering to another of the same lesson:
// the target offering is added once when missing; a pupil who holds the target already keeps that
// enrolment alone, the others take the new teacher and lose their placement; absences take the new
// teacher and keep their group, date and state. A source left without enrolments goes with its
// course groups.
void movePupils(Store& store, const OfferingKey& from, const OfferingKey& to, const QList<PupilKey>& pupils);

// The name of the k-th two-hour lesson (k from 1): the lesson followed by "1-2", "3-4", ...
QString newLessonName(const QString& ders, int k);
// Replaces an offering by `n` two-hour offerings (newLessonName) of the same class level and teacher
// and enrols each pupil in each of them. The old offering goes with its course groups. A pupil's
// old enrolment becomes the first new lesson the pupil does not hold yet and loses its placement
// (its group went with the old offering); the pupil's other new enrolments are added with the key
// alone. A pupil never gets two enrolments in one new offering, so a repeated run adds nothing.
void splitLesson(Store& store, const OfferingKey& offering, const QList<PupilKey>& pupils, int n);

}  // namespace OfferingStore
