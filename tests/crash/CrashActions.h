#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>

class Grid;
class QWidget;
class ScriptedDialogs;

// The writing actions that tst_crash kills at each of their disk writes and at random moments. Every
// action that writes to the store has a row; a subsystem adds its rows in a file of its own in this
// folder (it joins the test by itself), as actions_register.cpp does:
//
//     void moving(const CrashContext& c) { ... }   // the action, as the user starts it
//     const CrashActionRegistration rows[] = {
//         {"moving pupils", {}, moving},            // name, prepare, run
//     };
//
// The store is a small whole school (tests/support/School.h), opened as the program opens it at start.
// `prepare` (optional) runs once in the test itself, on the program's connection to that store, to add
// what the action needs (rows, files in c.folder). `run` runs in a child process that is killed while it
// writes, and must end with the action done: a store procedure is called directly; an action only a
// window reaches today is driven through the window, offscreen, with scripted dialogs (c.dialogs) and
// the window's named controls (the helpers below). The same action must write the same rows every time.
struct CrashContext {
    QString folder;  // the store's folder; also the child's temporary folder
    ScriptedDialogs* dialogs = nullptr;
};

struct CrashAction {
    QString name;
    std::function<void(const CrashContext&)> prepare;
    std::function<void(const CrashContext&)> run;
};

QList<CrashAction>& crashActions();

struct CrashActionRegistration {
    CrashActionRegistration(const QString& name, std::function<void(const CrashContext&)> prepare,
                            std::function<void(const CrashContext&)> run);
};

// Writes a store of the program holding a whole school of that size and seed (for `prepare`, e.g. a
// backup to restore); the program's connection stays on the test's store.
void writeSchoolStore(const QString& path, int pupils, quint32 seed);

// Helpers for actions that drive a window. Each one fails the action (an exception) when the control is
// missing or cannot be used, so a changed window shows at once.
namespace Drive {
// A window of that objectName: opened by `opener` (a child of it) or standing on its own.
QWidget* window(QWidget* opener, const QString& name);
// The control of that objectName inside `window`.
QWidget* control(QWidget* window, const QString& name);
Grid* grid(QWidget* window, const QString& name);
// Clicks an enabled push button.
void click(QWidget* window, const QString& button);
// A mouse click on a grid cell, as the user makes it.
void clickCell(Grid* grid, int row, int col);
// Lets queued events run (deferred deletes included).
void settle();
}  // namespace Drive
