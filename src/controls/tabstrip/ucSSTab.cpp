/*
 * Implements a tab strip with a pane whose child widgets belong to tabs and are switched by
 * shifting them sideways out of view rather than hiding them. Setters change fields and call
 * Redraw, which runs LayoutTabs and schedules paintEvent; drawing and HitTest both work from the
 * rectangles kept in tabs_. Clicks, arrow keys and property changes meet in setTabSelIdx, which
 * updates sel_, calls SwitchTabControls and emits Click. Each tab lists its widgets by ControlKey,
 * and the saved enabled states use the same key. A hook, renewed on each non-spontaneous show,
 * lets onWindowProc handle mouse presses first.
 */
#include "ucSSTab.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMap>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "cGDIPCache.h"
#include "cSubClass.h"
#include "modThemeDrawing.h"
#include "ucFrame.h"

using namespace Quenvar;
namespace td = modThemeDrawing;

namespace {

constexpr int kDefaultTabs = 3;
// This is the constructor's 330 twips in HiMetric: 330 * 2540 / 1440 = 582.08, rounded to 582. The
// two have to change together, or a strip with its initial height would be saved as altered.
constexpr int kDefaultTabHeightHiMetric = 582;
constexpr OleColor kDefaultBackColor = 0x80000005u;
constexpr OleColor kDefaultForeColor = 0x80000012u;
constexpr OleColor kButtonFace = 0x8000000Fu;
constexpr OleColor kButtonShadow = 0x80000010u;
constexpr OleColor kHighlight = 0x8000000Du;
constexpr OleColor kActiveBorder = 0x8000000Au;
constexpr OleColor kGreyText = 0x80000011u;
constexpr int kWrapWidthTwips = 1800;
constexpr int kMaxPictureTwips = 1200;

// Counts from 0, so the first tab is "Tab 0". WriteProperties leaves out captions equal to this
// and ReadProperties puts them back, so another wording would change the captions of strips
// already saved.
QString defaultCaption(int i) {
    return QStringLiteral("Tab ") + QString::number(i);
}
// The map of enabled states looks keys up case-sensitively; folding makes it agree with the
// case-insensitive comparisons on the key lists.
QString fold(const QString& key) {
    return key.toCaseFolded();
}

// An inch is 1440 twips or 2540 HiMetric units. Rounding makes the trip inexact: 330 twips become
// 582 and read back as about 329.95.
int toHiMetric(double twips) {
    return roundHalfEven(twips * 2540.0 / 1440.0);
}
double fromHiMetric(double hiMetric) {
    return hiMetric * 1440.0 / 2540.0;
}

// A widget counts as in view by its x alone, since switching tabs moves widgets and does not call
// hide().
bool isShown(const QWidget* w) {
    return w->x() > ucSSTab::kHiddenAt;
}
// A widget's own enabled state, whatever its parents' state is.
bool ownEnabled(const QWidget* w) {
    return !w->testAttribute(Qt::WA_ForceDisabled);
}

// Packs red into the lowest byte: red 0x12, green 0x34 and blue 0x56 give 0x563412.
quint32 colorRef(const QColor& c) {
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

// No entry gives the fallback, while an entry that does not convert throws error 13.
qint64 bagNumber(const PropertyBag& bag, const QString& key, qint64 fallback) {
    if (!bagContains(bag, key)) return fallback;
    bool ok = false;
    const qint64 v = bagValue(bag, key).toLongLong(&ok);
    if (!ok) throw QuenvarError(13, QStringLiteral("Type mismatch: \"%1\"").arg(key));
    return v;
}

double bagReal(const PropertyBag& bag, const QString& key, double fallback) {
    if (!bagContains(bag, key)) return fallback;
    bool ok = false;
    const double v = bagValue(bag, key).toDouble(&ok);
    if (!ok) throw QuenvarError(13, QStringLiteral("Type mismatch: \"%1\"").arg(key));
    return v;
}

bool bagBool(const PropertyBag& bag, const QString& key, bool fallback) {
    return bagContains(bag, key) ? bagValue(bag, key).toBool() : fallback;
}

QFont fontFrom(const QVariant& v, const QFont& fallback) {
    if (v.typeId() == QMetaType::QFont) return v.value<QFont>();
    QFont f;
    if (v.canConvert<QString>() && f.fromString(v.toString())) return f;
    return fallback;
}

void line(QPainter& p, const QColor& c, int x1, int y1, int x2, int y2) {
    if (!c.isValid()) return;
    // Width 0 is a cosmetic pen, one pixel wide under any scaling. Both end points are drawn,
    // which the callers' r - 1 and b - 1 corners rely on.
    p.setPen(QPen(c, 0));
    p.drawLine(x1, y1, x2, y2);
}

// Fills from (x1, y1) to (x2, y2), both corners included.
void fill(QPainter& p, const QColor& c, int x1, int y1, int x2, int y2) {
    // QRect takes a size, hence the + 1 below: x1 = 4 and x2 = 6 fill 3 columns. Reversed corners,
    // as on a strip too small for its pane, draw nothing.
    if (!c.isValid() || x2 < x1 || y2 < y1) return;
    p.fillRect(QRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1), c);
}

}  // namespace

