#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "AnaFrm.h"
#include "CoursesFixture.h"
#include "Frm80OgretmenDersProgramiHazirlama.h"
#include "Frm92GrupBirlestirme.h"
#include "FrmR5KursUcretOnayi.h"
#include "InstitutionRows.h"
#include "WindowFixture.h"
#include "grid/Grid.h"
#include "widgets/CaptionedFrame.h"

// The course merge window: its course list, the hover buttons, the merge list with its rules, the
// inputs, the clearing and the wiring of the merge (the merge itself: tst_coursestore).
using namespace CoursesFixture;
using W = Frm92GrupBirlestirme;

namespace {

// Columns 1 to 5 and 9 of a list, one line per data row.
QStringList listRows(const Grid& g) {
    QStringList rows;
    for (int r = 1; r < g.rows(); ++r)
        rows << QStringList{g.text(r, W::ColSira), g.text(r, W::ColSinif),    g.text(r, W::ColDers),
                            g.text(r, W::ColGrup), g.text(r, W::ColOgretmen), g.text(r, W::ColSay)}
                    .join(u'|');
    return rows;
}

int findRow(const Grid& g, const QString& ders, const QString& grup) {
    for (int r = 1; r < g.rows(); ++r)
        if (g.text(r, W::ColDers) == ders && g.text(r, W::ColGrup) == grup) return r;
    return -1;
}

// A real mouse move over a cell of a shown grid (over its view, not over a button lying on it).
void hover(Grid* g, int row, int col) {
    const QRect r = g->cellRect(row, col);
    QVERIFY2(!r.isEmpty(), "cell not on screen");
    QWidget* target = g->childAt(r.center());
    if (qobject_cast<QPushButton*>(target)) {
        target->hide();
        target = g->childAt(r.center());
    }
    QVERIFY(target);
    QTest::mouseMove(target, target->mapFrom(g, r.center()));
    QCoreApplication::processEvents();
}

// Two class levels more than twoOfferings(): TARİH of 10. SINIF and TÜRKÇE of 5. SINIF.
void school() {
    twoOfferings();
    addCourseGroup("10. SINIF", "TARİH", "Oya Gül", "1.GRUP", "CUMA", "5-6. DERS", "D6");
    addCourseGroup("5. SINIF", "TÜRKÇE", "Can Er", "1.GRUP", "", "", "");
    enrol(11, "TARİH", "Oya Gül", "1.GRUP", "", "", "", "10. SINIF");
}

}  // namespace

class TestCourseMergeWindow : public QObject, WindowFixture<W> {
    Q_OBJECT
    // Makes a course-list row current and clicks "+".
    void add(W* w, const QString& ders, const QString& grup) {
        const int r = findRow(*w->GridDersOgretmen, ders, grup);
        QVERIFY(r > 0);
        w->GridDersOgretmen->setRow(r);
        w->BtnEkle_Click();
    }
    void remove(W* w, int row) {
        w->GridBirlestirme->setRow(row);
        w->BtnCikar_Click();
    }

private slots:
    void init() { newStore(); }
    void cleanup() { closeWindowAndStore(); }

