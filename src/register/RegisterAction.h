#pragma once

#include <functional>

class Store;

// One user action, one transaction: runs the store work on the program's connection in a transaction
// and commits it; on a store failure everything is rolled back and the standard error box shown.
// True when the work was committed.
//     if (!runStoreAction([&](Store& db) { OfferingStore::deleteOfferings(db, keys); })) return;
bool runStoreAction(const std::function<void(Store&)>& work);

// Reads from the store for a window (filling a list): a store failure shows the standard error box
// and ends the reading; the window goes on with what it has. True when nothing failed.
//     showStoreErrors([&] { DigerOgretmenAl(); });
bool showStoreErrors(const std::function<void()>& read);
