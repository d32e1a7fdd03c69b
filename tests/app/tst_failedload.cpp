#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "AnaFrm.h"
#include "ChildWindow.h"
#include "School.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "WindowTable.h"
#include "error/AppError.h"
#include "grid/Grid.h"
#include "text/Clock.h"
#include "widgets/DatePicker.h"

// A window that cannot read the store (here another program writes and holds its lock past the busy
// timeout) shows one error box with the real cause and nothing after it, and never saves what it did
// not read: at opening it closes, and a window that reads again later keeps its save button off.
class TestFailedLoad : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerMenuWindows(); }
    void init();
    void cleanup();

    void everyWindowShowsOneBox_data();
    void everyWindowShowsOneBox();
    void nothingUnreadIsSaved_data();
    void nothingUnreadIsSaved();

private:
    void expectOneBusyBox(const ExpectDialogs& dialogs) const;
    QWidget* shownTopLevel(const QString& name) const;

    std::unique_ptr<TempStore> store_;
    std::unique_ptr<AnaFrm> main_;
};

namespace {
// The month the sheets and the absence entry open on.
const QDate kToday(2024, 3, 12);

// The menu windows that read nothing from the store at opening.
const QList<int> kReadNothing{0, 19, 36};

QString busySentence() {
    return AppError::causeText(AppError::Cause::Busy);
}
}  // namespace

void TestFailedLoad::init() {
    store_ = std::make_unique<TempStore>();
    fillSchool(Baglanti(), SchoolSize{.pupils = 60}, 7);
    // A month sheet for the first teacher, so that a save of an empty one would show.
    const QString teacher = Baglanti().text(QStringLiteral(R"(SELECT "ögretmen" FROM "dersler" ORDER BY rowid)"));
    insertRow("DevamTakip", {{"ögretmen", teacher}, {"yıl", "2024"}, {"ay", "MART"}, {"gün4", "2"}, {"Toplam", "2"}});
    Clock::setToday(kToday);
    main_ = std::make_unique<AnaFrm>();
    main_->resize(1400, 900);
    main_->show();
}

void TestFailedLoad::cleanup() {
    main_.reset();
    flushDeletes();
    store_.reset();
}

void TestFailedLoad::expectOneBusyBox(const ExpectDialogs& dialogs) const {
    QCOMPARE(dialogs.prompts().size(), 1);
    const DialogPrompt& box = dialogs.prompts().first();
    QCOMPARE(box.title, QStringLiteral("HATA UYARISI"));
    QCOMPARE(box.icon, Dialogs::Critical);
    QVERIFY2(box.text.contains(busySentence()), qPrintable(box.text));
}

