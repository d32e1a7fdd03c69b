#include <QtTest>

#include "Frm81ElleGrupYerlestirmeStore.h"
#include "TestSupport.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "store/Store.h"

// The manual placement's store work without a window: the counts, the applicants with their clashes,
// the clash test, the placement with its give-way and the removal, each matching the pupil by class
// level, number and name and the first enrolment in store order.
namespace {

using namespace ElleGrupStore;

Store& db() {
    return Baglanti();
}

const OfferingKey kFizik{"9. SINIF", "FİZİK", "Ece Kaya"};
const OfferingKey kKimya{"9. SINIF", "KİMYA", "Ali Can"};
const PickedGroup kFizik1{{kFizik, "1.GRUP"}, "PAZARTESİ", "1-2. DERS", "D1"};
const PupilKey kAli{"9. SINIF", "A", "12", "Ali Ak"};

// One enrolment; QVariant() stores NULL.
qint64 enrol(const QVariant& sinif, const QVariant& no, const QVariant& ad, const OfferingKey& o,
             const QVariant& grup = {}, const QVariant& gun = {}, const QVariant& saat = {},
             const QVariant& sube = "A") {
    return insertRow("ögrencidersleri", {{"ögrsınıf", sinif},
                                         {"şube", sube},
                                         {"ögrno", no},
                                         {"adsoyad", ad},
                                         {"drssınıf", o.sinif},
                                         {"dersadı", o.ders},
                                         {"ögretmen", o.ogretmen},
                                         {"grup", grup},
                                         {"gün", gun},
                                         {"saat", saat},
                                         {"derslik", grup.isNull() ? QVariant() : QVariant("DX")}});
}

// An enrolment's placement: "grup|gün|saat|derslik" (NULL as "~").
QString placementOf(qint64 id) {
    const Row r = db().first(
        QStringLiteral(R"(SELECT "drssınıf", "grup", "gün", "saat", "derslik" FROM "ögrencidersleri" WHERE rowid = ?)"),
        {id});
    QStringList out;
    for (const char16_t* c : {u"drssınıf", u"grup", u"gün", u"saat", u"derslik"})
        out << (r.isNull(c) ? QStringLiteral("~") : r.text(c));
    return out.join(u'|');
}

}  // namespace

class TestManualPlacementStore : public QObject {
    Q_OBJECT
    std::unique_ptr<TempStore> store_;

private slots:
    void init() { store_ = std::make_unique<TempStore>(); }
    void cleanup() { store_.reset(); }

    // The counts of an offering and of a group: letter case not counting, a NULL key column matching
    // nothing, a group counted whatever its day and block.
    void counts() {
        enrol("9. SINIF", "1", "A", kFizik, "1.GRUP", "PAZARTESİ", "1-2. DERS");
        enrol("9. SINIF", "2", "B", {"9. sınıf", "fizik", "ECE KAYA"}, "1.grup", "SALI", "X");
        enrol("9. SINIF", "3", "C", kFizik, "2.GRUP");
        enrol("9. SINIF", "4", "D", kFizik);
        insertRow("ögrencidersleri", {{"drssınıf", "9. SINIF"}, {"dersadı", "FİZİK"}, {"grup", "1.GRUP"}});
        const Counts c(db());
        QCOMPARE(c.applicants(kFizik), 4);
        QCOMPARE(c.applicants(kKimya), 0);
        QCOMPARE(c.members({kFizik, "1.GRUP"}), 2);
        QCOMPARE(c.members({kFizik, "2.GRUP"}), 1);
        QCOMPARE(c.members({kFizik, ""}), 0);
    }

