#pragma once

#include <QPointer>
#include <QWidget>
#include <exception>

// A small window of its own (not a child of the main window's area) that works for the window
// that opened it: the opener is disabled while the helper is open and enabled again when it closes.
class HelperWindow : public QWidget {
    Q_OBJECT
public:
    // `opener` is the window that opens this one; it may be null.
    explicit HelperWindow(QWidget* opener);
    ~HelperWindow() override;

    // Disables the opener, runs load() under the hourglass and shows the window. A load that throws
    // shows the error box and closes the window again (the opener is enabled again).
    void open();
    void closeWindow();
    QWidget* opener() const { return opener_; }

    void setSizeTwips(int width, int height);

signals:
    void closed();

protected:
    virtual void load() {}
    virtual void unload() {}
    void closeEvent(class QCloseEvent* event) override;

private:
    void failedLoad(const std::exception& error);
    void release();
    QPointer<QWidget> opener_;
    bool released_ = false;
};
