/*
 * Holds the queries and updates behind the manual placement. A placement has no row of its own: it
 * is the group, day, block and room columns of a pupil's enrolment in "ögrencidersleri". Placing
 * fills them and removing empties them, while the enrolment stays, so the applicant counts don't
 * change. Conditions are joined from KeyMatch parts and their values are bound, not written into
 * the SQL. The writing functions return whether an enrolment was found, and none of them opens a
 * transaction, so the caller has to hold one around place.
 */
#include "Frm81ElleGrupYerlestirmeStore.h"

#include "PlacementStore.h"
#include "store/Store.h"

namespace ElleGrupStore {

using PlacementStore::groupMatch;
using PlacementStore::offeringMatch;
using PlacementStore::pupilMatch;

namespace {

// The pupil at a day and block ("gün" and "saat" as the store compares them; NULL matches nothing).
KeyMatch slotMatch(const PupilKey& pupil, const QString& gun, const QString& saat) {
    return pupilMatch(pupil) +
           KeyMatch(KeyColumns({QStringLiteral("gün"), QStringLiteral("saat")}, Nulls::NoMatch), {gun, saat});
}

// The row id of the first enrolment of a match, none when nothing matches.
std::optional<qint64> firstEnrolment(Store& store, const KeyMatch& m) {
    // With several matches the lowest rowid wins, so repeated calls settle on the same row.
    const QString id = store.text(
        QStringLiteral(R"(SELECT rowid FROM "ögrencidersleri" WHERE )") + m.where() + " ORDER BY rowid LIMIT 1",
        m.values());
    // A rowid is a whole number and so never an empty text; empty therefore means that no row was
    // found.
    if (id.isEmpty()) return std::nullopt;
    return id.toLongLong();
}

// Empties the placement of one enrolment, the first that matches; further matches keep theirs.
// Empty texts are written, not NULL, and the pupil then shows as having no group.
bool emptyPlacement(Store& store, const KeyMatch& m) {
    const std::optional<qint64> id = firstEnrolment(store, m);
    if (!id) return false;
    store.exec(QStringLiteral(R"(UPDATE "ögrencidersleri" SET "grup" = '', "gün" = '', "saat" = '', "derslik" = ''
                                 WHERE rowid = ?)"),
               {*id});
    return true;
}

}  // namespace

QList<ProgramRow> programRows(Store& store) {
    QList<ProgramRow> rows;
    Query q = store.query(QStringLiteral(
        R"(SELECT "drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat", "derslik" FROM "program" ORDER BY rowid)"));
    while (q.next()) rows.append({GroupKey::from(q), q.text(u"gün"), q.text(u"saat"), q.text(u"derslik")});
    return rows;
}

QList<OfferingKey> offeringRows(Store& store) {
    QList<OfferingKey> rows;
    Query q = store.query(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen" FROM "dersler" ORDER BY rowid)"));
    while (q.next()) rows.append(OfferingKey::from(q));
    return rows;
}

Counts::Counts(Store& store) {
    const KeyColumns offering = OfferingKey::columns(OfferingKey::Whole, Nulls::NoMatch);
    const KeyColumns group = GroupKey::columns(GroupKey::Whole, Nulls::NoMatch);
    // Grouped by their exact texts in the store (quick), then folded here: the spellings of one key
    // that differ in letter case come together under its fold.
    Query q = store.query(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen", "grup", COUNT(*) AS "n"
                                            FROM "ögrencidersleri"
                                            GROUP BY "drssınıf" COLLATE BINARY, "dersadı" COLLATE BINARY,
                                                     "ögretmen" COLLATE BINARY, "grup" COLLATE BINARY)"));
    // One pass fills both tables. Rows of 12 in A, 9 in B and 4 with an empty group add 25 to the
    // offering, and 12, 9 and 4 to the three group keys. A NULL group gives no group key, but its
    // pupils still count as applicants.
    while (q.next()) {
        const int n = q.text(u"n").toInt();
        if (const std::optional<QString> f = offering.fold(q)) offerings_[*f] += n;
        if (const std::optional<QString> f = group.fold(q)) groups_[*f] += n;
    }
}

int Counts::applicants(const OfferingKey& offering) const {
    // A key that was not counted gives 0. The lookup must fold just as the constructor did, or
    // existing enrolments would show as 0.
    return offerings_.value(offeringMatch(offering).fold());
}

int Counts::members(const GroupKey& group) const {
    return groups_.value(groupMatch(group).fold());
}

