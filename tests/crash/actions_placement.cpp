// The automatic placement's writing actions: the run (both methods) and the removal of the placements
// of the ticked offerings, driven through their window.

#include <QLineEdit>
#include <QRadioButton>
#include <stdexcept>

#include "CrashActions.h"
#include "Frm80OgrenciProgramYerlestirme.h"
#include "Veritabani.h"
#include "dialogs/ScriptedDialogs.h"
#include "grid/Grid.h"
#include "store/Store.h"

namespace {

// The window with its first `rows` offerings ticked.
Frm80OgrenciProgramYerlestirme* placementWindow(int rows) {
    auto* w = new Frm80OgrenciProgramYerlestirme;
    if (!w->open()) throw std::runtime_error("Frm80OgrenciProgramYerlestirme did not open");
    Grid* g = Drive::grid(w, "GridDersOgretmen");
    if (g->rows() <= rows) throw std::runtime_error("too few offerings listed");
    for (int r = 1; r <= rows; ++r) Drive::clickCell(g, r, 0);
    return w;
}

// Every placement emptied, so that the run has every applicant to place.
void unplaceEveryone(const CrashContext&) {
    Baglanti().exec(
        QStringLiteral(R"(UPDATE "ögrencidersleri" SET "grup" = '', "gün" = '', "saat" = '', "derslik" = '')"));
}

void placeMixed(const CrashContext& c) {
    auto* w = placementWindow(6);
    c.dialogs->press(Dialogs::Yes).press(Dialogs::Ok);
    Drive::click(w, "BtnYerlestir");
}

void placeSameClassWithLimit(const CrashContext& c) {
    auto* w = placementWindow(6);
    static_cast<QRadioButton*>(Drive::control(w, "OPT_1"))->click();
    static_cast<QRadioButton*>(Drive::control(w, "OptBoxGrupSiniri_1"))->click();
    static_cast<QLineEdit*>(Drive::control(w, "TXTsinir"))->setText(QStringLiteral("5"));
    c.dialogs->press(Dialogs::Yes).press(Dialogs::Ok);
    Drive::click(w, "BtnYerlestir");
}

void removePlacements(const CrashContext& c) {
    auto* w = placementWindow(6);
    c.dialogs->press(Dialogs::Yes).press(Dialogs::Ok);
    Drive::click(w, "BtnSil");
}

const CrashActionRegistration rows[] = {
    {"pupils placed into course groups (mixed)", unplaceEveryone, placeMixed},
    {"pupils placed into course groups (same class, limit)", unplaceEveryone, placeSameClassWithLimit},
    {"placements of offerings removed", {}, removePlacements},
};

}  // namespace
