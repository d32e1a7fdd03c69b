#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "AnaFrm.h"
#include "Frm91KursGruplama2.h"
#include "GroupsTestData.h"
#include "RPRKursGruplari.h"
#include "ReportFiles.h"
#include "ReportRows.h"
#include "WindowFixture.h"
#include "grid/Grid.h"
#include "report/ReportPreview.h"
#include "text/Text.h"

// Group planning (Frm91KursGruplama2) and its printed table (RPRKursGruplari).
class TestGroupPlanning : public QObject, WindowFixture<Frm91KursGruplama2> {
    Q_OBJECT
private slots:
    void init() { newStore(); }
    void cleanup() { closeWindowAndStore(); }

    void listsAndTotals();
    void totalsColumns_data();
    void totalsColumns();
    void groupingTable_data();
    void groupingTable();
    void groupingLimitRefused_data();
    void groupingLimitRefused();
    void groupingAsksThenSaves();
    void teacherOverTheMaximumIsRefused();
    void saveWritesTheListAsItStands();
    void invalidCountsAreRefused_data();
    void invalidCountsAreRefused();
    void hugeStoredCountIsMarked();
    void noOpenSlotClosesTheWindow();
    void noOpenSlotFromTheMenu();
    void headClickSortsKeepingNumbers();
    void headingWordsStayWhole();
    void editsRecountOnAShownWindow();
    void countsTypedOneUnderAnotherOnAShownWindow();
    void failureRollsBack();

    void groupTable();
    void groupTableOfEightClassLevels();
    void groupTableFromItsButton();

    void screenshots();
};

namespace {

const QString k9 = QStringLiteral("9. SINIF");
const QString k10 = QStringLiteral("10. SINIF");
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// `n` enrolments of an offering, pupils numbered from `first`.
void enrolMany(const QString& sinif, const QString& ders, const QString& ogretmen, int n, int first = 1) {
    for (int i = 0; i < n; ++i)
        enrol({sinif, "A Şubesi", QString::number(first + i), QStringLiteral("Öğrenci %1").arg(first + i)}, sinif, ders,
              ogretmen);
}

// The colour of a totals row: "red", "blue", "" when not coloured, "mixed" otherwise.
QString rowColour(const Grid& t, int r) {
    const QColor c = t.cellForeColor(r, 0);
    for (int col = 1; col < t.cols(); ++col)
        if (t.cellForeColor(r, col) != c) return QStringLiteral("mixed");
    return c == kRed ? QStringLiteral("red") : c == kBlue ? QStringLiteral("blue") : c.isValid() ? "other" : "";
}

QStringList rowColours(const Grid& t) {
    QStringList colours;
    for (int r = 1; r < t.rows(); ++r) colours << rowColour(t, r);
    return colours;
}

QStringList totals(const Grid& t) {
    QList<int> cols;
    for (int c = 0; c < t.cols(); ++c) cols << c;
    return gridRows(t, cols);
}

QStringList storedCounts() {
    return queryRows(R"(SELECT "drssınıf", "dersadı", "ögretmen", "grupsayısı" FROM "dersler" ORDER BY rowid)");
}

}  // namespace

// --- The window ------------------------------------------------------------------------------------------

void TestGroupPlanning::listsAndTotals() {
    addOffering(k10, "Fizik", "Ece Kaya", "2");
    addOffering(k9, "Kimya", "Seçilmedi");
    addOffering(k9, "Fizik", "Ece Kaya", "1");
    addOffering("12. SINIF", "Biyoloji", "Can Er", "3");
    addOffering(k9, "Tarih", "Ece Kaya", "1");
    addOffering("Hazırlık", "Türkçe", "Can Er", "4");  // no class-level column: counted nowhere
    enrolMany(k9, "Fizik", "Ece Kaya", 3);
    enrolMany("9. sınıf", "FİZİK", "ECE KAYA", 2, 10);  // the store does not tell letter case apart
    enrolMany(k10, "Fizik", "Ece Kaya", 1, 20);
    addOpenSlots(6);
    ExpectDialogs dialogs;
    Frm91KursGruplama2* w = openWindow();
    QVERIFY(w->isVisible());
    const Grid& g = *w->GridDersOgretmen;
    QCOMPARE(gridRows(g, {1, 2, 3, 4, 5, 6}),
             (QStringList{"1|Hazırlık|Türkçe|Can Er|0|4", "2|9. SINIF|Fizik|Ece Kaya|5|1",
                          "3|9. SINIF|Kimya|Seçilmedi|0|", "4|9. SINIF|Tarih|Ece Kaya|0|1",
                          "5|10. SINIF|Fizik|Ece Kaya|1|2", "6|12. SINIF|Biyoloji|Can Er|0|3"}));
    QCOMPARE(g.cellForeColor(3, 4), kRed);
    QVERIFY(!g.cellForeColor(2, 4).isValid());
    QCOMPARE(g.colWidth(0), 0);
    QCOMPARE(g.cellChecked(1, 0), Grid::Check::Unchecked);
    QCOMPARE(w->TxtEnFazlaGrup->text(), QStringLiteral("6"));
    QVERIFY(!w->TxtEnFazlaGrup->isEnabled());
    QCOMPARE(w->TxtKisitlama->text(), QStringLiteral("24"));
    QCOMPARE(w->maxGrupSayisi(), 6);

    const Grid& t = *w->GridToplamGrup;
    QCOMPARE(t.rowTexts(0), (QStringList{"SR", "ÖĞRETMEN", "9. SINIF", "10. SINIF", "12. SINIF", "TOPLAM"}));
    QCOMPARE((QList<int>{t.colWidth(0), t.colWidth(1), t.colWidth(2), t.colWidth(5)}),
             (QList<int>{400, 1600, 500, 800}));
    QCOMPARE(totals(t),
             (QStringList{"1|Can Er|||3|3", "2|Ece Kaya|2|2||4", "3|Seçilmedi|0|||0", "|GENEL TOPLAM|2|2|3|7"}));
    QCOMPARE(rowColours(t), (QStringList{"blue", "blue", "blue", "blue"}));
    QCOMPARE(dialogs.prompts().size(), 0);
}

