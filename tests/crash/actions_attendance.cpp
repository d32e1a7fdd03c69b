// The attendance's writing actions: absences saved for one date and in bulk over the course dates, every
// absence emptied, and the pupils at the absence limit withdrawn from their course group and taken
// back. All of them are reached through their windows.

#include <QDateEdit>
#include <QLineEdit>
#include <stdexcept>

#include "AbsenceLimitStore.h"
#include "CrashActions.h"
#include "Frm90DevamsizlikGirisi.h"
#include "Frm90DevamsizlikGirisi2.h"
#include "FrmR7DevamsizlikSiniriniAsanlar.h"
#include "Kurum.h"
#include "Veritabani.h"
#include "dialogs/ScriptedDialogs.h"
#include "grid/Grid.h"
#include "store/Store.h"
#include "text/Text.h"

namespace {

template <class W>
W* openWindow() {
    auto* w = new W;
    if (!w->open()) throw std::runtime_error(qPrintable(w->objectName() + QStringLiteral(" did not open")));
    return w;
}

// The first course group's first three pupils turned over on the course's first day, then saved: the
// pupils' records of that day and lesson go and the ticked ones come back.
void perDateSave(const CrashContext& c) {
    KurumBilgiAl();
    auto* w = openWindow<Frm90DevamsizlikGirisi>();
    static_cast<QDateEdit*>(Drive::control(w, "DTPtarih"))->setDate(Text::parseDate(KrmKursBaslamaTarihi));
    Grid* g = Drive::grid(w, "GridOgrenci");
    if (g->rows() < 4) throw std::runtime_error("too few pupils listed");
    for (int r = 1; r <= 3; ++r) Drive::clickCell(g, r, 0);
    c.dialogs->press(Dialogs::Ok);
    Drive::click(w, "BtnKaydet");
}

void deleteAll(const CrashContext& c) {
    auto* w = openWindow<Frm90DevamsizlikGirisi>();
    c.dialogs->press(Dialogs::Yes).press(Dialogs::Ok);
    Drive::click(w, "BtnTumunuSil");
}

// The first course group's first date ticked for every pupil by its head, one more cell turned over,
// every date of every pupil written again.
void bulkSave(const CrashContext& c) {
    auto* w = openWindow<Frm90DevamsizlikGirisi2>();
    Grid* g = Drive::grid(w, "GridOgrenci");
    if (g->rows() < 3 || g->cols() < 7) throw std::runtime_error("no pupils or no course dates listed");
    Drive::clickCell(g, 0, Frm90DevamsizlikGirisi2::kFirstDateCol);
    Drive::clickCell(g, 2, Frm90DevamsizlikGirisi2::kFirstDateCol + 1);
    c.dialogs->press(Dialogs::Ok);
    Drive::click(w, "BtnKaydet");
}

// The limit window after a scan with the limit 2, its first four rows ticked.
FrmR7DevamsizlikSiniriniAsanlar* scannedLimitWindow(const CrashContext& c) {
    auto* w = openWindow<FrmR7DevamsizlikSiniriniAsanlar>();
    static_cast<QLineEdit*>(Drive::control(w, "TxtSinir"))->setText(QStringLiteral("2"));
    c.dialogs->press(Dialogs::Ok);
    Drive::click(w, "BtnGoster");
    Grid* g = Drive::grid(w, "GridDevamsizlar");
    if (g->rows() < 5) throw std::runtime_error("too few pupils at the limit");
    for (int r = 1; r <= 4; ++r) Drive::clickCell(g, r, 0);
    return w;
}

void withdraw(const CrashContext& c) {
    auto* w = scannedLimitWindow(c);
    c.dialogs->press(Dialogs::Yes).press(Dialogs::Ok);
    Drive::click(w, "BtnSil");
}

// Every pupil at the limit withdrawn first, so that taking four back writes their enrolments again.
void withdrawEveryone(const CrashContext&) {
    Store& db = Baglanti();
    Transaction t(db);
    AbsenceLimitStore::OgrenciCikar(db, AbsenceLimitStore::DevamsizlikGoster(db, 2).rows);
    t.commit();
}

void restore(const CrashContext& c) {
    auto* w = scannedLimitWindow(c);
    c.dialogs->press(Dialogs::Yes).press(Dialogs::Ok);
    Drive::click(w, "BtnGeriAl");
}

const CrashActionRegistration rows[] = {
    {"absences saved for a date", {}, perDateSave},
    {"every absence deleted", {}, deleteAll},
    {"absences saved in bulk", {}, bulkSave},
    {"pupils at the limit withdrawn", {}, withdraw},
    {"withdrawn pupils taken back", withdrawEveryone, restore},
};

}  // namespace
