#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "Drive.h"  // the windows' controls by name

class AnaFrm;
class Report;

// The reports that bench_windows runs on the whole school. A report is reached the way the user reaches
// it: `prepare` opens the menu window (and the windows that lead to the report) on the open main window
// and returns the print click; the click returns the designer that ran (its pages are counted). Only
// the click is timed, together with the first paint of the preview.
//
// A subsystem adds its reports in a file of its own in this folder (it joins the build by itself):
//
//     #include "BenchReports.h"
//     static const BenchReportRegistration rpr3{"RPR3OgretmenDersDurumu", [](AnaFrm& main) {
//         QWidget* w = openMenuWindow(main, 3);
//         return printClick(w, "BtnYazdir");
//     }};
struct BenchReport {
    QString name;
    std::function<std::function<Report*()>(AnaFrm&)> prepare;
};

QList<BenchReport>& benchReports();

struct BenchReportRegistration {
    BenchReportRegistration(const QString& name, std::function<std::function<Report*()>(AnaFrm&)> prepare);
};

// Opens the window of a menu button as its click does; fails the benchmark when it does not open.
QWidget* openMenuWindow(AnaFrm& main, int index);
// The print click: clicks the button, then returns the report designer that `window` holds.
std::function<Report*()> printClick(QWidget* window, const QString& button);
