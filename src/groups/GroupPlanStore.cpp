/*
 * Reads offerings and open slots from the store, turns a typed limit and pupil numbers into group
 * counts, and writes counts back to the rows their keys match.
 */
#include "GroupPlanStore.h"

#include <cmath>
#include <limits>

#include "GunSaatStore.h"
#include "KeyIndex.h"
#include "store/Store.h"
#include "text/Text.h"

namespace GroupPlanStore {

QList<Offering> offerings(Store& store) {
    QList<Offering> list;
    Query q = store.query(
        QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen", "grupsayısı" FROM "dersler" ORDER BY rowid)"));
    while (q.next()) list.append({OfferingKey::from(q), q[u"grupsayısı"]});
    return list;
}

int GunSaatSayimi(Store& store) {
    return int(GunSaatStore::readOpenSlots(store).size());
}

std::optional<int> groupingLimit(const QString& text) {
    const double value = Text::leadingNumber(text);
    // Past the largest whole number the rounding itself would overflow.
    if (!(value < std::numeric_limits<int>::max() + 0.5)) return std::nullopt;
    const long long limit = Text::roundHalfEven(value);
    // Tested after rounding: "0.5" goes to the even 0 and gives none, while "1.5" gives 2.
    if (limit < 1) return std::nullopt;
    return int(limit);
}

int groupCount(double pupils, int limit, int maximum) {
    if (!(pupils > limit)) return 1;
    const double q = pupils / limit;
    const double count = q == std::floor(q) ? q : std::floor(q) + 1;
    // Capped while still a double, so a huge quotient never reaches the int conversion. A maximum
    // of 0 gives 0 here, though pupils within the limit still get 1.
    return count > maximum ? maximum : int(count);
}

void GrupKaydet(Store& store, const QList<GroupCount>& counts) {
    // Index and lookup must use the same key form and NULL handling to match; a key without rows
    // writes nothing.
    const KeyIndex rows(store, QStringLiteral("dersler"), OfferingKey::columns(OfferingKey::Whole, Nulls::AsEmpty));
    for (const GroupCount& c : counts)
        for (qint64 id : rows.rows(c.key.match(OfferingKey::Whole, Nulls::AsEmpty)))
            store.exec(QStringLiteral(R"(UPDATE "dersler" SET "grupsayısı" = ? WHERE rowid = ?)"), {c.grupSayisi, id});
}

}  // namespace GroupPlanStore
