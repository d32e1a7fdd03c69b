/*
 * Implements a container widget that paints an etched edge with a caption set into it, reports
 * mouse and drag activity as signals and saves itself to a property bag. Most setters store a
 * value, apply it and emit PropertyChanged; paintEvent later works from the stored fields. While
 * the frame is shown in user mode, a hook sends its events to onWindowProc, which either drops
 * them or hands them on through CallWindowProc. The hook is set in showEvent and taken off in
 * hideEvent or the destructor.
 */
#include "ucFrame.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <chrono>

#include "cGDIPCache.h"
#include "cSubClass.h"
#include "modThemeDrawing.h"
#include "ucSSTab.h"

using namespace Quenvar;
namespace td = modThemeDrawing;

namespace {

constexpr OleColor kDefaultForeColor = 0x80000012u;

[[noreturn]] void invalidValue(const QString& what) {
    throw QuenvarError(380, QStringLiteral("Invalid property value: %1").arg(what));
}

// A missing key gives the fallback, but a value that does not convert to an integer throws error
// 13 instead of falling back.
qint64 bagNumber(const PropertyBag& bag, const QString& key, qint64 fallback) {
    if (!bagContains(bag, key)) return fallback;
    bool ok = false;
    const qint64 v = bagValue(bag, key).toLongLong(&ok);
    if (!ok) throw QuenvarError(13, QStringLiteral("Type mismatch: \"%1\"").arg(key));
    return v;
}

}  // namespace

ucFrame::ucFrame(QWidget* parent, const QString& name) : QWidget(parent), caption_(name) {
    // WriteProperties compares the caption with the object name, so both start from the same name
    // and an untouched caption is not saved.
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, Qt delivers moves only while a button is held, and MouseMove would miss
    // plain hovering.
    setMouseTracking(true);
    sc_ = new cSubClass(this);
    connect(sc_, &cSubClass::WindowProc, this, &ucFrame::onWindowProc);
    resize(4020 / kTwipsPerPixel, 2955 / kTwipsPerPixel);
}

ucFrame::~ucFrame() {
    // Unhook before the widget parts go: the hook's last event would reach a half-destroyed frame.
    sc_->UnHook();
}

cGDIPCache& ucFrame::GC() const {
    return cGDIPCache::shared();
}

// ---- properties ----

void ucFrame::setAlignment(int alignment) {
    alignment_ = alignment;
    RedrawFrame();
    mark(QStringLiteral("Alignment"));
}

void ucFrame::setCaption(const QString& caption) {
    caption_ = caption;
    RedrawFrame();
    mark(QStringLiteral("Caption"));
}

void ucFrame::setBorderStyle(int style) {
    borderStyle_ = style;
    RedrawFrame();
    mark(QStringLiteral("BorderStyle"));
}

bool ucFrame::Enabled() const {
    // Qt sets this attribute only when the widget itself is disabled, so a frame inside a disabled
    // parent still reports true.
    return !testAttribute(Qt::WA_ForceDisabled);
}

void ucFrame::setForeColor(OleColor colour) {
    foreColor_ = colour;
    RedrawFrame();
    mark(QStringLiteral("ForeColor"));
}

void ucFrame::applyPointer() {
    static const Qt::CursorShape shapes[] = {
        Qt::ArrowCursor,     Qt::ArrowCursor,   Qt::CrossCursor,     Qt::IBeamCursor,
        Qt::ArrowCursor,     Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
        Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor,   Qt::WaitCursor,
        Qt::ForbiddenCursor, Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor};
    // 99 has to be dealt with before the table lookup, because the table covers only 0 to 15.
    // Without an icon it behaves like 0 and the parent's cursor applies.
    if (mousePointer_ == 0 || (mousePointer_ == 99 && mouseIcon_.isNull()))
        unsetCursor();
    else if (mousePointer_ == 99)
        setCursor(QCursor(mouseIcon_));
    else
        setCursor(shapes[mousePointer_]);
}

void ucFrame::setMousePointer(int pointer) {
    // This check keeps the table index in applyPointer in range, as mousePointer_ is assigned
    // nowhere else. Pointer 16 throws before anything is changed.
    if ((pointer < 0 || pointer > 15) && pointer != 99) invalidValue(QStringLiteral("MousePointer %1").arg(pointer));
    mousePointer_ = pointer;
    applyPointer();
    mark(QStringLiteral("MousePointer"));
}