    // At opening: by the class level's number, then by lesson, numbered 1 .. n, with the counts of
    // the whole group key; nothing picked in the lists, the merge button disabled, the option ticked.
    // A click on a heading sorts that column as text; the numbers move with their rows.
    void openingAndHeadingSort() {
        school();
        ExpectDialogs dialogs;
        W* w = openWindow();
        Grid& g = *w->GridDersOgretmen;
        QCOMPARE(listRows(g), (QStringList{"1|5. SINIF|TÜRKÇE|1.GRUP|Can Er|0", "2|9. SINIF|FİZİK|1.GRUP|Ece Kaya|2",
                                           "3|9. SINIF|FİZİK|2.GRUP|Ece Kaya|1", "4|9. SINIF|FİZİK|3.GRUP|Ece Kaya|1",
                                           "5|9. SINIF|KİMYA|1.GRUP|Ali Can|2", "6|10. SINIF|TARİH|1.GRUP|Oya Gül|1"}));
        QCOMPARE(g.text(1, W::ColButton), "+");
        QCOMPARE(g.row(), 1);
        QCOMPARE(w->TxtGrup->count(), 20);
        QCOMPARE(w->TxtGrup->itemText(19), "20.GRUP");
        QCOMPARE(w->TxtGun->itemText(2), "ÇARŞAMBA");
        QCOMPARE(w->TxtSaat->itemText(5), "11-12. DERS");
        for (QComboBox* c : {w->TxtGrup, w->TxtGun, w->TxtSaat}) QCOMPARE(c->currentText(), "");
        QVERIFY(!w->BtnBirlestir->isEnabled());
        QVERIFY(w->CBcakisma->isChecked());
        QVERIFY(!w->LBLderslerfarkli->isVisible());
        QVERIFY(!w->FrameXP3->isVisible());
        QCOMPARE(w->GridBirlestirme->text(0, 0), "SİL");
        QCOMPARE(w->GridBirlestirme->cellChecked(0, 0), Grid::Check::Unchecked);

        w->GridDersOgretmen_Click(0, W::ColSinif);
        QStringList order;
        for (int r = 1; r < g.rows(); ++r) order << g.text(r, W::ColSira) + " " + g.text(r, W::ColSinif);
        QCOMPARE(order,
                 (QStringList{"6 10. SINIF", "1 5. SINIF", "2 9. SINIF", "3 9. SINIF", "4 9. SINIF", "5 9. SINIF"}));
        QVERIFY(dialogs.verify());
    }

    // The hover buttons on a shown window: "+" covers the first cell of the row last hovered in the
    // first column and makes that row current; over a later column it stays; over the heading it
    // hides. Its click adds the row it covers, even after a click made another row current. "-" alike.
    void hoverButtonsOnShownWindow() {
        school();
        ExpectDialogs dialogs;
        W* w = openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        Grid* g = w->GridDersOgretmen;
        hover(g, 3, 0);
        QVERIFY(w->BtnEkle->isVisible());
        QCOMPARE(w->BtnEkle->geometry(), g->cellRect(3, 0));
        QCOMPARE(g->row(), 3);
        hover(g, 5, 4);
        QVERIFY(w->BtnEkle->isVisible());
        QCOMPARE(w->BtnEkle->geometry(), g->cellRect(3, 0));
        clickCell(g, 5, 4);
        QCOMPARE(g->row(), 5);
        QTest::mouseClick(w->BtnEkle, Qt::LeftButton);
        QCOMPARE(listRows(*w->GridBirlestirme), (QStringList{"1|9. SINIF|FİZİK|2.GRUP|Ece Kaya|1"}));
        hover(g, 0, 0);
        QVERIFY(!w->BtnEkle->isVisible());

        hover(g, 2, 0);
        QTest::mouseClick(w->BtnEkle, Qt::LeftButton);
        Grid* m = w->GridBirlestirme;
        QCOMPARE(m->rows(), 3);
        hover(m, 1, 0);
        QVERIFY(w->BtnCikar->isVisible());
        QCOMPARE(w->BtnCikar->geometry(), m->cellRect(1, 0));
        QTest::mouseClick(w->BtnCikar, Qt::LeftButton);
        QCOMPARE(listRows(*m), (QStringList{"2|9. SINIF|FİZİK|1.GRUP|Ece Kaya|2"}));
        QVERIFY(!w->BtnCikar->isVisible());
        keepScreenshot(w, QStringLiteral("Frm92GrupBirlestirme.png"));
        QVERIFY(dialogs.verify());
    }

    // On a shown window a scroll takes the rows from under "+": it goes until the mouse moves again;
    // the wheel over it scrolls the list.
    void hoverButtonAndScrollingOnShownWindow() {
        for (int i = 1; i <= 40; ++i)
            addCourseGroup(k9, QStringLiteral("DERS %1").arg(i, 2, 10, QChar(u'0')), "Can Er", "1.GRUP", "SALI",
                           "1-2. DERS", "");
        ExpectDialogs dialogs;
        W* w = openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        Grid* g = w->GridDersOgretmen;
        hover(g, 2, 0);
        QVERIFY(w->BtnEkle->isVisible());
        QWheelEvent wheel(QPointF(5, 5), w->BtnEkle->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w->BtnEkle, &wheel);
        QVERIFY(g->topRow() > 1);
        QVERIFY(!w->BtnEkle->isVisible());
        w->BtnEkle_Click();  // with no row under it: the current row, as a click on a cell made it
        QCOMPARE(w->GridBirlestirme->rows(), 2);
        QCOMPARE(w->GridBirlestirme->text(1, W::ColDers), "DERS 02");
    }

