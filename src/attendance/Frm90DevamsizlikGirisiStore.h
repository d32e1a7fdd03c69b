#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class Store;

// The store work of the absence entry per date, shared with the bulk entry: the course-group list,
// the enrolments of a course group, and the three ways an absence record is matched.
//
// An absence record (a row of devamsızlık) is matched by three different keys, each with the store's
// text comparison (letter case does not count, the Turkish way; a missing value matches nothing):
//  - save key: the date, the pupil's school number and name, and the lesson name. A save removes every
//    record with these four values before it adds at most one, whatever group, teacher, class levels
//    and branch the records carry.
//  - mark key: the pupil's class level, school number and name, the course group's lesson name and
//    teacher, and (per date) the date. It decides which pupils show as absent.
//  - count key: the pupil's school number and name, with the lesson name and group name for the
//    absences in the lesson, or alone for the absences in every lesson.
// The functions take values (texts as the lists show them), never a grid or a dialog, throw StoreError
// on failure and write inside the caller's transaction.
namespace Frm90DevamsizlikGirisiStore {

// A course group: a row of the timetable (program), as the course-group list shows it.
struct CourseGroup {
    QString sinif;     // drssınıf
    QString ders;      // dersadı
    QString grup;      // grup
    QString ogretmen;  // ögretmen
};

struct CourseGroupRow {
    CourseGroup group;
    int enrolments = 0;  // enrolments with the group's class level, lesson, teacher and group name
};

// A pupil as listed: the texts of the enrolment.
struct Pupil {
    QString sinif;  // ögrsınıf
    QString sube;   // şube
    QString no;     // ögrno
    QString ad;     // adsoyad
};

// The course-group list (DersOgretmenAl): every timetable row in store order, a course group with two
// rows twice, each with its number of enrolments (DersOgrenciSay). Missing values read as "".
QList<CourseGroupRow> DersOgretmenAl(Store& store);

// The enrolments of a course group, in store order: the rows of ögrencidersleri whose class level,
// lesson, teacher and group name equal the group's.
QList<Pupil> DersOgrenciAl(Store& store, const CourseGroup& group);

// The absence records, read once, answering the count and mark keys for a whole pupil list.
class Absences {
public:
    explicit Absences(Store& store);

    struct Counts {
        int ders = 0;    // "DERS DEVAMSIZLIK": in this lesson and group, over all dates
        int toplam = 0;  // "TOPLAM DEVAMSIZLIK": in every lesson
    };
    // DevamsizlikSay, by the count key.
    Counts DevamsizlikSay(const Pupil& pupil, const CourseGroup& group) const;
    // DevamsizlikKontrol of one date, by the mark key: whether some record is there.
    bool DevamsizlikKontrol(const Pupil& pupil, const CourseGroup& group, const QString& tarih) const;
    // The dates of the records of the mark key (every date), in store order.
    QStringList tarihler(const Pupil& pupil, const CourseGroup& group) const;

private:
    QHash<QString, int> lessonCounts_;
    QHash<QString, int> totalCounts_;
    QHash<QString, QStringList> marks_;  // mark key without the date -> dates in store order
};

// One pending choice: whether the pupil was absent on the date.
struct Mark {
    Pupil pupil;
    QString tarih;
    bool devamsiz = false;
};

// The save, in the order given (pupil rows from the top, dates from the left): for each mark,
// DevamsizlikSil (every record of the save key goes) and, when absent, DevamsizlikKaydet (one record
// with the pupil's four texts, the group's four and the date; sıra, puan and durum stay empty).
// Dates without a mark are not touched.
void DevamsizlikKaydet(Store& store, const CourseGroup& group, const QList<Mark>& marks);

// Removes every absence record, of every group and date, withdrawal states included. The table stays.
void TumDevamsizliklariSil(Store& store);

}  // namespace Frm90DevamsizlikGirisiStore
