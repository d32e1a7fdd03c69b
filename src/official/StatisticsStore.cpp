/*
 * Computes the teacher, class and lesson statistics as lists of text lines. Each function reads
 * the offerings in two orders: one decides the order of the lines, the other the order of the
 * entries inside a line. Row counts and groups are built in memory first, so the loops look them
 * up instead of querying again. Lines are kept apart by exact text while lookups go by the store
 * fold, so two spellings with the same fold each get a line, with the same entries.
 */
#include "StatisticsStore.h"

#include <QHash>
#include <QSet>

#include "StoreKey.h"
#include "store/Store.h"

namespace StatisticsStore {

namespace {

// One row of dersler.
struct Offering {
    QString sinif;
    QString ders;
    QString ogretmen;
};

// The rows of dersler in the order given (ties in store order).
QList<Offering> offerings(Store& db, const QString& orderBy) {
    QList<Offering> rows;
    // orderBy enters the SQL as it stands, so a caller passes a column already in double quotes or
    // the bare rowid.
    Query q = db.query(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen" FROM "dersler" ORDER BY )") +
                       orderBy + QStringLiteral(", rowid"));
    while (q.next()) rows.append({q.text(u"drssınıf"), q.text(u"dersadı"), q.text(u"ögretmen")});
    return rows;
}

// Row counts of a table by the store fold of some of its columns, read once.
class Counts {
public:
    // The order of the columns here fixes the order of the texts that count() must be given.
    Counts(Store& db, const QString& table, const QStringList& columns) {
        QStringList quoted;
        for (const QString& c : columns) quoted << Store::quote(c);
        Query q = db.query(QStringLiteral("SELECT ") + quoted.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                           Store::quote(table));
        while (q.next()) {
            QStringList key;
            for (const QString& c : columns) key << q.text(c);
            ++counts_[storeFold(key)];
        }
    }
    // A key that never occurred gives 0, and the lookup adds nothing to the hash.
    int count(const QStringList& key) const { return counts_.value(storeFold(key)); }

private:
    QHash<QString, int> counts_;
};

// The rows of a list by the fold of some of their texts, each group in list order: a loop over
// groups then visits each row once instead of folding the whole list for every group.
template <class Key>
QHash<QString, QList<const Offering*>> byFold(const QList<Offering>& rows, Key key) {
    // The groups hold pointers into rows, so that list must outlive them and stay unchanged; the
    // callers keep both as const locals.
    QHash<QString, QList<const Offering*>> groups;
    for (const Offering& o : rows) groups[storeFold(key(o))].append(&o);
    return groups;
}

const QString kSinif = QStringLiteral("drssınıf");
const QString kDers = QStringLiteral("dersadı");
const QString kOgretmen = QStringLiteral("ögretmen");
const QString kDash = QStringLiteral(" - ");

// The break goes in front of each line but the first, so the text never ends with one.
void appendLine(QString& text, const QString& line) {
    if (!text.isEmpty()) text += kLineBreak;
    text += line;
}

}  // namespace

// One line per teacher, in name order: the name, five record fields, the offerings, the pupils,
// the timetable rows and twice that number. Offerings with 12 and 8 pupils and 3 timetable rows
// end the line with 20, 3 and 6.
QList<QStringList> DersOgretmenAl(Store& db) {
    const QList<Offering> byTeacher = offerings(db, QStringLiteral(R"("ögretmen")"));
    const QList<Offering> byClass = offerings(db, QStringLiteral(R"("drssınıf")"));
    const Counts enrolments(db, QStringLiteral("ögrencidersleri"), {kSinif, kDers, kOgretmen});
    const Counts groups(db, QStringLiteral("program"), {kOgretmen});
    const auto ofTeacher = byFold(byClass, [](const Offering& o) { return QStringList{o.ogretmen}; });

    // The teacher's record: the last one read.
    QHash<QString, QStringList> records;
    // Reading by rowid makes the record with the highest rowid win, because insert replaces an
    // earlier one with the same fold.
    Query q = db.query(QStringLiteral(
        R"(SELECT "ögretmen", "görev", "branş", "durum", "görevyeri", "kursgörevyeri" FROM "ögretmenler" ORDER BY rowid)"));
    while (q.next()) {
        records.insert(storeFold({q.text(kOgretmen)}), {q.text(u"görev"), q.text(u"branş"), q.text(u"durum"),
                                                        q.text(u"görevyeri"), q.text(u"kursgörevyeri")});
    }

    QList<QStringList> lines;
    QSet<QString> seen;
    for (const Offering& o : byTeacher) {
        const QString& name = o.ogretmen;
        if (seen.contains(name)) continue;
        seen.insert(name);
        const QString fold = storeFold({name});
        QStringList line{name};
        // A teacher without a record gets five empty texts, which keeps the later fields in their
        // places.
        line << records.value(fold, QStringList(5, QString()));
        QString offeringLines;
        int pupils = 0;
        for (const Offering* d : ofTeacher.value(fold)) {
            const int n = enrolments.count({d->sinif, d->ders, name});
            appendLine(offeringLines, d->sinif + kDash + d->ders + kDash + QString::number(n));
            pupils += n;
        }
        // This n counts timetable rows of the teacher, not enrolments as the one in the loop does.
        const int n = groups.count({name});
        line << offeringLines << QString::number(pupils) << QString::number(n) << QString::number(2 * n);
        lines << line;
    }
    return lines;
}

