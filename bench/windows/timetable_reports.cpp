// The timetable reports, each for all it can print at once on the whole school: the course timetable
// in both paper positions, a letter for every teacher and a sheet for every pupil of the 9th class level
// (each list's heading box ticks all), the timetable of the first room.

#include <QAbstractButton>
#include <QComboBox>

#include "BenchReports.h"
#include "FrmR1ProgramYazdirma2.h"

namespace {

std::function<Report*()> courseTable(AnaFrm& main, const char* paper) {
    auto* w = qobject_cast<FrmR1ProgramYazdirma2*>(openMenuWindow(main, 21));
    qobject_cast<QAbstractButton*>(Drive::control(w, QString::fromLatin1(paper)))->click();
    return [w]() -> Report* {
        Drive::click(w, QStringLiteral("BtnYazdir"));
        return w->report();
    };
}

const BenchReportRegistration rprPortrait{"RPR1KursProgramYeni",
                                          [](AnaFrm& main) { return courseTable(main, "OPTkagit_0"); }};
const BenchReportRegistration rprLandscape{"RPR1KursProgramYeniYatay",
                                           [](AnaFrm& main) { return courseTable(main, "OPTkagit_1"); }};

const BenchReportRegistration rprTeachers{"RPR1OgretmenelProgrami", [](AnaFrm& main) {
                                              QWidget* w = openMenuWindow(main, 22);
                                              Drive::clickCell(Drive::grid(w, QStringLiteral("GridOgretmen")), 0, 0);
                                              return printClick(w, "BtnYazdir");
                                          }};

const BenchReportRegistration rprPupils{"RPR1OgrencielProgrami (9. SINIF)", [](AnaFrm& main) {
                                            QWidget* w = openMenuWindow(main, 23);
                                            qobject_cast<QComboBox*>(Drive::control(w, QStringLiteral("ComboSinif")))
                                                ->setCurrentText(QStringLiteral("9. SINIF"));
                                            Drive::clickCell(Drive::grid(w, QStringLiteral("GridOgrenci")), 0, 0);
                                            return printClick(w, "BtnYazdir");
                                        }};

const BenchReportRegistration rprRoom{"RPR1DerslikProgrami",
                                      [](AnaFrm& main) { return printClick(openMenuWindow(main, 33), "BtnYazdir"); }};

}  // namespace
