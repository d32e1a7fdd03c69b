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
    {"a course given to a pupil in place of another", {}, addCourse},
    {"a pupil's course deleted", {}, deleteCourse},
};

}  // namespace
