// Timetable preparation's writing actions: a group put on a slot by hand (a move), one group taken off, the
// ticked groups taken off, and the quick fill (sequential, so that every run writes the same rows). All of
// them are reached through the window.

#include <QRadioButton>
#include <stdexcept>

#include "CrashActions.h"
#include "Frm80OgretmenDersProgramiHazirlama.h"
#include "dialogs/ScriptedDialogs.h"
#include "grid/Grid.h"

namespace {

Frm80OgretmenDersProgramiHazirlama* openTimetable() {
    auto* w = new Frm80OgretmenDersProgramiHazirlama;
    if (!w->open()) throw std::runtime_error("Frm80OgretmenDersProgramiHazirlama did not open");
    if (Drive::grid(w, "GridDersOgretmen")->rows() < 2) throw std::runtime_error("no course group listed");
    return w;
}

// The first cell of the first teacher's week that is empty, or taken when `taken`; (-1, -1) when none.
Grid::CellPos findCell(const Grid* t, const Frm80OgretmenDersProgramiHazirlama* w, bool taken) {
    for (int r = 1; r < t->rows(); ++r)
        for (int c = 1; c < t->cols(); ++c)
            if (!w->isClosedCell(r, c) && t->text(r, c).isEmpty() != taken) return {r, c};
    return {};
}

// The first group moved to its teacher's first free open cell: its pupils lose their placement.
void slotSave(const CrashContext&) {
    auto* w = openTimetable();
    Grid* t = Drive::grid(w, "GridGunSaat");
    const Grid::CellPos cell = findCell(t, w, false);
    if (!cell.isValid()) throw std::runtime_error("no free cell");
    Drive::clickCell(t, cell.row, cell.col);
    Drive::click(w, "BtnKaydet");
}

// The group in the first teacher's first taken cell taken off with SİL.
void slotRemove(const CrashContext& c) {
    auto* w = openTimetable();
    Grid* t = Drive::grid(w, "GridGunSaat");
    const Grid::CellPos cell = findCell(t, w, true);
    if (!cell.isValid()) throw std::runtime_error("no taken cell");
    Drive::clickCell(t, cell.row, cell.col);
    c.dialogs->press(Dialogs::Yes);
    Drive::click(w, "BtnSil2");
}

// Every group ticked and taken off ("Öğretmen Program SİL").
void groupsRemove(const CrashContext& c) {
    auto* w = openTimetable();
    Drive::clickCell(Drive::grid(w, "GridDersOgretmen"), 0, 0);
    c.dialogs->press(Dialogs::Yes);
    Drive::click(w, "BtnSil");
}

// Every group and every open slot ticked, the sequential fill: the groups without a slot get one.
void quickFill(const CrashContext& c) {
    auto* w = openTimetable();
    Drive::clickCell(Drive::grid(w, "GridDersOgretmen"), 0, 0);
    Drive::clickCell(Drive::grid(w, "GridGunSaat2"), 0, 0);
    w->OptDgtm[1]->setChecked(true);
    c.dialogs->press(Dialogs::Yes).press(Dialogs::Ok);
    Drive::click(w, "BtnHizliPrgHazirla");
}

const CrashActionRegistration rows[] = {
    {"timetable slot save", {}, slotSave},
    {"timetable slot remove", {}, slotRemove},
    {"timetable ticked groups remove", {}, groupsRemove},
    {"timetable quick fill", {}, quickFill},
};

}  // namespace
