/*
 * Checks how a start date, an end date and the open weekdays in the store become the list of
 * course dates. Each test opens some days in a fresh temporary store, calls readCourseDates() with
 * the two dates as text, and compares either the dates or the problem reported. Unusable input is
 * expected to give a problem and no dates, while a period without an open day gives an empty list
 * and no problem. The last test goes below that call, to the reading of the open days and to the
 * plain date range.
 */
#include <QtTest>

#include "AttendanceFixture.h"
#include "CourseDates.h"
#include "TestSupport.h"

// Lets the enum travel in a QVariant, which the "problem" column of the data table and its QFETCH
// need.
Q_DECLARE_METATYPE(CourseDates::Problem)

// The course dates shared by the bulk absence entry and the attendance sheets.
class TestCourseDates : public QObject {
    Q_OBJECT
private slots:
    // A new store for every data row, so the days opened by one do not add dates to another.
    void init() { store_ = std::make_unique<TempStore>(); }
    void cleanup() { store_.reset(); }

    void mondayAndWednesdayTerm();
    void problems_data();
    void problems();
    void periods_data();
    void periods();
    void openDaysMatchTheStoreWay();

private:
    std::unique_ptr<TempStore> store_;
};

void TestCourseDates::mondayAndWednesdayTerm() {
    fx::openDay(QStringLiteral("PAZARTESİ"));
    // A second block on the same weekday must not list its dates twice.
    fx::openDay(QStringLiteral("PAZARTESİ"), QStringLiteral("3-4. DERS"));
    fx::openDay(QStringLiteral("ÇARŞAMBA"));
    const CourseDates d = readCourseDates(fx::db(), QStringLiteral("07.01.2019"), QStringLiteral("15.03.2019"));
    QCOMPARE(d.problem, CourseDates::Problem::None);
    // The period holds 10 Mondays, 07.01 to 11.03, and 10 Wednesdays, 09.01 to 13.03. The end date
    // 15.03 is a Friday and adds none.
    QCOMPARE(d.dates.size(), 20);
    QCOMPARE(d.dates[0].text, QStringLiteral("07.01.2019"));
    QCOMPARE(d.dates[0].dayName, QStringLiteral("PAZARTESİ"));
    QCOMPARE(d.dates[1].text, QStringLiteral("09.01.2019"));
    QCOMPARE(d.dates[1].dayName, QStringLiteral("ÇARŞAMBA"));
    QCOMPARE(d.dates.last().text, QStringLiteral("13.03.2019"));
    // Strictly ascending, which rules out duplicates as well.
    for (int i = 1; i < d.dates.size(); ++i) QVERIFY(d.dates[i - 1].date < d.dates[i].date);

    const QList<CourseDate> mondays = d.on(QStringLiteral("PAZARTESİ"));
    QCOMPARE(mondays.size(), 10);
    QCOMPARE(mondays.last().text, QStringLiteral("11.03.2019"));
    QCOMPARE(d.on(QStringLiteral("ÇARŞAMBA")).size(), 10);
    // A course group's day is compared exactly.
    QCOMPARE(d.on(QStringLiteral("Pazartesi")).size(), 0);
    QCOMPARE(d.on(QString()).size(), 0);
    QCOMPARE(d.on(QStringLiteral("SALI")).size(), 0);
}

void TestCourseDates::problems_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<CourseDates::Problem>("problem");
    using P = CourseDates::Problem;
    QTest::newRow("no start") << ""
                              << "15.03.2019" << P::MissingDate;
    QTest::newRow("no end") << "07.01.2019"
                            << "" << P::MissingDate;
    QTest::newRow("neither") << ""
                             << "" << P::MissingDate;
    QTest::newRow("start no date") << "7 Ocak 2019"
                                   << "15.03.2019" << P::NotADate;
    QTest::newRow("end no date") << "07.01.2019"
                                 << "31.02.2019" << P::NotADate;
    QTest::newRow("blanks") << "  "
                            << "15.03.2019" << P::NotADate;
    QTest::newRow("end before start") << "15.03.2019"
                                      << "07.01.2019" << P::EndBeforeStart;
    QTest::newRow("a day before") << "08.01.2019"
                                  << "07.01.2019" << P::EndBeforeStart;
}

