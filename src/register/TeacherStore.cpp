/*
 * Looks for the teacher's record with the lowest rowid, then updates that one or inserts a new
 * one.
 */
#include "TeacherStore.h"

#include "store/Store.h"

namespace TeacherStore {

bool saveDetails(Store& store, const Details& d) {
    // The order must match the column lists of both statements below.
    const QVariantList values{d.ogretmen, d.gorev, d.brans, d.durum, d.gorevyeri, d.kursgorevyeri};
    const QString first = store.text(
        QStringLiteral(R"(SELECT rowid FROM "ögretmenler" WHERE "ögretmen" = ? ORDER BY rowid LIMIT 1)"), {d.ogretmen});
    if (first.isEmpty()) {
        store.exec(QStringLiteral(R"(INSERT INTO "ögretmenler" ("ögretmen", "görev", "branş", "durum", "görevyeri",
                                     "kursgörevyeri") VALUES (?, ?, ?, ?, ?, ?))"),
                   values);
        return true;
    }
    // The rowid found above is bound last, to the seventh placeholder, after the six values.
    store.exec(QStringLiteral(R"(UPDATE "ögretmenler" SET "ögretmen" = ?, "görev" = ?, "branş" = ?, "durum" = ?,
                                 "görevyeri" = ?, "kursgörevyeri" = ? WHERE rowid = ?)"),
               values + QVariantList{first});
    return false;
}

}  // namespace TeacherStore