ucSSTab::ucSSTab(QWidget* parent) : QWidget(parent) {
    tabs_.resize(kDefaultTabs);
    for (int i = 0; i < kDefaultTabs; ++i) tabs_[i].caption = defaultCaption(i);
    // Starts at 0 because setTabHeight returns early on an unchanged height; this way it is sure
    // to run a first layout, by which time the tabs exist.
    tabHeightPx_ = 0;
    setTabHeight(330);
    setFocusPolicy(Qt::TabFocus);  // a click gives the focus only on the tab row (see onWindowProc)
    setMouseTracking(true);
    hoverTimer_ = new QTimer(this);
    hoverTimer_->setInterval(50);
    connect(hoverTimer_, &QTimer::timeout, this, &ucSSTab::onHoverTick);
    resize(4350 / kTwipsPerPixel, 3075 / kTwipsPerPixel);
}

ucSSTab::~ucSSTab() {
    // The hook must go before the widget parts do: its last event would reach a half-destroyed strip.
    if (sc_) {
        sc_->UnHook();
        // Deleted at once and not with deleteLater, so that the hook object is gone before the
        // strip's own parts.
        delete sc_.data();
    }
}

void ucSSTab::checkIndex(int index) const {
    if (index < 0 || index >= tabs_.size())
        throw QuenvarError(QuenvarError::SubscriptOutOfRange,
                           QStringLiteral("Subscript out of range: tab %1 of %2").arg(index).arg(tabs_.size()));
}

cGDIPCache& ucSSTab::GC() const {
    return cGDIPCache::shared();
}

// ---- properties ----

bool ucSSTab::Enabled() const {
    return ownEnabled(this);
}

void ucSSTab::setWordWrap(bool on) {
    wordWrap_ = on;
    Redraw();
    mark(QStringLiteral("WordWrap"));
}

void ucSSTab::setForeColor(OleColor colour) {
    foreColor_ = colour;
    Redraw();
    mark(QStringLiteral("ForeColor"));
}

void ucSSTab::setBackColor(OleColor colour) {
    backColor_ = colour;
    // Refresh rather than Redraw, because nested strips and frames lie over this colour and are
    // repainted with it.
    Refresh();
    mark(QStringLiteral("BackColor"));
}

void ucSSTab::setTabs(int n) {
    if (n > kMaxTabs)
        throw QuenvarError(QuenvarError::InvalidArgument, QStringLiteral("A strip has at most %1 tabs").arg(kMaxTabs));
    if (n <= 0) n = 1;
    const int count = Tabs();
    if (n > count) {
        tabs_.resize(n);
        for (int i = count; i < n; ++i) tabs_[i].caption = defaultCaption(i);
    } else if (n < count) {
        // All tabs to be removed are checked before the resize, so a throw leaves the strip as it
        // was.
        for (int i = n; i < count; ++i)
            if (!tabs_[i].controls.isEmpty())
                throw QuenvarError(QuenvarError::InvalidArgument,
                                   QStringLiteral("Tab %1 holds controls and cannot be removed").arg(i));
        tabs_.resize(n);
        // Shrinking returns to tab 0 even if the old selection still exists. If it does not, as
        // when 5 tabs with tab 4 selected become 2, SwitchTabControls files the widgets in view
        // under tab 0.
        setTabSelIdx(0);
    }
    Redraw();
    mark(QStringLiteral("Tabs"));
}

void ucSSTab::setTabSelIdx(int n) {
    // Out-of-range and unchanged indexes are ignored silently. Disabled and hidden tabs are not
    // refused here; HitTest and keyPressEvent pass over them before calling.
    if (n >= Tabs() || n < 0 || n == sel_) return;
    const int previous = sel_;
    sel_ = n;
    // sel_ must already hold the new tab, because SwitchTabControls reads it to decide what to
    // show. Click comes after, so its handlers find the new tab's widgets in place.
    SwitchTabControls(previous);
    emit Click(previous);
    Refresh();
    mark(QStringLiteral("Tab"));
}

QString ucSSTab::TabCaption(int index) const {
    checkIndex(index);
    return tabs_[index].caption;
}

void ucSSTab::setTabCaption(int index, const QString& caption) {
    checkIndex(index);
    tabs_[index].caption = caption;
    Redraw();
    mark(QStringLiteral("TabCaption(%1)").arg(index));
}

QString ucSSTab::TabImageKey(int index) const {
    checkIndex(index);
    return tabs_[index].imageKey;
}

void ucSSTab::setTabImageKey(int index, const QString& key) {
    checkIndex(index);
    tabs_[index].imageKey = key;
    Redraw();
    mark(QStringLiteral("TabImageKey(%1)").arg(index));
}

QPixmap ucSSTab::TabPicture(int index) const {
    checkIndex(index);
    return tabs_[index].picture;
}

