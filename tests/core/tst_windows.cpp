#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>

#include "AnaFrm.h"
#include "ChildWindow.h"
#include "HelperWindow.h"
#include "TestSupport.h"
#include "store/StoreError.h"

namespace {
int g_loads = 0;

class SampleWindow : public ChildWindow {
public:
    explicit SampleWindow(bool closeOnActivate = false) : closeOnActivate_(closeOnActivate) {
        setObjectName(QStringLiteral("FrmOrnek"));
        setWindowTitle(QStringLiteral("ÖRNEK"));
    }
    QString typed;

protected:
    void load() override {
        ++g_loads;
        setSizeTwips(6000, standardHeightTwips());
    }
    void activate() override {
        if (closeOnActivate_) closeWindow();
    }

private:
    bool closeOnActivate_;
};

// A window wider than any main window's area.
class WideWindow : public ChildWindow {
protected:
    void load() override { setSizeTwips(30000, standardHeightTwips()); }
};

// A window whose parts follow a layout, as the import pages do: a text that takes the room left and
// a button row at its foot.
class LaidOutWindow : public ChildWindow {
public:
    LaidOutWindow() {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QTextEdit(this), 1);
        button = new QPushButton(QStringLiteral("Kapat"), this);
        layout->addWidget(button);
    }
    QPushButton* button;

protected:
    void load() override { fitSizeTwips(12600, 8700); }
};

class SampleHelper : public HelperWindow {
public:
    using HelperWindow::HelperWindow;
    int unloads = 0;
    bool failing = false;

protected:
    void load() override {
        if (failing) throw StoreError(3021, QStringLiteral("Kayıt yok"));
    }
    void unload() override { ++unloads; }
};
}  // namespace

