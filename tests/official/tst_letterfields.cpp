/*
 * Checks the text boxes of the letter windows and the report code that prints them. A test builds
 * LetterBoxes on a bare parent widget, fills them through the load steps from an
 * InstitutionSettings value, and compares the box texts. For printing, small Report subclasses
 * call LetterLayout at report start, so a test runs the report and then reads texts and positions
 * from its first page. The list tests do the same with a Grid in place of the boxes. The order is
 * the same throughout: load, then edit, then run, because a report takes its content when it runs.
 */
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QWidget>

#include "Kurum.h"
#include "LetterBoxes.h"
#include "LetterLayout.h"
#include "LetterList.h"
#include "LetterTextBox.h"
#include "LetterTexts.h"
#include "ReportRows.h"
#include "SignatureLefts.h"
#include "TestSupport.h"
#include "grid/Grid.h"
#include "report/Report.h"

// The fields every official letter shares: the boxes of the window with their load rules, the
// signature area of the letter and the list that prints a grid of the window.
namespace {

// Lines are joined with \r\n because the boxes return their text in that form, so the header can
// be compared as one exact string.
const QString kAntet = QStringLiteral("T.C.\r\nMERKEZ KAYMAKAMLIĞI\r\nATATÜRK LİSESİ MÜDÜRLÜĞÜ\r\nKurum Kodu: 123");

// The header text is filled in even when the district or the school is empty. A box that keeps its
// design text therefore proves that the condition held the header back, not that there was no
// header to write.
InstitutionSettings settings(const QString& ilce, const QString& okul) {
    InstitutionSettings s;
    s.ilce = ilce;
    s.okulAdi = okul;
    s.antet = kAntet;
    s.mudurAdi = QStringLiteral("Hasan Yıldız");
    s.subeMuduru = QStringLiteral("Ayşe Kara");
    s.ilceMuduru = QStringLiteral("Mehmet Öz");
    return s;
}

// A letter with nothing but the signature area, placed at report start.
class SignatureLetter : public Report {
public:
    // The first two rectangles start at 8504, the next four at 0 and the last four at 4290. The
    // expected left edges are 0 and the swap value, for example 8500, so even the block that stays
    // on the right shows whether the placement was applied.
    SignatureLetter(bool mudurSolda, double swap) : mudurSolda_(mudurSolda), swap_(swap) {
        setMargins(300);
        detail().setHeight(3000);
        LetterLayout::addSignatureArea(
            detail(), {QRectF(8504, 0, 2622, 284), QRectF(8504, 284, 2622, 283), QRectF(0, 142, 2622, 283),
                       QRectF(0, 425, 2622, 284), QRectF(0, 709, 2622, 283), QRectF(0, 992, 2622, 567),
                       QRectF(4290, 1560, 2610, 285), QRectF(4290, 1845, 2610, 285), QRectF(4290, 2130, 2610, 285),
                       QRectF(4290, 2415, 2610, 495)});
        label(LetterLayout::kOkulMuduru).setText(QStringLiteral("Hasan Yıldız"));
        label(LetterLayout::kSubeMuduru).setText(QStringLiteral("Ayşe Kara"));
        label(LetterLayout::kIlceMEM).setText(QStringLiteral("Mehmet Öz"));
        // The layout's own titles are replaced at report start.
        label(LetterLayout::kSubeMuduruUnvani).setText(QStringLiteral("Şube Müdürü"));
        label(LetterLayout::kIlceMuduruUnvani).setText(QStringLiteral("İlçe Milli Eğitim Müdürü"));
    }

protected:
    // Runs after the constructor has set the names and the bare titles, so writeTitles has to
    // replace texts that are already there.
    void reportStart() override {
        LetterLayout::placeSignatures(*this, mudurSolda_, swap_);
        LetterLayout::writeTitles(*this);
    }

private:
    bool mudurSolda_;
    double swap_;
};

// A letter with a label for each box.
class BoxLetter : public Report {
public:
    explicit BoxLetter(const LetterBoxes& boxes) : boxes_(boxes) {
        detail().setHeight(3000);
        int top = 0;
        // The offset grows before it is used, so the nine labels start at 300, 600 and so on up to
        // 2700. The last one ends at 3000, exactly the height of the detail section.
        for (const QString& name : {LetterLayout::kResmiBaslik, LetterLayout::kSayi, LetterLayout::kKonu,
                                    LetterLayout::kTarih, LetterLayout::kGidenYer, LetterLayout::kYaziMetni,
                                    LetterLayout::kOkulMuduru, LetterLayout::kSubeMuduru, LetterLayout::kIlceMEM})
            detail().addLabel(name, 0, top += 300, 9000, 300);
    }

protected:
    void reportStart() override { LetterLayout::copyBoxes(*this, boxes_); }

private:
    // Held by reference and read at report start, so the boxes must outlive the letter, and edits
    // made before run() are the ones printed.
    const LetterBoxes& boxes_;
};

class TwoColumnList : public LetterList {
public:
    // The number of heading rows is passed on to LetterList, which must leave those rows out of
    // the printed details. Two columns are asked for, so a third grid column stays off the paper.
    TwoColumnList(const Grid* grid, int headingRows) : LetterList(grid, headingRows, 2) {
        detail().setHeight(300);
        detail().addLabel(cellLabel(0), 0, 0, 1000, 300).frame();
        detail().addLabel(cellLabel(1), 1000, 0, 3000, 300).frame();
    }
};

}  // namespace

