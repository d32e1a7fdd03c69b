/*
 * Passes each roster question straight to its PlacementStore function and keeps no copy, so a
 * placement written by place() already counts in the next clash test or group count, and the
 * inherited flush() has nothing left to write.
 */
#include "StoreRoster.h"

using namespace PlacementStore;

QList<Applicant> StoreRoster::applicants(const OfferingKey& offering) {
    return DersOgrenciAl(store_, offering);
}

QList<CourseGroup> StoreRoster::groups(const OfferingKey& offering, int grupSayisi) {
    return GrupListele(store_, offering, grupSayisi);
}

bool StoreRoster::clashes(const PupilKey& pupil, const QString& gun, const QString& saat) {
    return CakismaKontrol(store_, pupil, gun, saat);
}

void StoreRoster::place(const PupilKey& pupil, const OfferingKey& offering, const CourseGroup& group) {
    ProgramYaz(store_, pupil, offering, group);
}

int StoreRoster::groupCount(const GroupKey& group) {
    return GrupOgrenciSay(store_, group);
}

int StoreRoster::placedCount(const OfferingKey& offering) {
    return YerlesenOgrenciSay(store_, offering);
}
