/*
 * Paints a frame whose caption interrupts the top border. The setters store a value and call
 * update(), and paintEvent derives all geometry from the current caption and font, so nothing has
 * to be recalculated when they change. captionFont() serves both measuring and drawing, which
 * keeps the gap as wide as the text.
 */
#include "CaptionedFrame.h"

#include <QPainter>

CaptionedFrame::CaptionedFrame(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {}

void CaptionedFrame::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void CaptionedFrame::setCaptionBold(bool bold) {
    bold_ = bold;
    update();
}

void CaptionedFrame::setCaptionColor(const QColor& color) {
    captionColor_ = color;
    update();
}

QFont CaptionedFrame::captionFont() const {
    // A font given to setCaptionFont is used as it is, weight included; from then on
    // setCaptionBold has no visible effect.
    QFont f = ownFont_ ? captionFont_ : font();
    if (!ownFont_) f.setBold(bold_);
    return f;
}

void CaptionedFrame::setCaptionFont(const QFont& font) {
    captionFont_ = font;
    ownFont_ = true;
    update();
}

void CaptionedFrame::setBackColor(const QColor& color) {
    backColor_ = color;
    update();
}

QSize CaptionedFrame::sizeHint() const { return QSize(200, 100); }

void CaptionedFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics fm(captionFont());
    // The top line runs through the middle of the caption's height.
    const int top = caption_.isEmpty() ? 1 : fm.height() / 2;
    if (backColor_.isValid()) p.fillRect(rect(), backColor_);

    // An etched line: dark, with a light line just inside it.
    const QRect box = rect().adjusted(0, top, -2, -2);
    const QColor dark = palette().color(QPalette::Mid);
    const QColor light = palette().color(QPalette::Light);
    p.setPen(light);
    // drawRect reaches one pixel past the rectangle's width: in a frame 200 wide the box is 198,
    // the dark line ends at x 198 and this one at 199, the last column.
    p.drawRect(box.translated(1, 1));
    p.setPen(dark);
    p.drawRect(box);

    if (caption_.isEmpty()) return;
    const int x = 8;
    // Three pixels of padding on each side, cut off so that 8 pixels of border remain at both
    // ends; a frame 100 wide allows 84.
    const int width = std::min(fm.horizontalAdvance(caption_) + 6, std::max(0, this->width() - 2 * x));
    // Filled after the border is drawn, since this patch is what hides the line behind the
    // caption.
    const QRect textRect(x, 0, width, fm.height());
    if (backColor_.isValid())
        p.fillRect(textRect, backColor_);
    else if (parentWidget())
        p.fillRect(textRect, parentWidget()->palette().brush(parentWidget()->backgroundRole()));
    else
        p.fillRect(textRect, palette().brush(backgroundRole()));
    p.setFont(captionFont());
    p.setPen(captionColor_.isValid() ? captionColor_ : palette().color(QPalette::WindowText));
    p.drawText(textRect.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, caption_);
}