void ucSSTab::setTabPicture(int index, const QPixmap& picture) {
    // A bad index is ignored here, where setTabCaption and setTabImageKey throw.
    if (index < 0 || index >= tabs_.size()) return;
    tabs_[index].picture = picture;
    Redraw();
    mark(QStringLiteral("TabPicture(%1)").arg(index));
}

bool ucSSTab::TabEnabled(int index) const {
    checkIndex(index);
    return tabs_[index].enabled;
}

void ucSSTab::setTabEnabled(int index, bool enabled) {
    checkIndex(index);
    // This state is neither saved by WriteProperties nor announced by PropertyChanged. Disabling
    // the selected tab leaves it selected.
    tabs_[index].enabled = enabled;
    Redraw();
}

bool ucSSTab::TabVisible(int index) const {
    checkIndex(index);
    return tabs_[index].visible;
}

void ucSSTab::setTabVisible(int index, bool visible) {
    if (Tabs() == 1 && !visible) return;
    checkIndex(index);
    tabs_[index].visible = visible;
    if (!visible && index == sel_) {
        // The selection goes to the nearest visible tab on the right, else on the left: hiding tab
        // 1 of 0 to 3 while 2 is hidden selects 3. setTabSelIdx redraws, hence the early returns;
        // with no other visible tab the selection stays.
        for (int i = index + 1; i < Tabs(); ++i)
            if (tabs_[i].visible) {
                setTabSelIdx(i);
                return;
            }
        for (int i = index - 1; i >= 0; --i)
            if (tabs_[i].visible) {
                setTabSelIdx(i);
                return;
            }
    }
    Redraw();
}

double ucSSTab::TabHeight() const {
    return double(tabHeightPx_) * kTwipsPerPixel;
}

void ucSSTab::setTabHeight(double twips) {
    const float px = float(twips / kTwipsPerPixel);
    if (px == tabHeightPx_) return;
    tabHeightPx_ = px;
    Redraw();
    mark(QStringLiteral("TabHeight"));
}

double ucSSTab::TabMaxWidth() const {
    return double(maxTabWidthPx_) * kTwipsPerPixel;
}

void ucSSTab::setTabMaxWidth(double twips) {
    const double px = twips / kTwipsPerPixel;
    if (px == maxTabWidthPx_) return;
    maxTabWidthPx_ = roundHalfEven(px);
    Redraw();
    mark(QStringLiteral("TabMaxWidth"));
}

void ucSSTab::Refresh() {
    Redraw();
    for (QObject* child : children()) {
        if (auto* strip = qobject_cast<ucSSTab*>(child))
            strip->Refresh();
        else if (auto* frame = qobject_cast<ucFrame*>(child))
            frame->Refresh();
    }
}

QRect ucSSTab::TabRect(int index) const {
    checkIndex(index);
    const TabRecord& t = tabs_[index];
    return QRect(t.left, t.top, t.right - t.left, t.bottom - t.top);
}

bool ucSSTab::TabHover(int index) const {
    checkIndex(index);
    return tabs_[index].hover;
}

// ---- contained widgets ----

QString ucSSTab::ControlKey(const QWidget* control) {
    if (!control) return {};
    const QString name = control->objectName();
    const qsizetype bar = name.lastIndexOf(u'_');
    // A name ending in an underscore and digits becomes an indexed key: Text_3 gives Text(3) and
    // Text_007 gives Text(7). Names such as _3 or Text_ stay as they are.
    if (bar > 0 && bar + 1 < name.size()) {
        bool digits = true;
        // isDigit also accepts digits of other scripts, hence the extra limit to ASCII.
        for (qsizetype i = bar + 1; i < name.size(); ++i)
            digits = digits && name[i].isDigit() && name[i].unicode() < 128;
        if (digits) return name.left(bar) + u'(' + QString::number(name.mid(bar + 1).toInt()) + u')';
    }
    return name;
}

QList<QWidget*> ucSSTab::containedControls() const {
    QList<QWidget*> list;
    for (QObject* child : children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // Windows parented to the strip do not lie on the pane, and widgets without a name have no
        // key to be filed under, so both are left out.
        if (w && !w->isWindow() && !ControlKey(w).isEmpty()) list << w;
    }
    return list;
}

QWidget* ucSSTab::FindContainedControl(const QString& key) const {
    for (QWidget* w : containedControls())
        if (ControlKey(w).compare(key, Qt::CaseInsensitive) == 0) return w;
    return nullptr;
}

QStringList ucSSTab::TabControls(int index) const {
    checkIndex(index);
    return tabs_[index].controls;
}

void ucSSTab::FileControlUnderTab(int tab, QWidget* control) {
    const QString key = ControlKey(control);
    // Only x changes, and SwitchTabControls later adds the same kHideShift, so a widget at x = 40
    // returns to 40. The caller must pass a widget that is in view, or it would be shifted twice.
    control->move(control->x() - kHideShift, control->y());
    for (int i = 0; i < Tabs(); ++i) {
        // Taking the key off the other tabs keeps a widget on one tab at most. With a tab out of
        // range it is taken off all of them and filed nowhere.
        if (i == tab) continue;
        tabs_[i].controls.removeIf([&](const QString& k) { return k.compare(key, Qt::CaseInsensitive) == 0; });
    }
    if (tab < 0 || tab >= Tabs()) return;
    QStringList& list = tabs_[tab].controls;
    if (!list.contains(key, Qt::CaseInsensitive)) list << key;
}

