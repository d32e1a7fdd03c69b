/*
 * Stands between a widget and its events: eventFilter emits WindowProc, and a handler that wants
 * the usual processing calls CallWindowProc, which invokes event() directly and so bypasses the
 * filter instead of re-entering it.
 */
#include "cSubClass.h"

#include <QEvent>
#include <QWidget>

cSubClass::cSubClass(QObject* parent) : QObject(parent) {}

cSubClass::~cSubClass() {
    UnHook();
}

bool cSubClass::CallWindowProc(QEvent* event) {
    if (!hooked_ || !event) return false;
    // QObject::event is public; through it the widget's own (protected) handler runs.
    QObject* target = hooked_.data();
    return target->event(event);
}

void cSubClass::Hook(QWidget* window) {
    UnHook();
    if (!window) return;
    hooked_ = window;
    window->installEventFilter(this);
}

void cSubClass::UnHook() {
    if (hooked_) hooked_->removeEventFilter(this);
    hooked_.clear();
}

bool cSubClass::eventFilter(QObject* watched, QEvent* event) {
    if (!hooked_ || watched != hooked_.data()) return QObject::eventFilter(watched, event);
    const QPointer<cSubClass> self(this);  // a handler may release this object
    emit WindowProc(event);
    if (self && event->type() == QEvent::Destroy) UnHook();
    // Returned even after CallWindowProc ran, or Qt would deliver the event twice.
    return true;
}
