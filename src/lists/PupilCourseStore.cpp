/*
 * Reads the store's tables for a list of courses by class and branch. The pairs that SinifSubeAl
 * collects have the type coursesOf takes, and coursesOf answers by position: list i holds the
 * enrolments of pair i. TimeChart runs its one query on construction, and its lookups then use
 * memory alone. SinifSubeAl tells pairs apart by exact text, while the lookups in memory go
 * through storeFold.
 */
#include "PupilCourseStore.h"

#include <QSet>

#include "Genel.h"
#include "StoreKey.h"
#include "store/Store.h"

namespace PupilCourseStore {

QList<ClassBranch> SinifSubeAl(Store& store) {
    QList<ClassBranch> pairs;
    QSet<QString> seen;
    Query q = store.query(QStringLiteral(R"(SELECT "ögrsınıf", "şube" FROM "ögrenciler" ORDER BY rowid)"));
    while (q.next()) {
        const ClassBranch p{q[u"ögrsınıf"], q[u"şube"]};
        // Exact texts: the length keeps "9. SINIF" + "A" apart from "9. SINIFA" + "".
        const QString key = QString::number(p.sinif.size()) + u':' + p.sinif + p.sube;
        // The set only tells whether a pair was met; the order comes from the list, since a QSet
        // keeps none.
        if (seen.contains(key)) continue;
        seen.insert(key);
        pairs.append(p);
    }
    return pairs;
}

namespace {

const QString kCourseColumns = QStringLiteral(
    R"("ögrsınıf", "şube", "ögrno", "adsoyad", "gün", "saat", "dersadı", "grup", "ögretmen", "derslik")");

// The braces fill Course by position and its fields are all QString, so two swapped entries would
// still compile. Keep the order of the struct.
Course courseOf(const Query& q) {
    return {q[u"ögrsınıf"], q[u"şube"],    q[u"ögrno"], q[u"adsoyad"],  q[u"gün"],
            q[u"saat"],     q[u"dersadı"], q[u"grup"],  q[u"ögretmen"], q[u"derslik"]};
}

}  // namespace

QList<QList<Course>> coursesOf(Store& store, const QList<ClassBranch>& pairs) {
    QList<QList<Course>> lists(pairs.size());
    if (pairs.isEmpty()) return lists;
    if (pairs.size() == 1) {
        Query q = store.query(QStringLiteral(R"(SELECT )") + kCourseColumns +
                                  QStringLiteral(R"( FROM "ögrencidersleri" WHERE "ögrsınıf" = ? AND "şube" = ?
                                                     ORDER BY rowid)"),
                              {pairs[0].sinif, pairs[0].sube});
        while (q.next()) lists[0].append(courseOf(q));
        return lists;
    }
    // Several pairs: the table is read once and every row goes to the pairs it matches.
    QHash<QString, QList<int>> byPair;
    // Pairs with the same fold, such as one given twice, share an entry, and each of their lists
    // gets the row.
    for (int i = 0; i < pairs.size(); ++i) byPair[storeFold({pairs[i].sinif, pairs[i].sube})].append(i);
    // A NULL reads back as "" and would match a pair with an empty text, so the statement drops
    // it. The one-pair statement needs no such test: in SQL, NULL = ? is never true.
    Query q = store.query(QStringLiteral(R"(SELECT )") + kCourseColumns +
                          QStringLiteral(R"( FROM "ögrencidersleri" WHERE "ögrsınıf" IS NOT NULL AND "şube" IS NOT NULL
                                             ORDER BY rowid)"));
    while (q.next()) {
        const auto it = byPair.constFind(storeFold({q[u"ögrsınıf"], q[u"şube"]}));
        if (it == byPair.constEnd()) continue;
        const Course c = courseOf(q);
        for (int i : *it) lists[i].append(c);
    }
    return lists;
}

TimeChart::TimeChart(Store& store) {
    QString select = QStringLiteral(R"(SELECT "saat", "durum")");
    for (int day = 1; day <= 7; ++day) select += QStringLiteral(", ") + Store::quote(dayName(day));
    Query q = store.query(select + QStringLiteral(R"( FROM "zamançizelgesi" WHERE "saat" IS NOT NULL ORDER BY rowid)"));
    while (q.next()) {
        if (q[u"durum"] != QStringLiteral("Giriş")) continue;
        QStringList times;
        for (int day = 1; day <= 7; ++day) times << q.text(dayName(day));
        entries_.insert(storeFold({q[u"saat"]}), times);  // the last row of a block wins
    }
}

QString TimeChart::GirisSaatiAl(const QString& gun, const QString& saat) const {
    // The day picks a column of the chart: only the seven day names do.
    const int day = dayNumber(gun);
    if (day == 0) return QString();
    const auto it = entries_.constFind(storeFold({saat}));
    if (it == entries_.constEnd()) return QString();
    // Days count from 1 and the list from 0: day 3 is entry 2.
    return u'(' + it->at(day - 1) + u')';
}

}  // namespace PupilCourseStore