    // The window as the program shows it, in the main window, with two groups gathered and the "-"
    // button over the first (a screenshot for the record).
    void screenshotInMainWindow() {
        school();
        AnaFrm::registerWindow(W::kMenuButton, [] { return new W; });
        AnaFrm main;
        main.resize(1600, 1000);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        ExpectDialogs dialogs;
        main.BtnMenu_Click(W::kMenuButton);
        auto* w = qobject_cast<W*>(main.openWindow(W::kMenuButton));
        QVERIFY(w);
        add(w, "FİZİK", "1.GRUP");
        add(w, "KİMYA", "1.GRUP");
        w->GridBirlestirme_DblClick(1, 3);
        hover(w->GridBirlestirme, 1, 0);
        hover(w->GridDersOgretmen, 3, 0);
        QVERIFY(w->BtnCikar->isVisible() && w->BtnEkle->isVisible());
        QCoreApplication::processEvents();
        keepScreenshot(&main, QStringLiteral("Frm92GrupBirlestirme-main.png"));
    }

    // A group already listed is not added again (no message), also from its second program row; a
    // group of another class level than the class input is refused with the message; with the input
    // emptied it is accepted and the input takes its class level.
    void addingRules() {
        school();
        addCourseGroup(k9, "KİMYA", "Ali Can", "1.GRUP", "SALI", "3-4. DERS", "D4");  // stored twice
        ExpectDialogs dialogs;
        W* w = openWindow();
        Grid& g = *w->GridDersOgretmen;
        add(w, "KİMYA", "1.GRUP");
        QCOMPARE(w->TXTsinif->text(), k9);
        QCOMPARE(w->GridOgrenci->rows(), 3);
        const int second = findRow(g, "KİMYA", "1.GRUP") + 1;
        QCOMPARE(g.text(second, W::ColDers), "KİMYA");
        g.setRow(second);
        w->BtnEkle_Click();
        QCOMPARE(w->GridBirlestirme->rows(), 2);
        QCOMPARE(dialogs.prompts().size(), 0);

        dialogs.press(Dialogs::Ok);
        add(w, "TARİH", "1.GRUP");
        QCOMPARE(dialogs.last().text, "İŞLEM İPTAL EDİLDİ...\r\nAynı sınıf seviyesindeki dersler birleştirilebilir.");
        QCOMPARE(dialogs.last().title, "UYARI");
        QCOMPARE(dialogs.last().icon, Dialogs::Critical);
        QCOMPARE(w->GridBirlestirme->rows(), 2);
        QCOMPARE(w->GridOgrenci->rows(), 3);

        w->TXTsinif->clear();
        add(w, "TARİH", "1.GRUP");
        QCOMPARE(w->GridBirlestirme->rows(), 3);
        QCOMPARE(w->TXTsinif->text(), "10. SINIF");
        // The pupil list holds both groups' enrolments, ticked, numbered over the whole list.
        const Grid& p = *w->GridOgrenci;
        QCOMPARE(p.rows(), 4);
        QVERIFY(p.isChecked(3, 0));
        QCOMPARE(p.rowTexts(3).mid(1, 9),
                 (QStringList{"3", "10. SINIF", "A", "11", pupilName(11), "10. SINIF", "TARİH", "1.GRUP", "Oya Gül"}));
        QVERIFY(dialogs.verify());
    }

