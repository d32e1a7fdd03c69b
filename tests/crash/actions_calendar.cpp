// The course calendar's writing actions: the open slots and the time chart saved whole, and the rooms
// added, recoloured and deleted. All of them are reached through their windows.

#include <QColor>
#include <stdexcept>

#include "CrashActions.h"
#include "Frm5DerslikGirisi.h"
#include "Frm5GunSaatGirisi2.h"
#include "Frm5ZamanCizelgesi.h"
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

const CrashActionRegistration rows[] = {
    {"open slots save", {}, openSlotsSave}, {"time chart save", {}, timeChartSave}, {"room add", {}, roomAdd},
    {"room recolour", {}, roomRecolour},    {"rooms delete", {}, roomsDelete},
};

}  // namespace
