#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "AnaFrm.h"
#include "Frm10VeritabaniTemizleme.h"
#include "Frm1Kurum.h"
#include "HeldBackInput.h"
#include "Kurum.h"
#include "StoreMaintenance.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "grid/Grid.h"

namespace {
// Types into a value cell as the user does: the editor opens, takes the text and is closed.
void typeInto(Grid* grid, int row, const QString& text) {
    grid->setCurrentCell(row, 1);
    grid->editCell();
    auto* editor = qobject_cast<QLineEdit*>(grid->editor());
    QVERIFY(editor);
    editor->setText(text);
    grid->commitEdit();
}
}  // namespace

// A child window whose user declines to close it.
class Stubborn : public ChildWindow {
public:
    bool allowClose = false;

protected:
    bool queryUnload() override { return allowClose; }
};

// A store of the program with one school name, as a backup file.
void writeBackup(const QString& path, const QString& school) {
    Store s;
    s.open(path);
    for (const char* table : {"ögrenciler", "dersler", "ögrencidersleri"})
        s.exec(QStringLiteral("CREATE TABLE %1 (\"sıra\" TEXT)").arg(Store::quote(QString::fromUtf8(table))));
    s.exec(QStringLiteral("CREATE TABLE \"Kurum\" (\"sıra\" TEXT, \"okuladı\" TEXT)"));
    s.exec(QStringLiteral("INSERT INTO \"Kurum\" VALUES ('', ?)"), {school});
}

class TestSettingsWindows : public QObject {
    Q_OBJECT
private slots:
    void settingsSaveCreatesTheRowThenOverwritesIt() {
        TempStore store;
        auto* w = new Frm1Kurum;
        w->open();
        QCOMPARE(w->GrdKurum->rows(), 20);
        QCOMPARE(w->GrdKurum->text(0, 0), QStringLiteral("Okul Adı: "));
        QCOMPARE(w->GrdKurum->text(19, 0), QStringLiteral("İlçe Milli Eğitim Müdürü : "));
        QCOMPARE(w->GrdKurum->colWidth(0), 2734);
        QCOMPARE(w->GrdKurum->colWidth(1), 6836);
        for (int r = 0; r < 20; ++r) QCOMPARE(w->GrdKurum->text(r, 1), QString());

        typeInto(w->GrdKurum, 0, QStringLiteral("Işıklar Ortaokulu"));
        typeInto(w->GrdKurum, 5, QStringLiteral("Çankaya"));
        {
            ExpectDialogs dialogs;
            dialogs.press(Dialogs::Ok);
            w->PelidorXPButton1->click();
            QCOMPARE(dialogs.last().text, QStringLiteral("Kayıt işlemi tamamlandı."));
            QCOMPARE(dialogs.last().title, QStringLiteral("BİLGİ"));
        }
        QCOMPARE(countRows(QStringLiteral("Kurum")), 1);
        QCOMPARE(KrmOkulAdi, QStringLiteral("Işıklar Ortaokulu"));
        QCOMPARE(KrmDevamsizlikSiniri, QStringLiteral("3"));  // saved empty, read as 3
        const Row saved = Baglanti().first(QStringLiteral("SELECT * FROM \"Kurum\""));
        QVERIFY(!saved.isNull(u"ilçemüdürü"));  // an empty cell writes an empty text, not NULL
        QVERIFY(saved.isNull(u"dönem"));

        keepScreenshot(w, QStringLiteral("Frm1Kurum.png"));
        typeInto(w->GrdKurum, 0, QStringLiteral("Yeni Ad"));
        {
            ExpectDialogs dialogs;
            dialogs.press(Dialogs::Ok);
            w->PelidorXPButton1->click();
        }
        QCOMPARE(countRows(QStringLiteral("Kurum")), 1);
        QCOMPARE(Baglanti().text(QStringLiteral("SELECT \"okuladı\" FROM \"Kurum\"")), QStringLiteral("Yeni Ad"));
        w->closeWindow();
    }

