#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "widgets/Twips.h"

class QMdiSubWindow;

// The common ground of the program's child windows: opening shows the hourglass, takes the main
// window's icon, places the window at the top left corner of the main window's free area, runs the
// window's own load() and shows it. The window has a fixed border and no minimise or maximise button.
// Its objectName is its name in the program (for example "Frm2Ogrenciler"). A window larger than the
// main window's free area is reached through that area's scroll bars.
//
// Lifecycle rules:
// - load() runs once, inside open(); activate() once after the window became visible.
// - A load that cannot read the store (a read of it throws, or fails inside showStoreErrors) shows
//   one error box with that failure and the window closes without queryUnload(): it never shows
//   what it could not read, so no save can write that back (see WindowLoad).
// - Closing (its close button, closeWindow(), or the main window) asks queryUnload(); once agreed,
//   unload() runs exactly once and closed() is emitted; the window is deleted afterwards.
// - A window closes the small windows (HelperWindow) it opened in its unload(): they work on this
//   window's lists and must not outlive it. (Its report designers are its children; their previews
//   go with it.)
// - The destructor calls no virtual function. A window deleted without being closed (the program
//   ending) runs no unload(); its small windows then close themselves when their opener goes.
class ChildWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChildWindow(QWidget* parent = nullptr);
    ~ChildWindow() override;

    // Loads and shows the window (inside the main window when there is one, else on its own).
    // Returns false when the window closed itself while loading or on activation.
    bool open();
    // Brings an open window to the front, unchanged.
    void bringToFront();
    // The one window of a kind: the open one is brought to the front, else a new one is loaded and shown.
    // Null when a new window closed itself while loading.
    template <class T>
    static T* openSingle(QPointer<T>& slot) {
        if (slot && !slot->isClosing()) {
            slot->bringToFront();
            return slot;
        }
        slot = new T;
        return slot->open() ? slot.data() : nullptr;
    }
    // Unloads the window.
    void closeWindow();
    bool isClosing() const { return closing_; }

    // The frame that holds the window in the main window's area (null when it stands on its own).
    QMdiSubWindow* subWindow() const;

    // Size of the window in twips, its frame included.
    void setSizeTwips(int width, int height);
    // The size in twips as designed, made smaller where the main window's free area is smaller (a
    // window whose parts follow a layout), but never smaller than its layout needs: the area then
    // shows scroll bars. Without a main window it is setSizeTwips().
    void fitSizeTwips(int width, int height);
    void setHeightTwips(int height);
    int widthTwips() const;
    int heightTwips() const;

    // The height most windows take: the main window's height less its menu panel less 700 twips.
    static int standardHeightTwips();

signals:
    void closed();

protected:
    // The window's own load: builds its grids and fills them. Runs once, inside the hourglass.
    virtual void load() {}
    // Runs once after the window became visible (windows that check an earlier step close themselves here).
    virtual void activate() {}
    // Called when the window is about to close; returning false keeps it open.
    virtual bool queryUnload() { return true; }
    // Called once when the window closes (never from the destructor): closes the small windows
    // this window opened.
    virtual void unload() {}

    void closeEvent(class QCloseEvent* event) override;

    // A window that reads again after opening (another month, group or date) what one of its saves
    // writes back names those save buttons here, and does those reads through readSaved(). After
    // such a read failed the grid does not show what the store holds, so the buttons stay disabled
    // (and savedRead() is false for the save handler to refuse) until a read succeeds.
    void setSaveButtons(const QList<QWidget*>& buttons);
    bool readSaved(const std::function<void()>& read);
    bool savedRead() const { return savedRead_; }

private:
    void finish();
    int frameWidthPx() const;
    int frameHeightPx() const;

    bool closing_ = false;
    bool finished_ = false;
    bool savedRead_ = true;
    QList<QPointer<QWidget>> saveButtons_;
};
