#include "CourseMergeStore.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>

#include "GroupCount.h"
#include "KeyIndex.h"
#include "PlacementStore.h"
#include "store/Store.h"
#include "text/Text.h"

namespace CourseMergeStore {

namespace {

KeyMatch groupMatch(const GroupKey& g) {
    return g.match(GroupKey::Whole, Nulls::NoMatch);
}

KeyMatch pupilMatch(const QString& no, const QString& ad) {
    return PupilKey{{}, {}, no, ad}.match(PupilKey::No | PupilKey::Ad, Nulls::NoMatch);
}

}  // namespace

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

namespace {

// An enrolment of a pupil of the merge as the merge sees it: its columns as stored (none for NULL).
struct EnrolmentRow {
    qint64 id = 0;
    std::optional<QString> sinif, ders, ogretmen, grup, gun, saat, derslik;
    bool dirty = false;
};

std::optional<QString> column(const Query& q, QStringView name) {
    if (q.isNull(name)) return std::nullopt;
    return q.text(name);
}

QVariant bound(const std::optional<QString>& value) {
    return value ? QVariant(*value) : QVariant();
}

// The store's `"col" = ?`: NULL equals nothing; letter case does not count.
bool equals(const std::optional<QString>& stored, const QString& value) {
    return stored && Text::fold(*stored) == Text::fold(value);
}

bool inGroup(const EnrolmentRow& e, const GroupKey& g) {
    return equals(e.sinif, g.offering.sinif) && equals(e.ders, g.offering.ders) &&
           equals(e.ogretmen, g.offering.ogretmen) && equals(e.grup, g.grup);
}

// The enrolments of the pupils of the merge, from one read of the table, by pupil (number and name).
QHash<QString, QList<EnrolmentRow>> enrolmentsOf(Store& store, const QList<MergePupil>& pupils) {
    QSet<QString> wanted;
    for (const MergePupil& p : pupils) wanted.insert(storeFold({p.no, p.ad}));
    QHash<QString, QList<EnrolmentRow>> out;
    if (wanted.isEmpty()) return out;
    Query q = store.query(QStringLiteral(R"(SELECT rowid AS "id", "ögrno", "adsoyad", "drssınıf", "dersadı", "ögretmen",
                                                   "grup", "gün", "saat", "derslik" FROM "ögrencidersleri"
                                            ORDER BY rowid)"));
    while (q.next()) {
        if (q.isNull(u"ögrno") || q.isNull(u"adsoyad")) continue;
        const QString pupil = storeFold({q.text(u"ögrno"), q.text(u"adsoyad")});
        if (!wanted.contains(pupil)) continue;
        out[pupil] << EnrolmentRow{q.text(u"id").toLongLong(), column(q, u"drssınıf"), column(q, u"dersadı"),
                                   column(q, u"ögretmen"),     column(q, u"grup"),     column(q, u"gün"),
                                   column(q, u"saat"),         column(q, u"derslik")};
    }
    return out;
}

// The dersler rows of the merged groups' offerings whose every group is gone: no program row of the
// offering is left (the new group's included) and each of its groups 1..count was in the merge. An
// offering with a group outside the merge keeps its row, so that group can still be scheduled.
void removeMergedOfferings(Store& store, const QList<GroupKey>& groups) {
    QHash<QString, QSet<QString>> mergedNames;  // by offering fold: the folds of its merged group names
    QList<OfferingKey> offerings;
    for (const GroupKey& g : groups) {
        const QString offering = g.offering.match(OfferingKey::Whole, Nulls::NoMatch).fold();
        if (!mergedNames.contains(offering)) offerings << g.offering;
        mergedNames[offering].insert(storeFold({g.grup}));
    }
    for (const OfferingKey& o : offerings) {
        const KeyMatch offering = o.match(OfferingKey::Whole, Nulls::NoMatch);
        if (offering.existsIn(store, QStringLiteral("program"))) continue;
        const QSet<QString>& merged = mergedNames[offering.fold()];
        QList<qint64> emptied;
        for (const Row& row :
             store.select(QStringLiteral(R"(SELECT rowid AS "id", "grupsayısı" FROM "dersler" WHERE )") +
                              offering.where() + QStringLiteral(" ORDER BY rowid"),
                          offering.values())) {
            const int count = GroupCount::read(row.text(u"grupsayısı"));
            // More groups than were merged cannot all be among them.
            bool all = count <= merged.size();
            for (int n = 1; all && n <= count; ++n) all = merged.contains(storeFold({PlacementStore::groupName(n)}));
            if (all) emptied << row[u"id"].toLongLong();
        }
        for (qint64 id : emptied) store.exec(QStringLiteral(R"(DELETE FROM "dersler" WHERE rowid = ?)"), {id});
    }
}

}  // namespace

void Birlestir(Store& store, const QList<MergePupil>& pupils, const QList<GroupKey>& groups, const NewCourse& course,
               bool clearClashes) {
    // The enrolments: each pupil row's statements (the clearing, the move) worked out on the pupils'
    // rows read once, in the same order, then every changed row written once by its row id. A
    // statement per pupil row would go through the whole table each time.
    QHash<QString, QList<EnrolmentRow>> enrolments = enrolmentsOf(store, pupils);
    for (const MergePupil& p : pupils) {
        QList<EnrolmentRow>& rows = enrolments[storeFold({p.no, p.ad})];
        if (clearClashes)
            for (EnrolmentRow& e : rows)
                if (equals(e.gun, course.gun) && equals(e.saat, course.saat) && !inGroup(e, course.key)) {
                    e.gun = e.saat = QString();
                    e.dirty = true;
                }
        for (EnrolmentRow& e : rows)
            if (inGroup(e, p.old)) {
                e.sinif = course.key.offering.sinif;
                e.ders = course.key.offering.ders;
                e.ogretmen = course.key.offering.ogretmen;
                e.grup = course.key.grup;
                e.gun = course.gun;
                e.saat = course.saat;
                e.derslik = course.derslik;
                e.dirty = true;
            }
    }
    QList<const EnrolmentRow*> changed;
    for (const QList<EnrolmentRow>& rows : std::as_const(enrolments))
        for (const EnrolmentRow& e : rows)
            if (e.dirty) changed << &e;
    std::sort(changed.begin(), changed.end(),
              [](const EnrolmentRow* a, const EnrolmentRow* b) { return a->id < b->id; });
    for (const EnrolmentRow* e : changed)
        store.exec(QStringLiteral(R"(UPDATE "ögrencidersleri" SET "drssınıf" = ?, "dersadı" = ?, "ögretmen" = ?,
                                     "grup" = ?, "gün" = ?, "saat" = ?, "derslik" = ? WHERE rowid = ?)"),
                   {bound(e->sinif), bound(e->ders), bound(e->ogretmen), bound(e->grup), bound(e->gun), bound(e->saat),
                    bound(e->derslik), e->id});

    // The absences of each pupil row's old group take the new key; a row moved keeps following its
    // key, so that a later pupil row of the new group finds it as the store would.
    if (!pupils.isEmpty()) {
        const KeyColumns absenceKey = PupilKey::columns(PupilKey::No | PupilKey::Ad, Nulls::NoMatch) +
                                      GroupKey::columns(GroupKey::Whole, Nulls::NoMatch);
        KeyIndex absences(store, QStringLiteral("devamsızlık"), absenceKey);
        for (const MergePupil& p : pupils) {
            const KeyMatch from = pupilMatch(p.no, p.ad) + groupMatch(p.old);
            const KeyMatch to = pupilMatch(p.no, p.ad) + groupMatch(course.key);
            const QList<qint64> ids = absences.rows(from);
            for (qint64 id : ids)
                store.exec(QStringLiteral(R"(UPDATE "devamsızlık" SET "dersadı" = ?, "ögretmen" = ?, "drssınıf" = ?,
                                             "grup" = ? WHERE rowid = ?)"),
                           {course.key.offering.ders, course.key.offering.ogretmen, course.key.offering.sinif,
                            course.key.grup, id});
            if (from.fold() == to.fold()) continue;
            for (qint64 id : ids) {
                absences.takeFirst(from);
                absences.add(to, id);
            }
        }
    }
    for (const GroupKey& g : groups) groupMatch(g).deleteFrom(store, QStringLiteral("program"));
    store.exec(QStringLiteral(R"(INSERT INTO "program" ("drssınıf", "dersadı", "grup", "ögretmen", "gün", "saat",
                                                        "derslik") VALUES (?, ?, ?, ?, ?, ?, ?))"),
               {course.key.offering.sinif, course.key.offering.ders, course.key.grup, course.key.offering.ogretmen,
                course.gun, course.saat, course.derslik});
    removeMergedOfferings(store, groups);
    // A row the new group's offering has already keeps its count.
    const KeyMatch newOffering = course.key.offering.match(OfferingKey::Whole, Nulls::NoMatch);
    if (!newOffering.existsIn(store, QStringLiteral("dersler")))
        store.exec(QStringLiteral(R"(INSERT INTO "dersler" ("drssınıf", "dersadı", "ögretmen", "grupsayısı")
                                     VALUES (?, ?, ?, '1'))"),
                   newOffering.values());
}

}  // namespace CourseMergeStore