// One column per class level present, "5. SINIF" to "12. SINIF" exactly as written, then "TOPLAM".
void TestGroupPlanning::totalsColumns_data() {
    QTest::addColumn<QStringList>("levels");
    QTest::addColumn<QStringList>("heads");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("totalWidth");
    QTest::newRow("5 and 7") << QStringList{"7. SINIF", "5. SINIF", "7. SINIF"}
                             << QStringList{"SR", "ÖĞRETMEN", "5. SINIF", "7. SINIF", "TOPLAM"}
                             << QStringList{"1|Ece Kaya|2|4|6", "|GENEL TOPLAM|2|4|6"} << 800;
    QStringList all, allHeads{"SR", "ÖĞRETMEN"};
    for (int i = 12; i >= 5; --i) all << QStringLiteral("%1. SINIF").arg(i);
    for (int i = 5; i <= 12; ++i) allHeads << QStringLiteral("%1. SINIF").arg(i);
    QTest::newRow("all eight") << all << (allHeads << "TOPLAM")
                               << QStringList{"1|Ece Kaya|2|2|2|2|2|2|2|2|16", "|GENEL TOPLAM|2|2|2|2|2|2|2|2|16"}
                               << 800;
    // Other class texts (other letter case included) make no column; without any, nothing is summed
    // or coloured but the last row's "TOPLAM".
    QTest::newRow("none") << QStringList{"Hazırlık", "9. sınıf", "9.SINIF"} << QStringList{"SR", "ÖĞRETMEN", "TOPLAM"}
                          << QStringList{"1|Ece Kaya|", "|GENEL TOPLAM|0"} << 800;
}

void TestGroupPlanning::totalsColumns() {
    QFETCH(QStringList, levels);
    QFETCH(QStringList, heads);
    QFETCH(QStringList, rows);
    QFETCH(int, totalWidth);
    for (const QString& level : levels) addOffering(level, "Fizik " + level, "Ece Kaya", "2");
    addOpenSlots(30);
    ExpectDialogs dialogs;
    Frm91KursGruplama2* w = openWindow();
    const Grid& t = *w->GridToplamGrup;
    QCOMPARE(t.rowTexts(0), heads);
    QCOMPARE(totals(t), rows);
    QCOMPARE(t.colWidth(t.cols() - 1), totalWidth);
    QCOMPARE(rowColours(t), heads.size() > 3 ? (QStringList{"blue", "blue"}) : (QStringList{"", ""}));
}

// The automatic count from the pupil count, with the limit and the maximum (the number of open slots).
void TestGroupPlanning::groupingTable_data() {
    QTest::addColumn<QString>("pupils");
    QTest::addColumn<int>("openSlots");
    QTest::addColumn<QString>("count");
    QTest::newRow("0") << "0" << 12 << "1";
    QTest::newRow("24") << "24" << 12 << "1";
    QTest::newRow("25") << "25" << 12 << "2";
    QTest::newRow("48") << "48" << 12 << "2";
    QTest::newRow("49") << "49" << 12 << "3";
    QTest::newRow("400, cut to 12") << "400" << 12 << "12";
    QTest::newRow("49, cap 2") << "49" << 2 << "2";
    QTest::newRow("10, cap 2") << "10" << 2 << "1";
    QTest::newRow("49, cap 1") << "49" << 1 << "1";
}

