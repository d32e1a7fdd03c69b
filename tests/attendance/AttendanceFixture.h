/*
 * Writes single rows into the tables the attendance windows work on (timetable, enrolments,
 * absences, open slots and the school's settings) and reads the absences back as lines of text.
 * Nothing ties the rows together: a test has to give the same level, lesson, group and teacher to
 * group, enrol and absence for them to belong to one course group. Everything goes to the store
 * that Baglanti() gives, so the test's own store must be in place first.
 */
#pragma once

#include <QStringList>
#include <QVariantList>

#include "TestSupport.h"
#include "Veritabani.h"
#include "store/Store.h"

// Small builders of store rows for the attendance tests.
namespace fx {

inline Store& db() {
    return Baglanti();
}

// A timetable row (course group).
inline qint64 group(const QString& sinif, const QString& ders, const QString& grup, const QString& ogretmen,
                    const QString& gun = QStringLiteral("PAZARTESİ"), const QString& saat = QStringLiteral("1-2. DERS"),
                    const QString& derslik = QStringLiteral("D1")) {
    // Calling this twice with the same key makes two timetable rows of one course group, which the
    // tests use for groups listed twice.
    return insertRow(QStringLiteral("program"), {{"drssınıf", sinif},
                                                 {"dersadı", ders},
                                                 {"grup", grup},
                                                 {"ögretmen", ogretmen},
                                                 {"gün", gun},
                                                 {"saat", saat},
                                                 {"derslik", derslik}});
}

// An enrolment placed in a course group; `pupil` is {class level, branch, number, name}.
inline qint64 enrol(const QStringList& pupil, const QString& sinif, const QString& ders, const QString& grup,
                    const QString& ogretmen) {
    // Day, time and room are fixed here and do not follow the group: a pupil placed in a Wednesday
    // group still has PAZARTESİ in the enrolment. Tests that depend on the lesson day set it in
    // the timetable row.
    return insertRow(QStringLiteral("ögrencidersleri"), {{"ögrsınıf", pupil.value(0)},
                                                         {"şube", pupil.value(1)},
                                                         {"ögrno", pupil.value(2)},
                                                         {"adsoyad", pupil.value(3)},
                                                         {"drssınıf", sinif},
                                                         {"dersadı", ders},
                                                         {"ögretmen", ogretmen},
                                                         {"grup", grup},
                                                         {"gün", QStringLiteral("PAZARTESİ")},
                                                         {"saat", QStringLiteral("1-2. DERS")},
                                                         {"derslik", QStringLiteral("D1")}});
}

// An absence record; a state of QVariant() stays NULL.
inline qint64 absence(const QStringList& pupil, const QString& sinif, const QString& ders, const QString& grup,
                      const QString& ogretmen, const QString& tarih, const QVariant& durum = QVariant()) {
    // The date is stored as text in the form 14.01.2019. The result serves the tests as the rowid
    // of the new record. sıra and puan are not given and stay NULL.
    return insertRow(QStringLiteral("devamsızlık"), {{"ögrsınıf", pupil.value(0)},
                                                     {"şube", pupil.value(1)},
                                                     {"ögrno", pupil.value(2)},
                                                     {"adsoyad", pupil.value(3)},
                                                     {"drssınıf", sinif},
                                                     {"dersadı", ders},
                                                     {"grup", grup},
                                                     {"ögretmen", ogretmen},
                                                     {"devamsızlıktarihi", tarih},
                                                     {"durum", durum}});
}

inline void openDay(const QString& gun, const QString& saat = QStringLiteral("1-2. DERS")) {
    insertRow(QStringLiteral("günsaat"), {{"gün", gun}, {"saat", saat}});
}

// The dates are plain text and go in unchecked, so a test can also store an empty or impossible
// one.
inline void settings(const QString& start, const QString& end, const QVariant& limit = QVariant()) {
    insertRow(QStringLiteral("Kurum"), {{"okuladı", QStringLiteral("Atatürk Anadolu Lisesi")},
                                        {"ögretimyılı", QStringLiteral("2018-2019")},
                                        {"kursbaşlamatarihi", start},
                                        {"kursbitiştarihi", end},
                                        {"devamsızlıksınırı", limit}});
}

// The records of devamsızlık, each as "ögrno|adsoyad|dersadı|grup|ögretmen|tarih|durum", in store order.
inline QStringList absences() {
    // Ordered by rowid, so a record that is removed and written again moves behind the older ones.
    // A NULL state reads as empty text and the line then ends in a bar, as in "12|Ayşe
    // Işık|MATEMATİK|1.GRUP|Ali Öz|14.01.2019|"; NULL and empty text look alike here.
    QStringList list;
    for (const Row& r : db().select(QStringLiteral(R"(SELECT "ögrno", "adsoyad", "dersadı", "grup", "ögretmen",
            "devamsızlıktarihi", "durum" FROM "devamsızlık" ORDER BY rowid)")))
        list << QStringList{r[u"ögrno"],    r[u"adsoyad"],           r[u"dersadı"], r[u"grup"],
                            r[u"ögretmen"], r[u"devamsızlıktarihi"], r[u"durum"]}
                    .join(u'|');
    return list;
}

}  // namespace fx
