#pragma once

#include <QList>
#include <QString>
#include <functional>

class Store;

// What the course conflicts window and its group change window read and write: the enrolments left
// without a slot, a pupil's courses, the course groups of a class level or a lesson with their pupil
// counts, the course change and the deletion of a conflict, and the move of an enrolment into another
// group of its offering. Functions of the store and plain values: no grid, no dialog; a failure is
// thrown (StoreError); each runs inside the caller's transaction.
//
// Statements compare as the store does (letter case not counting); a column that holds NULL matches
// no value, not even "", unless a function says otherwise. Texts read are "" for NULL. Comparisons
// made in memory (the clash, the group name, "DOLU") are exact, letter case counting.
namespace ConflictStore {

// An enrolment as the conflict list shows it.
struct Conflict {
    QString ogrSinif;
    QString ogrNo;
    QString adSoyad;
    QString drsSinif;
    QString dersAdi;
    QString grup;
    QString ogretmen;
    bool operator==(const Conflict&) const = default;
};

// A conflict: an enrolment whose "gün" and "saat" are both empty, NULL counting as empty.
bool isConflict(const QString& gun, const QString& saat);

// CakisanOgrenciAl's rows: every conflict, in store order (the window sorts them).
QList<Conflict> CakisanOgrenciAl(Store& store);

// One enrolment of a pupil, as the pupil's course list shows it.
struct Course {
    QString ogrNo;
    QString adSoyad;
    QString drsSinif;
    QString dersAdi;
    QString grup;
    QString ogretmen;
    QString derslik;
    QString gun;
    QString saat;
    bool operator==(const Course&) const = default;
};

// OgrKursAl: every enrolment whose "ögrno" and "adsoyad" are the pupil's (any class, any branch), in
// store order.
QList<Course> OgrKursAl(Store& store, const QString& ogrNo, const QString& adSoyad);

// A course group as a row of "program" holds it, with the enrolments of its group key (placed or not).
struct ProgramGroup {
    QString drsSinif;
    QString dersAdi;
    QString grup;
    QString ogretmen;
    QString derslik;
    QString gun;
    QString saat;
    int count = 0;
    bool operator==(const ProgramGroup&) const = default;
};

// A slot the pupil already holds: a day and a block, exact texts.
struct Slot {
    QString gun;
    QString saat;
};

// MusaitKursAl's rows: the "program" rows of the class level, in store order, leaving out those at a
// busy slot (exact day and block) and any whose class level, lesson, group and teacher (exact) came
// before. Not sorted.
QList<ProgramGroup> MusaitKursAl(Store& store, const QString& drsSinif, const QList<Slot>& busy);

// DersPrgAl's rows: every "program" row of the class level and lesson (any teacher), in store order,
// none left out. Not sorted.
QList<ProgramGroup> DersPrgAl(Store& store, const QString& drsSinif, const QString& dersAdi);

// DersDegistir: the conflict's enrolment takes the picked course group (class level, lesson, group,
// teacher, room, day, block). The enrolment is the conflict's own: the pupil's class level, number and
// name, the conflict's class level, lesson and teacher; of several, the first without a slot, else the
// first in store order. One row at most is written. False when none matched.
bool DersDegistir(Store& store, const Conflict& conflict, const ProgramGroup& picked);

// DersSil: every enrolment of the offering (class level, lesson, teacher) of the pupil (number and
// name, any class), placed or not. Absences stay. Returns the number deleted.
int DersSil(Store& store, const QString& ogrNo, const QString& adSoyad, const QString& drsSinif, const QString& dersAdi,
            const QString& ogretmen);

// A course group offered by the group change: the offering's, with its slot and whether the pupil
// already holds another lesson there ("DOLU").
struct GroupChoice {
    QString drsSinif;
    QString dersAdi;
    QString grup;
    QString ogretmen;
    QString derslik;
    QString gun;
    QString saat;
    bool dolu = false;
    bool operator==(const GroupChoice&) const = default;
};

// DersGrupAl: for each "dersler" row of the enrolment's offering (whole key), its groups 1.GRUP to
// n.GRUP but the enrolment's own group (exact name), each with the slot of its last "program" row
// (DersGunSaatAl) and the "DOLU" mark: the pupil (number and name, any class) has an enrolment of
// another lesson name (exact) at exactly that day and block. `yield` runs after each offering row.
QList<GroupChoice> DersGrupAl(Store& store, const Course& enrolment, const std::function<void()>& yield = {});

// The "DOLU" test of one slot against the pupil's enrolments.
bool DurumKontrol(const QList<Course>& pupilCourses, const QString& dersAdi, const QString& gun, const QString& saat);

// GrupDegistir: the enrolment's rows (the pupil's number and name, the whole old group key, a "grup"
// never written counting as "") take the new group, room, day and block. Every matching row is moved.
// Returns the number of rows written.
int GrupDegistir(Store& store, const Course& enrolment, const GroupChoice& picked);

}  // namespace ConflictStore
