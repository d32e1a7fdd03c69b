#pragma once

class QEvent;
class QObject;

// Enter on a focused push button presses it, as Space does and as it does on Windows. Buttons that take
// Enter themselves (the default and auto-default buttons of dialogs and message boxes) are left to it;
// check boxes and radio buttons are not pressed by Enter. The application's input filter
// (UserInputBlock) hands every event to it.
namespace ButtonKeys {
// True when the event was an Enter that pressed a button (the event is then taken).
bool enterPressesButton(QObject* receiver, QEvent* event);
}  // namespace ButtonKeys
