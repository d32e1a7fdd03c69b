#pragma once

#include <QString>

class Grid;

// The condition on a lesson offering's key, for statements with bound values.
extern const QString kOfferingWhere;  // "drssınıf", "dersadı", "ögretmen"

// The list of the pupils of one lesson offering that the offerings list's small windows show: a tick
// (the heading's ticks all), "SIRA", class, branch, number and name.
void setUpOfferingPupilGrid(Grid& grid);
// Fills that list from the offering's enrolments, in store order, every pupil ticked.
void fillOfferingPupils(Grid& grid, const QString& sinif, const QString& ders, const QString& ogretmen);
