#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "PupilKey.h"

class Store;

// The pupil register's writes: adding and deleting pupils, the bulk change of class level, branch and
// number, and the phone numbers. Functions of the store and keys: no grid, no dialog; a failure is
// thrown (StoreError); each runs inside the caller's transaction (one user action, one transaction).
//
// Pupils are found by the whole pupil key as the store compares (letter case not counting) and a key
// column that holds NULL is found as "", as the lists show it.
namespace PupilStore {

// The match every procedure here uses.
inline KeyMatch whole(const PupilKey& p) {
    return p.match(PupilKey::Whole, Nulls::AsEmpty);
}

// Adds the pupil to ögrenciler (the four key columns, nothing else) unless it is there; false when it is.
bool addPupil(Store& store, const PupilKey& pupil);

// Deletes each pupil's rows from ögrenciler, ögrencidersleri and devamsızlık. `progress(i)` runs
// before the pupils 0, 50, 100, ... (to let the message loop run).
void deletePupils(Store& store, const QList<PupilKey>& pupils, const std::function<void(int)>& progress = {});

// One row of the bulk change: the pupil as listed and its new key (the name stays as listed).
struct Change {
    PupilKey from;
    PupilKey to;
};
// Writes every change into ögrenciler, devamsızlık and ögrencidersleri. All rows are found by the keys
// as they stand before the first write, so that pupils who take each other's numbers are not caught
// again by rows written after them. Returns the pupils that ögrenciler does not hold (changed or
// deleted since they were listed): nothing is written for them.
QList<PupilKey> changeKeys(Store& store, const QList<Change>& changes);

struct Phones {
    PupilKey pupil;
    QString ogrtlf;
    QString velitlf;
};
// Writes both numbers of every pupil as given, changed or not; where two entries find the same pupil
// the later one decides. Returns the pupils that ögrenciler does not hold (nothing written for them).
QList<PupilKey> savePhones(Store& store, const QList<Phones>& phones);

}  // namespace PupilStore