// One line per pair of class and lesson, in the order the pairs first occur in the store, with the
// teachers inside it by name.
QList<QStringList> SinifAl(Store& db) {
    const QList<Offering> inStoreOrder = offerings(db, QStringLiteral("rowid"));
    const QList<Offering> byTeacher = offerings(db, QStringLiteral(R"("ögretmen")"));
    const Counts enrolments(db, QStringLiteral("ögrencidersleri"), {kSinif, kDers, kOgretmen});
    const Counts groups(db, QStringLiteral("program"), {kSinif, kDers});
    const auto ofLesson = byFold(byTeacher, [](const Offering& o) { return QStringList{o.sinif, o.ders}; });

    QList<QStringList> lines;
    QSet<QStringList> seen;
    for (const Offering& o : inStoreOrder) {
        if (seen.contains({o.sinif, o.ders})) continue;
        seen.insert({o.sinif, o.ders});
        const QString fold = storeFold({o.sinif, o.ders});
        QString teacherLines;
        int pupils = 0;
        for (const Offering* d : ofLesson.value(fold)) {
            // Enrolments are counted per teacher, so they can be added up: 12 and 9 give 21. The
            // timetable count below leaves the teacher out and is taken once for the pair.
            const int n = enrolments.count({o.sinif, o.ders, d->ogretmen});
            appendLine(teacherLines, d->ogretmen + kDash + QString::number(n));
            pupils += n;
        }
        lines << QStringList{o.sinif, o.ders, teacherLines, QString::number(pupils),
                             QString::number(groups.count({o.sinif, o.ders}))};
    }
    return lines;
}

// One line per lesson, in the order of first occurrence, with its classes listed twice: once with
// pupils and once with timetable rows, each list followed by its total.
QList<QStringList> DersAl(Store& db) {
    const QList<Offering> inStoreOrder = offerings(db, QStringLiteral("rowid"));
    const QList<Offering> byClass = offerings(db, QStringLiteral(R"("drssınıf")"));
    const Counts enrolments(db, QStringLiteral("ögrencidersleri"), {kSinif, kDers});
    const Counts groups(db, QStringLiteral("program"), {kSinif, kDers});
    const auto ofLesson = byFold(byClass, [](const Offering& o) { return QStringList{o.ders}; });

    QList<QStringList> lines;
    QSet<QString> seen;
    for (const Offering& o : inStoreOrder) {
        if (seen.contains(o.ders)) continue;
        seen.insert(o.ders);
        const QString fold = storeFold({o.ders});
        QString pupilLines, groupLines, previous;
        int pupils = 0, groupTotal = 0;
        for (const Offering* d : ofLesson.value(fold)) {
            // A class comes up again when several teachers give the lesson there, and the counts
            // here ignore the teacher. Class order puts such rows side by side, so comparing with
            // the previous one is enough. With two teachers in a class of 15 and one in a class of
            // 10, the total is 25, not 40.
            if (d->sinif == previous) continue;
            previous = d->sinif;
            const int n = enrolments.count({d->sinif, o.ders});
            appendLine(pupilLines, d->sinif + kDash + QString::number(n));
            pupils += n;
            const int g = groups.count({d->sinif, o.ders});
            appendLine(groupLines, d->sinif + kDash + QString::number(g));
            groupTotal += g;
        }
        lines << QStringList{o.ders, pupilLines, QString::number(pupils), groupLines, QString::number(groupTotal)};
    }
    return lines;
}

}  // namespace StatisticsStore
