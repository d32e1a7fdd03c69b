#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "GroupKey.h"
#include "PupilKey.h"

class Store;

// The absence limit: the scan of the absence records for the pupils at or over a limit, their
// withdrawal from a course group and their restore. Functions of the store and values: no grid, no
// dialog; a failure is thrown (StoreError); writes run inside the caller's transaction. Texts are
// compared the store's way (letter case not counting), a missing (NULL) value matching nothing, as
// the window's statements compare; the scan's own check for rows already listed compares exactly.
namespace AbsenceLimitStore {

constexpr int kMaxLimit = 32767;

// The limit of the box's text: the number the text begins with, halves to the even neighbour, kept
// within 1..32767 ("2.5" 2, "3.5" 4, "" 1, "-2" 1, "99999" 32767).
int limitOf(const QString& text);
// Whether the box must show "1" instead of its text: the number the text begins with is below 1
// (an empty or non-numeric text counts as 0).
bool limitTextTooSmall(const QString& text);

// The count key (DevamsizlikSay): class level, school number, name and lesson name; group, lesson
// class level and teacher take no part. (The scan folds these texts in this order itself.)
inline KeyMatch countKey(const PupilKey& pupil, const GroupKey& group) {
    return pupil.match(PupilKey::Sinif | PupilKey::No | PupilKey::Ad, Nulls::NoMatch) +
           group.match(GroupKey::Ders, Nulls::NoMatch);
}
// The withdrawal key (ÖgrenciDersleriSil, DevamsizlikÖgrenciSil, DevamsizlikÖgrenciAktifEt): class
// level, school number, name, lesson class level, lesson name and group name; branch and teacher take
// no part.
inline KeyMatch withdrawalKey(const PupilKey& pupil, const GroupKey& group) {
    return pupil.match(PupilKey::Sinif | PupilKey::No | PupilKey::Ad, Nulls::NoMatch) +
           group.match(GroupKey::Sinif | GroupKey::Ders | GroupKey::Grup, Nulls::NoMatch);
}
// A pupil's enrolment in a course group, which a restore never makes twice: class level, school
// number, name and the whole group key.
inline KeyMatch enrolmentKey(const PupilKey& pupil, const GroupKey& group) {
    return pupil.match(PupilKey::Sinif | PupilKey::No | PupilKey::Ad, Nulls::NoMatch) +
           group.match(GroupKey::Whole, Nulls::NoMatch);
}

// One listed row: the pupil and the course group of the first record met, with the count and state.
struct LimitRow {
    PupilKey pupil;  // ögrsınıf, şube, ögrno, adsoyad (a missing value as "")
    GroupKey group;  // drssınıf, dersadı, ögretmen, grup
    int sayi = 0;    // the pupil's records in the lesson name (count key)
    QString durum;   // durum of the first record met, "AKTİF" when empty
};

struct ScanResult {
    int total = 0;         // every absence record
    QList<LimitRow> rows;  // in the store order of their first records (the window sorts them)
};

// DevamsizlikGoster: reads the absence records once, in store order, and counts in memory. A record
// whose school number, name, lesson class level, lesson name, teacher and group name (exact texts, a
// missing value as "") are listed already is passed over; otherwise a count at or over the limit
// lists it. `progress(n, total)` runs once with n = 0, then before record n (1..total).
ScanResult DevamsizlikGoster(Store& store, int limit, const std::function<void(int n, int total)>& progress = {});

// OgrenciCikar, for each row in order (`before(i)` runs before row i): deletes the enrolments of the
// withdrawal key (ÖgrenciDersleriSil) and sets durum to "SİLİNDİ" in the absence records of that key
// (DevamsizlikOgrenciSil).
void OgrenciCikar(Store& store, const QList<LimitRow>& rows, const std::function<void(int i)>& before = {});

// OgrenciGeriAl, for each row in order: inserts the pupil's enrolment (class level, branch, number,
// name) in the course group with the day, block and room of the group's last timetable row, "" when it
// has none (DersGunSaatAl, ÖgrenciDersEkle), unless the pupil has an enrolment in that group already
// (enrolmentKey); and sets durum to "AKTİF" in the absence records of the withdrawal key
// (DevamsizlikOgrenciAktifEt). Returns the number of rows that had their enrolment already.
int OgrenciGeriAl(Store& store, const QList<LimitRow>& rows, const std::function<void(int i)>& before = {});

}  // namespace AbsenceLimitStore
