#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include "AnaFrm.h"
#include "CoursesFixture.h"
#include "FrmFarkliDersVerme.h"
#include "WindowFixture.h"
#include "grid/Grid.h"

// The pupil's courses window: its three lists with their order, counts and colours, and adding and
// deleting a pupil's course with their questions.
using namespace CoursesFixture;
using W = FrmFarkliDersVerme;

namespace {

int findRow(const Grid& g, const QString& ders, const QString& grup) {
    for (int r = 1; r < g.rows(); ++r)
        if (g.text(r, 2) == ders && g.text(r, 3) == grup) return r;
    return -1;
}

// Columns 1 to 6 of the pupil's course list.
QStringList courseRows(const Grid& d) {
    QStringList out;
    for (int r = 1; r < d.rows(); ++r) out << d.rowTexts(r).mid(0, 7).join(u'|');
    return out;
}

QColor rgb(int r, int g, int b) {
    return QColor(r, g, b);
}

// twoOfferings() with the pupils 1 to 4 of 9. SINIF and more course groups: FİZİK 4.GRUP in the slot
// of group 1, BİYOLOJİ in the slot of KİMYA, TÜRKÇE without a slot.
void school() {
    twoOfferings();
    for (int no = 1; no <= 4; ++no) addPupil(no);
    addCourseGroup(k9, "FİZİK", "Ece Kaya", "4.GRUP", "PAZARTESİ", "1-2. DERS", "D5");
    addCourseGroup(k9, "BİYOLOJİ", "Mert Ak", "1.GRUP", "SALI", "3-4. DERS", "D6");
    addCourseGroup(k9, "TÜRKÇE", "Can Er", "1.GRUP", "", "", "");
}

}  // namespace

class TestStudentCoursesWindow : public QObject, WindowFixture<W> {
    Q_OBJECT
    void pickClass(W* w, const QString& sinif) {
        w->ComboSinif->setCurrentIndex(w->ComboSinif->findText(sinif));
        w->ComboSinif_Click();
    }

private slots:
    void init() { newStore(); }
    void cleanup() { closeWindowAndStore(); }

    // At opening "5. SINIF" is picked; a pick lists the pupils of the class level (letter case not
    // counting) with their counts, shows the first one's courses and the class level's course groups;
    // ticked, the box lists every course group.
    void classPickAndLists() {
        school();
        addPupil(5, "9. sınıf");
        addPupil(6, "10. SINIF");
        addCourseGroup("10. SINIF", "TARİH", "Oya Gül", "1.GRUP", "CUMA", "5-6. DERS", "D7");
        ExpectDialogs dialogs;
        W* w = openWindow();
        QCOMPARE(w->ComboSinif->count(), 8);
        QCOMPARE(w->ComboSinif->currentText(), "5. SINIF");
        QCOMPARE(w->GridOgrenci->rows(), 1);
        QCOMPARE(w->TxtOgrenci->text(), "");
        QCOMPARE(w->GridDigerKurslar->rows(), 1);
        QVERIFY(!w->CboxTumKurslar->isChecked());

        pickClass(w, k9);
        const Grid& s = *w->GridOgrenci;
        QStringList pupils;
        for (int r = 1; r < s.rows(); ++r) pupils << s.rowTexts(r).mid(1).join(u'|');
        QCOMPARE(pupils,
                 (QStringList{"1|9. SINIF|A|1|Öğrenci 1|2", "2|9. SINIF|A|2|Öğrenci 2|1", "3|9. SINIF|A|3|Öğrenci 3|2",
                              "4|9. SINIF|A|4|Öğrenci 4|1", "5|9. sınıf|A|5|Öğrenci 5|0"}));
        QCOMPARE(w->TxtOgrenci->text(), "9. SINIF - A - 1 - Öğrenci 1");
        QCOMPARE(courseRows(*w->GridOgrenciDersleri),
                 (QStringList{"1|9. SINIF|FİZİK|1.GRUP|Ece Kaya|PAZARTESİ|1-2. DERS",
                              "2|9. SINIF|KİMYA|1.GRUP|Ali Can|SALI|3-4. DERS"}));
        QCOMPARE(w->GridDigerKurslar->rows(), 8);
        w->CboxTumKurslar->click();
        QCOMPARE(w->GridDigerKurslar->rows(), 9);
        QVERIFY(dialogs.verify());
    }

