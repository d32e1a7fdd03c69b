#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "OfferingKey.h"
#include "PupilKey.h"

class KeyIndex;
class Store;

// The enrolments (rows of ögrencidersleri) as the two lesson-choice windows edit them: from the side
// of one offering (Frm7DersOgrenciSecimi) and from the side of one pupil (Frm6OgrenciDersSecimi).
// Functions of the store and keys: no grid, no dialog; a failure is thrown (StoreError); each runs
// inside the caller's transaction.
//
// A pupil is found by number and name alone ("ögrno", "adsoyad"); the class level and branch are only
// written. Every key column that holds NULL is found as "", as the lists show it. The two windows look
// an enrolment up, and delete, by different columns:
//
//   save, offering side   number, name, lesson               (any class level, any teacher)
//   save, pupil side      number, name, class level, lesson  (any teacher)
//   delete, offering side number, name, class level, lesson  (any teacher), and the absences alike
//   delete, pupil side    number, name, lesson               (any class level, any teacher), no absences
//
// A save writes the pupil's four key columns and the offering's three into the first enrolment found
// (store order), else adds a row with those seven columns alone. An enrolment taken over from another
// offering (another teacher or class level, as the store compares) loses its group, day and block, so
// that it stands unplaced in its new offering; its room stays, as every unplacing keeps it. One
// rewritten within its own offering keeps its placement.
namespace EnrolmentStore {

// The pupils of a class level ("ögrsınıf" as the store compares), in store order.
QList<PupilKey> SinifOgrencileri(Store& store, const QString& sinif);
// Every pupil of ögrenciler, in store order.
QList<PupilKey> ogrenciler(Store& store);

// The pupils enrolled in an offering, in store order (the green marks of the offering side).
QList<PupilKey> DersOgrencileri(Store& store, const OfferingKey& offering);
// The offerings of a pupil's enrolments, found by number and name, in store order (the green marks of
// the pupil side).
QList<OfferingKey> OgrenciDersleri(Store& store, const PupilKey& pupil);

// The lesson count of a pupil: enrolments with the pupil's number and name, any class level.
int OgrenciDersSay(Store& store, const PupilKey& pupil);
// Every enrolment by the pupil's number and name, read once: a list's counts are
// `rows(byNumberAndName(pupil)).size()`.
KeyIndex enrolmentsByPupil(Store& store);
KeyMatch byNumberAndName(const PupilKey& pupil);

// Offering side, save (DersOgrenciEkle for each pupil, in order).
void DersOgrenciEkle(Store& store, const OfferingKey& offering, const QList<PupilKey>& pupils);
// Offering side, delete (DersOgrencileriSil and DevamsizlikOgrenciSil for each pupil).
void DersOgrencileriSil(Store& store, const OfferingKey& offering, const QList<PupilKey>& pupils);

// Pupil side, save (OgrenciDersEkle for each offering, in order). `confirmChange` is asked about each
// offering whose lesson the pupil holds already at that class level (the row a former offering of
// this same save has just added included); false leaves that enrolment as it is.
void OgrenciDersEkle(Store& store, const PupilKey& pupil, const QList<OfferingKey>& offerings,
                     const std::function<bool(const OfferingKey&)>& confirmChange);
// Pupil side, delete (OgrenciDersleriSil for each offering's lesson name). Absences stay.
void OgrenciDersleriSil(Store& store, const PupilKey& pupil, const QList<OfferingKey>& offerings);

}  // namespace EnrolmentStore
