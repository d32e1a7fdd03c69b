// The register's windows on a shown window with the event loop running: drop-down lists picked with
// the mouse, the list disabled while a small window is open, the keyboard, and the sizes that must
// fit the main window's area. These faults show only there (focus, popups, window stacking).

#include <memory>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "AnaFrm.h"
#include "Frm2OgrenciSinifNoDegistirme.h"
#include "Frm2Ogrenciler.h"
#include "Frm3Excell.h"
#include "Frm4DersOgretmenGirisi.h"
#include "Frm4OgretmenBilgiGirisi.h"
#include "HeldBackInput.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "grid/Grid.h"

namespace {

Store& db() {
    return Baglanti();
}

void pupil(const QString& sinif, const QString& sube, const QString& no, const QString& ad) {
    db().exec(
        QStringLiteral(R"(INSERT INTO "ögrenciler" ("ögrsınıf", "şube", "ögrno", "adsoyad") VALUES (?, ?, ?, ?))"),
        {sinif, sube, no, ad});
}

void flush() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool shownAndActive(QWidget* w) {
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

// A list just opened ignores the release of the click that opened it; a real pick comes later.
void waitForList() {
    QTest::qWait(QApplication::doubleClickInterval() + 100);
}

QComboBox* openList(Grid* g) {
    auto* combo = qobject_cast<QComboBox*>(g->editor());
    return combo && combo->view()->isVisible() ? combo : nullptr;
}

void mouseOnCell(Grid* g, int row, int col, bool twice) {
    g->showCell(row, col);
    QCoreApplication::processEvents();
    const QRect r = g->cellRect(row, col);
    QVERIFY2(!r.isEmpty(), "cell not on screen");
    QWidget* w = g->childAt(r.center());
    QVERIFY(w);
    if (twice)
        QTest::mouseDClick(w, Qt::LeftButton, {}, w->mapFrom(g, r.center()));
    else
        QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(g, r.center()));
}

// A click on an entry of the open list, scrolled into view and pointed at first, as the user does.
void clickEntry(QComboBox* combo, const QString& entry) {
    const int i = combo->findText(entry, Qt::MatchExactly);
    QVERIFY2(i >= 0, qPrintable(entry));
    QAbstractItemView* view = combo->view();
    const QModelIndex index = view->model()->index(i, 0);
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).intersected(view->viewport()->rect()).center();
    QTest::mouseMove(view->viewport(), at);  // the entry under the mouse becomes the list's current one
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

// A double-click on a cell opens its list; a click on an entry picks it and ends the edit.
void pickWithMouse(Grid* g, int row, int col, const QString& entry) {
    mouseOnCell(g, row, col, true);
    waitForList();
    QComboBox* combo = openList(g);
    QVERIFY2(combo, "the list did not stay open");
    QVERIFY(!combo->isEditable());
    clickEntry(combo, entry);
    QTRY_VERIFY2(!g->isEditing(), qPrintable(g->objectName() + u' ' + entry));
    QCOMPARE(g->text(row, col), entry);
}

// Stops the test at the first failure inside a helper.
#define PICK(...)                               \
    do {                                        \
        pickWithMouse(__VA_ARGS__);             \
        if (QTest::currentTestFailed()) return; \
    } while (false)

// A picture of a window with its open list over it (the list is a window of its own).
void keepWithList(QWidget* window, QComboBox* combo, const QString& name) {
    const QString dir = artifactsDir();
    if (dir.isEmpty()) return;
    QWidget* popup = combo->view()->window();
    const QPixmap shot = window->grab();
    const QPoint at = popup->mapToGlobal(QPoint(0, 0)) - window->mapToGlobal(QPoint(0, 0));
    const QRect all = QRect(QPoint(0, 0), shot.size()).united(QRect(at, popup->size()));
    QPixmap out(all.size());
    out.fill(Qt::darkGray);
    QPainter p(&out);
    p.drawPixmap(-all.topLeft(), shot);
    p.drawPixmap(at - all.topLeft(), popup->grab());
    p.end();
    out.save(QDir(dir).filePath(name));
}

}  // namespace

