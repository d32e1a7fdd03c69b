// The course merge and a pupil's single courses: the merge is driven through its window; adding (with
// the replaced course) and deleting a pupil's course call their store procedures, as the window does
// once the questions are answered.

#include <QLineEdit>
#include <stdexcept>

#include "CourseGroups.h"
#include "CrashActions.h"
#include "Frm92GrupBirlestirme.h"
#include "StudentCoursesStore.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "dialogs/ScriptedDialogs.h"
#include "grid/Grid.h"
#include "store/Store.h"

namespace {

// The first two course groups of the list (one class level) merged into a new lesson at the slot of
// the first, the clash option on.
void mergeGroups(const CrashContext& c) {
    auto* w = new Frm92GrupBirlestirme;
    if (!w->open()) throw std::runtime_error("Frm92GrupBirlestirme did not open");
    Grid* g = Drive::grid(w, "GridDersOgretmen");
    if (g->rows() < 3 || g->text(1, 2) != g->text(2, 2)) throw std::runtime_error("no two groups of one level");
    for (int r = 1; r <= 2; ++r) {
        g->setRow(r);
        w->BtnEkle_Click();
    }
    w->GridBirlestirme_DblClick(1, 3);
    static_cast<QLineEdit*>(Drive::control(w, "TXTders"))->setText(QStringLiteral("BİRLEŞİK DERS"));
    c.dialogs->press(Dialogs::Yes).press(Dialogs::Ok);
    Drive::click(w, "BtnBirlestir");
}

// A lesson of 9. SINIF in `count` scheduled groups, two of the school's pupils in each with an absence,
// and a lesson of one group: the merges that leave an offering fewer groups.
void lessonInGroups(int count) {
    Store& db = Baglanti();
    const QList<Row> pupils = db.select(
        QStringLiteral(R"(SELECT "ögrsınıf", "şube", "ögrno", "adsoyad" FROM "ögrenciler" ORDER BY rowid LIMIT 6)"));
    if (pupils.size() < 2 * count) throw std::runtime_error("too few pupils");
    const QString sinif = QStringLiteral("9. SINIF");
    const QStringList days{"PAZARTESİ", "SALI", "ÇARŞAMBA"};
    const auto offering = [&](const QString& ders, const QString& ogretmen, int groups) {
        db.exec(QStringLiteral(R"(INSERT INTO "dersler" ("drssınıf", "dersadı", "ögretmen", "grupsayısı")
                                  VALUES (?, ?, ?, ?))"),
                {sinif, ders, ogretmen, QString::number(groups)});
    };
    offering(QStringLiteral("DENEME FİZİK"), QStringLiteral("Ece Kaya"), count);
    offering(QStringLiteral("DENEME KİMYA"), QStringLiteral("Ali Can"), 1);
    db.exec(
        QStringLiteral(R"(INSERT INTO "program" ("drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat", "derslik")
                              VALUES ('9. SINIF', 'DENEME KİMYA', 'Ali Can', '1.GRUP', 'CUMA', '11-12. DERS', 'K1'))"));
    for (int n = 1; n <= count; ++n) {
        const QString grup = QStringLiteral("%1.GRUP").arg(n);
        const QString room = QStringLiteral("F%1").arg(n);
        db.exec(QStringLiteral(R"(INSERT INTO "program" ("drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat",
                                  "derslik") VALUES (?, 'DENEME FİZİK', 'Ece Kaya', ?, ?, '11-12. DERS', ?))"),
                {sinif, grup, days[n - 1], room});
        for (int i = 2 * (n - 1); i < 2 * n; ++i) {
            const Row& p = pupils[i];
            const QVariantList pupil{p.text(u"ögrsınıf"), p.text(u"şube"), p.text(u"ögrno"), p.text(u"adsoyad")};
            db.exec(QStringLiteral(R"(INSERT INTO "ögrencidersleri" ("ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf",
                                      "dersadı", "ögretmen", "grup", "gün", "saat", "derslik")
                                      VALUES (?, ?, ?, ?, ?, 'DENEME FİZİK', 'Ece Kaya', ?, ?, '11-12. DERS', ?))"),
                    pupil + QVariantList{sinif, grup, days[n - 1], room});
            db.exec(QStringLiteral(R"(INSERT INTO "devamsızlık" ("ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf",
                                      "dersadı", "ögretmen", "grup", "devamsızlıktarihi", "durum")
                                      VALUES (?, ?, ?, ?, ?, 'DENEME FİZİK', 'Ece Kaya', ?, '05.10.2026', 'Y'))"),
                    pupil + QVariantList{sinif, grup});
        }
    }
}

