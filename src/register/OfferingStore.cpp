#include "OfferingStore.h"

#include "KeyIndex.h"
#include "store/Store.h"

namespace OfferingStore {

namespace {
const QString kOfferings = QStringLiteral("dersler");
const QString kGroups = QStringLiteral("program");
const QString kEnrolments = QStringLiteral("ögrencidersleri");
const QString kAbsences = QStringLiteral("devamsızlık");

void insertOffering(Store& store, const OfferingKey& o) {
    store.exec(QStringLiteral(R"(INSERT INTO "dersler" ("drssınıf", "dersadı", "ögretmen") VALUES (?, ?, ?))"),
               whole(o).values());
}
}  // namespace

bool addOffering(Store& store, const OfferingKey& offering) {
    if (whole(offering).existsIn(store, kOfferings)) return false;
    insertOffering(store, offering);
    return true;
}

int DersOgrenciSay(Store& store, const OfferingKey& offering) {
    return whole(offering).countIn(store, kEnrolments);
}

KeyIndex enrolmentsByOffering(Store& store) {
    return KeyIndex(store, kEnrolments, OfferingKey::columns(OfferingKey::Whole, Nulls::AsEmpty));
}

Rename DersAdiDegistir(Store& store, const OfferingKey& old, const QString& newName) {
    if (!whole(old).existsIn(store, kOfferings)) return {Rename::NoSuchOffering, {}};
    const OfferingKey renamed{old.sinif, newName, old.ogretmen};
    if (!renamed.sameAs(old, OfferingKey::Whole)) {
        const Row taken =
            store.first(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen" FROM "dersler" WHERE )") +
                            whole(renamed).where() + QStringLiteral(" ORDER BY rowid"),
                        whole(renamed).values());
        if (taken.size() > 0) return {Rename::NameTaken, OfferingKey::from(taken)};
    }
    for (const QString& table : {kOfferings, kGroups, kAbsences, kEnrolments})
        whole(old).update(store, table, QStringLiteral(R"("dersadı" = ?)"), {newName});
    return {};
}

void deleteOfferings(Store& store, const QList<OfferingKey>& offerings) {
    for (const OfferingKey& o : offerings)
        for (const QString& table : {kOfferings, kGroups, kEnrolments}) whole(o).deleteFrom(store, table);
}

void movePupils(Store& store, const OfferingKey& from, const OfferingKey& to, const QList<PupilKey>& pupils) {
    // DersOgretmenEkle: the target offering, once.
    addOffering(store, to);
    // The enrolments of both offerings and the source's absences are read once and looked up by the
    // pupil key: a statement per pupil would go through every enrolment of the school each time.
    const KeyColumns pupil = PupilKey::columns(PupilKey::Whole, Nulls::AsEmpty);
    const KeyIndex sourceRows(store, kEnrolments, pupil, whole(from));
    const KeyIndex targetRows(store, kEnrolments, pupil, whole(to));
    const KeyIndex absenceRows(store, kAbsences, pupil, whole(from));
    // Rows already moved (or dropped) no longer carry the source key; a pupil listed twice moves once.
    QSet<qint64> done, doneAbsences;
    QSet<QString> inTarget;
    for (const PupilKey& p : pupils) {
        const KeyMatch key = whole(p);
        // DersOgrenciOgretmenDegistir: a pupil who already holds the target keeps that enrolment alone.
        const bool keepsTarget = inTarget.contains(key.fold()) || targetRows.contains(key);
        for (qint64 id : sourceRows.rows(key)) {
            if (done.contains(id)) continue;
            if (keepsTarget)
                store.exec(QStringLiteral(R"(DELETE FROM "ögrencidersleri" WHERE rowid = ?)"), {id});
            else
                store.exec(QStringLiteral(R"(UPDATE "ögrencidersleri" SET "ögretmen" = ?, "gün" = '', "saat" = '',
                                             "derslik" = '', "grup" = '' WHERE rowid = ?)"),
                           {to.ogretmen, id});
            done.insert(id);
            inTarget.insert(key.fold());
        }
        // DevamsizlikOgretmendegistir: the absences follow with their group, date and state.
        for (qint64 id : absenceRows.rows(key)) {
            if (doneAbsences.contains(id)) continue;
            store.exec(QStringLiteral(R"(UPDATE "devamsızlık" SET "ögretmen" = ? WHERE rowid = ?)"), {to.ogretmen, id});
            doneAbsences.insert(id);
        }
    }
    // EskiDersOgretmenSil, EskiOgretmenProgramSil.
    if (!whole(from).existsIn(store, kEnrolments)) {
        whole(from).deleteFrom(store, kOfferings);
        whole(from).deleteFrom(store, kGroups);
    }
}

QString newLessonName(const QString& ders, int k) {
    return ders + QStringLiteral("%1-%2").arg(2 * k - 1).arg(2 * k);
}

void splitLesson(Store& store, const OfferingKey& offering, const QList<PupilKey>& pupils, int n) {
    if (pupils.isEmpty()) return;
    // The enrolments of the class level and teacher (the old offering and every new one), by lesson and
    // pupil, read once: a statement per pupil and lesson would go through every enrolment each time.
    const auto at = [](const QString& ders, const PupilKey& p) {
        return OfferingKey{{}, ders, {}}.match(OfferingKey::Ders, Nulls::AsEmpty) + whole(p);
    };
    KeyIndex enrolments(
        store, kEnrolments,
        OfferingKey::columns(OfferingKey::Ders, Nulls::AsEmpty) + PupilKey::columns(PupilKey::Whole, Nulls::AsEmpty),
        offering.match(OfferingKey::Sinif | OfferingKey::Ogretmen, Nulls::AsEmpty));
    // The old offering goes, and its course groups with it: no group of a vanished offering may hold
    // the teacher's slot.
    whole(offering).deleteFrom(store, kOfferings);
    whole(offering).deleteFrom(store, kGroups);
    for (int k = 1; k <= n; ++k) {
        const OfferingKey lesson{offering.sinif, newLessonName(offering.ders, k), offering.ogretmen};
        for (const PupilKey& p : pupils) {
            const bool hasNew = enrolments.contains(at(lesson.ders, p));
            if (const std::optional<qint64> old = enrolments.takeFirst(at(offering.ders, p))) {
                if (hasNew) {
                    store.exec(QStringLiteral(R"(DELETE FROM "ögrencidersleri" WHERE rowid = ?)"), {*old});
                } else {
                    store.exec(QStringLiteral(R"(UPDATE "ögrencidersleri" SET "dersadı" = ?, "grup" = '', "gün" = '',
                                                 "saat" = '', "derslik" = '' WHERE rowid = ?)"),
                               {lesson.ders, *old});
                    enrolments.add(at(lesson.ders, p), *old);
                }
            } else if (!hasNew) {
                store.exec(QStringLiteral(R"(INSERT INTO "ögrencidersleri" ("ögrsınıf", "şube", "ögrno", "adsoyad",
                                             "drssınıf", "dersadı", "ögretmen") VALUES (?, ?, ?, ?, ?, ?, ?))"),
                           whole(p).values() + whole(lesson).values());
                enrolments.add(at(lesson.ders, p), store.lastInsertRowId());
            }
            addOffering(store, lesson);
        }
    }
}

}  // namespace OfferingStore
