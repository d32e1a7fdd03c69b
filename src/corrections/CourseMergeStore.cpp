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

// The number of a group name "n.GRUP" (letter case not counting, as the store compares); 0 for any
// other name ("A", "01.GRUP", "").
int groupNumber(const QString& name) {
    const qsizetype dot = name.indexOf(u'.');
    if (dot <= 0) return 0;
    bool ok = false;
    const int n = name.left(dot).toInt(&ok);
    if (!ok || n < 1 || n > GroupCount::kMost) return 0;
    return storeFold({name}) == storeFold({PlacementStore::groupName(n)}) ? n : 0;
}

// An offering the merge touches (one of the merged groups' or the new group's) and what becomes of
// its groups. Every window (timetable, quick fill, placement, group change) takes an offering's groups
// to be 1..its count, so the merge keeps that true: the groups left are numbered again from 1 in their
// order, the new group keeping its own number where it can.
struct OfferingPlan {
    OfferingKey key;
    QList<qint64> rows;  // its dersler rows
    int before = 0;      // its group count (the largest of its rows')
    QSet<int> merged;    // the numbers of its merged groups
    bool hasNew = false;
    int count = 0;                    // its group count after the merge
    QHash<QString, QString> renamed;  // by the fold of a group name as stored before: its new name
    QList<Renamed> told;              // the same, for the closing message
};

QList<OfferingPlan> planOfferings(Store& store, const QList<GroupKey>& groups, const GroupKey& newGroup) {
    QList<OfferingPlan> plans;
    QHash<QString, int> byFold;
    const auto planOf = [&](const OfferingKey& o) -> OfferingPlan& {
        const QString fold = o.match(OfferingKey::Whole, Nulls::NoMatch).fold();
        auto it = byFold.constFind(fold);
        if (it != byFold.constEnd()) return plans[*it];
        byFold.insert(fold, int(plans.size()));
        plans.append(OfferingPlan{o, {}, 0, {}, false, 0, {}, {}});
        return plans.last();
    };
    for (const GroupKey& g : groups)
        if (const int n = groupNumber(g.grup))
            planOf(g.offering).merged.insert(n);
        else
            planOf(g.offering);
    planOf(newGroup.offering).hasNew = true;

    const int k = groupNumber(newGroup.grup);
    // A blank name is no group: the moved pupils are then in none (the window never asks for it).
    const bool newIsGroup = !newGroup.grup.trimmed().isEmpty();
    for (OfferingPlan& p : plans) {
        const KeyMatch m = p.key.match(OfferingKey::Whole, Nulls::NoMatch);
        for (const Row& row :
             store.select(QStringLiteral(R"(SELECT rowid AS "id", "grupsayısı" FROM "dersler" WHERE )") + m.where() +
                              QStringLiteral(" ORDER BY rowid"),
                          m.values())) {
            p.rows << row[u"id"].toLongLong();
            p.before = std::max(p.before, GroupCount::read(row.text(u"grupsayısı")));
        }
        QList<int> kept;
        for (int n = 1; n <= p.before; ++n)
            if (!p.merged.contains(n)) kept << n;
        // The new group joins a group that stays under its name, or is one more group.
        const bool joins = p.hasNew && k >= 1 && k <= p.before && !p.merged.contains(k);
        const bool extra = p.hasNew && newIsGroup && !joins;
        p.count = int(kept.size()) + (extra ? 1 : 0);
        // The group holding the new one keeps its number unless fewer groups are left; the others take
        // the numbers left over, in their order.
        int newNumber = 0;
        if (joins || extra) newNumber = (k >= 1 && k <= p.count) ? k : p.count;
        const auto rename = [&](const QString& from, int to) {
            const QString name = PlacementStore::groupName(to);
            if (storeFold({from}) == storeFold({name})) return;
            p.renamed.insert(storeFold({from}), name);
            p.told << Renamed{p.key, from, name};
        };
        if (joins || extra) rename(newGroup.grup, newNumber);
        int next = 1;
        for (int n : std::as_const(kept)) {
            if (joins && n == k) continue;
            if (next == newNumber) ++next;
            rename(PlacementStore::groupName(n), next++);
        }
    }
    return plans;
}