    void onlyTheDateRowsAreReformatted_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("start date") << 14 << "1.9.2019"
                                    << "01.09.2019";
        QTest::newRow("end date, slashes") << 15 << "7/6/2020"
                                           << "07.06.2020";
        QTest::newRow("not a date stays") << 15 << "haziran sonu"
                                          << "haziran sonu";
        QTest::newRow("other row") << 16 << "1.9.2019"
                                   << "1.9.2019";
        QTest::newRow("school name") << 0 << "1.9.2019"
                                     << "1.9.2019";
    }
    void onlyTheDateRowsAreReformatted() {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TempStore store;
        auto* w = new Frm1Kurum;
        w->open();
        typeInto(w->GrdKurum, row, typed);
        QCOMPARE(w->GrdKurum->text(row, 1), shown);
        // A write by the program is no edit: nothing is reformatted.
        w->GrdKurum->setText(14, 1, QStringLiteral("2.3.2020"));
        QCOMPARE(w->GrdKurum->text(14, 1), QStringLiteral("2.3.2020"));
        w->closeWindow();
    }

    // "Kaydet" pressed while a value cell is still being edited: what was typed is saved, the date
    // rows reformatted as after any edit.
    void saveTakesTheCellBeingEdited_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("school name") << 0 << "okuladı"
                                     << "Işıklar Ortaokulu"
                                     << "Işıklar Ortaokulu";
        QTest::newRow("start date") << 14 << "kursbaşlamatarihi"
                                    << "1.9.2019"
                                    << "01.09.2019";
    }
    void saveTakesTheCellBeingEdited() {
        QFETCH(int, row);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        TempStore store;
        auto* w = new Frm1Kurum;
        w->open();
        w->GrdKurum->setCurrentCell(row, 1);
        w->GrdKurum->editCell();
        auto* editor = qobject_cast<QLineEdit*>(w->GrdKurum->editor());
        QVERIFY(editor);
        editor->setText(typed);
        {
            ExpectDialogs dialogs;
            dialogs.press(Dialogs::Ok);
            w->PelidorXPButton1->click();
            QCOMPARE(dialogs.last().text, QStringLiteral("Kayıt işlemi tamamlandı."));
        }
        QCOMPARE(Baglanti().text(QStringLiteral("SELECT %1 FROM \"Kurum\"").arg(Store::quote(column))), saved);
        QCOMPARE(w->GrdKurum->text(row, 1), saved);
        w->closeWindow();
    }

    void loadShowsTheStoredRowAndCloseDropsEdits() {
        TempStore store;
        Baglanti().exec(
            QStringLiteral("INSERT INTO \"Kurum\" (\"okuladı\", \"kursbitiştarihi\") VALUES ('Okul', '30.05.2019')"));
        auto* w = new Frm1Kurum;
        w->open();
        QCOMPARE(w->GrdKurum->text(0, 1), QStringLiteral("Okul"));
        QCOMPARE(w->GrdKurum->text(15, 1), QStringLiteral("30.05.2019"));
        typeInto(w->GrdKurum, 0, QStringLiteral("Değişti"));
        w->PelidorXPButton2->click();
        QCOMPARE(Baglanti().text(QStringLiteral("SELECT \"okuladı\" FROM \"Kurum\"")), QStringLiteral("Okul"));
    }

    // Enter and Tab after a typed value go on to the next row's value, as in any form: what is typed
    // next fills that row and the value just typed is kept (a school name was lost when the cursor
    // stayed and the next value replaced it). Keys go to whatever has the focus, as the user's do.
    void enterAndTabGoToTheNextValue_shownWindow() {
        TempStore store;
        auto* w = new Frm1Kurum;
        w->open();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        Grid* g = w->GrdKurum;
        g->setFocus();
        g->setCurrentCell(0, 1);
        QTRY_VERIFY(g->isAncestorOf(QApplication::focusWidget()));
        // A letter as the keyboard gives it, Turkish letters too (they have no key code of their own).
        const auto type = [](const QString& text) {
            for (QChar c : text)
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        };
        const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        };
        type(QStringLiteral("Işıklar Ortaokulu"));
        QVERIFY(g->isEditing());
        press(Qt::Key_Return);
        QVERIFY(!g->isEditing());
        QCOMPARE(g->row(), 1);
        type(QStringLiteral("2019-2020"));
        press(Qt::Key_Tab);
        QCOMPARE(g->row(), 2);
        QCOMPARE(g->col(), 1);
        type(QStringLiteral("Ayşe Demir"));
        press(Qt::Key_Enter);
        // Outside an edit Tab and Shift+Tab step through the values too.
        press(Qt::Key_Tab);
        QCOMPARE(g->row(), 4);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(g->row(), 3);
        type(QStringLiteral("Müdür Yardımcısı"));
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(g->row(), 2);
        QTest::qWait(20);
        QCOMPARE(g->text(0, 1), QStringLiteral("Işıklar Ortaokulu"));
        QCOMPARE(g->text(1, 1), QStringLiteral("2019-2020"));
        QCOMPARE(g->text(2, 1), QStringLiteral("Ayşe Demir"));
        QCOMPARE(g->text(3, 1), QStringLiteral("Müdür Yardımcısı"));
        QCOMPARE(g->text(4, 1), QString());
        // The date rows are still reformatted at the end of their edit.
        g->setCurrentCell(14, 1);
        type(QStringLiteral("1.9.2019"));
        press(Qt::Key_Return);
        QCOMPARE(g->text(14, 1), QStringLiteral("01.09.2019"));
        QCOMPARE(g->row(), 15);
        // On the last row Enter keeps the value and stays; Tab leaves the grid for the buttons.
        g->setCurrentCell(19, 1);
        type(QStringLiteral("Mehmet Öz"));
        press(Qt::Key_Return);
        QCOMPARE(g->row(), 19);
        QCOMPARE(g->text(19, 1), QStringLiteral("Mehmet Öz"));
        press(Qt::Key_Tab);
        QTRY_VERIFY(!g->isAncestorOf(QApplication::focusWidget()));
        {
            ExpectDialogs dialogs;
            dialogs.press(Dialogs::Ok);
            w->PelidorXPButton1->click();
        }
        QCOMPARE(Baglanti().text(
                     QStringLiteral(R"(SELECT "okuladı" || '|' || "ögretimyılı" || '|' || "ilçemüdürü" FROM "Kurum")")),
                 QStringLiteral("Işıklar Ortaokulu|2019-2020|Mehmet Öz"));
        w->closeWindow();
    }

    // On a shown window, keys as the window system gives them: Enter on a value that is not being edited
    // goes on to the next row, as Enter after a value does (one Enter too many opened the row above the
    // one the next value was meant for), and Delete empties a value as typing over it would; the save
    // stores what the grid shows. A school name of real length.
    void enterAndDeleteOutsideAnEdit_shownWindow() {
        TempStore store;
        Baglanti().exec(QStringLiteral(R"(INSERT INTO "Kurum" ("okuladı", "müdüradı") VALUES (?, ?))"),
                        {QStringLiteral("Eski Okul"), QStringLiteral("Eski Müdür")});
        KurumBilgiAl();
        auto* w = new Frm1Kurum;
        w->open();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        Grid* g = w->GrdKurum;
        g->setFocus();
        g->setCurrentCell(0, 1);
        QTRY_VERIFY(g->isAncestorOf(QApplication::focusWidget()));
        const QString school = QStringLiteral(
            "Büyükçekmece Şehit Öğretmen Ayşe Gülşen Karaosmanoğlu Mesleki ve Teknik "
            "Anadolu Lisesi");
        UserInput::type(w->windowHandle(), school + QStringLiteral("\n\n"));
        QCOMPARE(g->row(), 2);
        QVERIFY(!g->isEditing());
        UserInput::type(w->windowHandle(), QStringLiteral("Mehmet Ali Özkaya\n"));
        QCOMPARE(g->text(0, 1), school);
        QCOMPARE(g->text(1, 1), QString());
        QCOMPARE(g->text(2, 1), QStringLiteral("Mehmet Ali Özkaya"));
        g->setCurrentCell(0, 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QVERIFY(!g->isEditing());
        QCOMPARE(g->text(0, 1), QString());
        {
            ExpectDialogs dialogs;
            dialogs.press(Dialogs::Ok);
            w->PelidorXPButton1->click();
        }
        QCOMPARE(Baglanti().text(QStringLiteral(R"(SELECT "okuladı" || '|' || "müdüradı" FROM "Kurum")")),
                 QStringLiteral("|Mehmet Ali Özkaya"));
        w->closeWindow();
    }

    // A save that did not reach the store gives only the error box, and the settings the other windows
    // use stay those stored (also when only the commit failed, another program reading).
    void aFailedSaveGivesNoSuccessBox_data() {
        QTest::addColumn<bool>("tableGone");  // else a reader holds its lock at the commit
        QTest::newRow("table gone") << true;
        QTest::newRow("commit held up by a reader") << false;
    }
    void aFailedSaveGivesNoSuccessBox() {
        QFETCH(bool, tableGone);
        TempStore store;
        Baglanti().exec(QStringLiteral("INSERT INTO \"Kurum\" (\"okuladı\") VALUES ('Okul')"));
        KurumBilgiAl();
        auto* w = new Frm1Kurum;
        w->open();
        typeInto(w->GrdKurum, 0, QStringLiteral("Değişti"));
        if (tableGone) TabloSil(QStringLiteral("Kurum"));
        {
            std::optional<StoreLock> lock;
            if (!tableGone) lock.emplace(StoreLock::Reader);
            ExpectDialogs dialogs;
            dialogs.press(Dialogs::Ok);
            w->PelidorXPButton1->click();
            QCOMPARE(dialogs.prompts().size(), 1);
            QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
        }
        QCOMPARE(KrmOkulAdi, QStringLiteral("Okul"));
        if (!tableGone)
            QCOMPARE(Baglanti().text(QStringLiteral("SELECT \"okuladı\" FROM \"Kurum\"")), QStringLiteral("Okul"));
        w->closeWindow();
    }

    void cleaningButtonFollowsTheBoxes() {
        TempStore store;
        auto* w = new Frm10VeritabaniTemizleme;
        w->open();
        QVERIFY(!w->BtnSil->isEnabled());
        w->CBox[3]->click();
        keepScreenshot(w, QStringLiteral("Frm10VeritabaniTemizleme.png"));
        QVERIFY(w->BtnSil->isEnabled());
        w->CBox[0]->click();
        w->CBox[3]->click();
        QVERIFY(w->BtnSil->isEnabled());
        w->CBox[0]->click();
        QVERIFY(!w->BtnSil->isEnabled());
        w->closeWindow();
    }

    void cleaningBoxTwo() {
        TempStore store;
        for (const TableSchema& t : schemaTables())
            Baglanti().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES ('x')")
                                .arg(Store::quote(t.name), Store::quote(t.columns[1])));
        auto* w = new Frm10VeritabaniTemizleme;
        w->open();
        w->CBox[2]->click();
        {
            ExpectDialogs dialogs;
            dialogs.press(Dialogs::No);
            w->BtnSil->click();
            QCOMPARE(dialogs.last().text, QStringLiteral("Veritabanındaki seçili bilgiler silinecek. Emin misiniz?"));
            QCOMPARE(dialogs.last().title, QStringLiteral("SİLME İŞLEMİNİ ONAYLA"));
        }
        QCOMPARE(countRows(QStringLiteral("ögrenciler")), 1);
        {
            ExpectDialogs dialogs;
            dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
            w->BtnSil->click();
            QCOMPARE(dialogs.last().text, QStringLiteral("İşlem tamamlandı. "));
        }
        for (const char* emptied : {"ögrenciler", "ögrencidersleri", "devamsızlık"})
            QCOMPARE(countRows(QString::fromUtf8(emptied)), 0);
        for (const char* kept : {"ögretmenler", "derslik", "DevamTakip", "açıklama", "Kurum", "dersler"})
            QCOMPARE(countRows(QString::fromUtf8(kept)), 1);
        QVERIFY(w->CBox[2]->isChecked());
        QVERIFY(w->BtnSil->isEnabled());
        w->closeWindow();
    }

    void backupDialogs() {
        TempStore store;
        Baglanti().exec(QStringLiteral("INSERT INTO \"dersler\" (\"dersadı\") VALUES ('Fizik')"));
        QTemporaryDir out;
        const QString target = out.filePath(QStringLiteral("yedek.ulv"));
        auto* w = new Frm10VeritabaniTemizleme;
        w->open();
        {
            ExpectDialogs dialogs;
            dialogs.chooseFile(target).press(Dialogs::Ok);
            w->BtnYedekAl->click();
            QCOMPARE(dialogs.prompts()[0].title, QStringLiteral("YEDEK VERİ TABANI KAYDET"));
            QCOMPARE(dialogs.prompts()[0].text,
                     QStringLiteral("Ulvenra-Yedek veri tabanı dosyası(*.ulv)|*.ulv|Tüm Dosyalar(*.*)|*.*|"));
            QCOMPARE(dialogs.last().text, QStringLiteral("Veritabanı Yedekleme İşlemi Tamamlandı."));
        }
        Store copy;
        copy.open(target, Store::Missing::Fail);
        QCOMPARE(copy.text(QStringLiteral("SELECT \"dersadı\" FROM \"dersler\"")), QStringLiteral("Fizik"));
        copy.close();

        // An existing name: No opens the dialog again, a cancel then ends without a word.
        {
            ExpectDialogs dialogs;
            dialogs.chooseFile(target).press(Dialogs::No).cancelFile();
            w->BtnYedekAl->click();
            QCOMPARE(dialogs.prompts()[1].text, QStringLiteral("Bu isimde bir dosya zaten kayıtlı. Değiştirilsin mi?"));
            QCOMPARE(dialogs.prompts()[1].title, QStringLiteral("Uyarı"));
            QCOMPARE(dialogs.prompts().size(), 3);
        }
        // Yes replaces it.
        Baglanti().exec(QStringLiteral("INSERT INTO \"dersler\" (\"dersadı\") VALUES ('Kimya')"));
        {
            ExpectDialogs dialogs;
            dialogs.chooseFile(target).press(Dialogs::Yes).press(Dialogs::Ok);
            w->BtnYedekAl->click();
        }
        copy.open(target, Store::Missing::Fail);
        QCOMPARE(copy.text(QStringLiteral("SELECT count(*) FROM \"dersler\"")), QStringLiteral("2"));
        copy.close();

        // Onto the store's own file: refused, the store untouched.
        {
            ExpectDialogs dialogs;
            dialogs.chooseFile(store.path()).press(Dialogs::Ok);
            w->BtnYedekAl->click();
            QCOMPARE(dialogs.last().title, QStringLiteral("UYARI"));
        }
        QCOMPARE(countRows(QStringLiteral("dersler")), 2);
        w->closeWindow();
    }

    void restoreDialogs() {
        TempStore store;
        AnaFrm main;
        Baglanti().exec(QStringLiteral("INSERT INTO \"Kurum\" (\"okuladı\") VALUES ('Şimdiki Okul')"));
        KurumBilgiAl();
        main.refreshCaption();
        QTemporaryDir out;
        auto* w = new Frm10VeritabaniTemizleme;
        w->open();
        const QString older = out.filePath(QStringLiteral("eski.ulv"));
        {
            Store s;
            s.open(older);
            s.exec(QStringLiteral("CREATE TABLE \"Kurum\" (\"sıra\" TEXT, \"okuladı\" TEXT)"));
            s.exec(QStringLiteral("INSERT INTO \"Kurum\" VALUES ('', 'Geçen Yılın Okulu')"));
            for (const char* table : {"ögrenciler", "dersler", "ögrencidersleri"})
                s.exec(QStringLiteral("CREATE TABLE %1 (\"sıra\" TEXT)").arg(Store::quote(QString::fromUtf8(table))));
        }
        {
            ExpectDialogs dialogs;
            dialogs.chooseFile(older).press(Dialogs::Ok);
            w->BtnGeriYukle->click();
            QVERIFY(dialogs.last().text.startsWith(QStringLiteral("Veritabanı geri yükleme işlemi tamamlandı.")));
        }
        QCOMPARE(main.windowTitle(), QStringLiteral("KURS İŞLEMLERİ - Geçen Yılın Okulu"));
        QCOMPARE(Baglanti().columns(QStringLiteral("Kurum")).size(), 22);
        QCOMPARE(Baglanti().tableNames().size(), 12);
        {
            ExpectDialogs dialogs;
            dialogs.cancelFile();
            w->BtnGeriYukle->click();
        }
        w->closeWindow();
    }

    // A file that cannot be restored: the box says why in Turkish (the number and SQLite's own text
    // after it), and tells to close the other user's copy only when another program holds the lock.
    void restoreRefused_data() {
        QTest::addColumn<QByteArray>("content");  // of the chosen file; "backup": a good backup
        QTest::addColumn<bool>("locked");         // the store locked by another program meanwhile
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty file") << QByteArray() << false
                                    << "Seçilen dosya bu programın veri tabanı değil: ögrenciler, dersler, "
                                       "ögrencidersleri, Kurum tabloları yok.";
        QTest::newRow("text file") << QByteArray(200, 'x').append("\nYedek değil.\n") << false
                                   << "Dosya bir veri tabanı dosyası değil ya da şifreli. (Hata kodu: 26, file is "
                                      "not a database)";
        QTest::newRow("store locked") << QByteArray("backup") << true
                                      << AppError::causeText(AppError::Cause::Busy) + " (Hata kodu: 5,";
    }
    void restoreRefused() {
        QFETCH(QByteArray, content);
        QFETCH(bool, locked);
        QFETCH(QString, reason);
        TempStore store;
        Baglanti().exec(QStringLiteral("INSERT INTO \"Kurum\" (\"okuladı\") VALUES ('Şimdiki Okul')"));
        QTemporaryDir out;
        const QString file = out.filePath(QStringLiteral("secilen.ulv"));
        if (content == "backup") {
            writeBackup(file, QStringLiteral("Yedekteki Okul"));
        } else {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        auto* w = new Frm10VeritabaniTemizleme;
        w->open();
        {
            std::optional<StoreLock> lock;
            if (locked) lock.emplace(StoreLock::Writer);
            ExpectDialogs dialogs;
            dialogs.chooseFile(file).press(Dialogs::Ok);
            w->BtnGeriYukle->click();
            QCOMPARE(dialogs.prompts().size(), 2);
            QCOMPARE(dialogs.last().title, QStringLiteral("Hata Oluştu."));
            const QString advice = QStringLiteral(
                "\r\nEğer veri tabanı farklı bir kullanıcı tarafından açık ise kapatıp tekrar deneyiniz.");
            QVERIFY2(dialogs.last().text.startsWith(reason), qPrintable(dialogs.last().text));
            QCOMPARE(dialogs.last().text.endsWith(advice), locked);
        }
        QCOMPARE(Baglanti().text(QStringLiteral("SELECT \"okuladı\" FROM \"Kurum\"")), QStringLiteral("Şimdiki Okul"));
        w->closeWindow();
    }

    void restoreClosesTheOtherWindows();
};

