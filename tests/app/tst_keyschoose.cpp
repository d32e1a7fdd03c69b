#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "AnaFrm.h"
#include "ChildWindow.h"
#include "School.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "WindowTable.h"
#include "grid/Grid.h"
#include "text/Clock.h"
#include "widgets/CaptionedFrame.h"

// In every window where a click on a list row chooses what the window shows and what a later button or
// double-click acts on, the keys that move the list's current row choose that row the same way: the window
// then shows exactly what a click on the row reached shows.
class TestKeysChoose : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerMenuWindows(); }
    void init();
    void cleanup();

    void keysChooseAsAClick_shownWindow_data();
    void keysChooseAsAClick_shownWindow();

private:
    std::unique_ptr<TempStore> store_;
    std::unique_ptr<AnaFrm> main_;
};

namespace {

// The day the generated school's course dates lie around.
const QDate kToday(2024, 3, 12);
const QString kPupil = QStringLiteral("Deniz Yıldırımoğlu");

// What a window shows: the texts and ticks of its grids (hidden ones too: reports print from them), its text
// boxes, labels, lists and frame captions, and which of its buttons can be pressed.
QStringList shown(const QWidget* window) {
    QStringList out;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        const QString name = w->objectName() + u':';
        if (const auto* g = qobject_cast<const Grid*>(w)) {
            for (int r = 0; r < g->rows(); ++r) {
                QString ticks;
                for (int c = 0; c < g->cols(); ++c) ticks += QString::number(int(g->cellChecked(r, c)));
                out << name + g->rowTexts(r).join(u'|') + u' ' + ticks;
            }
        } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
            out << name + e->text();
        } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
            out << name + l->text();
        } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
            out << name + c->currentText();
        } else if (const auto* f = qobject_cast<const CaptionedFrame*>(w)) {
            out << name + f->caption();
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            out << name + (b->isEnabled() ? "on" : "off") + (b->isChecked() ? " ticked" : "");
        }
    }
    return out;
}

