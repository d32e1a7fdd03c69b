#pragma once

#include <QPointer>
#include <QWidget>

// A window disabled for the length of a scope: a long loop that lets the message loop run keeps the
// window painted while no click on it can start its actions again. At the end of the scope the
// window is as enabled as it was before (also when the loop throws); a window deleted meanwhile is
// left alone.
//   { WindowDisabled off(this); for (...) { ...; QCoreApplication::processEvents(); } }
class WindowDisabled {
public:
    explicit WindowDisabled(QWidget* window);
    ~WindowDisabled();
    WindowDisabled(const WindowDisabled&) = delete;
    WindowDisabled& operator=(const WindowDisabled&) = delete;

private:
    QPointer<QWidget> window_;
    bool wasEnabled_ = false;
};