class TestLetterFields : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row. The boxes become named children of this widget, so
    // a new one keeps a lookup by name from finding the boxes of an earlier run.
    void init() { frame_ = std::make_unique<QWidget>(); }
    void cleanup() { frame_.reset(); }

    void headerUnderItsCondition_data();
    void headerUnderItsCondition();
    void addressee_data();
    void addressee();
    void boxesAsDesigned();
    void onlyTheBoxesAsked();
    void multiLineBoxKeepsLineBreaks();
    void typedLinesKeepTheBoxAlignment();

    void signaturePlacement_data();
    void signaturePlacement();
    void boxesIntoTheirLabels();

    void listPrintsTheGridAsItIs_data();
    void listPrintsTheGridAsItIs();
    void listOfAClosedWindowEnds();

private:
    std::unique_ptr<QWidget> frame_;
};

void TestLetterFields::headerUnderItsCondition_data() {
    QTest::addColumn<QString>("ilce");
    QTest::addColumn<QString>("okul");
    QTest::addColumn<bool>("antet");
    QTest::newRow("both set") << "Merkez"
                              << "Atatürk Lisesi" << true;
    QTest::newRow("district only") << "Merkez"
                                   << "" << false;
    QTest::newRow("school only") << ""
                                 << "Atatürk Lisesi" << false;
    QTest::newRow("neither") << ""
                             << "" << false;
    // A single space counts as a value: the condition looks for empty strings and does not trim
    // them.
    QTest::newRow("a blank is set") << " "
                                    << " " << true;
}

void TestLetterFields::headerUnderItsCondition() {
    QFETCH(QString, ilce);
    QFETCH(QString, okul);
    QFETCH(bool, antet);
    // The second argument is the parent of the signatory boxes and may be null. The empty braces
    // leave the design texts unset, while the header box still opens with its placeholder.
    LetterBoxes boxes(frame_.get(), nullptr, LetterBoxes::Onay, {});
    boxes.antetYaz(settings(ilce, okul));
    QCOMPARE(boxes.TXTantet->text(), antet ? kAntet : LetterTexts::kAntetTasarim);
    QCOMPARE(LetterTexts::antetKosulu(ilce, okul), antet);
    // The placeholder the coordinator has completed stays as typed.
    boxes.TXTantet->setText(QStringLiteral("T.C.\r\nElle yazıldı"));
    // Loading a second time shows both sides of the rule: with district and school set, the stored
    // header replaces what was typed. Otherwise the box is left alone, and the placeholder is not
    // written back either.
    boxes.antetYaz(settings(ilce, okul));
    QCOMPARE(boxes.TXTantet->text(), antet ? kAntet : QStringLiteral("T.C.\r\nElle yazıldı"));
}

void TestLetterFields::addressee_data() {
    QTest::addColumn<QString>("ilce");
    QTest::addColumn<QString>("gidenYer");
    QTest::newRow("district") << "Merkez"
                              << "Merkez İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜNE";
    QTest::newRow("empty district: a leading blank") << ""
                                                     << " İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜNE";
}

void TestLetterFields::addressee() {
    QFETCH(QString, ilce);
    QFETCH(QString, gidenYer);
    LetterBoxes boxes(frame_.get(), nullptr, LetterBoxes::Onay, {});
    // Before any load the box shows the fixed ending without a district. The load step puts the
    // district and one space in front of it.
    QCOMPARE(boxes.TxtGidenYer->text(), QStringLiteral("İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜNE"));
    // Written whatever the school name.
    boxes.gidenYerYaz(settings(ilce, QString()));
    QCOMPARE(boxes.TxtGidenYer->text(), gidenYer);
}

