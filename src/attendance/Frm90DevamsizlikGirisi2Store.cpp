/*
 * Looks up the lesson-day text of a course group with one bound query on program; the lowest rowid
 * decides when several timetable rows match.
 */
#include "Frm90DevamsizlikGirisi2Store.h"

#include "store/Store.h"

namespace Frm90DevamsizlikGirisi2Store {

QString DersGunuAl(Store& store, const Frm90DevamsizlikGirisiStore::CourseGroup& group) {
    return store.text(QStringLiteral(R"(SELECT "gün" FROM "program"
        WHERE "drssınıf" = ? AND "dersadı" = ? AND "ögretmen" = ? AND "grup" = ? ORDER BY rowid LIMIT 1)"),
                      {group.sinif, group.ders, group.ogretmen, group.grup});
}

}  // namespace Frm90DevamsizlikGirisi2Store
