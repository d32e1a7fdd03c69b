#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "OfferingKey.h"

class Store;

// Group planning's store work and its rules (Frm91KursGruplama2): the offerings with their group
// counts, the most groups one teacher may get (the number of open slots), the automatic count, and
// the save of the counts. Functions of the store and values: no grid, no dialog; a failure is thrown
// (StoreError); the save runs inside the caller's transaction.
namespace GroupPlanStore {

struct Offering {
    OfferingKey key;
    QString grupSayisi;  // "grupsayısı" as stored, "" when never set
};
// Every row of dersler, in store order.
QList<Offering> offerings(Store& store);

// The most course groups one teacher may get: each needs one weekly slot, so the number of open slots
// (rows of günsaat).
int GunSaatSayimi(Store& store);

// The grouping limit typed as text: its leading number rounded to a whole number, halves to the even
// one. None when that is below 1 or too large for a whole number: "24abc" gives 24, "0.4", "-3",
// "abc", "" and "99999999999" give none.
std::optional<int> groupingLimit(const QString& text);

// The automatic count of one offering: 1 up to `limit` pupils; above it the pupils divided by the
// limit, rounded up, and no more than `maximum`. With limit 24 and maximum 12: 24 pupils give 1,
// 25 give 2, 49 give 3, 400 give 12.
int groupCount(double pupils, int limit, int maximum);

struct GroupCount {
    OfferingKey key;
    QString grupSayisi;  // written as it is, unchecked
};
// GrupKaydet: each count into "grupsayısı" of every dersler row of its offering key (found as the store
// compares, a NULL key column as ""), in the order given: of two counts for one key the later stays.
void GrupKaydet(Store& store, const QList<GroupCount>& counts);

}  // namespace GroupPlanStore
