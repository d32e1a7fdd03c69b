#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include "TestSupport.h"

// Rows of the absence reports' tables for tests. A text "<null>" stores NULL.
namespace AbsenceFixtures {

inline QVariant cell(const QString& text) {
    return text == u"<null>" ? QVariant() : QVariant(text);
}

// A pupil {class level, branch, number, name}.
inline qint64 pupil(const QStringList& p) {
    return insertRow(QStringLiteral("ögrenciler"),
                     {{"ögrsınıf", cell(p[0])}, {"şube", cell(p[1])}, {"ögrno", cell(p[2])}, {"adsoyad", cell(p[3])}});
}

// A course group {class level, lesson, teacher} with its group name, on the timetable.
inline qint64 group(const QStringList& o, const QString& grup) {
    return insertRow(QStringLiteral("program"), {{"drssınıf", cell(o[0])},
                                                 {"dersadı", cell(o[1])},
                                                 {"ögretmen", cell(o[2])},
                                                 {"grup", cell(grup)},
                                                 {"gün", QStringLiteral("SALI")},
                                                 {"saat", QStringLiteral("1-2. DERS")}});
}

// A pupil placed in a course group (an empty group: not placed).
inline qint64 enrol(const QStringList& p, const QStringList& o, const QString& grup) {
    return insertRow(QStringLiteral("ögrencidersleri"), {{"ögrsınıf", cell(p[0])},
                                                         {"şube", cell(p[1])},
                                                         {"ögrno", cell(p[2])},
                                                         {"adsoyad", cell(p[3])},
                                                         {"drssınıf", cell(o[0])},
                                                         {"dersadı", cell(o[1])},
                                                         {"ögretmen", cell(o[2])},
                                                         {"grup", cell(grup)}});
}

// An absence record of a pupil in a course group on a date.
inline qint64 absence(const QStringList& p, const QStringList& o, const QString& grup, const QString& tarih,
                      const QString& durum = QStringLiteral("AKTİF")) {
    return insertRow(QStringLiteral("devamsızlık"), {{"ögrsınıf", cell(p[0])},
                                                     {"şube", cell(p[1])},
                                                     {"ögrno", cell(p[2])},
                                                     {"adsoyad", cell(p[3])},
                                                     {"drssınıf", cell(o[0])},
                                                     {"dersadı", cell(o[1])},
                                                     {"grup", cell(grup)},
                                                     {"ögretmen", cell(o[2])},
                                                     {"devamsızlıktarihi", cell(tarih)},
                                                     {"durum", cell(durum)}});
}

}  // namespace AbsenceFixtures
