/*
 * Checks the Turkish day names, the upper-casing of letters, the error box and the institution
 * settings against fixed expected values. The settings tests each make a TempStore, write rows
 * with saveKurum and load them through KurumBilgiAl or readInstitutionSettings. Many results come
 * back in globals such as GunAdi and the Krm texts, which outlive a single test. The day tests
 * therefore set the globals they depend on first, and some settings tests expect the Krm texts to
 * be empty again once a new TempStore stands.
 */
#include <QTest>

#include "Genel.h"
#include "Kurum.h"
#include "TestSupport.h"
#include "Veritabani.h"

class TestGenel : public QObject {
    Q_OBJECT

    void saveKurum(const QStringList& columns, const QVariantList& values) {
        QStringList quoted, marks;
        for (const QString& c : columns) {
            // Column names become part of the statement and have to be quoted, while the values
            // stay bound to the ? marks, one mark for each column.
            quoted << Store::quote(c);
            marks << QStringLiteral("?");
        }
        // Values are matched to columns by position, so both lists need the same order and length.
        // The two-argument arg() fills both places in one pass, so a name containing %2 would not
        // be filled in by mistake.
        Baglanti().exec(QStringLiteral("INSERT INTO \"Kurum\" (%1) VALUES (%2)").arg(quoted.join(u','), marks.join(u',')),
                        values);
    }

private slots:
    void dayNumbers_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::newRow("Monday") << "PAZARTESİ" << 1;
        QTest::newRow("Wednesday") << "ÇARŞAMBA" << 3;
        QTest::newRow("Saturday") << "CUMARTESİ" << 6;
        QTest::newRow("Sunday") << "PAZAR" << 7;
        QTest::newRow("small letters") << "pazartesi" << 0;
        QTest::newRow("trailing blank") << "PAZARTESİ " << 0;
        QTest::newRow("dotless I") << "PAZARTESI" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void dayNumbers() {
        QFETCH(QString, name);
        QFETCH(int, number);
        QCOMPARE(int(GunNumarasiBul(name)), number);
        // Only real days make the way back. For the 0 rows there is no name to expect, because
        // GunAdiBul leaves GunAdi alone then.
        if (number) {
            GunNumarasi = qint16(number);
            GunAdiBul();
            QCOMPARE(GunAdi, name);
        }
    }

    void dayNamesAsValues() {
        const QStringList week{"PAZARTESİ", "SALI", "ÇARŞAMBA", "PERŞEMBE", "CUMA", "CUMARTESİ", "PAZAR"};
        for (int n = 1; n <= 7; ++n) {
            QCOMPARE(dayName(n), week[n - 1]);
            QCOMPARE(dayNumber(week[n - 1]), n);
        }
        // Outside 1..7 dayName gives an empty text, unlike GunAdiBul, which keeps the name found
        // last.
        for (int n : {0, 8, -1}) QCOMPARE(dayName(n), QString());
        QCOMPARE(dayNumber(u"Salı"), 0);
        // Both globals get values that do not belong to day 3, so a write by dayName(3) would show
        // in the two checks after it.
        GunAdi = QStringLiteral("önceki");
        GunNumarasi = 5;
        QCOMPARE(dayName(3), QStringLiteral("ÇARŞAMBA"));
        QCOMPARE(GunAdi, QStringLiteral("önceki"));  // the value functions touch no global
        QCOMPARE(int(GunNumarasi), 5);
    }

    void dayNameOutsideTheWeekKeepsTheLastName() {
        GunNumarasi = 2;
        GunAdiBul();
        QCOMPARE(GunAdi, QStringLiteral("SALI"));
        for (qint16 n : {qint16(0), qint16(8), qint16(-1)}) {
            GunNumarasi = n;
            GunAdiBul();
            QCOMPARE(GunAdi, QStringLiteral("SALI"));
        }
    }

