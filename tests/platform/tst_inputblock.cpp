#include <QCheckBox>
#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <utility>

#include "HeldBackInput.h"
#include "store/Store.h"
#include "store/UserInputBlock.h"
#include "widgets/MenuButton.h"
#include "widgets/WrapButton.h"

namespace {

// A window as the user sees it: a button that counts its clicks, two fields, a multi-line box and a
// count of close requests. Tab goes from the button through the fields to the box.
class Window : public QWidget {
public:
    Window() {
        auto* rows = new QVBoxLayout(this);
        button = new QPushButton(QStringLiteral("Kaydet"), this);
        field = new QLineEdit(this);
        field2 = new QLineEdit(this);
        notes = new QPlainTextEdit(this);
        notes->setTabChangesFocus(true);
        rows->addWidget(button);
        rows->addWidget(field);
        rows->addWidget(field2);
        rows->addWidget(notes);
        button->setObjectName(QStringLiteral("button"));
        field->setObjectName(QStringLiteral("field"));
        field2->setObjectName(QStringLiteral("field2"));
        notes->setObjectName(QStringLiteral("notes"));
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        resize(300, 220);
    }
    QWidget* named(const QString& name) {
        for (QWidget* w : std::initializer_list<QWidget*>{button, field, field2, notes})
            if (w->objectName() == name) return w;
        return nullptr;
    }
    QPushButton* button;
    QLineEdit* field;
    QLineEdit* field2;
    QPlainTextEdit* notes;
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

// Held-back input as a script: every character typed into whatever has the keyboard (UserInput::type),
// "\x01" a click on the button.
void play(Window& w, const QString& script) {
    for (const QChar c : script) {
        if (c == u'\x01')
            UserInput::click(w.button);
        else
            UserInput::type(w.windowHandle(), QString(c));
    }
}

// A table in the store for boxes that save.
void makeTable(Store& s) {
    s.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS t (a TEXT)"));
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

    // On a shown window: keys typed into a box while a write was open reach the box once the write is
    // over, in order (a box that saves as it is typed lost letters). From the first held-back input that
    // would act on, it and all after it are dropped: a click, Enter in a one-line box, Escape, a key on a
    // button. Tab moves on, and the keys after it are judged where it took the focus.
    void keysHeldBackDuringAWrite_shownWindow_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QStringList>("boxes");  // field, field2, notes
        QTest::addColumn<int>("clicks");
        QTest::newRow("typed into a box")
            << "field" << u"Işık Çağ 12"_qs << QStringList{u"Işık Çağ 12"_qs, "", ""} << 0;
        QTest::newRow("corrected") << "field" << u"abx\bc"_qs << QStringList{"abc", "", ""} << 0;
        QTest::newRow("lines of a multi-line box")
            << "notes" << u"Öz\nİnce\n"_qs << QStringList{"", "", u"Öz\nİnce\n"_qs} << 0;
        QTest::newRow("Tab moves on") << "field" << u"ab\tcd\tef"_qs << QStringList{"ab", "cd", "ef"} << 0;
        QTest::newRow("a click ends it") << "field"
                                         << u"ab\x01"
                                            "cd"_qs
                                         << QStringList{"ab", "", ""} << 0;
        QTest::newRow("Enter in a one-line box ends it") << "field" << u"ab\ncd"_qs << QStringList{"ab", "", ""} << 0;
        QTest::newRow("Escape ends it") << "notes"
                                        << u"ab\x1b"
                                           "cd"_qs
                                        << QStringList{"", "", "ab"} << 0;
        QTest::newRow("Space on a button") << "button" << u" \tab"_qs << QStringList{"", "", ""} << 0;
        QTest::newRow("Enter on a button") << "button" << u"\n\tab"_qs << QStringList{"", "", ""} << 0;
        QTest::newRow("Tab onto a button, then Space") << "notes" << u"ab\t cd"_qs << QStringList{"", "", "ab"} << 0;
    }
    void keysHeldBackDuringAWrite_shownWindow() {
        QFETCH(QString, focus);
        QFETCH(QString, held);
        QFETCH(QStringList, boxes);
        QFETCH(int, clicks);
        Store s;
        s.open(dir_.filePath(QStringLiteral("e.db")));
        Window w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.named(focus)->setFocus();
        {
            Transaction tx(s);
            UserInput::later([&] { play(w, held); });
            tx.commit();
        }
        runLoop(100, [] {});
        QCOMPARE((QStringList{w.field->text(), w.field2->text(), w.notes->toPlainText()}), boxes);
        QCOMPARE(w.clicks, clicks);
        // What the user does afterwards is taken.
        runLoop(200, [&] { UserInput::click(w.button); });
        QCOMPARE(w.clicks, clicks + 1);
    }

