#pragma once

#include <QString>

class Store;

// The timetable notes: the açıklama text of the first row of table açıklama in store order, "" when
// the table has no row. Throws StoreError.
namespace TimetableNotes {
QString read(Store& store);
}