    // The clash test: the pupil by class level, number and name (any branch, letter case not counting),
    // at the day and block; the first enrolment in store order; none for an empty slot.
    void clashTest_data() {
        QTest::addColumn<QVariant>("sinif");
        QTest::addColumn<QVariant>("no");
        QTest::addColumn<QVariant>("ad");
        QTest::addColumn<QString>("gun");
        QTest::addColumn<QString>("saat");
        QTest::addColumn<QString>("found");
        QTest::newRow("same pupil, other branch")
            << QVariant("9. SINIF") << QVariant("12") << QVariant("Ali Ak") << "PAZARTESİ"
            << "1-2. DERS"
            << "KİMYA/1.GRUP";
        QTest::newRow("letter case") << QVariant("9. sınıf") << QVariant("12") << QVariant("ALİ AK") << "pazartesi"
                                     << "1-2. ders"
                                     << "KİMYA/1.GRUP";
        QTest::newRow("other class level")
            << QVariant("10. SINIF") << QVariant("12") << QVariant("Ali Ak") << "PAZARTESİ"
            << "1-2. DERS"
            << "";
        QTest::newRow("NULL name") << QVariant("9. SINIF") << QVariant("12") << QVariant() << "PAZARTESİ"
                                   << "1-2. DERS"
                                   << "";
        QTest::newRow("other block") << QVariant("9. SINIF") << QVariant("12") << QVariant("Ali Ak") << "PAZARTESİ"
                                     << "3-4. DERS"
                                     << "";
        QTest::newRow("empty slot") << QVariant("9. SINIF") << QVariant("12") << QVariant("Ali Ak") << ""
                                    << ""
                                    << "";
    }
    void clashTest() {
        QFETCH(QVariant, sinif);
        QFETCH(QVariant, no);
        QFETCH(QVariant, ad);
        QFETCH(QString, gun);
        QFETCH(QString, saat);
        QFETCH(QString, found);
        enrol(sinif, no, ad, kKimya, "1.GRUP", "PAZARTESİ", "1-2. DERS", "B");
        enrol(sinif, no, ad, {"9. SINIF", "MÜZİK", "Can Er"}, "1.GRUP", "PAZARTESİ", "1-2. DERS", "B");
        // An emptied enrolment: its day and block are "", never found for a slot.
        enrol(sinif, no, ad, {"9. SINIF", "RESİM", "Can Er"}, "", "", "", "B");
        const std::optional<Clash> c = CakismaKontrol(db(), kAli, gun, saat);
        QCOMPARE(c ? c->offering.ders + u'/' + c->grup : QString(), found);
    }

    // The applicants of the group's offering in store order, each with its first clash; the mark leaves
    // out the picked group itself and, the teacher not compared, the same class, lesson and group of
    // another teacher.
    void applicantsAndMarks() {
        enrol("9. SINIF", "1", "Bir", kFizik, "1.GRUP", "PAZARTESİ", "1-2. DERS");  // in the picked group
        enrol("9. SINIF", "2", "İki", kFizik, "2.GRUP", "SALI", "1-2. DERS");       // another group
        enrol("9. SINIF", "3", "Üç", kFizik);                                       // unplaced, clashing
        enrol("9. SINIF", "3", "Üç", kKimya, "1.GRUP", "PAZARTESİ", "1-2. DERS");
        enrol("9. SINIF", "4", "Dört", kFizik);  // clashing with another teacher's FİZİK 1.GRUP
        enrol("9. SINIF", "4", "Dört", {"9. SINIF", "FİZİK", "Oya Gül"}, "1.GRUP", "PAZARTESİ", "1-2. DERS");
        const QList<Applicant> list = DersOgrenciAl(db(), kFizik1.group, kFizik1.gun, kFizik1.saat);
        QStringList shown;
        for (const Applicant& a : list)
            shown << a.pupil.no + u'|' + a.grup + u'|' + (a.clash ? a.clash->offering.ders : QString()) + u'|' +
                         (a.clash && marksClash(*a.clash, kFizik1.group) ? "VAR" : "");
        QCOMPARE(shown, (QStringList{"1|1.GRUP|FİZİK|", "2|2.GRUP||", "3||KİMYA|VAR", "4||FİZİK|"}));
        // A group without a slot looks up nobody.
        for (const Applicant& a : DersOgrenciAl(db(), kFizik1.group, "", "")) QVERIFY(!a.clash);
        // Letter case counts in the mark.
        QVERIFY(marksClash({{"9. SINIF", "fizik", "Ece Kaya"}, "1.GRUP"}, kFizik1.group));
        QVERIFY(!marksClash({{"9. SINIF", "FİZİK", "x"}, "1.GRUP"}, kFizik1.group));
    }

    // The members of a group, by its whole key, in store order.
    void members() {
        enrol("9. SINIF", "1", "Bir", kFizik, "1.GRUP", "SALI", "X");
        enrol("9. SINIF", "2", "İki", kFizik, "2.GRUP");
        enrol("9. SINIF", "3", "Üç", {"9. SINIF", "FİZİK", "Oya Gül"}, "1.GRUP");
        enrol("9. SINIF", "4", "Dört", kFizik, "1.grup");
        QStringList nos;
        for (const PupilKey& p : GrupOgrenciAl(db(), kFizik1.group)) nos << p.no;
        QCOMPARE(nos, (QStringList{"1", "4"}));
    }