void TestCourseDates::problems() {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(CourseDates::Problem, problem);
    // Monday and Tuesday are open, so 07.01 and 08.01.2019 would both be course dates. An empty
    // list is then due to the problem and not to closed days.
    fx::openDay(QStringLiteral("PAZARTESİ"));
    fx::openDay(QStringLiteral("SALI"));
    const CourseDates d = readCourseDates(fx::db(), start, end);
    QCOMPARE(d.problem, problem);
    QVERIFY(d.dates.isEmpty());
}

void TestCourseDates::periods_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("dates");
    // Both ends belong to the period, so a single open day gives one date. 08.01.2019 is a
    // Tuesday, closed here, and gives none. Short forms are accepted, but the dates come back with
    // two-digit days and months. 29.02.2016 is a Monday and has to be listed.
    QTest::newRow("one open day") << "07.01.2019"
                                  << "07.01.2019" << QStringList{"07.01.2019"};
    QTest::newRow("one closed day") << "08.01.2019"
                                    << "08.01.2019" << QStringList{};
    QTest::newRow("short forms") << "4.1.2019"
                                 << "7.1.2019" << QStringList{"04.01.2019", "07.01.2019"};
    QTest::newRow("over the year's end") << "28.12.2018"
                                         << "07.01.2019"
                                         << QStringList{"28.12.2018", "31.12.2018", "04.01.2019", "07.01.2019"};
    QTest::newRow("leap day") << "26.02.2016"
                              << "01.03.2016" << QStringList{"26.02.2016", "29.02.2016"};
}

void TestCourseDates::periods() {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QStringList, dates);
    // Every expected date in the table is a Monday or a Friday.
    fx::openDay(QStringLiteral("PAZARTESİ"));
    fx::openDay(QStringLiteral("CUMA"));
    const CourseDates d = readCourseDates(fx::db(), start, end);
    QCOMPARE(d.problem, CourseDates::Problem::None);
    QStringList texts;
    for (const CourseDate& c : d.dates) texts << c.text;
    QCOMPARE(texts, dates);
}

void TestCourseDates::openDaysMatchTheStoreWay() {
    // No open day: no dates, and no problem either.
    QVERIFY(readCourseDates(fx::db(), QStringLiteral("07.01.2019"), QStringLiteral("15.03.2019")).dates.isEmpty());
    // Letter case does not count, the Turkish way: "salı" is SALI, "PAZARTESI" (dotless) is no day.
    fx::openDay(QStringLiteral("salı"));
    fx::openDay(QStringLiteral("PAZARTESI"));
    // The blank at the end is enough to make this no day, and the record after it has no day at
    // all. Neither may stop the reading.
    fx::openDay(QStringLiteral("PAZARTESİ "));
    insertRow(QStringLiteral("günsaat"), {{"saat", QStringLiteral("1-2. DERS")}});
    // Days are numbered from Monday = 1 as in QDate, so only Tuesday is left of the four records.
    QCOMPARE(openDayNumbers(fx::db()), QSet<int>{2});
    const CourseDates d = readCourseDates(fx::db(), QStringLiteral("07.01.2019"), QStringLiteral("13.01.2019"));
    QCOMPARE(d.dates.size(), 1);
    QCOMPARE(d.dates[0].text, QStringLiteral("08.01.2019"));
    // The date carries the standard spelling, not the stored "salı". This matters because on()
    // compares day names exactly.
    QCOMPARE(d.dates[0].dayName, QStringLiteral("SALI"));

    // Monday to Sunday with both ends counted gives 7 dates.
    QCOMPARE(courseDatesBetween(QDate(2019, 1, 7), QDate(2019, 1, 13), {1, 2, 3, 4, 5, 6, 7}).size(), 7);
    // An invalid end date gives an empty list.
    QCOMPARE(courseDatesBetween(QDate(2019, 1, 7), QDate(), {1}).size(), 0);
}

// The test class is defined in this .cpp, so its moc code is included after it.
QTEST_MAIN(TestCourseDates)
#include "tst_coursedates.moc"
