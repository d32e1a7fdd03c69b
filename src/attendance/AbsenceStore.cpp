/*
 * Reads and rewrites the absence records of a course group and supplies the group and pupil lists
 * they are entered for. Absences takes a snapshot when it is built: one pass over the records
 * fills three hashes, and its lookups then answer from memory with the same key functions that
 * filled them. DevamsizlikKaydet writes straight to the store, so an Absences object built before
 * a save still gives the old counts and marks and must be built again.
 */
#include "AbsenceStore.h"

#include <QSet>

#include "KeyIndex.h"
#include "NumberSieve.h"
#include "store/Store.h"

namespace AbsenceStore {

QList<CourseGroupRow> DersOgretmenAl(Store& store) {
    // The enrolments are counted per course group in one read instead of one count per timetable row.
    const KeyIndex enrolments(store, QStringLiteral("ögrencidersleri"),
                              GroupKey::columns(GroupKey::Whole, Nulls::NoMatch));
    // One row is appended per timetable row without removing duplicates, and both rows of a group
    // that meets twice carry the same full enrolment count, so adding up the list would count
    // those pupils twice.
    QList<CourseGroupRow> list;
    Query q = store.query(
        QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen", "grup" FROM "program" ORDER BY rowid)"));
    while (q.next()) {
        CourseGroupRow r;
        r.group = GroupKey::from(q);
        r.enrolments = int(enrolments.rows(r.group.match(GroupKey::Whole, Nulls::NoMatch)).size());
        list.append(r);
    }
    return list;
}

// A pupil enrolled twice in the group comes back twice, as nothing here removes duplicates.
QList<PupilKey> DersOgrenciAl(Store& store, const GroupKey& group) {
    const KeyMatch g = group.match(GroupKey::Whole, Nulls::NoMatch);
    QList<PupilKey> list;
    Query q =
        store.query(QStringLiteral(R"(SELECT "ögrsınıf", "şube", "ögrno", "adsoyad" FROM "ögrencidersleri" WHERE )") +
                        g.where() + QStringLiteral(" ORDER BY rowid"),
                    g.values());
    while (q.next()) list.append(PupilKey::from(q));
    return list;
}

QString DersGunuAl(Store& store, const GroupKey& group) {
    const KeyMatch g = group.match(GroupKey::Whole, Nulls::NoMatch);
    return store.text(
        QStringLiteral(R"(SELECT "gün" FROM "program" WHERE )") + g.where() + QStringLiteral(" ORDER BY rowid LIMIT 1"),
        g.values());
}

Absences::Absences(Store& store, const QList<PupilKey>& pupils) {
    QSet<QString> listed;
    // Only number and name go into this set, so two listed pupils who share both but differ in
    // class level share one total.
    for (const PupilKey& p : pupils) listed.insert(totalCountKey(p).fold());
    // The columns by place, and which of them are missing (a missing value matches nothing): reading
    // by place keeps a whole school's records quick to pass over.
    enum { Sinif, No, Ad, Ders, Grup, Ogretmen, Tarih, Nulls };
    // With no pupils the hashes stay empty and the store is not read; every later lookup then
    // gives 0, false or an empty list.
    if (pupils.isEmpty()) return;
    QStringList numbers;
    for (const PupilKey& p : pupils) numbers << p.no;
    // The sieve only narrows the read by school number. The check against the listed keys below
    // decides which records count, so a sieve that lets other pupils through costs time but does
    // not change the result.
    const NumberSieve sieve = NumberSieve::of(numbers);
    Query q = store.query(QStringLiteral(R"(SELECT "ögrsınıf", "ögrno", "adsoyad", "dersadı", "grup", "ögretmen",
        "devamsızlıktarihi", ("ögrsınıf" IS NULL) + 2 * ("ögrno" IS NULL) + 4 * ("adsoyad" IS NULL)
        + 8 * ("dersadı" IS NULL) + 16 * ("grup" IS NULL) + 32 * ("ögretmen" IS NULL)
        + 64 * ("devamsızlıktarihi" IS NULL) AS "_nulls" FROM "devamsızlık")") +
                              sieve.where() + QStringLiteral(" ORDER BY rowid"),
                          sieve.values);
    while (q.next()) {
        const Row r = q.row();
        // One bit per column, in the order of the enum above, so the SELECT's weights and the enum
        // must change together. A record missing only its group has 16: it counts in the total and
        // gives a mark, but stays out of the lesson count. One missing only its teacher has 32: it
        // enters both counts but gives no mark.
        const int nulls = r.text(Nulls).toInt();
        const auto present = [&](std::initializer_list<int> columns) {
            for (int c : columns)
                if (nulls & (1 << c)) return false;
            return true;
        };
        if (!present({No, Ad})) continue;
        const PupilKey pupil{r.text(Sinif), QString(), r.text(No), r.text(Ad)};
        const QString total = totalCountKey(pupil).fold();
        if (!listed.contains(total)) continue;
        ++totalCounts_[total];
        const GroupKey group{{QString(), r.text(Ders), r.text(Ogretmen)}, r.text(Grup)};
        // Records are counted, not dates: two records of the same lesson and date add 2 to both
        // counts.
        if (present({Ders, Grup})) ++lessonCounts_[lessonCountKey(pupil, group).fold()];
        if (present({Sinif, Ders, Ogretmen, Tarih})) marks_[markKey(pupil, group).fold()].append(r.text(Tarih));
    }
}

