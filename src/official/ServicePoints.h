#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "ProgramRows.h"

// The service-point letter's texts and the teachers of its staff list, without a window.
namespace ServicePoints {

// The staff list's columns.
enum Col {
    ColSira,
    ColTcNo,
    ColAd,
    ColBrans,
    ColGorevYeri,
    ColKursMerkezi,
    ColGorev,
    ColDers,
    ColBaslama,
    ColBitis,
    ColCount
};

inline const QString kYonetici = QStringLiteral("Yönetici");
inline const QString kOgretmen = QStringLiteral("Öğretmen");

// The reference line: 15 blanks, then the regulation's name and one blank.
extern const QString kIlgi;

// The letter's body with the school year.
QString yaziMetni(const QString& ogretimYili);

// The place of service of a generated row: the school name, " / ", the institution code.
QString yer(const QString& okulAdi, const QString& kurumKodu);

// A teacher of the staff list with the lesson of the first timetable row met.
struct Teacher {
    QString ad;
    QString ders;
    bool operator==(const Teacher&) const = default;
};

// OgretmenAl: the timetable's teachers in store order who are not among the names already listed
// (exact comparison, letter case counting), each once with the lesson of its first row; a NULL
// teacher reads as "".
QList<Teacher> OgretmenAl(const QStringList& listed, const QList<ProgramRow>& program);

}  // namespace ServicePoints
