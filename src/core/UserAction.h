#pragma once

#include <exception>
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
// While it runs, user input reaches no window (see Transaction) and the pointer is the hourglass.
bool runAction(const std::function<void(Store&)>& work);
// The same on another store than the program's own connection.
bool runAction(Store& store, const std::function<void(Store&)>& work);
// The same, with what the window does once the work is taken back and before the error box shows:
// the lists the work had changed on screen are refilled from the store, so that nothing unsaved stands
// behind the box.
bool runAction(const std::function<void(Store&)>& work, const std::function<void()>& takenBack);

// Reads from the store for a window (filling a list): a failure shows the standard error box and ends
// the reading; the window goes on with what it has. True when nothing failed. Writes go through
// runAction instead: one action, one transaction.
//     showStoreErrors([&] { DigerOgretmenAl(); });
// Inside a window's load (WindowLoad) it shows nothing: the load keeps the failure, and once a read
// of the load failed the later ones are not tried.
bool showStoreErrors(const std::function<void()>& read);

// A window's load: ChildWindow::open and HelperWindow::open run the window's load() in one. A window
// whose load could not read the store shows one error box, with the first failure's real cause, and
// closes: it shows nothing that was not read, so none of its saves can replace stored data with it,
// and no warning drawn from the missing data ("nothing entered yet") follows.
// - showStoreErrors keeps its failure here instead of showing it, and skips its read once the load
//   has failed (on a locked store each read would wait out the busy timeout again);
// - an exception that leaves load() is kept the same way.
class WindowLoad {
public:
    WindowLoad();
    ~WindowLoad();
    WindowLoad(const WindowLoad&) = delete;
    WindowLoad& operator=(const WindowLoad&) = delete;

    // Runs the load; a failure it throws is kept.
    void run(const std::function<void()>& load);
    bool failed() const { return bool(failure_); }
    // The standard error box with the first failure kept.
    void showFailure() const;

    // Whether the load running now has already failed: code that warns about what it found (or did not
    // find) asks this first, since it found nothing.
    static bool failing();

private:
    friend bool showStoreErrors(const std::function<void()>& read);
    static WindowLoad* current();
    void keep(std::exception_ptr failure);

    std::exception_ptr failure_;
    WindowLoad* outer_ = nullptr;
};