const OfferingPlan* planFor(const QList<OfferingPlan>& plans, const OfferingKey& offering) {
    const QString fold = offering.match(OfferingKey::Whole, Nulls::NoMatch).fold();
    for (const OfferingPlan& p : plans)
        if (p.key.match(OfferingKey::Whole, Nulls::NoMatch).fold() == fold) return &p;
    return nullptr;
}

// The rows of an offering's renamed groups in one table take their new names, each row by its old
// name as it was before any of them changed.
void renameGroups(Store& store, const QString& table, const OfferingPlan& p) {
    const KeyMatch m = p.key.match(OfferingKey::Whole, Nulls::NoMatch);
    QList<std::pair<qint64, QString>> changes;
    Query q = store.query(QStringLiteral(R"(SELECT rowid AS "id", "grup" FROM )") + Store::quote(table) +
                              QStringLiteral(" WHERE ") + m.where() + QStringLiteral(R"( AND "grup" IS NOT NULL)"),
                          m.values());
    while (q.next()) {
        const auto to = p.renamed.constFind(storeFold({q.text(u"grup")}));
        if (to != p.renamed.constEnd()) changes.append({q.text(u"id").toLongLong(), *to});
    }
    std::sort(changes.begin(), changes.end());
    for (const auto& [id, name] : changes)
        store.exec(
            QStringLiteral("UPDATE ") + Store::quote(table) + QStringLiteral(R"( SET "grup" = ? WHERE rowid = ?)"),
            {name, id});
}

// The offering's dersler rows take its count after the merge; an offering without groups loses
// them, one without a row gets one.
void writeCount(Store& store, const OfferingPlan& p) {
    if (p.count == 0) {
        for (qint64 id : p.rows) store.exec(QStringLiteral(R"(DELETE FROM "dersler" WHERE rowid = ?)"), {id});
        return;
    }
    if (p.rows.isEmpty()) {
        store.exec(QStringLiteral(R"(INSERT INTO "dersler" ("drssınıf", "dersadı", "ögretmen", "grupsayısı")
                                     VALUES (?, ?, ?, ?))"),
                   {p.key.sinif, p.key.ders, p.key.ogretmen, QString::number(p.count)});
        return;
    }
    // A count stored as it reads stays as it was written.
    if (p.count == p.before) return;
    for (qint64 id : p.rows)
        store.exec(QStringLiteral(R"(UPDATE "dersler" SET "grupsayısı" = ? WHERE rowid = ?)"),
                   {QString::number(p.count), id});
}

}  // namespace

QList<Renamed> Birlestir(Store& store, const QList<MergePupil>& pupils, const QList<GroupKey>& groups,
                         const NewCourse& course, bool clearClashes) {
    const QList<OfferingPlan> plans = planOfferings(store, groups, course.key);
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
    // What is left under a merged group's name (the absences of pupils withdrawn from it) keeps that
    // name, unless the numbering below gives it to another group: then it goes with the merge, so that
    // it is never taken for that group's.
    for (const GroupKey& g : groups) {
        const int n = groupNumber(g.grup);
        const OfferingPlan* p = planFor(plans, g.offering);
        if (n == 0 || !p || n > p->count || g.sameAs(course.key, GroupKey::Whole)) continue;
        groupMatch(g).update(
            store, QStringLiteral("devamsızlık"),
            QStringLiteral(R"("dersadı" = ?, "ögretmen" = ?, "drssınıf" = ?, "grup" = ?)"),
            {course.key.offering.ders, course.key.offering.ogretmen, course.key.offering.sinif, course.key.grup});
    }
    for (const GroupKey& g : groups) groupMatch(g).deleteFrom(store, QStringLiteral("program"));
    store.exec(QStringLiteral(R"(INSERT INTO "program" ("drssınıf", "dersadı", "grup", "ögretmen", "gün", "saat",
                                                        "derslik") VALUES (?, ?, ?, ?, ?, ?, ?))"),
               {course.key.offering.sinif, course.key.offering.ders, course.key.grup, course.key.offering.ogretmen,
                course.gun, course.saat, course.derslik});
    // The groups left are numbered again (the merge above worked under the names as they were) and
    // every offering takes its count.
    QList<Renamed> told;
    for (const OfferingPlan& p : plans) {
        if (!p.renamed.isEmpty())
            for (const char* table : {"program", "ögrencidersleri", "devamsızlık"})
                renameGroups(store, QString::fromUtf8(table), p);
        writeCount(store, p);
        told << p.told;
    }
    return told;
}

}  // namespace CourseMergeStore
