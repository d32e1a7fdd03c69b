/*
 * Writes the pupil register and keeps the enrolments and absences in step with it when pupils are
 * deleted or get new keys. The bulk operations first read the tables into key indexes, then write
 * by row id. These indexes are snapshots that the writes do not update, so each call builds its
 * own.
 */
#include "PupilStore.h"

#include "KeyIndex.h"
#include "store/Store.h"

namespace PupilStore {

namespace {
const QString kPupils = QStringLiteral("ögrenciler");
const QString kEnrolments = QStringLiteral("ögrencidersleri");
const QString kAbsences = QStringLiteral("devamsızlık");

KeyColumns pupilColumns() {
    return PupilKey::columns(PupilKey::Whole, Nulls::AsEmpty);
}
}  // namespace

// The check comes before the insert, so adding the same pupil twice leaves one row and returns
// false the second time.
bool addPupil(Store& store, const PupilKey& pupil) {
    if (whole(pupil).existsIn(store, kPupils)) return false;
    store.exec(
        QStringLiteral(R"(INSERT INTO "ögrenciler" ("ögrsınıf", "şube", "ögrno", "adsoyad") VALUES (?, ?, ?, ?))"),
        whole(pupil).values());
    return true;
}

void deletePupils(Store& store, const QList<PupilKey>& pupils, const std::function<void(int)>& progress) {
    // Each table is read once and its rows deleted by id: a statement per pupil and table would scan
    // the table every time.
    const QString tables[] = {kPupils, kEnrolments, kAbsences};
    std::vector<KeyIndex> indexes;
    for (const QString& table : tables) indexes.emplace_back(store, table, pupilColumns());
    // A pupil listed twice does no harm: the index still gives the old ids, and the second DELETE
    // finds no row.
    for (int i = 0; i < pupils.size(); ++i) {
        if (progress && i % 50 == 0) progress(i);
        for (size_t t = 0; t < indexes.size(); ++t)
            for (qint64 id : indexes[t].rows(whole(pupils[i])))
                store.exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(Store::quote(tables[t])), {id});
    }
}

QList<PupilKey> changeKeys(Store& store, const QList<Change>& changes) {
    // ögrenciler must stay first: indexes[0] decides below whether a pupil still exists. The
    // position in this array is also what Write::table stores.
    const QString tables[] = {kPupils, kAbsences, kEnrolments};
    std::vector<KeyIndex> indexes;
    for (const QString& table : tables) indexes.emplace_back(store, table, pupilColumns());
    struct Write {
        int table;
        qint64 id;
        // Points into the caller's list, which stays unchanged until the writes are done.
        const PupilKey* to;
    };
    QList<Write> writes;
    QList<PupilKey> missing;
    for (const Change& c : changes) {
        if (!indexes[0].contains(whole(c.from))) {
            missing << c.from;
            continue;
        }
        for (int t = 0; t < 3; ++t)
            for (qint64 id : indexes[t].rows(whole(c.from))) writes.append({t, id, &c.to});
    }
    // Writing by id keeps swaps apart. If pupils 12 and 15 trade numbers, updates by key would
    // turn 12 into 15 and then both rows into 12; here each row gets only its own new key.
    for (const Write& w : writes)
        store.exec(
            QStringLiteral(R"(UPDATE %1 SET "ögrsınıf" = ?, "şube" = ?, "ögrno" = ?, "adsoyad" = ? WHERE rowid = ?)")
                .arg(Store::quote(tables[w.table])),
            whole(*w.to).values() << w.id);
    return missing;
}

QList<PupilKey> savePhones(Store& store, const QList<Phones>& phones) {
    const KeyIndex pupils(store, kPupils, pupilColumns());
    QList<PupilKey> missing;
    for (const Phones& p : phones) {
        const QList<qint64> ids = pupils.rows(whole(p.pupil));
        // No continue is needed: with no ids the loop below does nothing.
        if (ids.isEmpty()) missing << p.pupil;
        for (qint64 id : ids)
            store.exec(QStringLiteral(R"(UPDATE "ögrenciler" SET "ögrtlf" = ?, "velitlf" = ? WHERE rowid = ?)"),
                       {p.ogrtlf, p.velitlf, id});
    }
    return missing;
}

}  // namespace PupilStore
