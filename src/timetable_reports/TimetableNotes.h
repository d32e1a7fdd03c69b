#pragma once

#include <QString>

class Store;

// The timetable notes: the açıklama text of the first row of table açıklama in store order, "" when
// the table has no row. Throws StoreError.
namespace TimetableNotes {
QString read(Store& store);
// Writes the note into the first row of açıklama, or into a new row when the table has none
// (its other rows and its sıra are left alone). Throws StoreError.
void write(Store& store, const QString& note);
}  // namespace TimetableNotes
