#pragma once

#include "Roster.h"

class Store;

// The plain roster: every question is a statement on the store, so that each test sees what the
// store holds at that moment. Slow on a whole school (the clash test goes through the enrolments for
// every candidate group); it is the reference the fast roster is checked against.
class StoreRoster : public Roster {
public:
    explicit StoreRoster(Store& store) : store_(store) {}

    QList<PlacementStore::Applicant> applicants(const OfferingKey& offering) override;
    QList<PlacementStore::CourseGroup> groups(const OfferingKey& offering, int grupSayisi) override;
    bool clashes(const PupilKey& pupil, const QString& gun, const QString& saat) override;
    void place(const PupilKey& pupil, const OfferingKey& offering, const PlacementStore::CourseGroup& group) override;
    int groupCount(const GroupKey& group) override;
    int placedCount(const OfferingKey& offering) override;

private:
    Store& store_;
};
