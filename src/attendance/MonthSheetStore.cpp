/*
 * Loads and saves teacher month sheets, and lists the teachers and their weekly groups. Names are
 * compared through folded keys: stored rows go through a KeyColumns fold, where a NULL gives no
 * key, names passed in go through storeFold, and the two have to agree for a lookup to hit. The
 * SQL for the 31 day columns is generated from dayColumn(), so reading, inserting and updating
 * share one column order.
 */
#include "MonthSheetStore.h"

#include <QSet>

#include "KeyIndex.h"
#include "MonthSheet.h"
#include "StoreKey.h"
#include "store/Store.h"

namespace MonthSheetStore {

namespace {

const QString kTable = QStringLiteral("DevamTakip");

// A sheet's teacher as the store's "=" finds it: NULL is no name.
KeyColumns teacherColumn() {
    return KeyColumns({QStringLiteral("ögretmen")}, Nulls::NoMatch);
}

const QString& monthCondition() {
    // The two placeholders are bound in this order, year first, then month, by both the load and
    // the save.
    static const QString where = QStringLiteral(R"("yıl" = ? AND "ay" = ?)");
    return where;
}

// "gün1", "gün2", ... "gün31", quoted and joined.
QString dayColumnList() {
    QStringList names;
    for (int d = 1; d <= MonthSheet::kDays; ++d) names << Store::quote(dayColumn(d));
    return names.join(QStringLiteral(", "));
}

QVariantList sheetValues(const QString& yil, const QString& ay, const Sheet& s) {
    // The order serves both the insert and the update: name, year, month, 31 days, total, which
    // makes 35 values for 35 placeholders.
    QVariantList values{s.ogretmen, yil, ay};
    // value(d) gives an empty text past the end of a short list, so the number of values stays
    // fixed.
    for (int d = 0; d < MonthSheet::kDays; ++d) values << s.gunler.value(d);
    values << s.toplam;
    return values;
}

}  // namespace

QString dayColumn(int day) {
    return QStringLiteral("gün") + QString::number(day);
}

QStringList DersOgretmenleri(Store& db) {
    QStringList teachers;
    QSet<QString> seen;
    Query q = db.query(QStringLiteral(R"(SELECT "ögretmen" FROM "dersler" ORDER BY rowid)"));
    while (q.next()) {
        const QString name = q.text(u"ögretmen");
        if (seen.contains(storeFold({name}))) continue;
        seen.insert(storeFold({name}));
        teachers << name;
    }
    return teachers;
}

QList<QStringList> DevamTakipAl(Store& db, const QStringList& teachers, const QString& yil, const QString& ay) {
    QHash<QString, QStringList> last;
    Query q = db.query(QStringLiteral(R"(SELECT "ögretmen", )") + dayColumnList() +
                           QStringLiteral(R"( FROM "DevamTakip" WHERE )") + monthCondition() +
                           QStringLiteral(" ORDER BY rowid"),
                       {yil, ay});
    const KeyColumns key = teacherColumn();
    while (q.next()) {
        const std::optional<QString> fold = key.fold(q);
        if (!fold) continue;
        QStringList days;
        for (int d = 1; d <= MonthSheet::kDays; ++d) days << q.text(dayColumn(d));
        // A later row replaces an earlier one with the same name, so with the rowid order the last
        // one stands.
        last.insert(*fold, days);
    }
    QList<QStringList> sheets;
    // One entry is added per teacher, found or not, so that entry i of the result belongs to
    // teachers[i].
    for (const QString& t : teachers) sheets << last.value(storeFold({t}));
    return sheets;
}

void DevamTakipKaydet(Store& db, const QString& yil, const QString& ay, const QList<Sheet>& sheets) {
    const KeyColumns key = teacherColumn();
    const KeyIndex stored(db, kTable, key, monthCondition(), {yil, ay});
    const QString days = dayColumnList();
    QString set = QStringLiteral(R"("ögretmen" = ?, "yıl" = ?, "ay" = ?)");
    for (int d = 1; d <= MonthSheet::kDays; ++d) set += QStringLiteral(", ") + Store::quote(dayColumn(d)) + " = ?";
    set += QStringLiteral(R"(, "Toplam" = ?)");
    const QString update = QStringLiteral(R"(UPDATE "DevamTakip" SET )") + set + QStringLiteral(" WHERE rowid = ?");
    const QString insert = QStringLiteral(R"(INSERT INTO "DevamTakip" ("ögretmen", "yıl", "ay", )") + days +
                           QStringLiteral(R"(, "Toplam") VALUES ()") +
                           QStringList(3 + MonthSheet::kDays + 1, QStringLiteral("?")).join(u',') + u')';
    for (const Sheet& s : sheets) {
        const QVariantList values = sheetValues(yil, ay, s);
        const QList<qint64> rows = stored.rows(KeyMatch(key, {s.ogretmen}));
        if (rows.isEmpty()) {
            db.exec(insert, values);
            continue;
        }
        // The row id comes last, as the 36th value, for the WHERE of the update.
        for (qint64 id : rows) db.exec(update, values + QVariantList{id});
    }
}

WeeklyGroups::WeeklyGroups(Store& db) {
    const KeyColumns key({QStringLiteral("ögretmen"), QStringLiteral("gün")}, Nulls::NoMatch);
    Query q = db.query(QStringLiteral(R"(SELECT "ögretmen", "gün" FROM "program")"));
    while (q.next())
        if (const std::optional<QString> fold = key.fold(q)) ++counts_[*fold];
}

int WeeklyGroups::count(const QString& ogretmen, const QString& gun) const {
    // Teacher before day, as in the constructor's key; a pair that was not counted gives 0.
    return counts_.value(storeFold({ogretmen, gun}));
}

}  // namespace MonthSheetStore
