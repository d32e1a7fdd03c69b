#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class Store;

// The store work of the teacher month sheets (table DevamTakip, one row per teacher, year and
// month), the teachers of the lesson offerings and their weekly course groups. A teacher's sheet is
// found by its name, year and month as the store compares them (letter case not counting; a NULL
// name is no name). Functions throw StoreError and run inside the caller's transaction.
namespace MonthSheetStore {

// One teacher's sheet as the window shows it.
struct Sheet {
    QString ogretmen;
    QStringList gunler;  // day 1 to 31, "" for an empty cell
    QString toplam;
};

// The teachers of dersler in store order, one per name as the store compares names (the first
// spelling read): "Ali Veli" and "ALİ VELİ" are one teacher. A NULL teacher reads as "".
QStringList DersOgretmenleri(Store& db);

// The stored day cells of each teacher's sheet of the month (year digits and month name), in the
// order of `teachers`: the 31 texts of the row read last when there are several, an empty list for
// a teacher with no stored row. NULL cells read as "".
QList<QStringList> DevamTakipAl(Store& db, const QStringList& teachers, const QString& yil, const QString& ay);

// Writes every sheet of the month: into every stored row of the teacher's month (so that the sheet
// shown after the save is the sheet saved, whichever row a load reads), or into a new row when there
// is none. Each row gets the name, year, month, the 31 day cells and the total.
void DevamTakipKaydet(Store& db, const QString& yil, const QString& ay, const QList<Sheet>& sheets);

// The course groups of the timetable by teacher and day name, as the store compares them: the number
// of program rows of that teacher on that day. Rows with a NULL teacher or day count nowhere.
class WeeklyGroups {
public:
    explicit WeeklyGroups(Store& db);
    int count(const QString& ogretmen, const QString& gun) const;

private:
    QHash<QString, int> counts_;
};

// The column of a day (1 to 31) of DevamTakip: "gün" followed by the day.
QString dayColumn(int day);

}  // namespace MonthSheetStore