    // The warning shows while two listed rows differ in lesson; the numbers are not given again after
    // a removal; the pupil list follows every change; the last removal empties the class input and
    // disables the merge button, the other inputs stay, and typing a class level enables it again.
    void mergeListRules() {
        school();
        ExpectDialogs dialogs;
        W* w = openWindow();
        Grid& m = *w->GridBirlestirme;
        add(w, "FİZİK", "1.GRUP");
        add(w, "FİZİK", "2.GRUP");
        QVERIFY(w->LBLderslerfarkli->isHidden());
        add(w, "KİMYA", "1.GRUP");
        QVERIFY(!w->LBLderslerfarkli->isHidden());
        QCOMPARE(w->GridOgrenci->rows(), 6);
        remove(w, 3);
        QVERIFY(w->LBLderslerfarkli->isHidden());
        QCOMPARE(w->GridOgrenci->rows(), 4);
        remove(w, 1);
        add(w, "FİZİK", "3.GRUP");
        QStringList numbers;
        for (int r = 1; r < m.rows(); ++r) numbers << m.text(r, W::ColSira) + " " + m.text(r, W::ColGrup);
        QCOMPARE(numbers, (QStringList{"2 2.GRUP", "2 3.GRUP"}));

        w->TXTders->setText("FİZİK");
        w->TXTOgretmen->setText("Ece Kaya");
        QVERIFY(w->BtnBirlestir->isEnabled());
        remove(w, 1);
        remove(w, 1);
        QCOMPARE(m.rows(), 1);
        QCOMPARE(w->GridOgrenci->rows(), 1);
        QCOMPARE(w->TXTsinif->text(), "");
        QCOMPARE(w->TXTders->text(), "FİZİK");
        QVERIFY(!w->BtnBirlestir->isEnabled());
        w->TXTsinif->setText(" ");
        QVERIFY(w->BtnBirlestir->isEnabled());
        // "-" with no data row does nothing.
        w->BtnCikar_Click();
        QCOMPARE(m.rows(), 1);
        QVERIFY(dialogs.verify());
    }

    // A double-click on a data row copies it into the inputs; a stored value that is no entry of a list
    // (a group past 20.GRUP, another letter case, another block) is shown as stored, an empty one leaves
    // the list with nothing picked; on the heading or an empty list it does nothing.
    void doubleClickTakesTheRow_data() {
        QTest::addColumn<QString>("ders");
        QTest::addColumn<QString>("grup");
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("placed") << "KİMYA"
                                << "1.GRUP" << QStringList{k9, "KİMYA", "1.GRUP", "Ali Can", "SALI", "3-4. DERS", "D4"};
        QTest::newRow("no slot") << "TÜRKÇE"
                                 << "1.GRUP" << QStringList{"5. SINIF", "TÜRKÇE", "1.GRUP", "Can Er", "", "", ""};
        QTest::newRow("21.GRUP") << "MÜZİK"
                                 << "21.GRUP" << QStringList{k9, "MÜZİK", "21.GRUP", "Can Er", "CUMA", "1-2. DERS", ""};
        QTest::newRow("letter case") << "MÜZİK"
                                     << "1.grup"
                                     << QStringList{k9, "MÜZİK", "1.grup", "Can Er", "Cuma", "13-14. DERS", ""};
    }
    void doubleClickTakesTheRow() {
        QFETCH(QString, ders);
        QFETCH(QString, grup);
        QFETCH(QStringList, inputs);
        school();
        addCourseGroup(k9, "MÜZİK", "Can Er", "21.GRUP", "CUMA", "1-2. DERS", "");
        addCourseGroup(k9, "MÜZİK", "Can Er", "1.grup", "Cuma", "13-14. DERS", "");
        ExpectDialogs dialogs;
        W* w = openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->GridBirlestirme_DblClick(0, 3);
        w->GridBirlestirme_DblClick(-1, -1);
        QCOMPARE(w->TXTsinif->text(), "");
        add(w, ders, grup);
        w->TXTsinif->clear();
        clickCell(w->GridBirlestirme, 0, 3, true);
        QCOMPARE(w->TXTsinif->text(), "");
        clickCell(w->GridBirlestirme, 1, 3, true);
        QCOMPARE(
            (QStringList{w->TXTsinif->text(), w->TXTders->text(), w->TxtGrup->currentText(), w->TXTOgretmen->text(),
                         w->TxtGun->currentText(), w->TxtSaat->currentText(), w->TxtDerslik->text()}),
            inputs);
        QVERIFY(w->BtnBirlestir->isEnabled());
        // The lists keep their own entries and show the stored value as one more, once.
        QCOMPARE(w->TxtGrup->count(), grup == u"1.GRUP" ? 20 : 21);
        clickCell(w->GridBirlestirme, 1, 3, true);
        QCOMPARE(w->TxtGrup->count(), grup == u"1.GRUP" ? 20 : 21);
        w->BtnTemizle->click();
        QCOMPARE(w->TxtGrup->count(), 20);
        QCOMPARE(w->TxtSaat->count(), 6);
        QVERIFY(dialogs.verify());
    }

