/*
 * Sends keys and clicks through a QWindow and times them by the SQL a store runs. AfterCommit and
 * SteadyTypist both listen through sqlite3_trace_v2, which holds one callback per connection, so
 * only one of them can watch a store at a time, and the store must outlive it. The first acts
 * inside the trace callback itself; the second only queues keys there.
 */
#include "HeldBackInput.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "store/Store.h"

namespace UserInput {

void type(QWindow* window, const QString& text) {
    for (const QChar c : text) {
        if (c == u'\n')
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
        else if (c == u'\b')
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier);
        else if (c == u'\t')
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier);
        else if (c == u'\x1b')
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier);
        else if (c == u' ')
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier);
        else
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void click(QWidget* widget) {
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, widget->rect().center()));
}

void later(std::function<void()> act) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(act), Qt::QueuedConnection);
}

}  // namespace UserInput

AfterCommit::AfterCommit(Store& store, std::function<void()> act) : store_(store), act_(std::move(act)) {
    sqlite3_trace_v2(store_.handle(), SQLITE_TRACE_STMT, &AfterCommit::traced, this);
}

AfterCommit::~AfterCommit() {
    sqlite3_trace_v2(store_.handle(), 0, nullptr, nullptr);
}

int AfterCommit::traced(unsigned, void* self, void*, void* sql) {
    auto* me = static_cast<AfterCommit*>(self);
    if (me->done_) return 0;
    // SQLite reports a statement as it starts, so COMMIT only sets the flag and the statement
    // after it runs the action.
    if (me->committed_) {
        // Set before the call, because statements that act_ runs on the same store come back into
        // this callback.
        me->done_ = true;
        me->act_();
    } else if (qstrcmp(static_cast<const char*>(sql), "COMMIT") == 0) {
        me->committed_ = true;
    }
    return 0;
}

SteadyTypist::SteadyTypist(Store& store, QWindow* window, const QString& text, int keysPerSave)
    : store_(store), window_(window), text_(text), keysPerSave_(keysPerSave) {
    sqlite3_trace_v2(store_.handle(), SQLITE_TRACE_STMT, &SteadyTypist::traced, this);
}

SteadyTypist::~SteadyTypist() {
    sqlite3_trace_v2(store_.handle(), 0, nullptr, nullptr);
}

void SteadyTypist::start() {
    if (typedAll()) return;
    // next_ moves on before the key is delivered, since that key may save at once and enter
    // holdBackNextKeys().
    UserInput::type(window_, text_.mid(next_++, 1));
}

int SteadyTypist::traced(unsigned, void* self, void*, void* sql) {
    if (qstrcmp(static_cast<const char*>(sql), "COMMIT") == 0) static_cast<SteadyTypist*>(self)->holdBackNextKeys();
    return 0;
}

// The keys typed while the save runs come once the program takes input again.
void SteadyTypist::holdBackNextKeys() {
    // With "abcdef" and two keys per save, start() types "a", the first commit queues "b" and "c",
    // the next "d" and "e".
    for (int i = 0; i < keysPerSave_ && !typedAll(); ++i) {
        const QString key = text_.mid(next_++, 1);
        UserInput::later([window = QPointer<QWindow>(window_), key] {
            if (window) UserInput::type(window, key);
        });
    }
}