    void upperCaseOfOneCode_data() {
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        QTest::newRow("a") << 97 << 65;
        QTest::newRow("h") << 104 << 72;
        // Most letters here move down by 32, as 97 to 65 or 231 to 199. That rule would turn i
        // (105) into 73, which is I, and ı (253) into 221, which is İ, so these two need cases of
        // their own.
        QTest::newRow("i -> İ") << 105 << 221;
        QTest::newRow("j") << 106 << 74;
        QTest::newRow("z") << 122 << 90;
        QTest::newRow("ç") << 231 << 199;
        QTest::newRow("ğ") << 240 << 208;
        QTest::newRow("ö") << 246 << 214;
        QTest::newRow("ü") << 252 << 220;
        QTest::newRow("ı -> I") << 253 << 73;
        QTest::newRow("ş") << 254 << 222;
        QTest::newRow("â unchanged") << 226 << 226;
        QTest::newRow("A unchanged") << 65 << 65;
        QTest::newRow("5 unchanged") << 53 << 53;
        QTest::newRow("İ unchanged") << 221 << 221;
    }
    void upperCaseOfOneCode() {
        QFETCH(int, in);
        QFETCH(int, out);
        // A named variable is needed because HarfBuyut changes its argument; the result has to
        // arrive both as return value and in code.
        qint16 code = qint16(in);
        QCOMPARE(int(HarfBuyut(code)), out);
        QCOMPARE(int(code), out);  // the argument is overwritten as well
    }

    void upperCaseOfOneCharacter() {
        QString out;
        // The QChar argument picks the overload for characters, which returns the capital; â, Z, 5
        // and the blank must pass through unchanged.
        for (QChar c : QStringLiteral("iıçğöüşâaZ5 ")) out += HarfBuyut(c);
        QCOMPARE(out, QStringLiteral("İIÇĞÖÜŞâAZ5 "));
    }

    void errorBox() {
        ExpectDialogs dialogs;
        // One Ok is queued for each of the two boxes opened below.
        dialogs.press(Dialogs::Ok).press(Dialogs::Ok);
        // The busy pointer is set first, so the last check shows that HataGoster took it away.
        Dialogs::busyCursor();
        HataGoster(3021, QStringLiteral("Kayıt yok."));
        HataGoster(7, QString());
        QCOMPARE(dialogs.prompts().size(), 2);
        const DialogPrompt& p = dialogs.prompts()[0];
        QCOMPARE(p.text, QStringLiteral("HATA OLUŞTU: \r\nHata kodu: 3021\r\nHata Adı: Kayıt yok."));
        QCOMPARE(p.icon, Dialogs::Critical);
        QCOMPARE(p.buttons, Dialogs::OkOnly);
        QCOMPARE(p.title, QStringLiteral("HATA UYARISI"));
        QCOMPARE(dialogs.prompts()[1].text.split(QStringLiteral("\r\n")).last(), QStringLiteral("Hata Adı: "));
        QVERIFY(!dialogs.busy());  // the pointer is back to the arrow
    }

    void settingsOfAnEmptyTableStayAsTheyWere() {
        TempStore store;
        KurumBilgiAl();
        QCOMPARE(KrmOkulAdi, QString());
        QCOMPARE(KrmDevamsizlikSiniri, QString());  // no row: the limit does not become 3
        QCOMPARE(KrmAntet, QString());
        KrmOkulAdi = QStringLiteral("önceki");
        KurumBilgiAl();
        QCOMPARE(KrmOkulAdi, QStringLiteral("önceki"));
    }

    void settingsAndLetterHeader() {
        TempStore store;
        saveKurum({"okuladı", "ögretimyılı", "Kurumilçe", "KurumKodu", "müdüradı", "Yönetici4", "ilçemüdürü",
                   "kursbaşlamatarihi", "devamsızlıksınırı"},
                  {"Atatürk Ortaokulu", "2018-2019", "Çankaya", "123456", "Ali Veli", "Y4", "İM", "01.10.2018", "4"});
        // A second row with another school name, to show that later rows do not overwrite what the
        // first one gave.
        saveKurum({"okuladı"}, {"İkinci Okul"});
        KurumBilgiAl();
        QCOMPARE(KrmOkulAdi, QStringLiteral("Atatürk Ortaokulu"));  // only the first row counts
        QCOMPARE(KrmOgretimYili, QStringLiteral("2018-2019"));
        QCOMPARE(KrmMudurAdi, QStringLiteral("Ali Veli"));
        QCOMPARE(KrmYonetici4, QStringLiteral("Y4"));
        QCOMPARE(KrmIlceMuduru, QStringLiteral("İM"));
        QCOMPARE(KrmKursBaslamaTarihi, QStringLiteral("01.10.2018"));
        QCOMPARE(KrmKursBitisTarihi, QString());  // NULL reads as empty text
        QCOMPARE(KrmDevamsizlikSiniri, QStringLiteral("4"));
        QCOMPARE(KrmAntet,
                 QStringLiteral("T.C.\r\nÇankaya KAYMAKAMLIĞI\r\nAtatürk Ortaokulu MÜDÜRLÜĞÜ\r\nKurum Kodu: 123456"));
        // Loading twice must give the same header; one that was added to the old text instead of
        // built anew would grow.
        const QString header = KrmAntet;
        KurumBilgiAl();
        QCOMPARE(KrmAntet, header);
    }

