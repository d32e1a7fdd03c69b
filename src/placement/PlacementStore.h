#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "GroupKey.h"
#include "OfferingKey.h"
#include "PupilKey.h"

class Store;

// What placing pupils into course groups reads and writes in the store: the counts of an offering's
// enrolments, its course groups with their slots, its applicants, a pupil's lessons, the clash test,
// the placement and its removal. Functions of the store and keys: no grid, no dialog; a failure is
// thrown (StoreError); each runs inside the caller's transaction.
//
// Every statement here compares as the store does (letter case not counting) and a key column that
// holds NULL matches nothing, not even "": an enrolment written with a NULL key column by another
// tool is neither counted, listed nor placed. Texts read into lists are "" for NULL.
//
// The manual placement and the course conflicts windows use the same pieces: the course groups of an
// offering (GrupListele), the lessons of a pupil (OgrenciDersAl), the placement statement
// (ProgramYaz) and the counts.
namespace PlacementStore {

// The matches of the statements: an offering by its whole key; a pupil by class level, number and
// name (never by branch); a course group by the offering key and the group name.
inline KeyMatch offeringMatch(const OfferingKey& o) {
    return o.match(OfferingKey::Whole, Nulls::NoMatch);
}
inline KeyMatch pupilMatch(const PupilKey& p) {
    return p.match(PupilKey::Sinif | PupilKey::No | PupilKey::Ad, Nulls::NoMatch);
}
inline KeyMatch groupMatch(const GroupKey& g) {
    return g.match(GroupKey::Whole, Nulls::NoMatch);
}

// The name of course group n: "1.GRUP", "2.GRUP", ...
QString groupName(int n);

// A number held as text, as a whole number: its leading number ("24.5" 24.5, "3x" 3, "abc" 0),
// rounded half to even ("24.5" 24, "25.5" 26), held to the range of int (never wrapped). Group counts
// and the group limit are read so.
int wholeNumber(const QString& text);

// DersOgrenciSay: the offering's enrolments.
int DersOgrenciSay(Store& store, const OfferingKey& offering);
// YerlesenOgrenciSay: those of them that are placed: their "gün" holds a text other than "" (a NULL
// "gün" is unplaced, a blank " " is placed). "grup", "saat" and "derslik" do not count.
int YerlesenOgrenciSay(Store& store, const OfferingKey& offering);

// Both counts of every offering from one read of the enrolments: the offering list asks for them
// per row, and a count statement per row would go through every enrolment each time.
class OfferingCounts {
public:
    explicit OfferingCounts(Store& store);
    int applicants(const OfferingKey& offering) const;  // DersOgrenciSay
    int placed(const OfferingKey& offering) const;      // YerlesenOgrenciSay

private:
    struct Counts {
        int applicants = 0;
        int placed = 0;
    };
    QHash<QString, Counts> counts_;
};

// A course group of an offering as the group list shows it.
struct CourseGroup {
    QString grup;  // "1.GRUP"
    QString gun;   // of its program row; "" when it has none
    QString saat;
    QString derslik;
    int count = 0;  // enrolments of the offering whose "grup" is this group (GrupOgrenciSay)

    // A group whose day and block are both empty has no slot: nobody is placed into it.
    bool hasSlot() const { return !gun.isEmpty() || !saat.isEmpty(); }
};

// DersGunSaatAl: the day, block and room of a course group's program row; when it has several, the
// one the store returns last; all "" when it has none.
struct Slot {
    QString gun;
    QString saat;
    QString derslik;
};
Slot DersGunSaatAl(Store& store, const GroupKey& group);
// GrupOgrenciSay: the enrolments whose group key is this group's, placed or not.
int GrupOgrenciSay(Store& store, const GroupKey& group);
// GrupListele: course groups 1 to `grupSayisi` of the offering, each with its slot and count, one
// statement per look-up; none when `grupSayisi` is 0 or less.
QList<CourseGroup> GrupListele(Store& store, const OfferingKey& offering, int grupSayisi);

// An applicant: one enrolment of the offering, with the pupil as listed and its placement.
struct Applicant {
    PupilKey pupil;
    QString grup;  // "" while not placed
    QString gun;
    QString saat;
};
// Orders the applicants by branch, as the applicants list sorts its "ŞUBESİ" column: numbers by value,
// other text by the Turkish collation, empty first; a stable sort, so that the applicants of one branch
// keep their order.
void sortByBranch(QList<Applicant>& applicants);
// DersOgrenciAl's applicants: the offering's enrolments in store order, then by branch.
QList<Applicant> DersOgrenciAl(Store& store, const OfferingKey& offering);

// An offering taken up, as the placement window shows it: its course groups and its applicants,
// from two reads (the enrolments of the offering and its program rows). The same lists as
// GrupListele and DersOgrenciAl give.
struct OfferingLists {
    QList<CourseGroup> groups;
    QList<Applicant> applicants;
};
OfferingLists loadOffering(Store& store, const OfferingKey& offering, int grupSayisi);

// One lesson of a pupil, as the pupil's lessons list holds it.
struct Lesson {
    OfferingKey offering;
    QString grup;
    QString gun;
    QString saat;
    QString derslik;
};
// OgrenciDersAl: every enrolment of the pupil (class level, number and name; any branch), of every
// offering and teacher, placed or not, in store order.
QList<Lesson> OgrenciDersAl(Store& store, const PupilKey& pupil);
// The clash test of the automatic placement: whether one of the lessons sits at this day and block
// (exact texts, letter case counting).
bool clashes(const QList<Lesson>& lessons, const QString& gun, const QString& saat);
// CakismaKontrol: the pupil's lessons read now, so that the placements written before count.
bool CakismaKontrol(Store& store, const PupilKey& pupil, const QString& gun, const QString& saat);

// The placement: the group's name, day, block and room into the pupil's enrolments of this offering
// (class level, number and name of the pupil, the whole offering key: another teacher's or class
// level's enrolment of the same lesson is left alone). Returns the number of enrolments written.
int ProgramYaz(Store& store, const PupilKey& pupil, const OfferingKey& offering, const CourseGroup& group);

// OgrenciProgramSil: every enrolment of the offering loses its placement (the four columns become "").
int OgrenciProgramSil(Store& store, const OfferingKey& offering);
// OgrenciProgramSil of several offerings, from one read of the enrolments and one write: a statement
// per offering would go through every enrolment each time. Returns the number of enrolments emptied.
int removePlacements(Store& store, const QList<OfferingKey>& offerings);

}  // namespace PlacementStore