void TestGroupPlanning::groupingTable() {
    QFETCH(QString, pupils);
    QFETCH(int, openSlots);
    QFETCH(QString, count);
    addOffering(k9, "Fizik", "Ece Kaya", "7");
    addOpenSlots(openSlots);
    ExpectDialogs dialogs;
    Frm91KursGruplama2* w = openWindow();
    // The grouping reads the pupil count from the list as it stands, edited or not.
    w->GridDersOgretmen->setText(1, 5, pupils);
    dialogs.press(Dialogs::No);
    w->BtnGrupla->click();
    QCOMPARE(w->GridDersOgretmen->text(1, 6), count);
    QCOMPARE(dialogs.last().text, QStringLiteral("Öğretmen ders grupları otomatik oluşturuldu. KAYIT EDİLSİN Mİ?"));
    QCOMPARE(dialogs.last().title, QStringLiteral("KAYIT İŞLEMİ"));
    QCOMPARE(dialogs.last().buttons, Dialogs::YesNo);
    // Counted at once, saved only on Yes.
    QCOMPARE(w->GridToplamGrup->text(1, 3), count);
    QCOMPARE(storedCounts(), QStringList{"9. SINIF|Fizik|Ece Kaya|7"});
}

// A limit that is not a whole number of at least 1 is refused before any count changes.
void TestGroupPlanning::groupingLimitRefused_data() {
    QTest::addColumn<QString>("limit");
    for (const char* limit : {"", "0", "0.4", "-3", "abc", "99999999999"}) QTest::newRow(limit) << limit;
}

void TestGroupPlanning::groupingLimitRefused() {
    QFETCH(QString, limit);
    addOffering(k9, "Fizik", "Ece Kaya", "7");
    enrolMany(k9, "Fizik", "Ece Kaya", 30);
    addOpenSlots(12);
    ExpectDialogs dialogs;
    Frm91KursGruplama2* w = openWindow();
    w->TxtKisitlama->setText(limit);
    dialogs.press(Dialogs::Ok);
    w->BtnGrupla->click();
    QCOMPARE(dialogs.prompts().size(), 1);
    QCOMPARE(dialogs.last().title, QStringLiteral("UYARI"));
    QCOMPARE(dialogs.last().icon, Dialogs::Exclamation);
    QCOMPARE(w->GridDersOgretmen->text(1, 6), QStringLiteral("7"));
    QCOMPARE(w->GridToplamGrup->text(1, 3), QStringLiteral("7"));

    // A limit with a number in front is read by it.
    w->TxtKisitlama->setText(QStringLiteral("24abc"));
    dialogs.press(Dialogs::No);
    w->BtnGrupla->click();
    QCOMPARE(w->GridDersOgretmen->text(1, 6), QStringLiteral("2"));
}

// Yes saves the counts at once; an empty list still asks and still reports the save.
void TestGroupPlanning::groupingAsksThenSaves() {
    addOffering(k9, "Fizik", "Ece Kaya", "7");
    addOffering(k9, "Kimya", "Can Er");
    enrolMany(k9, "Fizik", "Ece Kaya", 30);
    addOpenSlots(12);
    ExpectDialogs dialogs;
    Frm91KursGruplama2* w = openWindow();
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w->BtnGrupla->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("Gruplar kaydedildi."));
    QCOMPARE(dialogs.last().title, QStringLiteral("BİLGİ"));
    QCOMPARE(storedCounts(), (QStringList{"9. SINIF|Fizik|Ece Kaya|2", "9. SINIF|Kimya|Can Er|1"}));

    w->close();
    delete window_.data();
    Baglanti().exec(R"(DELETE FROM "dersler")");
    w = openWindow();
    QCOMPARE(w->GridToplamGrup->rowTexts(0), (QStringList{"SR", "ÖĞRETMEN", "TOPLAM"}));
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w->BtnGrupla->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("Gruplar kaydedildi."));
}

// A teacher whose groups together exceed the maximum is red and the save writes nothing, not even the
// other teachers' counts; at the maximum the teacher is blue and the save goes through.
void TestGroupPlanning::teacherOverTheMaximumIsRefused() {
    addOffering(k9, "Fizik", "Ece Kaya", "2");
    addOffering(k9, "Kimya", "Ece Kaya", "1");
    addOffering(k10, "Fizik", "Ece Kaya", "2");
    addOffering(k10, "Biyoloji", "Can Er", "1");
    addOpenSlots(4);
    const QStringList before = storedCounts();
    ExpectDialogs dialogs;
    Frm91KursGruplama2* w = openWindow();
    Grid& g = *w->GridDersOgretmen;
    const Grid& t = *w->GridToplamGrup;
    QCOMPARE(totals(t), (QStringList{"1|Can Er||1|1", "2|Ece Kaya|3|2|5", "|GENEL TOPLAM|3|3|6"}));
    // The last row stays blue though its total is over the maximum.
    QCOMPARE(rowColours(t), (QStringList{"blue", "red", "blue"}));

    g.setText(findRow(g, {k10, "Biyoloji", "Can Er"}), 6, QStringLiteral("3"));
    w->GridDersOgretmen_AfterEdit(1, 6);
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("Bazı öğretmenlere Max grup sayısından fazla grup verilmiş. Lütfen "
                                                 "kontrol edip tekrar kayıt edin."));
    QCOMPARE(dialogs.last().icon, Dialogs::Critical);
    QCOMPARE(dialogs.last().title, QStringLiteral("UYARI"));
    QCOMPARE(storedCounts(), before);
    QCOMPARE(g.text(findRow(g, {k10, "Biyoloji", "Can Er"}), 6), QStringLiteral("3"));  // kept to be lowered

    // Lowered to the maximum: blue, and saved.
    g.setText(findRow(g, {k10, "Fizik", "Ece Kaya"}), 6, QStringLiteral("1"));
    w->GridDersOgretmen_AfterEdit(1, 6);
    QCOMPARE(totals(t), (QStringList{"1|Can Er||3|3", "2|Ece Kaya|3|1|4", "|GENEL TOPLAM|3|4|7"}));
    QCOMPARE(rowColours(t), (QStringList{"blue", "blue", "blue"}));
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("Gruplar kaydedildi."));
    QCOMPARE(storedCounts(), (QStringList{"9. SINIF|Fizik|Ece Kaya|2", "9. SINIF|Kimya|Ece Kaya|1",
                                          "10. SINIF|Fizik|Ece Kaya|1", "10. SINIF|Biyoloji|Can Er|3"}));
}