QWidget* TestFailedLoad::shownTopLevel(const QString& name) const {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

void TestFailedLoad::everyWindowShowsOneBox_data() {
    QTest::addColumn<int>("menu");
    for (int index = -1; index <= 40; ++index)
        if (AnaFrm::hasWindow(index)) QTest::addRow("%d", index) << index;
}

// Every menu window opened while the store is locked: one box naming the lock, no warning drawn from
// the missing data, and the window does not stay.
void TestFailedLoad::everyWindowShowsOneBox() {
    QFETCH(int, menu);
    const QByteArray before = storeContentHash(Baglanti());
    {
        StoreLock lock(StoreLock::Writer);
        ExpectDialogs dialogs;
        if (kReadNothing.contains(menu)) {
            main_->BtnMenu_Click(menu);
            QVERIFY(dialogs.prompts().isEmpty());
            QVERIFY(main_->openWindow(menu));
            return;
        }
        dialogs.press(Dialogs::Ok);
        main_->BtnMenu_Click(menu);
        expectOneBusyBox(dialogs);
        ChildWindow* w = main_->openWindow(menu);
        QVERIFY(!w || w->isClosing());
        flushDeletes();
        QVERIFY(!main_->openWindow(menu));
    }
    QCOMPARE(storeContentHash(Baglanti()), before);
}

void TestFailedLoad::nothingUnreadIsSaved_data() {
    QTest::addColumn<int>("menu");
    QTest::addColumn<QString>("when");  // what reads under the lock
    QTest::addColumn<QString>("save");  // the save button of the window that read
    // At opening: the window closes, there is nothing left to save with.
    QTest::newRow("open slots") << 4 << "opening"
                                << "BtnKaydet";
    QTest::newRow("time chart") << 5 << "opening"
                                << "BtnKaydet";
    QTest::newRow("institution settings") << 1 << "opening"
                                          << "PelidorXPButton1";
    QTest::newRow("group planning") << 8 << "opening"
                                    << "BtnKaydet";
    QTest::newRow("lesson choices by lesson") << 6 << "opening"
                                              << "BtnKaydet";
    QTest::newRow("lesson choices by pupil") << 7 << "opening"
                                             << "BtnKaydet";
    QTest::newRow("timetable notes") << 21 << "opening"
                                     << "TxtAciklama";
    QTest::newRow("month sheet") << 31 << "opening"
                                 << "BtnKaydet";
    QTest::newRow("absence entry") << 16 << "opening"
                                   << "BtnKaydet";
    QTest::newRow("bulk absence entry") << 17 << "opening"
                                        << "BtnKaydet";
    // Small windows opened by a button of their window.
    QTest::newRow("teacher details") << 3 << "helper BtnOgretmenBilgileri Frm4OgretmenBilgiGirisi"
                                     << "BtnKaydet";
    QTest::newRow("pupil phones") << 2 << "helper Command2 Frm2OgrenciTelefon"
                                  << "BtnKaydet";
    QTest::newRow("pupil numbers") << 2 << "helper Command1 Frm2OgrenciSinifNoDegistirme"
                                   << "BtnKaydet";
    // Read again after opening: the window stays, its save stays off until a read succeeds.
    QTest::newRow("month sheet, another month") << 31 << "month"
                                                << "BtnKaydet";
    QTest::newRow("absence entry, a group") << 16 << "group"
                                            << "BtnKaydet";
    QTest::newRow("absence entry, another date") << 16 << "date"
                                                 << "BtnKaydet";
    QTest::newRow("bulk absence entry, a group") << 17 << "group"
                                                 << "BtnKaydet";
}

void TestFailedLoad::nothingUnreadIsSaved() {
    QFETCH(int, menu);
    QFETCH(QString, when);
    QFETCH(QString, save);
    const QByteArray before = storeContentHash(Baglanti());
    ExpectDialogs dialogs;
    if (when == "opening") {
        {
            StoreLock lock(StoreLock::Writer);
            dialogs.press(Dialogs::Ok);
            main_->BtnMenu_Click(menu);
            expectOneBusyBox(dialogs);
        }
        flushDeletes();
        QVERIFY(!main_->openWindow(menu));
        QCOMPARE(storeContentHash(Baglanti()), before);
        return;
    }

    main_->BtnMenu_Click(menu);
    QVERIFY(dialogs.prompts().isEmpty());
    ChildWindow* w = main_->openWindow(menu);
    QVERIFY(w);
    if (when.startsWith("helper")) {
        const QStringList parts = when.split(u' ');
        if (Grid* list = w->findChild<Grid*>(QStringLiteral("GridDersOgretmen")); list && list->rows() > 1)
            list->setRow(1);
        {
            StoreLock lock(StoreLock::Writer);
            dialogs.press(Dialogs::Ok);
            w->findChild<QPushButton*>(parts[1])->click();
            expectOneBusyBox(dialogs);
        }
        flushDeletes();
        QVERIFY(!shownTopLevel(parts[2]));
        QVERIFY(w->isEnabled());
        QCOMPARE(storeContentHash(Baglanti()), before);
        return;
    }

    // A read after opening, under the lock.
    const auto read = [&] {
        if (when == "month") {
            auto* months = w->findChild<QComboBox*>(QStringLiteral("ComboAy"));
            months->setCurrentIndex((months->currentIndex() + 1) % months->count());
        } else if (when == "group") {
            Grid* groups = w->findChild<Grid*>(QStringLiteral("GridDersOgretmen"));
            QVERIFY(groups->rows() > 2);
            clickCell(groups, groups->row() == 2 ? 1 : 2, 2);
        } else {
            auto* date = w->findChild<DatePicker*>(QStringLiteral("DTPtarih"));
            date->setDate(date->date().addDays(7));
        }
    };
    auto* button = w->findChild<QWidget*>(save);
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    {
        StoreLock lock(StoreLock::Writer);
        dialogs.press(Dialogs::Ok);
        read();
        expectOneBusyBox(dialogs);
    }
    QVERIFY(!w->isClosing());
    QVERIFY(!button->isEnabled());
    dialogs.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(dialogs.prompts().isEmpty());
    QCOMPARE(storeContentHash(Baglanti()), before);
    // Read again with the store free: the save is back.
    read();
    QVERIFY(dialogs.prompts().isEmpty());
    QVERIFY(button->isEnabled());
}

QTEST_MAIN(TestFailedLoad)
#include "tst_failedload.moc"
