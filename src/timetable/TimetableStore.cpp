/*
 * Reads and writes the day and block that course groups hold in "program", and empties the
 * matching columns of "ögrencidersleri". Two kinds of matching run side by side: MProgSil and
 * holdsSlot compare the text built by cellKey exactly, while the folds and the GroupKey matches
 * follow the store's comparison. moveGroup chains a removal and an insert; GroupRemoval gathers
 * row ids in remove() and writes them in finish(). No function here opens a transaction, so the
 * caller's one must hold such multi-statement writes together.
 */
#include "TimetableStore.h"

#include <algorithm>

#include "store/RowIds.h"
#include "store/Store.h"
#include "text/Text.h"

namespace TimetableStore {

namespace {

// Part of every cell key: with another separator, keys built earlier and kept by a caller would
// match no row.
const QString kLine = QStringLiteral("\r\n");

// The key a row builds from its own columns (NULL reads as "").
QString rowKey(const Query& q) {
    return cellKey(GroupKey::from(q));
}

}  // namespace

QString groupName(int number) {
    return QString::number(number) + QStringLiteral(".GRUP");
}

QString cellKey(const GroupKey& group) {
    return group.offering.sinif + kLine + group.offering.ders + u'-' + group.grup + kLine + group.offering.ogretmen;
}

QList<OpenSlot> openSlots(Store& store) {
    return GunSaatStore::readOpenSlots(store);
}

// Day goes first, then block. openSlotFolds fills its set through this same call, so a lookup must
// keep that order.
QString slotFold(const QString& gun, const QString& saat) {
    return storeFold({gun, saat});
}

QSet<QString> openSlotFolds(Store& store) {
    QSet<QString> folds;
    Query q = store.query(QStringLiteral(R"(SELECT "gün", "saat" FROM "günsaat" ORDER BY rowid)"));
    while (q.next())
        if (!q.isNull(u"gün") && !q.isNull(u"saat")) folds.insert(slotFold(q[u"gün"], q[u"saat"]));
    return folds;
}

QString groupFold(const GroupKey& group) {
    return group.match(GroupKey::Whole, Nulls::NoMatch).fold();
}

QHash<QString, OpenSlot> slotsByGroup(Store& store) {
    const KeyColumns columns = GroupKey::columns(GroupKey::Whole, Nulls::NoMatch);
    QHash<QString, OpenSlot> held;
    Query q = store.query(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat" )"
                                         R"(FROM "program" ORDER BY rowid)"));
    // insert() overwrites, so rowid order lets the later row win: a group on rows 4 and 9 gets the
    // slot of row 9.
    while (q.next())
        if (const std::optional<QString> fold = columns.fold(q)) held.insert(*fold, {q[u"gün"], q[u"saat"]});
    return held;
}

QList<ProgramRow> teacherProgram(Store& store, const QString& ogretmen) {
    QList<ProgramRow> rows;
    Query q = store.query(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat" )"
                                         R"(FROM "program" WHERE "ögretmen" = ? ORDER BY rowid)"),
                          {ogretmen});
    while (q.next()) rows.append({GroupKey::from(q), q[u"gün"], q[u"saat"]});
    return rows;
}

QString teacherFold(const QString& ogretmen) {
    return storeFold({ogretmen});
}

QHash<QString, QList<ProgramRow>> programByTeacher(Store& store) {
    QHash<QString, QList<ProgramRow>> rows;
    Query q = store.query(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat" )"
                                         R"(FROM "program" ORDER BY rowid)"));
    // A NULL teacher matches no name.
    while (q.next())
        if (!q.isNull(u"ögretmen"))
            rows[teacherFold(q[u"ögretmen"])].append({GroupKey::from(q), q[u"gün"], q[u"saat"]});
    return rows;
}

// A second call for the same group adds a second row, which is why moveGroup removes the old ones
// first.
void ProgramKaydet(Store& store, const GroupKey& group, const QString& gun, const QString& saat) {
    store.exec(QStringLiteral(R"(INSERT INTO "program" ("drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat") )"
                              R"(VALUES (?, ?, ?, ?, ?, ?))"),
               {group.offering.sinif, group.offering.ders, group.offering.ogretmen, group.grup, gun, saat});
}

