// The course calendar's writing actions: the open slots and the time chart saved whole, the rooms
// added, recoloured and deleted, and rooms put on and taken off course groups. All of them are reached
// through their windows.

#include <QColor>
#include <stdexcept>

#include "CrashActions.h"
#include "Frm5DerslikAtama.h"
#include "Frm5DerslikGirisi.h"
#include "Frm5GunSaatGirisi2.h"
#include "Frm5ZamanCizelgesi.h"
#include "Genel.h"
#include "dialogs/ScriptedDialogs.h"
#include "grid/Grid.h"

namespace {

template <class W>
W* openWindow() {
    auto* w = new W;
    if (!w->open()) throw std::runtime_error(qPrintable(w->objectName() + QStringLiteral(" did not open")));
    return w;
}

// Monday turned over by its head, one Friday block turned over, the whole table written again.
void openSlotsSave(const CrashContext& c) {
    auto* w = openWindow<Frm5GunSaatGirisi2>();
    Grid* g = Drive::grid(w, "GrdGunSaat");
    Drive::clickCell(g, 0, 1);
    Drive::clickCell(g, 3, 5);
    c.dialogs->press(Dialogs::Ok);
    Drive::click(w, "BtnKaydet");
}

// Tuesday's times typed anew, the twelve rows written again.
void timeChartSave(const CrashContext& c) {
    auto* w = openWindow<Frm5ZamanCizelgesi>();
    Grid* g = Drive::grid(w, "GridZamanCizelgesi");
    for (int r = 1; r <= 12; ++r) g->setText(r, 3, QStringLiteral("%1:%2").arg(7 + r).arg(r % 2 ? "30" : "15"));
    c.dialogs->press(Dialogs::Ok);
    Drive::click(w, "BtnKaydet");
}

void roomAdd(const CrashContext& c) {
    auto* w = openWindow<Frm5DerslikGirisi>();
    w->renkUreteci().script({QColor(120, 200, 240)});
    c.dialogs->type(QStringLiteral("Z-901"));
    Drive::click(w, "BtnKaydet");
}

// The first listed room gets another colour; the store asks first.
void roomRecolour(const CrashContext& c) {
    auto* w = openWindow<Frm5DerslikGirisi>();
    if (Drive::grid(w, "ListDerslik")->rows() < 2) throw std::runtime_error("no room listed");
    c.dialogs->chooseColor(QColor(250, 230, 140)).press(Dialogs::Yes);
    w->ListDerslik_DblClick(1, 1);
}

// The first three listed rooms, every row of each.
void roomsDelete(const CrashContext& c) {
    auto* w = openWindow<Frm5DerslikGirisi>();
    Grid* g = Drive::grid(w, "ListDerslik");
    if (g->rows() < 4) throw std::runtime_error("fewer than three rooms listed");
    Drive::clickCell(g, 0, 0);
    for (int r = 1; r <= 3; ++r) Drive::clickCell(g, r, 0);
    c.dialogs->press(Dialogs::Yes);
    Drive::click(w, "BtnSil");
}

// The room assignment grid, painted as the main window's palette gives it.
Frm5DerslikAtama* roomAssignment() {
    setColourPalette();
    auto* w = openWindow<Frm5DerslikAtama>();
    if (w->currentRoom().isEmpty()) throw std::runtime_error("no room listed");
    return w;
}

bool columnHolds(const Grid* g, int col, const QString& room) {
    for (int r = 2; r < g->rows(); ++r)
        if (g->text(r, col) == room) return true;
    return false;
}

// The first course group without a room whose slot does not hold the first listed room gets it.
void roomAssignOne(const CrashContext&) {
    auto* w = roomAssignment();
    const Grid* g = Drive::grid(w, "GridTablo");
    for (int r = 2; r + 1 < g->rows(); r += 2)
        for (int c = 2; c < g->cols(); ++c)
            if (!g->text(r, c).isEmpty() && g->text(r + 1, c).isEmpty() && !columnHolds(g, c, w->currentRoom())) {
                w->GridTablo_DblClick(r, c);
                return;
            }
    throw std::runtime_error("no course group can take the room");
}

// The first teacher with two course groups shown gets the first listed room on each.
void roomAssignTeacher(const CrashContext&) {
    auto* w = roomAssignment();
    const Grid* g = Drive::grid(w, "GridTablo");
    for (int r = 2; r + 1 < g->rows(); r += 2) {
        int shown = 0;
        for (int c = 2; c < g->cols(); ++c) shown += g->text(r, c).isEmpty() ? 0 : 1;
        if (shown < 2) continue;
        w->GridTablo_DblClick(r + 1, 1);
        return;
    }
    throw std::runtime_error("no teacher with two course groups shown");
}

// The room of the first course group that has one is taken off.
void roomTakeOff(const CrashContext&) {
    auto* w = roomAssignment();
    const Grid* g = Drive::grid(w, "GridTablo");
    for (int r = 3; r < g->rows(); r += 2)
        for (int c = 2; c < g->cols(); ++c)
            if (!g->text(r, c).isEmpty()) {
                w->GridTablo_DblClick(r, c);
                return;
            }
    throw std::runtime_error("no course group has a room");
}

void roomsTakeOffAll(const CrashContext& c) {
    auto* w = roomAssignment();
    c.dialogs->press(Dialogs::Yes).press(Dialogs::Ok);
    Drive::click(w, "BtnDerslikSilTumu");
}

const CrashActionRegistration rows[] = {
    {"open slots save", {}, openSlotsSave},
    {"time chart save", {}, timeChartSave},
    {"room add", {}, roomAdd},
    {"room recolour", {}, roomRecolour},
    {"rooms delete", {}, roomsDelete},
    {"room assign one group", {}, roomAssignOne},
    {"room assign whole teacher", {}, roomAssignTeacher},
    {"room take off", {}, roomTakeOff},
    {"rooms take off all", {}, roomsTakeOffAll},
};

}  // namespace
