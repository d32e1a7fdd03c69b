#include "CourseTableStore.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "Genel.h"
#include "StoreKey.h"
#include "store/Store.h"

namespace CourseTableStore {

namespace {

// The clock-time columns of the time chart, in day order (day n is column n - 1).
QStringList dayColumns() {
    QStringList days;
    for (int d = 1; d <= 7; ++d) days << dayName(d);
    return days;
}

}  // namespace

QStringList ListBoxOgretmenAl(Store& db) {
    QStringList teachers;
    QSet<QString> seen;
    Query q = db.query(QStringLiteral(R"(SELECT "ögretmen" FROM "program" ORDER BY rowid)"));
    while (q.next()) {
        const QString name = q.text(u"ögretmen");
        if (seen.contains(name)) continue;
        seen.insert(name);
        teachers << name;
    }
    std::stable_sort(teachers.begin(), teachers.end(),
                     [](const QString& a, const QString& b) { return Store::compareNoCase(a, b) < 0; });
    return teachers;
}

QList<Slot> openSlots(Store& db) {
    QList<Slot> openSlotList;
    Query q = db.query(QStringLiteral(R"(SELECT "gün", "saat" FROM "günsaat" ORDER BY rowid)"));
    while (q.next()) openSlotList.append({q.text(u"gün"), q.text(u"saat")});
    return openSlotList;
}

QString groupText(const QString& sinif, const QString& ders, const QString& grup, const QString& derslik) {
    return sinif + kLineBreak + ders + QStringLiteral("-") + grup + kLineBreak + QStringLiteral("(") + derslik +
           QStringLiteral(")");
}

QList<QList<Group>> teacherGroups(Store& db, const QStringList& teachers) {
    QHash<QString, QList<Group>> byTeacher;
    Query q = db.query(QStringLiteral(
        R"(SELECT "drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat", "derslik" FROM "program" ORDER BY rowid)"));
    while (q.next()) {
        byTeacher[storeFold({q.text(u"ögretmen")})].append(
            {q.text(u"gün"), q.text(u"saat"),
             groupText(q.text(u"drssınıf"), q.text(u"dersadı"), q.text(u"grup"), q.text(u"derslik"))});
    }
    QList<QList<Group>> groups;
    for (const QString& t : teachers) groups << byTeacher.value(storeFold({t}));
    return groups;
}

QList<ChartRow> timeChart(Store& db) {
    QStringList columns{Store::quote(QStringLiteral("saat")), Store::quote(QStringLiteral("durum"))};
    const QStringList days = dayColumns();
    for (const QString& d : days) columns << Store::quote(d);
    QList<ChartRow> rows;
    Query q = db.query(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
                       QStringLiteral(R"( FROM "zamançizelgesi" ORDER BY rowid)"));
    while (q.next()) {
        ChartRow row{q.text(u"saat"), q.text(u"durum"), {}};
        for (const QString& d : days) row.times << q.text(d);
        rows.append(row);
    }
    return rows;
}

QString slotHeading(const QList<ChartRow>& chart, const QString& gun, const QString& saat) {
    const int day = dayNumber(gun);
    QString text;
    bool taken = false;
    for (const ChartRow& row : chart) {
        if (row.saat != saat) continue;
        taken = true;
        const QString time = day > 0 ? row.times.value(day - 1) : QString();
        if (row.durum == QStringLiteral("Giriş"))
            text = saat + kLineBreak + QStringLiteral("(") + time + QStringLiteral("-");
        else if (row.durum == QStringLiteral("Çıkış"))
            text += time + QStringLiteral(")");
    }
    return taken ? text : saat;
}

std::optional<QString> AciklamaAl(Store& db) {
    const QList<Row> rows = db.select(QStringLiteral(R"(SELECT "açıklama" FROM "açıklama" ORDER BY rowid LIMIT 1)"));
    if (rows.isEmpty()) return std::nullopt;
    return rows.first()[u"açıklama"];
}

void AciklamaKaydet(Store& db, const QString& aciklama) {
    const QList<Row> rows = db.select(QStringLiteral(R"(SELECT rowid AS "id" FROM "açıklama" ORDER BY rowid LIMIT 1)"));
    if (rows.isEmpty())
        db.exec(QStringLiteral(R"(INSERT INTO "açıklama" ("açıklama") VALUES (?))"), {aciklama});
    else
        db.exec(QStringLiteral(R"(UPDATE "açıklama" SET "açıklama" = ? WHERE rowid = ?)"),
                {aciklama, rows.first().value(u"id")});
}

}  // namespace CourseTableStore
