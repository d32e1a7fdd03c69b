// The writing actions of lesson choices and group planning: enrolments saved and deleted from the side
// of an offering and from the side of a pupil, and the group counts saved. All of them are reached
// through their windows (the colour palette set as the main window sets it: the windows paint the
// enrolled rows green).

#include <QString>
#include <stdexcept>

#include "CrashActions.h"
#include "Frm6OgrenciDersSecimi.h"
#include "Frm7DersOgrenciSecimi.h"
#include "Frm91KursGruplama2.h"
#include "Genel.h"
#include "Veritabani.h"
#include "dialogs/ScriptedDialogs.h"
#include "grid/Grid.h"

namespace {

template <class W>
W* openWindow() {
    auto* w = new W;
    if (!w->open()) throw std::runtime_error(qPrintable(w->objectName() + QStringLiteral(" did not open")));
    return w;
}

bool isGreen(const Grid* g, int r) {
    return g->cellBackColor(r, 2) == RenkAcikYesil;
}

// The pupils of the second offering shown.
Frm7DersOgrenciSecimi* offeringSide() {
    setColourPalette();
    auto* w = openWindow<Frm7DersOgrenciSecimi>();
    Drive::clickCell(Drive::grid(w, "GridDersOgretmen"), 2, 3);
    if (Drive::grid(w, "GridOgrenci")->rows() < 6) throw std::runtime_error("too few pupils listed");
    return w;
}

// Two pupils without lessons in every class level that has offerings.
void newPupils(const CrashContext&) {
    int no = 9100;
    for (const Row& r : Baglanti().select(QStringLiteral(R"(SELECT DISTINCT "drssınıf" FROM "dersler")")))
        for (int i = 0; i < 2; ++i)
            Baglanti().exec(
                QStringLiteral(
                    R"(INSERT INTO "ögrenciler" ("ögrsınıf", "şube", "ögrno", "adsoyad") VALUES (?, ?, ?, ?))"),
                {r.text(0), QStringLiteral("A Şubesi"), QString::number(++no),
                 QStringLiteral("Yeni Öğrenci %1").arg(no)});
}

// The pupils of the class level not enrolled in an offering yet, enrolled (those enrolled in the lesson
// under another teacher move).
void offeringSideSave(const CrashContext& c) {
    setColourPalette();
    auto* w = openWindow<Frm7DersOgrenciSecimi>();
    Grid* offerings = Drive::grid(w, "GridDersOgretmen");
    Grid* pupils = Drive::grid(w, "GridOgrenci");
    for (int o = 1; o < offerings->rows(); ++o) {
        Drive::clickCell(offerings, o, 3);
        for (int r = 1; r < pupils->rows(); ++r)
            if (!isGreen(pupils, r)) Drive::clickCell(pupils, r, 0);
        if (pupils->checkedCount(0) > 0) {
            c.dialogs->press(Dialogs::Ok);
            Drive::click(w, "BtnKaydet");
            return;
        }
    }
    throw std::runtime_error("every pupil enrolled in every offering");
}

// Five pupils taken off the lesson, with their absences of it.
void offeringSideDelete(const CrashContext& c) {
    auto* w = offeringSide();
    Grid* pupils = Drive::grid(w, "GridOgrenci");
    for (int r = 1; r <= 5; ++r) Drive::clickCell(pupils, r, 0);
    c.dialogs->press(Dialogs::Yes).press(Dialogs::Ok);
    Drive::click(w, "BtnSil");
}

// The first pupil enrolled in three offerings of another class level: no question comes.
void pupilSideSave(const CrashContext& c) {
    setColourPalette();
    auto* w = openWindow<Frm6OgrenciDersSecimi>();
    const QString level = Drive::grid(w, "GridOgrenci")->text(1, 2);
    Grid* offerings = Drive::grid(w, "GridDersOgretmen");
    int ticked = 0;
    for (int r = 1; r < offerings->rows() && ticked < 3; ++r)
        if (offerings->text(r, 2) != level) {
            Drive::clickCell(offerings, r, 0);
            ++ticked;
        }
    if (ticked < 3) throw std::runtime_error("no offering of another class level");
    c.dialogs->press(Dialogs::Ok);
    Drive::click(w, "BtnKaydet");
}

// The first pupil's lessons (the green rows) deleted, at every class level and with every teacher.
void pupilSideDelete(const CrashContext& c) {
    setColourPalette();
    auto* w = openWindow<Frm6OgrenciDersSecimi>();
    Grid* offerings = Drive::grid(w, "GridDersOgretmen");
    int ticked = 0;
    for (int r = 1; r < offerings->rows(); ++r)
        if (isGreen(offerings, r)) {
            Drive::clickCell(offerings, r, 0);
            ++ticked;
        }
    if (ticked == 0) throw std::runtime_error("the first pupil has no lesson");
    c.dialogs->press(Dialogs::Yes).press(Dialogs::Ok);
    Drive::click(w, "BtnSil");
}

// One or two groups for every offering, typed into the list and saved.
void groupCountsSave(const CrashContext& c) {
    auto* w = openWindow<Frm91KursGruplama2>();
    Grid* g = Drive::grid(w, "GridDersOgretmen");
    for (int r = 1; r < g->rows(); ++r) g->setText(r, 6, QString::number(1 + r % 2));
    w->GridDersOgretmen_AfterEdit(1, 6);
    c.dialogs->press(Dialogs::Ok);
    Drive::click(w, "BtnKaydet");
}

const CrashActionRegistration rows[] = {
    {"lesson pupils save", newPupils, offeringSideSave}, {"lesson pupils delete", {}, offeringSideDelete},
    {"pupil lessons save", {}, pupilSideSave},           {"pupil lessons delete", {}, pupilSideDelete},
    {"group counts save", {}, groupCountsSave},
};

}  // namespace
