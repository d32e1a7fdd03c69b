#pragma once

#include <QList>
#include <QString>

class Store;

// The open slots of table günsaat: the days and two-lesson blocks on which courses run.
//
// The readers of the table (group planning, timetable preparation, room assignment, the course date
// lists) take the slots in store order and sort nothing, so the writer keeps them day by day from
// Monday and, within a day, block by block, and numbers them in `sıra` ("1", "2", ...) in that order.

struct OpenSlot {
    QString gun;   // day name, "PAZARTESİ" ... "PAZAR"
    QString saat;  // block label, "1-2. DERS" ... "11-12. DERS"
    bool operator==(const OpenSlot&) const = default;
};

namespace GunSaatStore {

// Every row of günsaat in store order; a NULL reads as "".
QList<OpenSlot> readOpenSlots(Store& db);

// Replaces the rows of günsaat by `openSlots`, written in the given order with `sıra` "1", "2", ...
// The table stays (its rows are deleted, never the table); run it inside the caller's transaction so
// that a failure leaves the old rows. Throws StoreError.
void replaceOpenSlots(Store& db, const QList<OpenSlot>& openSlots);

}  // namespace GunSaatStore