void TestLetterFields::boxesAsDesigned() {
    // Declared before the boxes so that it is destroyed after them, as it is the parent of the
    // signatory boxes.
    QWidget onay;
    LetterBoxes boxes(frame_.get(), &onay, LetterBoxes::Onay,
                      {QStringLiteral(".... .135.04/ ...."), QStringLiteral("Konu"), LetterTexts::kIlgiYonerge,
                       QStringLiteral("Metin\r\n")});
    QCOMPARE(boxes.TXTantet->text(),
             QStringLiteral("T.C.\r\n.........  KAYMAKAMLIĞI\r\n........................ Anadolu Lisesi "
                            "Müdürlüğü\r\n"));
    QCOMPARE(boxes.TxtSayi->text(), QStringLiteral(".... .135.04/ ...."));
    QCOMPARE(boxes.TxtKonu->text(), QStringLiteral("Konu"));
    QCOMPARE(boxes.Txtyazimetni->text(), QStringLiteral("Metin\r\n"));
    // The indent of the reference line is made of 15 real spaces that belong to the text, so they
    // are compared too.
    QCOMPARE(boxes.Txtilgi->text(), QString(15, u' ') + QStringLiteral("İlgi: Milli Eğitim Bakanlığı Örgün ve Yaygın "
                                                                       "Eğitimi Destekleme ve Yetiştirme Kursları "
                                                                       "Yönergesi"));
    QCOMPARE(boxes.LabelSayiIpucu->text(),
             QStringLiteral("(İlk noktalı kısma kurum yazışma kodu, \"/\" dan sonra sayı yazılmalıdır.)"));
    QVERIFY(boxes.TxtTarih->text().isEmpty());
    QVERIFY(boxes.TXTOkulMuduru->text().isEmpty());
    // The principal opens on the left; the signatory boxes stand in their own frame.
    QVERIFY(boxes.OptMudur[1]->isChecked());
    QVERIFY(!boxes.OptMudur[0]->isChecked());
    QVERIFY(boxes.mudurSolda());
    QCOMPARE(boxes.OptMudur[0]->text(), QStringLiteral("MÜDÜR ADI SAĞDA"));
    QCOMPARE(boxes.OptMudur[1]->text(), QStringLiteral("MÜDÜR ADI SOLDA"));
    QCOMPARE(boxes.TXTilceMEM->parent(), &onay);
    QCOMPARE(frame_->findChild<QLineEdit*>(QStringLiteral("TxtGidenYer")), boxes.TxtGidenYer);
    QVERIFY(boxes.TxtGidenYer->font().bold());
    // Index 0 is the button for the right side and index 1 the one for the left. Checking the
    // right one alone has to turn mudurSolda() false.
    boxes.OptMudur[0]->setChecked(true);
    QVERIFY(!boxes.mudurSolda());

    boxes.tarihYaz();
    QCOMPARE(boxes.TxtTarih->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    // District and school are empty here, yet the three names are written: the signatures do not
    // depend on the header's condition.
    boxes.imzalarYaz(settings(QString(), QString()));
    QCOMPARE(boxes.TXTOkulMuduru->text(), QStringLiteral("Hasan Yıldız"));
    QCOMPARE(boxes.TXTsubeMuduru->text(), QStringLiteral("Ayşe Kara"));
    QCOMPARE(boxes.TXTilceMEM->text(), QStringLiteral("Mehmet Öz"));
}

void TestLetterFields::onlyTheBoxesAsked() {
    // The flags choose which boxes are created. The pointers of the others stay null, so code that
    // uses a box must first know that its window asked for it.
    LetterBoxes boxes(frame_.get(), nullptr, LetterBoxes::Antet | LetterBoxes::Tarih | LetterBoxes::GidenYer, {});
    QVERIFY(boxes.TXTantet && boxes.TxtTarih && boxes.TxtGidenYer);
    QVERIFY(!boxes.TxtSayi && !boxes.TxtKonu && !boxes.Txtilgi && !boxes.Txtyazimetni && !boxes.TXTOkulMuduru);
    QVERIFY(!boxes.OptMudur[0] && !boxes.OptMudur[1]);
    // Without the two buttons the answer is false, although a window that has them opens with
    // true.
    QVERIFY(!boxes.mudurSolda());
    // The steps pass over what the window does not have.
    boxes.imzalarYaz(settings(QStringLiteral("Merkez"), QStringLiteral("Okul")));
}

void TestLetterFields::multiLineBoxKeepsLineBreaks() {
    LetterTextBox box(frame_.get(), "Txtyazimetni");
    QCOMPARE(box.objectName(), QStringLiteral("Txtyazimetni"));
    // Mixes the three kinds of line break. Each comes back as \r\n, and the closing break is kept,
    // so "dört" is followed by an empty last line.
    box.setText(QStringLiteral("bir\r\niki\nüç\rdört\r\n"));
    QCOMPARE(box.text(), QStringLiteral("bir\r\niki\r\nüç\r\ndört\r\n"));
    box.setText(QString());
    QCOMPARE(box.text(), QString());
}

void TestLetterFields::typedLinesKeepTheBoxAlignment() {
    LetterTextBox box(frame_.get(), "TXTantet", QStringLiteral("T.C.\r\n"), Qt::AlignHCenter);
    // The starting text ends in a line break, so the end of the document is an empty second line
    // and "Merkez" is typed there.
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, QStringLiteral("Merkez"));
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, QStringLiteral("Okul"));
    QCOMPARE(box.text(), QStringLiteral("T.C.\r\nMerkez\r\nOkul"));
    // Alignment belongs to each paragraph and Enter starts a new one, so all three paragraphs are
    // looked at. The mask drops the vertical bits before the comparison.
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next())
        QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