    // On a shown window: typing steadily into a box that saves every change loses no key, however long a
    // save lasts against the typing: the keys typed meanwhile come after it, in order, and the store
    // holds what the box shows.
    void typingIntoABoxThatSavesEveryChange_shownWindow_data() {
        QTest::addColumn<int>("keysPerSave");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a save quicker than a key") << 1 << u"Deneme yazisi bir iki"_qs << u"Deneme yazisi bir iki"_qs;
        QTest::newRow("6-7 keys a second, saves of 150-190 ms")
            << 2 << u"Deneme yazısı bir iki"_qs << u"Deneme yazısı bir iki"_qs;
        QTest::newRow("15 ms a key, saves of 150 ms") << 10 << u"Kurs saatleri değişti.\nİkinci satır: Çağ Özx\b."_qs
                                                      << u"Kurs saatleri değişti.\nİkinci satır: Çağ Öz."_qs;
    }
    void typingIntoABoxThatSavesEveryChange_shownWindow() {
        QFETCH(int, keysPerSave);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Store s;
        s.open(dir_.filePath(QStringLiteral("f.db")));
        makeTable(s);
        s.exec(QStringLiteral("DELETE FROM t"));
        s.exec(QStringLiteral("INSERT INTO t VALUES ('')"));
        Window w;
        QObject::connect(w.notes, &QPlainTextEdit::textChanged, [&] {
            Transaction tx(s);
            s.exec(QStringLiteral("UPDATE t SET a = ?"), {w.notes->toPlainText()});
            tx.commit();
        });
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.notes->setFocus();
        SteadyTypist typist(s, w.windowHandle(), typed, keysPerSave);
        typist.start();
        QTRY_VERIFY(typist.typedAll());
        runLoop(100, [] {});
        QCOMPARE(w.notes->toPlainText(), shown);
        QCOMPARE(s.text(QStringLiteral("SELECT a FROM t")), shown);
    }

    // On a shown window: a click held back while a button's handler ran on after its write (refilling
    // its lists) is dropped as one held back during the write: two quick clicks on "Kaydet" save once.
    // A click after the handler returned is taken.
    void aClickHeldBackWhileTheHandlerRunsOnIsDropped_shownWindow() {
        Store s;
        s.open(dir_.filePath(QStringLiteral("g.db")));
        makeTable(s);
        s.exec(QStringLiteral("DELETE FROM t"));
        Window w;
        bool second = true;
        QObject::connect(w.button, &QPushButton::clicked, [&] {
            {
                Transaction tx(s);
                s.exec(QStringLiteral("INSERT INTO t VALUES ('x')"));
                tx.commit();
            }
            // The lists are refilled: the second click comes meanwhile.
            if (std::exchange(second, false)) UserInput::later([&] { UserInput::click(w.button); });
        });
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        UserInput::click(w.button);
        runLoop(100, [] {});
        QCOMPARE(s.text(QStringLiteral("SELECT count(*) FROM t")), QStringLiteral("1"));
        UserInput::click(w.button);
        runLoop(100, [] {});
        QCOMPARE(s.text(QStringLiteral("SELECT count(*) FROM t")), QStringLiteral("2"));
    }

