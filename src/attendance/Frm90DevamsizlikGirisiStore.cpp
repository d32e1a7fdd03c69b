/*
 * Reads and writes the absence records, comparing texts through folded keys held in hashes instead
 * of running one query per pupil and date. A caller lists the groups and their pupils, asks an
 * Absences object for counts and marks, and hands its choices to the save. Absences is filled once
 * in its constructor and does not follow later writes, so after a save a new one has to be built
 * to see the result.
 */
#include "Frm90DevamsizlikGirisiStore.h"

#include "AttendanceKeys.h"
#include "store/Store.h"

namespace Frm90DevamsizlikGirisiStore {

QList<CourseGroupRow> DersOgretmenAl(Store& store) {
    // The enrolments are counted per course group in one read instead of one count per timetable row.
    QHash<QString, int> counts;
    Query e = store.query(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen", "grup" FROM "ögrencidersleri")"));
    while (e.next()) {
        // A null key stands for a row with a missing value; skipping it keeps such a row from
        // matching a group whose text is empty.
        const QString k = foldedKeyOf(e, {u"drssınıf", u"dersadı", u"ögretmen", u"grup"});
        if (!k.isNull()) ++counts[k];
    }
    QList<CourseGroupRow> list;
    Query q = store.query(
        QStringLiteral(R"(SELECT "drssınıf", "dersadı", "grup", "ögretmen" FROM "program" ORDER BY rowid)"));
    while (q.next()) {
        CourseGroupRow r;
        r.group = {q[u"drssınıf"], q[u"dersadı"], q[u"grup"], q[u"ögretmen"]};
        // The parts must come in the order used for counting above (teacher before group name),
        // although the struct holds them the other way round. A group without enrolments gets 0.
        r.enrolments = counts.value(foldedKey({r.group.sinif, r.group.ders, r.group.ogretmen, r.group.grup}));
        list.append(r);
    }
    return list;
}

QList<Pupil> DersOgrenciAl(Store& store, const CourseGroup& group) {
    QList<Pupil> list;
    Query q = store.query(QStringLiteral(R"(SELECT "ögrsınıf", "şube", "ögrno", "adsoyad" FROM "ögrencidersleri"
        WHERE "drssınıf" = ? AND "dersadı" = ? AND "ögretmen" = ? AND "grup" = ? ORDER BY rowid)"),
                          {group.sinif, group.ders, group.ogretmen, group.grup});
    while (q.next()) list.append({q[u"ögrsınıf"], q[u"şube"], q[u"ögrno"], q[u"adsoyad"]});
    return list;
}

Absences::Absences(Store& store) {
    Query q = store.query(QStringLiteral(R"(SELECT "ögrsınıf", "ögrno", "adsoyad", "dersadı", "grup", "ögretmen",
        "devamsızlıktarihi" FROM "devamsızlık" ORDER BY rowid)"));
    while (q.next()) {
        const QString lesson = foldedKeyOf(q, {u"ögrno", u"adsoyad", u"dersadı", u"grup"});
        if (!lesson.isNull()) ++lessonCounts_[lesson];
        const QString total = foldedKeyOf(q, {u"ögrno", u"adsoyad"});
        if (!total.isNull()) ++totalCounts_[total];
        const QString mark = foldedKeyOf(q, {u"ögrsınıf", u"ögrno", u"adsoyad", u"dersadı", u"ögretmen"});
        // A record without a date still counts in the two totals above but gives no mark.
        if (!mark.isNull() && !q.isNull(u"devamsızlıktarihi")) marks_[mark].append(q[u"devamsızlıktarihi"]);
    }
}

Absences::Counts Absences::DevamsizlikSay(const Pupil& pupil, const CourseGroup& group) const {
    Counts c;
    c.ders = lessonCounts_.value(foldedKey({pupil.no, pupil.ad, group.ders, group.grup}));
    c.toplam = totalCounts_.value(foldedKey({pupil.no, pupil.ad}));
    return c;
}

bool Absences::DevamsizlikKontrol(const Pupil& pupil, const CourseGroup& group, const QString& tarih) const {
    // The group name is not part of this key, so a record made under another group of the same
    // lesson and teacher also shows as a mark.
    const auto it = marks_.constFind(foldedKey({pupil.sinif, pupil.no, pupil.ad, group.ders, group.ogretmen}));
    if (it == marks_.constEnd()) return false;
    // Dates are compared as folded text, not as calendar values, so both sides need the same date
    // format.
    const QString wanted = foldedKey({tarih});
    for (const QString& d : *it)
        if (foldedKey({d}) == wanted) return true;
    return false;
}

QStringList Absences::tarihler(const Pupil& pupil, const CourseGroup& group) const {
    return marks_.value(foldedKey({pupil.sinif, pupil.no, pupil.ad, group.ders, group.ogretmen}));
}

void DevamsizlikKaydet(Store& store, const CourseGroup& group, const QList<Mark>& marks) {
    // The records of the lesson by the save key, read once; the index follows the deletes and inserts,
    // so that a pupil listed twice ends as the last of his rows says.
    QHash<QString, QList<qint64>> saved;
    Query q = store.query(QStringLiteral(R"(SELECT rowid AS "_id", "devamsızlıktarihi", "ögrno", "adsoyad"
        FROM "devamsızlık" WHERE "dersadı" = ? ORDER BY rowid)"),
                          {group.ders});
    // One key can hold several rowids, since records of any group or teacher of the lesson fall
    // under it; a mark then removes them all.
    while (q.next()) {
        const QString k = foldedKeyOf(q, {u"devamsızlıktarihi", u"ögrno", u"adsoyad"});
        if (!k.isNull()) saved[k].append(q[u"_id"].toLongLong());
    }
    for (const Mark& m : marks) {
        const QString k = foldedKey({m.tarih, m.pupil.no, m.pupil.ad});
        // DevamsizlikSil
        for (qint64 id : saved.take(k))
            store.exec(QStringLiteral(R"(DELETE FROM "devamsızlık" WHERE rowid = ?)"), {id});
        if (!m.devamsiz) continue;
        // DevamsizlikKaydet
        store.exec(QStringLiteral(R"(INSERT INTO "devamsızlık" ("ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf",
            "dersadı", "grup", "ögretmen", "devamsızlıktarihi") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?))"),
                   {m.pupil.sinif, m.pupil.sube, m.pupil.no, m.pupil.ad, group.sinif, group.ders, group.grup,
                    group.ogretmen, m.tarih});
        // Keeps the index true for a repeated pupil: if both rows are ticked, the second deletes
        // the first one's new record and inserts its own, leaving one; if the second is clear,
        // none is left.
        saved[k].append(store.lastInsertRowId());
    }
}

void TumDevamsizliklariSil(Store& store) {
    store.exec(QStringLiteral(R"(DELETE FROM "devamsızlık")"));
}

}  // namespace Frm90DevamsizlikGirisiStore