void MProgSil(Store& store, const QString& key) {
    // A key from cellKey holds two line breaks even for blank columns, so an empty one stands for
    // no group and both table reads are spared.
    if (key.isEmpty()) return;
    const QString columns = QStringLiteral(R"(rowid, "drssınıf", "dersadı", "ögretmen", "grup")");
    // Ids are gathered first and written afterwards, so the table is not changed while the query
    // is still stepping through it.
    QList<qint64> enrolments;
    Query e = store.query(QStringLiteral("SELECT ") + columns + QStringLiteral(R"( FROM "ögrencidersleri")"));
    while (e.next())
        if (rowKey(e) == key) enrolments.append(e.text(u"rowid").toLongLong());
    // For a group with a name, emptying "grup" also changes the key the row builds, so a repeated
    // call with the same key no longer finds it.
    for (qint64 id : enrolments)
        store.exec(
            QStringLiteral(R"(UPDATE "ögrencidersleri" SET "gün" = '', "saat" = '', "grup" = '' WHERE rowid = ?)"),
            {id});
    QList<qint64> program;
    Query p = store.query(QStringLiteral("SELECT ") + columns + QStringLiteral(R"( FROM "program")"));
    while (p.next())
        if (rowKey(p) == key) program.append(p.text(u"rowid").toLongLong());
    for (qint64 id : program) store.exec(QStringLiteral(R"(DELETE FROM "program" WHERE rowid = ?)"), {id});
}

bool holdsSlot(Store& store, const QString& key, const QString& gun, const QString& saat) {
    if (key.isEmpty()) return false;
    bool any = false;
    Query p = store.query(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat" )"
                                         R"(FROM "program")"));
    while (p.next()) {
        if (rowKey(p) != key) continue;
        // One row elsewhere settles it: a group with rows on two different slots holds neither in
        // this sense, and saving it would still change something.
        if (p[u"gün"] != gun || p[u"saat"] != saat) return false;
        any = true;
    }
    // Stays false when no row built the key, so a group without a slot is not taken for one
    // already saved.
    return any;
}

QList<GroupKey> othersOnSlot(Store& store, const GroupKey& group, const QString& gun, const QString& saat) {
    const QString own = cellKey(group);
    QStringList seen;
    QList<GroupKey> others;
    for (const ProgramRow& row : teacherProgram(store, group.offering.ogretmen)) {
        if (row.gun != gun || row.saat != saat) continue;
        const QString key = cellKey(row.group);
        // Skips the group's own rows and repeated ones: with 1.GRUP, 2.GRUP and 2.GRUP of one
        // lesson on the slot, asking for 1.GRUP returns 2.GRUP once.
        if (key == own || seen.contains(key)) continue;
        seen.append(key);
        others.append(row.group);
    }
    return others;
}

void moveGroup(Store& store, const GroupKey& group, const QString& gun, const QString& saat) {
    // Must run before the insert, since it deletes by key and would otherwise take the new row
    // too. The enrolments it empties are not filled again here.
    MProgSil(store, cellKey(group));
    ProgramKaydet(store, group, gun, saat);
}

void ProgramSil(Store& store, const GroupKey& group) {
    group.match(GroupKey::Whole, Nulls::NoMatch).deleteFrom(store, QStringLiteral("program"));
}

void OgrenciProgramSil(Store& store, const GroupKey& group) {
    group.match(GroupKey::Whole, Nulls::NoMatch)
        .update(store, QStringLiteral("ögrencidersleri"), QStringLiteral(R"("gün" = '', "saat" = '', "grup" = '')"),
                {});
}

GroupRemoval::GroupRemoval(Store& store)
    : store_(store),
      program_(store, QStringLiteral("program"), GroupKey::columns(GroupKey::Whole, Nulls::NoMatch)),
      enrolments_(store, QStringLiteral("ögrencidersleri"), GroupKey::columns(GroupKey::Whole, Nulls::NoMatch)) {}

void GroupRemoval::remove(const GroupKey& group) {
    const KeyMatch key = group.match(GroupKey::Whole, Nulls::NoMatch);
    while (const std::optional<qint64> id = program_.takeFirst(key)) programIds_.append(*id);
    // Unlike the program rows, which are taken out one by one, these are only looked up, so a
    // group passed twice can add the same ids again.
    enrolmentIds_.append(enrolments_.rows(key));
}

void GroupRemoval::finish() {
    std::sort(programIds_.begin(), programIds_.end());
    std::sort(enrolmentIds_.begin(), enrolmentIds_.end());
    // std::unique drops only neighbouring repeats and so needs the sort above: 7, 3, 7 becomes 3,
    // 7, 7 and then 3, 7.
    enrolmentIds_.erase(std::unique(enrolmentIds_.begin(), enrolmentIds_.end()), enrolmentIds_.end());
    execForRowIds(store_, QStringLiteral(R"(DELETE FROM "program" WHERE rowid IN )"), {}, programIds_);
    execForRowIds(
        store_, QStringLiteral(R"(UPDATE "ögrencidersleri" SET "gün" = '', "saat" = '', "grup" = '' WHERE rowid IN )"),
        {}, enrolmentIds_);
    // Emptied so that a further round of remove() and finish() on this object does not write the
    // old ids again.
    programIds_.clear();
    enrolmentIds_.clear();
}

}  // namespace TimetableStore