    // On a shown window: a window that its button's handler closes after the write closes (the
    // program's own close comes through the window system as the user's does).
    void aWindowItsHandlerClosesAfterAWriteCloses_shownWindow() {
        Store s;
        s.open(dir_.filePath(QStringLiteral("h.db")));
        QWidget w;
        auto* rows = new QVBoxLayout(&w);
        auto* button = new QPushButton(QStringLiteral("Kaydet ve Kapat"), &w);
        rows->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, [&] {
            {
                Transaction tx(s);
                tx.commit();
            }
            w.close();
        });
        w.resize(200, 80);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        UserInput::click(button);
        QVERIFY(!w.isVisible());
    }

    // On a shown window: Enter on a focused button presses it once, as Space does (and as Enter does on
    // Windows): a push button of a window, the two-line menu button, the caption that wraps. A dialog's
    // button that takes Enter itself is pressed once, not twice; a check box is not ticked by it, and
    // Enter in a box presses no button.
    void enterPressesTheFocusedButton_shownWindow_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("held");  // the key held down: it repeats
        QTest::addColumn<int>("presses");
        QTest::newRow("push button") << "push" << int(Qt::Key_Return) << false << 1;
        QTest::newRow("push button, Enter of the keypad") << "push" << int(Qt::Key_Enter) << false << 1;
        QTest::newRow("push button, Space") << "push" << int(Qt::Key_Space) << false << 1;
        QTest::newRow("push button, Enter held down") << "push" << int(Qt::Key_Return) << true << 1;
        QTest::newRow("menu button") << "menu" << int(Qt::Key_Return) << false << 1;
        QTest::newRow("wrapping caption") << "wrap" << int(Qt::Key_Return) << false << 1;
        QTest::newRow("a dialog's button") << "dialog" << int(Qt::Key_Return) << false << 1;
        QTest::newRow("check box") << "check" << int(Qt::Key_Return) << false << 0;
        QTest::newRow("a box beside a button") << "box" << int(Qt::Key_Return) << false << 0;
    }
    void enterPressesTheFocusedButton_shownWindow() {
        QFETCH(QString, kind);
        QFETCH(int, key);
        QFETCH(bool, held);
        QFETCH(int, presses);
        std::unique_ptr<QWidget> host(kind == u"dialog" ? new QDialog : new QWidget);
        auto* rows = new QVBoxLayout(host.get());
        QAbstractButton* button = nullptr;
        if (kind == u"menu") {
            auto* menu = new MenuButton(3, host.get());
            menu->setCaption1(QStringLiteral("Kurs Programı"));
            button = menu;
        } else if (kind == u"wrap") {
            button = new WrapButton(QStringLiteral("ÖĞRENCİLERİ PROGRAMA YERLEŞTİR"), host.get());
        } else if (kind == u"check") {
            button = new QCheckBox(QStringLiteral("Tümü"), host.get());
        } else {
            button = new QPushButton(QStringLiteral("Kaydet"), host.get());
        }
        auto* box = new QLineEdit(host.get());
        rows->addWidget(button);
        rows->addWidget(box);
        int pressed = 0;
        QObject::connect(button, &QAbstractButton::clicked, [&] { ++pressed; });
        host->resize(300, 120);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        host->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host.get()));
        QWidget* focus = kind == u"box" ? static_cast<QWidget*>(box) : button;
        focus->setFocus();
        QTRY_VERIFY(focus->hasFocus());
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
        QWindow* window = host->windowHandle();
        if (held) {
            QTest::sendKeyEvent(QTest::Press, window, Qt::Key(key), text, Qt::NoModifier);
            for (int i = 0; i < 3; ++i) QTest::simulateEvent(window, true, key, Qt::NoModifier, text, true);
            QTest::sendKeyEvent(QTest::Release, window, Qt::Key(key), text, Qt::NoModifier);
        } else {
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key(key), text, Qt::NoModifier);
        }
        QCoreApplication::processEvents();
        QCOMPARE(pressed, presses);
        if (kind == u"check") QVERIFY(!static_cast<QCheckBox*>(button)->isChecked());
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
