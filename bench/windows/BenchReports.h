#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "Drive.h"  // the windows' controls by name

class AnaFrm;
class Report;
class ScriptedDialogs;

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

// The writing buttons that bench_windows clicks on the whole school, from the click until the window is
// ready again. `prepare` opens the window the way the user does, chooses what the button acts on and
// queues the answers of the prompts the click brings (scriptedDialogs()); it returns the click. Each run
// starts from the whole school as written, so the click writes the same every time.
//
//     static const BenchWriteRegistration bulk{"absences saved in bulk", [](AnaFrm& main) {
//         QWidget* w = openMenuWindow(main, 17);
//         Drive::clickCell(Drive::grid(w, "GridOgrenci"), 0, 5);  // a date ticked for every pupil
//         scriptedDialogs().press(Dialogs::Ok);
//         return buttonClick(w, "BtnKaydet");
//     }};
struct BenchWrite {
    QString name;
    std::function<std::function<void()>(AnaFrm&)> prepare;
};

QList<BenchWrite>& benchWrites();

struct BenchWriteRegistration {
    BenchWriteRegistration(const QString& name, std::function<std::function<void()>(AnaFrm&)> prepare);
};

// The dialogs of the benchmark, to queue the answers of a click's prompts.
ScriptedDialogs& scriptedDialogs();
// A click on a push button of a window, for a writing button.
inline std::function<void()> buttonClick(QWidget* window, const QString& button) {
    return [window, button] { Drive::click(window, button); };
}

// Opens the window of a menu button as its click does; fails the benchmark when it does not open.
QWidget* openMenuWindow(AnaFrm& main, int index);
// The print click: clicks the button, then returns the report designer that `window` holds.
std::function<Report*()> printClick(QWidget* window, const QString& button);
