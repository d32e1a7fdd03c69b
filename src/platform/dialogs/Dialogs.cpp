/*
 * Shows message, input, file and colour dialogs through one kind of request. A public function
 * fills a DialogPrompt, hands it to the current backend and turns the DialogAnswer into its own
 * result. The backend is the one given to setBackend or, without one, the built-in class that
 * opens Qt dialogs. File dialogs carry their filter as a "Description|pattern|..." text, and that
 * one text yields Qt's filter list, the extension added to a typed name and the key under which
 * the last folder is remembered.
 */
#include "Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

namespace {

// The real dialogs, shown to the user.
class InteractiveDialogs : public DialogBackend {
public:
    DialogAnswer ask(const DialogPrompt& p) override {
        QWidget* parent = QApplication::activeWindow();
        // The dialog runs its own event loop, in which the window or the focused widget may be
        // deleted. A QPointer then turns null, where a plain pointer would dangle.
        const QPointer<QWidget> opener = parent;
        const QPointer<QWidget> focus = QApplication::focusWidget();
        // A dialog always shows the normal pointer, whatever the window was doing.
        const bool hadOverride = QApplication::overrideCursor() != nullptr;
        // Override cursors form a stack: the arrow is laid over the busy pointer, and taking it
        // off after the dialog brings the busy pointer back.
        if (hadOverride) QApplication::setOverrideCursor(Qt::ArrowCursor);
        DialogAnswer a = show(p, parent);
        if (hadOverride) QApplication::restoreOverrideCursor();
        giveFocusBack(opener, focus);
        return a;
    }

    void beep() override { QApplication::beep(); }

    // Not counted: a second call with true adds nothing, and one call with false empties the whole
    // stack, so two starts and one end leave the normal pointer.
    void setBusy(bool busy) override {
        if (busy) {
            if (!QApplication::overrideCursor()) QApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        }
    }

private:
    // The window that was active when the box opened takes the keys again once it closed: a window
    // manager may hand them to another window (the main window, behind a small tool window).
    static void giveFocusBack(QWidget* opener, QWidget* focus) {
        if (!opener || !opener->isVisible()) return;
        // Another modal window is open by now and must keep the keys; activating the opener would
        // pull them away from it.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != opener) return;
        if (QApplication::activeWindow() != opener) opener->activateWindow();
        // While the box was open the widget may have been moved to another window, hidden or
        // disabled, so each condition is tested again before it gets the focus.
        if (focus && focus->window() == opener && focus->isVisible() && focus->isEnabled() && !focus->hasFocus())
            focus->setFocus(Qt::ActiveWindowFocusReason);
    }

    static DialogAnswer show(const DialogPrompt& p, QWidget* parent) {
        DialogAnswer a;
        switch (p.kind) {
            case DialogPrompt::Message:
                a.button = message(p, parent);
                break;
            case DialogPrompt::Input: {
                QInputDialog dialog(parent);
                dialog.setWindowTitle(p.title);
                dialog.setLabelText(QString(p.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
                dialog.setTextValue(p.defaultText);
                // Wide enough for the whole title, which the title bar would otherwise cut in the middle:
                // the title in bold, with room for the icon and the title bar's buttons. The dialog's
                // layout sets its own minimum size, so the line edit carries the width.
                QFont bold = QApplication::font();
                bold.setBold(true);
                // If no line edit is found the dialog keeps its own width. A title 240 pixels wide
                // asks for at least 340.
                if (auto* edit = dialog.findChild<QLineEdit*>())
                    edit->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(p.title) + 100);
                const bool ok = dialog.exec() == QDialog::Accepted;
                // A cancelled dialog and an accepted empty line both give an empty text; the
                // button tells them apart.
                a.text = ok ? dialog.textValue() : QString();
                a.button = ok ? Dialogs::Ok : Dialogs::Cancel;
                break;
            }
            case DialogPrompt::OpenFile:
            case DialogPrompt::SaveFile:
                a = file(p, parent);
                break;
            case DialogPrompt::Color: {
                // getColor returns an invalid colour when the user cancels, so validity stands in
                // for the button.
                const QColor c = QColorDialog::getColor(p.initialColor, parent, p.title);
                a.button = c.isValid() ? Dialogs::Ok : Dialogs::Cancel;
                a.color = c;
                break;
            }
            case DialogPrompt::Beep:
                break;
        }
        return a;
    }

    static DialogAnswer file(const DialogPrompt& p, QWidget* parent) {
        const bool save = p.kind == DialogPrompt::SaveFile;
        // Never an empty folder: Qt would open the folder last used by any dialog of the process, so a
        // backup would be offered the folder of the last PDF.
        const QString folder = p.directory.isEmpty() ? Dialogs::defaultFolder() : p.directory;
        QFileDialog dialog(parent, p.title, folder, Dialogs::qtFilter(p.text));
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // AnyFile lets the user type a name that does not exist yet; ExistingFile accepts just a
        // file that is there.
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (save && !p.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!p.defaultText.isEmpty()) dialog.selectFile(p.defaultText);
        // The dialog itself adds the chosen filter's extension to a name typed without one, so that
        // it asks about replacing the file that is really written.
        const QStringList filters = dialog.nameFilters();
        // Finds the chosen filter's place in Qt's list, which follows the order of p.text. With
        // "A|*.ulv|B|*.pdf", choosing B gives place 1 and the suffix "pdf". A filter such as "*.*"
        // gives "", which clears the suffix set for the filter before it.
        const auto followFilter = [&](const QString& nameFilter) {
            dialog.setDefaultSuffix(Dialogs::filterExtension(p.text, int(filters.indexOf(nameFilter))));
        };
        // Called once by hand: filterSelected reports a later choice, not the filter the dialog
        // starts with.
        followFilter(dialog.selectedNameFilter());
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followFilter);
        DialogAnswer a;
        // Set before the dialog runs, so that the early return below reports a cancel.
        a.button = Dialogs::Cancel;
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return a;
        a.button = Dialogs::Ok;
        a.text = dialog.selectedFiles().first();
        // indexOf gives -1 for a filter it does not find; the first filter is taken then, since
        // the caller uses the number to look up an extension.
        a.filterIndex = std::max(0, int(filters.indexOf(dialog.selectedNameFilter())));
        return a;
    }

