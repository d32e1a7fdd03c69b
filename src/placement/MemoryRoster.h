#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <vector>

#include "Roster.h"

class Store;

// The fast roster: every enrolment and every program row read once, at the start of a run; the clash
// test, the group counts and the placed counts come from that copy, and each placement updates the
// copy at once, so that every later question sees it exactly as the store would. The placements
// reach the store at flush(), one statement per distinct placement written (by row id).
//
// It matches as the store's statements do (PlacementStore): letter case not counting, a NULL key
// column matching nothing; day and block compared exactly.
class MemoryRoster : public Roster {
public:
    explicit MemoryRoster(Store& store);

    QList<PlacementStore::Applicant> applicants(const OfferingKey& offering) override;
    QList<PlacementStore::CourseGroup> groups(const OfferingKey& offering, int grupSayisi) override;
    bool clashes(const PupilKey& pupil, const QString& gun, const QString& saat) override;
    void place(const PupilKey& pupil, const OfferingKey& offering, const PlacementStore::CourseGroup& group) override;
    int groupCount(const GroupKey& group) override;
    int placedCount(const OfferingKey& offering) override;
    void flush() override;

private:
    struct Enrolment {
        qint64 id = 0;
        PupilKey pupil;    // as listed ("" for NULL)
        QString offering;  // the key of the offering; "" when a key column is NULL
        QString grupKey;   // the key of the group name; "" for NULL
        QString grup;      // the placement, "" for NULL
        QString gun;
        QString saat;
        QString derslik;
        bool gunNull = false;
        bool dirty = false;  // written since the last flush
        bool placed() const { return !gunNull && !gun.isEmpty(); }
    };

    // The keys of the lists below, asked for again and again for the pupil or offering in hand.
    const QString& pupilKey(const PupilKey& pupil);
    const QString& offeringKey(const OfferingKey& offering);

    Store& store_;
    std::vector<Enrolment> rows_;
    QHash<QString, QList<int>> byPupil_;          // class level, number and name
    QHash<QString, QList<int>> byOffering_;       // the whole offering key
    QHash<QString, int> groupCounts_;             // the offering key and the group name
    QHash<QString, int> placed_;                  // the offering key
    QHash<QString, PlacementStore::Slot> slots_;  // the group key: its last program row
    QList<int> dirty_;
    PupilKey lastPupil_;
    QString lastPupilKey_;
    OfferingKey lastOffering_;
    QString lastOfferingKey_;
};
