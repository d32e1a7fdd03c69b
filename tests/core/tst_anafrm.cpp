/*
 * Drives the main window the way a user does, from start-up on a new or unusable store through
 * menu tabs, child windows, resizing and closing to the about box. The store path and the
 * connection are global, so a test sets the path before start-up, then closes the store and clears
 * the path when done; Started does this for the tests that need nothing special beforehand. Tests
 * that click on tabs show the window first, and results that settle through the event loop are
 * polled. Message boxes are answered by a button press queued before the step that raises them.
 */
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "AnaFrm.h"
#include "ChildWindow.h"
#include "Frm0Hakkinda.h"
#include "Genel.h"
#include "Kurum.h"
#include "MenuIcons.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "grid/Grid.h"
#include "store/StoreError.h"
#include "text/Text.h"
#include "ucSSTab.h"
#include "widgets/MenuButton.h"

namespace {

// Counts loads across all SampleWindow objects and is not reset between tests, so a test that
// checks it has to zero it first.
int g_loads = 0;

class SampleWindow : public ChildWindow {
public:
    explicit SampleWindow(bool failing = false) : failing_(failing) {
        setObjectName(QStringLiteral("FrmOrnek"));
        setWindowTitle(QStringLiteral("ÖRNEK"));
    }
    // Plays the part of unsaved user input: the text survives only if the same object is shown
    // again instead of a new one.
    QString typed;
    int unloads = 0;

protected:
    void load() override {
        // Counted before the throw, so a failed load counts as well.
        ++g_loads;
        if (failing_) throw StoreError(3021, QStringLiteral("Kayıt yok"));
        setSizeTwips(6000, standardHeightTwips());
    }
    void unload() override { ++unloads; }

private:
    bool failing_;
};

// A started main window on a fresh store of its own.
struct Started {
    // Declared before the window so that it is destroyed after it: members go in reverse order,
    // and the folder is removed only once the window is gone.
    QTemporaryDir dir;
    AnaFrm main;
    // The window member is already constructed when this body runs, so constructing it must not
    // need the path; the store is opened by baslatVeyaBildir, after the path is set.
    Started() {
        resetSharedValues();
        resetInstitutionSettings();
        VeritabaniYolu = dir.filePath(QStringLiteral("datakurs.db"));
        // qFail only records the failure and does not leave the test, so the lines after a failed
        // start still run.
        if (!main.baslatVeyaBildir()) QTest::qFail("start-up failed", __FILE__, __LINE__);
    }
    // Runs before the members are destroyed, so the store file is closed by the time its folder is
    // deleted. Clearing the path keeps the next test from picking up a file that no longer exists.
    ~Started() {
        VeritabaniKapat();
        VeritabaniYolu.clear();
    }
};

// In view on its tab strip: inside the strip, not moved away by it and usable.
bool inView(const QWidget* w) {
    const QWidget* strip = w->parentWidget();
    // Uses isHidden instead of isVisible, because isVisible is false for any child of a window not
    // shown yet, and the start-up test looks at the buttons without showing the window.
    return !w->isHidden() && strip->rect().contains(w->geometry()) && w->isEnabled();
}

// Goes through the indexes upwards and skips those without a button, so the result is always in
// ascending order and expected lists must be sorted the same way.
QList<int> buttonsInView(const AnaFrm& main) {
    QList<int> list;
    for (int i = 0; i <= 36; ++i)
        if (MenuButton* b = main.btnMenu(i); b && inView(b)) list << i;
    return list;
}

// Sends a real mouse click to the middle of the tab's rectangle, so the strip's own hit testing is
// covered too, not just its selection property.
void clickTab(ucSSTab* strip, int tab) {
    const QPoint at = strip->TabRect(tab).center();
    QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, at);
}

}  // namespace

// Qt Test runs the private slots as tests in the order they are declared. A slot ending in _data
// supplies the rows for the slot of the same name, which then runs once per row.
class TestAnaFrm : public QObject {
    Q_OBJECT
private slots:
    // Called before each test function and each data row, so 900 can be opened in any of them. The
    // registration is static and belongs to no particular window, and it is simply repeated every
    // time.
    void init() {
        AnaFrm::registerWindow(900, [] { return new SampleWindow; });
    }

