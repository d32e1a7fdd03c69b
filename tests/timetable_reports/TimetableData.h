#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

#include "ReportFiles.h"
#include "TestSupport.h"
#include "report/Report.h"

// Rows of the tables the timetable printouts read, written straight into the test's store.
namespace TimetableData {

// "<null>" stores NULL.
inline QVariant cell(const QString& text) {
    return text == u"<null>" ? QVariant() : QVariant(text);
}

// A course group of the teachers' timetable.
inline qint64 group(const QString& ogretmen, const QString& sinif, const QString& ders, const QString& grup,
                    const QString& gun, const QString& saat, const QString& derslik = {}) {
    return insertRow("program", {{"drssınıf", cell(sinif)},
                                 {"dersadı", cell(ders)},
                                 {"ögretmen", cell(ogretmen)},
                                 {"grup", cell(grup)},
                                 {"gün", cell(gun)},
                                 {"saat", cell(saat)},
                                 {"derslik", cell(derslik)}});
}

// A pupil's enrolment with its placement: pupil {class level, branch, number, name}, offering
// {class level, lesson, teacher}, then group, day, block and room.
inline qint64 enrolment(const QStringList& p, const QStringList& o, const QString& grup, const QString& gun,
                        const QString& saat, const QString& derslik = {}) {
    return insertRow("ögrencidersleri", {{"ögrsınıf", cell(p[0])},
                                         {"şube", cell(p[1])},
                                         {"ögrno", cell(p[2])},
                                         {"adsoyad", cell(p[3])},
                                         {"drssınıf", cell(o[0])},
                                         {"dersadı", cell(o[1])},
                                         {"ögretmen", cell(o[2])},
                                         {"grup", cell(grup)},
                                         {"gün", cell(gun)},
                                         {"saat", cell(saat)},
                                         {"derslik", cell(derslik)}});
}

inline qint64 pupil(const QStringList& p) {
    return insertRow("ögrenciler",
                     {{"ögrsınıf", cell(p[0])}, {"şube", cell(p[1])}, {"ögrno", cell(p[2])}, {"adsoyad", cell(p[3])}});
}

// A time chart row: block, state and the times of the days from Monday on (fewer leave the rest NULL).
inline qint64 chart(const QString& saat, const QString& durum, const QStringList& times) {
    static const char* const days[] = {"PAZARTESİ", "SALI", "ÇARŞAMBA", "PERŞEMBE", "CUMA", "CUMARTESİ", "PAZAR"};
    QList<std::pair<QString, QVariant>> values{{"saat", cell(saat)}, {"durum", cell(durum)}};
    for (int i = 0; i < times.size() && i < 7; ++i) values.append({QString::fromUtf8(days[i]), cell(times[i])});
    return insertRow("zamançizelgesi", values);
}

// The usual chart: every block of every day, the first from 08:30 to 10:00, each 100 minutes after the last.
inline void usualChart() {
    static const char* const blocks[] = {"1-2. DERS", "3-4. DERS",  "5-6. DERS",
                                         "7-8. DERS", "9-10. DERS", "11-12. DERS"};
    for (int b = 0; b < 6; ++b) {
        const int start = 8 * 60 + 30 + b * 100, end = start + 90;
        const QString in =
            QStringLiteral("%1:%2").arg(start / 60, 2, 10, QChar('0')).arg(start % 60, 2, 10, QChar('0'));
        const QString out = QStringLiteral("%1:%2").arg(end / 60, 2, 10, QChar('0')).arg(end % 60, 2, 10, QChar('0'));
        chart(QString::fromUtf8(blocks[b]), QStringLiteral("Giriş"), QStringList(7, in));
        chart(QString::fromUtf8(blocks[b]), QStringLiteral("Çıkış"), QStringList(7, out));
    }
}

inline qint64 room(const QString& derslik) {
    return insertRow("derslik", {{"derslik", cell(derslik)}});
}

inline void settings(const QString& okul, const QString& yil, const QString& mudur) {
    insertRow("Kurum", {{"okuladı", okul}, {"ögretimyılı", yil}, {"müdüradı", mudur}});
}

}  // namespace TimetableData
