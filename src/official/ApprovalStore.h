#pragma once

#include <QList>
#include <QString>

#include "GroupKey.h"

class Store;
class TimeChart;

// What the course opening approval reads: every course group of the timetable with its number of
// candidates, and the block and clock times of a course group. No window, no dialog; store failures
// are thrown (StoreError).
namespace ApprovalStore {

// A course group as program holds it (NULL read as ""), with the number of its enrolments.
struct CourseGroup {
    GroupKey key;
    QString gun;
    QString saat;
    int adaySayisi = 0;
};

// The enrolments of a course group (DersOgrenciSay): the rows of ögrencidersleri whose class level,
// lesson, teacher and group equal the group's as the store compares (letter case not counting); a
// NULL column matches nothing, not even "".
int DersOgrenciSay(Store& store, const GroupKey& group);

// Every row of program in store order, each with DersOgrenciSay of its key. Reads each table once.
QList<CourseGroup> courseGroups(Store& store);

// ZamanCizelgesiAl: the block over the entry and exit times of the course group's day, from the
// chart rows whose block is exactly the group's (letter case counting): a "Giriş" row starts the text
// again as the block, a line break, "(" and its time and "-"; a "Çıkış" row adds its time and ")".
// "1-2. DERS" with 08:30 and 10:00 gives "1-2. DERS\r\n(08:30-10:00)"; a block without chart rows "".
// The day picks the time column only when it is exactly one of the seven day names: an empty or
// unknown day gives empty times ("1-2. DERS\r\n(-)").
QString ZamanCizelgesiAl(const TimeChart& chart, const QString& gun, const QString& saat);

// The total hours of a row: the leading number of the weekly hours times the leading number of the
// week count (an empty or non-numeric text counts as 0), written as a number ("2" and "12" give "24";
// a fraction with a decimal comma).
QString toplamSaat(const QString& haftalikSaat, const QString& haftaSayisi);

}  // namespace ApprovalStore
