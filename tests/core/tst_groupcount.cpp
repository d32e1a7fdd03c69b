/*
 * Checks the two ways GroupCount turns text into a number of groups, each against its own table of
 * rows. read is lenient: it rounds, takes a leading number and holds the result to 0..32767. typed
 * is strict: apart from blanks around the number it accepts plain digits only, and it refuses a
 * number above 32767 instead of lowering it.
 */
#include <QTest>

#include "GroupCount.h"

// A stored group count as every window reads it, and a count as the group planning takes it.
class TestGroupCount : public QObject {
    Q_OBJECT
private slots:
    void read_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("text") << "abc" << 0;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("rounds to zero") << "0.4" << 0;
        // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where rounding halves up
        // would give 3 for the first.
        QTest::newRow("2.5 to even") << "2.5" << 2;
        QTest::newRow("3.5 to even") << "3.5" << 4;
        QTest::newRow("leading number") << "3 grup" << 3;
        QTest::newRow("the most") << "32767" << 32767;
        // Held to 0..32767: no stored text asks for a list that cannot be held, nor wraps to a negative one.
        QTest::newRow("negative") << "-1" << 0;
        QTest::newRow("one past the most") << "32768" << 32767;
        QTest::newRow("2000000000") << "2000000000" << 32767;
        // This is 2^63, one more than a signed 64-bit integer holds, so the limit has to apply
        // before any conversion to such a type.
        QTest::newRow("past a 64-bit number") << "9223372036854775808" << 32767;
        QTest::newRow("20 digits") << "99999999999999999999" << 32767;
        QTest::newRow("past a double") << QString(400, u'9') << 32767;
        QTest::newRow("far below") << "-99999999999999999999" << 0;
    }
    void read() {
        QFETCH(QString, text);
        QFETCH(int, count);
        QCOMPARE(GroupCount::read(text), count);
    }

    void typed_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");  // -1: refused
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("blanks around") << " 12 " << 12;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("the most") << "32767" << 32767;
        QTest::newRow("one past the most") << "32768" << -1;
        QTest::newRow("2000000000") << "2000000000" << -1;
        QTest::newRow("past a 64-bit number") << "9223372036854775808" << -1;
        QTest::newRow("20 digits") << "99999999999999999999" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("blank") << "  " << -1;
        QTest::newRow("negative") << "-1" << -1;
        QTest::newRow("sign") << "+3" << -1;
        QTest::newRow("fraction") << "2.5" << -1;
        QTest::newRow("word after") << "3 grup" << -1;
        QTest::newRow("exponent") << "1e3" << -1;
        // A Unicode digit that is not ASCII; a test with QChar::isDigit would let it through.
        QTest::newRow("other digits") << QStringLiteral("٣") << -1;
    }
    void typed() {
        QFETCH(QString, text);
        QFETCH(int, count);
        const std::optional<int> n = GroupCount::typed(text);
        // -1 can stand for a refusal because no accepted count is negative.
        QCOMPARE(n.value_or(-1), count);
    }
};

QTEST_GUILESS_MAIN(TestGroupCount)
#include "tst_groupcount.moc"
