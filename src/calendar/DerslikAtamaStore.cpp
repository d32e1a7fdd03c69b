#include "DerslikAtamaStore.h"

#include <QSet>

#include "DerslikStore.h"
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

QColor RenkAl(Store& db, const QString& derslik) {
    const QString renk = db.text(
        QStringLiteral(R"(SELECT "renk" FROM "derslik" WHERE "derslik" = ? ORDER BY rowid DESC LIMIT 1)"), {derslik});
    return DerslikStore::roomColour(renk).value_or(QColor(Qt::white));
}

namespace {

// The rows of the teacher in one table whose label matches, read fresh, then written by row id.
int writeRoom(Store& db, const QString& table, const QString& ogretmen, const QSet<QString>& labels,
              const QString& derslik) {
    const QString q = Store::quote(table);
    QList<qint64> matching;
    for (const Row& r : db.select(QStringLiteral(R"(SELECT rowid AS "id", "drssınıf", "dersadı", "grup" FROM )") + q +
                                      QStringLiteral(R"( WHERE "ögretmen" = ? ORDER BY rowid)"),
                                  {ogretmen}))
        if (labels.contains(roomGridLabel(r[u"drssınıf"], r[u"dersadı"], r[u"grup"])))
            matching.append(r[u"id"].toLongLong());
    const QString update = QStringLiteral(R"(UPDATE )") + q + QStringLiteral(R"( SET "derslik" = ? WHERE rowid = ?)");
    for (qint64 id : matching) db.exec(update, {derslik, id});
    return int(matching.size());
}

}  // namespace

int DerslikYaz(Store& db, const QString& ogretmen, const QStringList& labels, const QString& derslik) {
    if (labels.isEmpty()) return 0;
    const QSet<QString> wanted(labels.begin(), labels.end());
    // The empty text, never NULL: no room.
    const QString room = derslik.isNull() ? QStringLiteral("") : derslik;
    return writeRoom(db, QStringLiteral("program"), ogretmen, wanted, room) +
           writeRoom(db, QStringLiteral("ögrencidersleri"), ogretmen, wanted, room);
}

int DerslikSil(Store& db, const QString& ogretmen, const QStringList& labels) {
    return DerslikYaz(db, ogretmen, labels, QStringLiteral(""));
}

}  // namespace DerslikAtamaStore
