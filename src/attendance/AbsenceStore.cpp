#include "AbsenceStore.h"

#include "KeyIndex.h"
#include "store/Store.h"

namespace AbsenceStore {

QList<CourseGroupRow> DersOgretmenAl(Store& store) {
    // The enrolments are counted per course group in one read instead of one count per timetable row.
    const KeyIndex enrolments(store, QStringLiteral("ögrencidersleri"),
                              GroupKey::columns(GroupKey::Whole, Nulls::NoMatch));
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

Absences::Absences(Store& store) {
    const KeyColumns lesson = lessonCountKey({}, {}).columns();
    const KeyColumns total = totalCountKey({}).columns();
    const KeyColumns mark = markKey({}, {}).columns();
    Query q = store.query(QStringLiteral(R"(SELECT "ögrsınıf", "ögrno", "adsoyad", "dersadı", "grup", "ögretmen",
        "devamsızlıktarihi" FROM "devamsızlık" ORDER BY rowid)"));
    while (q.next()) {
        if (const auto k = lesson.fold(q)) ++lessonCounts_[*k];
        if (const auto k = total.fold(q)) ++totalCounts_[*k];
        if (q.isNull(u"devamsızlıktarihi")) continue;
        if (const auto k = mark.fold(q)) marks_[*k].append(q[u"devamsızlıktarihi"]);
    }
}

Absences::Counts Absences::DevamsizlikSay(const PupilKey& pupil, const GroupKey& group) const {
    Counts c;
    c.ders = lessonCounts_.value(lessonCountKey(pupil, group).fold());
    c.toplam = totalCounts_.value(totalCountKey(pupil).fold());
    return c;
}

bool Absences::DevamsizlikKontrol(const PupilKey& pupil, const GroupKey& group, const QString& tarih) const {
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
    KeyIndex saved(store, QStringLiteral("devamsızlık"), saveKey({}, {}, {}).columns(),
                   group.match(GroupKey::Ders, Nulls::NoMatch));
    for (const Mark& m : marks) {
        const KeyMatch key = saveKey(m.pupil, group, m.tarih);
        // DevamsizlikSil
        while (const std::optional<qint64> id = saved.takeFirst(key))
            store.exec(QStringLiteral(R"(DELETE FROM "devamsızlık" WHERE rowid = ?)"), {*id});
        if (!m.devamsiz) continue;
        // DevamsizlikKaydet
        store.exec(QStringLiteral(R"(INSERT INTO "devamsızlık" ("ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf",
            "dersadı", "grup", "ögretmen", "devamsızlıktarihi") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?))"),
                   {m.pupil.sinif, m.pupil.sube, m.pupil.no, m.pupil.ad, group.offering.sinif, group.offering.ders,
                    group.grup, group.offering.ogretmen, m.tarih});
        saved.add(key, store.lastInsertRowId());
    }
}

void TumDevamsizliklariSil(Store& store) {
    store.exec(QStringLiteral(R"(DELETE FROM "devamsızlık")"));
}

}  // namespace AbsenceStore
