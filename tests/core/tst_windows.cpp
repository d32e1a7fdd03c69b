#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>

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
