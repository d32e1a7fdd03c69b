#include <QMdiSubWindow>
#include <QTest>

#include "AnaFrm.h"
#include "ChildWindow.h"
#include "TestSupport.h"
#include "WindowTable.h"

// The program's table of menu windows: which window each menu button opens, with its caption.
class TestWindowTable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerMenuWindows(); }

    void buttonOpensItsWindow_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("0") << 0 << "Frm3ExcelMenu"
                           << "EXCELL' DEN VERİ ALMA İŞLEMLERİ";
        QTest::newRow("1") << 1 << "Frm1Kurum"
                           << "KURUM BİLGİLERİ";
        QTest::newRow("2") << 2 << "Frm2Ogrenciler"
                           << "ÖĞRENCİ GİRİŞİ";
        QTest::newRow("3") << 3 << "Frm4DersOgretmenGirisi"
                           << "DERS VE ÖĞRETMEN GİRİŞİ";
        QTest::newRow("19") << 19 << "Frm10VeritabaniTemizleme"
                            << "VERİTABANI YEDEKLEME VE TEMİZLEME İŞLEMİ";
        QTest::newRow("24") << 24 << "FrmR2DersOgrenciListesi"
                            << "DERS ÖĞRENCİ ve YOKLAMA LİSTESİ";
        QTest::newRow("25") << 25 << "FrmR3OgrenciDersListesi"
                            << "ÖĞRENCİ DERS LİSTESİ";
        QTest::newRow("31") << 31 << "Frm90DevamTakip"
                            << "ÖĞRETMEN DEVAM - TAKİP";
        QTest::newRow("36") << 36 << "Frm0Hakkinda"
                            << "PROGRAM HAKKINDA";
    }
    void buttonOpensItsWindow() {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        TempStore store;
        AnaFrm main;
        main.resize(1400, 900);
        main.show();
        ExpectDialogs dialogs;
        main.BtnMenu_Click(index);
        ChildWindow* w = main.openWindow(index);
        QVERIFY(w);
        QCOMPARE(w->objectName(), name);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->subWindow()->windowTitle(), caption);
    }

    // Every window of the table stands behind a menu button.
    void everyWindowHasItsButton() {
        AnaFrm main;
        for (int index = -1; index <= 40; ++index)
            if (AnaFrm::hasWindow(index)) QVERIFY2(main.btnMenu(index), qPrintable(QString::number(index)));
    }
};

QTEST_MAIN(TestWindowTable)
#include "tst_windowtable.moc"