    // A group past the list's names is merged under its stored name, not under an empty one.
    void storedGroupNameIsMerged() {
        school();
        addOffering(k9, "MÜZİK", "Can Er", "21");
        addCourseGroup(k9, "MÜZİK", "Can Er", "21.GRUP", "CUMA", "1-2. DERS", "");
        enrol(12, "MÜZİK", "Can Er", "21.GRUP", "CUMA", "1-2. DERS", "");
        ExpectDialogs dialogs;
        W* w = openWindow();
        add(w, "MÜZİK", "21.GRUP");
        w->GridBirlestirme_DblClick(1, 3);
        w->TxtDerslik->setText("D8");
        dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
        w->BtnBirlestir->click();
        QCOMPARE(enrolments(R"("dersadı" = 'MÜZİK')"), QStringList{"12|MÜZİK|Can Er|21.GRUP|CUMA|1-2. DERS|D8"});
        QCOMPARE(countRows("program", R"("dersadı" = 'MÜZİK' AND "grup" = '21.GRUP' AND "derslik" = 'D8')"), 1);
        QCOMPARE(offerings().last(), "9. SINIF|MÜZİK|Can Er|21");
        QVERIFY(dialogs.verify());
    }

    // No new group name: the merge is refused before its question and nothing is written.
    void mergeWithoutGroupNameIsRefused() {
        school();
        const QStringList before = enrolments() + programRows() + offerings();
        ExpectDialogs dialogs;
        W* w = openWindow();
        add(w, "KİMYA", "1.GRUP");
        w->TXTders->setText("KİMYA II");
        w->TXTOgretmen->setText("Ali Can");
        QCOMPARE(w->TxtGrup->currentText(), "");
        QVERIFY(w->BtnBirlestir->isEnabled());
        dialogs.press(Dialogs::Ok);
        w->BtnBirlestir->click();
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(dialogs.last().text, "Yeni grup adı seçilmedi. Lütfen \"Yeni Grup Adı\" listesinden bir grup seçin.");
        QCOMPARE(dialogs.last().title, "UYARI");
        QCOMPARE(dialogs.last().icon, Dialogs::Exclamation);
        QCOMPARE(enrolments() + programRows() + offerings(), before);
        QCOMPARE(w->GridBirlestirme->rows(), 2);
        QVERIFY(dialogs.verify());
    }

    // "Temizle / iptal": lists emptied, text inputs emptied, the lists on their first entries, the
    // warning hidden, the button disabled; the course list and the option stay.
    void clearing() {
        school();
        ExpectDialogs dialogs;
        W* w = openWindow();
        add(w, "FİZİK", "1.GRUP");
        add(w, "KİMYA", "1.GRUP");
        w->GridBirlestirme_DblClick(1, 3);
        w->CBcakisma->setChecked(false);
        w->BtnTemizle->click();
        QCOMPARE(w->GridBirlestirme->rows(), 1);
        QCOMPARE(w->GridOgrenci->rows(), 1);
        for (QLineEdit* e : {w->TXTsinif, w->TXTders, w->TXTOgretmen, w->TxtDerslik}) QCOMPARE(e->text(), "");
        QCOMPARE(w->TxtGrup->currentText(), "1.GRUP");
        QCOMPARE(w->TxtGun->currentText(), "PAZARTESİ");
        QCOMPARE(w->TxtSaat->currentText(), "1-2. DERS");
        QVERIFY(w->LBLderslerfarkli->isHidden());
        QVERIFY(!w->BtnBirlestir->isEnabled());
        QVERIFY(!w->CBcakisma->isChecked());
        QCOMPARE(w->GridDersOgretmen->rows(), 7);
    }