// The groups of the lesson merged through the window: the first merge row taken as the new group, its
// lesson and teacher changed when given.
void mergeLessonGroups(const CrashContext& c, const QStringList& grups, const QString& ders = {},
                       const QString& ogretmen = {}) {
    auto* w = new Frm92GrupBirlestirme;
    if (!w->open()) throw std::runtime_error("Frm92GrupBirlestirme did not open");
    Grid* g = Drive::grid(w, "GridDersOgretmen");
    for (const QString& grup : grups) {
        int row = -1;
        for (int r = 1; r < g->rows() && row < 0; ++r)
            if (g->text(r, 3) == u"DENEME FİZİK" && g->text(r, 4) == grup) row = r;
        if (row < 0) throw std::runtime_error("no such course group");
        g->setRow(row);
        w->BtnEkle_Click();
    }
    w->GridBirlestirme_DblClick(1, 3);
    if (!ders.isEmpty()) static_cast<QLineEdit*>(Drive::control(w, "TXTders"))->setText(ders);
    if (!ogretmen.isEmpty()) static_cast<QLineEdit*>(Drive::control(w, "TXTOgretmen"))->setText(ogretmen);
    c.dialogs->press(Dialogs::Yes).press(Dialogs::Ok);
    Drive::click(w, "BtnBirlestir");
}

// The first pupil of 9. SINIF with an enrolment, and that enrolment.
struct PupilCourse {
    PupilKey pupil;
    StudentCoursesStore::DeletionKey course;
};
PupilCourse firstPupilCourse(Store& db) {
    const Row r = db.first(QStringLiteral(R"(SELECT "ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf", "dersadı",
                                                    "grup", "ögretmen" FROM "ögrencidersleri"
                                             WHERE "ögrsınıf" = '9. SINIF' ORDER BY rowid LIMIT 1)"));
    if (r.isEmpty()) throw std::runtime_error("no enrolment of 9. SINIF");
    return {PupilKey::from(r), {r.text(u"drssınıf"), r.text(u"dersadı"), r.text(u"grup"), r.text(u"ögretmen")}};
}

void addCourse(const CrashContext&) {
    Store& db = Baglanti();
    const PupilCourse p = firstPupilCourse(db);
    const QList<CourseGroups::CourseGroupRow> groups = CourseGroups::programRows(db, QStringLiteral("9. SINIF"));
    if (groups.isEmpty()) throw std::runtime_error("no course group of 9. SINIF");
    if (!runAction(db,
                   [&](Store& s) { StudentCoursesStore::OgrenciKursDegistir(s, p.pupil, {p.course}, groups.last()); }))
        throw std::runtime_error("adding failed");
}

void deleteCourse(const CrashContext&) {
    Store& db = Baglanti();
    const PupilCourse p = firstPupilCourse(db);
    if (!runAction(db, [&](Store& s) { StudentCoursesStore::OgrenciKursSil(s, p.pupil.no, p.pupil.ad, p.course); }))
        throw std::runtime_error("deleting failed");
}

const CrashActionRegistration rows[] = {
    {"course groups merged", {}, mergeGroups},
    {"every group of a lesson merged into its first", [](const CrashContext&) { lessonInGroups(2); },
     [](const CrashContext& c) {
         mergeLessonGroups(c, {"1.GRUP", "2.GRUP"});
     }},
    {"two of three groups merged into another lesson, the third numbered again",
     [](const CrashContext&) { lessonInGroups(3); },
     [](const CrashContext& c) {
         mergeLessonGroups(c, {"1.GRUP", "2.GRUP"}, QStringLiteral("DENEME KİMYA"), QStringLiteral("Ali Can"));
     }},
    {"a course given to a pupil in place of another", {}, addCourse},
    {"a pupil's course deleted", {}, deleteCourse},
};

}  // namespace
