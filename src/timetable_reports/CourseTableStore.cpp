/*
 * Reads the timetable tables and shapes them into the teachers, slots, cell texts and headings of
 * the course table. The list from ListBoxOgretmenAl() is meant to be handed to teacherGroups(),
 * whose result has one entry per teacher at the same index. The functions keep no state between
 * calls.
 */
#include "CourseTableStore.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "StoreKey.h"
#include "TimeChart.h"
#include "store/Store.h"

namespace CourseTableStore {

QStringList ListBoxOgretmenAl(Store& db) {
    QStringList teachers;
    QSet<QString> seen;
    // Reading by rowid fixes which of two equal-ranking names comes first; the stable sort below
    // then leaves that order alone.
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
    // Both sides use the folded name as the key, so two spellings of one name each receive the
    // full list. A teacher without rows gets an empty list, which keeps the indexes in step.
    for (const QString& t : teachers) groups << byTeacher.value(storeFold({t}));
    return groups;
}

QString slotHeading(const TimeChart& chart, const QString& gun, const QString& saat) {
    QString text;
    bool taken = false;
    // An entry row assigns the text and an exit row appends to it, so the order of the rows
    // matters. Block "1-2. DERS" with entry 09:00 and then exit 10:30 gives "1-2. DERS", a line
    // break and "(09:00-10:30)".
    for (const TimeChart::Entry& e : chart.rowsOf(saat)) {
        if (e.saat != saat) continue;
        taken = true;
        if (e.durum == QStringLiteral("Giriş"))
            text = saat + kLineBreak + QStringLiteral("(") + e.time(gun) + QStringLiteral("-");
        else if (e.durum == QStringLiteral("Çıkış"))
            text += e.time(gun) + QStringLiteral(")");
    }
    return taken ? text : saat;
}

}  // namespace CourseTableStore
