// Every built window of the menu, every built report and the writing buttons, on the whole school: the
// time from the menu click until the window is loaded and painted, from the print click until the
// report's pages are laid out and its preview painted, and from a writing button's click until the
// window is ready again (the write, the re-read, the repaint). Each line shows the first time in a fresh
// process (a new start of the program on the same school) beside the min, median and max of the runs
// that follow in one process; what misses its goal (a window 300 ms, a report or a writing button 1 s)
// the first time or in the median is marked. A writing button's line ends with a hash of the store
// after it, so that a faster version can be checked against this one.
//
//     QT_QPA_PLATFORM=offscreen build/bin/bench_windows [pupils] [runs] [name part or -] [teacher chars] [pupil chars]
//     build/bin/bench_windows --school FILE [pupils]            writes the whole school to FILE
//     build/bin/bench_windows --first FILE window|report|write NAME   one fresh start on a copy of FILE:
//         the first open of a menu window (NAME its menu index), print or writing button; prints its ms
//
// With a name part, only the lines whose name holds it are measured ("-" for all). Run it on a shown
// window too (under X, without QT_QPA_PLATFORM): the times differ where painting is slow.
//
// With the last two, the first teacher's and the first pupil's names are made that long (LongTexts.h).
// The windows are those of the program's window table (WindowTable.cpp), so a new window is measured as
// soon as it is registered there; reports and writing buttons are added as BenchReports.h says.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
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
#include "process/Memory.h"
#include "report/Report.h"
#include "text/Fonts.h"

namespace {

constexpr qint64 kWindowGoalMs = 300;
constexpr qint64 kReportGoalMs = 1000;
constexpr qint64 kWriteGoalMs = 1000;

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

// One line: the first time after a start (-1: it could not be measured), then min, median and max.
void print(const QString& name, const QString& note, qint64 first, QList<qint64> ms, qint64 goal,
           const QString& tail = {}) {
    std::sort(ms.begin(), ms.end());
    const qint64 median = ms[ms.size() / 2];
    std::printf("  %-36s %-14s %7lld %7lld %7lld %7lld  %-4s %s\n", qPrintable(name), qPrintable(note),
                static_cast<long long>(first), static_cast<long long>(ms.first()), static_cast<long long>(median),
                static_cast<long long>(ms.last()), median > goal || first > goal ? "SLOW" : "", qPrintable(tail));
    std::fflush(stdout);
}

QString shortHash(Store& store) {
    return QString::fromLatin1(storeContentHash(store).toHex().left(16));
}

// What is measured in one start of the program: a menu window, a report or a writing button.
enum class Kind { Window, Report, Write };

// Opens a menu window on the open main window and times it; -1 when it refused to open.
qint64 timeWindow(AnaFrm& main, int index, QString* name = nullptr) {
    QElapsedTimer timer;
    timer.start();
    main.BtnMenu_Click(index);
    Drive::settle();
    const qint64 ms = timer.elapsed();
    const ChildWindow* w = main.openWindow(index);
    if (!w || w->isClosing()) return -1;
    if (name) *name = w->objectName();
    return ms;
}

qint64 timeReport(AnaFrm& main, const BenchReport& report, int* pages = nullptr) {
    const std::function<Report*()> click = report.prepare(main);
    Drive::settle();
    QElapsedTimer timer;
    timer.start();
    Report* r = click();
    Drive::settle();
    const qint64 ms = timer.elapsed();
    if (pages) *pages = r->pageCount();
    return ms;
}

qint64 timeWrite(AnaFrm& main, const BenchWrite& write) {
    const std::function<void()> click = write.prepare(main);
    Drive::settle();
    QElapsedTimer timer;
    timer.start();
    click();
    Drive::settle();
    return timer.elapsed();
}

// A fresh start of the program on a copy of the school: the first open, print or write of one line,
// printed as "first <ms> <store hash>" for the process that started it.
int firstRun(const QString& school, const QString& kind, const QString& name) {
    QTemporaryDir dir;
    VeritabaniYolu = QDir(dir.path()).filePath(QStringLiteral("datakurs.db"));
    if (!QFile::copy(school, VeritabaniYolu)) fail(QStringLiteral("cannot copy the school"));
    ScriptedDialogs dialogs;
    registerMenuWindows();
    qint64 ms = -1;
    {
        AnaFrm main;
        main.baslat();
        main.show();
        Drive::settle();
        try {
            if (kind == u"window") {
                ms = timeWindow(main, name.toInt());
            } else if (kind == u"report") {
                for (const BenchReport& r : benchReports())
                    if (r.name == name) ms = timeReport(main, r);
            } else {
                for (const BenchWrite& w : benchWrites())
                    if (w.name == name) ms = timeWrite(main, w);
            }
        } catch (const std::exception& e) {
            fail(QString::fromUtf8(e.what()));
        }
        std::printf("first %lld %s\n", static_cast<long long>(ms), qPrintable(shortHash(Baglanti())));
        closeAll(main);
    }
    VeritabaniKapat();
    return 0;
}

// The first time of a line in a fresh process (-1 when that process failed).
qint64 firstInFreshProcess(const QString& school, const QString& kind, const QString& name) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first"), school, kind, name});
    if (!p.waitForFinished(600000)) return -1;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (line.startsWith("first ")) return line.split(' ')[1].toLongLong();
    return -1;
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

QList<BenchWrite>& benchWrites() {
    static QList<BenchWrite> list;
    return list;
}

BenchWriteRegistration::BenchWriteRegistration(const QString& name,
                                               std::function<std::function<void()>(AnaFrm&)> prepare) {
    benchWrites().append({name, std::move(prepare)});
}

ScriptedDialogs& scriptedDialogs() {
    auto* d = dynamic_cast<ScriptedDialogs*>(Dialogs::backend());
    if (!d) fail(QStringLiteral("no scripted dialogs"));
    return *d;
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
    Memory::keepFreedMemory();  // as the program does
    QApplication app(argc, argv);
    Fonts::install();
    if (argc > 2 && QByteArray(argv[1]) == "--school") {
        VeritabaniYolu = QString::fromLocal8Bit(argv[2]);
        QFile::remove(VeritabaniYolu);
        VeritabaniAc();
        TablolariHazirla();
        fillSchool(Baglanti(), {.pupils = argc > 3 ? std::atoi(argv[3]) : 3000});
        VeritabaniKapat();
        return 0;
    }
    if (argc > 4 && QByteArray(argv[1]) == "--first")
        return firstRun(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                        QString::fromLocal8Bit(argv[4]));
    const int pupils = argc > 1 ? std::atoi(argv[1]) : 3000;
    const int runs = std::max(1, argc > 2 ? std::atoi(argv[2]) : 5);
    QString only = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    if (only == QStringLiteral("-")) only.clear();
    const auto wanted = [&](const QString& name) { return only.isEmpty() || name.contains(only); };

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
        std::printf("the first teacher's name %d characters long, the pupil's %d\n", teacherChars, pupilChars);
    }
    // The school as written: each fresh process starts on a copy, each writing button's run on it.
    const QString pristine = QDir(dir.path()).filePath(QStringLiteral("school.db"));
    Baglanti().backupTo(pristine);

