#pragma once

#include <QString>
#include <QStringList>

class ReportLabel;
class Store;

// The timetable notes: the açıklama text of the first row of table açıklama in store order, "" when
// the table has no row. Throws StoreError.
namespace TimetableNotes {
QString read(Store& store);
// Writes the note into the first row of açıklama, or into a new row when the table has none
// (its other rows and its sıra are left alone). Throws StoreError.
void write(Store& store, const QString& note);

// How many of a note's lines (as broken in its label's width), from `from` on, the growing note label
// holds when it may be `room` twips high, with the room a grown label keeps below its last line: at
// least one while lines are left.
int linesIn(const QStringList& lines, int from, const ReportLabel& note, double room);
}  // namespace TimetableNotes
