#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "PupilKey.h"
#include "TimeChart.h"

class Grid;
class Store;

// The rows of one person's hand timetable: one row per course group, with its day, block, the block's
// clock times, class level, lesson and group, room and (pupil) teacher, ordered by day and block and
// numbered from 1. The report windows write them into their working grid (row 0 is its heading row)
// and their report designers print that grid.
//
// Two variants of one fill, which differ in the table they read and in one column:
//
//   column  teacher (OgretmenProgramAl)       pupil (OgrenciProgramAl)
//   0       running number "1" .. n           the same
//   1       gün (day name)                    the same
//   2       saat (block, "1-2. DERS")         the same
//   3       clock text (ZamanAl)              the same
//   4       drssınıf                          the same
//   5       dersadı "-" grup                  the same
//   6       derslik                           the same
//   7       -                                 ögretmen
//
// A course group is one (column 4, column 5) pair (exact text): the first record of a pair in store
// order wins with its day, block and room, later ones are passed over. Rows are ordered by the day's
// number (PAZARTESİ 1 .. PAZAR 7), then by the block's leading number ("3-4. DERS" before
// "11-12. DERS"), then in store order; a row whose day is none of the seven names (an unplaced
// enrolment) takes its running number at insertion as its day number. For a teacher with Monday
// "11-12. DERS", Monday "3-4. DERS" and Tuesday "1-2. DERS", in that store order:
//     1 PAZARTESİ 3-4. DERS ..., 2 PAZARTESİ 11-12. DERS ..., 3 SALI 1-2. DERS ...
//
// A report that prints many people reads each table once when its run starts (TeacherTimetables,
// PupilTimetables) and fills the window's working grid per person from there; the teacher hand
// timetable window fills its grid and current-teacher box like this:
//     void FrmR1OgretmenElProgrami2::OgretmenProgramAl(const QString& ogretmen,
//                                                      const HandTimetableRows::TeacherTimetables& source) {
//         BusyCursor busy;
//         TXTogretmen->setText(ogretmen);
//         HandTimetableRows::fill(*GridProgram, source.rows(ogretmen));
//     }
//     // in the letter's reportStart():  source_.emplace(Baglanti());   (std::optional<TeacherTimetables>)
// and its letter copies columns 0 to 6 of the grid's rows 1 .. rows() − 1 into LBL1 .. LBL7.
namespace HandTimetableRows {

// One row's cells, column 0 first (7 for a teacher, 8 for a pupil).
using Rows = QList<QStringList>;

// The rows of the course groups of table program whose teacher is this name (the store's comparison:
// letter case not counting; a missing teacher reads as ""). Throws StoreError.
Rows OgretmenProgramAl(Store& store, const QString& ogretmen);

// The rows of the enrolments of a pupil, found by class level, school number and name; the branch is
// not part of the match, so two pupils who differ only in their branch share one table. Missing values
// read as "". Throws StoreError.
Rows OgrenciProgramAl(Store& store, const PupilKey& pupil);

// One course record as a table holds it (NULL read as "").
struct CourseRecord {
    QString sinif, ders, grup, gun, saat, derslik, ogretmen;
};

// The teacher rows of every teacher from one read of program and of the time chart: rows(name) is
// OgretmenProgramAl(store, name) as the store was when this was made. Throws StoreError.
class TeacherTimetables {
public:
    explicit TeacherTimetables(Store& store);
    Rows rows(const QString& ogretmen) const;

private:
    TimeChart chart_;
    QHash<QString, QList<CourseRecord>> byTeacher_;
};

// The pupil rows of every pupil from one read of ögrencidersleri and of the time chart: rows(pupil)
// is OgrenciProgramAl(store, pupil) as the store was when this was made. Throws StoreError.
class PupilTimetables {
public:
    explicit PupilTimetables(Store& store);
    Rows rows(const PupilKey& pupil) const;

private:
    TimeChart chart_;
    QHash<QString, QList<CourseRecord>> byPupil_;
};

// The working grid: cut to its heading row, then one row per entry (the grid keeps its columns).
void fill(Grid& grid, const Rows& rows);

// The clock text of a block on a day: the last "Giriş" row of the block starts it with its time and
// "-", each "Çıkış" row after it adds its time; rows of another state change nothing. The usual chart
// gives "08:30-09:10"; a block with only a "Giriş" row "08:30-", with only a "Çıkış" row "09:10",
// with no row "". A day that is not exactly one of the seven names reads empty times.
QString ZamanAl(const TimeChart& chart, const QString& gun, const QString& saat);

}  // namespace HandTimetableRows