void ucFrame::setMouseIcon(const QPixmap& icon) {
    mouseIcon_ = icon;
    applyPointer();
    mark(QStringLiteral("MouseIcon"));
}

void ucFrame::setOLEDropMode(int mode) {
    // Values above 1 return before any change and without PropertyChanged, so a bag holding 2
    // leaves the current mode in place.
    if (mode > 1) return;
    if (mode < 0) invalidValue(QStringLiteral("OLEDropMode %1").arg(mode));
    oleDropMode_ = mode;
    setAcceptDrops(mode == 1);
    mark(QStringLiteral("OLEDropMode"));
}

void ucFrame::setRightToLeft(bool on) {
    rightToLeft_ = on;
    RedrawFrame();
    mark(QStringLiteral("RightToLeft"));
}

void ucFrame::Refresh() {
    RedrawFrame();
    // Only direct children are visited; deeper frames and strips are reached because each child's
    // own Refresh goes on down the same way.
    for (QObject* child : children()) {
        if (auto* frame = qobject_cast<ucFrame*>(child))
            frame->Refresh();
        else if (auto* strip = qobject_cast<ucSSTab*>(child))
            strip->Refresh();
    }
}

void ucFrame::OLEDrag() {
    // The QDrag takes over the empty QMimeData, and Qt disposes of the QDrag itself after the
    // drag, so neither is deleted here.
    auto* drag = new QDrag(this);
    drag->setMimeData(new QMimeData);
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

// ---- drawing ----

void ucFrame::paintEvent(QPaintEvent*) {
    if (borderStyle_ == 0) return;
    QPainter p(this);
    p.setFont(font());
    const int w = width(), h = height();
    int frameTop = 0;
    QRegion clip(rect());
    if (!caption_.isEmpty()) {
        // The caption may use x from 12 up to w - 13. With w = 200 that is a box 175 wide, and
        // WordEllipsis limits the measured width to it.
        const QRect box(12, 0, (w - 13) - 12, h);
        int flags = td::SingleLine | td::WordEllipsis | (rightToLeft_ ? td::RtlReading : 0);
        int ch = 0;
        const int cw = td::MeasureText(font(), caption_, flags, box, &ch);
        int capLeft = 12, capRight = 12 + cw;
        if (alignment_ == AlignRight)
            flags |= td::Right;
        else if (alignment_ != AlignLeft)
            flags |= td::Center;
        td::DrawThemedText(p, caption_, td::ThemeColor(foreColor_, palette()), flags, box);
        // Moves the caption's span to where the text was drawn. With w = 200 and cw = 61 it starts
        // as 12 to 73 and freeSpace is 114: right alignment gives 126 to 187, centring adds half
        // of it and gives 69 to 130.
        const int freeSpace = (w - 13) - capRight;
        if (alignment_ == AlignRight) {
            capLeft += freeSpace;
            capRight += freeSpace;
        } else if (alignment_ == AlignCenter) {
            capLeft += roundHalfEven(freeSpace / 2.0);
            capRight += roundHalfEven(freeSpace / 2.0);
        }
        // The gap runs from half to one and a half caption heights: with ch = 16, rows 8 to 23 are
        // cut out, 4 pixels beyond the text on either side. The frame starts at row 8 too, which
        // puts its top edge through the middle of the caption.
        const int bandTop = roundHalfEven(ch / 2.0), bandBottom = roundHalfEven(ch * 1.5);
        clip -= QRegion(capLeft - 4, bandTop, (capRight + 4) - (capLeft - 4), bandBottom - bandTop);
        frameTop = bandTop;
    }
    // Set only after the caption is drawn, as the gap would otherwise cut away the lower half of
    // the text along with the edge.
    p.setClipRegion(clip);
    td::DrawFramePart(p, QRect(0, frameTop, w, h - frameTop), palette());
}

void ucFrame::resizeEvent(QResizeEvent*) {
    RedrawFrame();
}

void ucFrame::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        RedrawFrame();
        // FontChange also arrives when a parent's font is passed down; WA_SetFont marks a font
        // given to this frame, so a purely inherited one is not reported.
        if (testAttribute(Qt::WA_SetFont)) mark(QStringLiteral("Font"));
    } else if (event->type() == QEvent::EnabledChange && Enabled() != ownEnabled_) {
        // A parent's change can bring the same event. Comparing with the last own state keeps
        // PropertyChanged for changes made to the frame itself.
        ownEnabled_ = Enabled();
        mark(QStringLiteral("Enabled"));
    }
    QWidget::changeEvent(event);
}

