/*
 * Reads, saves and deletes enrolments by building key matches and, for whole lists, looking rows
 * up in a KeyIndex read once per call. Both saves end in writeEnrolment, which either inserts or
 * rewrites one row and hands back its id, so that the index can be kept in step. Both deletions
 * first collect row ids and only then remove them through deleteRows. The two sides differ mainly
 * in which columns filter the index and which are looked up in it.
 */
#include "EnrolmentStore.h"

#include <QSet>
#include <algorithm>
#include <optional>

#include "KeyIndex.h"
#include "store/Store.h"

namespace EnrolmentStore {

namespace {

const QString kPupils = QStringLiteral("ögrenciler");
const QString kEnrolments = QStringLiteral("ögrencidersleri");
const QString kAbsences = QStringLiteral("devamsızlık");

constexpr PupilKey::Columns kNumberAndName = PupilKey::No | PupilKey::Ad;

// NULL counts as empty in every offering match made here, which has to agree with the columns()
// calls that build the indexes.
KeyMatch offeringMatch(const OfferingKey& o, OfferingKey::Columns which) {
    return o.match(which, Nulls::AsEmpty);
}

// Serves both tables, since ögrenciler and ögrencidersleri name the four pupil columns alike. An
// empty `where` reads the whole table, and then `values` must be empty too.
QList<PupilKey> readPupils(Store& store, const QString& table, const QString& where, const QVariantList& values) {
    QList<PupilKey> pupils;
    Query q =
        store.query(QStringLiteral(R"(SELECT "ögrsınıf", "şube", "ögrno", "adsoyad" FROM %1%2 ORDER BY rowid)")
                        .arg(Store::quote(table), where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                    values);
    while (q.next()) pupils.append(PupilKey::from(q));
    return pupils;
}

// Writes the pupil and the offering into an enrolment found by a save, or adds one; returns its row id.
qint64 writeEnrolment(Store& store, std::optional<qint64> found, const PupilKey& pupil, const OfferingKey& offering) {
    // Pupil values first, then offering values: both statements below list their seven columns in
    // this order.
    const QVariantList values = pupil.match(PupilKey::Whole, Nulls::AsEmpty).values() +
                                offering.match(OfferingKey::Whole, Nulls::AsEmpty).values();
    if (!found) {
        store.exec(QStringLiteral(R"(INSERT INTO "ögrencidersleri" ("ögrsınıf", "şube", "ögrno", "adsoyad",
                                     "drssınıf", "dersadı", "ögretmen") VALUES (?, ?, ?, ?, ?, ?, ?))"),
                   values);
        return store.lastInsertRowId();
    }
    // The old offering has to be read before the update overwrites it, as it decides whether the
    // placement survives. If a row moves from one teacher to another, group, day and block are
    // emptied; if only the pupil's branch changed, they stay.
    const OfferingKey before = OfferingKey::from(store.first(
        QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen" FROM "ögrencidersleri" WHERE rowid = ?)"),
        {*found}));
    // A group of another offering is no group of this one: the enrolment waits to be placed again.
    const QString unplace = before.sameAs(offering, OfferingKey::Whole)
                                ? QString()
                                : QStringLiteral(R"(, "grup" = '', "gün" = '', "saat" = '')");
    // The emptied columns are written as literals and add no placeholder, so the row id is the
    // eighth value in both cases.
    store.exec(QStringLiteral(R"(UPDATE "ögrencidersleri" SET "ögrsınıf" = ?, "şube" = ?, "ögrno" = ?, "adsoyad" = ?,
                                 "drssınıf" = ?, "dersadı" = ?, "ögretmen" = ?)") +
                   unplace + QStringLiteral(" WHERE rowid = ?"),
               values + QVariantList{*found});
    return *found;
}

// Deletes rows by id, in store order.
void deleteRows(Store& store, const QString& table, const QSet<qint64>& ids) {
    // A QSet has no dependable order, so the ids are sorted to make the deletions run the same way
    // each time.
    QList<qint64> sorted(ids.begin(), ids.end());
    std::sort(sorted.begin(), sorted.end());
    for (qint64 id : sorted)
        store.exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(Store::quote(table)), {id});
}

}  // namespace

QList<PupilKey> SinifOgrencileri(Store& store, const QString& sinif) {
    const KeyMatch m = PupilKey{sinif, {}, {}, {}}.match(PupilKey::Sinif, Nulls::AsEmpty);
    return readPupils(store, kPupils, m.where(), m.values());
}

QList<PupilKey> ogrenciler(Store& store) {
    return readPupils(store, kPupils, {}, {});
}

// Reads the pupil columns stored in the enrolments, not those in ögrenciler, so a branch changed
// only in the pupil table does not show here.
QList<PupilKey> DersOgrencileri(Store& store, const OfferingKey& offering) {
    const KeyMatch m = offeringMatch(offering, OfferingKey::Whole);
    return readPupils(store, kEnrolments, m.where(), m.values());
}

