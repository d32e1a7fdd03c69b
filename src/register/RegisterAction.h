#pragma once

#include <functional>

// Reads from the store for a window (filling a list): a failure shows the standard error box and ends
// the reading; the window goes on with what it has. True when nothing failed. Writes go through
// runAction (UserAction.h) instead: one action, one transaction.
//     showStoreErrors([&] { DigerOgretmenAl(); });
bool showStoreErrors(const std::function<void()>& read);
