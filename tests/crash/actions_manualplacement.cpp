// The manual placement's writing actions: placing a pupil into a course group, giving way to the lesson
// that clashes with it, and taking a pupil out of a group. Both are reached only through the window.

#include <stdexcept>

#include "CrashActions.h"
#include "Frm81ElleGrupYerlestirme.h"
#include "Veritabani.h"
#include "dialogs/ScriptedDialogs.h"
#include "grid/Grid.h"
#include "store/Store.h"

namespace {

using W = Frm81ElleGrupYerlestirme;

W* manualPlacement() {
    auto* w = new W;
    if (!w->open()) throw std::runtime_error("Frm81ElleGrupYerlestirme did not open");
    return w;
}

// A clash for sure: an applicant of a timetabled course group, not in it, gets another lesson at the
// group's day and block.
void addClash(const CrashContext&) {
    Store& db = Baglanti();
    const Row r = db.first(QStringLiteral(R"(
        SELECT e."ögrsınıf", e."şube", e."ögrno", e."adsoyad", p."drssınıf", p."gün", p."saat"
        FROM "program" p JOIN "ögrencidersleri" e
          ON e."drssınıf" = p."drssınıf" AND e."dersadı" = p."dersadı" AND e."ögretmen" = p."ögretmen"
        WHERE p."gün" <> '' AND IFNULL(e."grup", '') <> p."grup" ORDER BY p.rowid, e.rowid LIMIT 1)"));
    if (r.isEmpty()) throw std::runtime_error("no applicant outside a timetabled group");
    db.exec(QStringLiteral(R"(INSERT INTO "ögrencidersleri" ("ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf",
                              "dersadı", "ögretmen", "grup", "gün", "saat", "derslik")
                              VALUES (?, ?, ?, ?, ?, 'SATRANÇ', 'Deniz Ay', '1.GRUP', ?, ?, ''))"),
            {r.text(u"ögrsınıf"), r.text(u"şube"), r.text(u"ögrno"), r.text(u"adsoyad"), r.text(u"drssınıf"),
             r.text(u"gün"), r.text(u"saat")});
}

// The first course group of the list with an applicant marked "VAR": that applicant, placed with Yes.
void placeGivingWay(const CrashContext& c) {
    W* w = manualPlacement();
    Grid& g = *w->GridGrupOgretmen;
    Grid& a = *w->GridDersiSecenler;
    for (int r = 1; r < g.rows(); ++r) {
        g.setCurrentCell(r, W::GDers);
        w->GridGrupOgretmen_Click(r, W::GDers);
        for (int p = 1; p < a.rows(); ++p) {
            if (a.text(p, W::PCakisma) != u"VAR") continue;
            a.setCurrentCell(p, W::PAd);
            c.dialogs->press(Dialogs::Yes);
            w->GridDersiSecenler_DblClick(p, W::PAd);
            return;
        }
    }
    throw std::runtime_error("no applicant with a clash");
}

// The first member of the first course group that has one, taken out.
void removeFromGroup(const CrashContext& c) {
    W* w = manualPlacement();
    Grid& g = *w->GridGrupOgretmen;
    Grid& m = *w->GridGruptakiOgrenciler;
    for (int r = 1; r < g.rows(); ++r) {
        g.setCurrentCell(r, W::GDers);
        w->GridGrupOgretmen_Click(r, W::GDers);
        if (m.rows() < 2) continue;
        m.setCurrentCell(1, W::PAd);
        c.dialogs->press(Dialogs::Yes);
        w->GridGruptakiOgrenciler_DblClick(1, W::PAd);
        return;
    }
    throw std::runtime_error("no course group with members");
}

const CrashActionRegistration rows[] = {
    {"manual placement giving way", addClash, placeGivingWay},
    {"manual removal from a group", {}, removeFromGroup},
};

}  // namespace
