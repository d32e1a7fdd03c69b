#pragma once

// The hourglass for the length of a scope (through Dialogs, so tests see it). Scopes nest: the
// pointer goes back to the arrow when the outermost one ends, also when the work in it throws.
//   { BusyCursor busy; ...long work... }
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