void ucSSTab::SaveEnabledStates() {
    // The states are taken once, before the first switch disables anything; a later snapshot would
    // record the strip's own disabling. Outside user mode nothing is disabled, so nothing is
    // saved.
    if (!savedEnabled_.isEmpty() || !userMode_) return;
    for (QWidget* w : containedControls()) {
        const QString key = fold(ControlKey(w));
        if (!savedEnabled_.contains(key)) savedEnabled_.insert(key, ownEnabled(w));
        if (auto* inner = qobject_cast<ucSSTab*>(w)) inner->SaveEnabledStates();
    }
}

void ucSSTab::SwitchTabControls(int previousTab) {
    // Works in two passes: widgets in view are filed under the old tab and shifted away, then
    // those listed for sel_ are shifted back. Called with previousTab equal to sel_, as showEvent
    // does, it files widgets newly placed in view and returns them to their places.
    SaveEnabledStates();
    // Widgets in view under a tab that no longer exists go to the selected tab, so that none is lost.
    const int fileTab = previousTab >= 0 && previousTab < Tabs() ? previousTab : sel_;
    for (QWidget* w : containedControls()) {
        if (isShown(w)) FileControlUnderTab(fileTab, w);
        // Shifted widgets are still visible to Qt, so disabling them is what keeps the Tab key
        // from reaching them.
        if (userMode_) w->setEnabled(false);
    }
    if (sel_ < 0 || sel_ >= Tabs()) return;
    // A copy, so that the loop is not disturbed if moving or enabling a widget runs code that
    // changes the tab's list.
    const QStringList keys = tabs_[sel_].controls;
    for (const QString& key : keys) {
        QWidget* w = FindContainedControl(key);
        // A listed key may have no widget, for example when the list was read from a bag first; it
        // stays listed and is skipped.
        if (!w || isShown(w)) continue;
        w->move(w->x() + kHideShift, w->y());
        // A widget whose state was never saved stays disabled.
        if (userMode_) w->setEnabled(savedEnabled_.value(fold(key), false));
        if (auto* inner = qobject_cast<ucSSTab*>(w)) {
            inner->SwitchTabControls(inner->sel_);
            inner->Refresh();
        }
    }
}

void ucSSTab::AddTabControl(int tab, QWidget* control) {
    checkIndex(tab);
    const QString key = ControlKey(control);
    if (key.isEmpty())
        throw QuenvarError(QuenvarError::InvalidArgument, QStringLiteral("A control on a tab needs an object name"));
    if (control->parentWidget() != this) {
        // setParent hides the widget, so it is shown again unless it had been hidden on purpose.
        // isHidden is also true for a widget never shown; the attribute tells an explicit hide()
        // apart.
        const bool hidden = control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide);
        control->setParent(this);
        if (!hidden) control->show();
    }
    // The key is taken off the target tab as well, so adding a widget again moves it to the end of
    // the list.
    for (TabRecord& t : tabs_)
        t.controls.removeIf([&](const QString& k) { return k.compare(key, Qt::CaseInsensitive) == 0; });
    tabs_[tab].controls << key;
    // Brings the position into line with the selection: shifted away off the selected tab, in view
    // on it. The isShown tests prevent a second shift.
    if (tab != sel_ && isShown(control)) control->move(control->x() - kHideShift, control->y());
    if (tab == sel_ && !isShown(control)) control->move(control->x() + kHideShift, control->y());
    // Once the strip has switched, a widget placed now keeps the state it has now when shown again.
    if (userMode_ && !savedEnabled_.isEmpty()) {
        // Recorded before the widget is disabled below, since otherwise it would come back
        // disabled. A state already stored is kept.
        if (!savedEnabled_.contains(fold(key))) savedEnabled_.insert(fold(key), ownEnabled(control));
        if (tab != sel_) control->setEnabled(false);
    }
}

// ---- layout and drawing ----

void ucSSTab::Redraw() {
    // Laid out at once, not only in paintEvent, which comes later, so that TabRect and HitTest are
    // right as soon as a setter returns.
    LayoutTabs();
    update();
}

int ucSSTab::rowHeight() const {
    return roundHalfEven(tabHeightPx_);
}

bool ucSSTab::hasPicture(int i) const {
    return !tabs_[i].imageKey.isEmpty() || !tabs_[i].picture.isNull();
}

