// The absence reports: "Devamsızlık Raporları" with every date, course group and pupil ticked (each
// list's heading box), so that each report prints the whole school; then its print button.

#include "BenchReports.h"

namespace {

QWidget* allTicked(AnaFrm& main) {
    QWidget* w = openMenuWindow(main, 26);
    for (const char* list : {"GridTarihler", "GridDersOgretmen", "GridOgrenci"})
        Drive::clickCell(Drive::grid(w, QString::fromLatin1(list)), 0, 0);
    return w;
}

const BenchReportRegistration rpr9{"RPR9DevamsizlikTablosu2",
                                   [](AnaFrm& main) { return printClick(allTicked(main), "BtnYazdirDersTablo"); }};
const BenchReportRegistration rpr6{"RPR6DersDevamsizlik2",
                                   [](AnaFrm& main) { return printClick(allTicked(main), "BtnYazdirDers"); }};
const BenchReportRegistration rpr7{"RPR7TarihDevamsizlik2",
                                   [](AnaFrm& main) { return printClick(allTicked(main), "BtnYazdirTarih"); }};
const BenchReportRegistration rpr8{"RPR8OgrenciDevamsizlik2",
                                   [](AnaFrm& main) { return printClick(allTicked(main), "BtnYazdirOgrenci"); }};

}  // namespace
