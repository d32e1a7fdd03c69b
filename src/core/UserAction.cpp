#include "UserAction.h"

#include <exception>

#include "Genel.h"
#include "Veritabani.h"
#include "store/Store.h"

namespace {
bool runWork(Store& store, const std::function<void(Store&)>& work, const std::function<void()>& takenBack) {
    try {
        // The hourglass from the start: the action may wait for another program's lock up to the busy
        // timeout, and the window takes no input meanwhile. It ends before the error box.
        BusyCursor busy;
        Transaction transaction(store);
        work(store);
        transaction.commit();
        return true;
    } catch (const std::exception& e) {
        // The transaction is rolled back by now, so the box waits on no open write.
        if (takenBack) takenBack();
        HataGoster(e);
        return false;
    }
}
}  // namespace

bool runAction(const std::function<void(Store&)>& work) {
    return runWork(Baglanti(), work, {});
}

bool runAction(Store& store, const std::function<void(Store&)>& work) {
    return runWork(store, work, {});
}

bool runAction(const std::function<void(Store&)>& work, const std::function<void()>& takenBack) {
    return runWork(Baglanti(), work, takenBack);
}

namespace {
WindowLoad* g_load = nullptr;
}  // namespace

bool showStoreErrors(const std::function<void()>& read) {
    WindowLoad* load = WindowLoad::current();
    if (load && load->failed()) return false;
    try {
        read();
        return true;
    } catch (const std::exception& e) {
        if (load)
            load->keep(std::current_exception());
        else
            HataGoster(e);
        return false;
    }
}

WindowLoad::WindowLoad() : outer_(g_load) {
    g_load = this;
}

WindowLoad::~WindowLoad() {
    g_load = outer_;
}

WindowLoad* WindowLoad::current() {
    return g_load;
}

bool WindowLoad::failing() {
    return g_load && g_load->failed();
}

void WindowLoad::keep(std::exception_ptr failure) {
    if (!failure_) failure_ = std::move(failure);
}

void WindowLoad::run(const std::function<void()>& load) {
    try {
        load();
    } catch (...) {
        keep(std::current_exception());
    }
}

void WindowLoad::showFailure() const {
    if (!failure_) return;
    try {
        std::rethrow_exception(failure_);
    } catch (const std::exception& e) {
        HataGoster(e);
    } catch (...) {
        HataGoster(0, QStringLiteral("Bilinmeyen hata"));
    }
}