QList<OfferingKey> OgrenciDersleri(Store& store, const PupilKey& pupil) {
    const KeyMatch m = byNumberAndName(pupil);
    QList<OfferingKey> offerings;
    Query q = store.query(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen" FROM "ögrencidersleri" WHERE )") +
                              m.where() + QStringLiteral(" ORDER BY rowid"),
                          m.values());
    while (q.next()) offerings.append(OfferingKey::from(q));
    return offerings;
}

// The one definition of whose enrolment a row is; the counts, the saves and the deletions go
// through it.
KeyMatch byNumberAndName(const PupilKey& pupil) {
    return pupil.match(kNumberAndName, Nulls::AsEmpty);
}

int OgrenciDersSay(Store& store, const PupilKey& pupil) {
    return byNumberAndName(pupil).countIn(store, kEnrolments);
}

KeyIndex enrolmentsByPupil(Store& store) {
    return KeyIndex(store, kEnrolments, PupilKey::columns(kNumberAndName, Nulls::AsEmpty));
}

void DersOgrenciEkle(Store& store, const OfferingKey& offering, const QList<PupilKey>& pupils) {
    // The enrolments of the lesson by pupil, read once and kept true while writing: a pupil listed
    // twice finds the row the first one wrote.
    const KeyMatch lesson = offeringMatch(offering, OfferingKey::Ders);
    // The last argument limits the reading to this lesson. The lesson column is still part of the
    // index key, because the lookups below join pupil and lesson in that same order.
    KeyIndex found(store, kEnrolments, PupilKey::columns(kNumberAndName, Nulls::AsEmpty) + lesson.columns(), lesson);
    for (const PupilKey& p : pupils) {
        const KeyMatch key = byNumberAndName(p) + lesson;
        const QList<qint64> rows = found.rows(key);
        // Only the first row found is rewritten; further enrolments of the same pupil in this
        // lesson stay as they are.
        const qint64 id =
            writeEnrolment(store, rows.isEmpty() ? std::nullopt : std::optional<qint64>(rows.first()), p, offering);
        // A rewritten row needs no new entry: its number, name and lesson still match the key it
        // was found under.
        if (rows.isEmpty()) found.add(key, id);
    }
}

void DersOgrencileriSil(Store& store, const OfferingKey& offering, const QList<PupilKey>& pupils) {
    // The teacher is left out, so enrolments and absences under another teacher of the same class
    // level and lesson go as well.
    const KeyMatch lesson = offeringMatch(offering, OfferingKey::Sinif | OfferingKey::Ders);
    const KeyColumns pupil = PupilKey::columns(kNumberAndName, Nulls::AsEmpty);
    const KeyIndex enrolments(store, kEnrolments, pupil, lesson);
    const KeyIndex absences(store, kAbsences, pupil, lesson);
    // Ids are gathered in sets, so a pupil listed twice does not cause a second deletion of the
    // same row.
    QSet<qint64> enrolmentIds, absenceIds;
    for (const PupilKey& p : pupils) {
        for (qint64 id : enrolments.rows(byNumberAndName(p))) enrolmentIds.insert(id);
        for (qint64 id : absences.rows(byNumberAndName(p))) absenceIds.insert(id);
    }
    deleteRows(store, kEnrolments, enrolmentIds);
    deleteRows(store, kAbsences, absenceIds);
}

void OgrenciDersEkle(Store& store, const PupilKey& pupil, const QList<OfferingKey>& offerings,
                     const std::function<bool(const OfferingKey&)>& confirmChange) {
    constexpr OfferingKey::Columns kLesson = OfferingKey::Sinif | OfferingKey::Ders;
    // Here the pupil is the filter and the lesson is looked up, the reverse of the offering side.
    KeyIndex found(store, kEnrolments, OfferingKey::columns(kLesson, Nulls::AsEmpty), byNumberAndName(pupil));
    for (const OfferingKey& o : offerings) {
        const KeyMatch key = offeringMatch(o, kLesson);
        // Suppose the pupil lacks a lesson and two teachers' offerings of it at one level are
        // given. The first adds a row and enters it in the index; the second finds that row and
        // asks. A yes puts the second teacher in the same row, a no keeps the first, and either
        // way one enrolment results.
        const QList<qint64> rows = found.rows(key);
        if (rows.isEmpty())
            found.add(key, writeEnrolment(store, std::nullopt, pupil, o));
        else if (confirmChange(o))
            writeEnrolment(store, rows.first(), pupil, o);
    }
}

void OgrenciDersleriSil(Store& store, const PupilKey& pupil, const QList<OfferingKey>& offerings) {
    // Only the lesson name is looked up: an offering of level 9 also takes away the pupil's
    // enrolment in the same lesson at level 10.
    const KeyIndex enrolments(store, kEnrolments, OfferingKey::columns(OfferingKey::Ders, Nulls::AsEmpty),
                              byNumberAndName(pupil));
    QSet<qint64> ids;
    for (const OfferingKey& o : offerings)
        for (qint64 id : enrolments.rows(offeringMatch(o, OfferingKey::Ders))) ids.insert(id);
    deleteRows(store, kEnrolments, ids);
}

}  // namespace EnrolmentStore
