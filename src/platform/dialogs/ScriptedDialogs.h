#pragma once

#include <QHash>
#include <QList>
#include <QStringList>

#include "Dialogs.h"

// A dialog backend for tests: answers come from a queue the test fills in advance, every prompt is
// recorded, and a prompt that finds no queued answer (or one of the wrong kind) is recorded as a failure.
// Installs itself on construction and restores the interactive dialogs on destruction.
class ScriptedDialogs : public DialogBackend {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Queue the next answers, in the order the prompts will come.
    ScriptedDialogs& press(Dialogs::Answer button);      // a message box
    ScriptedDialogs& type(const QString& text);          // an input box, answered with OK
    ScriptedDialogs& cancelInput();                      // an input box, cancelled
    ScriptedDialogs& chooseFile(const QString& path, int filterIndex = 0);  // an open or save dialog
    ScriptedDialogs& cancelFile();                       // an open or save dialog, cancelled
    ScriptedDialogs& chooseColor(const QColor& color);   // the colour dialog
    ScriptedDialogs& cancelColor();

    // Every prompt shown so far, in order (beeps are counted apart).
    const QList<DialogPrompt>& prompts() const { return prompts_; }
    const DialogPrompt& last() const { return prompts_.last(); }
    int beeps() const { return beeps_; }
    bool busy() const { return busy_; }
    void clear();

    // What went wrong: prompts nobody expected, answers of the wrong kind, answers never used.
    // Empty when the script ran as planned.
    QStringList problems() const;

    DialogAnswer ask(const DialogPrompt& prompt) override;
    void beep() override;
    void setBusy(bool busy) override;
    // The folders last used are kept in the script, not in the settings, so tests leave no trace.
    QString lastFolder(const QString& kind) override { return folders_.value(kind); }
    void setLastFolder(const QString& kind, const QString& folder) override { folders_[kind] = folder; }

private:
    struct Expected {
        DialogPrompt::Kind kind;
        DialogAnswer answer;
    };
    ScriptedDialogs& queue(DialogPrompt::Kind kind, DialogAnswer answer);

    DialogBackend* previous_ = nullptr;
    QList<Expected> queue_;
    QList<DialogPrompt> prompts_;
    QStringList problems_;
    QHash<QString, QString> folders_;
    int beeps_ = 0;
    bool busy_ = false;
};
