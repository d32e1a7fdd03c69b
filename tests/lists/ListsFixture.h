#pragma once

#include <QString>
#include <QVariant>

#include "FrmR2DersOgrenciListesi.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "grid/Grid.h"

// A small school for the class list tests: pupils, course groups, enrolments, absences, open days,
// the time chart and the settings, written straight into the store.
namespace ListsFixture {

inline Store& db() {
    return Baglanti();
}

struct Pupil {
    QVariant sinif, sube, no, ad;
};

struct Group {
    QVariant sinif, ders, ogretmen, grup;
    QVariant gun = QStringLiteral("PAZARTESİ");
    QVariant saat = QStringLiteral("1-2. DERS");
    QVariant derslik = QStringLiteral("Z-1");
};

inline void settings(const QVariant& start, const QVariant& end, const QString& okul = QStringLiteral("Atatürk Lisesi"),
                     const QString& yil = QStringLiteral("2018-2019")) {
    db().exec(QStringLiteral(R"(DELETE FROM "Kurum")"));
    insertRow(QStringLiteral("Kurum"),
              {{"okuladı", okul}, {"ögretimyılı", yil}, {"kursbaşlamatarihi", start}, {"kursbitiştarihi", end}});
}

inline void openDay(const QString& gun, const QString& saat = QStringLiteral("1-2. DERS")) {
    insertRow(QStringLiteral("günsaat"), {{"gün", gun}, {"saat", saat}});
}

inline void pupil(const Pupil& p) {
    insertRow(QStringLiteral("ögrenciler"),
              {{"ögrsınıf", p.sinif}, {"şube", p.sube}, {"ögrno", p.no}, {"adsoyad", p.ad}});
}

inline void addGroup(const Group& g) {
    insertRow(QStringLiteral("program"), {{"drssınıf", g.sinif},
                                          {"dersadı", g.ders},
                                          {"ögretmen", g.ogretmen},
                                          {"grup", g.grup},
                                          {"gün", g.gun},
                                          {"saat", g.saat},
                                          {"derslik", g.derslik}});
}

// The pupil's enrolment in the group, placed in it (its slot and room copied).
inline void enrol(const Pupil& p, const Group& g) {
    insertRow(QStringLiteral("ögrencidersleri"), {{"ögrsınıf", p.sinif},
                                                  {"şube", p.sube},
                                                  {"ögrno", p.no},
                                                  {"adsoyad", p.ad},
                                                  {"drssınıf", g.sinif},
                                                  {"dersadı", g.ders},
                                                  {"ögretmen", g.ogretmen},
                                                  {"grup", g.grup},
                                                  {"gün", g.gun},
                                                  {"saat", g.saat},
                                                  {"derslik", g.derslik}});
}

// An enrolment not placed in any group: no slot, no group, no room.
inline void enrolUnplaced(const Pupil& p, const QString& sinif, const QString& ders, const QString& ogretmen) {
    insertRow(QStringLiteral("ögrencidersleri"), {{"ögrsınıf", p.sinif},
                                                  {"şube", p.sube},
                                                  {"ögrno", p.no},
                                                  {"adsoyad", p.ad},
                                                  {"drssınıf", sinif},
                                                  {"dersadı", ders},
                                                  {"ögretmen", ogretmen},
                                                  {"grup", QString()},
                                                  {"gün", QString()},
                                                  {"saat", QString()},
                                                  {"derslik", QString()}});
}

inline void absence(const Pupil& p, const Group& g, const QString& tarih) {
    insertRow(QStringLiteral("devamsızlık"), {{"ögrsınıf", p.sinif},
                                              {"şube", p.sube},
                                              {"ögrno", p.no},
                                              {"adsoyad", p.ad},
                                              {"drssınıf", g.sinif},
                                              {"dersadı", g.ders},
                                              {"grup", g.grup},
                                              {"ögretmen", g.ogretmen},
                                              {"devamsızlıktarihi", tarih}});
}

// A row of the time chart: the block, its state ("Giriş" or "Çıkış") and Monday's time.
inline void timeRow(const QVariant& saat, const QString& durum, const QVariant& pazartesi,
                    const QVariant& sali = QVariant()) {
    insertRow(QStringLiteral("zamançizelgesi"),
              {{"saat", saat}, {"durum", durum}, {"PAZARTESİ", pazartesi}, {"SALI", sali}});
}

// The first row of the course group list that shows the group (class level, lesson, group name).
inline int groupRow(const Grid& list, const Group& g) {
    using F = FrmR2DersOgrenciListesi;
    for (int r = 1; r < list.rows(); ++r)
        if (list.text(r, F::gSinif) == g.sinif.toString() && list.text(r, F::gDers) == g.ders.toString() &&
            list.text(r, F::gGrup) == g.grup.toString())
            return r;
    return -1;
}

// A click on the group's tick box in the list.
inline void tickGroup(FrmR2DersOgrenciListesi* w, const Group& g) {
    w->GridDersOgretmen_Click(groupRow(*w->GridDersOgretmen, g), FrmR2DersOgrenciListesi::gSec);
}

}  // namespace ListsFixture
