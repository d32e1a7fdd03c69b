/*
 * Draws and runs a picture button without child widgets. The layout code computes the places of
 * pictures, captions and border in twips and keeps them in members; paintEvent turns them into
 * pixels and paints. Property, size and state changes go through fullRelayout, which rebuilds the
 * places and the border from state_ and the enabled flag. Press, release and focus-in change just
 * the border members and ask for a repaint, so their look lasts until the next fullRelayout.
 * Hovering starts with a mouse move and ends through a polling timer.
 */
#include "Drelmo.h"

#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QTimer>
#include <cmath>

namespace {

constexpr Drelmo::OleColor kHighlight = 0x8000000Du;
constexpr Drelmo::OleColor kNormal = 0x8000000Cu;  // application workspace
constexpr Drelmo::OleColor kPressed = 0x80FFu;     // orange
constexpr Drelmo::OleColor kDisabled = 0xC0C0C0u;  // silver
constexpr double kCaptionPoints = 8.25;
// Longest picture side in twips, a little under 32 pixels.
constexpr double kMaxPicture = 475;

// The first matching key decides: if its value is invalid the fallback is returned, even when a
// later duplicate holds a valid one.
QVariant bagValue(const Drelmo::PropertyBag& bag, const QString& key, const QVariant& fallback) {
    for (const auto& e : bag)
        if (e.first.compare(key, Qt::CaseInsensitive) == 0) return e.second.isValid() ? e.second : fallback;
    return fallback;
}

QPixmap pictureFrom(const QVariant& v) {
    if (v.typeId() == QMetaType::QPixmap) return v.value<QPixmap>();
    if (v.typeId() == QMetaType::QImage) return QPixmap::fromImage(v.value<QImage>());
    // Any other type gives a null pixmap, which paintEvent skips.
    return {};
}

// A round button picture on white, lit from the top left.
QPixmap roundPicture(int size, QColor light, QColor dark) {
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(2, 2, size - 4, size - 4);
    // The centre of the light is shifted up and left: at size 88 it lies about 14.7 pixels from
    // the middle on both axes, with a radius of 55.
    QRadialGradient g(outer.center() - QPointF(size / 6.0, size / 6.0), size / 1.6);
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    p.setPen(QPen(dark.darker(140), 2));
    p.setBrush(g);
    p.drawEllipse(outer);
    QRadialGradient shine(QPointF(size * 0.4, size * 0.3), size * 0.3);
    shine.setColorAt(0, QColor(255, 255, 255, 170));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(QRectF(size * 0.18, size * 0.1, size * 0.5, size * 0.4));
    return QPixmap::fromImage(img);
}

// Rounds to the nearest pixel: 22 twips give 1, 23 give 2.
int px(double twips) {
    return int(std::lround(twips / Drelmo::kTwipsPerPixel));
}

// Rounds the edges and takes the size from them, so rectangles that share an edge in twips share
// it in pixels too. Left 7 and width 16 give pixels 0 to 2, a width of 2, though 16 twips alone
// would round to 1.
QRect toPixels(const QRectF& r) {
    const int l = px(r.left()), t = px(r.top());
    return QRect(l, t, px(r.left() + r.width()) - l, px(r.top() + r.height()) - t);
}

}  // namespace

QPixmap Drelmo::defaultPictureTrue() {
    // Painted once, at the first call and not at program start, because a QPixmap needs the
    // QGuiApplication to exist.
    static const QPixmap pic = roundPicture(88, QColor(120, 180, 255), QColor(20, 70, 170));
    return pic;
}

QPixmap Drelmo::defaultPictureFalse() {
    static const QPixmap pic = roundPicture(90, QColor(225, 225, 225), QColor(130, 130, 130));
    return pic;
}

Drelmo::Drelmo(QWidget* parent, const QString& name) : QWidget(parent), caption1_(name) {
    setObjectName(name);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(kCaptionPoints);
    setFont(f);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a mouse button is held, and hovering would not
    // be noticed.
    setMouseTracking(true);
    setMinimumSize(kMinimumTwips / kTwipsPerPixel, kMinimumTwips / kTwipsPerPixel);
    // The set flags stay false here, so WriteProperties writes empty values for these two
    // pictures.
    shownTrue_ = defaultPictureTrue();
    shownFalse_ = defaultPictureFalse();
    cap1_.bold = true;
    // 320 x 54 pixels.
    resize(4800 / kTwipsPerPixel, 810 / kTwipsPerPixel);
    fullRelayout();
}

