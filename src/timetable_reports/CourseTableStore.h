#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Store;

// The store work of the course timetable table: the teachers of the timetable, the open slots, the
// course groups of each teacher, the time chart that turns a slot's block into its clock times, and
// the timetable notes (the first row of table açıklama). Functions throw StoreError and run inside
// the caller's transaction; they read each table once.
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

// The rows of the time chart (zamançizelgesi) in store order: the block, "Giriş" or "Çıkış", and
// the clock time of each day, Monday first (NULL reads as "").
struct ChartRow {
    QString saat;
    QString durum;
    QStringList times;  // seven texts, PAZARTESİ to PAZAR
};
QList<ChartRow> timeChart(Store& db);

// The heading of a slot column: the block alone when the chart has no row of that block (exact
// text), else the block, a line break, "(", the entry time, "-", the exit time and ")" as the rows of
// the block say in store order. The day picks the clock-time column by its exact name; a day that is
// none of the seven names reads empty times.
QString slotHeading(const QList<ChartRow>& chart, const QString& gun, const QString& saat);

// The line break of the table's cells and headings.
inline const QString kLineBreak = QStringLiteral("\r\n");

// The note of the first row of açıklama (NULL reads as ""); none when the table has no row.
std::optional<QString> AciklamaAl(Store& db);
// Writes the note into the first row of açıklama, or into a new row when there is none.
void AciklamaKaydet(Store& db, const QString& aciklama);

}  // namespace CourseTableStore