    // The course groups: no day first, then by day number, block number, class level as text,
    // lesson, group number; "ÖGR" counts the group's enrolments; the slot runs coloured from the
    // components' rule (runs 3 to 6 repeating from run 7), the class-level cells by the class table.
    void courseGroupOrderAndColours() {
        const QStringList days = {"PAZARTESİ", "SALI", "ÇARŞAMBA", "PERŞEMBE", "CUMA"};
        for (int i = 0; i < 9; ++i)
            addCourseGroup(i % 2 ? "10. SINIF" : k9, "DERS", "Can Er", QStringLiteral("%1.GRUP").arg(10 - i),
                           days[i / 2], i % 2 ? "11-12. DERS" : "3-4. DERS", "");
        addCourseGroup(k9, "DERS", "Can Er", "2.GRUP", "PAZARTESİ", "3-4. DERS", "");
        addCourseGroup("12. SINIF", "EK", "Can Er", "1.GRUP", "", "", "");
        addCourseGroup("13. SINIF", "EK", "Can Er", "1.GRUP", "PAZAR", "1-2. DERS", "");
        enrol(1, "DERS", "Can Er", "2.GRUP", "PAZARTESİ", "3-4. DERS");
        ExpectDialogs dialogs;
        W* w = openWindow();
        w->CboxTumKurslar->click();
        const Grid& g = *w->GridDigerKurslar;
        QStringList order;
        for (int r = 1; r < g.rows(); ++r)
            order << QStringList{g.text(r, 0), g.text(r, 1), g.text(r, 3), g.text(r, 5), g.text(r, 6), g.text(r, 8)}
                         .join(u'|');
        QCOMPARE(order,
                 (QStringList{"1|12. SINIF|1.GRUP|||0", "2|9. SINIF|2.GRUP|PAZARTESİ|3-4. DERS|1",
                              "3|9. SINIF|10.GRUP|PAZARTESİ|3-4. DERS|0", "4|10. SINIF|9.GRUP|PAZARTESİ|11-12. DERS|0",
                              "5|9. SINIF|8.GRUP|SALI|3-4. DERS|0", "6|10. SINIF|7.GRUP|SALI|11-12. DERS|0",
                              "7|9. SINIF|6.GRUP|ÇARŞAMBA|3-4. DERS|0", "8|10. SINIF|5.GRUP|ÇARŞAMBA|11-12. DERS|0",
                              "9|9. SINIF|4.GRUP|PERŞEMBE|3-4. DERS|0", "10|10. SINIF|3.GRUP|PERŞEMBE|11-12. DERS|0",
                              "11|9. SINIF|2.GRUP|CUMA|3-4. DERS|1", "12|13. SINIF|1.GRUP|PAZAR|1-2. DERS|0"}));
        const QList<QColor> runs = {rgb(100, 200, 100), rgb(180, 200, 100), rgb(150, 200, 180), rgb(230, 200, 180),
                                    rgb(150, 200, 100), rgb(230, 200, 100), rgb(150, 200, 180), rgb(230, 200, 180),
                                    rgb(150, 200, 100), rgb(230, 200, 100), rgb(150, 200, 180)};
        const int runOfRow[] = {0, 0, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        for (int r = 1; r < g.rows(); ++r) {
            QCOMPARE(g.cellBackColor(r, 0), runs[runOfRow[r]]);
            QCOMPARE(g.cellBackColor(r, 8), runs[runOfRow[r]]);
        }
        QCOMPARE(g.cellBackColor(2, 1), rgb(150, 150, 225));  // 9. SINIF
        QCOMPARE(g.cellBackColor(4, 1), rgb(225, 150, 225));  // 10. SINIF
        QCOMPARE(g.cellBackColor(1, 1), rgb(225, 225, 225));  // 12. SINIF
        QCOMPARE(g.cellBackColor(12, 1), runs[10]);           // no class level of the list
        QCOMPARE(W::classColour(0), rgb(150, 150, 150));
        QCOMPARE(W::classColour(3), rgb(225, 225, 150));
        QCOMPARE(W::classColour(6), rgb(150, 225, 225));
        QVERIFY(dialogs.verify());
    }

    // The pupil's courses by day name as text, then block number, lesson, class level number; a click
    // on a heading of the pupil list sorts it and shows the courses of the pupil now first.
    void pupilCoursesAndHeadingSort() {
        school();
        addPupil(7, k9);
        insertRow("ögrenciler", {{"ögrsınıf", k9}, {"şube", "B"}, {"ögrno", "8"}, {"adsoyad", "Ahmet Ak"}});
        enrol(1, "TARİH", "Oya Gül", "1.GRUP", "PAZARTESİ", "11-12. DERS");
        enrol(1, "ÇİZİM", "Oya Gül", "1.GRUP", "CUMA", "3-4. DERS");
        ExpectDialogs dialogs;
        W* w = openWindow();
        pickClass(w, k9);
        QStringList got;
        for (const QString& line : courseRows(*w->GridOgrenciDersleri)) got << line.section(u'|', 2, 2);
        QCOMPARE(got, (QStringList{"ÇİZİM", "FİZİK", "TARİH", "KİMYA"}));
        w->GridOgrenci_Click(0, 5);
        QCOMPARE(w->GridOgrenci->text(1, 5), "Ahmet Ak");
        QCOMPARE(w->GridOgrenci->row(), 1);
        QCOMPARE(w->TxtOgrenci->text(), "9. SINIF - B - 8 - Ahmet Ak");
        QCOMPARE(w->GridOgrenciDersleri->rows(), 1);
        w->GridOgrenci_Click(3, 2);
        QCOMPARE(w->AktifOgrNo, w->GridOgrenci->text(3, 4));
        QVERIFY(dialogs.verify());
    }

    // Adding a course to pupil 1 (FİZİK 1.GRUP on PAZARTESİ 1-2, KİMYA on SALI 3-4): every question is
    // asked first, in list order, the same-lesson one before the same-slot one of a row; a No to a
    // same-slot question ends the action with nothing changed; the deletions agreed to and the new
    // course are stored together.
    void addingQuestions_data() {
        QTest::addColumn<QString>("ders");
        QTest::addColumn<QString>("grup");
        QTest::addColumn<QList<int>>("answers");  // Dialogs::Yes / No, in order
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("courses");  // pupil 1's lessons and groups afterwards
        const QString lesson = QStringLiteral("9. SINIF-FİZİK dersi kayıtlı.\r\nDEĞİŞTİRİLSİN Mİ?");
        const QString slotF =
            QStringLiteral("PAZARTESİ günü 1-2. DERS, 9. SINIF-FİZİK dersi kayıtlı. \r\n\r\nDEĞİŞTİRİLSİN Mİ?");
        const QString slotK =
            QStringLiteral("SALI günü 3-4. DERS, 9. SINIF-KİMYA dersi kayıtlı. \r\n\r\nDEĞİŞTİRİLSİN Mİ?");
        const QStringList both{"FİZİK 1.GRUP", "KİMYA 1.GRUP"};
        const int Y = Dialogs::Yes, N = Dialogs::No;
        QTest::newRow("same lesson, yes")
            << "FİZİK"
            << "2.GRUP" << QList<int>{Y} << QStringList{lesson} << QStringList{"KİMYA 1.GRUP", "FİZİK 2.GRUP"};
        QTest::newRow("same lesson, no") << "FİZİK"
                                         << "2.GRUP" << QList<int>{N} << QStringList{lesson}
                                         << both + QStringList{"FİZİK 2.GRUP"};
        QTest::newRow("same slot, yes") << "BİYOLOJİ"
                                        << "1.GRUP" << QList<int>{Y} << QStringList{slotK}
                                        << QStringList{"FİZİK 1.GRUP", "BİYOLOJİ 1.GRUP"};
        QTest::newRow("same slot, no") << "BİYOLOJİ"
                                       << "1.GRUP" << QList<int>{N} << QStringList{slotK} << both;
        QTest::newRow("own slot, yes yes") << "FİZİK"
                                           << "4.GRUP" << QList<int>{Y, Y} << QStringList{lesson, slotF}
                                           << QStringList{"KİMYA 1.GRUP", "FİZİK 4.GRUP"};
        QTest::newRow("own slot, yes no") << "FİZİK"
                                          << "4.GRUP" << QList<int>{Y, N} << QStringList{lesson, slotF} << both;
        QTest::newRow("own slot, no yes") << "FİZİK"
                                          << "4.GRUP" << QList<int>{N, Y} << QStringList{lesson, slotF}
                                          << QStringList{"KİMYA 1.GRUP", "FİZİK 4.GRUP"};
        QTest::newRow("own slot, no no") << "FİZİK"
                                         << "4.GRUP" << QList<int>{N, N} << QStringList{lesson, slotF} << both;
        QTest::newRow("no slot, no slot question")
            << "TÜRKÇE"
            << "1.GRUP" << QList<int>{} << QStringList{} << both + QStringList{"TÜRKÇE 1.GRUP"};
    }
    void addingQuestions() {
        QFETCH(QString, ders);
        QFETCH(QString, grup);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, courses);
        school();
        enrol(1, "ÇİZİM", "Oya Gül", "", "", "");  // unplaced: no slot question for a group without one
        ExpectDialogs dialogs;
        W* w = openWindow();
        pickClass(w, k9);
        const Grid& g = *w->GridDigerKurslar;
        const int row = findRow(g, ders, grup);
        QVERIFY(row > 0);
        const QString countBefore = g.text(row, 8);
        for (int a : answers) dialogs.press(Dialogs::Answer(a));
        w->GridDigerKurslar_DblClick(row, 2);
        QStringList asked;
        for (const DialogPrompt& p : dialogs.prompts()) {
            asked << p.text;
            QCOMPARE(p.title, "UYARI");
            QCOMPARE(p.icon, Dialogs::Question);
            QCOMPARE(p.buttons, Dialogs::YesNo);
        }
        QCOMPARE(asked, questions);
        QStringList got;
        for (const QString& line : enrolments(R"("ögrno" = '1' AND "dersadı" <> 'ÇİZİM')"))
            got << line.section(u'|', 1, 1) + " " + line.section(u'|', 3, 3);
        QCOMPARE(got, courses);
        const bool added = courses.contains(ders + " " + grup) && !(ders == u"FİZİK" && grup == u"1.GRUP");
        // The lists follow an action that ran: the pupil's courses, "ÖGR" and "DS".
        QCOMPARE(w->GridOgrenciDersleri->rows() - 1, courses.size() + 1);
        QCOMPARE(w->GridOgrenci->text(1, 6), QString::number(courses.size() + 1));
        QCOMPARE(g.text(row, 8).toInt(), countBefore.toInt() + (added ? 1 : 0));
        QVERIFY(dialogs.verify());
    }

