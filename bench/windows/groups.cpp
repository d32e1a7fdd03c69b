// The report of group planning.

#include "BenchReports.h"

namespace {

// The printed group table: "Ders Grup Oluşturma", its print button.
const BenchReportRegistration rprKursGruplari{
    "RPRKursGruplari", [](AnaFrm& main) { return printClick(openMenuWindow(main, 8), "BtnYazdir"); }};

}  // namespace
