#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

#include "GroupKey.h"
#include "OfferingKey.h"
#include "PupilKey.h"

class Store;

// What the manual placement reads and writes: the course groups and offerings with their counts, the
// applicants of an offering with their clash marks, the members of a course group, and the placing of
// one pupil into one course group, with its give-way, and the removal. Functions of the store and keys:
// no grid, no dialog; a failure is thrown; each runs inside the caller's transaction.
//
// Pupils are matched by class level, number and name (PlacementStore::pupilMatch, never the branch);
// offerings and groups by their whole keys. A key column that holds NULL matches nothing, not even "".
// "The first" enrolment of a match is the first in store order.
namespace ElleGrupStore {

// A row of "program" as the course groups list shows it (NULL read as "").
struct ProgramRow {
    GroupKey group;
    QString gun;
    QString saat;
    QString derslik;
};
// Every row of "program", in store order.
QList<ProgramRow> programRows(Store& store);
// Every row of "dersler", in store order.
QList<OfferingKey> offeringRows(Store& store);

// The enrolment counts of every offering and every course group from one read of the enrolments: the
// lists ask for one per row, and a statement per row would go through every enrolment each time.
class Counts {
public:
    explicit Counts(Store& store);
    // DersOgrenciSay: the offering's enrolments, placed or not.
    int applicants(const OfferingKey& offering) const;
    // GrupOgrenciSay: the enrolments that carry the group's key, whatever their day and block hold.
    int members(const GroupKey& group) const;

private:
    QHash<QString, int> offerings_;
    QHash<QString, int> groups_;
};

// An enrolment that holds the pupil at a day and block.
struct Clash {
    OfferingKey offering;
    QString grup;
};

// One listed enrolment of the applicants list.
struct Applicant {
    PupilKey pupil;
    QString grup;                // "" while not placed
    std::optional<Clash> clash;  // the pupil's first enrolment at the group's day and block
};
// The applicants of the group's offering (every enrolment of the offering key, in store order), each
// with the clash look-up at the group's day and block; no look-up for a group whose day and block are
// both empty (it has no slot).
QList<Applicant> DersOgrenciAl(Store& store, const GroupKey& group, const QString& gun, const QString& saat);
// Whether the clash mark "VAR" stands at an applicant: the clash found is not the picked group itself
// (class level, lesson and group name, exact texts; the teacher is not compared).
bool marksClash(const Clash& clash, const GroupKey& picked);

// GrupOgrenciAl: the pupils whose enrolment carries the group's key, in store order.
QList<PupilKey> GrupOgrenciAl(Store& store, const GroupKey& group);

// CakismaKontrol: the pupil's first enrolment whose day and block are these; none for an empty slot
// (day and block both "").
std::optional<Clash> CakismaKontrol(Store& store, const PupilKey& pupil, const QString& gun, const QString& saat);

// The picked course group as the placement writes it.
struct PickedGroup {
    GroupKey group;
    QString gun;
    QString saat;
    QString derslik;
};
// GrubaKaydet: the pupil's first enrolment of the group's offering takes the group's class level, name,
// day, block and room. False when the pupil has no such enrolment (nothing written).
bool GrubaKaydet(Store& store, const PupilKey& pupil, const PickedGroup& picked);
// DersGunSil: the pupil's first enrolment at this day and block loses its placement (group, day, block
// and room become ""). False when there is none.
bool DersGunSil(Store& store, const PupilKey& pupil, const QString& gun, const QString& saat);
// Placing with its give-way: when `giveWay`, the clashing enrolment is emptied first (DersGunSil), then
// the placement is written. One action: the caller's transaction holds both.
bool place(Store& store, const PupilKey& pupil, const PickedGroup& picked, bool giveWay);
// The removal: the pupil's first enrolment in this course group (its whole key) loses its placement,
// wherever its day and block stand now. False when the pupil has none.
bool GruptanCikar(Store& store, const PupilKey& pupil, const GroupKey& group);

}  // namespace ElleGrupStore