    // Two courses in the picked slot: a question for each in list order; a No to the second ends the
    // action and the first one's Yes is not stored either.
    void twoCoursesInTheSlot() {
        school();
        enrol(1, "TARİH", "Oya Gül", "1.GRUP", "SALI", "3-4. DERS");
        ExpectDialogs dialogs;
        W* w = openWindow();
        pickClass(w, k9);
        const QStringList before = enrolments();
        dialogs.press(Dialogs::Yes).press(Dialogs::No);
        w->GridDigerKurslar_DblClick(findRow(*w->GridDigerKurslar, "BİYOLOJİ", "1.GRUP"), 1);
        QCOMPARE(dialogs.prompts().size(), 2);
        QVERIFY(dialogs.prompts()[0].text.contains("KİMYA"));
        QVERIFY(dialogs.prompts()[1].text.contains("TARİH"));
        QCOMPARE(enrolments(), before);
        QVERIFY(dialogs.verify());
    }

    // The same lesson with another teacher is the same lesson: asked for each; a Yes removes only the
    // enrolment it named, not the other teacher's of the same group name.
    void eachYesRemovesTheRowItNamed() {
        school();
        enrol(1, "FİZİK", "Oya Gül", "1.GRUP", "CUMA", "7-8. DERS");
        ExpectDialogs dialogs;
        W* w = openWindow();
        pickClass(w, k9);
        // The list stands by day name: Oya Gül's CUMA course first.
        dialogs.press(Dialogs::No).press(Dialogs::Yes);
        w->GridDigerKurslar_DblClick(findRow(*w->GridDigerKurslar, "FİZİK", "2.GRUP"), 2);
        QCOMPARE(dialogs.prompts().size(), 2);
        QCOMPARE(enrolments(R"("ögrno" = '1' AND "dersadı" = 'FİZİK')"),
                 (QStringList{"1|FİZİK|Oya Gül|1.GRUP|CUMA|7-8. DERS|", "1|FİZİK|Ece Kaya|2.GRUP|SALI|1-2. DERS|D2"}));
        QVERIFY(dialogs.verify());
    }

