/*
 * Holds a window disabled while it lives, re-enabling only one that was enabled before.
 */
#include "WindowDisabled.h"

WindowDisabled::WindowDisabled(QWidget* window) : window_(window) {
    if (!window_) return;
    wasEnabled_ = window_->isEnabled();
    window_->setEnabled(false);
}

WindowDisabled::~WindowDisabled() {
    if (window_ && wasEnabled_) window_->setEnabled(true);
}
