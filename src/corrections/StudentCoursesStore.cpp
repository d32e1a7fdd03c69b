/*
 * Runs the SQL behind one pupil's course changes against ögrenciler and ögrencidersleri. Keys are
 * turned into KeyMatch objects, whose where() text and values() go into the statements side by
 * side, so column rules and NULL rules stay with the keys. OgrenciKursDegistir is the composed
 * path: it calls the deletion once per agreed key, then the insertion once. Nothing is kept
 * between calls; the caller's transaction is what makes the steps one change.
 */
#include "StudentCoursesStore.h"

#include <QHash>

#include "store/Store.h"

namespace StudentCoursesStore {

namespace {

// Class level and branch are left empty because the flags select number and name only, so the
// empty fields never reach the statement.
KeyMatch pupilMatch(const QString& no, const QString& ad) {
    return PupilKey{{}, {}, no, ad}.match(PupilKey::No | PupilKey::Ad, Nulls::NoMatch);
}

}  // namespace

QList<PupilRow> OgrenciAl(Store& store, const QString& sinif) {
    // The counts from one read of the enrolments, not a statement per pupil.
    const KeyColumns columns = PupilKey::columns(PupilKey::No | PupilKey::Ad, Nulls::NoMatch);
    // Keyed by the fold of number and name, the same fold the pupil loop asks for below; both
    // sides must use the same columns and NULL rule or every count would come out 0.
    QHash<QString, int> counts;
    Query e = store.query(QStringLiteral("SELECT ") + columns.list() + QStringLiteral(R"( FROM "ögrencidersleri")"));
    while (e.next())
        if (const std::optional<QString> fold = columns.fold(e)) ++counts[*fold];

    QList<PupilRow> rows;
    Query q = store.query(QStringLiteral(R"(SELECT "ögrsınıf", "şube", "ögrno", "adsoyad" FROM "ögrenciler"
                                            WHERE "ögrsınıf" = ? ORDER BY rowid)"),
                          {sinif});
    while (q.next()) {
        PupilRow r{PupilKey::from(q), 0};
        // A pupil whose number or name is NULL has no enrolment that the store would find.
        if (!q.isNull(u"ögrno") && !q.isNull(u"adsoyad"))
            r.ds = counts.value(r.pupil.match(PupilKey::No | PupilKey::Ad, Nulls::NoMatch).fold());
        rows << r;
    }
    return rows;
}

int OgrenciDersSay(Store& store, const QString& no, const QString& ad) {
    return pupilMatch(no, ad).countIn(store, QStringLiteral("ögrencidersleri"));
}

int OgrenciKursSil(Store& store, const QString& no, const QString& ad, const DeletionKey& key) {
    // Two matches are built because the NULL rules differ: class level, lesson, number and name
    // must hold a value, while a NULL group or teacher is found by an empty one.
    const KeyMatch exact =
        OfferingKey{key.sinif, key.ders, {}}.match(OfferingKey::Sinif | OfferingKey::Ders, Nulls::NoMatch) +
        pupilMatch(no, ad);
    const KeyMatch asEmpty =
        GroupKey{{{}, {}, key.ogretmen}, key.grup}.match(GroupKey::Grup | GroupKey::Ogretmen, Nulls::AsEmpty);
    // The values follow the order of the two conditions in the text; swapping one pair without the
    // other would bind them to the wrong columns.
    return store.exec(QStringLiteral(R"(DELETE FROM "ögrencidersleri" WHERE )") + exact.where() +
                          QStringLiteral(" AND ") + asEmpty.where(),
                      exact.values() + asEmpty.values());
}

void OgrenciKursEkle(Store& store, const PupilKey& pupil, const CourseGroups::CourseGroupRow& group) {
    store.exec(QStringLiteral(R"(INSERT INTO "ögrencidersleri" ("ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf",
                                 "dersadı", "grup", "ögretmen", "gün", "saat", "derslik")
                                 VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))"),
               {pupil.sinif, pupil.sube, pupil.no, pupil.ad, group.key.offering.sinif, group.key.offering.ders,
                group.key.grup, group.key.offering.ogretmen, group.gun, group.saat, group.derslik});
}

void OgrenciKursDegistir(Store& store, const PupilKey& pupil, const QList<DeletionKey>& deletions,
                         const CourseGroups::CourseGroupRow& group) {
    // Deleting comes first: if the new group has the same class level, lesson, group and teacher
    // as one of the deletions, the other order would remove the enrolment just added.
    for (const DeletionKey& k : deletions) OgrenciKursSil(store, pupil.no, pupil.ad, k);
    OgrenciKursEkle(store, pupil, group);
}

}  // namespace StudentCoursesStore
