/*
 * Builds the block-by-day cells of a room's week. One read turns the time chart into cells of
 * clock times and files the course groups by folded room name; a room's cells are then a copy of
 * the times with its groups appended, without another query.
 */
#include "RoomTimetable.h"

#include "Genel.h"
#include "StoreKey.h"
#include "TimeChart.h"
#include "store/Store.h"

namespace RoomTimetable {

namespace {
const QString kBreak = QStringLiteral("\r\n");
}

const QStringList& blocks() {
    static const QStringList names{QStringLiteral("1-2. DERS"),  QStringLiteral("3-4. DERS"),
                                   QStringLiteral("5-6. DERS"),  QStringLiteral("7-8. DERS"),
                                   QStringLiteral("9-10. DERS"), QStringLiteral("11-12. DERS")};
    return names;
}

Cells GirisSaatiAl(const TimeChart& chart) {
    Cells cells;
    for (int r = 0; r < 6; ++r) {
        // Fresh for each block, so an entry time can't carry over into the next block's exit text.
        std::array<QString, 7> entry;
        for (const TimeChart::Entry& e : chart.rowsOf(blocks()[r])) {
            const bool giris = e.durum == QStringLiteral("Giriş");
            const bool cikis = e.durum == QStringLiteral("Çıkış");
            for (size_t c = 0; c < 7; ++c) {
                const QString& v = e.times[c];
                if (v.isEmpty()) continue;
                if (giris) {
                    entry[c] = u'(' + v;
                    // Replaces the whole cell: an entry row that comes after the exit row drops
                    // the exit time.
                    cells[r][c] = entry[c];
                } else if (cikis) {
                    // Built from entry rather than the cell, so a second exit row replaces the
                    // first instead of adding to it.
                    cells[r][c] = entry[c] + u'-' + v + u')';
                }
            }
        }
    }
    return cells;
}

Week Week::read(Store& store) {
    Week week;
    week.times_ = GirisSaatiAl(TimeChart::read(store));
    // Days, blocks and rooms compare the store's way.
    QHash<QString, int> dayIndex, blockIndex;
    for (int d = 1; d <= 7; ++d) dayIndex.insert(storeFold({dayName(d)}), d - 1);
    for (int b = 0; b < 6; ++b) blockIndex.insert(storeFold({blocks()[b]}), b);
    Query q = store.query(QStringLiteral(R"(SELECT "derslik", "drssınıf", "dersadı", "grup", "ögretmen", "gün", "saat"
                                            FROM "program" WHERE "derslik" IS NOT NULL ORDER BY rowid)"));
    while (q.next()) {
        if (q.isNull(u"gün") || q.isNull(u"saat")) continue;
        const int day = dayIndex.value(storeFold({q[u"gün"]}), -1);
        const int block = blockIndex.value(storeFold({q[u"saat"]}), -1);
        // The lookups give -1 for an unknown day or block, which must not reach the array indexes
        // in of().
        if (day < 0 || block < 0) continue;
        week.courses_[storeFold({q[u"derslik"]})].append(Course{block, day,
                                                                kBreak + q[u"drssınıf"] + QStringLiteral(" - ") +
                                                                    q[u"dersadı"] + kBreak + q[u"grup"] + kBreak +
                                                                    q[u"ögretmen"]});
    }
    return week;
}

Cells Week::of(const QString& derslik) const {
    Cells cells = times_;
    // An unknown room yields an empty list and so the clock times alone. Groups sharing a cell are
    // appended in rowid order.
    for (const Course& c : courses_.value(storeFold({derslik}))) cells[size_t(c.block)][size_t(c.day)] += c.text;
    return cells;
}

}  // namespace RoomTimetable