int ucSSTab::TabPictureSize(int i) const {
    if (!hasPicture(i)) return 0;
    const TabRecord& t = tabs_[i];
    // Needs top and bottom, so LayoutTabs sets them before asking for the size. With a row of 22
    // the selected tab has h = 23 and a picture of 17 (from 17.4), the others h = 19 and 14 (from
    // 14.2), before the upper limit.
    const int h = i == sel_ ? t.bottom - t.top + 1 : t.bottom - (t.top + 3);
    return qBound(0, roundHalfEven(h * 0.8 - 1), kMaxPictureTwips / kTwipsPerPixel);
}

QRect ucSSTab::TabTextRect(int i) const {
    const TabRecord& t = tabs_[i];
    const bool selected = i == sel_;
    // Without a picture the text starts at left + margin_ - 1 on the selected tab and at left +
    // margin_ + 1 on the others; a picture moves it right by its size plus 1.
    const int left = t.left + margin_ + TabPictureSize(i) + (hasPicture(i) ? 3 : 2) - (selected ? 3 : 1);
    const int top = t.top + margin_ - 1 + (selected ? 0 : 3);
    const int right = t.right - margin_;
    return QRect(left, top, right - left, t.bottom - top);
}

int ucSSTab::TabTextFlags(bool drawing) const {
    if (wordWrap_) return td::WordBreak;
    // Measuring leaves the ellipsis out because it would give a width already cut to the old
    // bounds, and a tab could not grow with its caption.
    return td::SingleLine | (drawing ? td::WordEllipsis : 0);
}

int ucSSTab::MeasureCaption(const QString& caption, int flags, const QRect& bounds) const {
    return td::MeasureText(font(), caption, flags, bounds);
}

int ucSSTab::TabTextWidth(int i) {
    // During layout t.right is still the previous one. That does not affect the result:
    // single-line text is measured at full width, and wrapped text gets its width set below.
    QRect r = TabTextRect(i);
    if (wordWrap_) {
        // Wrapping needs a width, so an unset limit is replaced by the default and stored;
        // TabMaxWidth reports it from then on.
        if (maxTabWidthPx_ == 0) maxTabWidthPx_ = roundHalfEven(double(kWrapWidthTwips) / kTwipsPerPixel);
        r.setWidth(maxTabWidthPx_);
    }
    const int w = MeasureCaption(tabs_[i].caption, TabTextFlags(false), r);
    // With a limit of 100, text 130 wide gives 100 and text 60 wide gives 60.
    return maxTabWidthPx_ > 0 && maxTabWidthPx_ < w ? maxTabWidthPx_ : w;
}

void ucSSTab::LayoutTabs() {
    const int row = rowHeight();
    for (int i = 0; i < Tabs(); ++i) {
        TabRecord& t = tabs_[i];
        t.top = 0;
        t.bottom = row;
        const int p = TabPictureSize(i);
        // The first tab starts at 3 because the selected tab is drawn 3 pixels further left, which
        // then brings it to 0.
        t.left = i == 0 ? 3 : tabs_[i - 1].right;
        const int w = TabTextWidth(i);
        t.right = t.left + w + 2 * margin_ + p + 2;
        // A hidden tab keeps its left edge but has no width, so the next tab closes up to it.
        if (!t.visible) t.right = t.left;
    }
}

OleColor ucSSTab::focusColour() const {
    if (focus_) return td::IsPreVista() ? kButtonShadow : kHighlight;
    return kActiveBorder;
}

void ucSSTab::DrawTabContent(QPainter& p, int i, OleColor colour) {
    const TabRecord& tab = tabs_[i];
    const QRect t = TabTextRect(i);
    const int size = TabPictureSize(i);
    const double alpha = tab.enabled ? 1 : 0.5;
    if (!tab.imageKey.isEmpty()) {
        // The picture ends 3 pixels before the text: with the text at x = 30 and size 14 it covers
        // 13 to 26. An image key takes precedence over a picture.
        GC().AlphaRenderTo(p, tab.imageKey, t.left() - size - 3, t.top(), size, size, 0, 0, 0, 0, alpha, true);
    } else if (!tab.picture.isNull()) {
        // QPixmap gives changed contents a new cacheKey, so a replaced picture gets its own cache
        // entry and the old image is not drawn for it.
        const QString key = QString::number(tab.picture.cacheKey());
        try {
            if (!GC().Exists(key)) GC().AddImage(key, QVariant::fromValue(tab.picture));
            GC().AlphaRenderTo(p, key, t.left() - size - 3, t.top(), size, size, 0, 0, 0, 0, alpha, true);
        } catch (const QuenvarError&) {
            // a broken picture is left undrawn
        }
    }
    td::DrawThemedText(p, tab.caption, td::ThemeColor(colour, palette()), TabTextFlags(true), t);
}

