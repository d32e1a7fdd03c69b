#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Store;
class TimeChart;

// The store work of the course timetable table: the teachers of the timetable, the open slots, the
// course groups of each teacher, and the slot headings with the clock times of the time chart
// (TimeChart). Functions throw StoreError; they read each table once.
//
// A teacher's groups are found as the store compares names (letter case not counting), and a NULL
// teacher as "" (the list shows it so): "Ali Veli" and "ALİ VELİ" are two rows of the table, and each
// of them shows the groups of both spellings.
namespace CourseTableStore {

// The distinct teachers of program (exact texts; NULL reads as ""), sorted as the store orders
// texts (Turkish, letter case not counting: "" first, "Cem" before "Çağla" before "Dora"); names
// the order takes as equal keep the order in which they were first read.
QStringList ListBoxOgretmenAl(Store& db);

// One open slot of günsaat, in store order.
struct Slot {
    QString gun;
    QString saat;
};
QList<Slot> openSlots(Store& db);

// One course group of a teacher: its slot and the text of its cell,
// "9. SINIF", a line break, "Matematik-1.GRUP", a line break, "(A-101)".
struct Group {
    QString gun;
    QString saat;
    QString text;
};
// The course groups of each teacher, in the order of `teachers`, each list in store order.
QList<QList<Group>> teacherGroups(Store& db, const QStringList& teachers);
// The text of a course-group cell.
QString groupText(const QString& sinif, const QString& ders, const QString& grup, const QString& derslik);

// The heading of a slot column: the block alone when the time chart has no row of exactly that
// block, else the block, a line break, "(", the entry time, "-", the exit time and ")" as the rows of
// the block say in store order (the last "Giriş" row starts the text, each "Çıkış" row after it adds
// its time and ")"). The day picks the clock-time column by its exact name; a day that is none of
// the seven names reads empty times: "1-2. DERS", a line break, "(-)".
QString slotHeading(const TimeChart& chart, const QString& gun, const QString& saat);

// The line break of the table's cells and headings.
inline const QString kLineBreak = QStringLiteral("\r\n");

}  // namespace CourseTableStore
