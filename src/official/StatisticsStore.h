#pragma once

#include <QList>
#include <QStringList>

class Store;

// The three statistics of the course plan, read from dersler, ögrencidersleri, program and
// ögretmenler. Each gives its lines in the order found, one QStringList per line holding the grid's
// columns from 1 on (the window numbers and sorts them). Functions throw StoreError.
//
// Only what dersler lists is counted: a line stands for a teacher, a class and lesson, or a lesson
// of dersler, and its counts are the enrolments (ögrencidersleri) and course groups (program) of the
// lesson offerings it covers. Names are told apart exactly when lines are made ("Ali Veli" and
// "ALİ VELİ" are two lines) and found as the store compares them when counted (each of the two
// lines counts both spellings); a NULL reads as "" on both sides. Multi-line cells join their lines
// with CR LF. Counts are whole numbers without blanks ("0" for none).
namespace StatisticsStore {

// One line per teacher of dersler (in the store's order of names):
//   name, görev, branş, durum, görevyeri, kursgörevyeri (of the teacher's last ögretmenler record;
//   empty when there is none), one line per offering of the teacher by class
//   ("9. SINIF - Fizik - 12"), its pupil total, its course groups, and twice that (lesson hours).
QList<QStringList> DersOgretmenAl(Store& db);

// One line per class and lesson of dersler (in store order):
//   class, lesson, one line per teacher of it ("Ali Veli - 12"), pupil total, course groups.
QList<QStringList> SinifAl(Store& db);

// One line per lesson of dersler (in store order):
//   lesson, one line per class offering it ("9. SINIF - 12", every teacher's pupils), pupil total,
//   one line per class with its course groups ("9. SINIF - 3"), group total. A class of several
//   offerings gives one line; an empty class gives none.
QList<QStringList> DersAl(Store& db);

// The line break of a multi-line cell.
inline const QString kLineBreak = QStringLiteral("\r\n");

}  // namespace StatisticsStore
