// The course conflicts' writing actions: the course change, the deletion of a conflict and the group
// change, driven through their windows.

#include <stdexcept>

#include "CrashActions.h"
#include "Frm82KursCakismalari.h"
#include "Veritabani.h"
#include "dialogs/ScriptedDialogs.h"
#include "grid/Grid.h"
#include "store/Store.h"

namespace {

// A few enrolments without a slot, so that the list has conflicts whatever the school placed.
void makeConflicts(const CrashContext&) {
    Baglanti().exec(QStringLiteral(R"(UPDATE "ögrencidersleri" SET "grup" = '', "gün" = '', "saat" = '',
        "derslik" = '' WHERE rowid IN (SELECT rowid FROM "ögrencidersleri" ORDER BY rowid LIMIT 8))"));
}

// The conflicts window, its first conflict selected.
Frm82KursCakismalari* conflictsWindow() {
    auto* w = new Frm82KursCakismalari;
    if (!w->open()) throw std::runtime_error("Frm82KursCakismalari did not open");
    if (Drive::grid(w, "GridOgrenci")->rows() < 2) throw std::runtime_error("no conflict listed");
    return w;
}

// The first conflict that has an available course moves to the first of them.
void courseChange(const CrashContext&) {
    auto* w = conflictsWindow();
    Grid* conflicts = Drive::grid(w, "GridOgrenci");
    Grid* available = Drive::grid(w, "GridMusaitKurslar");
    for (int r = 1; r < conflicts->rows(); ++r) {
        Drive::clickCell(conflicts, r, 3);
        if (available->rows() < 2) continue;
        Drive::clickCell(available, 1, 1);
        Drive::click(w, "BtnKursDegistir");
        return;
    }
    throw std::runtime_error("no available course");
}

void conflictDeleted(const CrashContext& c) {
    auto* w = conflictsWindow();
    c.dialogs->press(Dialogs::Yes).press(Dialogs::Ok);
    Drive::click(w, "BtnDersSil");
}

// The group change of one of the pupil's placed courses into a group that is free for the pupil.
void groupChange(const CrashContext&) {
    auto* w = conflictsWindow();
    Grid* conflicts = Drive::grid(w, "GridOgrenci");
    Grid* courses = Drive::grid(w, "GridOgrKurslari");
    for (int k = 1; k < conflicts->rows(); ++k) {
        Drive::clickCell(conflicts, k, 3);
        for (int r = 1; r < courses->rows(); ++r) {
            Drive::clickCell(courses, r, 1);
            Drive::click(w, "BtnGrupDegistir");
            QWidget* h = Drive::window(w, "FrmGrupDegistirme");
            Grid* groups = Drive::grid(h, "GridMusaitKurslar");
            for (int g = 1; g < groups->rows(); ++g) {
                if (!groups->text(g, 8).isEmpty()) continue;
                Drive::clickCell(groups, g, 1);
                Drive::click(h, "BtnDegistir");
                return;
            }
            Drive::click(h, "BtnKapat");
            Drive::settle();
        }
    }
    throw std::runtime_error("no course group to change to");
}

const CrashActionRegistration rows[] = {
    {"conflict moved to an available course group", makeConflicts, courseChange},
    {"conflicting enrolment deleted", makeConflicts, conflictDeleted},
    {"course moved to another group of its offering", makeConflicts, groupChange},
};

}  // namespace
