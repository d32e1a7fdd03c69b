/*
 * Reduces the timetable's teacher column to distinct names in a single pass over its rows.
 */
#include "TeacherTimetableStore.h"

#include <QSet>

#include "store/Store.h"

namespace TeacherTimetableStore {

QStringList ogretmenler(Store& store) {
    QStringList names;
    // QSet keeps no order, so it only tests membership; rows Ece, Can, Ece leave Ece, Can in
    // names.
    QSet<QString> seen;
    Query q = store.query(QStringLiteral(R"(SELECT "ögretmen" FROM "program" ORDER BY rowid)"));
    while (q.next()) {
        const QString name = q[u"ögretmen"];
        if (seen.contains(name)) continue;
        seen.insert(name);
        names.append(name);
    }
    return names;
}

}  // namespace TeacherTimetableStore
