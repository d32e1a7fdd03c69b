#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>

#include "Drive.h"  // the helpers for actions that drive a window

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
// the window's named controls (Drive.h). The same action must write the same rows every time.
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