    ScriptedDialogs dialogs;
    registerMenuWindows();
    AnaFrm main;
    main.baslat();
    main.show();
    Drive::settle();

    std::printf("\n%d runs, ms:                                          %7s %7s %7s %7s\n", runs, "first", "min",
                "median", "max");
    std::printf("windows (goal %lld ms)\n", static_cast<long long>(kWindowGoalMs));
    for (const MenuTable::Item& item : MenuTable::items()) {
        if (!AnaFrm::hasWindow(item.index)) continue;
        QList<qint64> ms;
        QString name;
        for (int run = 0; run < runs; ++run) {
            const qint64 t = timeWindow(main, item.index, &name);
            if (t < 0) break;  // it refused to open (an earlier step missing)
            ms << t;
            closeAll(main);
            if (!wanted(name)) break;
        }
        if (name.isEmpty()) {
            std::printf("  menu %-31d did not open\n", item.index);
            closeAll(main);
            continue;
        }
        if (!wanted(name)) continue;
        const qint64 first = firstInFreshProcess(pristine, QStringLiteral("window"), QString::number(item.index));
        print(name, QStringLiteral("menu %1").arg(item.index), first, ms, kWindowGoalMs);
    }

    std::printf("reports (goal %lld ms)\n", static_cast<long long>(kReportGoalMs));
    for (const BenchReport& report : benchReports()) {
        if (!wanted(report.name)) continue;
        QList<qint64> ms;
        int pages = 0;
        try {
            for (int run = 0; run < runs; ++run) {
                ms << timeReport(main, report, &pages);
                closeAll(main);
            }
        } catch (const std::exception& e) {
            // A window on the way changed: the other reports still run.
            std::printf("  %-36s %s\n", qPrintable(report.name), e.what());
            closeAll(main);
            continue;
        }
        const qint64 first = firstInFreshProcess(pristine, QStringLiteral("report"), report.name);
        print(report.name, QStringLiteral("%1 pages").arg(pages), first, ms, kReportGoalMs);
    }

    for (const QString& p : dialogs.problems()) std::printf("dialog: %s\n", qPrintable(p));
    std::printf("writing buttons, click to ready (goal %lld ms)\n", static_cast<long long>(kWriteGoalMs));
    for (const BenchWrite& write : benchWrites()) {
        if (!wanted(write.name)) continue;
        QList<qint64> ms;
        QString hash;
        dialogs.clear();
        try {
            for (int run = 0; run < runs; ++run) {
                Baglanti().restoreFrom(pristine);
                ms << timeWrite(main, write);
                hash = shortHash(Baglanti());
                closeAll(main);
            }
        } catch (const std::exception& e) {
            std::printf("  %-36s %s\n", qPrintable(write.name), e.what());
            closeAll(main);
            continue;
        }
        const qint64 first = firstInFreshProcess(pristine, QStringLiteral("write"), write.name);
        print(write.name, QString(), first, ms, kWriteGoalMs, QStringLiteral("store ") + hash);
        for (const QString& p : dialogs.problems()) std::printf("    dialog: %s\n", qPrintable(p));
    }
    Baglanti().restoreFrom(pristine);
    VeritabaniKapat();
    return 0;
}
