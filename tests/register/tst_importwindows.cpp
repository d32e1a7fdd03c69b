#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "AnaFrm.h"
#include "Frm3ExcelMenu.h"
#include "Frm3Excell.h"
#include "Frm3Excell2.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "grid/Grid.h"

namespace {

QString fixture(const QString& name) {
    return fixturePath(QStringLiteral("workbook/") + name);
}

template <typename T>
T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c) qFatal("no control %s", name);
    return c;
}

QStringList listItems(QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
}

}  // namespace

class TestImportWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<TempStore> store_;
    std::unique_ptr<AnaFrm> main_;

    // Opens a wizard through the menu and the choice window.
    template <typename W>
    W* openWizard(bool newer) {
        main_->BtnMenu_Click(0);
        auto* menu = qobject_cast<Frm3ExcelMenu*>(main_->openWindow(0));
        if (!menu) return nullptr;
        (newer ? child<QRadioButton>(menu, "Option1") : child<QRadioButton>(menu, "Option2"))->setChecked(true);
        child<QPushButton>(menu, "BtnDevam")->click();
        return main_->findChild<W*>();
    }

    // Page 2, a workbook opened and a sheet picked (a fixture's name, or a path).
    void openWorkbook(ImportWizard* w, const QString& file, const QString& sheet) {
        ExpectDialogs d;
        d.chooseFile(file.contains(u'/') ? file : fixture(file));
        while (w->page() < 2) w->ileriButon_Click();
        child<QPushButton>(w, "PelidorXPButton3")->click();
        QListWidget* list = child<QListWidget>(w, "List1");
        const auto found = list->findItems(sheet, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        list->setCurrentItem(found.first());
        w->ileriButon_Click();
        QCOMPARE(w->page(), 3);
    }

    void display(ImportWizard* w) {
        ExpectDialogs d;
        d.press(Dialogs::Ok);
        child<QPushButton>(w, "PelidorXPButton4")->click();
        QCOMPARE(d.prompts().size(), 1);
        QCOMPARE(d.last().text, ImportWizard::displayMessage());
        QCOMPARE(d.last().title, u"BİLGİ"_qs);
    }

private slots:
    // Without the fixtures every test would end in an exception: say where they were looked for instead.
    void initTestCase() {
        const QString probe = fixturePath(QStringLiteral("workbook/yeni.xlsx"));
        QVERIFY2(QFileInfo::exists(probe), qPrintable(QStringLiteral("fixtures not found: ") + probe));
    }
    void init() {
        store_ = std::make_unique<TempStore>();
        AnaFrm::registerWindow(0, [] { return new Frm3ExcelMenu; });
        main_ = std::make_unique<AnaFrm>();
        main_->resize(1280, 960);
        main_->show();
    }
    void cleanup() {
        main_.reset();
        store_.reset();
    }

    // Menu button 0 opens the choice; the choice opens the wizard of the layout and closes itself;
    // choosing again shows the same window unchanged.
    void choiceWindow() {
        main_->BtnMenu_Click(0);
        auto* menu = qobject_cast<Frm3ExcelMenu*>(main_->openWindow(0));
        QVERIFY(menu);
        QCOMPARE(menu->windowTitle(), u"EXCELL' DEN VERİ ALMA İŞLEMLERİ"_qs);
        QVERIFY(child<QRadioButton>(menu, "Option1")->isChecked());
        keepScreenshot(menu->subWindow(), QStringLiteral("import_choice.png"));
        QPointer<Frm3ExcelMenu> menuGone(menu);
        child<QPushButton>(menu, "BtnDevam")->click();
        QTRY_VERIFY(menuGone.isNull());
        auto* newer = main_->findChild<Frm3Excell2*>();
        QVERIFY(newer);
        QCOMPARE(newer->windowTitle(), u"EXCELL' den VERİ ALMA İŞLEMİ"_qs);
        newer->ileriButon_Click();

        auto* older = openWizard<Frm3Excell>(false);
        QVERIFY(older);
        QCOMPARE(older->page(), 1);
        keepScreenshot(older->subWindow(), QStringLiteral("import_older_page1.png"));
        QCOMPARE(openWizard<Frm3Excell2>(true), newer);
        QCOMPARE(main_->findChildren<Frm3Excell2*>().size(), 1);
        QCOMPARE(newer->page(), 2);  // kept its page

        main_->BtnMenu_Click(0);
        auto* menu2 = main_->openWindow(0);
        QPointer<QWidget> gone(menu2);
        child<QPushButton>(menu2, "Btniptal")->click();
        QTRY_VERIFY(gone.isNull());

        QPointer<Frm3Excell> olderGone(older);
        child<QPushButton>(older, "KapatButon")->click();
        QTRY_VERIFY(olderGone.isNull());
    }

    void pagesAndButtons() {
        auto* w = openWizard<Frm3Excell2>(true);
        QPushButton* geri = child<QPushButton>(w, "GeriButon");
        QPushButton* ileri = child<QPushButton>(w, "ileriButon");
        QVERIFY(!geri->isEnabled());
        QVERIFY(!child<QPushButton>(w, "PelidorXPButton6")->isEnabled());
        QVERIFY(!child<QCheckBox>(w, "CBoxTumu")->isEnabled());
        QVERIFY(child<QWidget>(w, "Frame1")->isVisible());
        ileri->click();
        QCOMPARE(w->page(), 2);
        QVERIFY(geri->isEnabled());
        {
            ExpectDialogs d;
            d.press(Dialogs::Ok);
            ileri->click();
            QCOMPARE(d.last().text, u"Excell sayfa adını seçiniz."_qs);
            QCOMPARE(d.last().title, u"UYARI"_qs);
            QCOMPARE(d.last().icon, Dialogs::Information);
        }
        QCOMPARE(w->page(), 2);
        geri->click();
        QCOMPARE(w->page(), 1);
        QVERIFY(!geri->isEnabled());
    }

    // Sheets of type 3 are listed even when empty, others only when they hold a cell; a cancelled
    // re-open empties the list but keeps the path and the sheet, which the display then reads.
    void openAction() {
        auto* w = openWizard<Frm3Excell2>(true);
        w->ileriButon_Click();
        QListWidget* list = child<QListWidget>(w, "List1");
        {
            ExpectDialogs d;
            d.chooseFile(fixture("sayfalar.xlsx"));
            child<QPushButton>(w, "PelidorXPButton3")->click();
            QCOMPARE(d.prompts().first().title, u"EXCEL DOSYASI AÇ"_qs);
            QCOMPARE(d.prompts().first().text, u"Excel Dosyası(*.xls;*.xlsx)|*.xls;*.xlsx|"_qs);
        }
        QCOMPARE(listItems(list), (QStringList{"Dolu", "Makro", "Son"}));
        QCOMPARE(child<QLineEdit>(w, "Text2")->text(), u"Dolu"_qs);

        {
            ExpectDialogs d;
            d.chooseFile(fixture("yeni.xls"));
            child<QPushButton>(w, "PelidorXPButton3")->click();
        }
        QCOMPARE(listItems(list), (QStringList{u"Öğrenci Tercihleri"_qs, u"B1 Boş"_qs, u"Boşluklu"_qs, u"A1 Boş"_qs}));
        {
            ExpectDialogs d;
            d.cancelFile();
            child<QPushButton>(w, "PelidorXPButton3")->click();
        }
        QCOMPARE(list->count(), 0);
        QCOMPARE(child<QPlainTextEdit>(w, "Text1")->toPlainText(), fixture("yeni.xls"));
        QCOMPARE(child<QLineEdit>(w, "Text2")->text(), u"Öğrenci Tercihleri"_qs);
        w->ileriButon_Click();
        display(w);
        QCOMPARE(w->grid()->rows(), 7);
    }

    // A file that is no workbook: the error box, the window usable, the list empty.
    void openActionError() {
        auto* w = openWizard<Frm3Excell>(false);
        w->ileriButon_Click();
        ExpectDialogs d;
        d.chooseFile(fixture("kesik.xlsx"));
        d.press(Dialogs::Ok);
        child<QPushButton>(w, "PelidorXPButton3")->click();
        QCOMPARE(d.last().title, u"HATA UYARISI"_qs);
        QCOMPARE(d.last().icon, Dialogs::Critical);
        QVERIFY(d.last().text.startsWith(u"HATA OLUŞTU: \r\nHata kodu: 1003\r\nHata Adı: "_qs));
        QVERIFY(w->isEnabled());
        QCOMPARE(child<QListWidget>(w, "List1")->count(), 0);
    }

    void displayNewer() {
        auto* w = openWizard<Frm3Excell2>(true);
        keepScreenshot(w->subWindow(), QStringLiteral("import_newer_page1.png"));
        openWorkbook(w, "yeni.xlsx", u"Öğrenci Tercihleri"_qs);
        display(w);
        Grid* g = w->grid();
        QCOMPARE(g->rows(), 7);
        QCOMPARE(g->cols(), 13);
        QCOMPARE(g->fixedRows(), 1);
        QCOMPARE(g->frozenCols(), 3);
        QCOMPARE(g->text(0, 6), u"Matematik"_qs);
        QCOMPARE(g->text(1, 0), u"101"_qs);
        QCOMPARE(g->checkedCount(0), 6);
        QCOMPARE(g->cellChecked(0, 0), Grid::Check::None);
        QVERIFY(child<QCheckBox>(w, "CBoxTumu")->isChecked());
        QVERIFY(child<QCheckBox>(w, "CBoxTumu")->isEnabled());
        QVERIFY(child<QPushButton>(w, "PelidorXPButton6")->isEnabled());
        QVERIFY(w->isEnabled());
        QCoreApplication::processEvents();
        keepScreenshot(w->subWindow(), QStringLiteral("import_newer_page3.png"));
        w->GeriButon_Click();
        QCoreApplication::processEvents();
        keepScreenshot(w->subWindow(), QStringLiteral("import_newer_page2.png"));
        w->ileriButon_Click();

        // 12 columns or fewer: none frozen
        w->GeriButon_Click();
        child<QListWidget>(w, "List1")->setCurrentRow(2);  // Boşluklu
        w->ileriButon_Click();
        display(w);
        QCOMPARE(g->cols(), 5);
        QCOMPARE(g->frozenCols(), 0);
    }

    // A missing sheet and an empty A1 end in the error box; the window is usable again, and the grid
    // is emptied and the transfer button disabled: the rows shown before are never transferred as if
    // they were the newly selected sheet's.
    void displayErrorsClearTheRows() {
        auto* w = openWizard<Frm3Excell2>(true);
        openWorkbook(w, "yeni.xlsx", u"Öğrenci Tercihleri"_qs);
        display(w);
        Grid* g = w->grid();
        QPushButton* transfer = child<QPushButton>(w, "PelidorXPButton6");
        QVERIFY(transfer->isEnabled());

        // a path typed by hand to a workbook without the selected sheet
        child<QPlainTextEdit>(w, "Text1")->setPlainText(fixture("eski.xlsx"));
        {
            ExpectDialogs d;
            d.press(Dialogs::Ok);
            child<QPushButton>(w, "PelidorXPButton4")->click();
            QCOMPARE(d.last().title, u"HATA UYARISI"_qs);
            QVERIFY(d.last().text.contains(u"Öğrenci Tercihleri"_qs));
        }
        QVERIFY(w->isEnabled());
        QCOMPARE(g->rows(), 1);
        QCOMPARE(g->cols(), 0);
        QVERIFY(!transfer->isEnabled());
        QVERIFY(!child<QCheckBox>(w, "CBoxTumu")->isEnabled());

        // shown again, then another sheet whose A1 is empty
        child<QPlainTextEdit>(w, "Text1")->setPlainText(fixture("yeni.xlsx"));
        display(w);
        QCOMPARE(g->rows(), 7);
        QVERIFY(transfer->isEnabled());
        w->GeriButon_Click();
        child<QListWidget>(w, "List1")->setCurrentRow(3);  // A1 Boş
        w->ileriButon_Click();
        {
            ExpectDialogs d;
            d.press(Dialogs::Ok);
            child<QPushButton>(w, "PelidorXPButton4")->click();
            QCOMPARE(d.last().title, u"HATA UYARISI"_qs);
            QVERIFY(d.last().text.contains(u"A1"_qs));
        }
        QVERIFY(w->isEnabled());
        QCOMPARE(g->rows(), 1);
        QVERIFY(!transfer->isEnabled());
        QVERIFY(!w->isBusy());
        QCOMPARE(countRows("ögrenciler"), 0);

        // the older layout keeps its headings
        auto* older = openWizard<Frm3Excell>(false);
        openWorkbook(older, "eski.xlsx", "Sayfa1");
        display(older);
        child<QPlainTextEdit>(older, "Text1")->setPlainText(fixture("yeni.xlsx"));
        {
            ExpectDialogs d;
            d.press(Dialogs::Ok);
            child<QPushButton>(older, "PelidorXPButton4")->click();
            QCOMPARE(d.last().title, u"HATA UYARISI"_qs);
        }
        QCOMPARE(older->grid()->rows(), 1);
        QCOMPARE(older->grid()->text(0, 3), u"ÖĞRENCİ AD SOYAD"_qs);
        QVERIFY(!child<QPushButton>(older, "PelidorXPButton6")->isEnabled());
    }

    // The workbook read for the sheet list is the one displayed, as long as its file is as it was;
    // a file written since is read again.
    void displayKeepsTheOpenedWorkbook() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kitap.xlsx"));
        QVERIFY(QFile::copy(fixture("yeni.xlsx"), path));
        QFile original(path);
        QVERIFY(original.open(QIODevice::ReadWrite));
        const QByteArray bytes = original.readAll();
        const QDateTime written = QDateTime::currentDateTime().addSecs(-100);  // whole seconds: it can be put back
        QVERIFY(original.setFileTime(QDateTime::fromSecsSinceEpoch(written.toSecsSinceEpoch()),
                                     QFileDevice::FileModificationTime));
        original.close();

        auto* w = openWizard<Frm3Excell2>(true);
        openWorkbook(w, path, u"Öğrenci Tercihleri"_qs);
        // the same file written over with other bytes of the same size, its time put back: not read again
        QByteArray other = bytes;
        other.fill('x');
        const auto rewrite = [&](const QByteArray& content, const QDateTime& time) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QCOMPARE(f.write(content), content.size());
            QVERIFY(f.flush());
            QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
        };
        rewrite(other, QDateTime::fromSecsSinceEpoch(written.toSecsSinceEpoch()));
        display(w);
        QCOMPARE(w->grid()->rows(), 7);
        // its time changed: read again, and now it is no workbook
        rewrite(other, written.addSecs(10));
        {
            ExpectDialogs d;
            d.press(Dialogs::Ok);
            child<QPushButton>(w, "PelidorXPButton4")->click();
            QCOMPARE(d.last().title, u"HATA UYARISI"_qs);
            QVERIFY(d.last().text.contains(u"1002"_qs));
        }
        QCOMPARE(w->grid()->rows(), 1);
        // the workbook back: read again and shown
        rewrite(bytes, written.addSecs(20));
        display(w);
        QCOMPARE(w->grid()->rows(), 7);
    }

    void ticks() {
        auto* w = openWizard<Frm3Excell>(false);
        openWorkbook(w, "eski.xlsx", "Sayfa1");
        display(w);
        Grid* g = w->grid();
        QCOMPARE(g->rows(), 6);
        QCOMPARE(g->text(3, 1), u"3"_qs);
        QCOMPARE(g->checkedCount(0), 5);
        QCoreApplication::processEvents();
        keepScreenshot(w->subWindow(), QStringLiteral("import_older_page3.png"));
        QPushButton* transfer = child<QPushButton>(w, "PelidorXPButton6");
        QCheckBox* all = child<QCheckBox>(w, "CBoxTumu");
        all->click();
        QCOMPARE(g->checkedCount(0), 0);
        QVERIFY(!transfer->isEnabled());
        clickCell(g, 2, 0);
        QVERIFY(g->isChecked(2, 0));
        QVERIFY(transfer->isEnabled());
        clickCell(g, 2, 3);  // another column changes no tick
        QVERIFY(g->isChecked(2, 0));
        clickCell(g, 0, 0);  // the heading row neither
        QCOMPARE(g->checkedCount(0), 1);
        QCOMPARE(g->text(1, 1), u"1"_qs);  // and sorts nothing
        clickCell(g, 2, 0);                // unticking the only ticked row
        QVERIFY(!transfer->isEnabled());
        all->click();
        QCOMPARE(g->checkedCount(0), 5);
        QVERIFY(transfer->isEnabled());
    }

    // Older layout: a second display replaces the rows and numbers them from 1 again; a sheet of a
    // heading row alone leaves the heading row and the transfer button disabled.
    void olderRedisplay() {
        auto* w = openWizard<Frm3Excell>(false);
        openWorkbook(w, "eski.xls", "Sayfa1");
        display(w);
        Grid* g = w->grid();
        clickCell(g, 1, 0);
        display(w);
        QCOMPARE(g->rows(), 6);
        QStringList numbers;
        for (int r = 1; r < g->rows(); ++r) numbers << g->text(r, 1);
        QCOMPARE(numbers, (QStringList{"1", "2", "3", "4", "5"}));
        QCOMPARE(g->checkedCount(0), 5);

        w->GeriButon_Click();
        QListWidget* list = child<QListWidget>(w, "List1");
        list->setCurrentItem(list->findItems(u"Başlık"_qs, Qt::MatchExactly).first());
        w->ileriButon_Click();
        display(w);
        QCOMPARE(g->rows(), 1);
        QCOMPARE(g->text(0, 3), u"ÖĞRENCİ AD SOYAD"_qs);
        QVERIFY(!child<QPushButton>(w, "PelidorXPButton6")->isEnabled());
    }

    // The transfer button writes the ticked rows and tells how it went; a second transfer adds nothing.
    void transferButton() {
        auto* w = openWizard<Frm3Excell>(false);
        openWorkbook(w, "eski.xls", "Sayfa1");
        display(w);
        clickCell(w->grid(), 4, 0);  // untick the "Hazırlık" row: every ticked row can be written
        QVERIFY(!w->grid()->isChecked(4, 0));
        {
            ExpectDialogs d;
            d.press(Dialogs::Ok);
            child<QPushButton>(w, "PelidorXPButton6")->click();
            QCOMPARE(d.last().text, u"Aktarma işlemi başarıyla tamamlandı..."_qs);
            QCOMPARE(d.last().title, u"BİLGİ"_qs);
            QCOMPARE(d.last().icon, Dialogs::Information);
        }
        const int offerings = countRows("dersler"), pupils = countRows("ögrenciler"),
                  enrolments = countRows("ögrencidersleri");
        QVERIFY(offerings > 0);
        {
            ExpectDialogs d;
            d.press(Dialogs::Ok);
            child<QPushButton>(w, "PelidorXPButton6")->click();
        }
        QCOMPARE(countRows("dersler"), offerings);
        QCOMPARE(countRows("ögrenciler"), pupils);
        QCOMPARE(countRows("ögrencidersleri"), enrolments);
        QVERIFY(w->isEnabled());
        QCOMPARE(w->page(), 3);
        QVERIFY(!w->grid()->isChecked(4, 0));  // the ticks stay as they were

        // with the "Hazırlık" row ticked the user is told that one row could not be written
        clickCell(w->grid(), 4, 0);
        {
            ExpectDialogs d;
            d.press(Dialogs::Ok);
            child<QPushButton>(w, "PelidorXPButton6")->click();
            QVERIFY(d.last().text.startsWith(u"Aktarma işlemi tamamlandı, ancak 1 satır aktarılamadı."_qs));
            QCOMPARE(d.last().title, u"UYARI"_qs);
            QCOMPARE(d.last().icon, Dialogs::Exclamation);
        }
        QCOMPARE(countRows("ögrenciler"), pupils);
    }

    // While the display or the transfer lets the message loop run, the window takes no second
    // display or transfer and cannot be closed.
    void noReentry() {
        auto* w = openWizard<Frm3Excell2>(true);
        openWorkbook(w, "yeni_120.xlsx", "Sayfa1");
        QPointer<Frm3Excell2> alive(w);
        int checks = 0;
        auto tryAgain = [&] {
            ++checks;
            QVERIFY(w->isBusy());
            QVERIFY(!w->isEnabled());
            w->PelidorXPButton4_Click();
            w->PelidorXPButton6_Click();
            w->closeWindow();
            QCoreApplication::processEvents();
            QVERIFY(alive);
        };
        QTimer::singleShot(0, this, tryAgain);
        display(w);
        QCOMPARE(checks, 1);
        QVERIFY(alive);
        QCOMPARE(w->grid()->rows(), 121);

        QTimer::singleShot(0, this, tryAgain);
        {
            ExpectDialogs d;
            d.press(Dialogs::Ok);
            child<QPushButton>(w, "PelidorXPButton6")->click();
            QCOMPARE(d.prompts().size(), 1);
            QCOMPARE(d.last().text, u"Aktarma işlemi başarıyla tamamlandı..."_qs);
        }
        QCOMPARE(checks, 2);
        QVERIFY(alive);
        QCOMPARE(countRows("ögrenciler"), 120);
        QCOMPARE(countRows("ögrencidersleri"), 180);
        QVERIFY(w->isEnabled());
        QVERIFY(!w->isBusy());
        // and the window closes normally afterwards
        w->closeWindow();
        QTRY_VERIFY(alive.isNull());
    }

    // A transfer shows how far it has come once it has run for a tenth of a second, on a shown
    // window with the message loop running: not before (a short one repaints only at its end), and
    // then at the row it has reached.
    void longTransferShowsProgressOnShownWindow() {
        auto* w = openWizard<Frm3Excell2>(true);
        QVERIFY(QTest::qWaitForWindowExposed(w->window()));
        openWorkbook(w, "yeni_120.xlsx", "Sayfa1");
        display(w);
        QVERIFY(w->updatesEnabled());
        bool quietAtFirst = false, shownLater = false;
        int shownRow = -1;
        // the message loop first runs at row 30: the window has not been repainted yet; the step is
        // then held up a little, so that the loop at row 60 comes after a tenth of a second
        QTimer::singleShot(0, this, [&] {
            quietAtFirst = !w->updatesEnabled() && w->isBusy();
            QTest::qSleep(150);
            QTimer::singleShot(0, this, [&] {
                shownLater = w->updatesEnabled() && w->isBusy();
                shownRow = w->grid()->row();
            });
        });
        {
            ExpectDialogs d;
            d.press(Dialogs::Ok);
            child<QPushButton>(w, "PelidorXPButton6")->click();
            QCOMPARE(d.last().text, u"Aktarma işlemi başarıyla tamamlandı..."_qs);
        }
        QVERIFY(quietAtFirst);
        QVERIFY(shownLater);
        QCOMPARE(shownRow, 60);
        QVERIFY(w->updatesEnabled());
        QCOMPARE(w->grid()->row(), 120);
        QCOMPARE(countRows("ögrenciler"), 120);
    }
};

QTEST_MAIN(TestImportWindows)
#include "tst_importwindows.moc"
