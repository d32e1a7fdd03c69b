#pragma once

#include <QStringList>
#include <QVariant>

#include "TestSupport.h"
#include "Veritabani.h"
#include "store/Store.h"

// Small stores for the course merge and the pupil's courses: course groups, enrolments and absences,
// and the tables read back as lines in store order.
namespace CoursesFixture {

inline const QString k9 = QStringLiteral("9. SINIF");

inline void addOffering(const QString& sinif, const QString& ders, const QString& ogretmen, const QString& grupsayisi) {
    insertRow("dersler", {{"drssınıf", sinif}, {"dersadı", ders}, {"ögretmen", ogretmen}, {"grupsayısı", grupsayisi}});
}

inline QString pupilName(int no) {
    return QStringLiteral("Öğrenci %1").arg(no);
}

// An enrolment of pupil `no` (class level 9. SINIF, branch A) in a course group of 9. SINIF; QVariant()
// stores NULL.
inline void enrol(int no, const QString& ders, const QString& ogretmen, const QVariant& grup, const QVariant& gun,
                  const QVariant& saat, const QVariant& derslik = QVariant(""), const QString& sinif = k9) {
    insertRow("ögrencidersleri", {{"ögrsınıf", sinif},
                                  {"şube", "A"},
                                  {"ögrno", QString::number(no)},
                                  {"adsoyad", pupilName(no)},
                                  {"drssınıf", sinif},
                                  {"dersadı", ders},
                                  {"ögretmen", ogretmen},
                                  {"grup", grup},
                                  {"gün", gun},
                                  {"saat", saat},
                                  {"derslik", derslik}});
}

inline void addPupil(int no, const QString& sinif = k9, const QString& sube = QStringLiteral("A")) {
    insertRow("ögrenciler",
              {{"ögrsınıf", sinif}, {"şube", sube}, {"ögrno", QString::number(no)}, {"adsoyad", pupilName(no)}});
}

inline void addAbsence(int no, const QString& ders, const QString& ogretmen, const QString& grup, const QString& date) {
    insertRow("devamsızlık", {{"ögrsınıf", k9},
                              {"şube", "A"},
                              {"ögrno", QString::number(no)},
                              {"adsoyad", pupilName(no)},
                              {"drssınıf", k9},
                              {"dersadı", ders},
                              {"ögretmen", ogretmen},
                              {"grup", grup},
                              {"devamsızlıktarihi", date},
                              {"durum", "Y"}});
}

// The rows of a table, the columns joined with "|" (NULL written as "∅"), in store order.
inline QStringList lines(const QString& table, const QStringList& columns, const QString& where = {}) {
    QStringList quoted;
    for (const QString& c : columns) quoted << Store::quote(c);
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(quoted.join(u','), Store::quote(table));
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    QStringList out;
    for (const Row& r : Baglanti().select(sql + QStringLiteral(" ORDER BY rowid"))) {
        QStringList cells;
        for (const QString& c : columns) cells << (r.isNull(c) ? QStringLiteral("∅") : r.text(c));
        out << cells.join(u'|');
    }
    return out;
}

// Enrolments: number, lesson, teacher, group, day, block, room.
inline QStringList enrolments(const QString& where = {}) {
    return lines("ögrencidersleri", {"ögrno", "dersadı", "ögretmen", "grup", "gün", "saat", "derslik"}, where);
}
inline QStringList programRows() {
    return lines("program", {"drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat", "derslik"});
}
inline QStringList offerings() {
    return lines("dersler", {"drssınıf", "dersadı", "ögretmen", "grupsayısı"});
}
inline QStringList absences() {
    return lines("devamsızlık", {"ögrno", "drssınıf", "dersadı", "ögretmen", "grup", "devamsızlıktarihi", "durum"});
}

// FİZİK of 9. SINIF (Ece Kaya) in three groups and KİMYA (Ali Can) in one:
//   FİZİK 1.GRUP PAZARTESİ 1-2. DERS D1: pupils 1 and 2;  2.GRUP SALI 1-2. DERS D2: pupil 3;
//   3.GRUP CUMA 3-4. DERS D3: pupil 4;  KİMYA 1.GRUP SALI 3-4. DERS D4: pupils 1 and 3.
inline void twoOfferings() {
    addOffering(k9, "FİZİK", "Ece Kaya", "3");
    addOffering(k9, "KİMYA", "Ali Can", "1");
    addCourseGroup(k9, "FİZİK", "Ece Kaya", "1.GRUP", "PAZARTESİ", "1-2. DERS", "D1");
    addCourseGroup(k9, "FİZİK", "Ece Kaya", "2.GRUP", "SALI", "1-2. DERS", "D2");
    addCourseGroup(k9, "FİZİK", "Ece Kaya", "3.GRUP", "CUMA", "3-4. DERS", "D3");
    addCourseGroup(k9, "KİMYA", "Ali Can", "1.GRUP", "SALI", "3-4. DERS", "D4");
    enrol(1, "FİZİK", "Ece Kaya", "1.GRUP", "PAZARTESİ", "1-2. DERS", "D1");
    enrol(2, "FİZİK", "Ece Kaya", "1.GRUP", "PAZARTESİ", "1-2. DERS", "D1");
    enrol(3, "FİZİK", "Ece Kaya", "2.GRUP", "SALI", "1-2. DERS", "D2");
    enrol(4, "FİZİK", "Ece Kaya", "3.GRUP", "CUMA", "3-4. DERS", "D3");
    enrol(1, "KİMYA", "Ali Can", "1.GRUP", "SALI", "3-4. DERS", "D4");
    enrol(3, "KİMYA", "Ali Can", "1.GRUP", "SALI", "3-4. DERS", "D4");
}

}  // namespace CoursesFixture
