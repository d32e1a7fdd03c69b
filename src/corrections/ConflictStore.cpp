/*
 * Finds the enrolments in "ögrencidersleri" that have no slot and lists the course groups of
 * "program" and "dersler" that can replace them. The keyed statements take condition and bound
 * values from KeyMatch objects, so where() and values() must be joined in the same order. The
 * lists are plain values without row ids: a row picked from one goes back into DersDegistir or
 * GrupDegistir, which look the enrolment up again by its key texts. Nothing is kept between calls;
 * a GroupCounts lives only as long as the making of one list.
 */
#include "ConflictStore.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "GroupCount.h"
#include "GroupKey.h"
#include "OfferingKey.h"
#include "PlacementStore.h"
#include "PupilKey.h"
#include "store/Store.h"

namespace ConflictStore {

namespace {

const QString kEnrolments = QStringLiteral("ögrencidersleri");

// The pupil of these windows: number and name, never class or branch.
KeyMatch pupilMatch(const QString& ogrNo, const QString& adSoyad) {
    return PupilKey{{}, {}, ogrNo, adSoyad}.match(PupilKey::No | PupilKey::Ad, Nulls::NoMatch);
}

ProgramGroup programGroup(const Query& q) {
    return {q.text(u"drssınıf"), q.text(u"dersadı"), q.text(u"grup"), q.text(u"ögretmen"),
            q.text(u"derslik"),  q.text(u"gün"),     q.text(u"saat")};
}

// The offering's three texts come first and the group last, unlike in ProgramGroup. Since all are
// strings, a swapped pair would still compile but count the wrong key.
GroupKey groupKeyOf(const ProgramGroup& g) {
    return {{g.drsSinif, g.dersAdi, g.ogretmen}, g.grup};
}

// The enrolments of every group key among the rows of a class level, from one read: a count statement
// per listed group would go through the enrolments each time. Keys fold as the store's "=" compares;
// a row with a NULL key column is counted by no group, as the count statement would not find it.
class GroupCounts {
public:
    // `within` must cover every group asked for later: a group outside it counts 0 even when it
    // has enrolments. The callers pass the condition that also selects their "program" rows.
    GroupCounts(Store& store, const KeyMatch& within) {
        const KeyColumns cols = GroupKey::columns(GroupKey::Whole, Nulls::NoMatch);
        Query q = store.query(QStringLiteral(R"(SELECT )") + cols.list() +
                                  QStringLiteral(R"( FROM "ögrencidersleri" WHERE )") + within.where(),
                              within.values());
        while (q.next())
            if (const std::optional<QString> key = cols.fold(q)) ++counts_[*key];
    }
    // A key never met gives 0. Key parts and null rule must stay those of the constructor's
    // columns, or the folds would not meet.
    int count(const ProgramGroup& g) const {
        return counts_.value(groupKeyOf(g).match(GroupKey::Whole, Nulls::NoMatch).fold());
    }

private:
    QHash<QString, int> counts_;
};

const QString kProgramColumns =
    QStringLiteral(R"("drssınıf", "dersadı", "grup", "ögretmen", "derslik", "gün", "saat")");

}  // namespace

// Both must be empty: an enrolment with a day but no block is not a conflict.
bool isConflict(const QString& gun, const QString& saat) {
    return gun.isEmpty() && saat.isEmpty();
}

QList<Conflict> CakisanOgrenciAl(Store& store) {
    QList<Conflict> out;
    Query q = store.query(QStringLiteral(R"(SELECT "ögrsınıf", "ögrno", "adsoyad", "drssınıf", "dersadı", "grup",
        "ögretmen", "gün", "saat" FROM "ögrencidersleri" ORDER BY rowid)"));
    while (q.next()) {
        if (!isConflict(q.text(u"gün"), q.text(u"saat"))) continue;
        out.append({q.text(u"ögrsınıf"), q.text(u"ögrno"), q.text(u"adsoyad"), q.text(u"drssınıf"), q.text(u"dersadı"),
                    q.text(u"grup"), q.text(u"ögretmen")});
    }
    return out;
}

QList<Course> OgrKursAl(Store& store, const QString& ogrNo, const QString& adSoyad) {
    const KeyMatch m = pupilMatch(ogrNo, adSoyad);
    QList<Course> out;
    Query q = store.query(QStringLiteral(R"(SELECT "ögrno", "adsoyad", "drssınıf", "dersadı", "grup", "ögretmen",
        "derslik", "gün", "saat" FROM "ögrencidersleri" WHERE )") +
                              m.where() + QStringLiteral(" ORDER BY rowid"),
                          m.values());
    while (q.next())
        out.append({q.text(u"ögrno"), q.text(u"adsoyad"), q.text(u"drssınıf"), q.text(u"dersadı"), q.text(u"grup"),
                    q.text(u"ögretmen"), q.text(u"derslik"), q.text(u"gün"), q.text(u"saat")});
    return out;
}

QList<ProgramGroup> MusaitKursAl(Store& store, const QString& drsSinif, const QList<Slot>& busy) {
    const KeyMatch level = OfferingKey{drsSinif, {}, {}}.match(OfferingKey::Sinif, Nulls::NoMatch);
    const GroupCounts counts(store, level);
    QList<ProgramGroup> out;
    QSet<QStringList> listed;
    Query q = store.query(QStringLiteral("SELECT ") + kProgramColumns + QStringLiteral(R"( FROM "program" WHERE )") +
                              level.where() + QStringLiteral(" ORDER BY rowid"),
                          level.values());
    while (q.next()) {
        ProgramGroup g = programGroup(q);
        // The busy test comes before the key is noted. A group with two rows, the first at a busy
        // slot and the second at a free one, is thus still listed, with the free slot; noted
        // first, it would be lost.
        if (std::any_of(busy.begin(), busy.end(), [&](const Slot& s) { return s.gun == g.gun && s.saat == g.saat; }))
            continue;
        // Exact texts: two spellings that differ in letter case are both listed, and both get the
        // same count, because the counts fold case.
        const QStringList key{g.drsSinif, g.dersAdi, g.grup, g.ogretmen};
        if (listed.contains(key)) continue;
        listed.insert(key);
        g.count = counts.count(g);
        out.append(g);
    }
    return out;
}

QList<ProgramGroup> DersPrgAl(Store& store, const QString& drsSinif, const QString& dersAdi) {
    const KeyMatch lesson =
        OfferingKey{drsSinif, dersAdi, {}}.match(OfferingKey::Sinif | OfferingKey::Ders, Nulls::NoMatch);
    // The teacher is not in this condition, yet the counts stay apart by teacher, as the group key
    // holds it.
    const GroupCounts counts(store, lesson);
    QList<ProgramGroup> out;
    Query q = store.query(QStringLiteral("SELECT ") + kProgramColumns + QStringLiteral(R"( FROM "program" WHERE )") +
                              lesson.where() + QStringLiteral(" ORDER BY rowid"),
                          lesson.values());
    while (q.next()) {
        ProgramGroup g = programGroup(q);
        g.count = counts.count(g);
        out.append(g);
    }
    return out;
}

bool DersDegistir(Store& store, const Conflict& conflict, const ProgramGroup& picked) {
    // The conflict's group is not part of the match, so enrolments of the pupil in several groups
    // of the offering can all be found; the loop below chooses among them.
    const KeyMatch m =
        PupilKey{conflict.ogrSinif, {}, conflict.ogrNo, conflict.adSoyad}.match(
            PupilKey::Sinif | PupilKey::No | PupilKey::Ad, Nulls::NoMatch) +
        OfferingKey{conflict.drsSinif, conflict.dersAdi, conflict.ogretmen}.match(OfferingKey::Whole, Nulls::NoMatch);
    // The conflict's own enrolment: one without a slot first; only when none is left, the first.
    std::optional<qint64> target;
    Query q = store.query(QStringLiteral(R"(SELECT rowid AS "id", "gün", "saat" FROM "ögrencidersleri" WHERE )") +
                              m.where() + QStringLiteral(" ORDER BY rowid"),
                          m.values());
    // With rows 4 (has a slot), 7 and 9 (both without), target is first 4, then 7, and the loop
    // ends there. With only 4 and 5, both placed, it stays 4.
    while (q.next()) {
        const qint64 id = q.text(u"id").toLongLong();
        if (isConflict(q.text(u"gün"), q.text(u"saat"))) {
            target = id;
            break;
        }
        if (!target) target = id;
    }
    if (!target) return false;
    // Written by row id, not by the key, so that other enrolments matching the same key keep their
    // group and slot.
    store.exec(QStringLiteral(R"(UPDATE "ögrencidersleri" SET "drssınıf" = ?, "dersadı" = ?, "grup" = ?, "ögretmen" = ?,
        "derslik" = ?, "gün" = ?, "saat" = ? WHERE rowid = ?)"),
               {picked.drsSinif, picked.dersAdi, picked.grup, picked.ogretmen, picked.derslik, picked.gun, picked.saat,
                *target});
    return true;
}

int DersSil(Store& store, const QString& ogrNo, const QString& adSoyad, const QString& drsSinif, const QString& dersAdi,
            const QString& ogretmen) {
    // Group and slot are not in the condition, so the pupil's enrolments in every group of the
    // offering go together.
    const KeyMatch m =
        OfferingKey{drsSinif, dersAdi, ogretmen}.match(OfferingKey::Whole, Nulls::NoMatch) + pupilMatch(ogrNo, adSoyad);
    return m.deleteFrom(store, kEnrolments);
}

bool DurumKontrol(const QList<Course>& pupilCourses, const QString& dersAdi, const QString& gun, const QString& saat) {
    // Enrolments under the same lesson name are passed over, whatever their class level or
    // teacher; otherwise the enrolment being moved could clash with itself.
    return std::any_of(pupilCourses.begin(), pupilCourses.end(),
                       [&](const Course& c) { return c.dersAdi != dersAdi && c.gun == gun && c.saat == saat; });
}

QList<GroupChoice> DersGrupAl(Store& store, const Course& enrolment, const std::function<void()>& yield) {
    const OfferingKey offering{enrolment.drsSinif, enrolment.dersAdi, enrolment.ogretmen};
    const KeyMatch m = offering.match(OfferingKey::Whole, Nulls::NoMatch);
    const QList<Row> offeringRows =
        store.select(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen", "grupsayısı" FROM "dersler" WHERE )") +
                         m.where() + QStringLiteral(" ORDER BY rowid"),
                     m.values());
    if (offeringRows.isEmpty()) return {};
    // The slot of each group: its last program row. The group names compare as the store's "=".
    QHash<QString, PlacementStore::Slot> groupSlots;
    {
        Query q = store.query(QStringLiteral(R"(SELECT "grup", "gün", "saat", "derslik" FROM "program" WHERE )") +
                                  m.where() + QStringLiteral(R"( AND "grup" IS NOT NULL ORDER BY rowid)"),
                              m.values());
        // Rows come in rowid order and each overwrites the one before, which leaves a group's last
        // row.
        while (q.next())
            groupSlots[storeFold({q.text(u"grup")})] = {q.text(u"gün"), q.text(u"saat"), q.text(u"derslik")};
    }
    // The pupil's enrolments, read once: what the "DOLU" test looks at.
    const QList<Course> pupilCourses = OgrKursAl(store, enrolment.ogrNo, enrolment.adSoyad);
    QList<GroupChoice> out;
    for (const Row& row : offeringRows) {
        const int n = GroupCount::read(row.text(u"grupsayısı"));
        // A count of 3 with the enrolment in 2.GRUP offers 1.GRUP and 3.GRUP. A count of 0 offers
        // nothing.
        for (int i = 1; i <= n; ++i) {
            const QString name = PlacementStore::groupName(i);
            if (name == enrolment.grup) continue;
            const PlacementStore::Slot slot = groupSlots.value(storeFold({name}));
            // A group without a "program" row is still offered, with a default slot. The room
            // comes before day and block here, but after them in the slot filled above.
            GroupChoice c{row.text(u"drssınıf"),
                          row.text(u"dersadı"),
                          name,
                          row.text(u"ögretmen"),
                          slot.derslik,
                          slot.gun,
                          slot.saat};
            // The enrolment's own spelling of the lesson is passed, not the "dersler" row's: the
            // test is exact, and the two may differ in letter case.
            c.dolu = DurumKontrol(pupilCourses, enrolment.dersAdi, c.gun, c.saat);
            out.append(c);
        }
        // All store reads are done before this loop, so whatever yield runs cannot change the list
        // halfway.
        if (yield) yield();
    }
    return out;
}

int GrupDegistir(Store& store, const Course& enrolment, const GroupChoice& picked) {
    // The group is matched apart from the offering and the pupil because its null rule differs:
    // NULL counts as "" for the group but matches nothing in the other columns.
    const KeyMatch m = OfferingKey{enrolment.drsSinif, enrolment.dersAdi, enrolment.ogretmen}.match(OfferingKey::Whole,
                                                                                                    Nulls::NoMatch) +
                       pupilMatch(enrolment.ogrNo, enrolment.adSoyad);
    // A group never written is found as "", as the list shows it.
    const KeyMatch group = GroupKey{{}, enrolment.grup}.match(GroupKey::Grup, Nulls::AsEmpty);
    // The offering's columns are not written, since the move stays inside it. Values are bound in
    // statement order: the four new ones, then the offering and pupil, then the old group.
    return store.exec(QStringLiteral(R"(UPDATE "ögrencidersleri" SET "grup" = ?, "derslik" = ?, "gün" = ?, "saat" = ?
        WHERE )") + m.where() +
                          QStringLiteral(" AND ") + group.where(),
                      QVariantList{picked.grup, picked.derslik, picked.gun, picked.saat} + m.values() + group.values());
}

}  // namespace ConflictStore
