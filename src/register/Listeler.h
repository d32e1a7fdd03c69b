#pragma once

#include <QString>

// The drop-down lists that the register's grid cells offer while they are edited. Neither begins
// with "|", so a cell given one of them takes only an entry of its list.

// The class levels "5. SINIF" to "12. SINIF".
QString classLevelList();
// The 28 branches "A Şubesi" to "Z Şubesi" in Turkish alphabetical order; the text ends with a "|".
QString branchList();
