/*
 * Answers the placement's questions with SQL on the enrolments ("ögrencidersleri") and the
 * "program" rows, and writes placements back into the enrolment rows. The row conditions come from
 * the key matches of the header, so a count, a list and an update for one key pick their rows by
 * the same rule. Two styles stand side by side: a statement per question, which sees what was
 * written just before, and single reads gathered into hashes, which are a snapshot. The hash keys
 * must be folds made with the same columns and NULL rule as the matches, or the two styles would
 * give different answers.
 */
#include "PlacementStore.h"

#include <QSet>
#include <limits>

#include "grid/GridData.h"
#include "store/Store.h"
#include "text/Text.h"

namespace PlacementStore {

namespace {
// Goes to countIn and update of a KeyMatch. The statements written out in full spell the table
// name themselves, so a rename has to reach both.
const QString kEnrolments = QStringLiteral("ögrencidersleri");

// The fold of a group name as a key part (the store's NOCASE equality).
QString nameFold(const QString& grup) {
    return storeFold({grup});
}
}  // namespace

// The result is compared with the group names stored in "program" and in the enrolments, so its
// spelling is part of the data: changed here, the rows already written would no longer be found.
QString groupName(int n) {
    return QString::number(n) + QStringLiteral(".GRUP");
}

int wholeNumber(const QString& text) {
    const double value = Text::leadingNumber(text);
    // Held before rounding: a number past the range of a whole number must not wrap.
    if (value >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    // Strictly between the limits, rounding can at most reach a limit itself: 2147483646.7 becomes
    // 2147483647, which still fits.
    return int(Text::roundHalfEven(value));
}

int DersOgrenciSay(Store& store, const OfferingKey& offering) {
    return offeringMatch(offering).countIn(store, kEnrolments);
}

int YerlesenOgrenciSay(Store& store, const OfferingKey& offering) {
    const KeyMatch m = offeringMatch(offering);
    // A NULL "gün" makes the comparison NULL, which WHERE does not accept, so such a row drops out
    // without a test of its own. OfferingCounts does the same test in C++ and has to name NULL and
    // "" there.
    return store
        .text(QStringLiteral(R"(SELECT COUNT(*) FROM "ögrencidersleri" WHERE )") + m.where() +
                  QStringLiteral(R"( AND "gün" <> '')"),
              m.values())
        .toInt();
}

// The counts are a snapshot: a placement written later does not change them, so a new object is
// needed to see it.
OfferingCounts::OfferingCounts(Store& store) {
    const KeyColumns key = OfferingKey::columns(OfferingKey::Whole, Nulls::NoMatch);
    Query q = store.query(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen", "gün" FROM "ögrencidersleri")"));
    while (q.next()) {
        const std::optional<QString> fold = key.fold(q);
        // No fold means a NULL in a key column. The row belongs to no offering, just as the SQL
        // matches pass over it.
        if (!fold) continue;
        Counts& c = counts_[*fold];
        ++c.applicants;
        if (!q.isNull(u"gün") && !q.text(u"gün").isEmpty()) ++c.placed;
    }
}

int OfferingCounts::applicants(const OfferingKey& offering) const {
    // An offering without enrolments has no entry; value() then gives a default Counts, so the
    // answer is 0 and nothing is inserted.
    return counts_.value(offeringMatch(offering).fold()).applicants;
}

int OfferingCounts::placed(const OfferingKey& offering) const {
    return counts_.value(offeringMatch(offering).fold()).placed;
}

Slot DersGunSaatAl(Store& store, const GroupKey& group) {
    const KeyMatch m = groupMatch(group);
    Slot slot;
    // Each row overwrites the one before, so of two program rows for one group the one with the
    // higher rowid stays. loadOffering reads in the same order and must keep doing so to agree.
    Query q = store.query(
        QStringLiteral(R"(SELECT "gün", "saat", "derslik" FROM "program" WHERE )") + m.where() + " ORDER BY rowid",
        m.values());
    while (q.next()) slot = {q.text(u"gün"), q.text(u"saat"), q.text(u"derslik")};
    return slot;
}

int GrupOgrenciSay(Store& store, const GroupKey& group) {
    return groupMatch(group).countIn(store, kEnrolments);
}

QList<CourseGroup> GrupListele(Store& store, const OfferingKey& offering, int grupSayisi) {
    QList<CourseGroup> groups;
    // The groups come from the number alone, so one without a program row is still listed, with
    // empty texts and its count.
    for (int n = 1; n <= grupSayisi; ++n) {
        const GroupKey key{offering, groupName(n)};
        const Slot slot = DersGunSaatAl(store, key);
        groups.append({key.grup, slot.gun, slot.saat, slot.derslik, GrupOgrenciSay(store, key)});
    }
    return groups;
}

void sortByBranch(QList<Applicant>& applicants) {
    // The grid's own sort, on the branch texts and the applicants' places.
    GridData d;
    // Column 0 holds the text to sort by, column 1 the applicant's place in the list, which moves
    // with its row. Branches "B", "A" give rows (B, 0), (A, 1); sorted, the places read 1, 0 and
    // the applicants are fetched in that order.
    d.setCols(2);
    d.setRows(int(applicants.size()));
    for (int i = 0; i < applicants.size(); ++i) {
        d.writable(i, 0)->text = applicants[i].pupil.sube;
        d.writable(i, 1)->text = QString::number(i);
    }
    d.sort(0, 0, Grid::Sort::GenericAscending);
    QList<Applicant> sorted;
    sorted.reserve(applicants.size());
    for (int i = 0; i < d.rows(); ++i) sorted.append(applicants[d.cell(i, 1)->text.toInt()]);
    applicants = std::move(sorted);
}

namespace {
const QString kApplicantColumns = QStringLiteral(R"("ögrsınıf", "şube", "ögrno", "adsoyad", "grup", "gün", "saat")");

Applicant applicantFrom(const Query& q) {
    return {PupilKey::from(q), q.text(u"grup"), q.text(u"gün"), q.text(u"saat")};
}
}  // namespace

QList<Applicant> DersOgrenciAl(Store& store, const OfferingKey& offering) {
    const KeyMatch m = offeringMatch(offering);
    QList<Applicant> list;
    Query q = store.query(
        QStringLiteral("SELECT %1 FROM \"ögrencidersleri\" WHERE %2 ORDER BY rowid").arg(kApplicantColumns, m.where()),
        m.values());
    while (q.next()) list.append(applicantFrom(q));
    // The sort is stable, so the query's rowid order decides among applicants of one branch.
    sortByBranch(list);
    return list;
}

OfferingLists loadOffering(Store& store, const OfferingKey& offering, int grupSayisi) {
    const KeyMatch m = offeringMatch(offering);
    OfferingLists lists;
    // The enrolments of the offering, once: the applicants and the count of each group.
    QHash<QString, int> counts;
    Query q = store.query(
        QStringLiteral("SELECT %1 FROM \"ögrencidersleri\" WHERE %2 ORDER BY rowid").arg(kApplicantColumns, m.where()),
        m.values());
    while (q.next()) {
        lists.applicants.append(applicantFrom(q));
        // The NULL test comes first because text() gives "" for NULL. An emptied enrolment is
        // counted under the fold of "", which no group name asks for.
        if (!q.isNull(u"grup")) ++counts[nameFold(q.text(u"grup"))];
    }
    sortByBranch(lists.applicants);
    // Without groups the program rows are not needed; the applicants are still returned.
    if (grupSayisi <= 0) return lists;
    // Its program rows, once; of several rows of one group the last one read wins.
    QHash<QString, Slot> slotOf;
    Query p = store.query(QStringLiteral(R"(SELECT "grup", "gün", "saat", "derslik" FROM "program" WHERE )") +
                              m.where() + " ORDER BY rowid",
                          m.values());
    while (p.next())
        if (!p.isNull(u"grup"))
            slotOf[nameFold(p.text(u"grup"))] = {p.text(u"gün"), p.text(u"saat"), p.text(u"derslik")};
    for (int n = 1; n <= grupSayisi; ++n) {
        const QString name = groupName(n);
        // A group without a program row gets a default Slot of empty texts, which hasSlot()
        // reports as no slot.
        const Slot slot = slotOf.value(nameFold(name));
        lists.groups.append({name, slot.gun, slot.saat, slot.derslik, counts.value(nameFold(name))});
    }
    return lists;
}

QList<Lesson> OgrenciDersAl(Store& store, const PupilKey& pupil) {
    const KeyMatch m = pupilMatch(pupil);
    QList<Lesson> lessons;
    Query q = store.query(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat", "derslik"
                                            FROM "ögrencidersleri" WHERE )") +
                              m.where() + " ORDER BY rowid",
                          m.values());
    while (q.next())
        lessons.append({OfferingKey::from(q), q.text(u"grup"), q.text(u"gün"), q.text(u"saat"), q.text(u"derslik")});
    return lessons;
}