void ucFrame::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, as when a minimised window is restored. The
    // hook stays in place through those.
    if (event->spontaneous()) return;
    // Calling setUserMode on a visible frame therefore changes the hooking only from the next show
    // or hide onwards.
    if (userMode_) sc_->Hook(this);
    RedrawFrame();
}

void ucFrame::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) sc_->UnHook();
}

// ---- mouse ----

qint64 ucFrame::TickCount() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void ucFrame::onWindowProc(QEvent* event) {
    switch (event->type()) {
        case QEvent::Move:
            Refresh();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // A press on the frame's own surface neither activates nor focuses it, and goes no further.
            const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
            // Returning skips CallWindowProc, which is what stops the press; a press over a child
            // is passed on.
            if (rect().contains(pos) && !childAt(pos)) return;
            break;
        }
        default:
            break;
    }
    sc_->CallWindowProc(event);
}

// Mouse events that a widget inside the frame left unused come on to the frame; they are not its own.
void ucFrame::mouseMoveEvent(QMouseEvent* event) {
    if (childAt(event->position().toPoint())) return event->ignore();
    emit MouseMove(event->buttons(), event->modifiers(), event->position().x(), event->position().y());
}

void ucFrame::mouseReleaseEvent(QMouseEvent* event) {
    if (childAt(event->position().toPoint())) return event->ignore();
    emit MouseUp(event->button(), event->modifiers(), event->position().x(), event->position().y());
    emit Click();
    // Read after MouseUp and Click were emitted, so time spent in directly connected handlers
    // counts towards the gap.
    currentRelease_ = TickCount();
    // With releases at 1000, 1400 and 1700 ms, the second comes 400 ms after the first, emits
    // DblClick and stores 0. The third is then compared with 0 and stays a plain click.
    if (currentRelease_ != 0 && currentRelease_ - lastRelease_ < kDoubleClickMs) {
        currentRelease_ = 0;
        emit DblClick();
    }
    lastRelease_ = currentRelease_;
    Refresh();
}

// ---- drops ----