// Reads the applicants and then all enrolments of the slot, two queries in place of one clash
// query per pupil, and joins them in memory by the folded pupil key.
QList<Applicant> DersOgrenciAl(Store& store, const GroupKey& group, const QString& gun, const QString& saat) {
    const KeyMatch m = offeringMatch(group.offering);
    QList<Applicant> list;
    Query q = store.query(QStringLiteral(R"(SELECT "ögrsınıf", "şube", "ögrno", "adsoyad", "grup"
                                            FROM "ögrencidersleri" WHERE )") +
                              m.where() + " ORDER BY rowid",
                          m.values());
    while (q.next()) list.append({PupilKey::from(q), q.text(u"grup"), std::nullopt});
    // Emptied placements hold '' as day and block. Without this test a group with no slot would
    // match them and show unplaced lessons as clashes.
    if (gun.isEmpty() && saat.isEmpty()) return list;
    // Every enrolment at the group's day and block, once; each pupil's first one is its clash.
    const KeyColumns pupil = PupilKey::columns(PupilKey::Sinif | PupilKey::No | PupilKey::Ad, Nulls::NoMatch);
    QHash<QString, Clash> first;
    Query c = store.query(QStringLiteral(R"(SELECT "ögrsınıf", "ögrno", "adsoyad", "drssınıf", "dersadı", "ögretmen",
                                                   "grup" FROM "ögrencidersleri" WHERE "gün" = ? AND "saat" = ?
                                            ORDER BY rowid)"),
                          {gun, saat});
    while (c.next()) {
        const std::optional<QString> f = pupil.fold(c);
        // Keeping the first by rowid is the choice CakismaKontrol makes too, so the mark and the
        // question speak of the same lesson.
        if (f && !first.contains(*f)) first.insert(*f, {OfferingKey::from(c), c.text(u"grup")});
    }
    for (Applicant& a : list) {
        const auto it = first.constFind(pupilMatch(a.pupil).fold());
        if (it != first.cend()) a.clash = *it;
    }
    return list;
}

bool marksClash(const Clash& clash, const GroupKey& picked) {
    // The teacher is left out: the same level, lesson and group under another teacher is not
    // marked. With 9, MAT, A against a picked 9, MAT, B the group differs, so it is.
    return !(clash.offering.sinif == picked.offering.sinif && clash.offering.ders == picked.offering.ders &&
             clash.grup == picked.grup);
}

QList<PupilKey> GrupOgrenciAl(Store& store, const GroupKey& group) {
    const KeyMatch m = groupMatch(group);
    QList<PupilKey> list;
    Query q = store.query(QStringLiteral(R"(SELECT "ögrsınıf", "şube", "ögrno", "adsoyad" FROM "ögrencidersleri"
                                            WHERE )") +
                              m.where() + " ORDER BY rowid",
                          m.values());
    while (q.next()) list.append(PupilKey::from(q));
    return list;
}

std::optional<Clash> CakismaKontrol(Store& store, const PupilKey& pupil, const QString& gun, const QString& saat) {
    // The same rule as in DersOgrenciAl: no day and no block means no slot to clash in.
    if (gun.isEmpty() && saat.isEmpty()) return std::nullopt;
    const KeyMatch m = slotMatch(pupil, gun, saat);
    const Row r = store.first(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen", "grup"
                                                FROM "ögrencidersleri" WHERE )") +
                                  m.where() + " ORDER BY rowid LIMIT 1",
                              m.values());
    if (r.isEmpty()) return std::nullopt;
    return Clash{OfferingKey::from(r), r.text(u"grup")};
}

// Changes an existing enrolment and adds none, so a pupil not enrolled for the offering gives
// false. A pupil in another group of the same offering is moved, as the old group is overwritten.
bool GrubaKaydet(Store& store, const PupilKey& pupil, const PickedGroup& picked) {
    const std::optional<qint64> id = firstEnrolment(store, pupilMatch(pupil) + offeringMatch(picked.group.offering));
    if (!id) return false;
    // The class level as the course group spells it.
    store.exec(QStringLiteral(R"(UPDATE "ögrencidersleri" SET "drssınıf" = ?, "grup" = ?, "gün" = ?, "saat" = ?,
                                        "derslik" = ? WHERE rowid = ?)"),
               {picked.group.offering.sinif, picked.group.grup, picked.gun, picked.saat, picked.derslik, *id});
    return true;
}

bool DersGunSil(Store& store, const PupilKey& pupil, const QString& gun, const QString& saat) {
    return emptyPlacement(store, slotMatch(pupil, gun, saat));
}

bool place(Store& store, const PupilKey& pupil, const PickedGroup& picked, bool giveWay) {
    // The slot is emptied before the new place is written. Afterwards, the new placement would
    // match the same pupil and slot and could be the one emptied.
    if (giveWay) DersGunSil(store, pupil, picked.gun, picked.saat);
    return GrubaKaydet(store, pupil, picked);
}

bool GruptanCikar(Store& store, const PupilKey& pupil, const GroupKey& group) {
    // The day and block are not compared, so the pupil is found by offering and group alone.
    return emptyPlacement(store, pupilMatch(pupil) + groupMatch(group));
}

}  // namespace ElleGrupStore