    // The new enrolment takes the pupil as shown and the group's seven values, placed.
    void addedEnrolment() {
        school();
        ExpectDialogs dialogs;
        W* w = openWindow();
        pickClass(w, k9);
        w->GridOgrenci_Click(2, 3);
        w->GridDigerKurslar_DblClick(findRow(*w->GridDigerKurslar, "BİYOLOJİ", "1.GRUP"), 5);
        QCOMPARE(lines("ögrencidersleri",
                       {"ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf", "dersadı", "grup", "ögretmen", "gün",
                        "saat", "derslik"},
                       R"("dersadı" = 'BİYOLOJİ')"),
                 (QStringList{"9. SINIF|A|2|Öğrenci 2|9. SINIF|BİYOLOJİ|1.GRUP|Mert Ak|SALI|3-4. DERS|D6"}));
        QVERIFY(dialogs.verify());
    }

    // Without a pupil shown a course group cannot be given; a double-click on a heading, on column 0
    // or outside the rows does nothing; an empty course list ignores double-clicks.
    void noPupilAndOutsideClicks() {
        school();
        ExpectDialogs dialogs;
        W* w = openWindow();
        pickClass(w, "11. SINIF");
        pickClass(w, k9);
        pickClass(w, "11. SINIF");
        QCOMPARE(w->TxtOgrenci->text(), "");
        w->CboxTumKurslar->click();
        dialogs.press(Dialogs::Ok);
        w->GridDigerKurslar_DblClick(1, 2);
        QCOMPARE(dialogs.last().text, "Öğrenci seçiniz.");
        QCOMPARE(dialogs.last().title, "UYARI");
        QCOMPARE(dialogs.last().icon, Dialogs::Critical);
        w->GridOgrenciDersleri_DblClick(1, 2);
        w->GridOgrenciDersleri_DblClick(-1, -1);

        pickClass(w, k9);
        const QStringList before = enrolments();
        w->GridDigerKurslar_DblClick(0, 2);
        w->GridDigerKurslar_DblClick(2, 0);
        w->GridDigerKurslar_DblClick(-1, -1);
        w->GridOgrenciDersleri_DblClick(0, 2);
        w->GridOgrenciDersleri_DblClick(1, 0);
        QCOMPARE(enrolments(), before);
        QCOMPARE(dialogs.prompts().size(), 1);
        QVERIFY(dialogs.verify());
    }

