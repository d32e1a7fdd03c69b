#include "store/UserInputBlock.h"

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <QWindow>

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

class Filter : public QObject {
public:
    explicit Filter(QWidget* modalAtStart) : modalAtStart_(modalAtStart) {}

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!event->spontaneous() || !isUserInput(event->type())) return false;
        return !belongsToNewModal(receiver);
    }

private:
    bool belongsToNewModal(QObject* receiver) const {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == modalAtStart_) return false;
        if (auto* widget = qobject_cast<QWidget*>(receiver)) return widget->window() == modal;
        if (auto* window = qobject_cast<QWindow*>(receiver)) return window == modal->windowHandle();
        return false;
    }

    QPointer<QWidget> modalAtStart_;
};

Filter* g_filter = nullptr;
int g_depth = 0;

}  // namespace

bool UserInputBlock::begin() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return false;
    if (g_depth++ == 0) {
        QWidget* modal = qobject_cast<QApplication*>(app) ? QApplication::activeModalWidget() : nullptr;
        g_filter = new Filter(modal);
        app->installEventFilter(g_filter);
    }
    return true;
}

void UserInputBlock::end() {
    if (g_depth <= 0) return;
    // Input the window system held back while the block was on (the thread waited for another
    // program's lock, or a long loop let only other events through) was made during the write as
    // well: it is taken and dropped now, with the filter still on, instead of reaching a window once
    // the write is over (a second click on "Kaydet" would save again). Timers wait for the loop.
    if (g_depth == 1) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::X11ExcludeTimers);
    if (--g_depth > 0) return;
    delete g_filter;  // removes itself from the application's filters
    g_filter = nullptr;
}

bool UserInputBlock::active() {
    return g_depth > 0;
}
