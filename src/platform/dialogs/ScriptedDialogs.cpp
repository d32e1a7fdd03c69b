/*
 * Plays the user's part in a dialog from a first-in, first-out list of prepared answers. The
 * chainable helpers each append one answer tagged with a kind; ask() records the prompt, takes the
 * front answer and compares the kinds, and notes a mismatch as text instead of stopping.
 * problems() joins those notes with the answers still waiting, so it tells the whole story only
 * after the tested code has run. Each object remembers the backend it replaced, so nested scripts
 * must end in the reverse order of their creation.
 */
#include "ScriptedDialogs.h"

namespace {
QString kindName(DialogPrompt::Kind k) {
    switch (k) {
        case DialogPrompt::Message: return QStringLiteral("message box");
        case DialogPrompt::Input: return QStringLiteral("input box");
        case DialogPrompt::OpenFile: return QStringLiteral("open dialog");
        case DialogPrompt::SaveFile: return QStringLiteral("save dialog");
        case DialogPrompt::Color: return QStringLiteral("colour dialog");
        case DialogPrompt::Beep: return QStringLiteral("beep");
    }
    return {};
}

bool sameKind(DialogPrompt::Kind expected, DialogPrompt::Kind shown) {
    // A queued file answer serves an open or a save dialog alike.
    if (expected == DialogPrompt::OpenFile)
        return shown == DialogPrompt::OpenFile || shown == DialogPrompt::SaveFile;
    return expected == shown;
}
}  // namespace

// previous_ is read in the initialiser list, before setBackend() replaces the backend; read
// afterwards it would hold this object, and the destructor would put a dying backend back.
ScriptedDialogs::ScriptedDialogs() : previous_(Dialogs::backend()) { Dialogs::setBackend(this); }

ScriptedDialogs::~ScriptedDialogs() { Dialogs::setBackend(previous_); }

ScriptedDialogs& ScriptedDialogs::queue(DialogPrompt::Kind kind, DialogAnswer answer) {
    queue_.append({kind, std::move(answer)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::press(Dialogs::Answer button) {
    DialogAnswer a;
    a.button = button;
    return queue(DialogPrompt::Message, a);
}

ScriptedDialogs& ScriptedDialogs::type(const QString& text) {
    DialogAnswer a;
    a.button = Dialogs::Ok;
    a.text = text;
    return queue(DialogPrompt::Input, a);
}

ScriptedDialogs& ScriptedDialogs::cancelInput() {
    DialogAnswer a;
    a.button = Dialogs::Cancel;
    return queue(DialogPrompt::Input, a);
}

ScriptedDialogs& ScriptedDialogs::chooseFile(const QString& path, int filterIndex) {
    DialogAnswer a;
    a.button = Dialogs::Ok;
    a.text = path;
    a.filterIndex = filterIndex;
    return queue(DialogPrompt::OpenFile, a);
}

ScriptedDialogs& ScriptedDialogs::cancelFile() {
    DialogAnswer a;
    a.button = Dialogs::Cancel;
    return queue(DialogPrompt::OpenFile, a);
}

ScriptedDialogs& ScriptedDialogs::chooseColor(const QColor& color) {
    DialogAnswer a;
    a.button = Dialogs::Ok;
    a.color = color;
    return queue(DialogPrompt::Color, a);
}

ScriptedDialogs& ScriptedDialogs::cancelColor() {
    DialogAnswer a;
    a.button = Dialogs::Cancel;
    return queue(DialogPrompt::Color, a);
}

// Answers still waiting are dropped without being reported. busy_ and folders_ keep their values.
void ScriptedDialogs::clear() {
    prompts_.clear();
    problems_.clear();
    queue_.clear();
    beeps_ = 0;
}

QStringList ScriptedDialogs::problems() const {
    QStringList all = problems_;
    for (const Expected& e : queue_) all << QStringLiteral("an answer for a %1 was never asked for").arg(kindName(e.kind));
    return all;
}

DialogAnswer ScriptedDialogs::ask(const DialogPrompt& prompt) {
    prompts_.append(prompt);
    const QString shown = QStringLiteral("%1 \"%2\": \"%3\"").arg(kindName(prompt.kind), prompt.title, prompt.text);
    if (queue_.isEmpty()) {
        problems_ << QStringLiteral("unexpected %1").arg(shown);
        DialogAnswer a;
        // Nobody is there to answer: take the safe way out of the dialog.
        a.button = prompt.kind == DialogPrompt::Message
                       ? (prompt.buttons == Dialogs::YesNo || prompt.buttons == Dialogs::YesNoCancel ? Dialogs::No
                          : prompt.buttons == Dialogs::OkOnly                                      ? Dialogs::Ok
                                                                                                   : Dialogs::Cancel)
                       : Dialogs::Cancel;
        return a;
    }
    const Expected e = queue_.takeFirst();
    // The answer has already left the queue, so a mismatch uses it up: with an input answer and
    // then a message answer queued, a first message box gets Cancel and a second one gets the
    // message answer.
    if (!sameKind(e.kind, prompt.kind)) {
        problems_ << QStringLiteral("expected a %1 but got a %2").arg(kindName(e.kind), shown);
        DialogAnswer a;
        a.button = Dialogs::Cancel;
        return a;
    }
    return e.answer;
}

void ScriptedDialogs::beep() { ++beeps_; }

// Keeps the last state, not a depth: true, true, false leaves busy_ false.
void ScriptedDialogs::setBusy(bool busy) { busy_ = busy; }
