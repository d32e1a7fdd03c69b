#pragma once

#include <QPointer>
#include <QWidget>

// A small window of its own (not a child of the main window's area) that works for the window
// that opened it: the opener is disabled while the helper is open and enabled again when it closes.
//
// It is a tool window held above the window that holds its opener (the main window, or the opener
// itself when that stands alone): a click on the main window cannot hide it while the opener waits
// for it, and it cannot be minimised on its own (it goes with the main window).
//
// Lifecycle rules:
// - open() runs load() once and shows the window; closing it (its close button, closeWindow(), or
//   the opener closing it) runs unload() once, gives the opener back and emits closed().
// - The window that opens a helper closes it in its own unload() (see ChildWindow).
// - When the opener is destroyed without having closed it, the helper closes itself; opener() is
//   null by then, so an unload() that works on the opener must check it.
// - The destructor calls no virtual function: a helper deleted without being closed runs no
//   unload() and emits nothing; it only gives the opener back.
class HelperWindow : public QWidget {
    Q_OBJECT
public:
    // `opener` is the window that opens this one; it may be null.
    explicit HelperWindow(QWidget* opener);
    ~HelperWindow() override;

    // Disables the opener, runs load() under the hourglass and shows the window. A load that cannot
    // read the store (see WindowLoad) shows the one error box and closes the window again (the opener
    // is enabled again).
    void open();
    void closeWindow();
    QWidget* opener() const { return opener_; }

    void setSizeTwips(int width, int height);

signals:
    void closed();

protected:
    virtual void load() {}
    // Runs once when the window closes (never from the destructor).
    virtual void unload() {}
    void closeEvent(class QCloseEvent* event) override;

private:
    void failedLoad(const class WindowLoad& loading);
    void release();
    void giveOpenerBack();
    QPointer<QWidget> opener_;
    bool released_ = false;
};
