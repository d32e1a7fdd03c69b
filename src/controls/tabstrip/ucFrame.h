#pragma once

#include <QPixmap>
#include <QWidget>

#include "Quenvar.h"

class QMimeData;
class cGDIPCache;
class cSubClass;

// A captioned frame drawn over its container's background: an etched edge with the caption set into
// its top edge. It is a container, is skipped by the tab key and never takes the focus; a press on its
// own surface goes no further. It reports mouse moves, releases, clicks and a double click of its own
// timing (two releases less than 600 ms apart; a third quick release is a plain click again), all over
// its own surface only, not over the widgets inside it.
//
// Failures are thrown as QuenvarError: 380 for a MousePointer or OLEDropMode value the control does
// not know (an OLEDropMode above 1 is ignored), 13 for an unreadable number in ReadProperties.
class QUENVAR_EXPORT ucFrame : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(int MousePointer READ MousePointer WRITE setMousePointer)
    Q_PROPERTY(QPixmap MouseIcon READ MouseIcon WRITE setMouseIcon)
    Q_PROPERTY(int OLEDropMode READ OLEDropMode WRITE setOLEDropMode)
    Q_PROPERTY(bool RightToLeft READ RightToLeft WRITE setRightToLeft)
    Q_PROPERTY(int BackColor MEMBER BackColor)
    Q_PROPERTY(int Appearance MEMBER Appearance)
    Q_PROPERTY(bool ClipControls MEMBER ClipControls)
    Q_PROPERTY(bool UserMode READ UserMode WRITE setUserMode)

public:
    enum AlignmentValue { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };
    static constexpr int kDoubleClickMs = 600;

    // The name is the frame's object name and its first caption (the host's name for the instance).
    explicit ucFrame(QWidget* parent = nullptr, const QString& name = QString());
    ~ucFrame() override;

    // Kept for the host; not saved and not used in drawing.
    int BackColor = 0;
    int Appearance = 0;
    bool ClipControls = false;

    bool UserMode() const { return userMode_; }
    void setUserMode(bool running) { userMode_ = running; }

    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    // 0 draws neither edge nor caption.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    bool Enabled() const;
    Quenvar::OleColor ForeColor() const { return foreColor_; }
    void setForeColor(Quenvar::OleColor colour);
    // 0 default, 1 arrow, 2 cross, 3 I-beam, 4 icon, 5 size, 6 size NE-SW, 7 size N-S, 8 size NW-SE,
    // 9 size W-E, 10 up arrow, 11 hourglass, 12 no drop, 13 arrow and hourglass, 14 arrow and question
    // mark, 15 size all, 99 MouseIcon.
    int MousePointer() const { return mousePointer_; }
    void setMousePointer(int pointer);
    QPixmap MouseIcon() const { return mouseIcon_; }
    void setMouseIcon(const QPixmap& icon);
    // 0 none, 1 manual (drops are reported by OLEDragOver and OLEDragDrop).
    int OLEDropMode() const { return oleDropMode_; }
    void setOLEDropMode(int mode);
    bool RightToLeft() const { return rightToLeft_; }
    void setRightToLeft(bool on);

    // Redraws, and refreshes every frame and tab strip placed in this one.
    void Refresh();
    // Starts a drag from the frame.
    void OLEDrag();
    cGDIPCache& GC() const;

    // The persisted properties that differ from their defaults.
    Quenvar::PropertyBag WriteProperties() const;
    void ReadProperties(const Quenvar::PropertyBag& bag);

signals:
    void Click();
    void DblClick();
    void MouseMove(Qt::MouseButtons Button, Qt::KeyboardModifiers Shift, double x, double y);
    void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, double x, double y);
    // Effect carries the allowed drop actions in (1 copy, 2 move, 4 link) and the chosen ones out.
    // State: 0 enter, 1 leave, 2 over.
    void OLEDragOver(const QMimeData* Data, int& Effect, Qt::MouseButtons Button, Qt::KeyboardModifiers Shift, double x,
                     double y, int State);
    void OLEDragDrop(const QMimeData* Data, int& Effect, Qt::MouseButtons Button, Qt::KeyboardModifiers Shift, double x,
                     double y);
    void PropertyChanged(const QString& key);

protected:
    // Milliseconds of a steady clock; 0 would mean "no clock" and so no double click.
    virtual qint64 TickCount() const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void mark(const QString& key) { emit PropertyChanged(key); }
    void RedrawFrame() { update(); }
    void applyPointer();
    void onWindowProc(QEvent* event);

    QString caption_;
    int alignment_ = AlignLeft;
    int borderStyle_ = 1;
    bool rightToLeft_ = false;
    Quenvar::OleColor foreColor_ = 0x80000012u;
    int mousePointer_ = 0;
    QPixmap mouseIcon_;
    int oleDropMode_ = 0;
    bool userMode_ = true;
    bool ownEnabled_ = true;
    cSubClass* sc_ = nullptr;
    qint64 lastRelease_ = 0;
    qint64 currentRelease_ = 0;
};
