// Every built window of the menu and every built report, on the whole school: the time from the menu
// click until the window is loaded and painted, and from the print click until the report's pages are
// laid out and its preview painted. Min, median and max over a few runs; what misses its goal (a window
// 300 ms, a report 1 s) is marked.
//
//     QT_QPA_PLATFORM=offscreen build/bin/bench_windows [pupils] [runs] [name] [teacher chars] [pupil chars]
//
// With the last two, the first teacher's and the first pupil's names are made that long (LongTexts.h);
// a name of "-" then times every window and report.
//
// With a name, only the windows and reports whose name holds it are timed (a window is opened once
// to learn its name).
// The windows are those of the program's window table (WindowTable.cpp), so a new window is measured as
// soon as it is registered there; reports are added as BenchReports.h says.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "AnaFrm.h"
#include "BenchReports.h"
#include "ChildWindow.h"
#include "LongTexts.h"
#include "MenuTable.h"
#include "School.h"
#include "Veritabani.h"
#include "WindowTable.h"
#include "dialogs/ScriptedDialogs.h"
#include "report/Report.h"
#include "text/Fonts.h"

namespace {

constexpr qint64 kWindowGoalMs = 300;
constexpr qint64 kReportGoalMs = 1000;

[[noreturn]] void fail(const QString& why) {
    std::fflush(stdout);
    std::fprintf(stderr, "bench_windows: %s\n", qPrintable(why));
    std::_Exit(1);
}

// Closes every window but the main one, as the user would before the next run.
void closeAll(AnaFrm& main) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &main && w->isVisible()) w->close();
    main.mdiArea()->closeAllSubWindows();
    Drive::settle();
}

void print(const QString& name, const QString& note, QList<qint64> ms, qint64 goal) {
    std::sort(ms.begin(), ms.end());
    const qint64 median = ms[ms.size() / 2];
    std::printf("  %-32s %-14s %7lld %7lld %7lld  %s\n", qPrintable(name), qPrintable(note),
                static_cast<long long>(ms.first()), static_cast<long long>(median), static_cast<long long>(ms.last()),
                median > goal ? "SLOW" : "");
}

}  // namespace

QList<BenchReport>& benchReports() {
    static QList<BenchReport> list;
    return list;
}

BenchReportRegistration::BenchReportRegistration(const QString& name,
                                                 std::function<std::function<Report*()>(AnaFrm&)> prepare) {
    benchReports().append({name, std::move(prepare)});
}

QWidget* openMenuWindow(AnaFrm& main, int index) {
    main.BtnMenu_Click(index);
    ChildWindow* w = main.openWindow(index);
    if (!w || w->isClosing()) fail(QStringLiteral("menu window %1 did not open").arg(index));
    return w;
}

std::function<Report*()> printClick(QWidget* window, const QString& button) {
    return [window, button] {
        Drive::click(window, button);
        Report* r = window->findChild<Report*>();
        if (!r) fail(QStringLiteral("%1 ran no report").arg(window->objectName()));
        return r;
    };
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Fonts::install();
    const int pupils = argc > 1 ? std::atoi(argv[1]) : 3000;
    const int runs = std::max(1, argc > 2 ? std::atoi(argv[2]) : 5);
    QString only = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    if (only == QStringLiteral("-")) only.clear();

    QTemporaryDir dir;
    VeritabaniYolu = QDir(dir.path()).filePath(QStringLiteral("datakurs.db"));
    VeritabaniAc();
    TablolariHazirla();
    QElapsedTimer timer;
    timer.start();
    const SchoolSummary school = fillSchool(Baglanti(), {.pupils = pupils});
    std::printf(
        "whole school: %d pupils, %d offerings, %d groups (%d on the timetable), %d enrolments (%d placed), "
        "%d absences; written in %lld ms\n",
        school.pupils, school.offerings, school.groups, school.programRows, school.enrolments, school.placedEnrolments,
        school.absences, static_cast<long long>(timer.elapsed()));
    if (argc > 4) {
        const int teacherChars = std::atoi(argv[4]), pupilChars = argc > 5 ? std::atoi(argv[5]) : 0;
        lengthenNames(Baglanti(), teacherChars, pupilChars);
        std::printf("the first teacher's name %d characters long, the first pupil's %d\n", teacherChars, pupilChars);
    }

    ScriptedDialogs dialogs;
    registerMenuWindows();
    AnaFrm main;
    main.baslat();
    main.show();
    Drive::settle();

    std::printf("\n%d runs, ms:                        %-14s %7s %7s %7s\n", runs, "", "min", "median", "max");
    std::printf("windows (goal %lld ms)\n", static_cast<long long>(kWindowGoalMs));
    for (const MenuTable::Item& item : MenuTable::items()) {
        if (!AnaFrm::hasWindow(item.index)) continue;
        if (!only.isEmpty()) {
            main.BtnMenu_Click(item.index);
            Drive::settle();
            const ChildWindow* w = main.openWindow(item.index);
            const bool wanted = w && w->objectName().contains(only);
            closeAll(main);
            if (!wanted) continue;
        }
        QList<qint64> ms;
        QString name;
        for (int run = 0; run < runs; ++run) {
            timer.restart();
            main.BtnMenu_Click(item.index);
            Drive::settle();
            ms << timer.elapsed();
            const ChildWindow* w = main.openWindow(item.index);
            if (!w || w->isClosing()) break;  // it refused to open (an earlier step missing)
            name = w->objectName();
            closeAll(main);
        }
        if (name.isEmpty()) {
            std::printf("  menu %-27d did not open\n", item.index);
            closeAll(main);
            continue;
        }
        print(name, QStringLiteral("menu %1").arg(item.index), ms, kWindowGoalMs);
    }

    std::printf("reports (goal %lld ms)\n", static_cast<long long>(kReportGoalMs));
    for (const BenchReport& report : benchReports()) {
        if (!report.name.contains(only)) continue;
        QList<qint64> ms;
        int pages = 0;
        try {
            for (int run = 0; run < runs; ++run) {
                const std::function<Report*()> click = report.prepare(main);
                Drive::settle();
                timer.restart();
                Report* r = click();
                Drive::settle();
                ms << timer.elapsed();
                pages = r->pageCount();
                closeAll(main);
            }
        } catch (const std::exception& e) {
            // A window on the way changed: the other reports still run.
            std::printf("  %-32s %s\n", qPrintable(report.name), e.what());
            closeAll(main);
            continue;
        }
        print(report.name, QStringLiteral("%1 pages").arg(pages), ms, kReportGoalMs);
    }

    for (const QString& p : dialogs.problems()) std::printf("dialog: %s\n", qPrintable(p));
    VeritabaniKapat();
    return 0;
}
