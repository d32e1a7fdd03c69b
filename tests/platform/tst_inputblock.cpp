#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "store/Store.h"
#include "store/UserInputBlock.h"

namespace {

// A window as the user sees it: a button that counts its clicks, a field and a count of close requests.
class Window : public QWidget {
public:
    Window() {
        auto* rows = new QVBoxLayout(this);
        button = new QPushButton(QStringLiteral("Kaydet"), this);
        field = new QLineEdit(this);
        rows->addWidget(button);
        rows->addWidget(field);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        resize(300, 120);
    }
    QPushButton* button;
    QLineEdit* field;
    int clicks = 0;
    int closeRequests = 0;

protected:
    void closeEvent(QCloseEvent* event) override {
        ++closeRequests;
        event->ignore();
    }
};

// Lets the message loop run for a while, doing `act` once it runs (as a long action's loop does).
void runLoop(int ms, const std::function<void()>& act) {
    QEventLoop loop;
    QTimer::singleShot(30, act);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The user's click, key and close request as the window system delivers them.
void userActs(Window& w) {
    QWindow* handle = w.windowHandle();
    QTest::mouseClick(handle, Qt::LeftButton, {}, w.button->geometry().center());
    w.field->setFocus();
    QTest::keyClick(handle, Qt::Key_A);
    handle->close();
}

// Input the window system holds back until the program takes events again (the user clicked, typed or
// closed while the program waited for a lock, or while a long loop let only other events through):
// it comes, spontaneous as ever, the next time the program's message loop runs.
void heldBackInput(Window& w) {
    QMetaObject::invokeMethod(
        &w, [&w] { userActs(w); }, Qt::QueuedConnection);
}

}  // namespace

class TestInputBlock : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    // On a shown window with the event loop running: while a write transaction is open no click, key
    // or close request of the user reaches a window; after the commit they do again.
    void noUserInputWhileAWriteIsOpen_shownWindow() {
        Store s;
        s.open(dir_.filePath(QStringLiteral("a.db")));
        s.exec(QStringLiteral("CREATE TABLE t (a TEXT)"));
        Window w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        {
            Transaction tx(s);
            QVERIFY(UserInputBlock::active());
            {
                Transaction inner(s);  // a nested one (a savepoint) keeps the block on
                inner.commit();
            }
            QVERIFY(UserInputBlock::active());
            runLoop(200, [&] { userActs(w); });
            QCOMPARE(w.clicks, 0);
            QCOMPARE(w.field->text(), QString());
            QCOMPARE(w.closeRequests, 0);
            QVERIFY(w.isVisible());
            // What the program does itself still works.
            w.button->click();
            QCOMPARE(w.clicks, 1);
            tx.commit();
        }
        QVERIFY(!UserInputBlock::active());
        runLoop(200, [&] { userActs(w); });
        QCOMPARE(w.clicks, 2);
        QCOMPARE(w.field->text(), QStringLiteral("a"));
        QCOMPARE(w.closeRequests, 1);
    }

    // On a shown window: a click, key or close request made while the write was open but held back by
    // the window system until after it (the program waited for another program's lock) is dropped as
    // well, committed or rolled back: delivered late, a second click on "Kaydet" would save again.
    void inputHeldBackDuringAWriteIsDropped_shownWindow_data() {
        QTest::addColumn<bool>("commit");
        QTest::newRow("committed") << true;
        QTest::newRow("rolled back") << false;
    }
    void inputHeldBackDuringAWriteIsDropped_shownWindow() {
        QFETCH(bool, commit);
        Store s;
        s.open(dir_.filePath(QStringLiteral("d.db")));
        Window w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        {
            Transaction tx(s);
            heldBackInput(w);
            if (commit) tx.commit();
        }
        QVERIFY(!UserInputBlock::active());
        runLoop(100, [] {});
        QCOMPARE(w.clicks, 0);
        QCOMPARE(w.field->text(), QString());
        QCOMPARE(w.closeRequests, 0);
        // what the user does afterwards is taken
        runLoop(200, [&] { userActs(w); });
        QCOMPARE(w.clicks, 1);
        QCOMPARE(w.field->text(), QStringLiteral("a"));
    }

    // A rolled-back or failed transaction gives the input back as well.
    void aRollbackEndsTheBlock() {
        Store s;
        s.open(dir_.filePath(QStringLiteral("b.db")));
        {
            Transaction tx(s);
            QVERIFY(UserInputBlock::active());
        }
        QVERIFY(!UserInputBlock::active());
        try {
            Transaction tx(s);
            s.exec(QStringLiteral("INSERT INTO yok VALUES (1)"));
            tx.commit();
        } catch (const StoreError&) {
        }
        QVERIFY(!UserInputBlock::active());
    }

    // A question the action itself asks (a modal dialog opened while the transaction is open) is answered.
    void aDialogOpenedByTheActionTakesInput_shownWindow() {
        Store s;
        s.open(dir_.filePath(QStringLiteral("c.db")));
        Window w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Transaction tx(s);
        QDialog question(&w);
        auto* yes = new QPushButton(QStringLiteral("Evet"), &question);
        yes->resize(100, 30);
        QObject::connect(yes, &QPushButton::clicked, &question, &QDialog::accept);
        bool gaveUp = false;
        QTimer::singleShot(100, [&] {
            QTest::mouseClick(question.windowHandle(), Qt::LeftButton, {}, yes->geometry().center());
            QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, w.button->geometry().center());
        });
        QTimer::singleShot(3000, &question, [&] {
            gaveUp = true;
            question.reject();
        });
        QCOMPARE(question.exec(), int(QDialog::Accepted));
        QVERIFY(!gaveUp);
        QCOMPARE(w.clicks, 0);  // the window behind it still takes nothing
        tx.commit();
    }
};

QTEST_MAIN(TestInputBlock)
#include "tst_inputblock.moc"