// An unknown key gives 0, so a pupil who was not in the constructor's list looks the same as one
// without absences.
Absences::Counts Absences::DevamsizlikSay(const PupilKey& pupil, const GroupKey& group) const {
    Counts c;
    c.ders = lessonCounts_.value(lessonCountKey(pupil, group).fold());
    c.toplam = totalCounts_.value(totalCountKey(pupil).fold());
    return c;
}

bool Absences::DevamsizlikKontrol(const PupilKey& pupil, const GroupKey& group, const QString& tarih) const {
    // Dates are compared as folded texts, not as calendar days: "7.1.2019" does not match a stored
    // "07.01.2019".
    const QString wanted = dateMatch(tarih).fold();
    for (const QString& d : marks_.value(markKey(pupil, group).fold()))
        if (dateMatch(d).fold() == wanted) return true;
    return false;
}

QStringList Absences::tarihler(const PupilKey& pupil, const GroupKey& group) const {
    return marks_.value(markKey(pupil, group).fold());
}

void DevamsizlikKaydet(Store& store, const GroupKey& group, const QList<Mark>& marks) {
    // The records of the lesson by the save key, read once; the index follows the deletes and inserts.
    QStringList numbers;
    for (const Mark& m : marks) numbers << m.pupil.no;
    const NumberSieve sieve = NumberSieve::of(numbers);
    const KeyMatch lesson = group.match(GroupKey::Ders, Nulls::NoMatch);
    // Only the column names of the empty save key are used here. They must come from saveKey so
    // that the index and the lookups below agree on the columns and their order.
    KeyIndex saved(store, QStringLiteral("devamsızlık"), saveKey({}, {}, {}).columns(),
                   lesson.where() + (sieve.condition.isEmpty() ? QString() : QStringLiteral(" AND ") + sieve.condition),
                   lesson.values() + sieve.values);
    for (const Mark& m : marks) {
        const KeyMatch key = saveKey(m.pupil, group, m.tarih);
        // DevamsizlikSil
        while (const std::optional<qint64> id = saved.takeFirst(key))
            store.exec(QStringLiteral(R"(DELETE FROM "devamsızlık" WHERE rowid = ?)"), {*id});
        // A pupil who was present has no record at all, so for such a mark the deletion above is
        // the whole save.
        if (!m.devamsiz) continue;
        // DevamsizlikKaydet
        store.exec(QStringLiteral(R"(INSERT INTO "devamsızlık" ("ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf",
            "dersadı", "grup", "ögretmen", "devamsızlıktarihi") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?))"),
                   {m.pupil.sinif, m.pupil.sube, m.pupil.no, m.pupil.ad, group.offering.sinif, group.offering.ders,
                    group.grup, group.offering.ogretmen, m.tarih});
        // The new record must enter the index, or a later mark with the same key would miss it.
        // With absent and then present for one pupil and date, the second mark takes this row id
        // and deletes the record again.
        saved.add(key, store.lastInsertRowId());
    }
}

void TumDevamsizliklariSil(Store& store) {
    store.exec(QStringLiteral(R"(DELETE FROM "devamsızlık")"));
}

}  // namespace AbsenceStore
