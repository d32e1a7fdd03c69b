// The reports of the course conflicts.

#include "BenchReports.h"

namespace {

// The printed list of conflicts: "Kurs Çakışmaları", its print button.
const BenchReportRegistration rpr6{"RPR6CakisanOgrenciler",
                                   [](AnaFrm& main) { return printClick(openMenuWindow(main, 12), "BtnYazdir"); }};

}  // namespace
