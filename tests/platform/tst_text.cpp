/*
 * Checks the conversions in Text between strings, numbers, dates, lengths and colours against
 * fixed expected values. The two number tests are data driven: QTest runs the _data slot first,
 * then the slot of the same name once per row, where QFETCH reads the columns by name. The other
 * slots hold their cases inline, and no slot depends on another.
 */
#include <QTest>
#include <limits>

#include "text/Text.h"

class TestText : public QObject {
    Q_OBJECT
private slots:
    void leadingNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("decimal point") << "24.5" << 24.5;
        QTest::newRow("letters after") << "3abc" << 3.0;
        QTest::newRow("no digit") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("leading blanks") << "  12" << 12.0;
        // A comma ends the number instead of marking decimals: "2,5" gives 2, not 2.5.
        QTest::newRow("comma stops") << "2,5" << 2.0;
        QTest::newRow("zero comma") << "0,5" << 0.0;
        QTest::newRow("negative") << "-4" << -4.0;
        QTest::newRow("class level") << "10. SINIF" << 10.0;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
    }
    void leadingNumber() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(Text::leadingNumber(text), value);
    }

    void roundHalfEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<qlonglong>("rounded");
        // Ties go to the even neighbour on both sides of zero. 2.5 and 3.5 are exact in binary, so
        // they are true ties; 2.51 lies past the tie and goes up.
        QTest::newRow("2.5") << 2.5 << 2LL;
        QTest::newRow("3.5") << 3.5 << 4LL;
        QTest::newRow("2.51") << 2.51 << 3LL;
        QTest::newRow("-2.5") << -2.5 << -2LL;
        QTest::newRow("-3.5") << -3.5 << -4LL;
        QTest::newRow("0.4") << 0.4 << 0LL;
        // Past the range: held at its end, never wrapped to the other sign.
        constexpr qlonglong most = std::numeric_limits<qlonglong>::max();
        constexpr qlonglong least = std::numeric_limits<qlonglong>::min();
        // One more than the largest qlonglong, yet exact as a double.
        QTest::newRow("2^63") << 9223372036854775808.0 << most;
        QTest::newRow("1e20") << 1e20 << most;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << most;
        QTest::newRow("-1e20") << -1e20 << least;
        QTest::newRow("-infinity") << -std::numeric_limits<double>::infinity() << least;
        // Exactly the smallest qlonglong, so still in range.
        QTest::newRow("-2^63") << -9223372036854775808.0 << least;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0LL;
    }
    void roundHalfEven() {
        QFETCH(double, value);
        QFETCH(qlonglong, rounded);
        QCOMPARE(Text::roundHalfEven(value), rounded);
    }

    void turkishCase() {
        QCOMPARE(Text::turkishUpper(QStringLiteral("istanbul ışık çağ öğün şüphe")),
                 QStringLiteral("İSTANBUL IŞIK ÇAĞ ÖĞÜN ŞÜPHE"));
        QCOMPARE(Text::turkishLower(QStringLiteral("IŞIK İNCİ")), QStringLiteral("ışık inci"));
        QCOMPARE(Text::fold(u"ışık"), Text::fold(u"IŞIK"));
        QCOMPARE(Text::fold(u"istanbul"), Text::fold(u"İSTANBUL"));
        // Turkish pairs i with İ and ı with I, so these words differ in their first letter.
        QVERIFY(Text::fold(u"isparta") != Text::fold(u"ISPARTA"));
    }

    void dates() {
        QCOMPARE(Text::formatDate(QDate(2018, 3, 5)), QStringLiteral("05.03.2018"));
        QCOMPARE(Text::parseDate(QStringLiteral("5.3.2018")), QDate(2018, 3, 5));
        QCOMPARE(Text::parseDate(QStringLiteral("05.03.2018")), QDate(2018, 3, 5));
        QVERIFY(!Text::parseDate(QStringLiteral("31.02.2018")).isValid());
        QVERIFY(!Text::parseDate(QStringLiteral("")).isValid());
        QCOMPARE(Text::formatDate(QDate()), QString());
    }

    void twipsAndColours() {
        // Both directions use 15 twips to a pixel: 1890 / 15 = 126 and 10 * 15 = 150.
        QCOMPARE(Text::twipsToPixels(1890), 126);
        QCOMPARE(Text::pixelsToTwips(10), 150);
        // 0x00BBGGRR: &H8080FF is a light red.
        QCOMPARE(Text::colorFromWindows(0x8080FF), QColor(255, 128, 128));
        QCOMPARE(Text::windowsFromColor(QColor(192, 192, 255)), qint64(0xFFC0C0));
    }
};

// Creates no application object, so the tests here must do without widgets and an event loop.
QTEST_APPLESS_MAIN(TestText)
#include "tst_text.moc"
