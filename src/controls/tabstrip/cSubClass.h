#pragma once

#include <QObject>
#include <QPointer>

#include "Quenvar.h"

class QEvent;
class QWidget;

// Sees every event of one widget before the widget's own handling. The owner answers each event in
// its WindowProc handler; the widget's usual handling runs only when the handler calls
// CallWindowProc(event). An event nobody passes on goes no further.
// (An event filter on the widget; Hook installs it, UnHook removes it.)
class QUENVAR_EXPORT cSubClass : public QObject {
    Q_OBJECT
public:
    explicit cSubClass(QObject* parent = nullptr);
    ~cSubClass() override;

    // The widget's own handling of the event, run now; its result, or false when the widget is gone.
    bool CallWindowProc(QEvent* event);
    // Hooks the widget, releasing any widget hooked before. A null widget hooks nothing.
    void Hook(QWidget* window);
    // Releases the hooked widget, if any.
    void UnHook();
    // The hooked widget, null when none.
    QWidget* hWnd() const { return hooked_.data(); }

signals:
    // Every event of the hooked widget, before its own handling. The last one is QEvent::Destroy,
    // sent while the widget is being destroyed; after it the object hooks nothing.
    void WindowProc(QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> hooked_;
};
