#include "store/UserInputBlock.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTextEdit>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include "grid/Grid.h"
#include "widgets/ButtonKeys.h"

namespace {

bool isUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::NativeGesture:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::Close:
            return true;
        default:
            return false;
    }
}

// Input that may start a handler (a click, a key, a close request), as the window system hands it to
// one of the program's windows.
bool startsHandler(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::Close:
        case QEvent::TouchBegin:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
    }
}

// Input that does nothing by itself: dropping it leaves what follows it to be judged on its own.
bool doesNothing(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::KeyRelease:
        case QEvent::TouchUpdate:
        case QEvent::TabletMove:
        case QEvent::DragMove:
            return true;
        default:
            return false;
    }
}

// What typing does in the widget that has the keyboard.
enum class Typing { Nothing, Line, Lines, Cells };

Typing typingIn(QObject* target) {
    auto* widget = qobject_cast<QWidget*>(target);
    if (!widget) return Typing::Nothing;
    const auto up = [](QWidget* w) { return w->isWindow() ? nullptr : w->parentWidget(); };
    // A grid's editor is a line box, but Enter there goes on to the next cell as it does in the grid.
    for (QWidget* w = widget; w; w = up(w))
        if (auto* grid = qobject_cast<Grid*>(w))
            return grid->editable() == Grid::Editing::None ? Typing::Nothing : Typing::Cells;
    for (QWidget* w = widget; w; w = up(w)) {
        if (auto* box = qobject_cast<QPlainTextEdit*>(w)) return box->isReadOnly() ? Typing::Nothing : Typing::Lines;
        if (auto* box = qobject_cast<QTextEdit*>(w)) return box->isReadOnly() ? Typing::Nothing : Typing::Lines;
        if (auto* box = qobject_cast<QLineEdit*>(w)) return box->isReadOnly() ? Typing::Nothing : Typing::Line;
        if (qobject_cast<QAbstractSpinBox*>(w)) return Typing::Line;
        if (auto* box = qobject_cast<QComboBox*>(w)) return box->isEditable() ? Typing::Line : Typing::Nothing;
    }
    return Typing::Nothing;
}

// Whether a key into `target` is typing (delivered when it was held back) rather than a key that acts.
bool isTyping(QObject* target, const QKeyEvent& key) {
    const int k = key.key();
    switch (k) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return true;
        default:
            break;
    }
    const Typing typing = typingIn(target);
    if (typing == Typing::Nothing) return false;
    if (k == Qt::Key_F2) return typing == Typing::Cells;  // opens the cell's editor
    if (k == Qt::Key_Escape || k == Qt::Key_Menu || (k >= Qt::Key_F1 && k <= Qt::Key_F35)) return false;
    // Enter in a one-line box may press the window's default button.
    if (k == Qt::Key_Return || k == Qt::Key_Enter) return typing != Typing::Line;
    return true;
}

// The widget a key goes to.
QObject* keyTarget(QObject* receiver) {
    if (auto* window = qobject_cast<QWindow*>(receiver)) return window->focusObject();
    return receiver;
}

// The application's one input filter: the block, the handlers' runs, Enter on buttons.
class Gate : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* receiver, QEvent* event) override;

    bool begin();
    void end();
    bool active() const { return writes_ > 0 || holds_ > 0 || draining_; }

private:
    enum class Verdict { Deliver, Drop, DropAll };
    Verdict verdict(QObject* receiver, QEvent* event) const;
    bool belongsToNewModal(QObject* receiver) const;
    bool runHandler(QObject* receiver, QEvent* event);
    void drain();

    // A click or key of the user being handled; `wrote` once its handler began a write.
    struct Run {
        bool wrote = false;
    };
    QList<Run> runs_;
    int writes_ = 0;  // open blocks of writes
    int holds_ = 0;   // runs that wrote and have not returned
    bool draining_ = false;
    bool dropAll_ = false;  // something held back was dropped: so is all that follows it
    QPointer<QWidget> modalAtStart_;
};

Gate* g_gate = nullptr;