// Unplaced lessons hold "" as day and block, so asking about an empty slot would find a clash with
// them. The question has a meaning just for a group that has a slot.
bool clashes(const QList<Lesson>& lessons, const QString& gun, const QString& saat) {
    for (const Lesson& l : lessons)
        if (l.saat == saat && l.gun == gun) return true;
    return false;
}

bool CakismaKontrol(Store& store, const PupilKey& pupil, const QString& gun, const QString& saat) {
    return clashes(OgrenciDersAl(store, pupil), gun, saat);
}

// Both matches apply together. A pupil enrolled twice in the offering gets both rows written (2);
// without a matching enrolment the result is 0. The four values must stay in the order of the SET
// columns.
int ProgramYaz(Store& store, const PupilKey& pupil, const OfferingKey& offering, const CourseGroup& group) {
    return (pupilMatch(pupil) + offeringMatch(offering))
        .update(store, kEnrolments, QStringLiteral(R"("grup" = ?, "gün" = ?, "saat" = ?, "derslik" = ?)"),
                {group.grup, group.gun, group.saat, group.derslik});
}

int OgrenciProgramSil(Store& store, const OfferingKey& offering) {
    return offeringMatch(offering).update(
        store, kEnrolments, QStringLiteral(R"("gün" = '', "saat" = '', "grup" = '', "derslik" = '')"), {});
}

int removePlacements(Store& store, const QList<OfferingKey>& offerings) {
    QSet<QString> wanted;
    for (const OfferingKey& o : offerings) wanted.insert(offeringMatch(o).fold());
    const KeyColumns key = OfferingKey::columns(OfferingKey::Whole, Nulls::NoMatch);
    // The matching rows are gathered first and written afterwards in one statement: ids "4" and
    // "9" become "[4,9]", a single parameter however many rows there are.
    QStringList ids;
    Query q = store.query(
        QStringLiteral(R"(SELECT rowid AS "_id", "drssınıf", "dersadı", "ögretmen" FROM "ögrencidersleri")"));
    while (q.next())
        if (const std::optional<QString> fold = key.fold(q); fold && wanted.contains(*fold)) ids << q.text(u"_id");
    if (ids.isEmpty()) return 0;
    // The row ids as one bound value (a JSON array).
    return store.exec(
        QStringLiteral(R"(UPDATE "ögrencidersleri" SET "gün" = '', "saat" = '', "grup" = '', "derslik" = ''
                                        WHERE rowid IN (SELECT value FROM json_each(?)))"),
        {u'[' + ids.join(u',') + u']'});
}

}  // namespace PlacementStore
