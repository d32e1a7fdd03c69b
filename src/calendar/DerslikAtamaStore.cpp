/*
 * Reads and writes the rooms of course groups, matching teachers by a folded name and groups by an
 * exact text label. The readers return rows in rowid order, while groupsByTeacher and RoomColours
 * load a whole table once so that later lookups need no query. Every write, removals included,
 * ends in the list form of DerslikYaz, which applies writeRoom to both tables. writeRoom first
 * gathers the matching row ids and then updates them.
 */
#include "DerslikAtamaStore.h"

#include <QSet>

#include "DerslikStore.h"
#include "StoreKey.h"
#include "store/RowIds.h"
#include "store/Store.h"

namespace DerslikAtamaStore {

QString roomGridLabel(const QString& drssinif, const QString& dersadi, const QString& grup) {
    return drssinif + QStringLiteral(" - ") + dersadi + QStringLiteral("\r\n") + grup;
}

QStringList readTeachers(Store& db) {
    QStringList teachers;
    Query q = db.query(QStringLiteral(R"(SELECT "ögretmen" FROM "dersler" ORDER BY rowid)"));
    while (q.next()) teachers.append(q[u"ögretmen"]);
    return teachers;
}

QList<CourseGroup> teacherGroups(Store& db, const QString& ogretmen) {
    QList<CourseGroup> groups;
    Query q = db.query(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "grup", "gün", "saat", "derslik"
                                         FROM "program" WHERE "ögretmen" = ? ORDER BY rowid)"),
                       {ogretmen});
    while (q.next()) groups.append({q[u"drssınıf"], q[u"dersadı"], q[u"grup"], q[u"gün"], q[u"saat"], q[u"derslik"]});
    return groups;
}

QString teacherFold(const QString& ogretmen) {
    return storeFold({ogretmen});
}

QHash<QString, QList<CourseGroup>> groupsByTeacher(Store& db) {
    QHash<QString, QList<CourseGroup>> groups;
    Query q = db.query(QStringLiteral(R"(SELECT "ögretmen", "drssınıf", "dersadı", "grup", "gün", "saat", "derslik"
                                         FROM "program" ORDER BY rowid)"));
    while (q.next()) {
        // A NULL teacher equals no name.
        if (q.isNull(u"ögretmen")) continue;
        // Spellings of a teacher that differ only in letter case share one key, so their rows form
        // a single list, still in rowid order.
        groups[teacherFold(q.text(u"ögretmen"))].append(
            {q[u"drssınıf"], q[u"dersadı"], q[u"grup"], q[u"gün"], q[u"saat"], q[u"derslik"]});
    }
    return groups;
}

RoomColours::RoomColours(Store& db) {
    Query q = db.query(QStringLiteral(R"(SELECT "derslik", "renk" FROM "derslik" ORDER BY rowid)"));
    // Rows come in rowid order and insert replaces an earlier value, so the last row of a name
    // wins, as in RenkAl. A last row with an unusable colour gives white, even if an earlier row
    // of that name had a valid one.
    while (q.next())
        if (!q.isNull(u"derslik"))
            colours_.insert(storeFold({q.text(u"derslik")}),
                            DerslikStore::roomColour(q.text(u"renk")).value_or(QColor(Qt::white)));
}

QColor RoomColours::colour(const QString& derslik) const {
    return colours_.value(storeFold({derslik}), QColor(Qt::white));
}

QColor RenkAl(Store& db, const QString& derslik) {
    const QString renk = db.text(
        QStringLiteral(R"(SELECT "renk" FROM "derslik" WHERE "derslik" = ? ORDER BY rowid DESC LIMIT 1)"), {derslik});
    // An empty text is no number either, so it also ends as white.
    return DerslikStore::roomColour(renk).value_or(QColor(Qt::white));
}

namespace {

// The rows of the teachers in one table whose label matches, read once, then written by row id. One
// teacher is looked up by the store; several come from one read of the whole table.
int writeRoom(Store& db, const QString& table, const QList<TeacherGroups>& groups, const QString& derslik) {
    // Keyed by the folded teacher name; unite merges the labels when the same teacher appears
    // twice in the list, for instance in different letter case.
    QHash<QString, QSet<QString>> wanted;
    for (const TeacherGroups& g : groups)
        wanted[teacherFold(g.ogretmen)].unite(QSet<QString>(g.labels.begin(), g.labels.end()));
    const QString q = Store::quote(table);
    const QString columns = QStringLiteral(R"(SELECT rowid AS "id", "ögretmen", "drssınıf", "dersadı", "grup" FROM )");
    // Filled inside the block below, whose end destroys the read query before the update of the
    // same table starts.
    QList<qint64> matching;
    {
        Query rows = groups.size() == 1
                         ? db.query(columns + q + QStringLiteral(R"( WHERE "ögretmen" = ? ORDER BY rowid)"),
                                    {groups[0].ogretmen})
                         : db.query(columns + q + QStringLiteral(" ORDER BY rowid"));
        // By place (id, teacher, class, lesson, group): no row object per record on a whole school.
        while (rows.next()) {
            if (rows.isNull(u"ögretmen")) continue;
            // The numbers are positions in the SELECT list above, so its column order must not
            // change without them. A row with "9. SINIF", "MATEMATİK" and "1.GRUP" matches only
            // the label built from exactly these three texts.
            const auto labels = wanted.constFind(teacherFold(rows.text(1)));
            if (labels != wanted.constEnd() &&
                labels->contains(roomGridLabel(rows.text(2), rows.text(3), rows.text(4))))
                matching.append(rows.text(0).toLongLong());
        }
    }
    execForRowIds(db, QStringLiteral("UPDATE ") + q + QStringLiteral(R"( SET "derslik" = ? WHERE rowid IN )"),
                  {derslik}, matching);
    // Counts the rows matched, so a row that already had this room is included.
    return int(matching.size());
}

}  // namespace

int DerslikYaz(Store& db, const QList<TeacherGroups>& groups, const QString& derslik) {
    QList<TeacherGroups> named;
    // Teachers without labels are dropped first: with none left no table is read, and with one
    // left writeRoom can use its narrower query.
    for (const TeacherGroups& g : groups)
        if (!g.labels.isEmpty()) named.append(g);
    if (named.isEmpty()) return 0;
    // The empty text, never NULL: no room.
    const QString room = derslik.isNull() ? QStringLiteral("") : derslik;
    // The result adds up both tables: one program row and twenty placed enrolments give 21.
    return writeRoom(db, QStringLiteral("program"), named, room) +
           writeRoom(db, QStringLiteral("ögrencidersleri"), named, room);
}

int DerslikYaz(Store& db, const QString& ogretmen, const QStringList& labels, const QString& derslik) {
    return DerslikYaz(db, QList<TeacherGroups>{{ogretmen, labels}}, derslik);
}

int DerslikSil(Store& db, const QString& ogretmen, const QStringList& labels) {
    return DerslikYaz(db, ogretmen, labels, QStringLiteral(""));
}

int DerslikSil(Store& db, const QList<TeacherGroups>& groups) {
    return DerslikYaz(db, groups, QStringLiteral(""));
}

}  // namespace DerslikAtamaStore