// Windows open during a restore would go on showing, and could write back, the old data: they
// close before the store is replaced. A file that is refused leaves every window open; a window
// that will not close stops the restore.
void TestSettingsWindows::restoreClosesTheOtherWindows() {
    TempStore store;
    AnaFrm main;
    Baglanti().exec(QStringLiteral("INSERT INTO \"Kurum\" (\"okuladı\") VALUES ('Şimdiki Okul')"));
    QTemporaryDir out;
    const QString backup = out.filePath(QStringLiteral("yedek.ulv"));
    writeBackup(backup, QStringLiteral("Yedekteki Okul"));
    const QString junk = out.filePath(QStringLiteral("bos.ulv"));
    QFile(junk).open(QIODevice::WriteOnly);

    QPointer<Frm1Kurum> settings = new Frm1Kurum;
    QVERIFY(settings->open());
    QPointer<QWidget> small = new QWidget(nullptr, Qt::Window);
    small->setAttribute(Qt::WA_DeleteOnClose);
    small->show();
    QPointer<Frm10VeritabaniTemizleme> w = new Frm10VeritabaniTemizleme;
    QVERIFY(w->open());
    {
        ExpectDialogs dialogs;
        dialogs.chooseFile(junk).press(Dialogs::Ok);
        w->BtnGeriYukle->click();
        QCOMPARE(dialogs.last().title, QStringLiteral("Hata Oluştu."));
    }
    flushDeletes();
    QVERIFY(settings && !settings->isClosing());
    QVERIFY(small && small->isVisible());

    QPointer<Stubborn> stubborn = new Stubborn;
    QVERIFY(stubborn->open());
    {
        ExpectDialogs dialogs;
        dialogs.chooseFile(backup);
        w->BtnGeriYukle->click();  // a window that stays open stops the restore without a word
    }
    flushDeletes();
    QCOMPARE(Baglanti().text(QStringLiteral("SELECT \"okuladı\" FROM \"Kurum\"")), QStringLiteral("Şimdiki Okul"));

    stubborn->allowClose = true;
    {
        ExpectDialogs dialogs;
        dialogs.chooseFile(backup).press(Dialogs::Ok);
        w->BtnGeriYukle->click();
        const QStringList lines = dialogs.last().text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("Veritabanı geri yükleme işlemi tamamlandı."));
        QCOMPARE(lines[1], QStringLiteral("Geri yüklemeden önceki veri tabanı şu dosyaya yedeklendi:"));
        QCOMPARE(QFileInfo(lines[2]).absolutePath(), QFileInfo(store.path()).absolutePath());
        Store kept;
        kept.open(lines[2], Store::Missing::Fail);
        QCOMPARE(kept.text(QStringLiteral("SELECT \"okuladı\" FROM \"Kurum\"")), QStringLiteral("Şimdiki Okul"));
    }
    flushDeletes();
    QVERIFY(!settings);
    QVERIFY(!small);
    QVERIFY(!stubborn);
    QVERIFY(w && !w->isClosing());  // the window that restores stays
    QCOMPARE(main.mdiArea()->subWindowList().size(), 1);
    QCOMPARE(Baglanti().text(QStringLiteral("SELECT \"okuladı\" FROM \"Kurum\"")), QStringLiteral("Yedekteki Okul"));
    QCOMPARE(main.windowTitle(), QStringLiteral("KURS İŞLEMLERİ - Yedekteki Okul"));
    w->closeWindow();
}

QTEST_MAIN(TestSettingsWindows)
#include "tst_settingswindows.moc"
