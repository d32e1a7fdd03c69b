#pragma once

#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include "Quenvar.h"

class QTimer;
class cGDIPCache;
class cSubClass;

// A row of tabs along the top edge and a framed pane below it. The strip is a container: every
// widget placed on it (a direct child with an object name) belongs to one tab, and only the selected
// tab's widgets are in view; the others stand kHideShift pixels to the left and, while the host runs
// (UserMode), are disabled. Which tab owns a widget is learnt from where it is: a widget in view when
// the selection leaves a tab is filed under that tab. AddTabControl files a widget directly.
//
// Typical use by a host:
//     auto* menu = new ucSSTab(window);
//     menu->setTabs(6);
//     menu->setTabCaption(0, "...");
//     button->setGeometry(...);             // its place on the tab
//     menu->AddTabControl(2, button);       // belongs to tab 2 (moved away unless tab 2 is selected)
//     menu->setTabSelIdx(0);
//     connect(menu, &ucSSTab::Click, ...);  // Click(previousTab) after every change of the selection
//
// Sizes given in twips are converted at 15 twips per pixel. Failures are thrown as QuenvarError:
// setTabs over 64 or a shrink that would drop a tab owning a widget (5); an index outside
// 0..Tabs()-1 for TabCaption, TabImageKey, TabEnabled, TabVisible, AddTabControl and the reading of
// TabPicture (9); a widget without object name given to AddTabControl (5); an unreadable number in
// ReadProperties (13). Drawing never fails.
class QUENVAR_EXPORT ucSSTab : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE setWordWrap)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(int Tabs READ Tabs WRITE setTabs)
    Q_PROPERTY(int TabSelIdx READ TabSelIdx WRITE setTabSelIdx)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QString ImageKey READ ImageKey WRITE setImageKey)
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)
    Q_PROPERTY(double TabHeight READ TabHeight WRITE setTabHeight)
    Q_PROPERTY(double TabMaxWidth READ TabMaxWidth WRITE setTabMaxWidth)
    Q_PROPERTY(int TabsPerRow MEMBER TabsPerRow)
    Q_PROPERTY(int TabOrientation MEMBER TabOrientation)
    Q_PROPERTY(bool UserMode READ UserMode WRITE setUserMode)

public:
    static constexpr int kMaxTabs = 64;
    // Hidden widgets stand this far to the left (75000 twips); a widget whose x is kHiddenAt or less
    // counts as hidden (-15000 twips).
    static constexpr int kHideShift = 5000;
    static constexpr int kHiddenAt = -1000;

    explicit ucSSTab(QWidget* parent = nullptr);
    ~ucSSTab() override;

    // Kept for hosts; nothing uses them and they are not saved.
    int TabsPerRow = 0;
    int TabOrientation = 0;

    // Whether the host runs (true) or designs. While designing, switching tabs moves widgets but never
    // changes their enabled state, and showing the strip does not switch.
    bool UserMode() const { return userMode_; }
    void setUserMode(bool running) { userMode_ = running; }

    // The strip's own enabled state (setEnabled is QWidget's).
    bool Enabled() const;
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    Quenvar::OleColor ForeColor() const { return foreColor_; }
    void setForeColor(Quenvar::OleColor colour);
    // kNoColor leaves the faces and the pane unfilled: the container shows through.
    Quenvar::OleColor BackColor() const { return backColor_; }
    void setBackColor(Quenvar::OleColor colour);

    int Tabs() const { return int(tabs_.size()); }
    void setTabs(int count);
    int TabSelIdx() const { return sel_; }
    // Selects tab n (hidden and disabled tabs too); nothing for an index outside 0..Tabs()-1 or the
    // selected one. Switches the widgets, raises Click(previous tab), redraws.
    void setTabSelIdx(int n);

    // The selected tab's caption, image key and picture.
    QString Caption() const { return TabCaption(sel_); }
    void setCaption(const QString& caption) { setTabCaption(sel_, caption); }
    QString ImageKey() const { return TabImageKey(sel_); }
    void setImageKey(const QString& key) { setTabImageKey(sel_, key); }
    QPixmap Picture() const { return TabPicture(sel_); }
    void setPicture(const QPixmap& picture) { setTabPicture(sel_, picture); }

    QString TabCaption(int index) const;
    void setTabCaption(int index, const QString& caption);
    // The key of an image in the shared image cache, drawn instead of the picture when not empty.
    QString TabImageKey(int index) const;
    void setTabImageKey(int index, const QString& key);
    QPixmap TabPicture(int index) const;
    // An index out of range is ignored here.
    void setTabPicture(int index, const QPixmap& picture);
    // A disabled tab cannot be chosen with the mouse or the keys and is drawn greyed. Not saved.
    bool TabEnabled(int index) const;
    void setTabEnabled(int index, bool enabled);
    // A hidden tab takes no room; hiding the selected tab selects the next visible one (or the one
    // before). The only tab of a one-tab strip cannot be hidden. Not saved.
    bool TabVisible(int index) const;
    void setTabVisible(int index, bool visible);

    // Height of the tab row and the most a caption may take, in twips (0: no cap).
    double TabHeight() const;
    void setTabHeight(double twips);
    double TabMaxWidth() const;
    void setTabMaxWidth(double twips);

    // Redraws, and refreshes every strip and frame placed on this one.
    void Refresh();
    // The library's shared image cache.
    cGDIPCache& GC() const;

    // Files the widget under the tab (making it a child of the strip when it is not), moving it out of
    // view unless the tab is selected. Give the widget its place on the tab first; a host that moves a
    // widget later keeps its x as it finds it (kHiddenAt or less: on a tab not in view).
    // Widgets without an object name are never filed, moved or disabled.
    void AddTabControl(int tab, QWidget* control);
    // The keys of the widgets a tab owns, in order.
    QStringList TabControls(int index) const;
    // A widget's key: its object name, or "Name(N)" for a member "Name_N" of an indexed set.
    static QString ControlKey(const QWidget* control);

    // The tab's rectangle in the strip (x from its left to its right edge; y from 0 to the row height).
    QRect TabRect(int index) const;
    // The enabled, visible tab under a point of the strip, or -1; selects it unless noSelect.
    int HitTest(int x, int y, bool noSelect);
    bool TabHover(int index) const;

    // The persisted properties, only those that differ from their defaults (the control counts always).
    Quenvar::PropertyBag WriteProperties() const;
    // Loads saved properties into a new strip (missing keys read as their defaults).
    void ReadProperties(const Quenvar::PropertyBag& bag);