class TestWindows : public QObject {
    Q_OBJECT
private slots:
    void menuOpensOneWindowPerIndex() {
        AnaFrm::registerWindow(901, [] { return new SampleWindow; });
        AnaFrm main;
        main.resize(1200, 900);
        main.show();
        g_loads = 0;
        main.BtnMenu_Click(901);
        auto* w = static_cast<SampleWindow*>(main.openWindow(901));
        QVERIFY(w);
        QCOMPARE(g_loads, 1);
        QVERIFY(w->subWindow());
        QCOMPARE(w->subWindow()->mdiArea(), main.mdiArea());
        QCOMPARE(w->subWindow()->pos(), QPoint(0, 0));
        QCOMPARE(w->subWindow()->windowTitle(), QStringLiteral("ÖRNEK"));
        QVERIFY(!(w->subWindow()->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(w->subWindow()->windowFlags() & Qt::WindowMaximizeButtonHint));
        w->typed = QStringLiteral("yazılan");

        // Another window comes to the front; a second click brings the same window back, load not run again.
        AnaFrm::registerWindow(902, [] { return new SampleWindow; });
        main.BtnMenu_Click(902);
        QCOMPARE(main.mdiArea()->activeSubWindow(), main.openWindow(902)->subWindow());
        main.BtnMenu_Click(901);
        QCOMPARE(main.openWindow(901), w);
        QCOMPARE(w->typed, QStringLiteral("yazılan"));
        QCOMPARE(g_loads, 2);
        QCOMPARE(main.mdiArea()->activeSubWindow(), w->subWindow());
        QCOMPARE(main.mdiArea()->subWindowList().size(), 2);

        // Once closed, the next click loads it afresh.
        w->closeWindow();
        QTRY_VERIFY(!main.openWindow(901));
        main.BtnMenu_Click(901);
        QVERIFY(main.openWindow(901));
        QCOMPARE(g_loads, 3);
    }

    void windowClosingItselfOnActivation() {
        AnaFrm::registerWindow(903, [] { return new SampleWindow(true); });
        AnaFrm main;
        main.show();
        main.BtnMenu_Click(903);
        QTRY_VERIFY(!main.openWindow(903));
        QTRY_COMPARE(main.mdiArea()->subWindowList().size(), 0);
    }

    void buttonWithoutWindowSaysSo() {
        AnaFrm main;
        ExpectDialogs dialogs;
        dialogs.press(Dialogs::Ok);
        main.BtnMenu_Click(999);
        QCOMPARE(dialogs.last().text, QStringLiteral("Bu bölüm henüz hazır değil."));
        QCOMPARE(dialogs.last().title, QStringLiteral("BİLGİ"));
    }

    void helperDisablesItsOpener() {
        SampleWindow opener;
        opener.open();
        auto* helper = new SampleHelper(&opener);
        QSignalSpy closed(helper, &HelperWindow::closed);
        helper->open();
        QVERIFY(!opener.isEnabled());
        QVERIFY(helper->isEnabled());
        QVERIFY(helper->isVisible());
        helper->closeWindow();
        QCOMPARE(closed.count(), 1);
        QVERIFY(opener.isEnabled());
    }

    // On a shown main window: the helper is a tool window held above the main window (a click on the
    // main window cannot hide it) with no minimise or maximise of its own.
    void helperStaysAboveTheMainWindow_shownWindow() {
        AnaFrm::registerWindow(904, [] { return new SampleWindow; });
        AnaFrm main;
        main.resize(1200, 900);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.BtnMenu_Click(904);
        ChildWindow* opener = main.openWindow(904);
        QVERIFY(opener);
        QPointer<SampleHelper> helper = new SampleHelper(opener);
        helper->open();
        QVERIFY(QTest::qWaitForWindowExposed(helper.data()));
        QCOMPARE(helper->windowType(), Qt::Tool);
        QVERIFY(helper->windowHandle());
        QCOMPARE(helper->windowHandle()->transientParent(), main.windowHandle());
        QVERIFY(!(helper->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(helper->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!opener->isEnabled());
        QVERIFY(main.isEnabled());

        // Closing the opener's window through the main window's area takes nothing else along,
        // and the helper goes with its opener.
        opener->closeWindow();
        QTRY_VERIFY(!main.openWindow(904));
        QTRY_VERIFY(!helper);
    }

    // An opener destroyed without closing its helper: the helper closes (its unload() runs once,
    // with no opener left) instead of working on for a window that is gone.
    void helperClosesWhenItsOpenerGoes() {
        auto* opener = new SampleWindow;
        opener->setAttribute(Qt::WA_DeleteOnClose, false);
        opener->open();
        QPointer<SampleHelper> helper = new SampleHelper(opener);
        QSignalSpy closed(helper.data(), &HelperWindow::closed);
        helper->open();
        QVERIFY(helper->isVisible());
        delete opener;
        QCOMPARE(closed.count(), 1);
        QCOMPARE(helper->unloads, 1);
        QVERIFY(!helper->opener());
        QTRY_VERIFY(!helper);
    }

    // The destructor runs no unload() and emits nothing; it gives the opener back.
    void helperDeletedWithoutClosing() {
        SampleWindow opener;
        opener.open();
        auto* helper = new SampleHelper(&opener);
        QSignalSpy closed(helper, &HelperWindow::closed);
        helper->open();
        QVERIFY(!opener.isEnabled());
        delete helper;
        QCOMPARE(closed.count(), 0);
        QVERIFY(opener.isEnabled());
    }

    // On a shown main window at its least size: a child window wider than the area is reached
    // through the area's scroll bar.
    void areaScrollsToAWindowThatDoesNotFit_shownWindow() {
        AnaFrm::registerWindow(905, [] { return new WideWindow; });
        AnaFrm main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.resize(main.minimumSize());
        main.BtnMenu_Click(905);
        QVERIFY(main.openWindow(905));
        QTRY_VERIFY(main.mdiArea()->horizontalScrollBar()->isVisible());
        QScrollBar* bar = main.mdiArea()->horizontalScrollBar();
        QVERIFY(bar->maximum() > 0);
    }

    // A laid-out window fits the part of the area the screen shows (the offscreen screen is smaller
    // than the main window's least size, as with large type), its buttons in reach.
    void laidOutWindowFitsTheArea_shownWindow() {
        AnaFrm::registerWindow(906, [] { return new LaidOutWindow; });
        AnaFrm main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.resize(main.minimumSize());
        QTest::qWait(50);
        main.BtnMenu_Click(906);
        auto* w = static_cast<LaidOutWindow*>(main.openWindow(906));
        QVERIFY(w);
        QWidget* viewport = main.mdiArea()->viewport();
        QRect seen = viewport->rect();
        const QRect screen = main.screen()->availableGeometry();
        seen = seen.intersected(QRect(viewport->mapFromGlobal(screen.topLeft()), screen.size()));
        const QRect button(w->button->mapTo(viewport, QPoint(0, 0)), w->button->size());
        QVERIFY2(seen.contains(button), qPrintable(QStringLiteral("button %1,%2 %3x%4 outside %5x%6")
                                                       .arg(button.x())
                                                       .arg(button.y())
                                                       .arg(button.width())
                                                       .arg(button.height())
                                                       .arg(seen.width())
                                                       .arg(seen.height())));
        QVERIFY(!main.mdiArea()->verticalScrollBar()->isVisible());
    }

    // A helper whose load fails: the error box, the helper goes, its opener is usable again.
    void helperWhoseLoadFails() {
        SampleWindow opener;
        opener.open();
        QPointer<SampleHelper> helper = new SampleHelper(&opener);
        helper->failing = true;
        QSignalSpy closed(helper.data(), &HelperWindow::closed);
        ExpectDialogs dialogs;
        dialogs.press(Dialogs::Ok);
        helper->open();
        QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
        QVERIFY(dialogs.last().text.contains(QStringLiteral("3021")));
        QVERIFY(!dialogs.busy());
        QVERIFY(opener.isEnabled());
        QCOMPARE(closed.count(), 1);
        QTRY_VERIFY(!helper);
    }
};

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
