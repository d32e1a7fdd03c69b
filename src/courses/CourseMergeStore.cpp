/*
 * Joins several course groups into one new group, rewriting enrolments, absences, timetable rows
 * and offerings in turn. DersOgrenciGoster supplies the pupils of the chosen groups; Birlestir
 * then moves each given pupil, removes the old groups from program, drops offerings left without a
 * group and writes the new group last. It opens no transaction of its own, and a failure between
 * the steps would leave the tables disagreeing unless the caller undoes it.
 */
#include "CourseMergeStore.h"

#include "store/Store.h"

namespace CourseMergeStore {

namespace {

KeyMatch groupMatch(const GroupKey& g) {
    return g.match(GroupKey::Whole, Nulls::NoMatch);
}

KeyMatch pupilMatch(const QString& no, const QString& ad) {
    return PupilKey{{}, {}, no, ad}.match(PupilKey::No | PupilKey::Ad, Nulls::NoMatch);
}

}  // namespace

// The result follows the order of the groups, then store order within each, so a pupil enrolled in
// two of the groups appears twice, each time with that group's key.
QList<Enrolment> DersOgrenciGoster(Store& store, const QList<GroupKey>& groups) {
    QList<Enrolment> out;
    for (const GroupKey& g : groups) {
        const KeyMatch m = groupMatch(g);
        Query q = store.query(QStringLiteral(R"(SELECT "ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf", "dersadı",
                                                       "ögretmen", "grup" FROM "ögrencidersleri" WHERE )") +
                                  m.where() + QStringLiteral(" ORDER BY rowid"),
                              m.values());
        while (q.next()) out << Enrolment{PupilKey::from(q), GroupKey::from(q)};
    }
    return out;
}

void Birlestir(Store& store, const QList<MergePupil>& pupils, const QList<GroupKey>& groups, const NewCourse& course,
               bool clearClashes) {
    const KeyMatch newGroup = groupMatch(course.key);
    for (const MergePupil& p : pupils) {
        const KeyMatch pupil = pupilMatch(p.no, p.ad);
        // Clashing enrolments lose only day and block; their group and room stay. Rows already in
        // the new group are spared, because they belong at that time.
        if (clearClashes) {
            // A row whose key column is NULL is not in the new group: COALESCE keeps it in the clearing.
            store.exec(QStringLiteral(R"(UPDATE "ögrencidersleri" SET "gün" = '', "saat" = '' WHERE )") +
                           pupil.where() + QStringLiteral(R"( AND "gün" = ? AND "saat" = ? AND NOT COALESCE(()") +
                           newGroup.where() + QStringLiteral("), 0)"),
                       pupil.values() + QVariantList{course.gun, course.saat} + newGroup.values());
        }
        // The old group is part of the match, so the pupil's enrolments in other groups are not
        // rewritten. Day and block are not part of it, so a row cleared just above is still found
        // and gets the new time.
        const KeyMatch enrolment = groupMatch(p.old) + pupil;
        enrolment.update(store, QStringLiteral("ögrencidersleri"),
                         QStringLiteral(R"("dersadı" = ?, "ögretmen" = ?, "drssınıf" = ?, "grup" = ?, "gün" = ?,
                                           "saat" = ?, "derslik" = ?)"),
                         {course.key.offering.ders, course.key.offering.ogretmen, course.key.offering.sinif,
                          course.key.grup, course.gun, course.saat, course.derslik});
        // Absences follow the enrolment to the new key, without day, block or room.
        enrolment.update(
            store, QStringLiteral("devamsızlık"),
            QStringLiteral(R"("dersadı" = ?, "ögretmen" = ?, "drssınıf" = ?, "grup" = ?)"),
            {course.key.offering.ders, course.key.offering.ogretmen, course.key.offering.sinif, course.key.grup});
    }
    for (const GroupKey& g : groups) groupMatch(g).deleteFrom(store, QStringLiteral("program"));
    for (const GroupKey& g : groups) {
        // An offering goes only when program holds no more of its groups: if groups 1 and 2 are
        // merged and group 3 remains, its dersler row stays.
        const KeyMatch offering = g.offering.match(OfferingKey::Whole, Nulls::NoMatch);
        if (!offering.existsIn(store, QStringLiteral("program"))) offering.deleteFrom(store, QStringLiteral("dersler"));
    }
    store.exec(QStringLiteral(R"(INSERT INTO "program" ("drssınıf", "dersadı", "grup", "ögretmen", "gün", "saat",
                                                        "derslik") VALUES (?, ?, ?, ?, ?, ?, ?))"),
               {course.key.offering.sinif, course.key.offering.ders, course.key.grup, course.key.offering.ogretmen,
                course.gun, course.saat, course.derslik});
    // This check comes after the removal above. When the new group keeps an old offering whose
    // last groups were merged, that row has just gone and is added again with one group; a row
    // still there is left untouched.
    const KeyMatch newOffering = course.key.offering.match(OfferingKey::Whole, Nulls::NoMatch);
    if (!newOffering.existsIn(store, QStringLiteral("dersler")))
        store.exec(QStringLiteral(R"(INSERT INTO "dersler" ("drssınıf", "dersadı", "ögretmen", "grupsayısı")
                                     VALUES (?, ?, ?, '1'))"),
                   newOffering.values());
}

}  // namespace CourseMergeStore