class TestRegisterShown : public QObject {
    Q_OBJECT
private slots:
    void init() { store_ = std::make_unique<TempStore>(); }
    void cleanup() {
        flush();
        store_.reset();
    }

    void pupilEntryListsPickedWithTheMouse_shownWindow();
    void bulkChangeListsPickedWithTheMouse_shownWindow();
    void offeringEntryListPickedWithTheMouse_shownWindow();
    void entryRowGoesOnWithTabAfterAPick_shownWindow_data();
    void entryRowGoesOnWithTabAfterAPick_shownWindow();
    void pupilListDisabledWhileSmallWindowOpen_shownWindow();
    void spaceTicksThePupilList_shownWindow();
    void teacherDetailsTabOrder_shownWindow();
    void importWizardButtonsInReach_shownWindow();
    void secondSaveClickWhileTheListReloads_shownWindow_data();
    void secondSaveClickWhileTheListReloads_shownWindow();
    void teacherDetailsSavedWithEnter_shownWindow();

private:
    std::unique_ptr<TempStore> store_;
};

void TestRegisterShown::pupilEntryListsPickedWithTheMouse_shownWindow() {
    ExpectDialogs dialogs;
    pupil("9. SINIF", "A Şubesi", "1", "Ece Naz");
    Frm2Ogrenciler w;
    QVERIFY(w.open());
    QVERIFY(shownAndActive(&w));

    // "Yeni" opens the class level list; it stays open until an entry is clicked.
    w.BtnYeni->click();
    waitForList();
    QComboBox* combo = openList(w.GridYeni);
    QVERIFY2(combo, "the class level list did not stay open");
    QCOMPARE(combo->itemText(0), QStringLiteral("5. SINIF"));
    keepWithList(&w, combo, QStringLiteral("Frm2Ogrenciler-sinif-listesi.png"));
    clickEntry(combo, QStringLiteral("10. SINIF"));
    QTRY_VERIFY(!w.GridYeni->isEditing());
    QCOMPARE(w.GridYeni->text(1, 2), QStringLiteral("10. SINIF"));

    // A double-click on the branch cell opens its list; the pick is taken.
    PICK(w.GridYeni, 1, 3, QStringLiteral("Ç Şubesi"));
    // And the class level can be picked again the same way.
    PICK(w.GridYeni, 1, 2, QStringLiteral("12. SINIF"));
    QCOMPARE(w.GridYeni->rowTexts(1).mid(2, 2), QStringList({"12. SINIF", "Ç Şubesi"}));
}

void TestRegisterShown::bulkChangeListsPickedWithTheMouse_shownWindow() {
    ExpectDialogs dialogs;
    pupil("9. SINIF", "A Şubesi", "1", "Ece Naz");
    Frm2Ogrenciler reg;
    QVERIFY(reg.open());
    reg.Command1->click();
    QPointer<Frm2OgrenciSinifNoDegistirme> w = reg.sinifNoPenceresi();
    QVERIFY(w);
    QVERIFY(shownAndActive(w));
    // The new class level and branch of a pupil.
    PICK(w->GridOgrenci, 1, 6, QStringLiteral("11. SINIF"));
    PICK(w->GridOgrenci, 1, 7, QStringLiteral("Ü Şubesi"));
    // The search row.
    PICK(w->GridArama, 1, 0, QStringLiteral("9. SINIF"));
    PICK(w->GridArama, 1, 1, QStringLiteral("A Şubesi"));
    w->closeWindow();
    flush();
}

void TestRegisterShown::offeringEntryListPickedWithTheMouse_shownWindow() {
    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi w;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(w.open());
    QVERIFY(shownAndActive(&w));
    w.BtnYeni->click();
    waitForList();
    QComboBox* combo = openList(w.GridYeni);
    QVERIFY2(combo, "the class level list did not stay open");
    clickEntry(combo, QStringLiteral("8. SINIF"));
    QTRY_VERIFY(!w.GridYeni->isEditing());
    QCOMPARE(w.GridYeni->text(1, 2), QStringLiteral("8. SINIF"));
    PICK(w.GridYeni, 1, 2, QStringLiteral("9. SINIF"));
    w.close();
}