    // The merge: asked first (No changes nothing); Yes stores it, empties the window as at a fresh
    // opening with the course list read again, and says where to look next.
    void mergeFromTheWindow() {
        school();
        ExpectDialogs dialogs;
        W* w = openWindow();
        add(w, "FİZİK", "1.GRUP");
        add(w, "FİZİK", "2.GRUP");
        w->TXTders->setText("FİZİK İLERİ");
        w->TXTOgretmen->setText("Oya Gül");
        w->TxtGrup->setCurrentIndex(0);
        w->TxtGun->setCurrentText("ÇARŞAMBA");
        w->TxtSaat->setCurrentText("5-6. DERS");
        w->TxtDerslik->setText("D9");
        const QStringList before = enrolments();
        dialogs.press(Dialogs::No);
        w->BtnBirlestir->click();
        QCOMPARE(dialogs.last().text,
                 "Seçili kurslardaki öğrenciler yeni kurs bilgileri ile birleştirilecek. Devam edelim mi?");
        QCOMPARE(dialogs.last().title, "BİRLEŞTİRME ONAYI");
        QCOMPARE(enrolments(), before);
        QCOMPARE(w->GridBirlestirme->rows(), 3);

        dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
        w->BtnBirlestir->click();
        // FİZİK's one group left is its 1.GRUP now, and the message says so.
        QCOMPARE(dialogs.last().text,
                 "İşlem tamamlandı. KURS ÇAKIŞMALARI BÖLÜMÜNÜ KONTROL EDİN.\r\n\r\n"
                 "Derslerin grupları 1.GRUP'tan başlayıp sıralı kalsın diye adı değişen gruplar:"
                 "\r\n9. SINIF - FİZİK (Ece Kaya): 3.GRUP, şimdi 1.GRUP");
        QCOMPARE(dialogs.last().title, "BİLGİ");
        QCOMPARE(dialogs.last().icon, Dialogs::Information);
        QCOMPARE(countRows("ögrencidersleri", R"("dersadı" = 'FİZİK İLERİ' AND "gün" = 'ÇARŞAMBA')"), 3);
        QCOMPARE(w->GridBirlestirme->rows(), 1);
        QCOMPARE(w->GridOgrenci->rows(), 1);
        for (QComboBox* c : {w->TxtGrup, w->TxtGun, w->TxtSaat}) QCOMPARE(c->currentText(), "");
        QVERIFY(!w->BtnBirlestir->isEnabled());
        const Grid& g = *w->GridDersOgretmen;
        QCOMPARE(g.rows(), 6);
        const int r = findRow(g, "FİZİK İLERİ", "1.GRUP");
        QVERIFY(r > 0);
        QCOMPARE(g.text(r, W::ColSay), "3");
        QCOMPARE(g.text(findRow(g, "FİZİK", "1.GRUP"), W::ColGun), "CUMA");
        QVERIFY(dialogs.verify());
    }

