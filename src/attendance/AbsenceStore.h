#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "GroupKey.h"
#include "PupilKey.h"

class Store;

// The absence records of the entry per date and the bulk entry: the course-group list, the pupils of
// a course group, the marks and counts of the listed pupils, the save and the emptying of the table.
// Functions of the store and keys: no grid, no dialog; a failure is thrown (StoreError); writes run
// inside the caller's transaction.
//
// An absence record (a row of devamsızlık) is matched by three different keys, each compared the
// store's way (letter case not counting) and each with a missing (NULL) value matching nothing, as the
// statements of the entry windows compare:
//  - save key: the date, the pupil's school number and name, and the lesson name. A save removes every
//    record with these four values before it adds at most one, whatever group, teacher, class levels
//    and branch the records carry.
//  - mark key: the pupil's class level, school number and name, the course group's lesson name and
//    teacher, and the date. It decides which pupils show as absent on a date (the bulk entry reads
//    every date of the key at once).
//  - count key: the pupil's school number and name, with the lesson name and group name for the
//    absences in the lesson, or alone for the absences in every lesson.
namespace AbsenceStore {

inline KeyMatch dateMatch(const QString& tarih) {
    return KeyMatch(KeyColumns({QStringLiteral("devamsızlıktarihi")}, Nulls::NoMatch), {tarih});
}
inline KeyMatch saveKey(const PupilKey& pupil, const GroupKey& group, const QString& tarih) {
    return dateMatch(tarih) + pupil.match(PupilKey::No | PupilKey::Ad, Nulls::NoMatch) +
           group.match(GroupKey::Ders, Nulls::NoMatch);
}
inline KeyMatch markKey(const PupilKey& pupil, const GroupKey& group) {
    return pupil.match(PupilKey::Sinif | PupilKey::No | PupilKey::Ad, Nulls::NoMatch) +
           group.match(GroupKey::Ders | GroupKey::Ogretmen, Nulls::NoMatch);
}
inline KeyMatch lessonCountKey(const PupilKey& pupil, const GroupKey& group) {
    return pupil.match(PupilKey::No | PupilKey::Ad, Nulls::NoMatch) +
           group.match(GroupKey::Ders | GroupKey::Grup, Nulls::NoMatch);
}
inline KeyMatch totalCountKey(const PupilKey& pupil) {
    return pupil.match(PupilKey::No | PupilKey::Ad, Nulls::NoMatch);
}

struct CourseGroupRow {
    GroupKey group;      // the timetable row's texts (a missing value as "")
    int enrolments = 0;  // enrolments with the group's class level, lesson, teacher and group name
};

// The course-group list (DersOgretmenAl): every timetable row in store order, a course group with two
// rows twice, each with its number of enrolments (DersOgrenciSay).
QList<CourseGroupRow> DersOgretmenAl(Store& store);

// The enrolments of a course group, in store order: the rows of ögrencidersleri whose class level,
// lesson, teacher and group name equal the group's.
QList<PupilKey> DersOgrenciAl(Store& store, const GroupKey& group);

// The lesson day of a course group: gün of the first timetable row, in store order, whose class level,
// lesson, teacher and group name equal the group's; "" when there is none or its gün is missing.
QString DersGunuAl(Store& store, const GroupKey& group);

// The absence records of a pupil list, read once, answering the count and mark keys for each pupil.
// Every key holds the pupil's school number and name, so only the records that have those of a listed
// pupil are kept.
class Absences {
public:
    Absences(Store& store, const QList<PupilKey>& pupils);

    struct Counts {
        int ders = 0;    // "DERS DEVAMSIZLIK": in the lesson and group, over all dates
        int toplam = 0;  // "TOPLAM DEVAMSIZLIK": in every lesson
    };
    // DevamsizlikSay, by the count key.
    Counts DevamsizlikSay(const PupilKey& pupil, const GroupKey& group) const;
    // DevamsizlikKontrol of one date, by the mark key: whether some record is there.
    bool DevamsizlikKontrol(const PupilKey& pupil, const GroupKey& group, const QString& tarih) const;
    // The dates of the records of the mark key (every date), in store order.
    QStringList tarihler(const PupilKey& pupil, const GroupKey& group) const;

private:
    QHash<QString, int> lessonCounts_;
    QHash<QString, int> totalCounts_;
    QHash<QString, QStringList> marks_;  // mark key -> dates in store order
};

// One pending choice: whether the pupil was absent on the date.
struct Mark {
    PupilKey pupil;
    QString tarih;
    bool devamsiz = false;
};

// The save, in the order given (pupil rows from the top, dates from the left): for each mark,
// DevamsizlikSil (every record of the save key goes) and, when absent, DevamsizlikKaydet (one record
// with the pupil's four texts, the group's four and the date; sıra, puan and durum stay empty). A
// pupil listed twice ends as his last row says. Dates without a mark are not touched.
void DevamsizlikKaydet(Store& store, const GroupKey& group, const QList<Mark>& marks);

// Removes every absence record, of every group and date, withdrawal states included. The table stays.
void TumDevamsizliklariSil(Store& store);

}  // namespace AbsenceStore
