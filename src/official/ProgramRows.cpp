/*
 * Loads the whole program table into memory, one entry per record with repeated lessons kept, so
 * an empty table gives an empty list.
 */
#include "ProgramRows.h"

#include "store/Store.h"

QList<ProgramRow> readProgramRows(Store& store) {
    QList<ProgramRow> rows;
    Query q =
        store.query(QStringLiteral(R"(SELECT "ögretmen", "dersadı", "gün", "saat" FROM "program" ORDER BY rowid)"));
    while (q.next()) {
        ProgramRow r;
        r.ogretmen = q[u"ögretmen"];
        r.ogretmenNull = q.isNull(u"ögretmen");
        r.dersadi = q[u"dersadı"];
        r.gun = q[u"gün"];
        r.saat = q[u"saat"];
        rows.append(r);
    }
    return rows;
}
