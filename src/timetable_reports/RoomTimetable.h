#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class Store;
class TimeChart;

// The weekly timetable of a room: a cell per two-lesson block (six rows) and day (seven columns).
//
// A cell starts with the block's clock times on that day from the time chart, "(" entry "-" exit ")",
// and for each course group of table program taught in the room at that day and block (store order)
// adds a line break, class level, " - ", lesson, a line break, the group, a line break and the teacher:
//     "(08:30-09:10)\r\n9. SINIF - Fizik\r\n1.GRUP\r\nEce Kaya"
// Days and blocks match the grid's fixed names the store's way (letter case not counting); a course
// group at any other day or block is in no cell.
namespace RoomTimetable {

// The six block labels "1-2. DERS" .. "11-12. DERS".
const QStringList& blocks();

// cells[block row 0..5][day 0..6, Monday first]
using Cells = std::array<std::array<QString, 7>, 6>;

// The clock times alone (GirisSaatiAl): for each chart row of a block in store order and each day with
// a time, a "Giriş" row sets the cell to "(" and its time, a "Çıkış" row to the day's own entry text,
// "-", its time and ")". So "(08:30-09:10)", "(08:30" with no exit time, "-09:10)" with no entry time,
// "" with neither.
Cells GirisSaatiAl(const TimeChart& chart);

// The clock times and the course groups of every room, from one read of the time chart and of table
// program: a print takes the rooms one after another, and a statement per room scanned a whole school's
// timetable once for every room. of(derslik) holds what `"derslik" = ?` finds for that room: rooms
// compare the store's way (storeFold), and a course group with no room is in no room's cells.
class Week {
public:
    // Throws StoreError.
    static Week read(Store& store);
    Cells of(const QString& derslik) const;

private:
    struct Course {
        int block;
        int day;
        QString text;  // the cell's lines of the course group, its leading line break included
    };
    Cells times_;
    QHash<QString, QList<Course>> courses_;  // by the room's fold, in store order
};

}  // namespace RoomTimetable
