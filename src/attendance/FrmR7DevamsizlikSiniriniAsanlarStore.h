#pragma once

#include <QList>
#include <QString>
#include <functional>

class Store;

// The store work of the absence limit: the scan of the absence records, the withdrawal of pupils
// from their course group and their restore. Functions of values, never of a grid or a dialog; they
// throw StoreError on failure and write inside the caller's transaction.
namespace FrmR7DevamsizlikSiniriniAsanlarStore {

constexpr int kMaxLimit = 32767;

// The limit of the box's text: the number the text begins with, halves to the even neighbour, kept
// within 1..32767 ("2.5" 2, "3.5" 4, "" 1, "-2" 1, "99999" 32767).
int limitOf(const QString& text);
// Whether the box must show "1" instead of its text: the number the text begins with is below 1
// (an empty or non-numeric text counts as 0).
bool limitTextTooSmall(const QString& text);

// One listed row: the pupil and the course group of the first record met, with the count.
struct LimitRow {
    QString sinif;     // ögrsınıf
    QString sube;      // şube
    QString no;        // ögrno
    QString ad;        // adsoyad
    QString drsSinif;  // drssınıf
    QString ders;      // dersadı
    QString grup;      // grup
    QString ogretmen;  // ögretmen
    int sayi = 0;      // the pupil's records in the lesson name, over all groups and teachers
    QString durum;     // durum of the first record met, "AKTİF" when empty
};

struct ScanResult {
    int total = 0;         // every absence record
    QList<LimitRow> rows;  // in the store order of their first records (the window sorts them)
};

// DevamsizlikGoster: reads the absence records once, in store order. A record whose school number,
// name, lesson class level, lesson name, teacher and group name (exact texts, a missing value as "")
// are already listed is passed over. Otherwise its count (DevamsizlikSay) is the number of records
// whose class level, lesson name, school number and name equal its own the store's way (letter case
// not counting; a missing value matches nothing); a count at or over the limit lists the record.
// `progress(n, total)` runs before record n (1..total) is looked at, and once with n = 0.
ScanResult DevamsizlikGoster(Store& store, int limit, const std::function<void(int n, int total)>& progress = {});

// OgrenciCikar, for each row in order (`before(i)` runs before row i): deletes the enrolments whose
// class level, school number, name, lesson class level, lesson name and group name equal the row's
// (ÖgrenciDersleriSil; branch and teacher not matched) and sets durum to "SİLİNDİ" in the absence
// records of the same six values (DevamsizlikOgrenciSil).
void OgrenciCikar(Store& store, const QList<LimitRow>& rows, const std::function<void(int i)>& before = {});

// OgrenciGeriAl, for each row in order: inserts the enrolment of the row's pupil (class level, branch,
// school number, name) in its course group (lesson class level, lesson name, group name, teacher) with
// the day, block and room of the last timetable row of that course group ("" when it has none)
// (DersGunSaatAl, ÖgrenciDersEkle), and sets durum to "AKTİF" in the absence records of the row's six
// withdrawal values (DevamsizlikOgrenciAktifEt). A pupil who already has an enrolment in the course
// group (class level, school number, name, lesson class level, lesson name, teacher, group name) gets
// no second one. Returns the number of rows that got no enrolment for that reason.
int OgrenciGeriAl(Store& store, const QList<LimitRow>& rows, const std::function<void(int i)>& before = {});

}  // namespace FrmR7DevamsizlikSiniriniAsanlarStore