bool Gate::eventFilter(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    if (!isUserInput(type)) return false;
    // Shortcuts are sent by the program itself, from a key it was given.
    if (active() && (event->spontaneous() || type == QEvent::Shortcut)) {
        switch (verdict(receiver, event)) {
            case Verdict::Deliver:
                break;
            case Verdict::DropAll:
                dropAll_ = true;
                [[fallthrough]];
            case Verdict::Drop:
                // A dropped shortcut check stops the key from being tried as a shortcut.
                if (type == QEvent::ShortcutOverride) event->accept();
                return true;
        }
    }
    if (event->spontaneous() && receiver->isWindowType() && startsHandler(type)) return runHandler(receiver, event);
    return ButtonKeys::enterPressesButton(receiver, event);
}

Gate::Verdict Gate::verdict(QObject* receiver, QEvent* event) const {
    if (belongsToNewModal(receiver)) return Verdict::Deliver;
    const QEvent::Type type = event->type();
    if (writes_ > 0) return doesNothing(type) ? Verdict::Drop : Verdict::DropAll;
    if (dropAll_) return Verdict::Drop;
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            return isTyping(keyTarget(receiver), *static_cast<QKeyEvent*>(event)) ? Verdict::Deliver : Verdict::DropAll;
        case QEvent::KeyRelease:
            return isTyping(keyTarget(receiver), *static_cast<QKeyEvent*>(event)) ? Verdict::Deliver : Verdict::Drop;
        case QEvent::InputMethod:
            return typingIn(receiver) != Typing::Nothing ? Verdict::Deliver : Verdict::DropAll;
        case QEvent::Close:
            // Once the write is over a window may close: the program's own close() comes this way too.
            return Verdict::Deliver;
        default:
            return doesNothing(type) ? Verdict::Drop : Verdict::DropAll;
    }
}

// The modal widget that takes the input now (none without widgets).
QWidget* activeModal() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::activeModalWidget() : nullptr;
}

bool Gate::belongsToNewModal(QObject* receiver) const {
    QWidget* modal = activeModal();
    if (!modal || modal == modalAtStart_) return false;
    if (auto* widget = qobject_cast<QWidget*>(receiver)) return widget->window() == modal;
    if (auto* window = qobject_cast<QWindow*>(receiver)) return window == modal->windowHandle();
    return false;
}

// Hands a click or key to its window and waits for its handler to return: a write the handler begins
// holds input back until then, so that a second click made while the handler refilled its lists
// after the write is dropped as well.
bool Gate::runHandler(QObject* receiver, QEvent* event) {
    runs_.append(Run{});
    bool wrote = false;
    {
        const auto done = qScopeGuard([&] { wrote = runs_.takeLast().wrote; });
        // The rest of the event's way: the window passes it on to its widgets.
        receiver->event(event);
    }
    if (wrote && --holds_ == 0 && writes_ == 0 && !draining_) drain();
    return true;
}

bool Gate::begin() {
    if (!active()) {
        modalAtStart_ = activeModal();
        dropAll_ = false;
    }
    ++writes_;
    if (!runs_.isEmpty() && !runs_.last().wrote) {
        runs_.last().wrote = true;
        ++holds_;
    }
    return true;
}

void Gate::end() {
    if (writes_ <= 0) return;
    if (--writes_ > 0 || holds_ > 0 || draining_) return;
    drain();
}

// Takes what the window system held back while the block was on, with the filter still judging it.
// Timers wait for the loop.
void Gate::drain() {
    draining_ = true;
    {
        const auto done = qScopeGuard([this] { draining_ = false; });
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::X11ExcludeTimers);
    }
    if (!active()) {
        dropAll_ = false;
        modalAtStart_ = nullptr;
    }
}

Gate* gate() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return nullptr;
    if (!g_gate) {
        g_gate = new Gate(app);
        QObject::connect(g_gate, &QObject::destroyed, [] { g_gate = nullptr; });
        app->installEventFilter(g_gate);
    }
    return g_gate;
}

// From the start: a write's handler is known only if the click or key that began it passed the filter.
void installGate() {
    gate();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installGate)

bool UserInputBlock::begin() {
    Gate* g = gate();
    return g && g->begin();
}

void UserInputBlock::end() {
    if (g_gate) g_gate->end();
}

bool UserInputBlock::active() {
    return g_gate && g_gate->active();
}
