#include "HelperWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWindow>
#include <exception>

#include "Genel.h"
#include "UserAction.h"
#include "dialogs/Dialogs.h"
#include "text/Fonts.h"
#include "text/Text.h"

// The helper has no parent widget: disabling the opener (or the main window) must not disable it too.
// A tool window that is transient for the main window stays above it and has no minimise of its own
// (a plain top-level window would be neither with most window managers, whatever its buttons say).
HelperWindow::HelperWindow(QWidget* opener)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      opener_(opener) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(Fonts::font(QStringLiteral("Tahoma"), 8.25));
    setWindowIcon(QApplication::windowIcon());
    // An opener that goes without closing its helper leaves nobody for the helper to work for.
    if (opener) connect(opener, &QObject::destroyed, this, &HelperWindow::close);
}

HelperWindow::~HelperWindow() {
    giveOpenerBack();
}

void HelperWindow::open() {
    if (opener_) opener_->setEnabled(false);
    Dialogs::busyCursor();
    WindowLoad loading;
    loading.run([this] { load(); });
    if (loading.failed()) {
        failedLoad(loading);
        return;
    }
    Dialogs::normalCursor();
    if (released_) return;
    if (opener_) {
        winId();
        if (QWindow* own = windowHandle(); own && opener_->window()->windowHandle())
            own->setTransientParent(opener_->window()->windowHandle());
    }
    show();
    raise();
    activateWindow();
}

// A load that failed: the user is told, the window goes and its opener is usable again.
void HelperWindow::failedLoad(const WindowLoad& loading) {
    loading.showFailure();
    close();
}

void HelperWindow::closeWindow() { close(); }

void HelperWindow::closeEvent(QCloseEvent* event) {
    release();
    event->accept();
}

void HelperWindow::release() {
    if (released_) return;
    released_ = true;
    unload();
    if (opener_) opener_->setEnabled(true);
    emit closed();
}

void HelperWindow::giveOpenerBack() {
    if (released_) return;
    released_ = true;
    if (opener_) opener_->setEnabled(true);
}

void HelperWindow::setSizeTwips(int width, int height) {
    setFixedSize(Text::twipsToPixels(width), Text::twipsToPixels(height));
}
