#pragma once

#include <QString>

#include "OfferingKey.h"

class Grid;

// The list of the pupils of one lesson offering that the offerings list's small windows show: a tick
// (the heading's ticks all), "SIRA", class, branch, number and name.
void setUpOfferingPupilGrid(Grid& grid);
// Fills that list from the offering's enrolments, in store order, every pupil ticked.
void fillOfferingPupils(Grid& grid, const OfferingKey& offering);