void TestRegisterShown::entryRowGoesOnWithTabAfterAPick_shownWindow_data() {
    QTest::addColumn<bool>("pupils");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("entered");
    // The branch is a strict list too: its typed letter picks the first entry that begins with it.
    QTest::newRow("pupil") << true << "10. SINIF" << QStringList{"A", "12", "Ece Naz"}
                           << QStringList{"10. SINIF", "A Şubesi", "12", "Ece Naz"};
    QTest::newRow("lesson and teacher") << false << "9. SINIF" << QStringList{"Fizik", "Ece Kaya"}
                                        << QStringList{"9. SINIF", "Fizik", "Ece Kaya"};
}

// A new entry typed after the class level was picked from its list with the mouse: Tab goes on to the
// next cell of the entry row. The pick had ended the edit, and Tab outside an edit left the grid for the
// next button, so that what was typed next went nowhere. Keys go to whatever has the focus.
void TestRegisterShown::entryRowGoesOnWithTabAfterAPick_shownWindow() {
    QFETCH(bool, pupils);
    QFETCH(QString, level);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, entered);
    ExpectDialogs dialogs;
    std::unique_ptr<ChildWindow> w;
    Grid* g = nullptr;
    QPushButton* yeni = nullptr;
    if (pupils) {
        auto* p = new Frm2Ogrenciler;
        w.reset(p);
        g = p->GridYeni;
        yeni = p->BtnYeni;
    } else {
        auto* o = new Frm4DersOgretmenGirisi;
        w.reset(o);
        g = o->GridYeni;
        yeni = o->BtnYeni;
    }
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(w->open());
    QVERIFY(shownAndActive(w.get()));
    yeni->click();
    waitForList();
    QComboBox* combo = openList(g);
    QVERIFY2(combo, "the class level list did not stay open");
    clickEntry(combo, level);
    QTRY_VERIFY(!g->isEditing());
    for (const QString& value : typed) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(g->isAncestorOf(QApplication::focusWidget()), qPrintable(value));
        for (const QChar key : value) QTest::keyClicks(QApplication::focusWidget(), QString(key));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!g->isEditing());
    QCOMPARE(g->rowTexts(1).mid(2), entered);
    w->close();
    flush();
}

void TestRegisterShown::pupilListDisabledWhileSmallWindowOpen_shownWindow() {
    ExpectDialogs dialogs;
    pupil("9. SINIF", "A Şubesi", "1", "Ece Naz");
    pupil("9. SINIF", "A Şubesi", "2", "Efe Can");
    Frm2Ogrenciler w;
    QVERIFY(w.open());
    QVERIFY(shownAndActive(&w));
    const QString before = w.LBLsecilenogrenci->text();
    w.Command1->click();
    QPointer<Frm2OgrenciSinifNoDegistirme> deg = w.sinifNoPenceresi();
    QVERIFY(deg);
    QVERIFY(!w.isEnabled());

    // Clicks on the disabled list tick nothing and leave the counter alone.
    mouseOnCell(w.GridOgrenci, 1, 0, false);
    mouseOnCell(w.GridOgrenci, 0, 0, false);
    mouseOnCell(w.GridOgrenci, 2, 0, true);
    QCOMPARE(w.GridOgrenci->checkedCount(), 0);
    QCOMPARE(w.LBLsecilenogrenci->text(), before);
    QVERIFY(!w.BtnOgrSil->isEnabled());

    // Once the small window is closed the list ticks again.
    deg->closeWindow();
    flush();
    QVERIFY(w.isEnabled());
    mouseOnCell(w.GridOgrenci, 1, 0, false);
    QCOMPARE(w.LBLsecilenogrenci->text(), QStringLiteral("Seçilen: 1"));
}

