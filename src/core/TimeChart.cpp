/*
 * Loads zamançizelgesi with one query into a hash keyed by the folded block text, so later lookups
 * need no further statement; read() and rowsOf() must build the key with the same storeFold call.
 */
#include "TimeChart.h"

#include "Genel.h"
#include "StoreKey.h"
#include "store/Store.h"

QString TimeChart::Entry::time(const QString& day) const {
    const int n = dayNumber(day);
    // n counts from 1, with 0 for no day: n = 2 reads times[1].
    return n == 0 ? QString() : times[size_t(n - 1)];
}

TimeChart TimeChart::read(Store& store) {
    TimeChart chart;
    Query q = store.query(QStringLiteral(R"(SELECT "saat", "durum", "PAZARTESİ", "SALI", "ÇARŞAMBA", "PERŞEMBE",
                                            "CUMA", "CUMARTESİ", "PAZAR" FROM "zamançizelgesi"
                                            WHERE "saat" IS NOT NULL ORDER BY rowid)"));
    while (q.next()) {
        Entry e;
        e.saat = q[u"saat"];
        e.durum = q[u"durum"];
        for (int d = 1; d <= 7; ++d) e.times[size_t(d - 1)] = q.text(dayName(d));
        chart.byBlock_[storeFold({q[u"saat"]})].append(e);
    }
    return chart;
}

QList<TimeChart::Entry> TimeChart::rowsOf(const QString& block) const {
    return byBlock_.value(storeFold({block}));
}
