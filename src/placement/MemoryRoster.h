#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

#include "Roster.h"

class Store;
struct sqlite3_stmt;

// The fast roster: every enrolment and every program row read once, at the start of a run; the clash
// test, the group counts and the placed counts come from that copy, and each placement updates the
// copy at once, so that every later question sees it exactly as the store would. The placements
// reach the store at flush(), each enrolment written once by its row id.
//
// It matches as the store's statements do (PlacementStore): letter case not counting, a NULL key
// column matching nothing; day and block compared exactly.
class MemoryRoster : public Roster {
public:
    explicit MemoryRoster(Store& store);
    ~MemoryRoster() override;

    QList<PlacementStore::Applicant> applicants(const OfferingKey& offering) override;
    QList<PlacementStore::CourseGroup> groups(const OfferingKey& offering, int grupSayisi) override;
    bool clashes(const PupilKey& pupil, const QString& gun, const QString& saat) override;
    void place(const PupilKey& pupil, const OfferingKey& offering, const PlacementStore::CourseGroup& group) override;
    int groupCount(const GroupKey& group) override;
    int placedCount(const OfferingKey& offering) override;
    void flush() override;

private:
    // A placement as the enrolments hold it; every enrolment of a course group shares one.
    struct Placement {
        QString grup;  // "" for NULL
        QString gun;
        QString saat;
        QString derslik;
        int grupKey = -1;  // the number of the group name's key; -1 for NULL
        bool gunNull = false;
        QList<QByteArray> utf8 = {};  // the four texts as they are written, once they are
        bool placed() const { return !gunNull && !gun.isEmpty(); }
    };
    // An enrolment: small, so that a whole school's fit the processor's caches better.
    struct Enrolment {
        qint64 id = 0;
        int pupil = 0;            // its pupil as listed (pupils_)
        int offering = -1;        // the number of the offering's key; -1 when a key column is NULL
        int placement = 0;        // placements_
        int nextOfPupil = -1;     // the pupil key's next enrolment in store order
        int nextOfOffering = -1;  // the offering key's next enrolment in store order
        bool dirty = false;       // written since the last flush
    };
    // The enrolments of one key, first and last, chained in store order (nextOfPupil, nextOfOffering).
    struct Chain {
        int first = -1;
        int last = -1;
    };

    // Numbers for keys as the store compares them (storeFold): equal numbers for equal folds.
    class Keys {
    public:
        int number(const QString& fold);
        int find(const QString& fold) const { return numbers_.value(fold, -1); }

    private:
        QHash<QString, int> numbers_;
    };

    // The store's NOCASE equality of key texts as a hash key (equal exactly when storeFold is equal),
    // made in one buffer kept between calls: the run asks for one at nearly every step.
    const QString& keyOf(std::initializer_list<const QString*> texts);
    // The number of a pupil's or offering's key, -1 when the store has none such; the last one asked
    // for is kept (the run asks for the same one again and again).
    int pupilNumber(const PupilKey& pupil);
    int offeringNumber(const OfferingKey& offering);
    // The placement of a course group, numbered once.
    int placementOf(const PlacementStore::CourseGroup& group);
    static qint64 groupSlot(int offering, int grupKey) { return (qint64(offering) << 32) | quint32(grupKey); }

    Store& store_;
    std::vector<Enrolment> rows_;
    std::vector<PupilKey> pupils_;       // the pupils as listed, one for a run of rows of the same texts
    std::vector<Placement> placements_;  // the distinct placements
    QHash<QString, int> placementNumbers_;
    Keys pupilKeys_;                              // class level, number and name
    Keys offeringKeys_;                           // the whole offering key
    Keys groupNames_;                             // the group name
    std::vector<Chain> byPupil_;                  // by pupil key
    std::vector<Chain> byOffering_;               // by offering key
    QHash<qint64, int> groupCounts_;              // the offering key and the group name
    std::vector<int> placed_;                     // by offering key
    QHash<QString, PlacementStore::Slot> slots_;  // the group key: its last program row
    QList<int> dirty_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> write_;
    PupilKey lastPupil_;
    int lastPupilNumber_ = -2;
    OfferingKey lastOffering_;
    int lastOfferingNumber_ = -2;
    int lastPlacement_ = -1;
    QString key_;
};
