/*
 * Keeps a progress value that setLimit restarts and advance moves on, with the caption shown as
 * the bar's format text.
 */
#include "ProgressBar.h"

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
    setAlignment(Qt::AlignCenter);
}

void ProgressBar::setLimit(int maximum) {
    setRange(0, std::max(maximum, 1));
    setValue(0);
}

// QProgressBar ignores a value outside its range, so an overshooting step is clamped to land on
// the end.
void ProgressBar::advance(int step) { setValue(std::clamp(value() + step, minimum(), maximum())); }

void ProgressBar::setCaption(const QString& caption) {
    caption_ = caption;
    setFormat(caption);
    setTextVisible(!caption.isEmpty());
}
