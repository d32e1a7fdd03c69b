/*
 * Tests the service-point window from stored data to printed pages. Each test starts with a new
 * store, writes institution and timetable rows into it, and then opens the window, which fills its
 * staff grid and letter boxes from them. The tests next edit the grid or the boxes, through the
 * code or with real mouse and key events, and compare the grid rows as joined text. The two
 * reports take their content from the open window, so a second run shows later edits. The order
 * matters: store rows have to be written before openWindow(), and dialog answers queued before the
 * step that asks.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "../timetable_reports/TimetableData.h"
#include "FrmR8HizmetPuani.h"
#include "InstitutionRows.h"
#include "Kurum.h"
#include "LetterBoxes.h"
#include "LetterLayout.h"
#include "LetterTextBox.h"
#include "ProgramRows.h"
#include "RPR4HizmetPuaniListe.h"
#include "RPR4HizmetPuaniYazi.h"
#include "ReportRows.h"
#include "ServicePoints.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "WindowFixture.h"
#include "grid/Grid.h"
#include "report/ReportText.h"
#include "text/Text.h"

using namespace TimetableData;
using Win = FrmR8HizmetPuani;

// The service-point letter: its staff list with the rows added and deleted by hand, the cover letter
// and the staff list report.
namespace {

// The labels follow the grid's column order, so index n of a printed row is grid column n: LBL3
// holds the name from column 2.
const QStringList kCells{"LBL1", "LBL2", "LBL3", "LBL4", "LBL5", "LBL6", "LBL7", "LBL8", "LBL9", "LBL10"};
// School name and institution code as the window joins them. The same text is expected in the
// place-of-duty and course-centre columns.
const QString kYer = QStringLiteral("ATATÜRK LİSESİ / 965432");

// The two parameters are the administrators that the window lists. Either may be empty, which is
// how the tests get a list with one administrator.
void fullSettings(const QString& yonetici1 = QStringLiteral("Hasan Yıldız"),
                  const QString& yonetici2 = QStringLiteral("Ayşe Kara")) {
    using namespace InstitutionRows;
    // Four administrators are stored, though the window takes the first two. The other two are
    // there to show that they stay out, unless they teach.
    insertRow("Kurum", school() + courseDates() + administrators({yonetici1, yonetici2, "Can Er", "Nur Su"}));
}

// Timetable rows written as "teacher|lesson" ("<null>" stores NULL).
void timetable(const QStringList& rows) {
    // Class, group, day and hours are the same in each row, because the staff list depends on the
    // teacher, the lesson and the order of the rows.
    for (const QString& row : rows) {
        const QStringList p = row.split(u'|');
        group(p[0], "9. SINIF", p[1], "1.GRUP", "SALI", "1-2. DERS");
    }
}

// Starts at row 1 to skip the headings. Cells are joined with "|", so an empty cell still shows as
// two bars side by side and keeps its position.
QStringList gridRows(const Grid& g) {
    QStringList out;
    for (int r = 1; r < g.rows(); ++r) out << g.rowTexts(r).join(u'|');
    return out;
}

// A teacher's row as the list fills it.
QString teacherRow(int n, const QString& ad, const QString& ders) {
    // The lesson stands twice, as the branch and as the lesson given. The TC number is empty
    // because it is typed in by hand.
    return QStringList{QString::number(n), "", ad, ders, kYer, kYer, "Öğretmen", ders, "01.10.2018", "30.12.2018"}.join(
        u'|');
}

// An administrator has no lesson, so the same word fills the branch, the duty and the lesson
// columns.
QString adminRow(int n, const QString& ad) {
    return QStringList{QString::number(n), "",         ad,           "Yönetici",  kYer, kYer,
                       "Yönetici",         "Yönetici", "01.10.2018", "30.12.2018"}
        .join(u'|');
}

}  // namespace

class TestServicePoints : public QObject, WindowFixture<Win> {
    Q_OBJECT
private slots:
    // Creates a new store for each test and data row, so neither staff nor settings carry over.
    // The window is opened by the test itself once its rows are in place.
    void init() { newStore(); }
    void cleanup() { closeWindowAndStore(); }

    void teachersOfTheTimetable_data();
    void teachersOfTheTimetable();

    void openingFillsBoxesAndList();
    void secondAdministratorAlone();
    void emptySettings();
    void addRow();
    void deleteRow_data();
    void deleteRow();
    void deleteOnHeadingRowDoesNothing();
    void plusMinusOnAShownWindow();
    void tcNumbersTypedOneUnderAnotherOnAShownWindow();
    void storeFailureKeepsTheAdministrators();

    void coverLetterFromTheBoxes();
    void listPrintsTheGridAsEdited();
    void listRepeatsHeadingsAndFooterOnEveryPage();
    void printButtonsShowThePreviews();
    void smallSchoolArtifacts();
};

void TestServicePoints::teachersOfTheTimetable_data() {
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("program");  // teacher|lesson in store order
    QTest::addColumn<QStringList>("teachers");
    // The teachers come in the order in which they are first met, not sorted by name. Zeki Ay's
    // later lessons add no row and do not replace Fizik.
    QTest::newRow("first lesson of each")
        << QStringList() << QStringList{"Zeki Ay|Fizik", "Ali Can|Kimya", "Zeki Ay|Biyoloji", "Zeki Ay|Fen"}
        << QStringList{"Zeki Ay|Fizik", "Ali Can|Kimya"};
    QTest::newRow("an administrator who teaches")
        << QStringList{"Zeki Ay"} << QStringList{"Zeki Ay|Fizik", "Ali Can|Kimya"} << QStringList{"Ali Can|Kimya"};
    // The list compares names exactly, as typed.
    QTest::newRow("another letter case is another row")
        << QStringList{"Zeki Ay"} << QStringList{"ZEKİ AY|Fizik"} << QStringList{"ZEKİ AY|Fizik"};
    // A NULL teacher and an empty one count as the same name. The NULL row comes first, so one
    // entry with an empty lesson remains and "Tarih" is dropped.
    QTest::newRow("no teacher, no lesson")
        << QStringList() << QStringList{"<null>|<null>", "|Tarih"} << QStringList{"|"};
}

void TestServicePoints::teachersOfTheTimetable() {
    QFETCH(QStringList, listed);
    QFETCH(QStringList, program);
    QFETCH(QStringList, teachers);
    timetable(program);
    // The names already listed are passed in, and the timetable is read back from the store, so
    // NULL values pass through the real reading code as well.
    QStringList out;
    for (const ServicePoints::Teacher& t : ServicePoints::OgretmenAl(listed, readProgramRows(Baglanti())))
        out << t.ad + u'|' + t.ders;
    QCOMPARE(out, teachers);
}

void TestServicePoints::openingFillsBoxesAndList() {
    fullSettings(QStringLiteral("Hasan Yıldız"), QStringLiteral("Zeki Ay"));
    // Zeki Ay is skipped as the second administrator and Ali Can keeps Kimya. Can Er is stored as
    // the third administrator, who is not listed, so he appears as a teacher with Müzik.
    timetable({"Zeki Ay|Fizik", "Ali Can|Kimya", "Zeki Ay|Biyoloji", "Işıl Ak|Tarih", "Ali Can|Fen", "Can Er|Müzik"});
    ExpectDialogs dialogs;
    Win* w = openWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("KURS HİZMET PUANI RAPORLAMA"));
    const Grid& g = *w->GridOgretmen;
    QCOMPARE(g.rowTexts(0),
             (QStringList{"SIRA NO", "TC NO", "AD SOYAD", "BRANŞI", "GÖREV YERİ", "KURS MERKEZİ", "KURS GÖREVİ",
                          "KURSTA VERDİĞİ DERS", "KURS BAŞLAMA TARİHİ", "KURS BİTİŞ TARİHİ"}));
    // The first two administrators only; the administrator who teaches stays an administrator; each
    // teacher once, with the first lesson met.
    QCOMPARE(gridRows(g),
             (QStringList{adminRow(1, "Hasan Yıldız"), adminRow(2, "Zeki Ay"), teacherRow(3, "Ali Can", "Kimya"),
                          teacherRow(4, "Işıl Ak", "Tarih"), teacherRow(5, "Can Er", "Müzik")}));
    // Set-up.
    QCOMPARE(g.rowHeight(0), 600);
    QCOMPARE(g.rowHeightMin(), 500);
    QCOMPARE(g.fixedCols(), 0);
    QVERIFY(g.wordWrap());
    QCOMPARE(g.editable(), Grid::Editing::KeyboardMouse);
    QCOMPARE(g.font().pointSizeF(), 7.0);
    QVERIFY(g.cellFontBold(0, 4));
    QCOMPARE(g.cellAlignment(0, 4) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // Even rows are grey. Odd rows must have no colour of their own, which an invalid QColor
    // stands for.
    for (int r = 1; r < g.rows(); ++r) QCOMPARE(g.cellBackColor(r, 2), r % 2 == 0 ? QColor(224, 224, 224) : QColor());
    // The margin is 30 when all rows fit at 500 twips each and 300 when they do not, which leaves
    // room for a vertical scroll bar.
    const int margin = g.heightTwips() >= 500 * g.rows() ? 30 : 300;
    const double unit = (g.widthTwips() - margin) / 46.0;
    // The shares add up to 46, the divisor above. With a width of 9230 and the margin of 30 the
    // unit is 200, so the first column gets 400 and the two place columns 1800 each.
    const QList<int> shares{2, 4, 4, 3, 9, 9, 3, 4, 4, 4};
    for (int c = 0; c < 10; ++c) QCOMPARE(g.colWidth(c), int(Text::roundHalfEven(shares[c] * unit)));

    // The boxes.
    const LetterBoxes& y = *w->yazi;
    QCOMPARE(y.TXTantet->text(),
             QStringLiteral("T.C.\r\nMERKEZ KAYMAKAMLIĞI\r\nATATÜRK LİSESİ MÜDÜRLÜĞÜ\r\nKurum Kodu: 965432"));
    QCOMPARE(y.TxtSayi->text(), QStringLiteral(".............................. .903/ ........"));
    // The stored subject ends in a line break and the box keeps it. The printed letter is expected
    // without it.
    QCOMPARE(y.TxtKonu->text(), QStringLiteral("DYK'da Görev Alan Öğretmenlerin Hizmet Puanları\r\n"));
    QCOMPARE(y.TxtTarih->text(), Text::formatDate(QDate::currentDate()));
    QCOMPARE(y.TxtGidenYer->text(), QStringLiteral("MERKEZ İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜNE"));
    QCOMPARE(
        y.Txtilgi->text(),
        QStringLiteral("               İlgi: Millî Eğitim Bakanlığı Öğretmen Atama ve Yer Değiştirme Yönetmeliği "));
    QCOMPARE(y.Txtyazimetni->text(),
             QStringLiteral(
                 "               İlgi yönetmeliğin 40.Maddesinin 5. fıkrasına göre (Millî Eğitim Bakanlığı Örgün ve "
                 "Yaygın Eğitimi Destekleme ve Yetiştirme Kursları Yönergesi kapsamında görev alan yönetici ve "
                 "öğretmenlerin hizmet puanlarına, bu kapsamda görev yaptıkları her ay için 0,5 puan eklenir.) "
                 "2018-2019 Eğitim öğretim yılında okulumuzda açılan destekleme ve yetiştirme kurslarında görev alan "
                 "ekli listedeki yönetici ve öğretmenlere, kurs başlama ve bitiş tarihleri arasında kalan her ay için "
                 "0,5 puan eklenmesi hususunda;\r\n\r\n               Gereğini bilgilerinize arz ederim."));
    QCOMPARE(y.TxtMudur->text(), QStringLiteral("Hasan Yıldız\r\nOkul Müdürü"));
    // The principal's name and title share one box here, so the separate name box and the
    // left/right choice do not exist and their pointers are null.
    QVERIFY(!y.TXTOkulMuduru);
    QVERIFY(!y.OptMudur[0]);
    QCOMPARE(w->BtnSatirEkle->toolTip(), QStringLiteral("Satır Ekle"));
    QCOMPARE(w->BtnSatirsil->toolTip(), QStringLiteral("Satır Sil"));
    QCOMPARE(w->BtnSatirsil->text(), QStringLiteral("-"));
}

void TestServicePoints::secondAdministratorAlone() {
    fullSettings(QString(), QStringLiteral("Ayşe Kara"));
    timetable({"Zeki Ay|Fizik"});
    ExpectDialogs dialogs;
    Win* w = openWindow();
    // An empty first administrator leaves no blank row behind: the second one takes number 1 and
    // the teachers go on from there.
    QCOMPARE(gridRows(*w->GridOgretmen), (QStringList{adminRow(1, "Ayşe Kara"), teacherRow(2, "Zeki Ay", "Fizik")}));
}

void TestServicePoints::emptySettings() {
    timetable({"Zeki Ay|Fizik"});
    ExpectDialogs dialogs;
    Win* w = openWindow();
    // Without settings the row is still built. Both places shrink to the bare separator " / ", and
    // the two dates are empty.
    QCOMPARE(gridRows(*w->GridOgretmen), QStringList{"1||Zeki Ay|Fizik| / | / |Öğretmen|Fizik||"});
    QCOMPARE(w->yazi->TXTantet->text(), LetterTexts::kAntetTasarim);
    QCOMPARE(w->yazi->TxtGidenYer->text(), QStringLiteral(" İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜNE"));
    // The title is written even with no name, so the box starts with an empty line.
    QCOMPARE(w->yazi->TxtMudur->text(), QStringLiteral("\r\nOkul Müdürü"));
}

void TestServicePoints::addRow() {
    fullSettings();
    timetable({"Zeki Ay|Fizik"});
    ExpectDialogs dialogs;
    Win* w = openWindow();
    Grid& g = *w->GridOgretmen;
    // The coordinator renumbered by hand; "+" numbers every row again.
    g.setText(2, 0, QStringLiteral("9"));
    w->BtnSatirEkle->click();
    // The heading, two administrators and one teacher make four rows, so the new one has index 4.
    QCOMPARE(g.rows(), 5);
    // A new row already has its number, the places and the course dates. Name, branch, duty and
    // lesson stay empty for typing.
    QCOMPARE(gridRows(g).last(), QStringLiteral("4||||%1|%1|||01.10.2018|30.12.2018").arg(kYer));
    // The 9 typed above has become 2 again, because adding a row renumbers the rows before it too.
    QCOMPARE(g.text(2, 0), QStringLiteral("2"));
    QCOMPARE(g.row(), 4);
    // The TC number column becomes current, so the next keys go straight into the first cell to be
    // filled.
    QCOMPARE(g.col(), 1);
    QCOMPARE(g.cellBackColor(4, 3), QColor(224, 224, 224));
    // Rows that no longer fit leave room for the scroll bar.
    for (int i = 0; i < 10; ++i) w->BtnSatirEkle->click();
    // Eleven clicks after the four starting rows give 15 rows with the heading, so the last number
    // is 14.
    QCOMPARE(g.text(14, 0), QStringLiteral("14"));
    QVERIFY(g.heightTwips() < 500 * g.rows());
    // The widths were worked out again with the margin of 300 once the rows needed more height
    // than the grid has.
    QCOMPARE(g.colWidth(4), int(Text::roundHalfEven(9 * (g.widthTwips() - 300) / 46.0)));
}

void TestServicePoints::deleteRow_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");  // "" when the row goes without a question
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("rows");
    const QString hasan = adminRow(1, "Hasan Yıldız"), ayse = adminRow(2, "Ayşe Kara");
    // An added row without a name, whose number depends on how many rows stand before it.
    const auto added = [](int n) { return QStringLiteral("%1||||%2|%2|||01.10.2018|30.12.2018").arg(n).arg(kYer); };
    QTest::newRow("named row, No: nothing changes")
        << 2 << "Ayşe Kara" << int(Dialogs::No)
        << QStringList{hasan, ayse, teacherRow(3, "Zeki Ay", "Fizik"), teacherRow(4, "Ali Can", "Kimya"), added(5)};
    // Deleting row 2 moves the rows below it up by one, and their numbers close the gap.
    QTest::newRow("named row, Yes: gone, renumbered")
        << 2 << "Ayşe Kara" << int(Dialogs::Yes)
        << QStringList{hasan, teacherRow(2, "Zeki Ay", "Fizik"), teacherRow(3, "Ali Can", "Kimya"), added(4)};
    QTest::newRow("named last row, Yes") << 4 << "Ali Can" << int(Dialogs::Yes)
                                         << QStringList{hasan, ayse, teacherRow(3, "Zeki Ay", "Fizik"), added(4)};
    // A row without a name is removed at once. The answer 0 is a filler and is not used.
    QTest::newRow("row without a name: no question")
        << 5 << "" << 0
        << QStringList{hasan, ayse, teacherRow(3, "Zeki Ay", "Fizik"), teacherRow(4, "Ali Can", "Kimya")};
}

void TestServicePoints::deleteRow() {
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(int, answer);
    QFETCH(QStringList, rows);
    fullSettings();
    timetable({"Zeki Ay|Fizik", "Ali Can|Kimya"});
    ExpectDialogs dialogs;
    Win* w = openWindow();
    Grid& g = *w->GridOgretmen;
    w->BtnSatirEkle->click();  // row 5, without a name
    // The row alone decides what is deleted. Column 3 is neither the name nor the number, which
    // shows that the current column does not matter.
    g.setCurrentCell(row, 3);
    // The answer is queued before the click because the question appears during the click, which
    // returns once it has been answered.
    if (!name.isEmpty()) dialogs.press(Dialogs::Answer(answer));
    w->BtnSatirsil->click();
    QCOMPARE(gridRows(g), rows);
    // No question was asked for a row without a name, so there is no last dialog to look at.
    if (name.isEmpty()) return;
    QCOMPARE(dialogs.last().text, name + QStringLiteral("' e ait satır silinecek. Emin misiniz?"));
    QCOMPARE(dialogs.last().title, QStringLiteral("SATIR SİLME"));
    QCOMPARE(dialogs.last().icon, Dialogs::Question);
    QCOMPARE(dialogs.last().buttons, Dialogs::YesNo);
}

void TestServicePoints::deleteOnHeadingRowDoesNothing() {
    fullSettings();
    ExpectDialogs dialogs;
    Win* w = openWindow();
    Grid& g = *w->GridOgretmen;
    g.setCurrentCell(0, 2);
    w->BtnSatirsil->click();
    // The heading and two administrators. No timetable was written, so there are no teachers, and
    // the click on the heading row removed nothing.
    QCOMPARE(g.rows(), 3);
    // With every row gone, "-" asks nothing.
    g.setCurrentCell(1, 2);
    dialogs.press(Dialogs::Yes);
    w->BtnSatirsil->click();
    // Row 1 again: after the first deletion the second administrator has moved up to it.
    g.setCurrentCell(1, 2);
    dialogs.press(Dialogs::Yes);
    w->BtnSatirsil->click();
    QCOMPARE(g.rows(), 1);
    // No answer is queued for this click, as the heading row alone leaves nothing to ask about.
    w->BtnSatirsil->click();
    QCOMPARE(g.rows(), 1);
}

void TestServicePoints::plusMinusOnAShownWindow() {
    fullSettings();
    timetable({"Zeki Ay|Fizik"});
    ExpectDialogs dialogs;
    Win* w = openWindow();
    // Real mouse clicks and keyboard focus need a window that is on the screen, so nothing is sent
    // before it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    Grid* g = w->GridOgretmen;
    // Taken before any click. It serves twice: after the refused deletion and after the added row
    // has been removed again.
    const QStringList before = gridRows(*g);
    // A click on a named row, then "-" answered No: nothing changes.
    clickCell(g, 3, 3);
    QCOMPARE(g->row(), 3);
    dialogs.press(Dialogs::No);
    QTest::mouseClick(w->BtnSatirsil, Qt::LeftButton);
    QCOMPARE(dialogs.last().text, QStringLiteral("Zeki Ay' e ait satır silinecek. Emin misiniz?"));
    QCOMPARE(gridRows(*g), before);
    // "+": the new row's "TC NO" cell is current and takes the typing.
    QTest::mouseClick(w->BtnSatirEkle, Qt::LeftButton);
    QCOMPARE(g->row(), 4);
    // Focus may arrive after some turns of the event loop, so the check is repeated until it
    // holds. The grid or a widget inside it may have it.
    QTRY_VERIFY(g->hasFocus() || g->isAncestorOf(QApplication::focusWidget()));
    // The first digit goes to the grid and opens the editor. The other ten go to the editor, and
    // the check for all eleven shows that the opening key was not lost.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    QTRY_VERIFY(g->isEditing());
    QTest::keyClicks(g->editor(), QStringLiteral("2345678901"));
    QTest::keyClick(g->editor(), Qt::Key_Return);
    QTRY_VERIFY(!g->isEditing());
    QCOMPARE(g->text(4, 1), QStringLiteral("12345678901"));
    // The new row must have been scrolled into view, or the coordinator would type into a cell
    // that is out of sight.
    QVERIFY(g->rowIsVisible(4));
    keepScreenshot(w, QStringLiteral("official-FrmR8HizmetPuani-added-row.png"));
    // "-" on it (no name): gone without a question.
    QTest::mouseClick(w->BtnSatirsil, Qt::LeftButton);
    QCOMPARE(gridRows(*g), before);
}

// TC numbers typed one under another with Enter between them each land in their own person's row: the
// cursor stayed on the cell, so that each number replaced the one before. Tab still goes along the row,
// as a row added by hand is typed across. Keys go to whatever has the focus, as the user's do.
void TestServicePoints::tcNumbersTypedOneUnderAnotherOnAShownWindow() {
    fullSettings();
    timetable({"Zeki Ay|Fizik", "Ece Naz|Kimya"});
    ExpectDialogs dialogs;
    Win* w = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    Grid* g = w->GridOgretmen;
    // The focus is looked up again for each key. The first one goes to the grid and opens an
    // editor, which then has the focus for the rest.
    const auto type = [](const QString& text) {
        for (const QChar key : text) QTest::keyClicks(QApplication::focusWidget(), QString(key));
    };
    clickCell(g, 1, 1);
    QTRY_VERIFY(g->isAncestorOf(QApplication::focusWidget()));
    const QStringList numbers{"11111111110", "22222222220", "33333333330"};
    for (const QString& number : numbers) {
        type(number);
        QVERIFY(g->isEditing());
        // Enter must both store the number and move one row down. The loop never selects a cell
        // itself, so the next number lands wherever the grid has gone.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!g->isEditing());
    }
    QStringList typed;
    for (int r = 1; r <= 4; ++r) typed << g->text(r, 1);
    // Rows 1 to 3 hold the numbers in typing order and row 4 is still empty, so none was
    // overwritten and none skipped.
    QCOMPARE(typed, numbers + QStringList{""});
    QCOMPARE(g->row(), 4);
    type(QStringLiteral("44444444440"));
    // Tab also stores the text but moves along the row: from column 1 to column 2, still in row 4.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(g->text(4, 1), QStringLiteral("44444444440"));
    QCOMPARE(g->row(), 4);
    QCOMPARE(g->col(), 2);
}

void TestServicePoints::storeFailureKeepsTheAdministrators() {
    fullSettings();
    timetable({"Zeki Ay|Fizik"});
    // Renaming the table makes the window's timetable query fail while the institution settings
    // stay readable. It has to come after timetable(), which writes to the same table.
    Baglanti().exec(QStringLiteral(R"(ALTER TABLE "program" RENAME TO "eski")"));
    ExpectDialogs dialogs;
    // Queued before the window opens, because the error is reported while the list is being
    // filled.
    dialogs.press(Dialogs::Ok);
    Win* w = openWindow();
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    // The administrators are listed although the teachers could not be read, so the failure does
    // not empty the list or stop the window.
    QCOMPARE(gridRows(*w->GridOgretmen), (QStringList{adminRow(1, "Hasan Yıldız"), adminRow(2, "Ayşe Kara")}));
}

void TestServicePoints::coverLetterFromTheBoxes() {
    fullSettings();
    ExpectDialogs dialogs;
    Win* w = openWindow();
    // Changed before the report runs, to show that the letter prints the box and not the standard
    // text. The blank line between the paragraphs must survive.
    w->yazi->Txtyazimetni->setText(QStringLiteral("Birinci.\r\n\r\nİkinci."));
    RPR4HizmetPuaniYazi report(w);
    QVERIFY(report.run());
    QCOMPARE(report.caption(), QStringLiteral("BASKI ÖNİZLEME - HİZMET PUANI YAZISI"));
    QCOMPARE(report.documentName(), QStringLiteral("HİZMET PUANI YAZISI"));
    QCOMPARE(report.printWidth(), 10515.0);
    QCOMPARE(report.pageCount(), 1);
    const ReportPage& p = report.pages()[0];
    using namespace LetterLayout;
    QCOMPARE(p.text(kResmiBaslik)->text, w->yazi->TXTantet->text());
    QCOMPARE(p.text(kSayi)->text, QStringLiteral(".............................. .903/ ........"));
    // The stored subject's closing line break prints nothing and takes no line of the box.
    QCOMPARE(p.text(kKonu)->text, QStringLiteral("DYK'da Görev Alan Öğretmenlerin Hizmet Puanları"));
    // Measures the text with the label's own font and size. It must fit completely, which a
    // leftover closing line break could prevent.
    QVERIFY2(ReportText::fit(p.text(kKonu)->text, p.text(kKonu)->format(), p.text(kKonu)->rect.size()).whole(),
             qPrintable(p.text(kKonu)->text));
    QCOMPARE(p.text(kTarih)->text, Text::formatDate(QDate::currentDate()));
    QCOMPARE(p.text(kGidenYer)->text, QStringLiteral("MERKEZ İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜNE"));
    QCOMPARE(p.text(kIlgi)->text, ServicePoints::kIlgi);
    QCOMPARE(p.text(kYaziMetni)->text, QStringLiteral("Birinci.\r\n\r\nİkinci."));
    const PageItem* mudur = p.text(kOkulMuduru);
    QCOMPARE(mudur->text, QStringLiteral("Hasan Yıldız\r\nOkul Müdürü"));
    // Item positions count from the edge of the page, so the margin is taken off to get the place
    // inside the printed area.
    QCOMPARE(mudur->rect.left() - p.margins.left(), 6803.0);
    QCOMPARE(mudur->format().align, ReportStyle::Center);
    QVERIFY(!mudur->format().bold);
    QVERIFY(p.hasText(QStringLiteral("Ekler:")));
    QVERIFY(p.hasText(QStringLiteral("1. Öğretmen listesi (..... sayfa)")));
    // Only the principal signs: no approval blocks.
    QVERIFY(p.named(kSubeMuduru).isEmpty());
    QVERIFY(p.named(kIlceMuduruUnvani).isEmpty());
    QCOMPARE(p.text(kResmiBaslik)->format().size, 10.0);
}

void TestServicePoints::listPrintsTheGridAsEdited() {
    fullSettings();
    timetable({"Zeki Ay|Fizik"});
    ExpectDialogs dialogs;
    Win* w = openWindow();
    Grid& g = *w->GridOgretmen;
    // Typed before printing so that the first printed row shows a value that is in the grid and
    // not in the store.
    g.setText(1, 1, QStringLiteral("11111111110"));
    w->BtnSatirEkle->click();
    g.setText(4, 2, QStringLiteral("Nur Su"));
    g.setText(4, 9, QStringLiteral("15.12.2018"));
    RPR4HizmetPuaniListe report(w);
    QVERIFY(report.run());
    QCOMPARE(report.caption(), QStringLiteral("BASKI ÖNİZLEME - HİZMET PUANI ÖĞRETMEN LİSTESİ"));
    QCOMPARE(report.documentName(), QStringLiteral("HİZMET PUANI ÖĞRETMEN LİSTESİ"));
    QCOMPARE(report.orientation(), Report::Landscape);
    QCOMPARE(report.printWidth(), 15945.0);
    const ReportRows rows = detailRows(report, kCells);
    // Two administrators, the teacher and the added row. Grid row 4 is index 3 here because the
    // headings are not detail rows.
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[0][1], QStringLiteral("11111111110"));
    QCOMPARE(rows[3], (QStringList{"4", "", "Nur Su", "", kYer, kYer, "", "", "01.10.2018", "15.12.2018"}));
    const ReportPage& p = report.pages()[0];
    QCOMPARE(p.text(QStringLiteral("LBLokuladi"))->text, QStringLiteral("ATATÜRK LİSESİ"));
    QCOMPARE(p.text(QStringLiteral("LBLogretimyili"))->text, QStringLiteral("2018-2019"));
    // One label holds the date line, the name and the title, each on its own line.
    QCOMPARE(p.text(QStringLiteral("LBLmuduradi"))->text,
             QStringLiteral("...../...../20.....\r\nHasan Yıldız\r\nOkul Müdürü"));
    QVERIFY(!p.text(QStringLiteral("LBLmuduradi"))->borders().any());
    QVERIFY(p.text(QStringLiteral("LBL3"))->borders().any());
    QCOMPARE(p.text(QStringLiteral("LBL5"))->format().size, 7.0);
    QCOMPARE(p.text(QStringLiteral("LBL3"))->format().size, 8.5);
    QCOMPARE(p.text(QStringLiteral("LBL1"))->format().align, ReportStyle::Center);
    QCOMPARE(p.text(QStringLiteral("LBL3"))->format().align, ReportStyle::Left);
    QCOMPARE(p.text(QStringLiteral("LBL10"))->format().align, ReportStyle::Center);
    // A grid with only its heading row prints the headings and the signature.
    for (int r = g.rows() - 1; r >= 1; --r) g.removeRow(r);
    // The same report object runs again and makes its pages anew, so none of the four earlier rows
    // may remain.
    QVERIFY(report.run());
    QCOMPARE(report.pageCount(), 1);
    QVERIFY(detailRows(report, kCells).isEmpty());
    QVERIFY(report.pages()[0].hasText(QStringLiteral("KURS BİTİŞ TARİHİ")));
    QVERIFY(report.pages()[0].text(QStringLiteral("LBLmuduradi")));
}

void TestServicePoints::listRepeatsHeadingsAndFooterOnEveryPage() {
    fullSettings();
    QStringList rows;
    // The number is padded to two digits and put in both places, so row 7 becomes "Öğretmen
    // 07|Ders 07". The 40 different names give 40 teacher rows.
    for (int i = 1; i <= 40; ++i) rows << QStringLiteral("Öğretmen %1|Ders %1").arg(i, 2, 10, QChar('0'));
    timetable(rows);
    ExpectDialogs dialogs;
    Win* w = openWindow();
    RPR4HizmetPuaniListe report(w);
    QVERIFY(report.run());
    // At least three pages are needed so that there is a middle page as well as a first and a last
    // one.
    QVERIFY2(report.pageCount() >= 3, qPrintable(QString::number(report.pageCount())));
    const QList<ReportRows> pages = detailRowsByPage(report, kCells);
    int printed = 0;
    for (int i = 0; i < report.pageCount(); ++i) {
        const ReportPage& p = report.pages()[i];
        // A page with headings and signature but no rows would mean a wrong page break.
        QVERIFY(!pages[i].isEmpty());
        printed += pages[i].size();
        for (const char* text : {"Okul Adı :", "Öğretim Yılı :", "SIRA NO", "TC NO", "ADI SOYADI", "KURS BİTİŞ TARİHİ",
                                 "DESTEKLEME VE YETİŞTİRME KURSLARINDA GÖREV ALAN ÖĞRETMENLER LİSTESİ"})
            QVERIFY2(p.hasText(QString::fromUtf8(text)), text);
        QCOMPARE(p.text(QStringLiteral("LBLokuladi"))->text, QStringLiteral("ATATÜRK LİSESİ"));
        QCOMPARE(p.text(QStringLiteral("LBLmuduradi"))->text,
                 QStringLiteral("...../...../20.....\r\nHasan Yıldız\r\nOkul Müdürü"));
        // The rows stand between the headings and the signature.
        const double headingBottom = p.text(QStringLiteral("Label11"))->rect.bottom();
        // The first row must touch the bottom of the headings, with no gap and no overlap.
        QCOMPARE(p.named(QStringLiteral("LBL1")).first()->rect.top(), headingBottom);
        QVERIFY(p.named(QStringLiteral("LBL1")).last()->rect.bottom() <=
                p.text(QStringLiteral("LBLmuduradi"))->rect.top());
    }
    // Two administrators and 40 teachers. Adding up the rows of all pages shows that none was lost
    // or printed twice at a page break.
    QCOMPARE(printed, 42);
    QCOMPARE(pages.last().last()[2], QStringLiteral("Öğretmen 40"));
    QCOMPARE(pages.last().last()[0], QStringLiteral("42"));
}

void TestServicePoints::printButtonsShowThePreviews() {
    fullSettings();
    timetable({"Zeki Ay|Fizik"});
    ExpectDialogs dialogs;
    Win* w = openWindow();
    w->BtnYazdirustYazi->click();
    // The report is checked before its preview is asked for, so a missing report fails the test
    // and does not crash it.
    QVERIFY(w->letter() && w->letter()->preview());
    w->BtnYazdirListe->click();
    QVERIFY(w->list() && w->list()->preview());
    // Two administrators and one teacher. The count rises to four further down, after a row is
    // added and the list is printed again.
    QCOMPARE(detailRows(*w->list(), kCells).size(), 3);
    // The window stays open behind its previews; printing again reads the grid again.
    w->BtnSatirEkle->click();
    w->BtnYazdirListe->click();
    QCOMPARE(detailRows(*w->list(), kCells).size(), 4);
    w->list()->toolbarClick(QStringLiteral("KAPAT"));
    w->letter()->toolbarClick(QStringLiteral("KAPAT"));
    // Closing leaves the reports to be deleted later by the event loop. That has to happen before
    // the two pointers can be seen to be null.
    flushDeletes();
    QVERIFY(!w->list());
    QVERIFY(!w->letter());
    w->BtnKapat->click();
    flushDeletes();
    // The window may already be deleted or may still be on its way out. Both count as closed, and
    // the null test comes first so that a deleted window is not used.
    QVERIFY(!window_ || window_->isClosing());
}

void TestServicePoints::smallSchoolArtifacts() {
    // This test writes files for people to look at, so it is skipped when no folder is set for
    // them.
    if (artifactsDir().isEmpty()) QSKIP("ULVENRA_TEST_ARTIFACTS is not set");
    using namespace InstitutionRows;
    insertRow("Kurum", school(QStringLiteral("ÇANKAYA"), QStringLiteral("Atatürk Anadolu Lisesi")) + courseDates() +
                           administrators({"Hasan Yıldız", "Gülşen Aydın"}));
    const QStringList teachers{"Ayşe Yılmaz",  "Mehmet Demir",   "Zeynep Çelik", "Ömer Şahin", "Işıl Doğan",
                               "Gülşen Aydın", "Hüseyin Öztürk", "Çağla Arslan", "Emre Koç",   "Fatma Kurt"};
    const QStringList lessons{"Matematik", "Fizik",    "Kimya",     "Biyoloji", "Türk Dili ve Edebiyatı",
                              "Tarih",     "Coğrafya", "İngilizce", "Felsefe",  "Geometri"};
    // Both lists are read with the same index, so a teacher has the same lesson each time. The 24
    // entries give ten names, one of them the second administrator, so the grid has 2 + 9 = 11
    // rows.
    for (int i = 0; i < 24; ++i) group(teachers[i % 10], "9. SINIF", lessons[i % 10], "1.GRUP", "SALI", "1-2. DERS");
    ExpectDialogs dialogs;
    Win* w = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    keepScreenshot(w, QStringLiteral("official-FrmR8HizmetPuani.png"));
    RPR4HizmetPuaniYazi letter(w);
    QVERIFY(letter.run());
    keepPdf(letter, QStringLiteral("official-service-point-letter.pdf"), 1);
    RPR4HizmetPuaniListe list(w);
    QVERIFY(list.run());
    keepPdf(list, QStringLiteral("official-service-point-list.pdf"), 1);
    // A longer list: headings and signature on each page.
    for (int i = 0; i < 20; ++i) w->BtnSatirEkle->click();
    // The 20 added rows bring the list to 31. It is run again because the pages of the earlier run
    // do not change by themselves.
    QVERIFY(list.run());
    keepPdf(list, QStringLiteral("official-service-point-list-two-pages.pdf"), 2);
}

// Creates the application object before the tests run, which the windows need. The moc include
// follows because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestServicePoints)
#include "tst_servicepoints.moc"
