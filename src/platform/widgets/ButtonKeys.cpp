/*
 * Turns Enter on a focused, enabled button into a click and tells the caller whether the event was
 * consumed.
 */
#include "widgets/ButtonKeys.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace ButtonKeys {

bool enterPressesButton(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // The keypad modifier is not in this list, so Enter on the number pad works too.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier)) return false;
    auto* button = qobject_cast<QAbstractButton*>(receiver);
    if (!button || !button->hasFocus() || !button->isEnabled()) return false;
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) return false;
    if (auto* push = qobject_cast<QPushButton*>(button); push && (push->autoDefault() || push->isDefault()))
        return false;
    key->accept();
    // A key held down presses once.
    if (!key->isAutoRepeat()) button->click();
    // Repeats are consumed as well, though they click nothing, so a held key does not travel on to
    // other handlers.
    return true;
}

}  // namespace ButtonKeys
