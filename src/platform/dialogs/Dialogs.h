#pragma once

#include <QColor>
#include <QString>
#include <optional>

class DialogBackend;

// Every message box, input box, file and colour dialog, beep and busy cursor of the program goes
// through here, so that tests can script the answers (see ScriptedDialogs).
class Dialogs {
public:
    enum Icon { NoIcon, Critical, Question, Exclamation, Information };
    enum Buttons { OkOnly, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
    // The values of the classic message box answers.
    enum Answer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

    // A message box; returns the button pressed (Escape gives Cancel, or No when there is no Cancel).
    static Answer message(const QString& text, Icon icon = NoIcon, Buttons buttons = OkOnly, const QString& title = {});
    // Shortcuts with the program's usual titles.
    static void info(const QString& text, const QString& title = QStringLiteral("BİLGİ"));
    static void warning(const QString& text, const QString& title = QStringLiteral("UYARI"));
    static bool askYesNo(const QString& text, const QString& title);

    // An input box; returns the text typed, or "" when cancelled (then *accepted is false).
    static QString input(const QString& prompt, const QString& title, const QString& defaultText = {},
                         bool* accepted = nullptr);

    // File dialogs. `filter` is given as "Description|pattern|Description|pattern|" (a trailing bar is allowed).
    // Both return "" when cancelled. The save dialog asks before an existing file is overwritten when told to.
    // Without a `directory` the dialog opens in the folder last used for the same kind of file (the
    // first filter's patterns: backups, PDFs, workbooks...), remembered across starts. A name saved
    // without an extension gets the chosen filter's (see withFilterExtension()).
    static QString openFile(const QString& title, const QString& filter, const QString& directory = {},
                            const QString& fileName = {});
    static QString saveFile(const QString& title, const QString& filter, const QString& directory = {},
                            const QString& fileName = {}, bool confirmOverwrite = true);

    // A file name as saved through a filter: a name without an extension gets the first extension of
    // the chosen filter (0 the first filter); a name with one, or a filter without a plain "*.ext"
    // (such as "*.*"), leaves it as it is. "yedek1" with "Yedek|*.ulv" gives "yedek1.ulv".
    static QString withFilterExtension(const QString& fileName, const QString& filter, int filterIndex = 0);
    // The extension a filter offers first ("ulv" for "Yedek|*.ulv|Tüm Dosyalar|*.*"), or "".
    static QString filterExtension(const QString& filter, int filterIndex = 0);
    // The kind of file a filter stands for, naming the folder remembered for it: the first filter's
    // extensions ("ulv", "xls_xlsx"), or "" when it names none.
    static QString fileKind(const QString& filter);
    // Where a file dialog opens when neither the caller nor a remembered folder names one: the user's
    // documents folder (else home).
    static QString defaultFolder();

    // The colour dialog; no value when cancelled.
    static std::optional<QColor> color(const QColor& initial, const QString& title = {});

    static void beep();

    // The mouse pointer: the hourglass while busy, the default arrow otherwise.
    static void busyCursor();
    static void normalCursor();

    // Turns a "Description|pattern|..." filter into Qt's "Description (pattern);;..." form.
    static QString qtFilter(const QString& filter);

    // Replaces the interactive dialogs (tests); nullptr restores them. The caller keeps ownership.
    static void setBackend(DialogBackend* backend);
    static DialogBackend* backend();
};

// What a dialog was asked to show. Tests read these back.
struct DialogPrompt {
    enum Kind { Message, Input, OpenFile, SaveFile, Color, Beep };
    Kind kind = Message;
    Dialogs::Icon icon = Dialogs::NoIcon;
    Dialogs::Buttons buttons = Dialogs::OkOnly;
    QString title;
    QString text;         // message text, input prompt, or the file dialog's filter
    QString defaultText;  // input default, or the file dialog's proposed name
    QString directory;    // the folder a file dialog opens in (the caller's, else the one last used)
    bool confirmOverwrite = false;
    QColor initialColor;
};

// What answers a prompt.
struct DialogAnswer {
    Dialogs::Answer button = Dialogs::Ok;  // for messages; Cancel cancels an input, file or colour dialog
    QString text;                          // input text or file name
    int filterIndex = 0;                   // the file dialog's chosen filter
    QColor color;
};

class DialogBackend {
public:
    virtual ~DialogBackend() = default;
    virtual DialogAnswer ask(const DialogPrompt& prompt) = 0;
    virtual void beep() = 0;
    virtual void setBusy(bool busy) = 0;
    // The folder last used for a kind of file ("" when none) and remembering it; by default in the
    // program's settings (QSettings), so that it outlives the program.
    virtual QString lastFolder(const QString& kind);
    virtual void setLastFolder(const QString& kind, const QString& folder);
};
