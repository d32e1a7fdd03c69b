/*
 * Paints the check box by hand, with the indicator at the top and the caption word-wrapped beside
 * it, and accepts clicks over the whole widget to match.
 */
#include "WrapCheckBox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

WrapCheckBox::WrapCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {}

void WrapCheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The caption is taken out before clearing, since the style gets an option without text and
    // the words are drawn separately below.
    const QString caption = option.text;
    option.text.clear();
    const QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    QStyleOptionButton indicator = option;
    // Only the top is changed to 0, so the indicator stays level with the first line of a tall
    // caption.
    indicator.rect = QRect(box.left(), 0, box.width(), box.height());
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);
    const QRect area = rect().adjusted(box.right() + 5, 0, 0, 0);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
}

bool WrapCheckBox::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}