    static Dialogs::Answer message(const DialogPrompt& p, QWidget* parent) {
        QMessageBox box(parent);
        box.setWindowTitle(p.title.isEmpty() ? QApplication::applicationName() : p.title);
        box.setTextFormat(Qt::PlainText);  // names and file paths are shown as they are, never as markup
        box.setText(QString(p.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        switch (p.icon) {
            case Dialogs::Critical:
                box.setIcon(QMessageBox::Critical);
                break;
            case Dialogs::Question:
                box.setIcon(QMessageBox::Question);
                break;
            case Dialogs::Exclamation:
                box.setIcon(QMessageBox::Warning);
                break;
            case Dialogs::Information:
                box.setIcon(QMessageBox::Information);
                break;
            case Dialogs::NoIcon:
                break;
        }
        struct B {
            QMessageBox::StandardButton qt;
            Dialogs::Answer answer;
            const char* label;
        };
        // Each entry ties Qt's button to the answer returned and to a label of its own, so the
        // captions do not depend on a Qt translation being loaded.
        static const B kOk{QMessageBox::Ok, Dialogs::Ok, "Tamam"};
        static const B kCancel{QMessageBox::Cancel, Dialogs::Cancel, "İptal"};
        static const B kYes{QMessageBox::Yes, Dialogs::Yes, "Evet"};
        static const B kNo{QMessageBox::No, Dialogs::No, "Hayır"};
        static const B kAbort{QMessageBox::Abort, Dialogs::Abort, "Durdur"};
        static const B kRetry{QMessageBox::Retry, Dialogs::Retry, "Yeniden Dene"};
        static const B kIgnore{QMessageBox::Ignore, Dialogs::Ignore, "Yoksay"};
        QList<B> buttons;
        switch (p.buttons) {
            case Dialogs::OkOnly:
                buttons = {kOk};
                break;
            case Dialogs::OkCancel:
                buttons = {kOk, kCancel};
                break;
            case Dialogs::AbortRetryIgnore:
                buttons = {kAbort, kRetry, kIgnore};
                break;
            case Dialogs::YesNoCancel:
                buttons = {kYes, kNo, kCancel};
                break;
            case Dialogs::YesNo:
                buttons = {kYes, kNo};
                break;
            case Dialogs::RetryCancel:
                buttons = {kRetry, kCancel};
                break;
        }
        for (const B& b : buttons) box.addButton(b.qt)->setText(QString::fromUtf8(b.label));
        // Enter presses the first button of the list, so the order in the switch above also sets
        // the default: Yes for YesNo, Abort for AbortRetryIgnore.
        box.setDefaultButton(buttons.first().qt);
        const int result = box.exec();
        for (const B& b : buttons)
            if (result == b.qt) return b.answer;
        // Closed without a button: like Escape.
        for (const B& b : buttons)
            if (b.answer == Dialogs::Cancel) return Dialogs::Cancel;
        // Reached when no button matched and the set has no Cancel: YesNo counts as No, OkOnly as
        // Ok, AbortRetryIgnore as Abort.
        return p.buttons == Dialogs::YesNo ? Dialogs::No : buttons.first().answer;
    }
};

// Built at the first call, so a run that sets its own backend before any dialog does not create
// it.
InteractiveDialogs& interactive() {
    static InteractiveDialogs d;
    return d;
}

// Not owned: nothing here deletes it, so whoever sets a backend must keep it alive until another
// one or null is set.
DialogBackend* g_backend = nullptr;

// Asked again at every call, so a changed backend takes effect from the next dialog on.
DialogBackend& current() {
    return g_backend ? *g_backend : interactive();
}

}  // namespace

Dialogs::Answer Dialogs::message(const QString& text, Icon icon, Buttons buttons, const QString& title) {
    DialogPrompt p;
    p.kind = DialogPrompt::Message;
    p.icon = icon;
    p.buttons = buttons;
    p.title = title;
    p.text = text;
    return current().ask(p).button;
}

void Dialogs::info(const QString& text, const QString& title) {
    message(text, Information, OkOnly, title);
}

void Dialogs::warning(const QString& text, const QString& title) {
    message(text, Exclamation, OkOnly, title);
}

// Closing the box without a button answers No in the built-in backend, so false covers that too.
bool Dialogs::askYesNo(const QString& text, const QString& title) {
    return message(text, Question, YesNo, title) == Yes;
}

// The result is "" both for a cancel and for an accepted empty line. A caller that must tell them
// apart passes `accepted`, which may be null.
QString Dialogs::input(const QString& prompt, const QString& title, const QString& defaultText, bool* accepted) {
    DialogPrompt p;
    p.kind = DialogPrompt::Input;
    p.title = title;
    p.text = prompt;
    p.defaultText = defaultText;
    const DialogAnswer a = current().ask(p);
    const bool ok = a.button != Cancel;
    if (accepted) *accepted = ok;
    return ok ? a.text : QString();
}

namespace {

// The folder a file dialog opens in: the caller's, else the one last used for the kind of file
// (while it still exists).
QString startFolder(const QString& directory, const QString& kind) {
    // A folder named by the caller wins. With an empty kind there is no key to look up, and the
    // empty result lets the built-in backend fall back to defaultFolder().
    if (!directory.isEmpty() || kind.isEmpty()) return directory;
    const QString last = current().lastFolder(kind);
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : QString();
}

void rememberFolder(const QString& kind, const QString& file) {
    if (!kind.isEmpty() && !file.isEmpty()) current().setLastFolder(kind, QFileInfo(file).absolutePath());
}

// The patterns of one filter of a "Description|pattern|..." text.
QStringList filterPatterns(const QString& filter, int filterIndex) {
    // Descriptions sit at even places and patterns at odd ones. In "A|*.ulv;*.bak|B|*.pdf" index 0
    // reads part 1 and gives two patterns, index 1 reads part 3. An index outside the text gives
    // an empty list.
    const QStringList parts = filter.split(u'|');
    const int at = 2 * filterIndex + 1;
    if (filterIndex < 0 || at >= parts.size()) return {};
    return parts[at].split(u';', Qt::SkipEmptyParts);
}

// "ulv" for "*.ulv"; "" for "*.*", "*" or a pattern with wildcards in its extension.
QString patternExtension(const QString& pattern) {
    const QString p = pattern.trimmed();
    if (!p.startsWith(QStringLiteral("*."))) return {};
    // A dot inside the extension is refused as well: "*.tar.gz" gives "".
    const QString ext = p.mid(2);
    if (ext.isEmpty() || ext.contains(u'*') || ext.contains(u'?') || ext.contains(u'[') || ext.contains(u'.'))
        return {};
    return ext;
}

}  // namespace

// One QSettings entry per kind, so the folder outlasts the program run. QSettings without
// arguments finds its place by the application's organisation and name, which must be set before
// the first file dialog.
QString DialogBackend::lastFolder(const QString& kind) {
    return QSettings().value(QStringLiteral("Dialogs/LastFolder/") + kind).toString();
}

void DialogBackend::setLastFolder(const QString& kind, const QString& folder) {
    QSettings().setValue(QStringLiteral("Dialogs/LastFolder/") + kind, folder);
}

// The documents folder may be unset or missing on disk; the home folder takes its place then.
QString Dialogs::defaultFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString Dialogs::openFile(const QString& title, const QString& filter, const QString& directory,
                          const QString& fileName) {
    DialogPrompt p;
    p.kind = DialogPrompt::OpenFile;
    p.title = title;
    p.text = filter;
    // The kind comes from the filter text, so an open and a save dialog with the same first filter
    // share one remembered folder.
    const QString kind = fileKind(filter);
    p.directory = startFolder(directory, kind);
    p.defaultText = fileName;
    const DialogAnswer a = current().ask(p);
    // Leaves before rememberFolder, so a cancelled dialog does not change the folder offered next
    // time.
    if (a.button == Cancel || a.text.isEmpty()) return QString();
    rememberFolder(kind, a.text);
    return a.text;
}

QString Dialogs::saveFile(const QString& title, const QString& filter, const QString& directory,
                          const QString& fileName, bool confirmOverwrite) {
    DialogPrompt p;
    p.kind = DialogPrompt::SaveFile;
    p.title = title;
    p.text = filter;
    const QString kind = fileKind(filter);
    p.directory = startFolder(directory, kind);
    p.defaultText = fileName;
    p.confirmOverwrite = confirmOverwrite;
    const DialogAnswer a = current().ask(p);
    if (a.button == Cancel || a.text.isEmpty()) return QString();
    // The built-in dialog has already added the suffix, and such a name passes through unchanged.
    // The step serves a backend that answers with a bare name. It must come before rememberFolder
    // and the return, so that both use the final name.
    const QString name = withFilterExtension(a.text, filter, a.filterIndex);
    rememberFolder(kind, name);
    return name;
}

QString Dialogs::filterExtension(const QString& filter, int filterIndex) {
    // The first pattern with a plain extension counts: "*.*;*.ulv" gives "ulv".
    for (const QString& pattern : filterPatterns(filter, filterIndex))
        if (const QString ext = patternExtension(pattern); !ext.isEmpty()) return ext;
    return {};
}

QString Dialogs::withFilterExtension(const QString& fileName, const QString& filter, int filterIndex) {
    const QString ext = filterExtension(filter, filterIndex);
    if (ext.isEmpty() || fileName.isEmpty()) return fileName;
    const QFileInfo info(fileName);
    // A name that has a suffix keeps it, whatever the filter says: "yedek.eski" stays, "yedek"
    // goes on to become "yedek.ulv". A path ending in a slash names no file and is left alone.
    if (!info.suffix().isEmpty() || info.fileName().isEmpty()) return fileName;
    QString name = fileName;
    while (name.endsWith(u'.')) name.chop(1);  // "yedek." is "yedek" with a stray dot
    // A name made of dots alone, such as "..", has nothing left after the loop; the original is
    // returned instead of a bare extension.
    if (QFileInfo(name).fileName().isEmpty()) return fileName;
    return name + u'.' + ext;
}

// Built from the first filter alone, in lower case and without repeats: "*.jpg;*.JPEG;*.JPG" gives
// "jpg_jpeg". A first filter of "*.*" gives "", and then no folder is remembered.
QString Dialogs::fileKind(const QString& filter) {
    QStringList exts;
    for (const QString& pattern : filterPatterns(filter, 0))
        if (const QString ext = patternExtension(pattern).toLower(); !ext.isEmpty() && !exts.contains(ext)) exts << ext;
    return exts.join(u'_');
}

std::optional<QColor> Dialogs::color(const QColor& initial, const QString& title) {
    DialogPrompt p;
    p.kind = DialogPrompt::Color;
    p.title = title;
    p.initialColor = initial;
    const DialogAnswer a = current().ask(p);
    // Both tests are needed for any backend: an answer of Ok without a valid colour also counts as
    // no choice.
    if (a.button == Cancel || !a.color.isValid()) return std::nullopt;
    return a.color;
}

void Dialogs::beep() {
    current().beep();
}

void Dialogs::busyCursor() {
    current().setBusy(true);
}

void Dialogs::normalCursor() {
    current().setBusy(false);
}

QString Dialogs::qtFilter(const QString& filter) {
    QStringList parts = filter.split(u'|');
    // A closing "|" leaves an empty last part, which would otherwise upset the pairing of
    // descriptions and patterns.
    if (!parts.isEmpty() && parts.last().isEmpty()) parts.removeLast();
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        // Qt reads the patterns from the parentheses, so a bracketed part in the description is
        // cut off first: "Yedek (*.ulv)|*.ulv;*.bak" becomes "Yedek (*.ulv *.bak)".
        out << (description.contains(u'(') ? description.section(u'(', 0, 0).trimmed() : description.trimmed()) +
                   QStringLiteral(" (") + patterns + u')';
    }
    // An odd count means a last description without patterns; it is passed on as it stands, after
    // the pairs, so their places in the list do not shift.
    if (parts.size() % 2 == 1 && !parts.last().isEmpty()) out << parts.last();
    return out.join(QStringLiteral(";;"));
}

// Null brings the built-in dialogs back. The backend set before is not deleted; backend() lets a
// caller note it first and restore it later.
void Dialogs::setBackend(DialogBackend* backend) {
    g_backend = backend;
}

DialogBackend* Dialogs::backend() {
    return g_backend;
}