    void settingsAsAValue() {
        TempStore store;
        QVERIFY(!readInstitutionSettings(Baglanti()));
        // The stored limit "0" is chosen so that the value read directly also shows the change to
        // "3".
        saveKurum({"okuladı", "Kurumilçe", "KurumKodu", "kurshaftasayısı", "devamsızlıksınırı"},
                  {"Atatürk Ortaokulu", "Çankaya", "123456", "12", "0"});
        const std::optional<InstitutionSettings> read = readInstitutionSettings(Baglanti());
        QVERIFY(read);
        QCOMPARE(read->okulAdi, QStringLiteral("Atatürk Ortaokulu"));
        QCOMPARE(read->kursHaftaSayisi, QStringLiteral("12"));
        QCOMPARE(read->devamsizlikSiniri, QStringLiteral("3"));
        QCOMPARE(read->antet,
                 QStringLiteral("T.C.\r\nÇankaya KAYMAKAMLIĞI\r\nAtatürk Ortaokulu MÜDÜRLÜĞÜ\r\nKurum Kodu: 123456"));
        QCOMPARE(KrmOkulAdi, QString());  // reading the value sets no global
        KurumBilgiAl();
        // After the load the globals, gathered again by institutionSettings, must equal the value
        // read straight from the table.
        QVERIFY(institutionSettings() == *read);
        QCOMPARE(KrmAntet, read->antet);
    }

    // A settings table without one of its columns: the load fails and the settings in memory stay whole.
    void aFailedLoadChangesNoSetting() {
        TempStore store;
        saveKurum({"okuladı"}, {"Bizim Okul"});
        KurumBilgiAl();
        // The row gets a new school name before the column goes. A load that set each global as it
        // read would leave "Başka Okul" behind when it fails.
        Baglanti().exec(QStringLiteral("UPDATE \"Kurum\" SET \"okuladı\" = 'Başka Okul'"));
        Baglanti().exec(QStringLiteral("ALTER TABLE \"Kurum\" DROP COLUMN \"ilçemüdürü\""));
        QVERIFY_THROWS_EXCEPTION(StoreError, KurumBilgiAl());
        QCOMPARE(KrmOkulAdi, QStringLiteral("Bizim Okul"));
    }

    void letterHeaderOfEmptyValues() {
        TempStore store;
        // The row exists but has no header values, so only the fixed words remain, with the blanks
        // that would follow a name.
        saveKurum({"sıra"}, {""});
        KurumBilgiAl();
        QCOMPARE(KrmAntet, QStringLiteral("T.C.\r\n KAYMAKAMLIĞI\r\n MÜDÜRLÜĞÜ\r\nKurum Kodu: "));
    }

    void absenceLimit_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("limit");
        // Null, empty, a word, "0" and "0,5" all count as no limit and give "3". Other texts come
        // back as stored, even "-1", so 3 is a replacement for zero and not a lower bound.
        QTest::newRow("null") << QVariant() << "3";
        QTest::newRow("empty") << QVariant("") << "3";
        QTest::newRow("zero") << QVariant("0") << "3";
        QTest::newRow("zero comma five") << QVariant("0,5") << "3";
        QTest::newRow("a word") << QVariant("dört") << "3";
        QTest::newRow("four") << QVariant("4") << "4";
        QTest::newRow("two comma five") << QVariant("2,5") << "2,5";
        QTest::newRow("negative") << QVariant("-1") << "-1";
    }
    void absenceLimit() {
        QFETCH(QVariant, stored);
        QFETCH(QString, limit);
        TempStore store;
        saveKurum({"devamsızlıksınırı"}, {stored});
        KurumBilgiAl();
        QCOMPARE(KrmDevamsizlikSiniri, limit);
    }
};

QTEST_GUILESS_MAIN(TestGenel)
#include "tst_genel.moc"
