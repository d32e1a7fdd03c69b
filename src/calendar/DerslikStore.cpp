/*
 * Reads, adds, changes and deletes rows of the table "derslik", and converts between a colour and
 * its stored decimal text. Names are compared by the SQL statements themselves, and rowid gives
 * the rows their order.
 */
#include "DerslikStore.h"

#include "store/Store.h"
#include "text/Text.h"

namespace DerslikStore {

QString roomColourText(const QColor& colour) {
    return QString::number(Text::windowsFromColor(colour));
}

std::optional<QColor> roomColour(const QString& renk) {
    bool ok = false;
    // Spaces around the number are accepted. An empty text fails the conversion, while "-1" and
    // "16777216" convert but fall outside the range; all three give no colour.
    const qlonglong value = renk.trimmed().toLongLong(&ok);
    if (!ok || value < 0 || value > 0xFFFFFF) return std::nullopt;
    return Text::colorFromWindows(value);
}

QList<Room> readRooms(Store& db) {
    QList<Room> rooms;
    Query q = db.query(QStringLiteral(R"(SELECT "derslik", "renk" FROM "derslik" ORDER BY rowid)"));
    while (q.next()) rooms.append({q[u"derslik"], q[u"renk"]});
    return rooms;
}

bool roomExists(Store& db, const QString& derslik) {
    return db.exists(QStringLiteral(R"(SELECT 1 FROM "derslik" WHERE "derslik" = ?)"), {derslik});
}

void DerslikKaydet(Store& db, const QString& derslik, const QColor& renk) {
    const QString first =
        db.text(QStringLiteral(R"(SELECT rowid FROM "derslik" WHERE "derslik" = ? ORDER BY rowid LIMIT 1)"), {derslik});
    // The row id is read as text, so an empty text means that no row has this name.
    if (first.isEmpty())
        db.exec(QStringLiteral(R"(INSERT INTO "derslik" ("derslik", "renk") VALUES (?, ?))"),
                {derslik, roomColourText(renk)});
    else
        db.exec(QStringLiteral(R"(UPDATE "derslik" SET "derslik" = ?, "renk" = ? WHERE rowid = ?)"),
                {derslik, roomColourText(renk), first.toLongLong()});
}

int DerslikSil(Store& db, const QString& derslik) {
    return db.exec(QStringLiteral(R"(DELETE FROM "derslik" WHERE "derslik" = ?)"), {derslik});
}

}  // namespace DerslikStore
