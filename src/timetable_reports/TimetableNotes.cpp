#include "TimetableNotes.h"

#include "store/Store.h"

namespace TimetableNotes {

QString read(Store& store) {
    return store.text(QStringLiteral(R"(SELECT "açıklama" FROM "açıklama" ORDER BY rowid LIMIT 1)"));
}

void write(Store& store, const QString& note) {
    const Row first = store.first(QStringLiteral(R"(SELECT rowid AS "id" FROM "açıklama" ORDER BY rowid LIMIT 1)"));
    if (first.isEmpty())
        store.exec(QStringLiteral(R"(INSERT INTO "açıklama" ("açıklama") VALUES (?))"), {note});
    else
        store.exec(QStringLiteral(R"(UPDATE "açıklama" SET "açıklama" = ? WHERE rowid = ?)"),
                   {note, first.value(u"id")});
}

}  // namespace TimetableNotes