void ucSSTab::DrawTabs(QPainter& p) {
    const QColor border = td::ThemeColor(kActiveBorder, palette());
    for (int i = 0; i < Tabs(); ++i) {
        const TabRecord& tab = tabs_[i];
        if (!tab.visible || i == sel_) continue;
        const int l = tab.left, t = tab.top + 3, r = tab.right, b = tab.bottom;
        // Disabled wins over hover, so a tab disabled under the cursor turns grey without waiting
        // for the hover timer.
        const int state = !tab.enabled ? 4 : tab.hover ? 2 : 1;
        if (backColor_ != kNoColor) fill(p, td::ThemeColor(kButtonFace, palette()), l + 1, t + 1, r - 1, b - 1);
        if (state == 2) {
            const QColor hot = td::ThemeColor(td::IsPreVista() ? kButtonShadow : kHighlight, palette());
            GC().HighLight(p, colorRef(hot), l, t, r - l, b - t, 0.3);
        }
        // Only left and top are drawn, as the next tab's left edge lies on this one's right; the
        // last tab closes itself. The line below the tabs comes from DrawSelectedTab.
        line(p, border, l, b, l, t);
        line(p, border, l, t, r - 1, t);
        if (i == Tabs() - 1) line(p, border, r - 1, t, r - 1, b);
        DrawTabContent(p, i, state == 4 ? kGreyText : foreColor_);
    }
}

void ucSSTab::DrawPane(QPainter& p, const QRect& pane) {
    // pane holds left, top and the right/bottom edges as width()/height() of the strip
    const int l = pane.left(), t = pane.top(), r = pane.left() + pane.width(), b = pane.top() + pane.height();
    // r and b lie one past the edge lines: a 200 by 200 strip with a row of 22 gives t = 22 and r
    // = b = 200, with the lines at 199.
    if (backColor_ != kNoColor) fill(p, td::ThemeColor(backColor_, palette()), l + 1, t + 1, r - 1, b - 1);
    const QColor c = td::ThemeColor(focusColour(), palette());
    // There is no top edge here: DrawSelectedTab draws it on both sides of the selected tab, which
    // leaves that tab open towards the pane.
    line(p, c, l, t, l, b - 1);
    line(p, c, l, b - 1, r - 1, b - 1);
    line(p, c, r - 1, b - 1, r - 1, t);
}

void ucSSTab::DrawSelectedTab(QPainter& p) {
    if (sel_ < 0 || sel_ >= Tabs()) return;
    const TabRecord& tab = tabs_[sel_];
    // Reaches 3 pixels over the left neighbour, one column over the right one's edge and one row
    // into the pane. It has to cover all of them, so paintEvent draws it last.
    const int l = tab.left - 3, t = tab.top, r = tab.right + 1, b = tab.bottom + 1;
    if (backColor_ != kNoColor) fill(p, td::ThemeColor(backColor_, palette()), l + 1, t + 1, r - 1, b - 1);
    const QColor c = td::ThemeColor(focusColour(), palette());
    line(p, c, l, b - 1, l, t);
    line(p, c, l, t, r - 1, t);
    line(p, c, r - 1, t, r - 1, b - 1);
    line(p, c, 0, b - 1, l, b - 1);
    line(p, c, r - 1, b - 1, width(), b - 1);
    DrawTabContent(p, sel_, foreColor_);
}

void ucSSTab::paintEvent(QPaintEvent*) {
    LayoutTabs();
    QPainter p(this);
    p.setFont(font());
    const int row = rowHeight();
    DrawTabs(p);
    DrawPane(p, QRect(0, row, width(), height() - row));
    DrawSelectedTab(p);
}

// ---- input ----

int ucSSTab::HitTest(int x, int y, bool noSelect) {
    // Both edges of a tab count and neighbours share one, so the lower index wins there: with tab
    // 0 ending and tab 1 starting at 60, x = 60 hits tab 0. Disabled tabs are passed over, and -1
    // means no tab.
    int result = -1;
    if (y < tabHeightPx_) {
        for (int i = 0; i < Tabs(); ++i) {
            const TabRecord& t = tabs_[i];
            // A hidden tab has no width to click on, though its edge may touch a neighbour's.
            if (t.enabled && t.visible && t.left <= x && x <= t.right) {
                result = i;
                break;
            }
        }
    }
    if (result >= 0 && !noSelect) setTabSelIdx(result);
    return result;
}

void ucSSTab::onWindowProc(QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        auto* me = static_cast<QMouseEvent*>(event);
        const QPoint pos = me->position().toPoint();
        // A press on the bare pane (not on a widget placed there) neither focuses nor reaches the strip.
        if (userMode_ && !childAt(pos) && rect().contains(pos) && pos.y() > tabHeightPx_) return;
        // The press may reach mousePressEvent afterwards and be tested again, but setTabSelIdx
        // ignores a tab already selected.
        if (me->button() == Qt::LeftButton) HitTest(pos.x(), pos.y(), false);
    }
    // Click handlers run inside HitTest and may hide the strip, which makes hideEvent set sc_ to
    // null; hence the test.
    if (sc_) sc_->CallWindowProc(event);
}

void ucSSTab::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // The focus policy gives no focus on a click, so it is taken here, but not when a child passed
    // up a press it left unused.
    if (!childAt(pos)) setFocus(Qt::MouseFocusReason);
    HitTest(pos.x(), pos.y(), false);
}