Drelmo::~Drelmo() = default;

// ---- properties ----

bool Drelmo::Enabled() const {
    // Tells whether this button itself was disabled. With just its parent disabled this stays true
    // while isEnabled() is false, so the look and the event handlers go by isEnabled().
    return !testAttribute(Qt::WA_ForceDisabled);
}

void Drelmo::setForeColor(OleColor colour) {
    foreColor_ = colour;
    fullRelayout();
}

void Drelmo::setBorderColor(OleColor colour) {
    borderColor_ = colour;
    fullRelayout();
}

void Drelmo::setCaption1(const QString& text) {
    caption1_ = text;
    fullRelayout();
}

void Drelmo::setCaption2(const QString& text) {
    caption2_ = text;
    fullRelayout();
}

void Drelmo::setPicturePosition(int position) {
    if (position > 1) position = 1;
    // Kept as text, which the layout compares with "0" and "1": 5 is stored as "1", while -3 stays
    // "-3" and matches neither.
    picturePosition_ = QString::number(position);
    fullRelayout();
}

void Drelmo::setPictureTrue(const QPixmap& picture) {
    pictureTrue_ = picture;
    // A null picture counts as set too: nothing is drawn for it, and it is saved as a null picture
    // instead of an empty value.
    pictureTrueSet_ = true;
    shownTrue_ = picture;
    fullRelayout();
}

void Drelmo::setPictureFalse(const QPixmap& picture) {
    pictureFalse_ = picture;
    pictureFalseSet_ = true;
    shownFalse_ = picture;
    fullRelayout();
}