    void startOnAnEmptyStore() {
        Started s;
        AnaFrm& main = s.main;
        // With no school stored the caption ends right after the dash and its space.
        QCOMPARE(main.windowTitle(), QStringLiteral("KURS İŞLEMLERİ - "));
        QCOMPARE(Baglanti().tableNames().size(), 12);
        QCOMPARE(RenkAcikMavi, QColor(192, 192, 255));
        QCOMPARE(IlkTarih.toString(), QString());

        // Placed at the screen's top left, as wide as the screen and 600 twips less high, but never
        // smaller than the least size (the offscreen screen is smaller than that).
        const QRect screen = main.screen()->geometry();
        QCOMPARE(main.pos(), screen.topLeft());
        QCOMPARE(main.width(), std::max(screen.width(), Text::twipsToPixels(AnaFrm::kMinWidthTwips)));
        // The 40 pixels are the 600 twips named above, at 15 twips to the pixel.
        QCOMPARE(main.height(), std::max(screen.height() - 40, Text::twipsToPixels(AnaFrm::kMinHeightTwips)));

        QCOMPARE(main.ucSSTab1()->TabSelIdx(), 0);
        QCOMPARE(main.ucSSTab1()->Caption(), QStringLiteral("BİLGİ GİRİŞİ"));
        QCOMPARE(main.ucSSTab2()->TabSelIdx(), 0);
        QCOMPARE(main.ucSSTab2()->Caption(), QStringLiteral("İŞLEM BASAMAKLARI"));
        QCOMPARE(buttonsInView(main), (QList<int>{0, 1, 2, 3, 4, 5, 32, 36}));

        // One heading row plus 16 numbered steps make the 17 rows, so the row number equals the
        // step number shown in the first column.
        const Grid& g = *main.gridYardim();
        QCOMPARE(g.rows(), 17);
        QCOMPARE(g.cols(), 2);
        QCOMPARE(g.rowTexts(0), (QStringList{QStringLiteral("SIRA"), QStringLiteral("İŞLEM SIRASI")}));
        QVERIFY(g.cellFontBold(0, 1));
        QCOMPARE(g.cellAlignment(0, 0), Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(g.rowTexts(1),
                 (QStringList{QStringLiteral("1"), QStringLiteral("Excel'den öğrenci ve dersleri alın")}));
        QCOMPARE(g.rowTexts(13),
                 (QStringList{QStringLiteral("13"), QStringLiteral("RAPOR: Kurs açma ve görevlendirme onayı ")}));
        QCOMPARE(g.rowTexts(16), (QStringList{QStringLiteral("16"),
                                              QStringLiteral("RAPOR: Kurs Hizmet Puanı Yazısı (Kurs bitiminde)")}));

        QVERIFY(main.lblTarih()->text().startsWith(QStringLiteral("Güncelleme Tarihi: ")));
        QVERIFY(!main.picture1()->isHidden());
        QCOMPARE(main.btnYardim()->caption1(), QStringLiteral("Gizle"));
        QCOMPARE(main.btnYardim()->toolTip(), QStringLiteral("İşlem Basamakları / Yardım"));
    }

    // Sets the store up by hand instead of using Started, because the school's row has to be in
    // the table before the main window starts and builds its caption.
    void captionNamesTheSchool() {
        QTemporaryDir dir;
        resetSharedValues();
        resetInstitutionSettings();
        VeritabaniYolu = dir.filePath(QStringLiteral("datakurs.db"));
        VeritabaniAc();
        TablolariHazirla();
        Baglanti().exec(QStringLiteral("INSERT INTO \"Kurum\" (\"okuladı\") VALUES (?)"),
                        {QStringLiteral("Işıklı Lisesi")});
        // Closed again so that the main window opens the store by itself, as in a normal start.
        VeritabaniKapat();
        AnaFrm main;
        QVERIFY(main.baslatVeyaBildir());
        QCOMPARE(main.windowTitle(), QStringLiteral("KURS İŞLEMLERİ - Işıklı Lisesi"));
        VeritabaniKapat();
        VeritabaniYolu.clear();
    }

    void dateLabelFromTheProgramFile_data() {
        QTest::addColumn<QDateTime>("modified");
        QTest::addColumn<QString>("label");
        QTest::newRow("afternoon") << QDateTime(QDate(2018, 3, 5), QTime(14, 30)) << "Güncelleme Tarihi: 05.03.2018";
        // One second before midnight shows a date that slipped to the next day, for example
        // through a time zone conversion.
        QTest::newRow("just before midnight")
            << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)) << "Güncelleme Tarihi: 31.12.2024";
        // An invalid time means that no file is created at all, and the label then falls back to a
        // fixed date.
        QTest::newRow("no program file") << QDateTime() << "Güncelleme Tarihi: 21.10.2018";
    }
    void dateLabelFromTheProgramFile() {
        QFETCH(QDateTime, modified);
        QFETCH(QString, label);
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("ulvenra"));
        if (modified.isValid()) {
            QFile f(program);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
            // The byte must reach the disk before the time is set. If it were written only on
            // closing, that write would replace the modification time with the present one.
            f.flush();
            QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
        }
        // Checks the label function by itself first; the rest of the test checks that a started
        // window shows the same text.
        QCOMPARE(AnaFrm::tarihEtiketi(program), label);

        resetSharedValues();
        VeritabaniYolu = dir.filePath(QStringLiteral("datakurs.db"));
        AnaFrm main;
        // Has to come before the start, so that the label is built from this file and not from the
        // test program.
        main.setProgramFile(program);
        QVERIFY(main.baslatVeyaBildir());
        QCOMPARE(main.lblTarih()->text(), label);
        VeritabaniKapat();
        VeritabaniYolu.clear();
    }

    void storeThatCannotBeOpened_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder missing") << "missing";
        QTest::newRow("a folder in its place") << "folder";
        QTest::newRow("not a store") << "garbage";
    }
    void storeThatCannotBeOpened() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        resetSharedValues();
        if (kind == QLatin1String("missing")) {
            // Two folder levels are missing, so the file cannot be created by just opening it.
            VeritabaniYolu = dir.filePath(QStringLiteral("yok/yok/datakurs.db"));
        } else if (kind == QLatin1String("folder")) {
            VeritabaniYolu = dir.filePath(QStringLiteral("datakurs.db"));
            QVERIFY(QDir().mkpath(VeritabaniYolu));
        } else {
            VeritabaniYolu = dir.filePath(QStringLiteral("datakurs.db"));
            QFile f(VeritabaniYolu);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file exists and can be read, so the failure has to come from its content and not
            // from the path.
            f.write(QByteArray(2048, 'z'));
        }
        ExpectDialogs dialogs;
        // The press is queued before the start because the message box appears inside
        // baslatVeyaBildir, which has to return without anyone at the screen.
        dialogs.press(Dialogs::Ok);
        AnaFrm main;
        QVERIFY(!main.baslatVeyaBildir());
        // A failed start must not leave a half-opened connection behind, whichever of the three
        // ways it failed.
        QVERIFY(!Baglanti().isOpen());
        QCOMPARE(dialogs.last().icon, Dialogs::Critical);
        QVERIFY(dialogs.last().text.startsWith(QStringLiteral("Veri tabanı açılamadı, program kapatılacak.")));
        VeritabaniYolu.clear();
    }

    void helpToggleSurvivesResize() {
        Started s;
        AnaFrm& main = s.main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.BtnMenu_Click(900);
        ChildWindow* child = main.openWindow(900);
        const QSize childSize = child->subWindow()->size();
        // Width of the child window area while the help strip is still shown; hiding the strip
        // must make it larger.
        const int freeWidth = main.mdiArea()->width();

        main.btnYardim()->click();
        QVERIFY(main.picture1()->isHidden());
        QCOMPARE(main.btnYardim()->caption1(), QStringLiteral("Göster"));
        // Polled, since the new layout takes effect only when events are processed. The child
        // window keeps its own size although the area around it grows.
        QTRY_VERIFY(main.mdiArea()->width() > freeWidth);
        QCOMPARE(child->subWindow()->size(), childSize);

        main.resize(main.width() + 120, main.height() + 90);
        // The menu strip's width depends on the window alone, so the same formula holds with the
        // help strip hidden. The resize must not bring the strip back either.
        QTRY_COMPARE(main.ucSSTab1()->width(), Text::twipsToPixels(main.widthTwips() - 4320 - 600));
        QVERIFY(main.picture1()->isHidden());
        QCOMPARE(main.btnYardim()->caption1(), QStringLiteral("Göster"));

        main.btnYardim()->click();
        QVERIFY(!main.picture1()->isHidden());
        QCOMPARE(main.btnYardim()->caption1(), QStringLiteral("Gizle"));
        // With the help strip back, it and the child window area together fill the window's width
        // exactly.
        QTRY_COMPARE(main.mdiArea()->width() + main.picture1()->width(), main.width());
    }

    void neverSmallerThanItsLeastSize() {
        Started s;
        AnaFrm& main = s.main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.resize(500, 300);
        QTRY_COMPARE(main.widthTwips(), 14760);
        // 10000 twips are 666.67 pixels, so the height ends on a whole pixel near it: 667 pixels
        // are 10005 twips. The range allows for less than one pixel, 15 twips, above the limit.
        // The width needs no such range, as 14760 twips are exactly 984 pixels.
        QVERIFY(main.heightTwips() >= 10000 && main.heightTwips() < 10015);
        main.resize(2000, 1300);
        QTRY_COMPARE(main.size(), QSize(2000, 1300));
    }

    // The parts follow the window: the menu strip's width, the right-hand area, the help strip's and
    // the help grid's heights and the grid's column widths (a margin for the scroll bar until all
    // 17 rows of 480 twips fit).
    void resizeRules_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("col0");
        QTest::addColumn<int>("col1");
        // 667 pixels are 10005 twips. Less 75, 1890 and 700 the help strip gets 7340, and less 975
        // and 100 the grid gets 6265, too little for 17 rows of 480, which need 8160.
        QTest::newRow("least size, scroll bar") << QSize(984, 667) << 538 << 3227;
        // 900 pixels are 13500 twips, which leaves the grid 9760, more than the 8160 needed. The
        // columns then add up to 4035 instead of 3765, so the margin for the scroll bar is 270
        // twips, and both columns shrink in about the same proportion.
        QTest::newRow("all rows fit") << QSize(1400, 900) << 576 << 3459;
    }
    void resizeRules() {
        QFETCH(QSize, size);
        QFETCH(int, col0);
        QFETCH(int, col1);
        Started s;
        AnaFrm& main = s.main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.resize(size);
        QTRY_COMPARE(main.size(), size);
        // Read back from the window instead of being worked out from the requested size, so the
        // formulas below start from the size it really has. At 984 pixels the menu strip gets
        // 14760 - 4320 - 600 = 9840 twips, or 656 pixels.
        const int w = main.widthTwips(), h = main.heightTwips();
        QCOMPARE(main.ucSSTab1()->width(), Text::twipsToPixels(w - 4320 - 600));
        QCOMPARE(main.picture3()->x(), Text::twipsToPixels(w - 4320 - 400));
        const int stripHeight = h - 75 - 1890 - 700;
        QCOMPARE(main.ucSSTab2()->height(), Text::twipsToPixels(stripHeight));
        QCOMPARE(main.gridYardim()->height(), Text::twipsToPixels(stripHeight - 975 - 100));
        QCOMPARE(main.gridYardim()->width(), Text::twipsToPixels(4065));
        QCOMPARE(main.picture2()->height(), Text::twipsToPixels(1890));
        QCOMPARE(main.gridYardim()->colWidth(0), col0);
        QCOMPARE(main.gridYardim()->colWidth(1), col1);
    }

    void closeAnsweredNoKeepsEverything() {
        Started s;
        AnaFrm& main = s.main;
        main.show();
        main.BtnMenu_Click(900);
        // The cast relies on init having registered a SampleWindow for 900.
        auto* child = static_cast<SampleWindow*>(main.openWindow(900));
        ExpectDialogs dialogs;
        dialogs.press(Dialogs::No);
        // close returns false when the window refuses the close event, which is how the answer No
        // shows up here.
        QVERIFY(!main.close());
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(dialogs.last().text, QStringLiteral("Programdan çıkmak istediğinizden emin misiniz?"));
        QCOMPARE(dialogs.last().title, QStringLiteral("PROGRAMI KAPAT"));
        QCOMPARE(dialogs.last().icon, Dialogs::Question);
        QCOMPARE(dialogs.last().buttons, Dialogs::YesNo);
        QVERIFY(main.isVisible());
        // The same pointer shows that the child was neither closed nor replaced, and the unload
        // count that it was not even asked to unload.
        QCOMPARE(main.openWindow(900), child);
        QVERIFY(child->isVisible());
        QCOMPARE(child->unloads, 0);
    }

    void closeAnsweredYesEndsAtOnce() {
        Started s;
        AnaFrm& main = s.main;
        main.show();
        main.BtnMenu_Click(900);
        auto* child = static_cast<SampleWindow*>(main.openWindow(900));
        QSignalSpy childClosed(child, &ChildWindow::closed);
        ExpectDialogs dialogs;
        dialogs.press(Dialogs::Yes);
        // The program's event loop ends with code 0.
        QEventLoop loop;
        // The close is started from inside the loop, because ending the program has an effect only
        // on loops already running.
        QTimer::singleShot(0, &main, [&] { main.close(); });
        // Ends the loop with 99 if the program does not stop, so a failure shows as a wrong code
        // after five seconds instead of a test that hangs.
        QTimer::singleShot(5000, &loop, [&] { loop.exit(99); });
        QCOMPARE(loop.exec(), 0);
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(childClosed.count(), 0);  // no other window is asked or closed first
        QCOMPARE(child->unloads, 0);
    }

    void menuButtonsOpenTheirWindowOnce() {
        Started s;
        AnaFrm& main = s.main;
        AnaFrm::registerWindow(2, [] { return new SampleWindow; });
        AnaFrm::registerWindow(3, [] { return new SampleWindow; });
        main.show();
        // Other tests have loaded sample windows too, so the count starts again here.
        g_loads = 0;
        main.btnMenu(2)->click();
        auto* first = static_cast<SampleWindow*>(main.openWindow(2));
        QVERIFY(first);
        first->typed = QStringLiteral("yazılan");
        main.btnMenu(3)->click();
        QCOMPARE(main.mdiArea()->activeSubWindow(), main.openWindow(3)->subWindow());

        // The second click on the same button must bring the existing window to the front: same
        // object, typed text kept, and two loads for three clicks.
        main.btnMenu(2)->click();
        QCOMPARE(main.openWindow(2), first);
        QCOMPARE(first->typed, QStringLiteral("yazılan"));
        QCOMPARE(main.mdiArea()->activeSubWindow(), first->subWindow());
        QCOMPARE(main.mdiArea()->subWindowList().size(), 2);
        QCOMPARE(g_loads, 2);
    }

    void aWindowWhoseLoadFailsIsDropped() {
        Started s;
        AnaFrm& main = s.main;
        main.show();
        AnaFrm::registerWindow(901, [] { return new SampleWindow(true); });
        ExpectDialogs dialogs;
        dialogs.press(Dialogs::Ok);
        main.BtnMenu_Click(901);
        QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
        // The number thrown by the sample's load has to reach the user in the message.
        QVERIFY(dialogs.last().text.contains(QStringLiteral("3021")));
        QVERIFY(!main.openWindow(901));
        // The empty sub-window may be removed a little later through the event loop, so the count
        // is polled. No blank frame may stay behind once the message is answered.
        QTRY_COMPARE(main.mdiArea()->subWindowList().size(), 0);
        QVERIFY(!dialogs.busy());
    }

    void switchingTabsLeavesChildWindowsAlone() {
        Started s;
        AnaFrm& main = s.main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.BtnMenu_Click(900);
        auto* child = static_cast<SampleWindow*>(main.openWindow(900));
        // An arbitrary position of its own, so that a window put back to a default place would be
        // noticed.
        child->subWindow()->move(40, 30);
        const QRect geometry = child->subWindow()->geometry();
        // Begins away from tab 0, which is selected at start-up, and comes back to it on the way,
        // so each click is a real change of tab.
        for (int tab : {3, 5, 0, 1}) {
            clickTab(main.ucSSTab1(), tab);
            QCOMPARE(main.ucSSTab1()->TabSelIdx(), tab);
            QCOMPARE(main.openWindow(900), child);
            QVERIFY(child->isVisible());
            QCOMPARE(child->subWindow()->geometry(), geometry);
            QCOMPARE(main.mdiArea()->activeSubWindow(), child->subWindow());
        }
        QCOMPARE(child->unloads, 0);
    }

    // Every tab shows its own buttons only, left to right, a small button over its partner.
    void eachTabShowsItsButtons_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("caption");
        // Each inner list is one column from left to right. Two numbers mean two low buttons, the
        // first above the second.
        QTest::addColumn<QList<QList<int>>>("columns");
        QTest::newRow("0") << 0 << "BİLGİ GİRİŞİ" << QList<QList<int>>{{0}, {1}, {2}, {3}, {4}, {5}, {32}, {36}};
        QTest::newRow("1") << 1 << "DERS İŞLEMLERİ" << QList<QList<int>>{{6}, {7}, {8}, {9}, {13}};
        QTest::newRow("2") << 2 << "ÖĞRENCİ KURS İŞLEMLERİ" << QList<QList<int>>{{10, 11}, {12}, {14, 15}};
        QTest::newRow("3") << 3 << "DEVAM-TAKİP" << QList<QList<int>>{{16, 17}, {18}, {31}};
        QTest::newRow("4") << 4 << "DATA İŞLEMLERİ" << QList<QList<int>>{{19}};
        QTest::newRow("5") << 5 << "RAPORLAR"
                           << QList<QList<int>>{{21}, {22, 23}, {24, 25}, {26, 33}, {27, 28}, {29, 30}};
    }
    void eachTabShowsItsButtons() {
        QFETCH(int, tab);
        QFETCH(QString, caption);
        QFETCH(QList<QList<int>>, columns);
        Started s;
        AnaFrm& main = s.main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        clickTab(main.ucSSTab1(), tab);
        QCOMPARE(main.ucSSTab1()->TabSelIdx(), tab);
        QCOMPARE(main.ucSSTab1()->TabCaption(tab), caption);
        QList<int> expected;
        // One less than the smallest valid coordinate, so a first button at the very left edge
        // still passes.
        int lastRight = -1;
        for (const QList<int>& column : columns) {
            expected << column;
            const QRect upper = main.btnMenu(column[0])->geometry();
            QVERIFY2(upper.left() > lastRight, qPrintable(QStringLiteral("button %1").arg(column[0])));
            lastRight = upper.right();
            if (column.size() == 2) {
                const QRect lower = main.btnMenu(column[1])->geometry();
                QCOMPARE(lower.left(), upper.left());
                QVERIFY(lower.top() > upper.bottom());
                // The lower button can be the wider one: 24 is 1665 twips wide and 25 is 1680, or
                // 111 against 112 pixels. The next column has to clear the wider of the two.
                lastRight = std::max(lastRight, lower.right());
            }
        }
        // Order on screen is not index order: on tab 5, button 33 sits under 26 and so comes
        // before 27. Sorting makes the list comparable with buttonsInView.
        std::sort(expected.begin(), expected.end());
        QCOMPARE(buttonsInView(main), expected);
        QVERIFY(main.ucSSTab1()->rect().contains(QRect(0, 0, lastRight, 1)));
        keepScreenshot(&main, QStringLiteral("anafrm_tab%1.png").arg(tab));
    }

    void helpHintsTab() {
        Started s;
        AnaFrm& main = s.main;
        main.resize(1366, 728);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        keepScreenshot(&main, QStringLiteral("anafrm_islem_basamaklari.png"));
        clickTab(main.ucSSTab2(), 1);
        QCOMPARE(main.ucSSTab2()->Caption(), QStringLiteral("YARDIM"));
        QVERIFY(!inView(main.gridYardim()));
        QList<int> tops;
        // Listed in reading order from top to bottom, which differs from the numbers in the names;
        // the positions collected below must not decrease in this order.
        for (const char* name : {"Label4", "Label5", "Label2", "Label3", "Label6", "Label7"}) {
            auto* l = main.ucSSTab2()->findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY(l);
            QVERIFY2(inView(l), name);
            tops << l->y();
        }
        QVERIFY(std::is_sorted(tops.begin(), tops.end()));
        // The text is compared in full, including the two spaces before the word saati.
        QCOMPARE(main.ucSSTab2()->findChild<QLabel*>(QStringLiteral("Label5"))->text(),
                 QStringLiteral("2) Ders saati 4 veya 6 olan dersler için, \"Ders Öğretmen Girişi\"nde derse "
                                "tıklatarak seçin ve \"Ders saati değiştir\" bölümünden  saati arttırın."));
        keepScreenshot(&main, QStringLiteral("anafrm_yardim.png"));
    }

    // The buttons as the menu stores them: tab, size, captions, picture position.
    void menuButtonTable_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("caption1");
        QTest::addColumn<QString>("caption2");
        // Sizes are in twips. Full-height buttons are 1140 high and those stacked in pairs 525 or
        // 540. The indexes 20, 34 and 35 are left out because no button has them.
        const struct {
            int index, tab, width, height;
            const char* caption1;
            const char* caption2;
        } rows[] = {
            {0, 0, 990, 1140, "Excel' den Öğrenci ve Ders Al", ""},
            {1, 0, 840, 1140, "Kurum Bilgileri ", ""},
            {2, 0, 840, 1140, "Öğrenci Ekleme Silme", ""},
            {3, 0, 840, 1140, "Ders ve Öğretmen Girişi", ""},
            {4, 0, 765, 1140, "Gün - Saat Girişi", ""},
            {5, 0, 765, 1140, "Zaman Çizelgesi Girişi", ""},
            {6, 1, 915, 1140, "Derse Öğrenci Seçimi", ""},
            {7, 1, 915, 1140, "Öğrenciye Ders Seçimi", ""},
            {8, 1, 915, 1140, "Ders Grup Oluşturma", ""},
            {9, 1, 915, 1140, "Ders Programı Hazırlama", ""},
            {10, 2, 2790, 540, "Elle Öğrenci Gruplama", ""},
            {11, 2, 2790, 540, "Otomatik Öğrenci Gruplama", ""},
            {12, 2, 915, 1140, "Kurs Çakışmaları", ""},
            {13, 1, 915, 1140, "Derslik Atama", ""},
            {14, 2, 3090, 540, "Kurs Birleştirme", ""},
            {15, 2, 3090, 540, "Kurs Değiştirme - Ekleme - Silme", ""},
            {16, 3, 2175, 525, "Öğrenci Devamsızlık Girişi", ""},
            {17, 3, 2175, 525, "Öğrenci Toplu Devamsızlık Girişi", ""},
            {18, 3, 1215, 1140, "Devamsızlık Sınırını Aşan Öğrenciler", ""},
            {19, 4, 1440, 1140, "Veritabanı Yedekleme ve Temizleme", ""},
            {21, 5, 840, 1140, "Kurs Programı", "Tablo"},
            {22, 5, 1590, 540, "Öğretmen El Programı", ""},
            {23, 5, 1590, 540, "Öğrenci El Programı", ""},
            {24, 5, 1665, 540, "Öğrenci ve Yoklama Listesi", ""},
            {25, 5, 1680, 540, "Toplu Öğrenci Ders Listesi", ""},
            {26, 5, 1515, 540, "Devamsızlık Raporları", ""},
            {27, 5, 2190, 540, "Kurs Açma Ve Görevlendirme Onayı", ""},
            {28, 5, 2190, 540, "Kurs Hizmet Puanı Yazısı / Listesi", ""},
            {29, 5, 1515, 540, "Kurs Ücret Onayı", ""},
            {30, 5, 1515, 540, "İstatistikler", ""},
            {31, 3, 1215, 1140, "Öğretmen Devam Takip İşlemleri", ""},
            {32, 0, 795, 1140, "Derslik Girişi", ""},
            {33, 5, 1515, 540, "Derslik Ders Programı", ""},
            {36, 0, 840, 1140, "Program Hakkında", ""},
        };
        for (const auto& r : rows)
            QTest::newRow(qPrintable(QString::number(r.index)))
                << r.index << r.tab << r.width << r.height << QString::fromUtf8(r.caption1)
                << QString::fromUtf8(r.caption2);
    }
    void menuButtonTable() {
        QFETCH(int, index);
        QFETCH(int, tab);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, caption1);
        QFETCH(QString, caption2);
        // Not started and without a store, since the buttons already exist once the window is
        // constructed.
        AnaFrm main;
        MenuButton* b = main.btnMenu(index);
        QVERIFY(b);
        QCOMPARE(b->objectName(), QStringLiteral("BtnMenu_%1").arg(index));
        QCOMPARE(b->index(), index);
        // The strip lists its controls as BtnMenu(5), while the widget's object name is BtnMenu_5;
        // both forms have to match the index.
        QVERIFY(main.ucSSTab1()->TabControls(tab).contains(QStringLiteral("BtnMenu(%1)").arg(index)));
        QCOMPARE(b->size(), QSize(Text::twipsToPixels(width), Text::twipsToPixels(height)));
        QCOMPARE(b->caption1(), caption1);
        QCOMPARE(b->caption2(), caption2);
        QCOMPARE(b->picturePosition(),
                 height == 1140 ? MenuButton::PicturePosition::Top : MenuButton::PicturePosition::Left);
        // These are the second members of the pairs in eachTabShowsItsButtons_data, so a new pair
        // has to be entered in both places.
        const bool lower = QList<int>{11, 15, 17, 23, 25, 28, 30, 33}.contains(index);
        // Tab 3 places its lower button 15 twips, one pixel, further down than the other tabs. An
        // upper button starts at 450 and is 540 high at most here, so it ends at 990, above the
        // 1050 of the lower row.
        const int top = lower ? (tab == 3 ? 1065 : 1050) : 450;
        QCOMPARE(b->y(), Text::twipsToPixels(top));
        QVERIFY(!b->pictureTrue().isNull());
        QVERIFY(b->toolTip().isEmpty());
        QVERIFY(b->isEnabled());
    }

    // Every button has a picture of its own, drawn (not blank) at any size asked for.
    void menuPictures() {
        const QList<int> indexes = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                    17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 36};
        // Contact sheet with one 52 pixel column per button: the 48 pixel picture at the top, the
        // 24 pixel one below it and the index at the bottom, 100 pixels in height.
        QImage sheet(indexes.size() * 52, 52 + 28 + 20, QImage::Format_ARGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        QSet<qint64> drawings;
        for (int i = 0; i < indexes.size(); ++i) {
            QVERIFY(MenuIcons::hasMenuPicture(indexes[i]));
            const QImage big = MenuIcons::menuPicture(indexes[i], 48).toImage();
            QCOMPARE(big.size(), QSize(48, 48));
            // Counts the pixels that are not fully transparent. More than 300 of the 2304 must be
            // drawn, which rules out a blank or nearly blank picture.
            int inked = 0;
            for (int y = 0; y < 48; ++y)
                for (int x = 0; x < 48; ++x) inked += qAlpha(big.pixel(x, y)) > 0;
            QVERIFY2(inked > 300, qPrintable(QString::number(indexes[i])));
            // Hashes the raw pixels, so two buttons given the same drawing are caught when the
            // second one turns up.
            qint64 hash = qHash(QByteArrayView(reinterpret_cast<const char*>(big.constBits()), big.sizeInBytes()));
            QVERIFY2(!drawings.contains(hash), qPrintable(QString::number(indexes[i])));
            drawings.insert(hash);
            painter.drawImage(i * 52 + 2, 2, big);
            painter.drawPixmap(i * 52 + 12, 54, MenuIcons::menuPicture(indexes[i], 24));
            painter.drawText(QRect(i * 52, 80, 52, 20), Qt::AlignCenter, QString::number(indexes[i]));
        }
        // An index without a button gives a null picture, not a placeholder.
        QVERIFY(MenuIcons::menuPicture(20, 32).isNull());
        // Painting has to be finished before the sheet is saved.
        painter.end();
        if (!artifactsDir().isEmpty()) sheet.save(QDir(artifactsDir()).filePath(QStringLiteral("menu_pictures.png")));
    }

    void indexesWithoutButton() {
        AnaFrm main;
        // The three gaps in the numbering and one index past each end. The total below equals the
        // number of rows in menuButtonTable_data.
        for (int i : {20, 34, 35, 37, -1}) QVERIFY(!main.btnMenu(i));
        QCOMPARE(main.ucSSTab1()->findChildren<MenuButton*>().size(), 34);
    }

    void aboutBox() {
        Started s;
        AnaFrm& main = s.main;
        AnaFrm::registerWindow(36, [] { return new Frm0Hakkinda; });
        main.resize(1366, 728);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const QString text = QStringLiteral(
            "Bu Program;\nDestekleme ve Yetiştirme Kurslarının planlanması, öğrenci gruplarının oluşturulması ve "
            "öğrencilerin bu gruplara dağıtılması amacıyla tasarlanmıştır.\n");
        // The second round shows that the window can be opened again after its own button closed
        // it, with the same text and position.
        for (int round = 0; round < 2; ++round) {
            main.btnMenu(36)->click();
            auto* about = qobject_cast<Frm0Hakkinda*>(main.openWindow(36));
            QVERIFY(about);
            QCOMPARE(about->subWindow()->windowTitle(), QStringLiteral("PROGRAM HAKKINDA"));
            QCOMPARE(about->subWindow()->pos(), QPoint(0, 0));
            QCOMPARE(about->aciklama1()->text(), text);
            // Equal cache keys mean that both windows use the very same icon, not just a similar
            // one.
            QCOMPARE(about->subWindow()->windowIcon().cacheKey(), main.windowIcon().cacheKey());
            if (round == 0) keepScreenshot(&main, QStringLiteral("frm0hakkinda.png"));
            about->command1()->click();
            QTRY_VERIFY(!main.openWindow(36));
        }
    }

    void aboutBoxContactFieldsCannotBeChanged() {
        // Needed although the main window is not used: it sets the store path, which the second
        // field shows.
        Started s;
        Frm0Hakkinda about;
        about.open();
        // Filled so that both paste shortcuts below have something to insert; with an empty
        // clipboard they would prove nothing.
        QApplication::clipboard()->setText(QStringLiteral("yapıştırılan"));
        for (int i = 0; i < 2; ++i) {
            QLineEdit* box = about.txt(i);
            QCOMPARE(box->objectName(), QStringLiteral("txt_%1").arg(i));
            const QString before = box->text();
            QVERIFY(!before.isEmpty());
            box->setFocus();
            // With the cursor at the end Backspace has a character to remove, and after Home so
            // does Delete.
            box->end(false);
            QTest::keyClicks(box, QStringLiteral("abc123 "));
            // Sent as an event carrying its text, because this letter has no place among the plain
            // characters that keyClicks types.
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QStringLiteral("ğ"), Qt::NoModifier);
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClick(box, Qt::Key_Home);
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            // Select all followed by cut would empty an editable field in one go.
            QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
            QCOMPARE(box->text(), before);
        }
        QCOMPARE(about.txt(1)->text(), VeritabaniYolu);
    }
};

// Supplies main with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestAnaFrm)
#include "tst_anafrm.moc"
