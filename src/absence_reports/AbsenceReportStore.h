#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "PupilKey.h"
#include "TableSnapshot.h"

class Row;
class Store;

// The reads of the absence report window: the absence records, the course groups with their pupil
// counts and the pupils with their absence totals. Each table is read once per window load or print
// (TableSnapshot) and counted in memory; nothing here writes.
//
// The matches are those of the window's statements: the key columns compared as the store compares
// (letter case not counting, the Turkish way; a NULL column matches nothing, not even ""), and the
// lesson-group label ("Fizik-1.GRUP": dersadı, "-", grup, a NULL read as "") compared exactly, letter
// case counting.
namespace AbsenceReportStore {

// The lesson-group label of a row of program, ögrencidersleri or devamsızlık.
QString dersGrup(const Row& row);

// Every absence record that has a date (a NULL, empty or blank `devamsızlıktarihi` is no absence on
// any day and is left out of the date list and of every report), and every enrolment, in store order.
TableSnapshot readAbsences(Store& db);
TableSnapshot readEnrolments(Store& db);
// The absence records of one pupil by class level, school number and name that have a date (a
// narrower read for one pupil; find them with OgrenciDevamsizliklari).
TableSnapshot readPupilAbsences(Store& db, const PupilKey& pupil);

// The absence date list before its sort: the distinct `devamsızlıktarihi` texts of all records,
// whatever their state, compared exactly ("1.2.2019" and "01.02.2019" are two dates), in the store
// order of their first records.
QStringList DevamsizlikTarihleri(const TableSnapshot& absences);

// A course group of the timetable with the number of pupils placed in it.
struct CourseGroup {
    QString sinif;     // drssınıf
    QString dersGrup;  // its lesson-group label
    QString ogretmen;
    int ogrenciSayisi = 0;
};
// One course group per row of program, in store order (a group stored twice is listed twice, each
// with the full count). The count is that of DersOgrencileri, made for all groups at once.
QList<CourseGroup> courseGroups(Store& db);

// The enrolments placed in a course group (their indexes, in store order): drssınıf and ögretmen as
// the store compares, the label exactly. Enrolments not placed (empty grup) count nowhere.
QList<int> DersOgrencileri(const TableSnapshot& enrolments, const QString& sinif, const QString& dersGrup,
                           const QString& ogretmen);

// The date columns of a table (the absence dates, "" for a column without a date), to count records
// per column: each record's date is found once, as the store compares dates (a record without a date
// and a column without one match nothing).
class DateColumns {
public:
    explicit DateColumns(const QStringList& dates);
    int size() const { return size_; }
    // How many of these records (indexes into `rows`) stand on each column's date.
    QList<int> count(const TableSnapshot& rows, const QList<int>& records) const;

private:
    int size_ = 0;
    QHash<QString, QList<int>> columns_;  // a date's fold -> its columns
};

// A pupil's (school number and name) absence records of a course group (teacher, and the label
// exactly), every date. The record's class level, the pupil's class level and branch and the record's
// state play no part.
QList<int> DersDevamsizliklari(const TableSnapshot& absences, const QString& ogrNo, const QString& ogrAd,
                               const QString& ogretmen, const QString& dersGrup);
// Whether the pupil has such a record on a date.
bool OgrenciDevamsizlikAl(const TableSnapshot& absences, const QString& tarih, const QString& ogrNo,
                          const QString& ogrAd, const QString& ogretmen, const QString& dersGrup);

// A pupil of ögrenciler with the number of absence records under the pupil's school number and name.
struct Pupil {
    PupilKey key;
    int toplam = 0;
};
// Every pupil, in store order.
QList<Pupil> pupils(Store& db, const TableSnapshot& absences);
// The number of records under a school number and name, whatever the class level, group or state.
int DevamsizlikSay(const TableSnapshot& absences, const QString& ogrNo, const QString& ogrAd);

// The records of one date (the date as the store compares it), in store order.
QList<int> TarihDevamsizliklari(const TableSnapshot& absences, const QString& tarih);
// The records of one pupil by class level, school number and name, in store order.
QList<int> OgrenciDevamsizliklari(const TableSnapshot& absences, const QString& sinif, const QString& ogrNo,
                                  const QString& ogrAd);

// The absence records of a course group (class level and teacher as the store compares, the label
// exactly), every date and state.
QList<int> GrupDevamsizliklari(const TableSnapshot& absences, const QString& sinif, const QString& dersGrup,
                               const QString& ogretmen);
// Those of one date: the absent count of the absence table, not yet capped at the pupil count.
int TabloDevamsizlikSay(const TableSnapshot& absences, const QString& tarih, const QString& sinif,
                        const QString& dersGrup, const QString& ogretmen);

}  // namespace AbsenceReportStore
