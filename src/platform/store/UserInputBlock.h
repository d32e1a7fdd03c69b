#pragma once

// While a write transaction is open and the message loop runs (a long loop that keeps the window
// painted), no user input reaches any window of the program: another window's write would join the
// open transaction as a savepoint, and a rollback would undo it after it was reported done.
//
// The block is an application event filter that drops spontaneous input events (mouse, keys, wheel,
// touch, tablet, context menu, drag and drop, close requests of the window manager). A modal dialog
// that opens while the block is on (a question the action itself asks) still takes its input.
// Blocks nest: input comes back when the last one ends; input made meanwhile that the window system
// still holds is dropped then. Only the application's own thread blocks.
class UserInputBlock {
public:
    // Starts a block; false (and nothing to end) when there is no application or this is another thread.
    static bool begin();
    static void end();
    static bool active();
};