// The save writes every row's count, matched on the row's key cells as they stand; two offerings of one
// key take the count of the later row. A count is written as its number reads, an empty one as it is.
void TestGroupPlanning::saveWritesTheListAsItStands() {
    addOffering(k9, "Fizik", "Ece Kaya", "1");
    addOffering(k9, "FİZİK", "ECE KAYA", "1");
    addOffering(k9, "Kimya", "Can Er", "1");
    addOffering(k9, "Tarih", "Can Er", "1");
    addOpenSlots(30);
    ExpectDialogs dialogs;
    Frm91KursGruplama2* w = openWindow();
    Grid& g = *w->GridDersOgretmen;
    QCOMPARE(gridRows(g, {3}), (QStringList{"Fizik", "FİZİK", "Kimya", "Tarih"}));
    g.setText(1, 6, QStringLiteral("25"));
    g.setText(2, 6, QStringLiteral(" 04 "));
    g.setText(3, 6, QString());
    g.setText(4, 3, QStringLiteral("Coğrafya"));  // a key edited to no offering: nothing matches
    g.setText(4, 6, QStringLiteral("9"));
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(storedCounts(), (QStringList{"9. SINIF|Fizik|Ece Kaya|4", "9. SINIF|FİZİK|ECE KAYA|4",
                                          "9. SINIF|Kimya|Can Er|", "9. SINIF|Tarih|Can Er|1"}));
}

// A count that is not a whole number from 0 to 32767 is marked, and the save names its offering and
// writes nothing: no total wraps or is lowered by it, so it cannot slip under the teacher's maximum.
void TestGroupPlanning::invalidCountsAreRefused_data() {
    QTest::addColumn<QString>("fizik");
    QTest::addColumn<QString>("kimya");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<QString>("total");  // the teacher's total, as the totals show it
    QTest::newRow("2^63") << "9223372036854775808"
                          << "1" << QStringList{"Fizik|9223372036854775808"} << "32768";
    QTest::newRow("20 digits") << "99999999999999999999"
                               << "1" << QStringList{"Fizik|99999999999999999999"} << "32768";
    QTest::newRow("two that add up to 2") << "1000000"
                                          << "-999998" << QStringList{"Fizik|1000000", "Kimya|-999998"} << "32767";
    QTest::newRow("one past the most") << "32768"
                                       << "0" << QStringList{"Fizik|32768"} << "32767";
    QTest::newRow("fraction") << "2.5"
                              << "1" << QStringList{"Fizik|2.5"} << "3";
    QTest::newRow("negative") << "-1"
                              << "1" << QStringList{"Fizik|-1"} << "1";
    QTest::newRow("a word after") << "3 grup"
                                  << "1" << QStringList{"Fizik|3 grup"} << "4";
    QTest::newRow("letters") << "iki"
                             << "x" << QStringList{"Fizik|iki", "Kimya|x"} << "0";
}

