/*
 * Reads and rewrites the rows of günsaat; a list written here comes back in the same order, since
 * rows are inserted one by one and read by rowid.
 */
#include "GunSaatStore.h"

#include "store/Store.h"

namespace GunSaatStore {

QList<OpenSlot> readOpenSlots(Store& db) {
    QList<OpenSlot> openSlots;
    Query q = db.query(QStringLiteral(R"(SELECT "gün", "saat" FROM "günsaat" ORDER BY rowid)"));
    while (q.next()) openSlots.append({q[u"gün"], q[u"saat"]});
    return openSlots;
}

void replaceOpenSlots(Store& db, const QList<OpenSlot>& openSlots) {
    db.exec(QStringLiteral(R"(DELETE FROM "günsaat")"));
    // Counted up before use, so the first slot gets "1".
    int sira = 0;
    for (const OpenSlot& s : openSlots)
        db.exec(QStringLiteral(R"(INSERT INTO "günsaat" ("sıra", "gün", "saat") VALUES (?, ?, ?))"),
                {QString::number(++sira), s.gun, s.saat});
}

}  // namespace GunSaatStore
