/*
 * Drives a real AnaFrm to check which window stands behind each menu index. The table is filled
 * once, then a test clicks an entry through BtnMenu_Click and asks openWindow for the window under
 * the same index. The data-driven test compares object name and captions, the second sends a huge
 * stored group count through four windows and one dialog, and the last walks a range of indexes
 * looking for buttons. The tests that open windows set up a TempStore and insert their rows before
 * the click, since several windows look at the stored data while they open.
 */
#include <QMdiSubWindow>
#include <QTest>

#include "AnaFrm.h"
#include "ChildWindow.h"
#include "Frm80OgrenciProgramYerlestirme.h"
#include "Frm80OgretmenDersProgramiHazirlama.h"
#include "Frm82KursCakismalari.h"
#include "Frm91KursGruplama2.h"
#include "FrmGrupDegistirme.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "WindowTable.h"
#include "grid/Grid.h"

// The program's table of menu windows: which window each menu button opens, with its caption.
class TestWindowTable : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test; the main windows made later all rely on this one filling of
    // the table.
    void initTestCase() { registerMenuWindows(); }

    // The rows name the index they test, so a failure shows the menu number. Indexes 20, 34 and 35
    // have no row: the list runs from 0 to 19, from 21 to 33, and then 36.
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
        QTest::newRow("4") << 4 << "Frm5GunSaatGirisi2"
                           << "GÜN VE SAAT GİRİŞİ";
        QTest::newRow("5") << 5 << "Frm5ZamanCizelgesi"
                           << "ZAMAN ÇİZELGESİ";
        QTest::newRow("6") << 6 << "Frm7DersOgrenciSecimi"
                           << "DERSE ÖĞRENCİ SEÇİMİ";
        QTest::newRow("7") << 7 << "Frm6OgrenciDersSecimi"
                           << "ÖĞRENCİYE DERS SEÇİMİ";
        QTest::newRow("8") << 8 << "Frm91KursGruplama2"
                           << "KURS GRUPLAMA";
        QTest::newRow("9") << 9 << "Frm80OgretmenDersProgramiHazirlama"
                           << "ÖĞRETMEN DERS PROGRAMI HAZIRLAMA";
        QTest::newRow("10") << 10 << "Frm81ElleGrupYerlestirme"
                            << "ELLE GRUPLARA ÖĞRENCİ ATAMA";
        QTest::newRow("11") << 11 << "Frm80OgrenciProgramYerlestirme"
                            << "ÖĞRENCİLERİ PROGRAMA YERLEŞTİRME";
        QTest::newRow("12") << 12 << "Frm82KursCakismalari"
                            << "KURS ÇAKIŞMALARI";
        QTest::newRow("13") << 13 << "Frm5DerslikAtama"
                            << "ÖĞRETMEN DERSLİK ATAMA";
        QTest::newRow("14") << 14 << "Frm92GrupBirlestirme"
                            << "KURS / DERS BİRLEŞTİRME";
        QTest::newRow("15") << 15 << "FrmFarkliDersVerme"
                            << "ÖĞRENCİ DERS DEĞİŞTİRME - EKLEME - SİLME İŞLEMLERİ";
        QTest::newRow("16") << 16 << "Frm90DevamsizlikGirisi"
                            << "DEVAMSIZLIK GİRİŞİ";
        QTest::newRow("17") << 17 << "Frm90DevamsizlikGirisi2"
                            << "TOPLU DEVAMSIZLIK GİRİŞİ";
        // This caption ends in a blank. The comparison below is exact, so the blank is part of the
        // expected text and must not be trimmed.
        QTest::newRow("18") << 18 << "FrmR7DevamsizlikSiniriniAsanlar"
                            << "DEVAMSIZLIK SINIRINI AŞAN ÖĞRENCİLER ";
        QTest::newRow("19") << 19 << "Frm10VeritabaniTemizleme"
                            << "VERİTABANI YEDEKLEME VE TEMİZLEME İŞLEMİ";
        QTest::newRow("21") << 21 << "FrmR1ProgramYazdirma2"
                            << "PROGRAM YAZDIRMA";
        QTest::newRow("22") << 22 << "FrmR1OgretmenElProgrami2"
                            << "ÖĞRETMEN EL PROGRAMI";
        QTest::newRow("23") << 23 << "FrmR1OgrenciElProgrami"
                            << "ÖĞRENCİ EL PROGRAMI";
        QTest::newRow("24") << 24 << "FrmR2DersOgrenciListesi"
                            << "DERS ÖĞRENCİ ve YOKLAMA LİSTESİ";
        QTest::newRow("25") << 25 << "FrmR3OgrenciDersListesi"
                            << "ÖĞRENCİ DERS LİSTESİ";
        QTest::newRow("26") << 26 << "FrmR6DevamsizlikRaporlari"
                            << "DEVAMSIZLIK RAPORLARI";
        QTest::newRow("27") << 27 << "FrmR4KursAcmaveGorevlendirmeOnayi"
                            << "KURS AÇMA VE GÖREVLENDİRME ONAYI";
        QTest::newRow("28") << 28 << "FrmR8HizmetPuani"
                            << "KURS HİZMET PUANI RAPORLAMA";
        QTest::newRow("29") << 29 << "FrmR5KursUcretOnayi"
                            << "ÜCRET ONAYI";
        QTest::newRow("30") << 30 << "FrmR9istatistik"
                            << "İSTATİSTİKLER";
        QTest::newRow("31") << 31 << "Frm90DevamTakip"
                            << "ÖĞRETMEN DEVAM - TAKİP";
        QTest::newRow("32") << 32 << "Frm5DerslikGirisi"
                            << "DERSLİK GİRİŞİ";
        QTest::newRow("33") << 33 << "FrmR1DerslikProgrami"
                            << "DERSLİK PROGRAMI";
        QTest::newRow("36") << 36 << "Frm0Hakkinda"
                            << "PROGRAM HAKKINDA";
    }
    // Runs once per row on a store of its own, so the slot and the offering inserted for one index
    // are not there for the next.
    void buttonOpensItsWindow() {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        // Declared before the main window, so it is destroyed after it: locals go in reverse
        // order, and the windows still have their store while they close.
        TempStore store;
        // An open slot: the windows that check the earlier steps at their opening stay open.
        Baglanti().exec(QStringLiteral(R"(INSERT INTO "günsaat" ("gün", "saat") VALUES ('SALI', '1-2. DERS'))"));
        // The bulk absence entry and the class lists warn that the course dates have not been entered yet,
        // the manual placement that the timetable has not been made.
        const bool warns = index == 17 || index == 24 || index == 10;
        // The automatic placement closes at once while no offering has its groups.
        if (index == 11)
            insertRow("dersler",
                      {{"drssınıf", "9. SINIF"}, {"dersadı", "FİZİK"}, {"ögretmen", "Ali Can"}, {"grupsayısı", "1"}});
        AnaFrm main;
        main.resize(1400, 900);
        main.show();
        ExpectDialogs dialogs;
        // The answer has to be queued before the click, because the warning comes up while the
        // window is opening. For the other indexes nothing is queued, as no dialog is expected.
        if (warns) dialogs.press(Dialogs::Ok);
        main.BtnMenu_Click(index);
        ChildWindow* w = main.openWindow(index);
        // Must come before the comparisons: a failed QVERIFY leaves the test, so a window that did
        // not open is not dereferenced.
        QVERIFY(w);
        QCOMPARE(w->objectName(), name);
        QCOMPARE(w->windowTitle(), caption);
        // The caption is checked on the window and again on the MDI frame around it, whose title
        // is a property of its own.
        QCOMPARE(w->subWindow()->windowTitle(), caption);
    }

    // A stored group count far past any list opens every window that turns counts into course groups:
    // each holds no more than 32767 groups of the offering (it used to build a row per group until
    // memory ran out), and the group planning shows the count as stored.
    void hugeStoredGroupCount() {
        TempStore store;
        Baglanti().exec(QStringLiteral(R"(INSERT INTO "günsaat" ("gün", "saat") VALUES ('SALI', '1-2. DERS'))"));
        // 2000000000 still fits a signed 32-bit integer (at most 2147483647), so the number can be
        // read as it is, and the limit of 32767 seen below has to come from the windows.
        insertRow(
            "dersler",
            {{"drssınıf", "9. SINIF"}, {"dersadı", "FİZİK"}, {"ögretmen", "Ali Can"}, {"grupsayısı", "2000000000"}});
        // A pupil in 1.GRUP without a slot: a conflict, whose group change lists the offering's other groups.
        insertRow("ögrencidersleri", {{"ögrsınıf", "9. SINIF"},
                                      {"şube", "A"},
                                      {"ögrno", "12"},
                                      {"adsoyad", "Ece Su"},
                                      {"drssınıf", "9. SINIF"},
                                      {"dersadı", "FİZİK"},
                                      {"ögretmen", "Ali Can"},
                                      {"grup", "1.GRUP"},
                                      {"gün", ""},
                                      {"saat", ""}});
        AnaFrm main;
        main.resize(1400, 900);
        main.show();
        ExpectDialogs dialogs;
        // Gives null when no window opened. qobject_cast passes null on and also gives null for
        // another class, so one QVERIFY after the cast covers both cases.
        const auto open = [&main](int index) {
            main.BtnMenu_Click(index);
            return main.openWindow(index);
        };

        auto* plan = qobject_cast<Frm91KursGruplama2*>(open(8));
        QVERIFY(plan);
        // A heading row and one row for the single offering: this window lists offerings, not
        // groups, so the count stays a cell text.
        QCOMPARE(plan->GridDersOgretmen->rows(), 2);
        QCOMPARE(plan->GridDersOgretmen->text(1, 6), QStringLiteral("2000000000"));

        auto* timetable = qobject_cast<Frm80OgretmenDersProgramiHazirlama*>(open(9));
        QVERIFY(timetable && !timetable->isClosing());
        // One heading row plus 32767 groups. Row n holds group n, so the last row, 32767, must
        // read 32767.GRUP.
        QCOMPARE(timetable->GridDersOgretmen->rows(), 1 + 32767);
        QCOMPARE(timetable->GridDersOgretmen->text(32767, 4), QStringLiteral("32767.GRUP"));

        auto* placement = qobject_cast<Frm80OgrenciProgramYerlestirme*>(open(11));
        QVERIFY(placement && !placement->isClosing());
        QCOMPARE(placement->GrupSayisi, 32767);
        // This list has no heading row, so its rows equal the number of groups.
        QCOMPARE(placement->ListGrup->rows(), 32767);

        auto* conflicts = qobject_cast<Frm82KursCakismalari*>(open(12));
        QVERIFY(conflicts);
        QCOMPARE(conflicts->GridOgrenci->rows(), 2);
        // The pupil's row has to be current before the button is pressed; row 1 is the only
        // conflict under the heading.
        clickCell(conflicts->GridOgrenci, 1, 3);
        conflicts->BtnGrupDegistir->click();
        FrmGrupDegistirme* change = conflicts->grupDegistirme();
        QVERIFY(change);
        QCOMPARE(change->GridMusaitKurslar->rows(), 1 + 32766);  // every group but the pupil's own
        change->close();
        // No answer was queued in this test: none of the windows may have asked or warned about
        // anything on the way.
        QVERIFY(dialogs.prompts().isEmpty());
    }

    // Every window of the table stands behind a menu button.
    void everyWindowHasItsButton() {
        AnaFrm main;
        // The range goes beyond both ends of the indexes tested above (0 to 36), so hasWindow is
        // also asked about numbers without a window. The message carries the index, as this loop
        // has no data rows to name it.
        for (int index = -1; index <= 40; ++index)
            if (AnaFrm::hasWindow(index)) QVERIFY2(main.btnMenu(index), qPrintable(QString::number(index)));
    }
};

QTEST_MAIN(TestWindowTable)
#include "tst_windowtable.moc"