void TestGroupPlanning::invalidCountsAreRefused() {
    QFETCH(QString, fizik);
    QFETCH(QString, kimya);
    QFETCH(QStringList, named);
    QFETCH(QString, total);
    addOffering(k9, "Fizik", "Ece Kaya", "1");
    addOffering(k9, "Kimya", "Ece Kaya", "1");
    addOffering(k9, "Tarih", "Can Er", "1");
    addOpenSlots(6);
    const QStringList before = storedCounts();
    ExpectDialogs dialogs;
    Frm91KursGruplama2* w = openWindow();
    Grid& g = *w->GridDersOgretmen;
    const int fizikRow = findRow(g, {k9, "Fizik", "Ece Kaya"});
    const int kimyaRow = findRow(g, {k9, "Kimya", "Ece Kaya"});
    g.setText(fizikRow, 6, fizik);
    g.setText(kimyaRow, 6, kimya);
    w->GridDersOgretmen_AfterEdit(fizikRow, 6);
    const Grid& t = *w->GridToplamGrup;
    QCOMPARE(t.text(findRow(t, {"Ece Kaya"}, 1), 3), total);

    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(dialogs.prompts().size(), 1);
    QStringList lines;
    for (const QString& n : named) {
        const QStringList parts = n.split(u'|');
        lines << QStringLiteral("9. SINIF - %1 (Ece Kaya): \"%2\"").arg(parts[0], parts[1]);
    }
    QCOMPARE(dialogs.last().text, QStringLiteral("Grup sayısı 0 ile 32767 arasında bir tam sayı olmalıdır. Şu "
                                                 "derslerin grup sayısı geçersiz:\r\n\r\n") +
                                      lines.join(QStringLiteral("\r\n")) +
                                      QStringLiteral("\r\n\r\nLütfen işaretli hücreleri düzeltip tekrar kayıt "
                                                     "edin."));
    QCOMPARE(dialogs.last().icon, Dialogs::Critical);
    QCOMPARE(dialogs.last().title, QStringLiteral("UYARI"));
    QCOMPARE(storedCounts(), before);
    const QColor marked(255, 170, 170);
    for (int r = 1; r < g.rows(); ++r) {
        const bool invalid = std::any_of(named.begin(), named.end(),
                                         [&](const QString& n) { return n.section(u'|', 0, 0) == g.text(r, 3); });
        QCOMPARE(g.cellBackColor(r, 6), invalid ? marked : QColor());
    }

    // Put right, the mark goes and the save goes through.
    g.setText(fizikRow, 6, QStringLiteral("2"));
    g.setText(kimyaRow, 6, QStringLiteral("1"));
    w->GridDersOgretmen_AfterEdit(fizikRow, 6);
    QCOMPARE(g.cellBackColor(fizikRow, 6), QColor());
    QCOMPARE(g.cellBackColor(kimyaRow, 6), QColor());
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("Gruplar kaydedildi."));
    QCOMPARE(storedCounts(),
             (QStringList{"9. SINIF|Fizik|Ece Kaya|2", "9. SINIF|Kimya|Ece Kaya|1", "9. SINIF|Tarih|Can Er|1"}));
}

// A stored count far past any list shows as stored, marked, and counts as the most an offering can have.
void TestGroupPlanning::hugeStoredCountIsMarked() {
    addOffering(k9, "Fizik", "Ece Kaya", "2000000000");
    addOffering(k9, "Kimya", "Ece Kaya", "2000000000");
    addOpenSlots(6);
    ExpectDialogs dialogs;
    Frm91KursGruplama2* w = openWindow();
    const Grid& g = *w->GridDersOgretmen;
    QCOMPARE(gridRows(g, {6}), (QStringList{"2000000000", "2000000000"}));
    QCOMPARE(g.cellBackColor(1, 6), QColor(255, 170, 170));
    QCOMPARE(totals(*w->GridToplamGrup), (QStringList{"1|Ece Kaya|65534|65534", "|GENEL TOPLAM|65534|65534"}));
    QCOMPARE(rowColours(*w->GridToplamGrup), (QStringList{"red", "blue"}));
    QCOMPARE(dialogs.prompts().size(), 0);
}

// No open slot: the message, once, and the window closes without writing.
void TestGroupPlanning::noOpenSlotClosesTheWindow() {
    addOffering(k9, "Fizik", "Ece Kaya", "2");
    const QStringList before = storeDump();
    ExpectDialogs dialogs;
    dialogs.press(Dialogs::Ok);
    auto* w = new Frm91KursGruplama2;
    window_ = w;
    QVERIFY(!w->open());
    QCOMPARE(dialogs.prompts().size(), 1);
    const DialogPrompt& p = dialogs.last();
    QCOMPARE(p.text, QStringLiteral("En fazla grup sayısı belli değil. 'Gün Saat / Zaman Çizelgesi Girişi' bölümünden "
                                    "kurs yapılacak günleri ve saatleri belirleyin."));
    QCOMPARE(p.icon, Dialogs::Critical);
    QCOMPARE(p.title, QStringLiteral("UYARI"));
    QCOMPARE(p.buttons, Dialogs::OkOnly);
    QCOMPARE(w->TxtEnFazlaGrup->text(), QStringLiteral("0"));
    QVERIFY(w->isClosing());
    flushDeletes();
    QVERIFY(!window_);
    QCOMPARE(storeDump(), before);
}

