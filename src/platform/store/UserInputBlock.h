#pragma once

// While a write transaction is open and the message loop runs (a long loop that keeps the window
// painted), no user input reaches any window of the program: another window's write would join the
// open transaction as a savepoint, and a rollback would undo it after it was reported done.
//
// The block is the application's input filter: it drops spontaneous input events (mouse, keys, wheel,
// touch, tablet, context menu, drag and drop, close requests of the window manager). A modal dialog
// that opens while the block is on (a question the action itself asks) still takes its input.
// Blocks nest; only the application's own thread blocks.
//
// Input made while a user action ran comes to the program later, held back by the window system: a
// second click on "Kaydet", keys typed meanwhile. When the action began in a click or key of the user,
// the block lasts until that click's or key's handler has returned (its lists refilled after the write
// included); otherwise until the write ends. Then what was held back is taken:
// - keys typed into a text box (a line or multi-line box, an editable grid) are delivered, in order;
// - everything else is dropped: clicks, the wheel, close requests, and keys that would act (Enter in a
//   one-line box or on a button, Space on a button, Escape, function keys, shortcuts). Once one thing
//   was dropped, all that was held back after it is dropped too, so typing never lands in a box the
//   user meant to leave. Tab is delivered: the keys after it are judged where it took the focus.
class UserInputBlock {
public:
    // Starts a block; false (and nothing to end) when there is no application or this is another thread.
    static bool begin();
    static void end();
    // Whether user input is held back now.
    static bool active();
};