// A key pressed on the grid as the user presses it: the grid's window active, the grid holding the focus.
void press(Grid* g, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QVERIFY(QTest::qWaitForWindowActive(g->window()));
    g->setFocus();
    QTRY_VERIFY(g->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

QWidget* shownTopLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

}  // namespace

void TestKeysChoose::init() {
    store_ = std::make_unique<TempStore>();
    fillSchool(Baglanti(), SchoolSize{.pupils = 60}, 7);
    // A pupil not yet placed in a lesson of three groups, one of which meets when the pupil has another
    // course: the group change lists a full group between two free ones.
    const QString level = QStringLiteral("9. SINIF");
    const QString teacher = QStringLiteral("Zeynep Ayşegül Karaosmanoğlu Çağlayan");
    insertRow("ögrenciler", {{"ögrsınıf", level}, {"şube", "A Şubesi"}, {"ögrno", "9901"}, {"adsoyad", kPupil}});
    insertRow("dersler", {{"drssınıf", level}, {"dersadı", "Astronomi"}, {"ögretmen", teacher}, {"grupsayısı", "3"}});
    insertRow("dersler",
              {{"drssınıf", level}, {"dersadı", "Robotik"}, {"ögretmen", "Kerem Uçar"}, {"grupsayısı", "1"}});
    addCourseGroup(level, "Astronomi", teacher, "1.GRUP", "PAZARTESİ", "1-2. DERS");
    addCourseGroup(level, "Astronomi", teacher, "2.GRUP", "SALI", "1-2. DERS");
    addCourseGroup(level, "Astronomi", teacher, "3.GRUP", "ÇARŞAMBA", "1-2. DERS");
    addCourseGroup(level, "Robotik", "Kerem Uçar", "1.GRUP", "SALI", "1-2. DERS");
    const QList<std::pair<QString, QVariant>> pupil{
        {"ögrsınıf", level}, {"şube", "A Şubesi"}, {"ögrno", "9901"}, {"adsoyad", kPupil}, {"drssınıf", level}};
    insertRow("ögrencidersleri",
              pupil + QList<std::pair<QString, QVariant>>{
                          {"dersadı", "Astronomi"}, {"ögretmen", teacher}, {"grup", ""}, {"gün", ""}, {"saat", ""}});
    insertRow("ögrencidersleri", pupil + QList<std::pair<QString, QVariant>>{{"dersadı", "Robotik"},
                                                                             {"ögretmen", "Kerem Uçar"},
                                                                             {"grup", "1.GRUP"},
                                                                             {"gün", "SALI"},
                                                                             {"saat", "1-2. DERS"}});
    Clock::setToday(kToday);
    main_ = std::make_unique<AnaFrm>();
    main_->resize(1500, 950);
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
}

void TestKeysChoose::cleanup() {
    main_.reset();
    flushDeletes();
    store_.reset();
}

void TestKeysChoose::keysChooseAsAClick_shownWindow_data() {
    QTest::addColumn<int>("menu");
    // What is clicked in the menu window first: a button by name, or "list=text" the first row holding text.
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QString>("opens");   // a button of the menu window that opens the small window under test
    QTest::addColumn<QString>("window");  // that small window's name
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("col");  // a cell of a row that a click only chooses (no tick, no head)
    QTest::newRow("pupils of a lesson") << 6 << QStringList{} << ""
                                        << ""
                                        << "GridDersOgretmen" << 2;
    QTest::newRow("lessons of a pupil") << 7 << QStringList{} << ""
                                        << ""
                                        << "GridOgrenci" << 2;
    QTest::newRow("timetable") << 9 << QStringList{} << ""
                               << ""
                               << "GridDersOgretmen" << 3;
    QTest::newRow("manual placement") << 10 << QStringList{} << ""
                                      << ""
                                      << "GridGrupOgretmen" << 3;
    QTest::newRow("placement run") << 11 << QStringList{} << ""
                                   << ""
                                   << "GridDersOgretmen" << 2;
    QTest::newRow("conflicts: pupils") << 12 << QStringList{} << ""
                                       << ""
                                       << "GridOgrenci" << 2;
    QTest::newRow("conflicts: free courses") << 12 << QStringList{"GridOgrenci=" + kPupil} << ""
                                             << ""
                                             << "GridMusaitKurslar" << 2;
    QTest::newRow("group change") << 12 << QStringList{"GridOgrenci=" + kPupil} << "BtnGrupDegistir"
                                  << "FrmGrupDegistirme"
                                  << "GridMusaitKurslar" << 2;
    QTest::newRow("another lesson") << 15 << QStringList{} << ""
                                    << ""
                                    << "GridOgrenci" << 2;
    QTest::newRow("absence entry") << 16 << QStringList{} << ""
                                   << ""
                                   << "GridDersOgretmen" << 2;
    QTest::newRow("bulk absence entry") << 17 << QStringList{} << ""
                                        << ""
                                        << "GridDersOgretmen" << 2;
    QTest::newRow("lessons of a class") << 25 << QStringList{"Option2"} << ""
                                        << ""
                                        << "GridSinifSube" << 2;
    QTest::newRow("absence reports: pupils") << 26 << QStringList{} << ""
                                             << ""
                                             << "GridOgrenci" << 2;
}

void TestKeysChoose::keysChooseAsAClick_shownWindow() {
    QFETCH(int, menu);
    QFETCH(QStringList, first);
    QFETCH(QString, opens);
    QFETCH(QString, window);
    QFETCH(QString, list);
    QFETCH(int, col);
    ExpectDialogs dialogs;
    main_->BtnMenu_Click(menu);
    QWidget* w = main_->openWindow(menu);
    QVERIFY(w);
    for (const QString& step : first) {
        if (auto* b = w->findChild<QAbstractButton*>(step)) {
            b->click();
            continue;
        }
        const QStringList parts = step.split(u'=');
        Grid* g = w->findChild<Grid*>(parts.value(0));
        QVERIFY2(g, qPrintable(step));
        int row = -1;
        for (int r = 1; r < g->rows() && row < 0; ++r)
            if (g->rowTexts(r).contains(parts.value(1))) row = r;
        QVERIFY2(row > 0, qPrintable(step));
        clickCell(g, row, 2);
    }
    if (!opens.isEmpty()) {
        auto* button = w->findChild<QPushButton*>(opens);
        QVERIFY(button && button->isEnabled());
        button->click();
        w = shownTopLevel(window);
        QVERIFY(w);
    }
    Grid* g = w->findChild<Grid*>(list);
    QVERIFY(g);
    QVERIFY2(g->rows() > 3, qPrintable(QString::number(g->rows())));

    // Two neighbouring rows whose clicks show different things.
    QList<QStringList> byClick;
    int from = 0;
    for (int r = 1; r < std::min(g->rows(), 30) && !from; ++r) {
        clickCell(g, r, col);
        byClick << shown(w);
        if (r > 1 && byClick[r - 1] != byClick[r - 2]) from = r - 1;
    }
    QVERIFY2(from > 0, "no two neighbouring rows show different things");
    clickCell(g, from, col);
    QCOMPARE(shown(w), byClick[from - 1]);

    press(g, Qt::Key_Down);
    QCOMPARE(g->row(), from + 1);
    QCOMPARE(shown(w), byClick[from]);
    press(g, Qt::Key_Up);
    QCOMPARE(g->row(), from);
    QCOMPARE(shown(w), byClick[from - 1]);

    // Wherever the other keys take the current row, the window shows what a click on that row shows.
    const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{{Qt::Key_PageDown, Qt::NoModifier},
                                                                {Qt::Key_End, Qt::ControlModifier},
                                                                {Qt::Key_PageUp, Qt::NoModifier},
                                                                {Qt::Key_Home, Qt::ControlModifier}};
    for (const auto& [key, modifiers] : keys) {
        press(g, key, modifiers);
        if (key == Qt::Key_End) QCOMPARE(g->row(), g->rows() - 1);
        if (key == Qt::Key_Home) QCOMPARE(g->row(), 1);
        const QStringList byKeys = shown(w);
        clickCell(g, g->row(), col);
        QCOMPARE(byKeys, shown(w));
    }
    QCOMPARE(dialogs.prompts().size(), 0);
}

QTEST_MAIN(TestKeysChoose)
#include "tst_keyschoose.moc"
