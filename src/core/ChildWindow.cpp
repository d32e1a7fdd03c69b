/*
 * Carries a child window from loading to closing, either framed in the main window's area or on
 * its own. open() first makes the frame, then runs load(), and only a window that is still open
 * afterwards is shown and activated. Each close request arrives in closeEvent(), which asks
 * queryUnload() and then calls finish(). Two flags steer this: closing_ marks a close under way
 * and can be taken back, while finished_ is final. The size methods convert twips to pixels and
 * act on the frame where there is one.
 */
#include "ChildWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <algorithm>

#include "AnaFrm.h"
#include "UserAction.h"
#include "dialogs/Dialogs.h"
#include "text/Fonts.h"
#include "text/Text.h"

ChildWindow::ChildWindow(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(Fonts::font(QStringLiteral("Tahoma"), 8.25));
    setAutoFillBackground(true);
}

ChildWindow::~ChildWindow() = default;

// addSubWindow() makes the frame the parent, so this gives null until open() has done that.
QMdiSubWindow* ChildWindow::subWindow() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

bool ChildWindow::open() {
    Dialogs::busyCursor();
    AnaFrm* main = AnaFrm::instance();
    if (main && main->mdiArea()) {
        // Must come before load(), so that sizes set there reach the frame instead of the bare
        // widget.
        QMdiSubWindow* sub = main->mdiArea()->addSubWindow(
            this, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowCloseButtonHint);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setObjectName(objectName() + QStringLiteral("_frame"));
        sub->setWindowIcon(main->windowIcon());
        sub->setWindowTitle(windowTitle());
        sub->move(0, 0);
    } else {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
        setWindowIcon(QApplication::windowIcon());
        move(0, 0);
    }
    WindowLoad loading;
    loading.run([this] { load(); });
    Dialogs::normalCursor();
    if (loading.failed()) {
        // Nothing of what the window would show was read with certainty: it goes without asking.
        loading.showFailure();
        // Setting finished_ first makes closeEvent() skip queryUnload(). unload() still runs here,
        // so it must cope with a load() that stopped halfway.
        finish();
        closeWindow();
        return false;
    }
    // load() may have called closeWindow(). The object still exists then, because Qt defers
    // delete-on-close to the event loop.
    if (closing_) return false;
    if (QMdiSubWindow* sub = subWindow()) {
        sub->setWindowTitle(windowTitle());
        sub->show();
        sub->raise();
        sub->mdiArea()->setActiveSubWindow(sub);
    } else {
        show();
        raise();
    }
    activate();
    return !closing_;
}

void ChildWindow::bringToFront() {
    if (QMdiSubWindow* sub = subWindow()) {
        sub->showNormal();
        sub->raise();
        if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
    } else {
        raise();
        activateWindow();
    }
}

void ChildWindow::closeWindow() {
    // Set before the close, so openSingle() stops reusing this window at once; closeEvent() resets
    // it when queryUnload() refuses.
    closing_ = true;
    if (QMdiSubWindow* sub = subWindow())
        sub->close();
    else
        close();
}

void ChildWindow::closeEvent(QCloseEvent* event) {
    if (!finished_ && !queryUnload()) {
        closing_ = false;
        event->ignore();
        return;
    }
    finish();
    event->accept();
}

void ChildWindow::setSaveButtons(const QList<QWidget*>& buttons) {
    saveButtons_.clear();
    for (QWidget* b : buttons) saveButtons_ << b;
}

bool ChildWindow::readSaved(const std::function<void()>& read) {
    savedRead_ = showStoreErrors(read);
    for (QWidget* b : saveButtons_)
        if (b) b->setEnabled(savedRead_);
    return savedRead_;
}

void ChildWindow::finish() {
    if (finished_) return;
    // Set before unload(), so a close request made from inside it cannot run it a second time.
    finished_ = true;
    closing_ = true;
    unload();
    emit closed();
}

int ChildWindow::frameWidthPx() const {
    const QMdiSubWindow* sub = subWindow();
    return sub ? sub->width() - width() : 0;
}

int ChildWindow::frameHeightPx() const {
    const QMdiSubWindow* sub = subWindow();
    return sub ? sub->height() - height() : 0;
}

void ChildWindow::setSizeTwips(int width, int height) {
    const int w = Text::twipsToPixels(width);
    const int h = Text::twipsToPixels(height);
    if (QMdiSubWindow* sub = subWindow())
        sub->setFixedSize(w, h);
    else
        setFixedSize(w, h);
}

void ChildWindow::fitSizeTwips(int width, int height) {
    QMdiSubWindow* sub = subWindow();
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    // Without an area there is no room to measure, so the designed size is taken as it is.
    if (!area) {
        setSizeTwips(width, height);
        return;
    }
    // The frame's least size is what the window's layout needs plus the frame around it.
    const QSize least = sub->minimumSizeHint().expandedTo(minimumSizeHint());
    // The room is the part of the area that the screen shows: with large type even the main window
    // at its least size can reach past the screen's foot.
    QRect room(area->mapToGlobal(area->contentsRect().topLeft()), area->contentsRect().size());
    // A hidden area has no dependable place on the screen, so the cut is made only once it is
    // visible.
    if (const QScreen* screen = area->screen(); screen && area->isVisible())
        room = room.intersected(screen->availableGeometry());
    // The layout's need wins over the room: 800 pixels wanted in a room of 600 give 600, but 650
    // when the layout needs 650.
    const int w = std::max(least.width(), std::min(Text::twipsToPixels(width), room.width()));
    const int h = std::max(least.height(), std::min(Text::twipsToPixels(height), room.height()));
    sub->setFixedSize(w, h);
}

void ChildWindow::setHeightTwips(int height) { setSizeTwips(widthTwips(), height); }

int ChildWindow::widthTwips() const {
    const QMdiSubWindow* sub = subWindow();
    return Text::pixelsToTwips(sub ? sub->width() : width());
}

int ChildWindow::heightTwips() const {
    const QMdiSubWindow* sub = subWindow();
    return Text::pixelsToTwips(sub ? sub->height() : height());
}

// A main window 12000 twips high gives 12000 - 1890 - 700 = 9410; with neither main window nor
// screen it is 7410.
int ChildWindow::standardHeightTwips() {
    int mainHeight = 0;
    if (AnaFrm* main = AnaFrm::instance())
        mainHeight = main->heightTwips();
    else if (QScreen* screen = QApplication::primaryScreen())
        mainHeight = Text::pixelsToTwips(screen->availableGeometry().height()) - 600;
    else
        mainHeight = 10000;
    return mainHeight - AnaFrm::kMenuPanelHeightTwips - 700;
}