void TestLetterFields::signaturePlacement_data() {
    QTest::addColumn<bool>("mudurSolda");
    QTest::addColumn<double>("swap");
    QTest::addColumn<double>("principal");
    QTest::addColumn<double>("branch");
    // One of the two blocks goes to 0 and the other to the swap distance. With 8500 and the
    // principal on the left, the principal gets 0 and the branch director 8500.
    QTest::newRow("MÜDÜR ADI SOLDA") << true << 8500.0 << 0.0 << 8500.0;
    QTest::newRow("MÜDÜR ADI SAĞDA") << false << 8500.0 << 8500.0 << 0.0;
    QTest::newRow("wider page, SAĞDA") << false << 12190.0 << 12190.0 << 0.0;
}

void TestLetterFields::signaturePlacement() {
    QFETCH(bool, mudurSolda);
    QFETCH(double, swap);
    QFETCH(double, principal);
    QFETCH(double, branch);
    SignatureLetter letter(mudurSolda, swap);
    // pages()[0] may be read only after a successful run, because the pages are made by it.
    QVERIFY(letter.run());
    const ReportPage& p = letter.pages()[0];
    using namespace LetterLayout;
    // The district director's block does not move.
    QCOMPARE(signatureLefts(p), (QList<double>{principal, branch, 4290}));
    // The test letter sets no text for this label, so the title comes from LetterLayout alone.
    QCOMPARE(p.text(kOkulMuduruUnvani)->text, QStringLiteral("Okul Müdürü"));
    QCOMPARE(p.text(kSubeUygun)->text, QStringLiteral("Uygun görüşle arz ederim."));
    QCOMPARE(p.text(kSubeTarih)->text, QStringLiteral("...../...../20....."));
    QCOMPARE(p.text(kIlceUygun)->text, QStringLiteral("U Y G U N D U R"));
    // The constructor wrote just "Şube Müdürü". The second line and the authority above it show
    // that the titles were replaced at report start.
    QCOMPARE(p.text(kSubeMuduruUnvani)->text, QStringLiteral("İlçe Milli Eğitim Müdürü A.\r\nŞube Müdürü"));
    QCOMPARE(p.text(kIlceMuduruUnvani)->text, QStringLiteral("Kaymakan A.\r\nİlçe Milli Eğitim Müdürü"));
    QVERIFY(p.text(kIlceUygun)->format().bold);
    QCOMPARE(p.text(kOkulMuduruUnvani)->format().align, ReportStyle::Center);
}