void TestGroupPlanning::noOpenSlotFromTheMenu() {
    ExpectDialogs dialogs;
    AnaFrm::registerWindow(8, [] { return new Frm91KursGruplama2; });
    AnaFrm main;
    main.resize(1400, 900);
    main.show();
    dialogs.press(Dialogs::Ok);
    main.BtnMenu_Click(8);
    QCOMPARE(dialogs.prompts().size(), 1);
    flushDeletes();
    QVERIFY(!main.openWindow(8));
    QVERIFY(main.mdiArea()->subWindowList().isEmpty());

    // With an open slot it opens, and a second click brings the same window to the front.
    addOpenSlots(1);
    main.BtnMenu_Click(8);
    QPointer<ChildWindow> w = main.openWindow(8);
    QVERIFY(w);
    QCOMPARE(w->subWindow()->windowTitle(), QStringLiteral("KURS GRUPLAMA"));
    main.BtnMenu_Click(8);
    QCOMPARE(main.openWindow(8), w.data());
    QCOMPARE(dialogs.prompts().size(), 1);
}

// A click on a heading sorts the rows; the "SIRA" numbers are not renewed.
void TestGroupPlanning::headClickSortsKeepingNumbers() {
    addOffering(k9, "Fizik", "Ece Kaya");
    addOffering(k9, "Kimya", "Can Er");
    addOffering(k9, "Biyoloji", "Can Er");
    enrolMany(k9, "Fizik", "Ece Kaya", 12);
    enrolMany(k9, "Kimya", "Can Er", 3);
    enrolMany(k9, "Biyoloji", "Can Er", 5);
    addOpenSlots(3);
    ExpectDialogs dialogs;
    Frm91KursGruplama2* w = openWindow();
    QCOMPARE(gridRows(*w->GridDersOgretmen, {1, 3, 5}), (QStringList{"1|Biyoloji|5", "2|Fizik|12", "3|Kimya|3"}));
    clickCell(w->GridDersOgretmen, 0, 5);
    QCOMPARE(gridRows(*w->GridDersOgretmen, {1, 3, 5}), (QStringList{"3|Kimya|3", "1|Biyoloji|5", "2|Fizik|12"}));
}

// The count is edited in place: a drop-down of 1 to 20 that takes any typed value too; the totals follow
// at once. A teacher edited to a name without a totals row leaves every sum.
void TestGroupPlanning::editsRecountOnAShownWindow() {
    addOffering(k9, "Fizik", "Ece Kaya", "2");
    addOffering(k10, "Fizik", "Ece Kaya", "1");
    addOpenSlots(30);
    ExpectDialogs dialogs;
    Frm91KursGruplama2* w = openWindow();
    Grid* g = w->GridDersOgretmen;
    QVERIFY(QTest::qWaitForWindowExposed(w));
    clickCell(g, 1, 6);
    clickCell(g, 1, 6, true);
    QTRY_VERIFY(g->isEditing());
    auto* combo = qobject_cast<QComboBox*>(g->editor());
    QVERIFY(combo);
    QVERIFY(combo->isEditable());
    QCOMPARE(combo->count(), 20);
    QCOMPARE(combo->itemText(0), QStringLiteral("1"));
    QCOMPARE(combo->itemText(19), QStringLiteral("20"));
    combo->hidePopup();
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("25"));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QTRY_VERIFY(!g->isEditing());
    QCOMPARE(g->text(1, 6), QStringLiteral("25"));
    QCOMPARE(totals(*w->GridToplamGrup), (QStringList{"1|Ece Kaya|25|1|26", "|GENEL TOPLAM|25|1|26"}));

    // The teacher's name typed anew: that offering counts for nobody.
    clickCell(g, 2, 4);
    clickCell(g, 2, 4, true);
    QTRY_VERIFY(g->isEditing());
    auto* line = qobject_cast<QLineEdit*>(g->editor());
    QVERIFY(line);
    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("Yeni Hoca"));
    QTest::keyClick(line, Qt::Key_Return);
    QTRY_VERIFY(!g->isEditing());
    QCOMPARE(totals(*w->GridToplamGrup), (QStringList{"1|Ece Kaya|25||25", "|GENEL TOPLAM|25|0|25"}));
    QCOMPARE(rowColours(*w->GridToplamGrup), (QStringList{"blue", "blue"}));
}

// Counts typed one under another with Enter between them each land in their own row: the cursor stayed on the
// row, so that each count replaced the one before and the rows below kept theirs. Keys go to whatever has the
// focus, as the user's do.
void TestGroupPlanning::countsTypedOneUnderAnotherOnAShownWindow() {
    addOffering(k9, "Fizik", "Ece Kaya", "2");
    addOffering(k9, "Kimya", "Ece Kaya", "2");
    addOffering(k10, "Fizik", "Ece Kaya", "2");
    addOpenSlots(30);
    ExpectDialogs dialogs;
    Frm91KursGruplama2* w = openWindow();
    Grid* g = w->GridDersOgretmen;
    QVERIFY(QTest::qWaitForWindowActive(w));
    clickCell(g, 1, 6);
    QTRY_VERIFY(g->isAncestorOf(QApplication::focusWidget()));
    for (const char* count : {"3", "1", "4"}) {
        QTest::keyClicks(QApplication::focusWidget(), count);
        QVERIFY(g->isEditing());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!g->isEditing());
    }
    QCOMPARE(gridRows(*g, {2, 3, 6}), (QStringList{"9. SINIF|Fizik|3", "9. SINIF|Kimya|1", "10. SINIF|Fizik|4"}));
    QCOMPARE(totals(*w->GridToplamGrup), (QStringList{"1|Ece Kaya|4|4|8", "|GENEL TOPLAM|4|4|8"}));
}

