#pragma once

#include <QList>
#include <QString>

#include "PlacementStore.h"

// Where a placement run reads the enrolments and course groups and writes its placements. The run
// (PlacementRun) asks the same questions of either kind and gets the same answers:
// - StoreRoster asks the store every time (a statement per question, as the procedures are written);
// - MemoryRoster reads the enrolments and the program rows once and keeps its copy in step with
//   every placement it makes, writing them into the store when the offering is done (flush).
// Every clash test of a run sees every placement made before it in that run, the earlier offerings'
// included.
class Roster {
public:
    virtual ~Roster() = default;

    // DersOgrenciAl: the applicants of the offering, by branch, with their placements as they stand.
    virtual QList<PlacementStore::Applicant> applicants(const OfferingKey& offering) = 0;
    // GrupListele: course groups 1 to `grupSayisi` with their slots and counts.
    virtual QList<PlacementStore::CourseGroup> groups(const OfferingKey& offering, int grupSayisi) = 0;
    // CakismaKontrol: whether one of the pupil's lessons (class level, number and name) sits at this
    // day and block.
    virtual bool clashes(const PupilKey& pupil, const QString& gun, const QString& saat) = 0;
    // ProgramYaz: the group's placement into the pupil's enrolments of the offering.
    virtual void place(const PupilKey& pupil, const OfferingKey& offering,
                       const PlacementStore::CourseGroup& group) = 0;
    // GrupOgrenciSay and YerlesenOgrenciSay, as the store would answer now.
    virtual int groupCount(const GroupKey& group) = 0;
    virtual int placedCount(const OfferingKey& offering) = 0;
    // Writes what is not in the store yet.
    virtual void flush() {}
};
