#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>

// The two slot searches of the quick timetable fill, on plain values: the rows of the open-slot list
// in their present order with their ticks, and whether the current teacher's week is free at a day
// and block. A row is free when it is ticked and the teacher has nothing there.
namespace QuickFill {

struct SlotRow {
    QString gun;
    QString saat;
    bool ticked = false;
};

// The teacher's cell of that day and block is empty (no group, not closed).
using IsFree = std::function<bool(const QString& gun, const QString& saat)>;
// The next value of a generator in [0, 1).
using Draw = std::function<double()>;

struct Result {
    bool found = false;
    QString gun;
    QString saat;
};

// At most this many draws; the last one is not examined, so 99 rows are looked at.
constexpr int kDrawLimit = 100;

// Random search: row r = whole part of (u × N) + 1 is drawn until a free one comes or the draw limit
// is reached. Each draw goes into `pointer`. N = 0 finds nothing.
Result randomSearch(const QList<SlotRow>& rows, const IsFree& isFree, const Draw& draw, qint16& pointer);

// Sequential search: from `pointer` down the list and on from the first row, every row probed once;
// `pointer` stays on the row found (and where it began when none is free). N = 0 finds nothing.
Result sequentialSearch(const QList<SlotRow>& rows, const IsFree& isFree, qint16& pointer);

// The program's generator: a uniform value in [0, 1).
double systemDraw();

}  // namespace QuickFill