void TestRegisterShown::spaceTicksThePupilList_shownWindow() {
    ExpectDialogs dialogs;
    pupil("9. SINIF", "A Şubesi", "1", "Ece Naz");
    pupil("9. SINIF", "A Şubesi", "2", "Efe Can");
    Frm2Ogrenciler w;
    QVERIFY(w.open());
    QVERIFY(shownAndActive(&w));
    // The user clicks a name and ticks the row with Space, goes down and ticks the next one.
    mouseOnCell(w.GridOgrenci, 1, 5, false);
    QVERIFY(w.GridOgrenci->focusProxy()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(w.LBLsecilenogrenci->text(), QStringLiteral("Seçilen: 1"));
    QVERIFY(w.BtnOgrSil->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(w.LBLsecilenogrenci->text(), QStringLiteral("Seçilen: 2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(w.LBLsecilenogrenci->text(), QStringLiteral("Seçilen: 1"));
    QVERIFY(w.GridOgrenci->isChecked(1, 0));
    QVERIFY(!w.GridOgrenci->isChecked(2, 0));
}

void TestRegisterShown::teacherDetailsTabOrder_shownWindow() {
    ExpectDialogs dialogs;
    db().exec(QStringLiteral(R"(INSERT INTO "dersler" ("drssınıf", "dersadı", "ögretmen") VALUES (?, ?, ?))"),
              {QStringLiteral("9. SINIF"), QStringLiteral("Fizik"), QStringLiteral("Ece Kaya")});
    Frm4DersOgretmenGirisi w;
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(w.open());
    w.GridDersOgretmen->setRow(1);
    w.BtnOgretmenBilgileri->click();
    QPointer<Frm4OgretmenBilgiGirisi> t = qobject_cast<Frm4OgretmenBilgiGirisi*>(w.helper());
    QVERIFY(t);
    QVERIFY(shownAndActive(t));
    // The name field cannot be changed; the first field the user reaches is the duty list.
    QTRY_VERIFY(QApplication::focusWidget());
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order,
             QStringList({"CMBgorev", "TXT_2", "CMBdurum", "TXT_4", "TXT_5", "BtnKaydet", "BtnKapat", "CMBgorev"}));
    t->closeWindow();
    w.close();
    flush();
}

void TestRegisterShown::importWizardButtonsInReach_shownWindow() {
    // The main window at its least size on a screen smaller than that (as with large type): every
    // page of the import shows its buttons inside the part of the area the screen shows.
    ExpectDialogs dialogs;
    AnaFrm main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.resize(main.minimumSize());
    QTest::qWait(50);
    auto* w = new Frm3Excell;
    QVERIFY(w->open());
    QWidget* viewport = main.mdiArea()->viewport();
    const QRect screen = main.screen()->availableGeometry();
    const QRect seen = viewport->rect().intersected(QRect(viewport->mapFromGlobal(screen.topLeft()), screen.size()));
    for (int page = 1; page <= 3; ++page) {
        QCoreApplication::processEvents();
        for (const char* name : {"GeriButon", "ileriButon", "PelidorXPButton6", "KapatButon"}) {
            auto* b = w->findChild<QPushButton*>(QString::fromLatin1(name));
            QVERIFY(b && b->isVisible());
            const QRect r(b->mapTo(viewport, QPoint(0, 0)), b->size());
            QVERIFY2(seen.contains(r), qPrintable(QStringLiteral("page %1: %2 out of reach").arg(page).arg(name)));
        }
        if (page == 2) w->findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("Sayfa1"));
        w->ileriButon_Click();
    }
    QCOMPARE(w->page(), 3);
    w->closeWindow();
    flush();
}

QTEST_MAIN(TestRegisterShown)
#include "tst_registershown.moc"

// On a shown window: a second click on "Kaydet" that comes while the list reloads after the write (30-60 ms
// after the first) is dropped with the rest of what was held back during the save: one row is written,
// and no false "kayıtlı" error follows (an unexpected box fails the test). A click after the save is
// taken again.
void TestRegisterShown::secondSaveClickWhileTheListReloads_shownWindow_data() {
    QTest::addColumn<bool>("pupils");
    QTest::newRow("pupil entry") << true;
    QTest::newRow("lesson entry") << false;
}

void TestRegisterShown::secondSaveClickWhileTheListReloads_shownWindow() {
    QFETCH(bool, pupils);
    ExpectDialogs dialogs;
    pupil("9. SINIF", "A Şubesi", "1", "Ece Naz");
    std::unique_ptr<ChildWindow> w;
    Grid* g = nullptr;
    QPushButton* kaydet = nullptr;
    QStringList values;
    if (pupils) {
        auto* o = new Frm2Ogrenciler;
        w.reset(o);
        g = o->GridYeni;
        kaydet = o->BtnKaydet;
        values = QStringList{"9. SINIF", "B Şubesi", "1453", "Gülşen Büyükçekmeceli Karaosmanoğlu"};
    } else {
        auto* o = new Frm4DersOgretmenGirisi;
        w.reset(o);
        g = o->GridYeni;
        kaydet = o->BtnKaydet;
        values = QStringList{"9. SINIF", "Fizik", "Mehmet Ali Karaosmanoğlu Büyükçekmeceli Öz"};
    }
    const QString table = pupils ? u"ögrenciler"_qs : u"dersler"_qs;
    const int before = countRows(table);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(w->open());
    QVERIFY(shownAndActive(w.get()));
    for (int i = 0; i < values.size(); ++i) g->setText(1, 2 + i, values[i]);
    {
        AfterCommit reload(db(), [&] { UserInput::later([&] { UserInput::click(kaydet); }); });
        UserInput::click(kaydet);
        QVERIFY(reload.happened());
    }
    QTest::qWait(100);
    QCOMPARE(countRows(table), before + 1);
    QVERIFY(dialogs.prompts().isEmpty());
    // Clicked again later, the save is taken (and finds the row).
    dialogs.press(Dialogs::Ok);
    UserInput::click(kaydet);
    QTest::qWait(50);
    QCOMPARE(dialogs.prompts().size(), 1);
    QCOMPARE(dialogs.last().text, pupils ? u"Bu öğrenci kayıtlı..."_qs : u"Bu ders ve öğretmeni kayıtlı..."_qs);
    QCOMPARE(countRows(table), before + 1);
    w->close();
    flush();
}

// On a shown window with the real message boxes: Enter on the focused "KAYDET / DEĞİŞTİR" saves, as on
// Windows; the box that says so closes with Enter; then the teacher details window has the keys again
// and what is typed next goes into its field (the main window took the keys once the box closed).
void TestRegisterShown::teacherDetailsSavedWithEnter_shownWindow() {
    db().exec(QStringLiteral(R"(INSERT INTO "dersler" ("drssınıf", "dersadı", "ögretmen") VALUES (?, ?, ?))"),
              {QStringLiteral("9. SINIF"), QStringLiteral("Fizik"), QStringLiteral("Mehmet Ali Karaosmanoğlu Öz")});
    AnaFrm main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto* w = new Frm4DersOgretmenGirisi;
    QVERIFY(w->open());
    w->GridDersOgretmen->setRow(1);
    w->BtnOgretmenBilgileri->click();
    QPointer<Frm4OgretmenBilgiGirisi> t = qobject_cast<Frm4OgretmenBilgiGirisi*>(w->helper());
    QVERIFY(t);
    QVERIFY(shownAndActive(t));
    t->TXT[2]->setFocus();
    UserInput::type(t->windowHandle(), u"Fizik"_qs);
    QStringList boxes;
    // Each box is closed with Enter once it shows, as the user does.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed()) return;
        boxes << box->text();
        QTest::sendKeyEvent(QTest::Click, box->windowHandle(), Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
    });
    closer.start(50);
    for (const QString& expected : {u"KAYIT TAMAMLANDI."_qs, u"KAYIT GÜNCELLENDİ."_qs}) {
        t->BtnKaydet->setFocus();
        QTRY_VERIFY(t->BtnKaydet->hasFocus());
        QTest::sendKeyEvent(QTest::Click, t->windowHandle(), Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
        QTRY_COMPARE(boxes.size(), expected == u"KAYIT TAMAMLANDI."_qs ? 1 : 2);
        QCOMPARE(boxes.last(), expected);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // The keys go to the teacher details window again.
        QTRY_COMPARE(QApplication::activeWindow(), t.data());
        QTRY_VERIFY(t->BtnKaydet->hasFocus());
    }
    closer.stop();
    QCOMPARE(db().text(QStringLiteral(R"(SELECT "branş" FROM "ögretmenler")")), u"Fizik"_qs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    UserInput::type(t->windowHandle(), u"B"_qs);
    QCOMPARE(t->TXT[5]->text(), u"B"_qs);
    t->closeWindow();
    w->close();
    flush();
}
