#pragma once

#include <QList>
#include <QString>

class Store;

// A row of the teachers' timetable as the staff and fee lists read it. NULL reads as "", and the
// teacher remembers whether it was NULL: a statement comparing the teacher with a name finds no
// NULL, not even for "".
struct ProgramRow {
    QString ogretmen;
    bool ogretmenNull = false;
    QString dersadi;
    QString gun;
    QString saat;
};

// Every row of program in store order. Throws StoreError.
QList<ProgramRow> readProgramRows(Store& store);