QColor Drelmo::oleColour(OleColor colour) const {
    // The top bit marks a system colour, whose index is in the low byte: 0x8000000D is index 13,
    // the palette's highlight. An index not listed gives black.
    if (colour & 0x80000000u) {
        switch (colour & 0xFFu) {
            case 12:
                return QColor(171, 171, 171);
            case 13:
                return palette().color(QPalette::Active, QPalette::Highlight);
            case 15:
                return palette().color(QPalette::Active, QPalette::Button);
            case 18:
                return palette().color(QPalette::Active, QPalette::ButtonText);
            default:
                return QColor(Qt::black);
        }
    }
    // Red is in the lowest byte: 0x80FF gives red 255, green 128, blue 0.
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// ---- layout ----

QFont Drelmo::captionFont(bool bold) const {
    // Of the widget's font only the family counts; the size is fixed and the caption decides on
    // bold.
    QFont f(font().family());
    f.setPointSizeF(kCaptionPoints);
    f.setBold(bold);
    return f;
}

double Drelmo::captionHeight(const Caption& c, double widthTwips) const {
    // Word-wrapped at its width, as tall as its text (one line when empty).
    const QFontMetricsF fm(captionFont(c.bold));
    if (c.text.isEmpty()) return std::ceil(fm.height()) * kTwipsPerPixel;
    // The width is kept at one pixel or more, since the caller's may shrink to nothing: at 240 x
    // 240 twips with the picture at the left it is 240 - 140 - 100 = 0. The huge height leaves the
    // wrapped text uncut.
    const QRectF r = fm.boundingRect(QRectF(0, 0, qMax(1.0, widthTwips / kTwipsPerPixel), 1e6),
                                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, c.text);
    return std::ceil(r.height()) * kTwipsPerPixel;
}

// Sets r for the current position and leaves it untouched for a position other than "0" and "1".
// At 4800 x 810 twips, position "1" first gives a side of 750 * 3 / 4 = 562.5, which is cut to 475
// and centred again at left 2162.5; position "0" with a caption gives left 30 and top (810 - 475)
// / 2 = 167.5.
void Drelmo::layoutPicture(QRectF& r) {
    const double w = W(), h = H();
    if (picturePosition_ == QLatin1String("1")) {
        double side = (h - 60) * 3 / 4;
        double left = (w - side) / 2;
        if (side > kMaxPicture) {
            side = kMaxPicture;
            left = (w - kMaxPicture) / 2;
        }
        r = QRectF(left, 30, side, side);
    } else if (picturePosition_ == QLatin1String("0")) {
        if (!caption1_.isEmpty() || !caption2_.isEmpty()) {
            double side = h - 100, top = 30;
            if (side > kMaxPicture) {
                side = kMaxPicture;
                top = (h - kMaxPicture) / 2;
            }
            r = QRectF(30, top, side, side);
        } else {
            // With no caption to make room for, the picture goes to the middle of the face.
            const double side = qMin(h - 100, kMaxPicture);
            r = QRectF((w - side) / 2, (h - side) / 2, side, side);
        }
    }
}

void Drelmo::zImageTResize() {
    layoutPicture(picTrue_);
}
void Drelmo::zImageFResize() {
    layoutPicture(picFalse_);
}

// Places the captions by the first picture's rectangle, so zImageTResize has to run before it.
void Drelmo::zLabelResize() {
    cap1_.text = caption1_;
    cap2_.text = caption2_;
    // A second caption standing alone takes the main place, so no gap is left for the empty first
    // one.
    const bool secondIsMain = caption1_.isEmpty() && !caption2_.isEmpty();
    Caption& main = secondIsMain ? cap2_ : cap1_;
    Caption& follower = secondIsMain ? cap1_ : cap2_;
    // False just when the second caption stands alone; the empty first caption then keeps its old
    // rectangle.
    const bool withFollower = (!caption1_.isEmpty() && !caption2_.isEmpty()) || caption2_.isEmpty();
    const bool both = !caption1_.isEmpty() && !caption2_.isEmpty();
    const QRectF& p = picTrue_;
    const double w = W(), h = H();
    if (picturePosition_ == QLatin1String("1")) {
        main.centred = true;
        const double mw = w - 20;
        const double mh = captionHeight(main, mw);
        main.rect = QRectF((w - mw) / 2, p.height() + 20, mw, mh);
        if (withFollower) {
            follower.centred = true;
            follower.rect = QRectF(main.rect.left(), p.height() + mh + 20, mw, captionHeight(follower, mw));
        }
    } else if (picturePosition_ == QLatin1String("0")) {
        main.centred = false;
        const double mw = w - p.width() - 100;
        const double mh = captionHeight(main, mw);
        const double fh = captionHeight(follower, mw);
        // Two captions are centred by their summed height: with h 810 and both 210 high, top is
        // 405 - 105 - 105 = 195 and the follower starts at 195 + 210 + 20 = 425. A single one
        // starts at (810 - 210) / 2 = 300.
        const double top = both ? h / 2 - mh / 2 - fh / 2 : (h - mh) / 2;
        main.rect = QRectF(p.left() + p.width() + p.width() / 5, top, mw, mh);
        if (withFollower) {
            follower.centred = false;
            follower.rect = QRectF(main.rect.left(), top + mh + 20, mw, fh);
        }
    }
}

void Drelmo::applyBorderState() {
    switch (state_) {
        case Normal:
            borderLine_ = oleColour(kNormal);
            break;
        case Hovered:
            borderLine_ = oleColour(kHighlight);
            break;
        case Disabled:
            borderLine_ = oleColour(kDisabled);
            break;
        default:
            break;
    }
}

void Drelmo::ensureLayout() const {
    // A widget that is not shown gets no resize event: lay out for the size it has now.
    if (laidOutSize_ != size()) const_cast<Drelmo*>(this)->fullRelayout();
}

void Drelmo::fullRelayout() {
    laidOutSize_ = size();
    const double w = W(), h = H();
    hit_ = QRectF(0, 0, w, h);
    borderLine_ = oleColour(kNormal);
    // The 10 twips taken off bring the right edge one pixel in: 4790 twips round to 319 pixels of
    // 320.
    border_ = QRectF(0, 0, w - 10, h);
    // The pictures come before the captions, which read the first picture's place.
    zImageTResize();
    zImageFResize();
    zLabelResize();
    if (isEnabled()) {
        cap1_.colour = cap2_.colour = Qt::black;
        borderLine_ = oleColour(kNormal);
        picFalseVisible_ = false;
        picTrueVisible_ = true;
    } else {
        cap1_.colour = cap2_.colour = oleColour(kDisabled);
        borderLine_ = oleColour(kDisabled);
        picFalseVisible_ = true;
        picTrueVisible_ = false;
    }
    // Comes last because the colours set above ignore hovering; this gives a hovered button its
    // highlight back.
    applyBorderState();
    update();
}

void Drelmo::setVisualState(int state) {
    const int old = state_;
    state_ = state;
    // An unchanged state must not lay out again: moves over a hovered button would otherwise wipe
    // the pressed border while the mouse button is held.
    if (state != old) fullRelayout();
}

// ---- events ----

void Drelmo::resizeEvent(QResizeEvent*) {
    // The smallest button is 240 x 240 twips.
    if (height() < kMinimumTwips / kTwipsPerPixel || width() < kMinimumTwips / kTwipsPerPixel) {
        // This resize brings another resize event, and that one does the layout.
        resize(qMax(width(), kMinimumTwips / kTwipsPerPixel), qMax(height(), kMinimumTwips / kTwipsPerPixel));
        return;
    }
    fullRelayout();
}

void Drelmo::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        ownEnabled_ = Enabled();
        // Qt also sends this event when a parent is enabled or disabled, hence isEnabled() here. A
        // button enabled again starts as normal, even under the pointer.
        state_ = isEnabled() ? Normal : Disabled;
        fullRelayout();
    } else if (event->type() == QEvent::FontChange) {
        fullRelayout();
    }
    QWidget::changeEvent(event);
}