void ucSSTab::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const int c = HitTest(pos.x(), pos.y(), true);
    // While the timer runs a tab is already marked. Another is marked only after onHoverTick has
    // cleared it, so two tabs are not highlighted together.
    if (c == -1 || hoverTimer_->isActive()) return;
    tabs_[c].hover = true;
    hoverTag_ = c;
    hoverTimer_->start();
    Redraw();
}

void ucSSTab::onHoverTick() {
    QPoint pos;
    // Asks for the cursor instead of waiting for a leave event, so the mark also goes once the
    // mouse is over a child widget or another window.
    QWidget* under = td::WindowUnderCursor(&pos);
    if (under == this && HitTest(pos.x(), pos.y(), true) == hoverTag_) return;
    for (TabRecord& t : tabs_) t.hover = false;
    hoverTimer_->stop();
    Redraw();
}

void ucSSTab::keyPressEvent(QKeyEvent* event) {
    // The arrows are the strip's only while it holds the focus itself: a key that a widget placed on
    // it left unused goes on to the host.
    const QWidget* focus = QApplication::focusWidget();
    if (focus && focus != this && isAncestorOf(focus)) return QWidget::keyPressEvent(event);
    const auto usable = [&](int i) { return tabs_[i].visible && tabs_[i].enabled; };
    if (event->key() == Qt::Key_Left) {
        event->accept();
        // Tries the tabs to the left, then wraps round from the right end: with 4 tabs and tab 1
        // selected the order is 0, 3, 2. The key is accepted even if none is usable.
        for (int i = sel_ - 1; i >= 0; --i)
            if (usable(i)) return setTabSelIdx(i);
        for (int i = Tabs() - 1; i > sel_; --i)
            if (usable(i)) return setTabSelIdx(i);
        return;
    }
    if (event->key() == Qt::Key_Right) {
        event->accept();
        // From tab 1 of 4 the order here is 2, 3, 0.
        for (int i = sel_ + 1; i < Tabs(); ++i)
            if (usable(i)) return setTabSelIdx(i);
        for (int i = 0; i < sel_; ++i)
            if (usable(i)) return setTabSelIdx(i);
        return;
    }
    QWidget::keyPressEvent(event);
}

void ucSSTab::focusInEvent(QFocusEvent*) {
    focus_ = true;
    Redraw();
}

void ucSSTab::focusOutEvent(QFocusEvent*) {
    focus_ = false;
    Redraw();
}

void ucSSTab::resizeEvent(QResizeEvent*) {
    Refresh();
}

void ucSSTab::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        Redraw();
        // The event can also come from a parent being enabled or disabled; that needs a repaint
        // but is no change of this strip's own property.
        if (ownEnabled(this) != ownEnabled_) {
            ownEnabled_ = ownEnabled(this);
            mark(QStringLiteral("Enabled"));
        }
    } else if (event->type() == QEvent::FontChange) {
        Redraw();
        if (testAttribute(Qt::WA_SetFont)) mark(QStringLiteral("Font"));
    }
    QWidget::changeEvent(event);
}

void ucSSTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    if (userMode_) SwitchTabControls(sel_);
    if (sc_) {
        // A show without a hide in between would otherwise leave the old hook in place beside the
        // new one.
        sc_->UnHook();
        sc_->deleteLater();
    }
    sc_ = new cSubClass(this);
    connect(sc_.data(), &cSubClass::WindowProc, this, &ucSSTab::onWindowProc);
    sc_->Hook(this);
    Redraw();
}

void ucSSTab::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Minimising the window sends a spontaneous hide, for which the hook stays.
    if (event->spontaneous() || !sc_) return;
    sc_->UnHook();
    sc_->deleteLater();  // this may run inside the hook's own event
    sc_ = nullptr;
}

// ---- persistence ----

PropertyBag ucSSTab::WriteProperties() const {
    PropertyBag bag;
    const QFont ambient = parentWidget() ? parentWidget()->font() : QApplication::font();
    if (font() != ambient) bag << qMakePair(QStringLiteral("Font"), QVariant(font()));
    if (!Enabled()) bag << qMakePair(QStringLiteral("Enabled"), QVariant(false));
    if (wordWrap_) bag << qMakePair(QStringLiteral("WordWrap"), QVariant(true));
    if (foreColor_ != kDefaultForeColor) bag << qMakePair(QStringLiteral("ForeColor"), QVariant(qint32(foreColor_)));
    if (backColor_ != kDefaultBackColor) bag << qMakePair(QStringLiteral("BackColor"), QVariant(qint32(backColor_)));
    if (Tabs() != kDefaultTabs) bag << qMakePair(QStringLiteral("Tabs"), QVariant(Tabs()));
    if (sel_ != 0) bag << qMakePair(QStringLiteral("Tab"), QVariant(sel_));
    // Compared in saved units after rounding, so a height read back as 329.95 twips still counts
    // as the default 582.
    const int height = toHiMetric(TabHeight());
    if (height != kDefaultTabHeightHiMetric) bag << qMakePair(QStringLiteral("TabHeight"), QVariant(height));
    const int maxWidth = toHiMetric(TabMaxWidth());
    if (maxWidth != 0) bag << qMakePair(QStringLiteral("TabMaxWidth"), QVariant(maxWidth));
    for (int i = 0; i < Tabs(); ++i) {
        const TabRecord& t = tabs_[i];
        const QString n = QString::number(i);
        if (t.caption != defaultCaption(i))
            bag << qMakePair(QStringLiteral("TabCaption(%1)").arg(n), QVariant(t.caption));
        if (!t.picture.isNull()) bag << qMakePair(QStringLiteral("TabPicture(%1)").arg(n), QVariant(t.picture));
        if (!t.imageKey.isEmpty()) bag << qMakePair(QStringLiteral("TabImageKey(%1)").arg(n), QVariant(t.imageKey));
        bag << qMakePair(QStringLiteral("Tab(%1).ControlCount").arg(n), QVariant(int(t.controls.size())));
        for (int j = 0; j < t.controls.size(); ++j)
            bag << qMakePair(QStringLiteral("Tab(%1).Control(%2)").arg(n).arg(j), QVariant(t.controls[j]));
    }
    return bag;
}