    // Deleting a course, asked first: Yes removes that enrolment (its teacher's, an unplaced one whose
    // group is NULL alike), No removes nothing; either way the lists and counts are read again.
    void deleting() {
        school();
        enrol(1, "FİZİK", "Oya Gül", "1.GRUP", "PAZARTESİ", "1-2. DERS");  // another teacher, same group name
        enrol(1, "ÇİZİM", "Oya Gül", QVariant(), QVariant(), QVariant(), QVariant());
        ExpectDialogs dialogs;
        W* w = openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        pickClass(w, k9);
        Grid& d = *w->GridOgrenciDersleri;
        QCOMPARE(d.rows(), 5);
        int row = -1;
        for (int r = 1; r < d.rows(); ++r)
            if (d.text(r, 4) == u"Ece Kaya") row = r;
        dialogs.press(Dialogs::No);
        clickCell(&d, row, 2, true);
        QCOMPARE(dialogs.last().text, "9. SINIF - FİZİK - 1.GRUP dersi silinecek. \r\n\r\nEMİN MİSİNİZ?");
        QCOMPARE(d.rows(), 5);
        // Counts changed behind the window's back are read again even after a No.
        enrol(1, "MÜZİK", "Oya Gül", "", "", "");
        dialogs.press(Dialogs::No);
        clickCell(&d, row, 2, true);
        QCOMPARE(w->GridOgrenci->text(1, 6), "5");
        for (int r = 1; r < d.rows(); ++r)
            if (d.text(r, 4) == u"Ece Kaya") row = r;
        dialogs.press(Dialogs::Yes);
        w->GridOgrenciDersleri_DblClick(row, 2);
        QCOMPARE(enrolments(R"("ögrno" = '1' AND "dersadı" = 'FİZİK')"),
                 (QStringList{"1|FİZİK|Oya Gül|1.GRUP|PAZARTESİ|1-2. DERS|"}));
        QCOMPARE(w->GridOgrenci->text(1, 6), "4");
        QCOMPARE(w->GridDigerKurslar->text(findRow(*w->GridDigerKurslar, "FİZİK", "1.GRUP"), 8), "1");
        int unplaced = -1;
        for (int r = 1; r < d.rows(); ++r)
            if (d.text(r, 2) == u"ÇİZİM") unplaced = r;
        dialogs.press(Dialogs::Yes);
        w->GridOgrenciDersleri_DblClick(unplaced, 2);
        QCOMPARE(countRows("ögrencidersleri", R"("dersadı" = 'ÇİZİM')"), 0);
        keepScreenshot(w, QStringLiteral("FrmFarkliDersVerme.png"));
        QVERIFY(dialogs.verify());
    }

