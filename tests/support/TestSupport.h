#pragma once

#include <QString>
#include <QTemporaryDir>

#include "dialogs/ScriptedDialogs.h"

// A fresh store for one test: a temporary folder with its own datakurs.db, opened as the program's
// connection, with the schema made and the shared values reset.
class TempStore {
public:
    explicit TempStore(bool prepareSchema = true);
    ~TempStore();
    QString path() const { return path_; }
    QString dir() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString path_;
};

// Scripted dialogs that fail the running test when a prompt came that nobody expected, or an
// answer was queued and never used.
class ExpectDialogs : public ScriptedDialogs {
public:
    ~ExpectDialogs() override;
    // Checks now (and forgets what was found).
    bool verify();
};

// The folder where tests keep their exported files and screenshots, or "" when not asked for.
QString artifactsDir();
// Copies a file into the artifacts folder under the given name, when there is one.
void keepArtifact(const QString& file, const QString& name);
// Saves a picture of a widget into the artifacts folder, when there is one.
void keepScreenshot(class QWidget* widget, const QString& name);

// The path of a committed fixture (in the source tree's tests/fixtures, or where ULVENRA_FIXTURES says).
QString fixturePath(const QString& name);