void ucFrame::dragEnterEvent(QDragEnterEvent* event) {
    // Handlers receive effect by reference, and what they leave in it decides the answer. Move is
    // preferred to copy and copy to link, so copy plus move (3) becomes a move; 0 refuses the
    // drag.
    int effect = int(event->possibleActions());
    emit OLEDragOver(event->mimeData(), effect, event->buttons(), event->modifiers(), event->position().x(),
                     event->position().y(), 0);
    if (effect & (Qt::CopyAction | Qt::MoveAction | Qt::LinkAction)) {
        event->setDropAction(effect & Qt::MoveAction   ? Qt::MoveAction
                             : effect & Qt::CopyAction ? Qt::CopyAction
                                                       : Qt::LinkAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void ucFrame::dragMoveEvent(QDragMoveEvent* event) {
    int effect = int(event->possibleActions());
    emit OLEDragOver(event->mimeData(), effect, event->buttons(), event->modifiers(), event->position().x(),
                     event->position().y(), 2);
    // Here effect only says yes or no; unlike dragEnterEvent, this sets no drop action.
    if (effect)
        event->accept();
    else
        event->ignore();
}

void ucFrame::dragLeaveEvent(QDragLeaveEvent*) {
    // Qt's leave event has no data, position or button state, so the current mouse state is asked
    // for and Data is null. Whatever handlers write into effect is discarded.
    int effect = 0;
    const QPoint pos = mapFromGlobal(QCursor::pos());
    emit OLEDragOver(nullptr, effect, QApplication::mouseButtons(), QApplication::keyboardModifiers(), pos.x(), pos.y(),
                     1);
}

void ucFrame::dropEvent(QDropEvent* event) {
    int effect = int(event->possibleActions());
    emit OLEDragDrop(event->mimeData(), effect, event->buttons(), event->modifiers(), event->position().x(),
                     event->position().y());
    if (effect) {
        event->setDropAction(effect & Qt::MoveAction   ? Qt::MoveAction
                             : effect & Qt::CopyAction ? Qt::CopyAction
                                                       : Qt::LinkAction);
        event->accept();
    } else {
        event->ignore();
    }
}

// ---- persistence ----

PropertyBag ucFrame::WriteProperties() const {
    PropertyBag bag;
    // A font is saved only when it differs from what the frame would inherit: the parent's font,
    // or the application's without a parent.
    const QFont ambient = parentWidget() ? parentWidget()->font() : QApplication::font();
    if (alignment_ != AlignLeft) bag << qMakePair(QStringLiteral("Alignment"), QVariant(alignment_));
    if (font() != ambient) bag << qMakePair(QStringLiteral("Font"), QVariant(font()));
    if (caption_ != objectName()) bag << qMakePair(QStringLiteral("Caption"), QVariant(caption_));
    if (borderStyle_ != 1) bag << qMakePair(QStringLiteral("BorderStyle"), QVariant(borderStyle_));
    if (!Enabled()) bag << qMakePair(QStringLiteral("Enabled"), QVariant(false));
    // Written as a signed 32-bit number, so system colours come out negative: 0x8000000D is stored
    // as -2147483635. The cast to OleColor in ReadProperties turns it back.
    if (foreColor_ != kDefaultForeColor) bag << qMakePair(QStringLiteral("ForeColor"), QVariant(qint32(foreColor_)));
    if (mousePointer_ != 0) bag << qMakePair(QStringLiteral("MousePointer"), QVariant(mousePointer_));
    if (!mouseIcon_.isNull()) bag << qMakePair(QStringLiteral("MouseIcon"), QVariant(mouseIcon_));
    if (oleDropMode_ != 0) bag << qMakePair(QStringLiteral("OLEDropMode"), QVariant(oleDropMode_));
    if (rightToLeft_) bag << qMakePair(QStringLiteral("RightToLeft"), QVariant(true));
    return bag;
}

void ucFrame::ReadProperties(const PropertyBag& bag) {
    // Fields assigned directly, like this one, change without PropertyChanged; those that go
    // through setters emit it. An unreadable number throws at its place, with the properties
    // before it already changed.
    alignment_ = int(bagNumber(bag, QStringLiteral("Alignment"), AlignLeft));
    const QVariant f = bagValue(bag, QStringLiteral("Font"));
    // The font may be stored as a QFont or in QFont's string form; anything else, or a string that
    // does not parse, leaves the present font.
    if (f.typeId() == QMetaType::QFont) {
        setFont(f.value<QFont>());
    } else if (f.canConvert<QString>() && !f.toString().isEmpty()) {
        QFont font;
        if (font.fromString(f.toString())) setFont(font);
    }
    caption_ = bagValue(bag, QStringLiteral("Caption"), objectName()).toString();
    borderStyle_ = int(bagNumber(bag, QStringLiteral("BorderStyle"), 1));
    setEnabled(bagValue(bag, QStringLiteral("Enabled"), true).toBool());
    setForeColor(OleColor(bagNumber(bag, QStringLiteral("ForeColor"), kDefaultForeColor)));
    // Pointer 99 may be set here before its icon is read, as setMouseIcon applies the cursor
    // again.
    setMousePointer(int(bagNumber(bag, QStringLiteral("MousePointer"), 0)));
    const QVariant icon = bagValue(bag, QStringLiteral("MouseIcon"));
    setMouseIcon(icon.typeId() == QMetaType::QPixmap  ? icon.value<QPixmap>()
                 : icon.typeId() == QMetaType::QImage ? QPixmap::fromImage(icon.value<QImage>())
                                                      : QPixmap());
    setOLEDropMode(int(bagNumber(bag, QStringLiteral("OLEDropMode"), 0)));
    rightToLeft_ = bagValue(bag, QStringLiteral("RightToLeft"), false).toBool();
    RedrawFrame();
}