    // The window as the program shows it, in the main window, every course group listed (a screenshot
    // for the record).
    void screenshotInMainWindow() {
        school();
        addCourseGroup("10. SINIF", "TARİH", "Oya Gül", "1.GRUP", "CUMA", "5-6. DERS", "D7");
        addCourseGroup("12. SINIF", "EDEBİYAT", "Can Er", "2.GRUP", "PERŞEMBE", "7-8. DERS", "D8");
        AnaFrm::registerWindow(W::kMenuButton, [] { return new W; });
        AnaFrm main;
        main.resize(1600, 1000);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        ExpectDialogs dialogs;
        main.BtnMenu_Click(W::kMenuButton);
        auto* w = qobject_cast<W*>(main.openWindow(W::kMenuButton));
        QVERIFY(w);
        pickClass(w, k9);
        w->CboxTumKurslar->click();
        QCoreApplication::processEvents();
        keepScreenshot(&main, QStringLiteral("FrmFarkliDersVerme-main.png"));
    }

    // A failing adding is rolled back as a whole and shown: the course of the Yes is still there.
    void addingFailureRollsBack() {
        school();
        Baglanti().exec(QStringLiteral(R"(CREATE TRIGGER engel BEFORE INSERT ON "ögrencidersleri"
                                          BEGIN SELECT RAISE(ABORT, 'engellendi'); END)"));
        ExpectDialogs dialogs;
        W* w = openWindow();
        pickClass(w, k9);
        const QStringList before = enrolments();
        dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
        w->GridDigerKurslar_DblClick(findRow(*w->GridDigerKurslar, "FİZİK", "2.GRUP"), 2);
        QCOMPARE(dialogs.last().icon, Dialogs::Critical);
        QCOMPARE(enrolments(), before);
        QVERIFY(dialogs.verify());
    }
};

QTEST_MAIN(TestStudentCoursesWindow)
#include "tst_studentcourseswindow.moc"