    // The everyday merge, on a shown window with the mouse: both groups of a lesson added with "+",
    // the first merge row double-clicked (the new group: the lesson's 1.GRUP at its slot), BİRLEŞTİR,
    // Yes. The lesson has one group now, scheduled: the timetable window lists nothing unsaved and its
    // quick fill adds no group, and the fee letter pays the teacher's 2 weekly hours, not 4.
    void everydayMerge_shownWindow() {
        const QString teacher = QStringLiteral("Ayşegül Nur Karamustafaoğlu Çelikyürekli");  // 40 letters
        QCOMPARE(teacher.size(), 40);
        using namespace InstitutionRows;
        insertRow("Kurum", school("MERKEZ",
                                  "ŞEHİT ÖĞRETMEN AYŞE KÜÇÜKÇELEBİOĞLU MESLEKİ VE TEKNİK ANADOLU LİSESİ "
                                  "MÜDÜRLÜĞÜ") +
                               courseDates() + courseManagers() + feeFigures() + administrators({"", "", "", ""}));
        for (const char* day : {"PAZARTESİ", "SALI"})
            for (const char* saat : {"1-2. DERS", "3-4. DERS"}) insertRow("günsaat", {{"gün", day}, {"saat", saat}});
        addOffering(k9, "Fizik", teacher, "2");
        addCourseGroup(k9, "Fizik", teacher, "1.GRUP", "PAZARTESİ", "1-2. DERS", "D1");
        addCourseGroup(k9, "Fizik", teacher, "2.GRUP", "SALI", "1-2. DERS", "D2");
        enrol(1, "Fizik", teacher, "1.GRUP", "PAZARTESİ", "1-2. DERS", "D1");
        enrol(2, "Fizik", teacher, "2.GRUP", "SALI", "1-2. DERS", "D2");

        ExpectDialogs dialogs;
        W* w = openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        Grid* g = w->GridDersOgretmen;
        // QTest leaves the button down after a double-click of an earlier test: let it go.
        QTest::mouseRelease(w->Label6, Qt::LeftButton);
        for (int r : {1, 2}) {
            hover(g, r, 0);
            QVERIFY(w->BtnEkle->isVisible());
            QTest::mouseClick(w->BtnEkle, Qt::LeftButton);
        }
        Grid* m = w->GridBirlestirme;
        QCOMPARE(listRows(*m), (QStringList{"1|9. SINIF|Fizik|1.GRUP|" + teacher + "|1",
                                            "2|9. SINIF|Fizik|2.GRUP|" + teacher + "|1"}));
        clickCell(m, 1, W::ColDers, true);
        QCOMPARE(w->TxtGrup->currentText(), "1.GRUP");
        QVERIFY(w->BtnBirlestir->isEnabled());
        dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
        QTest::mouseClick(w->BtnBirlestir, Qt::LeftButton);
        QCOMPARE(dialogs.last().text, "İşlem tamamlandı. KURS ÇAKIŞMALARI BÖLÜMÜNÜ KONTROL EDİN.");
        QCOMPARE(offerings(), QStringList{"9. SINIF|Fizik|" + teacher + "|1"});
        QCOMPARE(programRows(), QStringList{"9. SINIF|Fizik|" + teacher + "|1.GRUP|PAZARTESİ|1-2. DERS|D1"});
        QCOMPARE(listRows(*g), QStringList{"1|9. SINIF|Fizik|1.GRUP|" + teacher + "|2"});
        w->close();

        auto* t = new Frm80OgretmenDersProgramiHazirlama;
        QVERIFY(t->open());
        QVERIFY(QTest::qWaitForWindowExposed(t));
        QCOMPARE(t->GridDersOgretmen->rows(), 2);
        QCOMPARE(t->LBLkaydedilmeyen->text(), "Kaydedilmeyen kurs sayısı: 0");
        clickCell(t->GridDersOgretmen, 0, 0);
        clickCell(t->GridGunSaat2, 0, 0);
        dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
        t->BtnHizliPrgHazirla->click();
        QCOMPARE(dialogs.last().text, "Ders Programı hazırlandı.");
        QCOMPARE(countRows("program"), 1);
        QCOMPARE(t->LBLkaydedilmeyen->text(), "Kaydedilmeyen kurs sayısı: 0");
        t->close();
        delete t;

        auto* f = new FrmR5KursUcretOnayi;
        QVERIFY(f->open());
        QVERIFY(QTest::qWaitForWindowExposed(f));
        const Grid& fees = *f->GridDersOgretmen;
        QCOMPARE(fees.rows(), 3);
        QCOMPARE(fees.text(2, 1), teacher);
        QCOMPARE(fees.text(2, 5), "2");      // weekday hours
        QCOMPARE(fees.text(2, 8), "46,53");  // their amount
        f->close();
        delete f;
        QVERIFY(dialogs.verify());
    }

    // A failing merge is rolled back and shown; the merge list, the pupil list and the inputs stay so
    // that the user can try again.
    void mergeFailureRollsBack() {
        school();
        Baglanti().exec(QStringLiteral(
            R"(CREATE TRIGGER engel BEFORE INSERT ON "dersler" BEGIN SELECT RAISE(ABORT, 'engellendi'); END)"));
        const QStringList before = enrolments() + programRows() + offerings();
        ExpectDialogs dialogs;
        W* w = openWindow();
        add(w, "KİMYA", "1.GRUP");
        w->GridBirlestirme_DblClick(1, 3);
        w->TXTders->setText("KİMYA II");
        dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
        w->BtnBirlestir->click();
        QCOMPARE(dialogs.last().icon, Dialogs::Critical);
        QVERIFY(dialogs.last().text.contains("engellendi"));
        QCOMPARE(enrolments() + programRows() + offerings(), before);
        QCOMPARE(w->GridBirlestirme->rows(), 2);
        QCOMPARE(w->GridOgrenci->rows(), 3);
        QCOMPARE(w->TXTders->text(), "KİMYA II");
        QVERIFY(w->BtnBirlestir->isEnabled());
        QVERIFY(dialogs.verify());
    }
};

QTEST_MAIN(TestCourseMergeWindow)
#include "tst_coursemergewindow.moc"