void ucSSTab::ReadProperties(const PropertyBag& bag) {
    if (bagContains(bag, QStringLiteral("Font"))) setFont(fontFrom(bagValue(bag, QStringLiteral("Font")), font()));
    setEnabled(bagBool(bag, QStringLiteral("Enabled"), true));
    setWordWrap(bagBool(bag, QStringLiteral("WordWrap"), false));
    setForeColor(OleColor(bagNumber(bag, QStringLiteral("ForeColor"), kDefaultForeColor)));
    setBackColor(OleColor(bagNumber(bag, QStringLiteral("BackColor"), kDefaultBackColor)));
    // Must come before Tab, which is checked against the new count, and before the per-tab loop.
    // It throws if the bag has fewer tabs and a dropped one holds controls.
    setTabs(int(bagNumber(bag, QStringLiteral("Tabs"), kDefaultTabs)));
    // The stored selection is taken as it is (no switching, no Click); one outside the tabs is not kept.
    const qint64 tab = bagNumber(bag, QStringLiteral("Tab"), 0);
    if (tab >= 0 && tab < Tabs()) sel_ = int(tab);
    setTabHeight(fromHiMetric(bagReal(bag, QStringLiteral("TabHeight"), kDefaultTabHeightHiMetric)));
    setTabMaxWidth(fromHiMetric(bagReal(bag, QStringLiteral("TabMaxWidth"), 0)));
    for (int i = 0; i < Tabs(); ++i) {
        const QString n = QString::number(i);
        TabRecord& t = tabs_[i];
        const QVariant picture = bagValue(bag, QStringLiteral("TabPicture(%1)").arg(n));
        if (picture.typeId() == QMetaType::QPixmap)
            t.picture = picture.value<QPixmap>();
        else if (picture.typeId() == QMetaType::QImage)
            t.picture = QPixmap::fromImage(picture.value<QImage>());
        t.caption = bagValue(bag, QStringLiteral("TabCaption(%1)").arg(n), defaultCaption(i)).toString();
        t.imageKey = bagValue(bag, QStringLiteral("TabImageKey(%1)").arg(n), QString()).toString();
        bool ok = false;
        const int count = bagValue(bag, QStringLiteral("Tab(%1).ControlCount").arg(n), 0).toInt(&ok);
        // Without a readable count the tab's control list is left as it is; its caption and
        // pictures have been read by then.
        if (!ok) continue;
        // Control j of the tab for j from 0 to count - 1, a place the bag does not hold reading as "".
        // Only the places the bag holds are visited, so that a damaged count cannot keep the load busy.
        const auto append = [&](const QString& key) {
            if (!t.controls.contains(key, Qt::CaseInsensitive)) t.controls << key;
        };
        const QString prefix = QStringLiteral("Tab(%1).Control(").arg(n);
        // Entries may stand in the bag in any order; the map sorts them by place.
        QMap<int, QString> stored;
        for (const auto& entry : bag) {
            const QString& k = entry.first;
            if (!k.startsWith(prefix, Qt::CaseInsensitive) || !k.endsWith(u')')) continue;
            const QString place = k.mid(prefix.size(), k.size() - prefix.size() - 1);
            const int j = place.toInt(&ok);
            // Comparing with the printed number refuses spellings such as 01 or +1. If a place
            // occurs twice, the first entry counts.
            if (ok && j >= 0 && j < count && place == QString::number(j) && !stored.contains(j))
                stored.insert(j, entry.second.toString());
        }
        int next = 0;
        // append drops repeats, so gaps of any length add at most one empty entry. With count 5
        // and A and B at places 1 and 2 the list becomes an empty entry, A, B; the check after the
        // loop covers places 3 and 4.
        for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
            if (it.key() > next) append(QString());
            append(it.value());
            next = it.key() + 1;
        }
        if (next < count) append(QString());
    }
    // The loop writes captions and pictures straight into the records, so the tabs have to be laid
    // out again here.
    Redraw();
}