void TestGroupPlanning::failureRollsBack() {
    addOffering(k9, "Fizik", "Ece Kaya", "1");
    addOffering(k9, "Kimya", "Ece Kaya", "1");
    addOpenSlots(6);
    failOn(R"(BEFORE UPDATE ON "dersler" WHEN OLD."dersadı" = 'Kimya')");
    const QStringList before = storeDump();
    ExpectDialogs dialogs;
    Frm91KursGruplama2* w = openWindow();
    w->GridDersOgretmen->setText(1, 6, QStringLiteral("2"));
    w->GridDersOgretmen->setText(2, 6, QStringLiteral("2"));
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(dialogs.prompts().size(), 1);
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QVERIFY(dialogs.last().text.contains(QStringLiteral("engellendi")));
    QCOMPARE(storeDump(), before);
}

// --- The group table ------------------------------------------------------------------------------------

// The table's records are the totals' rows as they stand (unsaved counts included): the teachers, then
// "GENEL TOPLAM" with an empty number; the eleven cells always printed, those without a column empty.
namespace {
// The heading words of a grid that are wider than their column at the size the cell is painted in.
QStringList brokenHeadingWords(const Grid& g) {
    QStringList broken;
    for (int c = 0; c < g.cols(); ++c) {
        QFont f = g.font();
        f.setBold(g.cellFontBold(0, c));
        if (g.cellFontSize(0, c) > 0) f.setPointSizeF(g.cellFontSize(0, c));
        const double room = Text::twipsToPixels(g.colWidth(c)) - 6;
        for (const QString& word : g.text(0, c).split(u' ', Qt::SkipEmptyParts))
            if (g.colWidth(c) > 0 && QFontMetricsF(f).horizontalAdvance(word) > room) broken << word;
    }
    return broken;
}
}  // namespace

// "5. SINIF" in its 500-twip column, "SIRA" and "ÖĞRENCİ SAYISI" in theirs: a heading too wide for its
// column takes two lines between words, in a smaller type where a word alone is too wide.
void TestGroupPlanning::headingWordsStayWhole() {
    for (int i = 5; i <= 12; ++i) addOffering(QStringLiteral("%1. SINIF").arg(i), "Fizik", "Ece Kaya", "1");
    addOpenSlots(10);
    ExpectDialogs dialogs;
    Frm91KursGruplama2* w = openWindow();
    QCOMPARE(w->GridToplamGrup->cols(), 11);
    QCOMPARE(brokenHeadingWords(*w->GridToplamGrup), QStringList());
    QCOMPARE(brokenHeadingWords(*w->GridDersOgretmen), QStringList());
}

void TestGroupPlanning::groupTable() {
    Baglanti().exec(R"(INSERT INTO "Kurum" ("okuladı", "ögretimyılı") VALUES ('Atatürk Lisesi', '2018-2019'))");
    addOffering("7. SINIF", "Fizik", "Ece Kaya", "2");
    addOffering("5. SINIF", "Türkçe", "Can Er", "1");
    addOffering("7. SINIF", "Matematik", "Can Er", "4");
    addOpenSlots(4);
    ExpectDialogs dialogs;
    Frm91KursGruplama2* w = openWindow();
    w->GridDersOgretmen->setText(findRow(*w->GridDersOgretmen, {"7. SINIF", "Matematik", "Can Er"}), 6, "5");
    w->GridDersOgretmen_AfterEdit(1, 6);
    QCOMPARE(rowColours(*w->GridToplamGrup), (QStringList{"red", "blue", "blue"}));

    RPRKursGruplari report(w);
    QVERIFY(report.run());
    QCOMPARE(report.pageCount(), 1);
    QCOMPARE(report.caption(), QStringLiteral("BASKI ÖNİZLEME - ÖĞRETMEN KURS GRUPLARI"));
    const ReportPage& p = report.pages()[0];
    QVERIFY(p.hasText(QStringLiteral("ÖĞRETMEN KURS GRUP SAYILARI")));
    QCOMPARE(p.text("LBLOkul")->text, QStringLiteral("Atatürk Lisesi"));
    QCOMPARE(p.text("LBLDonem")->text, QStringLiteral("2018-2019"));
    QStringList heads;
    for (const char* name : {"LBLsirano", "LBLogrt", "LBLsinif1", "LBLsinif2", "LBLsinif3", "LBLsinif4", "LBLsinif5",
                             "LBLsinif6", "LBLsinif7", "LBLsinif8", "LBLsinif9"})
        heads << p.text(QString::fromUtf8(name))->text;
    QCOMPARE(heads, (QStringList{"SR", "ÖĞRETMEN", "5. SINIF", "7. SINIF", "TOPLAM", "", "", "", "", "", ""}));
    QStringList labels;
    for (int i = 1; i <= 11; ++i) labels << QStringLiteral("LBL%1").arg(i);
    QCOMPARE(detailRows(report, labels), (ReportRows{{"1", "Can Er", "1", "5", "6", "", "", "", "", "", ""},
                                                     {"2", "Ece Kaya", "", "2", "2", "", "", "", "", "", ""},
                                                     {"", "GENEL TOPLAM", "1", "7", "8", "", "", "", "", "", ""}}));
    // Every cell framed, empty ones included; every text in black.
    for (const PageItem* cell : p.named(QStringLiteral("LBL11"))) QVERIFY(cell->borders().top.isOn());
    for (const PageItem* cell : p.named(QStringLiteral("LBL1")))
        QVERIFY(!cell->format().foreColor.isValid() || cell->format().foreColor == Qt::black);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("grup-tablosu.pdf"));
    report.exportPdf(pdf);
    QCOMPARE(pdfPageCount(pdf), 1);
    keepArtifact(pdf, QStringLiteral("groups-RPRKursGruplari.pdf"));
}