    // The placement writes the first enrolment of the pupil and offering: the class level as the group
    // spells it, group, day, block and room; another teacher's enrolment and the second one stay.
    void placement() {
        const qint64 other = enrol("9. SINIF", "12", "Ali Ak", {"9. SINIF", "FİZİK", "Oya Gül"});
        const qint64 first =
            enrol("9. sınıf", "12", "ali ak", {"9. sınıf", "FİZİK", "Ece Kaya"}, "2.GRUP", "SALI", "1-2. DERS", "B");
        const qint64 second = enrol("9. SINIF", "12", "Ali Ak", kFizik);
        QVERIFY(GrubaKaydet(db(), kAli, kFizik1));
        QCOMPARE(placementOf(first), "9. SINIF|1.GRUP|PAZARTESİ|1-2. DERS|D1");
        QCOMPARE(placementOf(second), "9. SINIF|~|~|~|~");
        QCOMPARE(placementOf(other), "9. SINIF|~|~|~|~");
        QVERIFY(!GrubaKaydet(db(), {"9. SINIF", "A", "13", "Ali Ak"}, kFizik1));
    }

    // Giving way empties the clashing enrolment (the first at the slot), then places; without the
    // give-way the other lesson stays.
    void placeWithGiveWay_data() {
        QTest::addColumn<bool>("giveWay");
        QTest::newRow("give way") << true;
        QTest::newRow("no clash asked") << false;
    }
    void placeWithGiveWay() {
        QFETCH(bool, giveWay);
        const qint64 fizik = enrol("9. SINIF", "12", "Ali Ak", kFizik);
        const qint64 kimya = enrol("9. SINIF", "12", "Ali Ak", kKimya, "1.GRUP", "PAZARTESİ", "1-2. DERS");
        const qint64 muzik =
            enrol("9. SINIF", "12", "Ali Ak", {"9. SINIF", "MÜZİK", "Can Er"}, "1.GRUP", "PAZARTESİ", "1-2. DERS");
        QVERIFY(place(db(), kAli, kFizik1, giveWay));
        QCOMPARE(placementOf(fizik), "9. SINIF|1.GRUP|PAZARTESİ|1-2. DERS|D1");
        QCOMPARE(placementOf(kimya), giveWay ? "9. SINIF||||" : "9. SINIF|1.GRUP|PAZARTESİ|1-2. DERS|DX");
        QCOMPARE(placementOf(muzik), "9. SINIF|1.GRUP|PAZARTESİ|1-2. DERS|DX");
    }

    // A failing placement after the give-way rolls both back when run as one action.
    void giveWayFailureRollsBack() {
        const qint64 fizik = enrol("9. SINIF", "12", "Ali Ak", kFizik, "2.GRUP", "SALI", "1-2. DERS");
        const qint64 kimya = enrol("9. SINIF", "12", "Ali Ak", kKimya, "1.GRUP", "PAZARTESİ", "1-2. DERS");
        db().exec(QStringLiteral(R"(CREATE TRIGGER engel BEFORE UPDATE ON "ögrencidersleri"
                                    WHEN OLD."dersadı" = 'FİZİK' BEGIN SELECT RAISE(ABORT, 'engellendi'); END)"));
        ExpectDialogs dialogs;
        dialogs.press(Dialogs::Ok);
        QVERIFY(!runAction([&](Store& s) { place(s, kAli, kFizik1, true); }));
        QCOMPARE(placementOf(fizik), "9. SINIF|2.GRUP|SALI|1-2. DERS|DX");
        QCOMPARE(placementOf(kimya), "9. SINIF|1.GRUP|PAZARTESİ|1-2. DERS|DX");
        QCOMPARE(dialogs.last().title, "HATA UYARISI");
    }

    // The removal empties the pupil's enrolment in the group, found by the group key, even when the
    // group's slot moved after the placement; the lesson now at the old slot stays.
    void removalByGroupKey() {
        const qint64 kimya = enrol("9. SINIF", "12", "Ali Ak", kKimya, "1.GRUP", "PAZARTESİ", "1-2. DERS");
        const qint64 fizik = enrol("9. SINIF", "12", "Ali Ak", kFizik, "1.GRUP", "SALI", "5-6. DERS");
        const qint64 other = enrol("9. SINIF", "13", "Can Ak", kFizik, "1.GRUP", "SALI", "5-6. DERS");
        QVERIFY(GruptanCikar(db(), kAli, kFizik1.group));
        QCOMPARE(placementOf(fizik), "9. SINIF||||");
        QCOMPARE(placementOf(kimya), "9. SINIF|1.GRUP|PAZARTESİ|1-2. DERS|DX");
        QCOMPARE(placementOf(other), "9. SINIF|1.GRUP|SALI|5-6. DERS|DX");
        QVERIFY(!GruptanCikar(db(), kAli, kFizik1.group));
        // The slot clearing of the give-way finds by the slot instead.
        QVERIFY(DersGunSil(db(), kAli, "PAZARTESİ", "1-2. DERS"));
        QCOMPARE(placementOf(kimya), "9. SINIF||||");
    }
};

QTEST_MAIN(TestManualPlacementStore)
#include "tst_manualplacementstore.moc"
