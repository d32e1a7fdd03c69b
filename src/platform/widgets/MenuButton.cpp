/*
 * Draws a push button by hand: a style panel, an optional picture and up to two caption lines. The
 * setters store their part and ask for a repaint, and paintEvent works out the whole layout anew
 * from the current size, font and captions. Both captions are joined into text(), which is what
 * gets measured and drawn. A click is passed on as indexClicked with the index held at that
 * moment.
 */
#include "MenuButton.h"

#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

MenuButton::MenuButton(int index, QWidget* parent) : QAbstractButton(parent), index_(index) {
    // With hover tracking on, Qt repaints the button when the pointer enters or leaves it, so the
    // style can show its hover look.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, [this] { emit indexClicked(index_); });
}

void MenuButton::setCaption1(const QString& caption) {
    caption1_ = caption;
    // An empty second caption adds no line break, so a single caption is measured as one line.
    setText(caption2_.isEmpty() ? caption : caption + u'\n' + caption2_);
    update();
}

void MenuButton::setCaption2(const QString& caption) {
    caption2_ = caption;
    // Goes through setCaption1 to rebuild the joined text, whichever caption changed.
    setCaption1(caption1_);
}

void MenuButton::setPictureTrue(const QPixmap& picture) {
    pictureTrue_ = picture;
    update();
}

void MenuButton::setPictureFalse(const QPixmap& picture) {
    pictureFalse_ = picture;
    update();
}

void MenuButton::setPicturePosition(PicturePosition position) {
    position_ = position;
    update();
}

QSize MenuButton::sizeHint() const { return QSize(64, position_ == PicturePosition::Top ? 76 : 36); }

void MenuButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionButton panel;
    panel.initFrom(this);
    panel.features = QStyleOptionButton::None;
    if (isDown()) panel.state |= QStyle::State_Sunken;
    else panel.state |= QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &panel, &p, this);

    QPixmap picture = isEnabled() ? pictureTrue_ : pictureFalse_;
    // A disabled button without its own picture gets a greyed copy of the enabled one, made at
    // paint time.
    if (!isEnabled() && picture.isNull() && !pictureTrue_.isNull())
        picture = QIcon(pictureTrue_).pixmap(pictureTrue_.size(), QIcon::Disabled);

    const QRect area = rect().adjusted(4, 4, -4, -4);
    QRect textRect = area;
    if (!picture.isNull()) {
        // The captions keep the room they need; the picture shrinks into what is left.
        QSize room(area.height(), area.height());
        if (position_ == PicturePosition::Top) {
            const QRect need = fontMetrics().boundingRect(area, int(Qt::AlignHCenter | Qt::TextWordWrap), text());
            // At 64 x 76 the area is 56 x 68, so captions 30 high leave 68 - 30 - 3 = 35 for the
            // picture. Long captions can't squeeze it below a third of the height, here 22.
            room = QSize(area.width(), std::max(area.height() - need.height() - 3, area.height() / 3));
        }
        // Scaling to the room may enlarge, so the result is bounded by the picture's own size: 32
        // x 32 in a room of 56 x 35 becomes 35 x 35, then 32 x 32 again.
        const QSize size = picture.size().scaled(room, Qt::KeepAspectRatio).boundedTo(picture.size());
        QRect pic(QPoint(), size);
        if (position_ == PicturePosition::Top) {
            pic.moveTopLeft(QPoint(area.center().x() - size.width() / 2 + 1, area.top()));
            textRect.setTop(pic.bottom() + 3);
        } else {
            pic.moveTopLeft(QPoint(area.left(), area.center().y() - size.height() / 2 + 1));
            textRect.setLeft(pic.right() + 5);
        }
        p.drawPixmap(pic, picture);
    }
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const Qt::Alignment align =
        position_ == PicturePosition::Top ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter;
    // The caption moves by one pixel while the button is held down; the picture is already drawn
    // and stays.
    if (isDown()) textRect.translate(1, 1);
    p.drawText(textRect, int(align) | Qt::TextWordWrap, text());
}
