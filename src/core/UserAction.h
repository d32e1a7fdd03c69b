#pragma once

#include <functional>

#include "BusyCursor.h"
#include "WindowDisabled.h"

class Store;

// One user action that writes: the store work runs in one transaction; on failure it is rolled back
// and the standard error box (HataGoster) shows why. Returns true when the work was committed.
// A write handler reads its input, asks what it must ask, calls this, then refreshes its lists:
//   if (!runAction([&](Store& s) { deletePupils(s, keys); })) return;
//   Dialogs::info(...); refreshList();
// The work throws on failure (StoreError or any other AppError); it may nest its own Transactions.
// While it runs, user input reaches no window (see Transaction).
bool runAction(const std::function<void(Store&)>& work);
// The same on another store than the program's own connection.
bool runAction(Store& store, const std::function<void(Store&)>& work);

// Reads from the store for a window (filling a list): a failure shows the standard error box and ends
// the reading; the window goes on with what it has. True when nothing failed. Writes go through
// runAction instead: one action, one transaction.
//     showStoreErrors([&] { DigerOgretmenAl(); });
bool showStoreErrors(const std::function<void()>& read);
