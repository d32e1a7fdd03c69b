#pragma once

#include <QString>

#include "Frm90DevamsizlikGirisiStore.h"

class Store;

// The store work of the bulk absence entry beyond what it shares with the entry per date
// (Frm90DevamsizlikGirisiStore: the course-group list, the enrolments, the marks and the save).
namespace Frm90DevamsizlikGirisi2Store {

// The lesson day of a course group: gün of the first timetable row, in store order, whose class level,
// lesson, teacher and group name equal the group's; "" when there is none or its gün is missing.
QString DersGunuAl(Store& store, const Frm90DevamsizlikGirisiStore::CourseGroup& group);

}  // namespace Frm90DevamsizlikGirisi2Store