void Drelmo::mouseMoveEvent(QMouseEvent* event) {
    if (!isEnabled()) return;
    const QPointF pos = event->position();
    // While a mouse button is held, Qt also delivers moves from outside the face; those start no
    // timer.
    const bool inside = pos.x() >= 0 && pos.x() < width() && pos.y() >= 0 && pos.y() < height();
    // Has to be read before setVisualState overwrites state_.
    const bool changed = state_ != Hovered;
    setVisualState(Hovered);
    if (inside && changed) startHover();
}

void Drelmo::startHover() {
    // hover_ is non-null exactly while a poll runs, so there is one timer at a time.
    if (hover_) return;
    hover_ = new QTimer(this);
    hover_->setObjectName(QStringLiteral("Hover"));
    hover_->setInterval(kHoverPollMs);
    connect(hover_, &QTimer::timeout, this, &Drelmo::onHoverTick);
    hover_->start();
}

void Drelmo::onHoverTick() {
    // widgetAt gives the topmost widget, so hovering also ends when something else covers the
    // button under a resting pointer.
    if (QApplication::widgetAt(QCursor::pos()) == this) return;
    hover_->stop();
    // Deleted later because this slot runs inside the timer's own signal. Clearing hover_ lets the
    // next move start a new poll.
    hover_->deleteLater();
    hover_ = nullptr;
    // A button disabled during the hover keeps its disabled state.
    if (isEnabled()) setVisualState(Normal);
}

void Drelmo::mousePressEvent(QMouseEvent*) {
    if (!isEnabled()) return;
    const double w = W(), h = H();
    const double top = h / 100, left = w / 100;
    borderLine_ = oleColour(kPressed);
    // Inset by a hundredth of the size on every side: at 4800 x 810 twips by 48 and 8.1. state_
    // stays as it is.
    border_ = QRectF(left, top, w - 2 * left, h - 2 * top);
    update();
}

void Drelmo::mouseReleaseEvent(QMouseEvent* event) {
    if (!isEnabled()) return;
    borderLine_ = oleColour(kHighlight);
    border_ = QRectF(0, 0, W() - 10, H() - 10);
    update();
    // Qt sends the release to the pressed widget even when the pointer has left it, so the
    // position decides: dragging off the face before releasing gives no Click.
    if (rect().contains(event->position().toPoint())) emit Click();
}

void Drelmo::focusInEvent(QFocusEvent*) {
    if (!isEnabled()) return;
    borderLine_ = oleColour(kHighlight);
    update();
}

void Drelmo::focusOutEvent(QFocusEvent*) {
    if (!isEnabled()) return;
    // Restores the full-size border in case the focus goes while the button is pressed.
    fullRelayout();
    // Has to follow the relayout, which would give a hovered button the highlight again.
    borderLine_ = oleColour(kNormal);
    update();
}