void TestLetterFields::boxesIntoTheirLabels() {
    LetterBoxes boxes(frame_.get(), nullptr, LetterBoxes::Onay,
                      {QStringLiteral("135.04/"), QStringLiteral("Konu"), {}, {}});
    // Both values are given because the header is written only when neither is empty.
    boxes.antetYaz(settings(QStringLiteral("Merkez"), QStringLiteral("Okul")));
    boxes.tarihYaz();
    boxes.imzalarYaz(settings(QString(), QString()));
    // The coordinator's edits, line breaks included.
    boxes.Txtyazimetni->setText(QStringLiteral("Birinci satır\r\n\r\nİkinci paragraf"));
    boxes.TxtGidenYer->setText(QStringLiteral("VALİLİĞE"));
    // Built after the loads and the edits. A load step called after setText could put stored text
    // over what the coordinator typed.
    BoxLetter letter(boxes);
    QVERIFY(letter.run());
    const ReportPage& p = letter.pages()[0];
    using namespace LetterLayout;
    QCOMPARE(p.text(kResmiBaslik)->text, kAntet);
    QCOMPARE(p.text(kSayi)->text, QStringLiteral("135.04/"));
    QCOMPARE(p.text(kKonu)->text, QStringLiteral("Konu"));
    // Compared with the box and not with a second reading of the clock, as the letter must print
    // what the window shows.
    QCOMPARE(p.text(kTarih)->text, boxes.TxtTarih->text());
    QCOMPARE(p.text(kGidenYer)->text, QStringLiteral("VALİLİĞE"));
    QCOMPARE(p.text(kYaziMetni)->text, QStringLiteral("Birinci satır\r\n\r\nİkinci paragraf"));
    QCOMPARE(p.text(kOkulMuduru)->text, QStringLiteral("Hasan Yıldız"));
    QCOMPARE(p.text(kSubeMuduru)->text, QStringLiteral("Ayşe Kara"));
    QCOMPARE(p.text(kIlceMEM)->text, QStringLiteral("Mehmet Öz"));
}

void TestLetterFields::listPrintsTheGridAsItIs_data() {
    QTest::addColumn<int>("headingRows");
    QTest::addColumn<int>("dataRows");
    QTest::newRow("one heading row") << 1 << 3;
    QTest::newRow("two heading rows") << 2 << 3;
    // Without data rows the list must still run and give no detail rows. A heading row printed as
    // data would show up here.
    QTest::newRow("headings only") << 1 << 0;
    QTest::newRow("two headings only") << 2 << 0;
}

void TestLetterFields::listPrintsTheGridAsItIs() {
    QFETCH(int, headingRows);
    QFETCH(int, dataRows);
    Grid g;
    g.setCols(3);
    g.setFixedRows(headingRows);
    // The grid starts with its heading rows alone, so each addRow below adds a data row after
    // them.
    g.setRows(headingRows);
    for (int h = 0; h < headingRows; ++h) g.setRowTexts(h, {"SIRA", "AD", "NOT"});
    ReportRows expected;
    for (int i = 1; i <= dataRows; ++i) {
        g.addRow({QString::number(i), QStringLiteral("Ad %1").arg(i), QStringLiteral("yok")});
        // The third cell, "yok", is left out of the expected rows because the list prints the
        // first two columns.
        expected.append({QString::number(i), QStringLiteral("Ad %1").arg(i)});
    }
    TwoColumnList list(&g, headingRows);
    QVERIFY(list.run());
    QCOMPARE(detailRows(list, {"LBL1", "LBL2"}), expected);
    // The edit below changes the second data row, which does not exist in the rows with headings
    // only.
    if (dataRows == 0) return;
    // Printed again after an edit: the edited cell as the grid holds it now, a two-line cell whole.
    g.setText(headingRows + 1, 1, QStringLiteral("Düzeltilmiş\r\nad"));
    QVERIFY(list.run());
    // Grid row headingRows + 1 is the second data row, so it matches index 1 here. With two
    // heading rows that is grid row 3.
    expected[1][1] = QStringLiteral("Düzeltilmiş\r\nad");
    QCOMPARE(detailRows(list, {"LBL1", "LBL2"}), expected);
}

void TestLetterFields::listOfAClosedWindowEnds() {
    // Allocated by hand so that it can be deleted while the list still refers to it, as happens
    // when a window closes before its report runs.
    auto* g = new Grid;
    g->setCols(2);
    g->addRow({"1", "Ad"});
    TwoColumnList list(g, 1);
    delete g;
    // The run must still succeed and end with no rows, without reading the deleted grid.
    QVERIFY(list.run());
    QVERIFY(detailRows(list, {"LBL1", "LBL2"}).isEmpty());
}

// Supplies main() and the application object that widgets need. The moc include after it is
// required because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestLetterFields)
#include "tst_letterfields.moc"
