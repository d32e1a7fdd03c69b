#pragma once

#include <QStringList>

class Store;

// What the teacher hand timetable window reads besides the hand timetable rows.
namespace TeacherTimetableStore {

// The teachers of the timetable: each name of program's ögretmen once (exact text, letter case
// counting; NULL read as ""), in the order the store first holds it. A teacher without a row in
// program is not there, whatever dersler or ögretmenler hold. Throws StoreError.
QStringList ogretmenler(Store& store);

}  // namespace TeacherTimetableStore