void Drelmo::paintEvent(QPaintEvent*) {
    ensureLayout();
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The pixmap is scaled to its rectangle: at the default size the 88 pixel picture is drawn 32
    // x 32, hence the smooth transform.
    if (picTrueVisible_ && !shownTrue_.isNull()) p.drawPixmap(toPixels(picTrue_), shownTrue_);
    if (picFalseVisible_ && !shownFalse_.isNull()) p.drawPixmap(toPixels(picFalse_), shownFalse_);
    for (const Caption* c : {&cap1_, &cap2_}) {
        if (c->text.isEmpty()) continue;
        p.setFont(captionFont(c->bold));
        p.setPen(c->colour);
        p.drawText(toPixels(c->rect), (c->centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop | Qt::TextWordWrap,
                   c->text);
    }
    const QRect b = toPixels(border_);
    if (b.width() > 0 && b.height() > 0) {
        p.setPen(QPen(borderLine_, 0));
        p.setBrush(Qt::NoBrush);
        // An outline one pixel wide reaches one pixel past the width and height given to drawRect;
        // the cut keeps it inside b.
        p.drawRect(b.adjusted(0, 0, -1, -1));
    }
}

// ---- inspection ----

QRectF Drelmo::elementRect(Element element) const {
    // The button may have been resized while hidden, with no event yet to refresh the places.
    ensureLayout();
    switch (element) {
        case HitSurface:
            return hit_;
        case BorderRect:
            return border_;
        case FirstPicture:
            return picTrue_;
        case SecondPicture:
            return picFalse_;
        case FirstCaption:
            return cap1_.rect;
        case SecondCaption:
            return cap2_.rect;
    }
    return {};
}

bool Drelmo::elementVisible(Element element) const {
    ensureLayout();
    switch (element) {
        case FirstPicture:
            return picTrueVisible_;
        case SecondPicture:
            return picFalseVisible_;
        case FirstCaption:
            return !cap1_.text.isEmpty();
        case SecondCaption:
            return !cap2_.text.isEmpty();
        // The hit surface and the border count as visible in every state.
        default:
            return true;
    }
}

QColor Drelmo::captionColour(Element element) const {
    return element == SecondCaption ? cap2_.colour : cap1_.colour;
}

// ---- persistence ----

Drelmo::PropertyBag Drelmo::WriteProperties() const {
    PropertyBag bag;
    bag << qMakePair(QStringLiteral("Caption1"), QVariant(caption1_));
    bag << qMakePair(QStringLiteral("Caption2"), QVariant(caption2_));
    // An invalid value stands for "not set"; ReadProperties treats it like a missing key.
    bag << qMakePair(QStringLiteral("PictureTrue"), pictureTrueSet_ ? QVariant(pictureTrue_) : QVariant());
    bag << qMakePair(QStringLiteral("PictureFalse"), pictureFalseSet_ ? QVariant(pictureFalse_) : QVariant());
    bag << qMakePair(QStringLiteral("PicturePosition"), QVariant(picturePosition_));
    bag << qMakePair(QStringLiteral("Enabled"), QVariant(Enabled()));
    bag << qMakePair(QStringLiteral("Font"), QVariant(font()));
    return bag;
}

void Drelmo::ReadProperties(const PropertyBag& bag) {
    // Checked before anything is assigned, so that the throw leaves the button unchanged. Empty
    // text and "1.5" both fail.
    const QString position = bagValue(bag, QStringLiteral("PicturePosition"), picturePosition_).toString();
    bool ok = false;
    position.toInt(&ok);
    if (!ok) throw DrelmoError(13, QStringLiteral("Type mismatch: PicturePosition \"%1\"").arg(position));

    caption1_ = bagValue(bag, QStringLiteral("Caption1"), caption1_).toString();
    caption2_ = bagValue(bag, QStringLiteral("Caption2"), caption2_).toString();
    const QVariant f = bagValue(bag, QStringLiteral("Font"), QVariant());
    if (f.typeId() == QMetaType::QFont) {
        setFont(f.value<QFont>());
    } else if (f.isValid()) {
        QFont font;
        // A font may also come as the text of QFont::toString; text that does not parse keeps the
        // present font.
        if (font.fromString(f.toString())) setFont(font);
    }
    // A picture missing (or written as never set) keeps what its element shows.
    const QVariant t = bagValue(bag, QStringLiteral("PictureTrue"), QVariant());
    if (t.isValid()) {
        pictureTrue_ = pictureFrom(t);
        pictureTrueSet_ = true;
        shownTrue_ = pictureTrue_;
    }
    const QVariant fa = bagValue(bag, QStringLiteral("PictureFalse"), QVariant());
    if (fa.isValid()) {
        pictureFalse_ = pictureFrom(fa);
        pictureFalseSet_ = true;
        shownFalse_ = pictureFalse_;
    }
    picturePosition_ = position;
    setEnabled(bagValue(bag, QStringLiteral("Enabled"), Enabled()).toBool());
    // Needed even after setEnabled, which sends no change event when the enabled state stays the
    // same.
    fullRelayout();
}
