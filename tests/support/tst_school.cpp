#include <QElapsedTimer>
#include <QSet>
#include <QTest>

#include "School.h"
#include "TestSupport.h"
#include "Veritabani.h"

// The generated whole school: its sizes, that it holds together as the program's own steps would
// leave it (groups on slots free for their teacher, enrolments copying their group's slot, no pupil
// in two places at once), and that a seed always gives the same school.
class TestSchool : public QObject {
    Q_OBJECT

    static int count(const QString& sql) { return Baglanti().text(sql).toInt(); }

private slots:
    void wholeSchool() {
        TempStore store;
        QElapsedTimer timer;
        timer.start();
        const SchoolSummary s = fillSchool(Baglanti());
        qInfo("whole school written in %lld ms", static_cast<long long>(timer.elapsed()));

        QCOMPARE(s.pupils, 3000);
        QCOMPARE(s.offerings, 150);
        QCOMPARE(s.openSlots, 30);
        QCOMPARE(count(R"(SELECT COUNT(*) FROM "ögrenciler")"), 3000);
        QCOMPARE(count(R"(SELECT COUNT(*) FROM "dersler")"), 150);
        QCOMPARE(count(R"(SELECT COUNT(*) FROM "günsaat")"), 30);
        QCOMPARE(count(R"(SELECT COUNT(*) FROM "zamançizelgesi")"), 12);
        QCOMPARE(count(R"(SELECT COUNT(*) FROM "Kurum")"), 1);
        QCOMPARE(count(R"(SELECT COUNT(*) FROM "derslik")"), s.rooms);
        QCOMPARE(count(R"(SELECT COUNT(*) FROM "ögrencidersleri")"), s.enrolments);
        QCOMPARE(count(R"(SELECT COUNT(*) FROM "program")"), s.programRows);
        QCOMPARE(count(R"(SELECT COUNT(*) FROM "devamsızlık")"), s.absences);
        QCOMPARE(count(R"(SELECT COUNT(DISTINCT "ögrsınıf") FROM "ögrenciler")"), 8);

        // About six choices a pupil; every number of groups from 1 to 4 occurs.
        QVERIFY2(s.enrolments > 5.5 * 3000 && s.enrolments < 6.2 * 3000, qPrintable(QString::number(s.enrolments)));
        QVERIFY(count(R"(SELECT MIN(c) FROM (SELECT COUNT(*) c FROM "ögrencidersleri" GROUP BY "ögrno"))") >= 3);
        QVERIFY(count(R"(SELECT MAX(c) FROM (SELECT COUNT(*) c FROM "ögrencidersleri" GROUP BY "ögrno"))") <= 7);
        for (int groups = 1; groups <= 4; ++groups)
            QVERIFY2(
                count(QStringLiteral(R"(SELECT COUNT(*) FROM "dersler" WHERE "grupsayısı" = '%1')").arg(groups)) > 0,
                qPrintable(QString::number(groups)));
        QCOMPARE(count(R"(SELECT SUM("grupsayısı") FROM "dersler")"), s.groups);
        // Some groups off the timetable, some enrolments unplaced, some absences withdrawn.
        QVERIFY(s.programRows > s.groups / 2 && s.programRows < s.groups);
        QVERIFY(s.placedEnrolments > s.enrolments / 2 && s.placedEnrolments < s.enrolments);
        QVERIFY(s.absences > 1000);
        QVERIFY(count(R"(SELECT COUNT(*) FROM "devamsızlık" WHERE "durum" = 'SİLİNDİ')") > 0);
        QVERIFY(count(R"(SELECT COUNT(*) FROM "devamsızlık" WHERE "durum" = 'AKTİF')") > 0);

        // A teacher holds at most one group per slot, and only on open slots.
        QCOMPARE(count(R"(SELECT COUNT(*) FROM (SELECT 1 FROM "program" GROUP BY "ögretmen", "gün", "saat"
                          HAVING COUNT(*) > 1))"),
                 0);
        QCOMPARE(count(R"(SELECT COUNT(*) FROM "program" p WHERE NOT EXISTS (SELECT 1 FROM "günsaat" g
                          WHERE g."gün" = p."gün" AND g."saat" = p."saat"))"),
                 0);
        // A room holds at most one group per slot.
        QCOMPARE(count(R"(SELECT COUNT(*) FROM (SELECT 1 FROM "program" WHERE "derslik" IS NOT NULL
                          GROUP BY "derslik", "gün", "saat" HAVING COUNT(*) > 1))"),
                 0);
        // A placed enrolment copies its group's slot and room; a pupil is in one place at a time; an
        // absence lies on its group's weekday within the term. (Checked in memory: the store's
        // case-blind comparison makes such joins slow.)
        QHash<QString, QStringList> groups;  // group key -> day, block, room
        for (const Row& p : Baglanti().select(R"(SELECT * FROM "program")"))
            groups.insert(p[u"drssınıf"] + u'|' + p[u"dersadı"] + u'|' + p[u"ögretmen"] + u'|' + p[u"grup"],
                          {p[u"gün"], p[u"saat"], p[u"derslik"]});
        QSet<QString> busy;
        for (const Row& e : Baglanti().select(R"(SELECT * FROM "ögrencidersleri" WHERE "grup" IS NOT NULL)")) {
            const QString key = e[u"drssınıf"] + u'|' + e[u"dersadı"] + u'|' + e[u"ögretmen"] + u'|' + e[u"grup"];
            QCOMPARE(groups.value(key), (QStringList{e[u"gün"], e[u"saat"], e[u"derslik"]}));
            const QString slot = e[u"ögrno"] + u'|' + e[u"gün"] + u'|' + e[u"saat"];
            QVERIFY2(!busy.contains(slot), qPrintable(slot));
            busy.insert(slot);
        }
        const QStringList days = SchoolNames::days();
        const QDate first = QDate::fromString(s.startDate, QStringLiteral("dd.MM.yyyy"));
        const QDate last = QDate::fromString(s.endDate, QStringLiteral("dd.MM.yyyy"));
        for (const Row& a : Baglanti().select(R"(SELECT * FROM "devamsızlık")")) {
            const QString key = a[u"drssınıf"] + u'|' + a[u"dersadı"] + u'|' + a[u"ögretmen"] + u'|' + a[u"grup"];
            const QDate d = QDate::fromString(a[u"devamsızlıktarihi"], QStringLiteral("dd.MM.yyyy"));
            QVERIFY2(d.isValid() && d >= first && d <= last, qPrintable(a[u"devamsızlıktarihi"]));
            QVERIFY(groups.contains(key));
            QCOMPARE(days[d.dayOfWeek() - 1], groups.value(key).first());
        }
    }

    // The long names: each as long as asked, in every table, and the school holds together as before
    // (a name stays apart from every other, every enrolment still finds its offering and group).
    void longNames() {
        TempStore store;
        fillSchool(Baglanti(), {.pupils = 600}, 3);
        const auto shape = [] {
            return QList<int>{count(R"(SELECT COUNT(DISTINCT "ögretmen") FROM "dersler")"),
                              count(R"(SELECT COUNT(DISTINCT "adsoyad") FROM "ögrenciler")"),
                              count(R"(SELECT COUNT(DISTINCT "dersadı") FROM "dersler")"),
                              count(R"(SELECT COUNT(DISTINCT "derslik") FROM "derslik")"),
                              count(R"(SELECT COUNT(*) FROM "ögrencidersleri" e JOIN "program" p
                                       ON p."drssınıf" = e."drssınıf" AND p."dersadı" = e."dersadı"
                                       AND p."ögretmen" = e."ögretmen" AND p."grup" = e."grup")"),
                              count(R"(SELECT COUNT(*) FROM "devamsızlık" a JOIN "ögrenciler" o
                                       ON o."ögrno" = a."ögrno" AND o."adsoyad" = a."adsoyad")")};
        };
        const QList<int> before = shape();
        lengthenSchoolNames(Baglanti());
        QCOMPARE(shape(), before);
        QCOMPARE(Baglanti().text(R"(SELECT "okuladı" FROM "Kurum")").size(), 90);
        const auto lengths = [](const QString& sql) {
            int least = INT_MAX, most = 0;
            for (const Row& r : Baglanti().select(sql)) {
                least = std::min(least, int(r.text(0).size()));
                most = std::max(most, int(r.text(0).size()));
            }
            return std::pair{least, most};
        };
        const auto between = [](std::pair<int, int> got, int least, int most) {
            return got.first >= least && got.second <= most;
        };
        QVERIFY(between(lengths(R"(SELECT DISTINCT "okul" FROM "ögrenciler")"), 90, 90));
        QVERIFY(between(lengths(R"(SELECT DISTINCT "ögretmen" FROM "ögrencidersleri")"), 36, 40));
        QVERIFY(between(lengths(R"(SELECT DISTINCT "adsoyad" FROM "devamsızlık")"), 36, 40));
        QVERIFY(between(lengths(R"(SELECT "müdüradı" FROM "Kurum")"), 36, 40));
        QVERIFY(between(lengths(R"(SELECT DISTINCT "dersadı" FROM "program")"), 28, 32));
        QVERIFY(between(lengths(R"(SELECT DISTINCT "derslik" FROM "ögrencidersleri" WHERE "derslik" <> '')"), 20, 20));
        QCOMPARE(Baglanti().text(R"(SELECT "açıklama" FROM "açıklama")").count(QStringLiteral("\r\n")), 5);
    }

    void sameSeedSameSchool_data() {
        QTest::addColumn<int>("pupils");
        QTest::newRow("small") << 40;
        QTest::newRow("whole") << 3000;
    }
    void sameSeedSameSchool() {
        QFETCH(int, pupils);
        QByteArray first;
        {
            TempStore store;
            fillSchool(Baglanti(), {.pupils = pupils}, 7);
            first = storeContentHash(Baglanti());
        }
        {
            TempStore store;
            fillSchool(Baglanti(), {.pupils = pupils}, 7);
            QCOMPARE(storeContentHash(Baglanti()), first);
        }
        if (pupils > 100) return;
        TempStore store;
        fillSchool(Baglanti(), {.pupils = pupils}, 8);
        QVERIFY(storeContentHash(Baglanti()) != first);
    }

    // The hash sees every kind of change: a value, NULL against "", the order of rows.
    void hashSeesEveryChange_data() {
        QTest::addColumn<QStringList>("change");
        QTest::newRow("value") << QStringList{R"(UPDATE "ögrenciler" SET "adsoyad" = 'X' WHERE rowid = 3)"};
        QTest::newRow("null to empty") << QStringList{R"(UPDATE "ögrenciler" SET "puan" = '' WHERE rowid = 3)"};
        QTest::newRow("row added") << QStringList{R"(INSERT INTO "derslik" ("derslik") VALUES ('Yeni'))"};
        QTest::newRow("row order") << QStringList{R"(INSERT INTO "derslik" SELECT * FROM "derslik" WHERE rowid = 1)",
                                                  R"(DELETE FROM "derslik" WHERE rowid = 1)"};
        QTest::newRow("table added") << QStringList{R"(CREATE TABLE "yeni" ("a" TEXT))"};
    }
    void hashSeesEveryChange() {
        QFETCH(QStringList, change);
        TempStore store;
        fillSchool(Baglanti(), {.pupils = 40});
        const QByteArray before = storeContentHash(Baglanti());
        QCOMPARE(storeContentHash(Baglanti()), before);
        for (const QString& sql : change) Baglanti().exec(sql);
        QVERIFY(storeContentHash(Baglanti()) != before);
    }
};

QTEST_MAIN(TestSchool)
#include "tst_school.moc"
