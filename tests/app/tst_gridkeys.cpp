// Enter and Delete in every editable grid of the program, typed key by key on a shown window of the
// whole school, as the user types: keys go to whatever has the keyboard.

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "AnaFrm.h"
#include "ChildWindow.h"
#include "Drive.h"
#include "Genel.h"
#include "HeldBackInput.h"
#include "School.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "WindowTable.h"
#include "grid/Grid.h"

namespace {

// An editable grid as the user reaches it: the menu window, the button of a smaller window when the
// grid is there, the grid, and the cell where typing starts (-1: the first cell that is not fixed).
struct EditableGrid {
    const char* name;
    int menu;
    const char* button;  // opens the window that holds the grid, or null
    const char* window;  // that window's name
    const char* grid;
    int row;
    int col;
    Grid::EditAdvance advance;
};

const EditableGrid kGrids[] = {
    {"institution settings", 1, nullptr, nullptr, "GrdKurum", 2, 1, Grid::EditAdvance::Down},
    {"pupil entry row", 2, nullptr, nullptr, "GridYeni", 1, 4, Grid::EditAdvance::Across},
    {"class and number change", 2, "Command1", "Frm2OgrenciSinifNoDegistirme", "GridOgrenci", 1, 8,
     Grid::EditAdvance::Table},
    {"class and number search row", 2, "Command1", "Frm2OgrenciSinifNoDegistirme", "GridArama", 1, 2,
     Grid::EditAdvance::Across},
    {"phone list", 2, "Command2", "Frm2OgrenciTelefon", "GridOgrenci", 1, 6, Grid::EditAdvance::Table},
    {"lesson entry row", 3, nullptr, nullptr, "GridYeni", 1, 3, Grid::EditAdvance::Across},
    {"time chart", 5, nullptr, nullptr, "GridZamanCizelgesi", -1, -1, Grid::EditAdvance::Table},
    {"group plan", 8, nullptr, nullptr, "GridDersOgretmen", 1, 6, Grid::EditAdvance::Down},
    {"duty approval", 27, nullptr, nullptr, "GridDersOgretmen", 1, 6, Grid::EditAdvance::Across},
    {"service points staff", 28, nullptr, nullptr, "GridOgretmen", 1, 1, Grid::EditAdvance::Table},
    {"fee approval", 29, nullptr, nullptr, "GridDersOgretmen", 3, 5, Grid::EditAdvance::Across},
    {"month sheet", 31, nullptr, nullptr, "GridOgretmenler", -1, -1, Grid::EditAdvance::Across},
};

void closeAll(AnaFrm& main) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &main && w->isVisible()) w->close();
    main.mdiArea()->closeAllSubWindows();
    Drive::settle();
}

}  // namespace

class TestGridKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        store_ = std::make_unique<TempStore>();
        setColourPalette();
        SchoolSize size;
        size.pupils = 300;
        fillSchool(Baglanti(), size);
        registerMenuWindows();
        main_ = std::make_unique<AnaFrm>();
        main_->baslat();
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
        Drive::settle();
    }
    void cleanup() { closeAll(*main_); }
    void cleanupTestCase() {
        main_.reset();
        store_.reset();
    }

    // On a shown window: Enter on a cell that is not being edited moves on as Enter after an edit does
    // (one Enter too many opened the cell above where the next value was meant to go), and Delete
    // empties the cell through an edit, as typing over it would, so that the window's own end-of-edit
    // handling (totals, colours, the saved value) follows.
    void enterAndDeleteOutsideAnEdit_shownWindow_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kGrids)); ++i) QTest::newRow(kGrids[i].name) << i;
    }
    void enterAndDeleteOutsideAnEdit_shownWindow() {
        QFETCH(int, index);
        const EditableGrid& e = kGrids[index];
        ExpectDialogs dialogs;
        Grid* g = nullptr;
        try {
            main_->BtnMenu_Click(e.menu);
            QWidget* w = main_->openWindow(e.menu);
            if (!w) throw std::runtime_error("the menu window did not open");
            if (e.button) {
                Drive::click(w, QString::fromLatin1(e.button));
                w = Drive::window(w, QString::fromLatin1(e.window));
            }
            g = Drive::grid(w, QString::fromLatin1(e.grid));
        } catch (const std::exception& x) {
            closeAll(*main_);
            QFAIL(x.what());
        }
        QVERIFY(QTest::qWaitForWindowExposed(g->window()));
        g->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(g->window()));
        const int row = e.row >= 0 ? e.row : g->fixedRows();
        const int col = e.col >= 0 ? e.col : g->fixedCols();
        const bool down = e.advance != Grid::EditAdvance::Across;
        QVERIFY(g->rows() > row + (down ? 2 : 0));
        g->setFocus();
        g->setCurrentCell(row, col);
        QTRY_VERIFY(g->isAncestorOf(QApplication::focusWidget()) || g->hasFocus());
        QWindow* keys = g->window()->windowHandle();
        const QString below = down ? g->text(row + 1, col) : QString();
        UserInput::type(keys, QStringLiteral("7\n"));
        QVERIFY(!g->isEditing());
        QCOMPARE(g->text(row, col), QStringLiteral("7"));
        // A second Enter opens no editor: it moves on as after the edit.
        UserInput::type(keys, QStringLiteral("\n"));
        QVERIFY(!g->isEditing());
        QCOMPARE(g->row(), down ? row + 2 : row);
        UserInput::type(keys, QStringLiteral("5\n"));
        QVERIFY(!g->isEditing());
        QCOMPARE(g->text(down ? row + 2 : row, col), QStringLiteral("5"));
        if (down) {
            QCOMPARE(g->text(row, col), QStringLiteral("7"));
            QCOMPARE(g->text(row + 1, col), below);
        }
        // Delete outside an edit empties the current cell through an edit.
        g->setCurrentCell(row, col);
        QSignalSpy edits(g, &Grid::editFinished);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QVERIFY(!g->isEditing());
        QCOMPARE(g->text(row, col), QString());
        QCOMPARE(edits.count(), 1);
        QCOMPARE(edits.first(), (QVariantList{row, col}));
        QCOMPARE(g->row(), row);
    }

private:
    std::unique_ptr<TempStore> store_;
    std::unique_ptr<AnaFrm> main_;
};

QTEST_MAIN(TestGridKeys)
#include "tst_gridkeys.moc"