signals:
    // After every change of the selected tab, with the tab selected before.
    void Click(int PreviousTab);
    // A persisted property changed (its key), so that a host saving the strip saves it again.
    void PropertyChanged(const QString& key);

protected:
    // The width of a caption measured with the flags inside the bounds.
    virtual int MeasureCaption(const QString& caption, int flags, const QRect& bounds) const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct TabRecord {
        QString caption;
        int left = 0, top = 0, right = 0, bottom = 0;
        bool enabled = true;
        bool visible = true;
        bool hover = false;
        QPixmap picture;
        QString imageKey;
        QStringList controls;
    };

    void checkIndex(int index) const;
    void mark(const QString& key) { emit PropertyChanged(key); }
    void Redraw();
    void LayoutTabs();
    int rowHeight() const;
    bool hasPicture(int i) const;
    int TabPictureSize(int i) const;
    QRect TabTextRect(int i) const;  // left, top, right, bottom as QRect(l, t, r - l, b - t)
    int TabTextFlags(bool drawing) const;
    int TabTextWidth(int i);
    void DrawTabs(class QPainter& p);
    void DrawPane(class QPainter& p, const QRect& pane);
    void DrawSelectedTab(class QPainter& p);
    void DrawTabContent(class QPainter& p, int i, Quenvar::OleColor colour);
    Quenvar::OleColor focusColour() const;

    QList<QWidget*> containedControls() const;
    QWidget* FindContainedControl(const QString& key) const;
    void SwitchTabControls(int previousTab);
    void FileControlUnderTab(int tab, QWidget* control);
    void SaveEnabledStates();
    void onWindowProc(QEvent* event);
    void onHoverTick();

    QVector<TabRecord> tabs_;
    int sel_ = 0;
    float tabHeightPx_ = 22;
    int maxTabWidthPx_ = 0;
    int margin_ = 4;
    Quenvar::OleColor backColor_ = 0x80000005u;
    Quenvar::OleColor foreColor_ = 0x80000012u;
    bool wordWrap_ = false;
    bool focus_ = false;
    bool userMode_ = true;
    bool ownEnabled_ = true;
    QHash<QString, bool> savedEnabled_;  // by folded control key
    QPointer<cSubClass> sc_;
    QTimer* hoverTimer_ = nullptr;
    int hoverTag_ = -1;
};
