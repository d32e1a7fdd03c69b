#pragma once

#include <QPointer>
#include <memory>
#include <type_traits>

#include "TestSupport.h"

// One window under test on a fresh store, for a test class that inherits it next to QObject:
//
//     class TestX : public QObject, WindowFixture<FrmX> {
//         Q_OBJECT
//     private slots:
//         void init() { newStore(); }
//         void cleanup() { closeWindowAndStore(); }
//
// The window is made with WA_DeleteOnClose off, so a test can still look at it after it closed;
// `window_` turns null when something else deletes it.
template <class W>
class WindowFixture {
protected:
    void newStore() { store_ = std::make_unique<TempStore>(); }

    // Closes and deletes the window when it is still there, runs the deleteLater()s it left, then
    // drops the store.
    void closeWindowAndStore() {
        if (window_) {
            window_->close();
            delete window_.data();
        }
        flushDeletes();
        store_.reset();
    }

    W* openWindow() {
        auto* w = new W;
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        window_ = w;
        if constexpr (std::is_same_v<decltype(w->open()), bool>)
            opened_ = w->open();
        else
            w->open();
        return w;
    }

    std::unique_ptr<TempStore> store_;
    QPointer<W> window_;
    bool opened_ = false;  // what the last openWindow()'s open() answered, where it answers
};