void TestGroupPlanning::groupTableOfEightClassLevels() {
    for (int i = 5; i <= 12; ++i) addOffering(QStringLiteral("%1. SINIF").arg(i), "Fizik", "Ece Kaya", "1");
    addOpenSlots(10);
    ExpectDialogs dialogs;
    Frm91KursGruplama2* w = openWindow();
    RPRKursGruplari report(w);
    QVERIFY(report.run());
    const ReportPage& p = report.pages()[0];
    QCOMPARE(p.text("LBLsinif9")->text, QStringLiteral("TOPLAM"));
    QCOMPARE(detailRows(report, {"LBL1", "LBL2", "LBL3", "LBL10", "LBL11"}),
             (ReportRows{{"1", "Ece Kaya", "1", "1", "8"}, {"", "GENEL TOPLAM", "1", "1", "8"}}));
}

void TestGroupPlanning::groupTableFromItsButton() {
    addOffering(k9, "Fizik", "Ece Kaya", "1");
    addOpenSlots(2);
    ExpectDialogs dialogs;
    Frm91KursGruplama2* w = openWindow();
    w->BtnYazdir->click();
    QVERIFY(w->report() && w->report()->preview());
    QCOMPARE(w->report()->preview()->windowTitle(), QStringLiteral("BASKI ÖNİZLEME - ÖĞRETMEN KURS GRUPLARI"));
    QStringList tools;
    for (const ReportTool& t : w->report()->tools().all()) tools << t.caption;
    QCOMPARE(tools.mid(tools.size() - 3), (QStringList{"KAPAT", "Excel", "Word"}));
    w->report()->toolbarClick(QStringLiteral("KAPAT"));
    QTRY_VERIFY(!w->report());
}

void TestGroupPlanning::screenshots() {
    if (artifactsDir().isEmpty()) QSKIP("ULVENRA_TEST_ARTIFACTS is not set");
    Baglanti().exec(R"(INSERT INTO "Kurum" ("okuladı", "ögretimyılı") VALUES ('Atatürk Anadolu Lisesi', '2018-2019'))");
    const QString lessons[] = {"Matematik", "Fizik", "Kimya", "Türk Dili ve Edebiyatı", "Biyoloji"};
    const QString teachers[] = {"Ece Kaya", "Ömer Şen", "Işıl Çağlar", "Seçilmedi", "Can Er"};
    int n = 1;
    for (int level = 9; level <= 12; ++level)
        for (int i = 0; i < 5; ++i) {
            const QString sinif = QStringLiteral("%1. SINIF").arg(level);
            addOffering(sinif, lessons[i], teachers[(level + i) % 5]);
            const int pupils = (level * 7 + i * 13) % 60;
            enrolMany(sinif, lessons[i], teachers[(level + i) % 5], pupils, n);
            n += pupils;
        }
    addOpenSlots(6);
    ExpectDialogs dialogs;
    Frm91KursGruplama2* w = openWindow();
    dialogs.press(Dialogs::No);
    w->BtnGrupla->click();
    QTest::qWait(50);
    keepScreenshot(w, QStringLiteral("groups-Frm91KursGruplama2.png"));
    RPRKursGruplari report(w);
    QVERIFY(report.run());
    QTemporaryDir dir;
    report.exportPdf(dir.filePath(QStringLiteral("t.pdf")));
    keepArtifact(dir.filePath(QStringLiteral("t.pdf")), QStringLiteral("groups-RPRKursGruplari-school.pdf"));
}

QTEST_MAIN(TestGroupPlanning)
#include "tst_groupplanning.moc"
