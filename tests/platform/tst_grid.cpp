#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QtTest>

#include "TestSupport.h"
#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "grid/GridDelegate.h"
#include "text/Fonts.h"
#include "text/Text.h"

namespace {

// A list grid: heading row, column 0 an id, column 1 the key under test.
void fillKeys(Grid& g, const QStringList& keys) {
    g.setCols(2);
    g.setRows(1);
    for (int i = 0; i < keys.size(); ++i) g.addRow({QString::number(i), keys[i]});
}

QString ids(const Grid& g, int col = 0) {
    QStringList out;
    for (int r = g.fixedRows(); r < g.rows(); ++r) out << g.text(r, col);
    return out.join(u',');
}

QString keys(const Grid& g) {
    return ids(g, 1);
}

// Pumps the event loop until the grid has caught up with the program's changes.
void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

QWidget* viewportAt(Grid& g, const QPoint& gridPos) {
    QWidget* w = g.childAt(gridPos);
    return w;
}

}  // namespace

class TstGrid : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Fonts::install(); }

    void sorts_data();
    void sorts();
    void sortsAreStableAndChain();
    void sortMovesColoursTicksAndHeights();
    void sortWithTwoHeadingRows();
    void shapeAndCells();
    void rowsKeepCellsUpToTheirLastText_data();
    void rowsKeepCellsUpToTheirLastText();
    void wideSparseTableKeepsItsTextsOnly();
    void tickAllAndCounter();
    void hitTesting();
    void clicksAndHover();
    void headClickSelectsColumn();
    void editFinishedOnlyForUserEdits();
    void strictDropDown();
    void freeDropDown();
    void strictDropDownStaysOpenOnShownWindow();
    void typingIntoAStrictListOnShownWindow_data();
    void typingIntoAStrictListOnShownWindow();
    void tabInTheOpenListGoesOnOnShownWindow();
    void freeDropDownArrowOnShownWindow();
    void textThatDoesNotFitStartsWhereItCanBeReadOnShownWindow();
    void hugeTextLaysOutWhatCanShow_data();
    void hugeTextLaysOutWhatCanShow();
    void hugeTextPaintsAsItsBeginningOnShownWindow_data();
    void hugeTextPaintsAsItsBeginningOnShownWindow();
    void disabledGridTakesNoInput();
    void spaceClicksTheRowsBox();
    void keysTellWhereTheyMoved_data();
    void keysTellWhereTheyMoved();
    void noHeadingRowAndFrozenEditing();
    void mergedHeadingsAndFrozenColumns();
    void mergedRangeFollowsEveryChange();
    void hiddenRowsAndScrolling();
    void largeFillShowsLastRow();
    void refillAndButtonOverCell();
    void headingWordsGetSmallerRatherThanBroken_data();
    void headingWordsGetSmallerRatherThanBroken();
    void cellTextGetsSmallerRatherThanCut_data();
    void cellTextGetsSmallerRatherThanCut();
    void screenshot();
};

void TstGrid::sorts_data() {
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("expected");
    const int ga = int(Grid::Sort::GenericAscending);
    const int gd = int(Grid::Sort::GenericDescending);
    const int na = int(Grid::Sort::NumericAscending);
    const int nd = int(Grid::Sort::NumericDescending);
    QTest::newRow("generic numbers by value") << QStringList{"10", "9", "100", "9.5", "-1"} << ga << "-1,9,9.5,10,100";
    QTest::newRow("generic decimal comma") << QStringList{"2,5", "2", "3"} << ga << "2,2,5,3";
    QTest::newRow("generic classes as text") << QStringList{"9. SINIF", "10. SINIF", "5. SINIF", "12. SINIF"} << ga
                                             << "10. SINIF,12. SINIF,5. SINIF,9. SINIF";
    QTest::newRow("generic Turkish letters")
        << QStringList{"Zeki", "Ömer", "İsa", "Ilgaz", "Çınar", "Cem", "Oya", "Şule", "Sema", "Ğ"} << ga
        << "Cem,Çınar,Ğ,Ilgaz,İsa,Oya,Ömer,Sema,Şule,Zeki";
    QTest::newRow("generic empty, numbers, text")
        << QStringList{"abc", "", "12", "3", "A Şubesi"} << ga << ",3,12,A Şubesi,abc";
    QTest::newRow("generic descending") << QStringList{"10", "9", "abc", ""} << gd << "abc,10,9,";
    QTest::newRow("numeric classes") << QStringList{"10. SINIF", "9. SINIF", "12. SINIF", "5. SINIF"} << na
                                     << "5. SINIF,9. SINIF,10. SINIF,12. SINIF";
    QTest::newRow("numeric blocks") << QStringList{"11-12. DERS", "9-10. DERS", "1-2. DERS"} << na
                                    << "1-2. DERS,9-10. DERS,11-12. DERS";
    QTest::newRow("numeric no number is 0") << QStringList{"5", "abc", "-2", "0"} << na << "-2,abc,0,5";
    QTest::newRow("numeric descending") << QStringList{"9. SINIF", "10. SINIF", "5. SINIF"} << nd
                                        << "10. SINIF,9. SINIF,5. SINIF";
}

void TstGrid::sorts() {
    QFETCH(QStringList, input);
    QFETCH(int, order);
    QFETCH(QString, expected);
    Grid g;
    fillKeys(g, input);
    g.setText(0, 1, "KEY");
    g.sort(1, Grid::Sort(order));
    QCOMPARE(keys(g), expected);
    QCOMPARE(g.text(0, 1), QString("KEY"));  // the heading row stays on top
}

void TstGrid::sortsAreStableAndChain() {
    Grid g;
    // Equal keys keep their earlier order, ascending and descending alike.
    fillKeys(g, {"b", "a", "b", "a", "b"});
    g.sort(1, Grid::Sort::GenericAscending);
    QCOMPARE(ids(g), QString("1,3,0,2,4"));
    g.sort(1, Grid::Sort::GenericDescending);
    QCOMPARE(ids(g), QString("0,2,4,1,3"));
    fillKeys(g, {"2", "1abc", "2x", "1"});
    g.sort(1, Grid::Sort::NumericDescending);
    QCOMPARE(ids(g), QString("0,2,1,3"));

    // Sorting column by column, the main key last: class level (numeric), then name (generic).
    g.setCols(3);
    g.setRows(1);
    const QStringList names = {"Veli", "Ali", "Can", "Ayşe", "Ali"};
    const QStringList levels = {"10. SINIF", "9. SINIF", "10. SINIF", "9. SINIF", "10. SINIF"};
    for (int i = 0; i < names.size(); ++i) g.addRow({QString::number(i), names[i], levels[i]});
    g.sort(1, Grid::Sort::GenericAscending);
    g.sort(2, Grid::Sort::NumericAscending);
    QCOMPARE(ids(g), QString("1,3,4,2,0"));
}

void TstGrid::sortMovesColoursTicksAndHeights() {
    Grid g;
    fillKeys(g, {"c", "a", "b"});
    g.setChecked(0, 0, false);
    g.setChecked(1, 0, true);  // "c" ticked
    g.setChecked(2, 0, false);
    g.setChecked(3, 0, true);  // "b" ticked
    g.setRowBackColor(1, QColor(192, 255, 192));
    g.setCellForeColor(2, 1, Qt::red);
    g.setCellFontBold(3, 1, true);
    g.setRowHeight(1, 0);  // "c" hidden
    g.setCellBackColor(0, 1, Qt::yellow);
    g.sort(1, Grid::Sort::GenericAscending);
    QCOMPARE(keys(g), QString("a,b,c"));
    QCOMPARE(g.cellForeColor(1, 1), QColor(Qt::red));
    QVERIFY(!g.isChecked(1, 0));
    QVERIFY(g.cellFontBold(2, 1));
    QVERIFY(g.isChecked(2, 0));
    QVERIFY(g.isChecked(3, 0));
    QCOMPARE(g.cellBackColor(3, 0), QColor(192, 255, 192));
    QCOMPARE(g.cellBackColor(3, 1), QColor(192, 255, 192));
    QVERIFY(!g.cellBackColor(1, 0).isValid());
    QCOMPARE(g.rowHeight(3), 0);
    QCOMPARE(g.rowHeight(1), g.defaultRowHeight());
    QCOMPARE(g.cellBackColor(0, 1), QColor(Qt::yellow));
    QCOMPARE(g.cellChecked(0, 0), Grid::Check::Unchecked);
}

void TstGrid::sortWithTwoHeadingRows() {
    Grid g;
    g.setCols(2);
    g.setRows(2);
    g.setFixedRows(2);
    g.setText(0, 1, "Z");
    g.setText(1, 1, "Y");
    g.addRow({"0", "b"});
    g.addRow({"1", "a"});
    g.sort(1, Grid::Sort::GenericAscending);
    QCOMPARE(g.text(0, 1), QString("Z"));
    QCOMPARE(g.text(1, 1), QString("Y"));
    QCOMPARE(ids(g), QString("1,0"));
    g.setChecked(2, 0, true);
    QCOMPARE(g.checkedCount(0), 1);
}

// A row keeps its cells up to the last one written; every cell after it reads as an empty one, in
// every way the grid is read, written, sorted and reshaped.
void TstGrid::rowsKeepCellsUpToTheirLastText_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("row1");  // the texts of row 1 after it
    QTest::addColumn<int>("kept");          // the cells the grid keeps after it (heading row: 5)
    QTest::newRow("added short") << "add" << QStringList{"a", "b", "", "", ""} << 7;
    QTest::newRow("empty texts at the end are not kept") << "add blanks" << QStringList{"a", "", "", "", ""} << 6;
    QTest::newRow("empty text past the kept cells") << "blank far" << QStringList{"a", "b", "", "", ""} << 7;
    QTest::newRow("text far right") << "far" << QStringList{"a", "b", "", "", "z"} << 10;
    QTest::newRow("tick past the kept cells") << "tick" << QStringList{"a", "b", "", "", ""} << 10;
    QTest::newRow("colour past the kept cells") << "colour" << QStringList{"a", "b", "", "", ""} << 9;
    QTest::newRow("narrower, then wide again") << "reshape" << QStringList{"a", "b", "", "", ""} << 3;
    QTest::newRow("sorted below a wider row") << "sort" << QStringList{"a", "b", "", "", ""} << 12;
    QTest::newRow("row inserted before") << "insert" << QStringList{"", "", "", "", ""} << 7;
}

void TstGrid::rowsKeepCellsUpToTheirLastText() {
    QFETCH(QString, action);
    QFETCH(QStringList, row1);
    QFETCH(int, kept);
    Grid g;
    g.setCols(5);
    g.setRows(1);
    g.setRowTexts(0, {"A", "B", "C", "D", "E"});
    if (action == u"add blanks")
        g.addRow({"a", "", "", ""});
    else
        g.addRow({"a", "b"});
    if (action == u"blank far") g.setText(1, 4, QString());
    if (action == u"far") g.setText(1, 4, "z");
    if (action == u"tick") g.setChecked(1, 4, true);
    if (action == u"colour") g.setCellBackColor(1, 3, Qt::red);
    if (action == u"reshape") {
        g.setCols(1);
        g.setCols(5);
        QCOMPARE(g.text(1, 1), QString());
        g.setText(1, 1, "b");
    }
    if (action == u"sort") {
        g.addRow({"0", "", "", "", "y"});
        g.sort(0, Grid::Sort::GenericAscending);
        QCOMPARE(g.rowTexts(1), QStringList({"0", "", "", "", "y"}));
        g.sort(0, Grid::Sort::GenericDescending);
    }
    if (action == u"insert") g.addRow({}, 1);
    QCOMPARE(g.rowTexts(1), row1);
    for (int c = 0; c < 5; ++c) QCOMPARE(g.text(1, c), row1[c]);
    QCOMPARE(g.isChecked(1, 4), action == u"tick");
    QCOMPARE(g.cellBackColor(1, 3), action == u"colour" ? QColor(Qt::red) : QColor());
    QCOMPARE(g.keptCells(), qsizetype(kept));
}

// A hidden table shaped like the class lists' pupil table: 12 texts and 41 mostly empty date columns.
// It keeps the texts' cells and the few marked dates, not a cell for every column of every row.
void TstGrid::wideSparseTableKeepsItsTextsOnly() {
    constexpr int rows = 2000, cols = 53, texts = 12;
    Grid g;
    g.hide();
    g.setCols(cols);
    g.setRows(1);
    for (int r = 1; r <= rows; ++r) {
        QStringList row;
        for (int c = 0; c < texts; ++c) row << QString::number(r * 100 + c);
        if (r % 10 == 0) {
            row.resize(texts + 20);
            row.last() = QStringLiteral("D");  // one pupil in ten marked on the 20th date
        }
        g.addRow(row);
    }
    QCOMPARE(g.rows(), rows + 1);
    QCOMPARE(g.text(10, texts + 19), QStringLiteral("D"));
    QCOMPARE(g.text(11, texts + 19), QString());
    QCOMPARE(g.text(rows, cols - 1), QString());
    QVERIFY2(g.keptCells() <= qsizetype(rows) * texts + qsizetype(rows / 10) * 20,
             qPrintable(QString::number(g.keptCells())));
}

void TstGrid::shapeAndCells() {
    Grid g;
    g.setCols(3);
    g.setRows(1);
    QCOMPARE(g.addRow({"a", "b", "c", "ignored"}), 1);
    QCOMPARE(g.addRow({"x"}), 2);
    QCOMPARE(g.rowTexts(1), QStringList({"a", "b", "c"}));
    QCOMPARE(g.rowTexts(2), QStringList({"x", "", ""}));
    QCOMPARE(g.addRow({"m"}, 1), 1);  // inserted before row 1
    QCOMPARE(g.text(2, 0), QString("a"));
    g.removeRow(1);
    QCOMPARE(g.text(1, 0), QString("a"));
    QCOMPARE(g.text(9, 9), QString());
    g.setText(9, 9, "nowhere");  // outside the grid: nothing happens
    QCOMPARE(g.rows(), 3);
    g.setCols(4);
    QCOMPARE(g.text(1, 3), QString());
    g.setText(1, 3, "d");
    g.setColWidth(3, 2000);
    g.setCols(2);
    g.setCols(4);
    QCOMPARE(g.text(1, 3), QString());  // a dropped column comes back empty
    QCOMPARE(g.colWidth(3), 960);

    g.setCurrentCell(2, 1);
    g.clearRows();
    QCOMPARE(g.rows(), 1);
    QCOMPARE(g.row(), 0);  // with no data row the current row is the heading row

    g.setColAlignment(1, Qt::AlignRight);
    QCOMPARE(g.cellAlignment(0, 1), Qt::AlignRight | Qt::AlignVCenter);
    g.setCellAlignment(0, 1, Qt::AlignCenter);
    QCOMPARE(g.cellAlignment(0, 1), Qt::Alignment(Qt::AlignCenter));
    g.setCellFontSize(0, 1, 6.75);
    QCOMPARE(g.cellFontSize(0, 1), 6.75);
    g.setColWidth(2, 0);
    QCOMPARE(g.colWidth(2), 0);
    g.setColWidth(2, 1500);
    QCOMPARE(g.colWidth(2), 1500);
    g.setRowHeightMin(300);
    QCOMPARE(g.rowHeight(0), 300);
    g.setRowHeight(0, 720);
    QCOMPARE(g.rowHeight(0), 720);
}

void TstGrid::tickAllAndCounter() {
    Grid g;
    fillKeys(g, {"a", "b", "c", "d"});
    for (int r = 1; r < g.rows(); ++r) g.setChecked(r, 0, false);
    g.setChecked(0, 0, false);
    g.setCurrentCell(3, 1);
    QCOMPARE(g.checkedCount(), 0);
    QCOMPARE(Grid::counterText(0), QString("Seçilen: 0"));

    QVERIFY(g.tickAll(0));
    QCOMPARE(g.checkedCount(), 4);
    QCOMPARE(g.cellChecked(0, 0), Grid::Check::Checked);
    QCOMPARE(Grid::counterText(g.checkedCount()), QString("Seçilen: 4"));
    QCOMPARE(g.row(), 3);  // the current row stays

    QVERIFY(!g.toggleChecked(2, 0));
    QCOMPARE(g.checkedCount(), 3);
    QVERIFY(!g.tickAll(0));  // the head box was ticked: everything is cleared
    QCOMPARE(g.checkedCount(), 0);
    QCOMPARE(g.cellChecked(2, 0), Grid::Check::Unchecked);
    QVERIFY(g.tickAll(0));
    QCOMPARE(g.checkedCount(), 4);

    // A cell without a box has none until it is given one.
    QCOMPARE(g.cellChecked(1, 1), Grid::Check::None);
    QVERIFY(g.toggleChecked(1, 1));
    QCOMPARE(g.cellChecked(1, 1), Grid::Check::Checked);
    QCOMPARE(g.checkedCount(1), 1);
}

void TstGrid::hitTesting() {
    Grid g;
    g.resize(400, 300);
    g.setCols(3);
    g.setRows(1);
    for (int c = 0; c < 3; ++c) g.setColWidth(c, 1500);  // 100 px
    g.setRowHeight(0, 450);                              // 30 px
    for (int i = 0; i < 3; ++i) g.addRow({"a", "b", "c"});
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    settle();

    QCOMPARE(g.widthTwips(), 6000);
    QCOMPARE(g.heightTwips(), 4500);
    const QRect head = g.cellRect(0, 1);
    QCOMPARE(head.size(), QSize(100, 30));
    const QRect cell = g.cellRect(2, 2);
    QCOMPARE(cell.size(), QSize(100, 16));
    QCOMPARE(cell.left() - head.left(), 100);
    QCOMPARE(cell.top() - head.top(), 30 + 16);
    QCOMPARE(g.cellAt(head.center()), Grid::CellPos({0, 1}));
    QCOMPARE(g.cellAt(cell.center()), Grid::CellPos({2, 2}));
    QCOMPARE(g.cellAt(cell.bottomRight() + QPoint(0, 20)), Grid::CellPos());  // below the last row
    QCOMPARE(g.cellAt(cell.bottomRight() + QPoint(20, 0)), Grid::CellPos());  // right of the last column
    QCOMPARE(g.cellAt(QPoint(-5, -5)), Grid::CellPos());
    QCOMPARE(g.cellRect(9, 9), QRect());
}

void TstGrid::clicksAndHover() {
    Grid g;
    g.resize(400, 300);
    fillKeys(g, {"a", "b", "c"});
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    settle();
    QSignalSpy clicked(&g, &Grid::clicked);
    QSignalSpy header(&g, &Grid::headerClicked);
    QSignalSpy dbl(&g, &Grid::doubleClicked);
    QSignalSpy hover(&g, &Grid::hovered);

    auto at = [&](int r, int c) {
        const QPoint p = g.cellRect(r, c).center();
        QWidget* w = viewportAt(g, p);
        return std::make_pair(w, w->mapFrom(&g, p));
    };

    auto [w1, p1] = at(2, 1);
    QTest::mouseClick(w1, Qt::LeftButton, {}, p1);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.last(), QVariantList({2, 1}));
    QCOMPARE(header.count(), 0);
    QCOMPARE(g.row(), 2);
    QCOMPARE(g.col(), 1);
    QCOMPARE(g.mouseRow(), 2);
    QCOMPARE(g.mouseCol(), 1);

    auto [w2, p2] = at(0, 0);
    QTest::mouseClick(w2, Qt::LeftButton, {}, p2);
    QCOMPARE(clicked.last(), QVariantList({0, 0}));
    QCOMPARE(header.count(), 1);
    QCOMPARE(header.last(), QVariantList({0, 0}));
    QCOMPARE(g.row(), 2);  // a heading click leaves the current row

    // Below the last row: the click reports −1.
    const QRect last = g.cellRect(3, 1);
    QWidget* body = viewportAt(g, last.center());
    QTest::mouseClick(body, Qt::LeftButton, {}, body->mapFrom(&g, last.center() + QPoint(0, 60)));
    QCOMPARE(clicked.last(), QVariantList({-1, -1}));
    QCOMPARE(g.mouseRow(), -1);
    QCOMPARE(g.row(), 2);

    auto [w3, p3] = at(1, 0);
    QTest::mouseDClick(w3, Qt::LeftButton, {}, p3);
    QCOMPARE(dbl.count(), 1);
    QCOMPARE(dbl.last(), QVariantList({1, 0}));
    QCOMPARE(g.row(), 1);

    auto [w4, p4] = at(3, 1);
    QTest::mouseMove(w4, p4);
    QTRY_VERIFY(!hover.isEmpty());
    QCOMPARE(hover.last(), QVariantList({3, 1}));
    QCOMPARE(g.mouseRow(), 3);

    // Programmatic changes fire nothing.
    const int clicks = clicked.count();
    g.setCurrentCell(1, 1);
    g.setText(1, 1, "z");
    g.sort(1, Grid::Sort::GenericAscending);
    QCOMPARE(clicked.count(), clicks);
}

void TstGrid::headClickSelectsColumn() {
    Grid g;
    g.resize(300, 200);
    fillKeys(g, {"a", "b", "c"});
    g.setHeadClickSelectsColumn(true);
    g.setCurrentCell(3, 0);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    settle();
    const QPoint p = g.cellRect(0, 1).center();
    QWidget* w = viewportAt(g, p);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(&g, p));
    QCOMPARE(g.row(), 1);
    QCOMPARE(g.col(), 1);
}

void TstGrid::editFinishedOnlyForUserEdits() {
    Grid g;
    g.resize(400, 200);
    g.setCols(3);
    g.setRows(1);
    g.setFixedCols(1);
    g.addRow({"1", "old", ""});
    g.setEditable(Grid::Editing::KeyboardMouse);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    settle();
    QSignalSpy finished(&g, &Grid::editFinished);
    QSignalSpy before(&g, &Grid::beforeEdit);

    g.setText(1, 1, "program");
    QCOMPARE(finished.count(), 0);

    // Typing starts an edit with the typed text; Enter keeps it.
    g.setCurrentCell(1, 1);
    QTest::keyClick(g.focusProxy(), Qt::Key_X);
    QVERIFY(g.isEditing());
    QCOMPARE(before.count(), 1);
    QCOMPARE(before.last(), QVariantList({1, 1}));
    auto* line = qobject_cast<QLineEdit*>(g.editor());
    QVERIFY(line);
    QTest::keyClicks(line, "yz");
    QTest::keyClick(line, Qt::Key_Return);
    QVERIFY(!g.isEditing());
    QCOMPARE(g.text(1, 1), QString("xyz"));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.last(), QVariantList({1, 1}));

    // Escape drops the edit and fires nothing.
    g.editCell();
    line = qobject_cast<QLineEdit*>(g.editor());
    QVERIFY(line);
    QCOMPARE(line->text(), QString("xyz"));
    line->setText("dropped");
    QTest::keyClick(line, Qt::Key_Escape);
    QCOMPARE(g.text(1, 1), QString("xyz"));
    QCOMPARE(finished.count(), 1);

    // A double-click opens the editor; F2 too.
    const QPoint p = g.cellRect(1, 2).center();
    QWidget* w = viewportAt(g, p);
    QTest::mouseDClick(w, Qt::LeftButton, {}, w->mapFrom(&g, p));
    QVERIFY(g.isEditing());
    g.commitEdit();
    QCOMPARE(finished.count(), 2);
    QCOMPARE(finished.last(), QVariantList({1, 2}));

    // Fixed cells and heading cells never edit; nor does a grid that is not editable.
    g.setCurrentCell(1, 0);
    g.editCell();
    QVERIFY(!g.isEditing());
    g.setCurrentCell(0, 1);
    g.editCell();
    QVERIFY(!g.isEditing());
    g.setEditable(Grid::Editing::None);
    g.setCurrentCell(1, 1);
    QTest::keyClick(g.focusProxy(), Qt::Key_F2);
    QVERIFY(!g.isEditing());
    QCOMPARE(finished.count(), 2);
}

void TstGrid::strictDropDown() {
    Grid g;
    g.resize(400, 200);
    g.setCols(2);
    g.setRows(1);
    g.addRow({"1", "9. SINIF"});
    g.setEditable(Grid::Editing::Keyboard);
    connect(&g, &Grid::beforeEdit, &g, [&](int, int col) {
        g.setComboList(col == 1 ? QStringLiteral("9. SINIF|10. SINIF|İ Şubesi") : QString());
    });
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    settle();
    QSignalSpy finished(&g, &Grid::editFinished);

    g.setCurrentCell(1, 1);
    g.editCell();
    auto* combo = qobject_cast<QComboBox*>(g.editor());
    QVERIFY(combo);
    QVERIFY(!combo->isEditable());  // only the entries can be picked
    QCOMPARE(combo->currentText(), QString("9. SINIF"));
    QCOMPARE(combo->count(), 3);
    combo->hidePopup();
    keepScreenshot(&g, "grid-drop-down.png");
    QTest::keyClick(combo, Qt::Key_Down);
    QTRY_VERIFY(!g.isEditing());  // picking an entry ends the edit
    QCOMPARE(g.text(1, 1), QString("10. SINIF"));
    QCOMPARE(finished.count(), 1);

    // Typing a letter picks the first entry that begins with it, Turkish case-blind.
    QTest::keyClick(g.focusProxy(), Qt::Key_I, {}, 10);
    g.commitEdit();
    QCOMPARE(g.text(1, 1), QString("İ Şubesi"));

    // A cell whose text is no entry keeps its text when nothing is picked.
    g.setText(1, 1, "eski");
    g.editCell();
    combo = qobject_cast<QComboBox*>(g.editor());
    QVERIFY(combo);
    QCOMPARE(combo->currentIndex(), -1);
    g.commitEdit();
    QCOMPARE(g.text(1, 1), QString("eski"));

    // Another column has no list: a text editor.
    g.setCurrentCell(1, 0);
    g.editCell();
    QVERIFY(qobject_cast<QLineEdit*>(g.editor()));
    g.cancelEdit();
}

// A list just opened lets a release of the opening click pass; a real click comes later.
void waitForList() {
    QTest::qWait(QApplication::doubleClickInterval() + 100);
}

// A window holding one editable grid: column 1 a strict list, column 2 a free-typing one.
struct DropDownWindow {
    QWidget window;
    Grid* g = new Grid(&window);
    DropDownWindow() {
        window.resize(460, 260);
        g->setGeometry(10, 10, 440, 120);
        g->setCols(3);
        g->setRows(1);
        g->setFixedCols(1);
        g->addRow({"1", "9. SINIF", "A"});
        g->addRow({"2", "", ""});
        for (int c = 0; c < 3; ++c) g->setColWidth(c, 1800);
        g->setEditable(Grid::Editing::KeyboardMouse);
        QObject::connect(g, &Grid::beforeEdit, g, [this](int, int col) {
            g->setComboList(col == 1   ? QStringLiteral("9. SINIF|10. SINIF|11. SINIF|12. SINIF")
                            : col == 2 ? QStringLiteral("|A|B")
                                       : QString());
        });
    }
    bool show() {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) return false;
        settle();
        return true;
    }
    QComboBox* combo() const { return qobject_cast<QComboBox*>(g->editor()); }
    bool listOpen() const { return combo() && combo()->view()->isVisible(); }
    void clickCell(int row, int col, bool twice = false) {
        const QPoint p = g->cellRect(row, col).center();
        QWidget* w = g->childAt(p);
        if (twice)
            QTest::mouseDClick(w, Qt::LeftButton, {}, w->mapFrom(g, p));
        else
            QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(g, p));
    }
    // A click on an entry of the open list.
    void clickEntry(int index) {
        QAbstractItemView* view = combo()->view();
        const QPoint p = view->visualRect(view->model()->index(index, 0)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, p);
    }
    // A click on the drop-down arrow of the open editor.
    void clickArrow() {
        QComboBox* box = combo();
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        const QRect arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, arrow.center());
    }
};

void TstGrid::strictDropDownStaysOpenOnShownWindow() {
    // The list takes the focus when it opens; that must not end the edit (with the event loop running).
    DropDownWindow w;
    QVERIFY(w.show());
    QSignalSpy finished(w.g, &Grid::editFinished);

    // Opened from the program (as "Yeni" does): the list stays open until an entry is clicked.
    w.g->setCurrentCell(2, 1);
    w.g->setFocus();
    w.g->editCell();
    waitForList();
    QVERIFY(w.g->isEditing());
    QVERIFY(w.listOpen());
    w.clickEntry(1);
    QTRY_VERIFY(!w.g->isEditing());
    QCOMPARE(w.g->text(2, 1), QString("10. SINIF"));
    QCOMPARE(finished.count(), 1);

    // A double-click on the cell opens the list; Escape closes it and keeps the cell as it was.
    w.clickCell(1, 1, true);
    waitForList();
    QVERIFY(w.listOpen());
    QCOMPARE(w.combo()->currentText(), QString("9. SINIF"));
    QTest::keyClick(w.combo()->view(), Qt::Key_Escape);
    QTRY_VERIFY(!w.listOpen());
    QCOMPARE(w.g->text(1, 1), QString("9. SINIF"));
    QCOMPARE(finished.count(), 1);

    // The arrow shows the list again; it stays open until a choice.
    QVERIFY(w.g->isEditing());
    w.clickArrow();
    waitForList();
    QVERIFY(w.listOpen());
    w.clickEntry(2);
    QTRY_VERIFY(!w.g->isEditing());
    QCOMPARE(w.g->text(1, 1), QString("11. SINIF"));
    QCOMPARE(finished.count(), 2);

    // An edit opened by typing shows the closed list; its arrow opens it and it stays open.
    w.g->setCurrentCell(2, 1);
    QTest::keyClick(w.g->focusProxy(), Qt::Key_1);
    QVERIFY(w.g->isEditing());
    QVERIFY(!w.listOpen());
    w.clickArrow();
    waitForList();
    QVERIFY(w.listOpen());
    QTest::keyClick(w.combo()->view(), Qt::Key_Escape);
    QTRY_VERIFY(!w.listOpen());
    QTest::keyClick(w.combo(), Qt::Key_Escape);  // a second Escape drops the edit
    QVERIFY(!w.g->isEditing());
    QCOMPARE(w.g->text(2, 1), QString("10. SINIF"));
}

namespace {
// Types the text as the keyboard gives it, to whatever has the focus: a key code for the plain characters
// (the blank is Space), the text alone for the Turkish letters.
void typeKeys(const QString& text) {
    for (QChar c : text) {
        const char16_t u = c.toUpper().unicode();
        const Qt::Key key = u >= 0x20 && u < 0x7F ? Qt::Key(u) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, QString(c), Qt::NoModifier);
    }
}
}  // namespace

void TstGrid::typingIntoAStrictListOnShownWindow_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("picked");
    // Each key goes on with the search of the ones before it: "12" is no "10. SINIF" found by the "1".
    QTest::newRow("two digits") << "12"
                                << "12. SINIF";
    // The whole entry, blank included: the blank opened the list, which then took the Tab and all after it.
    QTest::newRow("whole entry") << "9. SINIF"
                                 << "9. SINIF";
    QTest::newRow("whole entry, Turkish lower case") << "11. sınıf"
                                                     << "11. SINIF";
    // A key that begins no entry after the ones before starts the search again.
    QTest::newRow("search starts again") << "91"
                                         << "10. SINIF";
    QTest::newRow("no entry begins so") << "x"
                                        << "";
}

void TstGrid::typingIntoAStrictListOnShownWindow() {
    QFETCH(QString, typed);
    QFETCH(QString, picked);
    DropDownWindow w;
    QVERIFY(w.show());
    w.g->setCurrentCell(2, 1);
    w.g->setFocus();
    QTRY_VERIFY(w.g->isAncestorOf(QApplication::focusWidget()));
    typeKeys(typed);
    QVERIFY(w.g->isEditing());
    QVERIFY(!w.listOpen());
    // Tab keeps the pick and goes on; what is typed next fills the next cell.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(w.g->text(2, 1), picked);
    QCOMPARE(w.g->col(), 2);
    typeKeys(QStringLiteral("Ş"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!w.g->isEditing());
    QCOMPARE(w.g->text(2, 2), QStringLiteral("Ş"));
    QCOMPARE(w.g->text(2, 1), picked);
}

// Tab in the open list takes the highlighted entry and goes on to the next cell, as from the closed box; the list
// kept the focus and took every key after the Tab.
void TstGrid::tabInTheOpenListGoesOnOnShownWindow() {
    DropDownWindow w;
    QVERIFY(w.show());
    w.clickCell(1, 1, true);
    waitForList();
    QVERIFY(w.listOpen());
    QTest::keyClick(w.combo()->view(), Qt::Key_Down);
    QTest::keyClick(w.combo()->view(), Qt::Key_Tab);
    QTRY_VERIFY(!w.listOpen());
    QCOMPARE(w.g->text(1, 1), QString("10. SINIF"));
    QCOMPARE(w.g->col(), 2);
    QTRY_VERIFY(w.g->isAncestorOf(QApplication::focusWidget()));
    typeKeys(QStringLiteral("B"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(w.g->text(1, 2), QString("B"));

    // Backtab goes back; the free-typing list's entry is taken the same way.
    w.clickCell(2, 2, true);
    QVERIFY(w.g->isEditing());
    w.clickArrow();
    waitForList();
    QVERIFY(w.listOpen());
    QAbstractItemView* view = w.combo()->view();
    view->setCurrentIndex(view->model()->index(1, 0));
    QTest::keyClick(view, Qt::Key_Backtab);
    QTRY_VERIFY(!w.listOpen());
    QCOMPARE(w.g->text(2, 2), QString("B"));
    QCOMPARE(w.g->col(), 1);
}

namespace {
// The first column and row of a cell, within its borders, that hold text ink (dark pixels).
QPoint firstInk(const QImage& image, const QRect& cell) {
    int left = -1, top = -1;
    for (int y = cell.top(); y < cell.bottom(); ++y)
        for (int x = cell.left(); x < cell.right(); ++x)
            if (qGray(image.pixel(x, y)) < 80) {
                if (left < 0 || x < left) left = x;
                if (top < 0) top = y;
            }
    return {left, top};
}
}  // namespace

void TstGrid::textThatDoesNotFitStartsWhereItCanBeReadOnShownWindow() {
    // A centred heading word wider than its column (no wrapping), and a wrapped text with more lines than its row
    // holds: both are painted from their start (left, top) and cut at the right or bottom only.
    QWidget w;
    w.resize(300, 200);
    auto* g = new Grid(&w);
    g->setGeometry(0, 0, 300, 200);
    g->setRows(2);
    g->setCols(2);
    g->setFixedRows(1);
    g->setHighlight(false);
    g->setWordWrap(true);
    g->setColWidth(0, 600);  // 40 pixels
    g->setRowHeight(0, 480);
    g->setText(0, 0, QStringLiteral(".MMMMMMMM"));
    g->setCellAlignment(0, 0, Qt::AlignCenter);
    g->setText(1, 0, QStringLiteral("Derslik 205"));
    g->setColAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(50);
    const QImage image = g->grab().toImage();
    if (!artifactsDir().isEmpty()) image.save(artifactsDir() + QStringLiteral("/grid-text-that-does-not-fit.png"));
    const QRect head = g->cellRect(0, 0);
    const QRect cell = g->cellRect(1, 0);
    QVERIFY(!head.isEmpty() && !cell.isEmpty());
    // The heading starts with a full stop: from its start, the first inked columns hold the stop
    // alone, low on the line; a centred word cut on both sides shows the strokes of an M there.
    const QPoint headInk = firstInk(image, head);
    QVERIFY(headInk.x() >= 0);
    const QPoint stop = firstInk(image, QRect(headInk.x(), head.top(), 2, head.height()));
    QVERIFY2(stop.y() > headInk.y() + 3, "the heading's first letters are cut off at the left");
    const QPoint cellInk = firstInk(image, cell);
    QVERIFY(cellInk.y() >= 0);
    QVERIFY2(cellInk.y() >= cell.top() + 2, "the cell's first line is cut off at the top");
}

// Texts of megabytes (a name pasted into a store by another program) are laid out as what a cell can
// show: a few hundred characters, whatever the text's length.
void TstGrid::hugeTextLaysOutWhatCanShow_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wrap");
    const QString word = QString(5'000'000, u'Ş');
    const QString words = QStringLiteral("Çağlayan ").repeated(600'000);
    const QString lines = QStringLiteral("Ali Ay\r\n").repeated(700'000);
    for (const bool wrap : {false, true}) {
        QTest::addRow("one word, wrap %d", wrap) << word << wrap;
        QTest::addRow("words, wrap %d", wrap) << words << wrap;
        QTest::addRow("lines, wrap %d", wrap) << lines << wrap;
    }
}

void TstGrid::hugeTextLaysOutWhatCanShow() {
    QFETCH(QString, text);
    QFETCH(bool, wrap);
    // a cell of 100 by 20 pixels, lines 15 pixels apart: 3 lines of at most 216 characters
    const QString shown = GridDelegate::visibleText(text, QSize(100, 20), 15, wrap);
    QVERIFY2(shown.size() <= 3 * (216 + 1), qPrintable(QString::number(shown.size())));
    QVERIFY(text.startsWith(shown.left(100).replace(u'\n', QStringLiteral("\r\n")).left(100)));
    // a text that may fit is laid out whole
    const QString short_ = text.left(400);
    QCOMPARE(GridDelegate::visibleText(short_, QSize(100, 20), 15, wrap), short_);
}

void TstGrid::hugeTextPaintsAsItsBeginningOnShownWindow_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<int>("align");
    const int right = int(Qt::AlignRight | Qt::AlignVCenter), centre = int(Qt::AlignCenter);
    const QString words = QStringLiteral("Çağlayan Işık ").repeated(15'000);
    const QString word = QString(200'000, u'W');
    const QString lines = QStringLiteral("Oya\r\nNilgün Işık\n").repeated(10'000);
    QTest::newRow("words") << words << false << right;
    QTest::newRow("words, wrapped") << words << true << centre;
    QTest::newRow("one word, wrapped") << word << true << right;
    QTest::newRow("lines") << lines << false << centre;
    QTest::newRow("lines, wrapped") << lines << true << right;
}

// The cell shows the same pixels as it shows for the text's first 600 characters, which it lays out
// whole: what is cut never shows.
void TstGrid::hugeTextPaintsAsItsBeginningOnShownWindow() {
    QFETCH(QString, text);
    QFETCH(bool, wrap);
    QFETCH(int, align);
    const auto paint = [&](const QString& t) {
        QWidget w;
        w.resize(200, 100);
        auto* g = new Grid(&w);
        g->setGeometry(0, 0, 200, 100);
        g->setRows(2);
        g->setCols(1);
        g->setFixedRows(1);
        g->setHighlight(false);
        g->setWordWrap(wrap);
        g->setColWidth(0, 1500);  // 100 pixels
        g->setRowHeight(1, 600);  // 40 pixels
        g->setColAlignment(0, Qt::Alignment(align));
        g->setText(1, 0, t);
        w.show();
        if (!QTest::qWaitForWindowExposed(&w)) return QImage();
        settle();
        return g->grab(g->cellRect(1, 0)).toImage();
    };
    const QString beginning = text.left(600);
    QVERIFY(GridDelegate::visibleText(beginning, QSize(100, 40), 10, wrap) == beginning);  // lines 10 px apart or more
    const QImage whole = paint(text), cut = paint(beginning);
    QVERIFY(!whole.isNull());
    QCOMPARE(whole, cut);
}

void TstGrid::freeDropDownArrowOnShownWindow() {
    // A free-typing list keeps its line edit; its arrow shows the list, and a pick or typed text is kept.
    DropDownWindow w;
    QVERIFY(w.show());
    w.clickCell(2, 2, true);
    QVERIFY(w.g->isEditing());
    QVERIFY(w.combo()->isEditable());
    QVERIFY(!w.listOpen());
    w.clickArrow();
    waitForList();
    QVERIFY(w.listOpen());
    QVERIFY(w.g->isEditing());
    w.clickEntry(1);
    QTRY_VERIFY(!w.g->isEditing());
    QCOMPARE(w.g->text(2, 2), QString("B"));

    w.clickCell(1, 2, true);
    QVERIFY(w.g->isEditing());
    QTest::keyClicks(w.combo()->lineEdit(), "C");
    QTest::keyClick(w.combo()->lineEdit(), Qt::Key_Return);
    QVERIFY(!w.g->isEditing());
    QCOMPARE(w.g->text(1, 2), QString("AC"));
}

void TstGrid::disabledGridTakesNoInput() {
    // A grid in a window disabled while a small window is open: clicks, double-clicks, keys and the
    // wheel reach none of its signals and change nothing.
    QWidget window;
    window.resize(400, 200);
    auto* g = new Grid(&window);
    g->setGeometry(0, 0, 400, 200);
    fillKeys(*g, {"a", "b", "c"});
    for (int r = 1; r < g->rows(); ++r) g->setChecked(r, 0, false);
    g->setEditable(Grid::Editing::KeyboardMouse);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    settle();
    g->setCurrentCell(1, 1);
    QSignalSpy clicked(g, &Grid::clicked);
    QSignalSpy dbl(g, &Grid::doubleClicked);
    QSignalSpy before(g, &Grid::beforeEdit);
    connect(g, &Grid::clicked, g, [g](int r, int c) {
        if (r > 0 && c == 0) g->toggleChecked(r, 0);
    });
    window.setEnabled(false);
    auto press = [&](int r, int c, bool twice) {
        const QPoint p = g->cellRect(r, c).center();
        QWidget* w = viewportAt(*g, p);
        if (twice)
            QTest::mouseDClick(w, Qt::LeftButton, {}, w->mapFrom(g, p));
        else
            QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(g, p));
    };
    press(2, 0, false);
    press(3, 1, true);
    press(0, 0, false);
    QTest::keyClick(g->focusProxy(), Qt::Key_Space);
    QTest::keyClick(g->focusProxy(), Qt::Key_Down);
    QTest::keyClick(g->focusProxy(), Qt::Key_X);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(dbl.count(), 0);
    QCOMPARE(before.count(), 0);
    QCOMPARE(g->checkedCount(), 0);
    QCOMPARE(g->row(), 1);
    QVERIFY(!g->isEditing());

    // Enabled again, it takes clicks as before.
    window.setEnabled(true);
    press(2, 0, false);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(g->checkedCount(), 1);
}

void TstGrid::keysTellWhereTheyMoved_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("editing");  // an editable form whose Enter and Tab go down (the key ends an edit)
    QTest::addColumn<int>("fromRow");
    QTest::addColumn<int>("toRow");  // -1: further down, as far as a page goes
    QTest::addColumn<int>("toCol");
    const int none = Qt::NoModifier;
    QTest::newRow("down") << int(Qt::Key_Down) << none << false << 2 << 3 << 1;
    QTest::newRow("up") << int(Qt::Key_Up) << none << false << 2 << 1 << 1;
    QTest::newRow("up on the first row") << int(Qt::Key_Up) << none << false << 1 << 1 << 1;
    QTest::newRow("down on the last row") << int(Qt::Key_Down) << none << false << 30 << 30 << 1;
    QTest::newRow("right: another cell of the row") << int(Qt::Key_Right) << none << false << 2 << 2 << 2;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << none << false << 2 << -1 << 1;
    QTest::newRow("ctrl+end") << int(Qt::Key_End) << int(Qt::ControlModifier) << false << 2 << 30 << 2;
    QTest::newRow("ctrl+home") << int(Qt::Key_Home) << int(Qt::ControlModifier) << false << 5 << 1 << 0;
    QTest::newRow("tab down a form") << int(Qt::Key_Tab) << none << true << 2 << 3 << 1;
    QTest::newRow("enter after an edit") << int(Qt::Key_Return) << none << true << 2 << 3 << 1;
}

// The keys that move the current cell say where to, once a move; a key that moves nothing says nothing, and
// neither do the program's moves and the mouse (clicked() tells of a click).
void TstGrid::keysTellWhereTheyMoved() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, editing);
    QFETCH(int, fromRow);
    QFETCH(int, toRow);
    QFETCH(int, toCol);
    Grid g;
    g.resize(300, 200);
    g.setCols(3);
    for (int i = 1; i <= 30; ++i) g.addRow({QString::number(i), QStringLiteral("a%1").arg(i), QString()});
    if (editing) {
        g.setEditable(Grid::Editing::Keyboard);
        g.setEditAdvance(Grid::EditAdvance::Down);
    }
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    settle();
    g.setCurrentCell(fromRow, 1);
    QSignalSpy cell(&g, &Grid::currentCellMoved);
    QSignalSpy row(&g, &Grid::currentRowMoved);
    // Where the key ends an edit, the edit is open.
    QWidget* target = g.focusProxy();
    if (editing && key == Qt::Key_Return) {
        g.editCell();
        QVERIFY(g.editor());
        target = g.editor();
    }
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (toRow < 0)
        QVERIFY(g.row() > fromRow + 1);
    else
        QCOMPARE(g.row(), toRow);
    QCOMPARE(g.col(), toCol);
    const bool moved = g.row() != fromRow || g.col() != 1;
    QCOMPARE(cell.count(), moved ? 1 : 0);
    if (moved) QCOMPARE(cell.last(), QVariantList({g.row(), g.col()}));
    QCOMPARE(row.count(), g.row() != fromRow ? 1 : 0);
    if (g.row() != fromRow) QCOMPARE(row.last(), QVariantList({g.row()}));

    // The program's moves and a click tell nothing of the kind.
    g.setCurrentCell(4, 1);
    g.setRow(6);
    clickCell(&g, 8, 1);
    QCOMPARE(g.row(), 8);
    QCOMPARE(cell.count(), moved ? 1 : 0);
}

void TstGrid::spaceClicksTheRowsBox() {
    // Space on a row of a tick list is a click on that row's box, wherever the current cell is.
    Grid g;
    g.resize(400, 200);
    g.setCols(3);
    g.setRows(1);
    g.addRow({"", "a", "x"});
    g.addRow({"", "b", "y"});
    g.setChecked(0, 0, false);
    g.setChecked(1, 0, false);
    g.setChecked(2, 0, false);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    settle();
    QSignalSpy clicked(&g, &Grid::clicked);
    connect(&g, &Grid::clicked, &g, [&g](int r, int c) {
        if (r > 0 && c == 0) g.toggleChecked(r, 0);
    });
    g.setCurrentCell(2, 2);
    QTest::keyClick(g.focusProxy(), Qt::Key_Space);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.last(), QVariantList({2, 0}));
    QCOMPARE(g.mouseRow(), 2);
    QCOMPARE(g.mouseCol(), 0);
    QVERIFY(g.isChecked(2, 0));
    QVERIFY(!g.isChecked(1, 0));
    QTest::keyClick(g.focusProxy(), Qt::Key_Up);
    QTest::keyClick(g.focusProxy(), Qt::Key_Space);
    QTest::keyClick(g.focusProxy(), Qt::Key_Down);
    QTest::keyClick(g.focusProxy(), Qt::Key_Space);
    QVERIFY(g.isChecked(1, 0));
    QVERIFY(!g.isChecked(2, 0));

    // An editable grid: Space ticks where the row has a box and starts an edit where it has none.
    g.setEditable(Grid::Editing::Keyboard);
    QTest::keyClick(g.focusProxy(), Qt::Key_Space);
    QVERIFY(!g.isEditing());
    QVERIFY(g.isChecked(2, 0));
    g.setCellChecked(2, 0, Grid::Check::None);
    QTest::keyClick(g.focusProxy(), Qt::Key_Space);
    QVERIFY(g.isEditing());
    g.cancelEdit();
    // The heading row is no row to tick: Space there does nothing.
    const int clicks = clicked.count();
    g.setEditable(Grid::Editing::None);
    g.setCurrentCell(0, 1);
    QTest::keyClick(g.focusProxy(), Qt::Key_Space);
    QCOMPARE(clicked.count(), clicks);
}

void TstGrid::freeDropDown() {
    Grid g;
    g.resize(400, 200);
    g.setCols(1);
    g.setRows(1);
    g.addRow({"A"});
    g.setEditable(Grid::Editing::Keyboard);
    g.setComboList("|A|B");
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    settle();
    g.setCurrentCell(1, 0);
    g.editCell();
    auto* combo = qobject_cast<QComboBox*>(g.editor());
    QVERIFY(combo);
    QVERIFY(combo->isEditable());
    QCOMPARE(combo->count(), 2);
    combo->setEditText("Serbest");
    g.commitEdit();
    QCOMPARE(g.text(1, 0), QString("Serbest"));
}

void TstGrid::noHeadingRowAndFrozenEditing() {
    // A settings grid: no heading row, labels in column 0, values in column 1.
    Grid g;
    g.resize(300, 200);
    g.setFixedRows(0);
    g.setCols(2);
    g.setRows(3);
    g.setRowTexts(0, {"Okul adı", "Lise"});
    g.setEditable(Grid::Editing::KeyboardMouse);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    settle();
    QSignalSpy finished(&g, &Grid::editFinished);
    const QPoint p = g.cellRect(0, 1).center();
    QCOMPARE(g.cellAt(p), Grid::CellPos({0, 1}));
    QWidget* w = g.childAt(p);
    QTest::mouseDClick(w, Qt::LeftButton, {}, w->mapFrom(&g, p));
    QVERIFY(g.isEditing());
    auto* line = qobject_cast<QLineEdit*>(g.editor());
    QVERIFY(line);
    line->setText("Anadolu Lisesi");
    QTest::keyClick(line, Qt::Key_Down);  // keeps the edit and moves down
    QCOMPARE(g.text(0, 1), QString("Anadolu Lisesi"));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(g.row(), 1);
    g.sort(1, Grid::Sort::GenericAscending);  // with no heading row every row takes part
    QCOMPARE(g.text(2, 1), QString("Anadolu Lisesi"));

    // A frozen column is edited in place like any other.
    Grid f;
    f.resize(200, 150);
    f.setCols(8);
    f.setRows(1);
    f.setFrozenCols(1);
    for (int c = 0; c < 8; ++c) f.setColWidth(c, 1200);
    for (int i = 0; i < 20; ++i) f.addRow({"a" + QString::number(i)});
    f.setEditable(Grid::Editing::Keyboard);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.showCell(15, 7);
    f.setCurrentCell(15, 0);
    f.editCell();
    QVERIFY(f.isEditing());
    QVERIFY(f.editor()->isVisible());
    QCOMPARE(f.editor()->mapTo(&f, QPoint(0, 0)), f.cellRect(15, 0).topLeft());
    qobject_cast<QLineEdit*>(f.editor())->setText("donmuş");
    f.commitEdit();
    QCOMPARE(f.text(15, 0), QString("donmuş"));
}

// The merged areas are worked out once and looked up per cell: every change of the cells, the rows
// or the merging is seen by the next question, and by the views.
void TstGrid::mergedRangeFollowsEveryChange() {
    Grid g;
    g.resize(360, 240);
    g.setCols(3);
    g.setRows(1);
    g.setMergeCells(Grid::Merge::Free);
    g.setMergeCol(1, true);
    for (const char* t : {"A", "A", "B", "B", "B"}) g.addRow({"", QString::fromUtf8(t), ""});
    QCOMPARE(g.mergedRange(1, 1), QRect(1, 1, 1, 2));
    QCOMPARE(g.mergedRange(4, 1), QRect(1, 3, 1, 3));
    g.setText(2, 1, "B");
    QCOMPARE(g.mergedRange(1, 1), QRect(1, 1, 1, 1));
    QCOMPARE(g.mergedRange(4, 1), QRect(1, 2, 1, 4));
    g.removeRow(3);
    QCOMPARE(g.mergedRange(2, 1), QRect(1, 2, 1, 3));
    g.addRow({"", "A"}, 1);
    QCOMPARE(g.mergedRange(2, 1), QRect(1, 1, 1, 2));
    g.sort(1, Grid::Sort::GenericDescending);
    QCOMPARE(g.mergedRange(1, 1), QRect(1, 1, 1, 3));
    QCOMPARE(g.mergedRange(5, 1), QRect(1, 4, 1, 2));
    g.setRows(3);
    QCOMPARE(g.mergedRange(2, 1), QRect(1, 1, 1, 2));
    QCOMPARE(g.mergedRange(5, 1), QRect(1, 5, 1, 1));  // outside the grid: the cell alone
    g.setMergeCol(1, false);
    QCOMPARE(g.mergedRange(2, 1), QRect(1, 2, 1, 1));
    g.setMergeCol(1, true);

    // The views take what the questions worked out, and lose it again.
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    settle();
    QCOMPARE(g.cellRect(1, 1), g.cellRect(2, 1));
    QVERIFY(g.cellRect(1, 1).height() > g.cellRect(1, 0).height());
    g.setText(2, 1, "C");
    QCOMPARE(g.mergedRange(1, 1), QRect(1, 1, 1, 1));
    settle();
    QCOMPARE(g.cellRect(1, 1).height(), g.cellRect(1, 0).height());
}

void TstGrid::mergedHeadingsAndFrozenColumns() {
    Grid g;
    g.resize(360, 240);
    g.setCols(12);
    g.setRows(2);
    g.setFixedRows(2);
    g.setFixedCols(1);
    g.setFrozenCols(1);
    for (int c = 0; c < 12; ++c) g.setColWidth(c, 1200);  // 80 px
    g.setMergeCells(Grid::Merge::FixedOnly);
    g.setMergeRow(0, true);
    g.setMergeCol(0, true);
    g.setMergeCol(1, true);
    g.setText(0, 0, "SIRA");
    g.setText(1, 0, "SIRA");
    g.setText(0, 1, "AD SOYAD");
    g.setText(1, 1, "AD SOYAD");
    for (int c = 2; c < 12; ++c) {
        g.setText(0, c, c < 7 ? "HAFTALIK" : "TUTAR");
        g.setText(1, c, QString::number(c));
    }
    for (int i = 0; i < 30; ++i) g.addRow({QString::number(i + 1), "Ad " + QString::number(i), "x", "x"});
    g.addRow({"31", "Aynı", "", ""});
    g.addRow({"32", "Aynı", "", ""});

    QCOMPARE(g.mergedRange(0, 0), QRect(0, 0, 1, 2));  // SIRA over both heading rows
    QCOMPARE(g.mergedRange(1, 1), QRect(1, 0, 1, 2));  // frozen column's heading too
    QCOMPARE(g.mergedRange(0, 4), QRect(2, 0, 5, 1));  // HAFTALIK over five columns
    QCOMPARE(g.mergedRange(0, 9), QRect(7, 0, 5, 1));
    QCOMPARE(g.mergedRange(1, 4), QRect(4, 1, 1, 1));
    QCOMPARE(g.mergedRange(32, 1), QRect(1, 32, 1, 1));  // data cells do not merge with FixedOnly
    g.setMergeCells(Grid::Merge::Free);
    QCOMPARE(g.mergedRange(33, 1), QRect(1, 32, 1, 2));
    QCOMPARE(g.mergedRange(3, 2), QRect(2, 3, 1, 1));  // column 2 is not switched on
    g.setMergeCells(Grid::Merge::FixedOnly);

    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    settle();
    const QRect sira = g.cellRect(0, 0);
    QCOMPARE(sira, g.cellRect(1, 0));
    QCOMPARE(sira.height(), 2 * 16);
    QCOMPARE(g.cellAt(sira.center() + QPoint(0, 8)), Grid::CellPos({1, 0}));  // the cell itself, not the area

    // Scrolling sideways and down: fixed and frozen columns and heading rows stay put.
    const QRect frozenBefore = g.cellRect(5, 1);
    const QRect firstScrolling = g.cellRect(1, 2);
    QVERIFY(firstScrolling.isValid());
    QVERIFY(!g.cellRect(1, 11).isValid());
    g.showCell(25, 11);
    settle();
    const QRect frozenAfter = g.cellRect(25, 1);
    QCOMPARE(frozenAfter.left(), frozenBefore.left());
    QCOMPARE(g.cellRect(1, 1), g.cellRect(0, 1));
    QVERIFY(g.cellRect(25, 11).isValid());
    QVERIFY(!g.cellRect(1, 2).isValid());                           // scrolled away under the frozen columns
    QCOMPARE(g.cellRect(1, 11).left(), g.cellRect(25, 11).left());  // headings scroll with their columns
    QCOMPARE(g.cellRect(1, 11).top(), firstScrolling.top());
    QCOMPARE(g.cellRect(0, 0), sira);
    QVERIFY(g.topRow() > 2);
    QVERIFY(!g.rowIsVisible(2));
    QVERIFY(g.rowIsVisible(25));
    QVERIFY(g.rowIsVisible(0));
    QCOMPARE(g.cellAt(frozenAfter.center()), Grid::CellPos({25, 1}));
    keepScreenshot(&g, "grid-frozen-scrolled.png");
}

void TstGrid::hiddenRowsAndScrolling() {
    Grid g;
    g.resize(300, 200);
    g.setCols(2);
    g.setRows(1);
    for (int i = 0; i < 100; ++i) g.addRow({QString::number(i), "r"});
    g.setColWidth(0, 0);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    settle();
    QCOMPARE(g.cellRect(5, 0), QRect());  // a hidden column
    QCOMPARE(g.cellAt(g.cellRect(1, 1).center()), Grid::CellPos({1, 1}));

    for (int r = 1; r <= 50; ++r) g.setRowHeight(r, 0);
    settle();
    QCOMPARE(g.cellRect(10, 1), QRect());
    QVERIFY(!g.rowIsVisible(10));
    QCOMPARE(g.cellAt(g.cellRect(51, 1).center()), Grid::CellPos({51, 1}));

    g.setTopRow(80);
    settle();
    QCOMPARE(g.topRow(), 80);
    g.setRowHeight(10, 300);
    g.setTopRow(1);  // a hidden row: the next shown one comes to the top
    settle();
    QCOMPARE(g.topRow(), 10);
    QCOMPARE(g.cellRect(10, 1).height(), 20);

    // Keyboard moves skip hidden rows.
    g.setCurrentCell(10, 1);
    QTest::keyClick(g.focusProxy(), Qt::Key_Down);
    QCOMPARE(g.row(), 51);
    QTest::keyClick(g.focusProxy(), Qt::Key_Up);
    QCOMPARE(g.row(), 10);
    QTest::keyClick(g.focusProxy(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(g.row(), 100);
    settle();
    QVERIFY(g.rowIsVisible(100));
}

void TstGrid::largeFillShowsLastRow() {
    Grid g;
    g.resize(400, 300);
    g.setCols(4);
    g.setRows(1);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    for (int i = 0; i < 3000; ++i) {
        const int r = g.addRow({QString::number(i), "a", "b", "c"});
        g.setCurrentCell(r, 0);
        g.showCell(r, 0);
        if (i % 50 == 0) QCoreApplication::processEvents();
    }
    settle();
    QCOMPARE(g.row(), 3000);
    QVERIFY(g.rowIsVisible(3000));
    QVERIFY(!g.rowIsVisible(1));
    auto* view = g.findChild<QTableView*>("cells");
    QVERIFY(view);
    QCOMPARE(view->model()->rowCount(), 3001);

    g.clearRows();
    g.addRow({"only"});
    settle();
    QCOMPARE(view->model()->rowCount(), 2);
    QVERIFY(g.rowIsVisible(1));
}

void TstGrid::refillAndButtonOverCell() {
    Grid g;
    g.resize(300, 200);
    g.setCols(2);
    g.setRows(1);
    for (int i = 0; i < 200; ++i) g.addRow({QString::number(i), "r"});
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    g.setTopRow(100);
    settle();
    QCOMPARE(g.topRow(), 100);

    // Removing one row keeps the place; cutting back to the headings and refilling starts at the top.
    g.removeRow(150);
    settle();
    QCOMPARE(g.topRow(), 100);
    g.clearRows();
    for (int i = 0; i < 200; ++i) g.addRow({QString::number(i), "r"});
    settle();
    QCOMPARE(g.topRow(), 1);

    // A button placed over a cell, as the windows do for hover buttons, takes the clicks there.
    QSignalSpy clicked(&g, &Grid::clicked);
    auto* button = new QPushButton("+", &g);
    button->setGeometry(g.cellRect(3, 0));
    button->show();
    QSignalSpy pressed(button, &QPushButton::clicked);
    const QPoint p = g.cellRect(3, 0).center();
    QCOMPARE(g.childAt(p), button);
    QTest::mouseClick(g.childAt(p), Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(clicked.count(), 0);
}

void TstGrid::headingWordsGetSmallerRatherThanBroken_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("widthTwips");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("size");  // "grid", "smaller" or "floor"
    QTest::addColumn<int>("columns");   // the head's text in so many columns side by side, merged
    QTest::newRow("words that fit") << "ÖĞRENCİ NO" << 1500 << true << "grid" << 1;
    QTest::newRow("a class level over two lines") << "10. SINIF" << 600 << false << "grid" << 1;
    QTest::newRow("a word a little too wide") << "ÖĞRENCİ NO" << 800 << true << "smaller" << 1;
    QTest::newRow("SINIF in 480 twips") << "12. SINIF" << 480 << false << "smaller" << 1;
    QTest::newRow("too wide even at the floor") << "YERLEŞMEYEN" << 400 << true << "floor" << 1;
    QTest::newRow("empty") << "" << 300 << true << "grid" << 1;
    // A day over its six slots: each column is far too narrow, the merged head is not.
    QTest::newRow("a day over its slots") << "PAZARTESİ" << 250 << true << "grid" << 6;
    QTest::newRow("a day over two narrow slots") << "PAZARTESİ" << 450 << true << "smaller" << 2;
}

// A heading whose word is wider than its column is set smaller, by quarter points down to 6 pt, until the
// word fits as the grid paints it (3 pixels free at each side); the word breaks only at the floor.
void TstGrid::headingWordsGetSmallerRatherThanBroken() {
    QFETCH(QString, heading);
    QFETCH(int, widthTwips);
    QFETCH(bool, bold);
    QFETCH(QString, size);
    QFETCH(int, columns);
    Grid g;
    g.setFont(Fonts::font("Tahoma", 8.25));
    g.setRows(2);
    g.setCols(1 + columns);
    g.setMergeCells(Grid::Merge::FixedOnly);
    g.setMergeRow(0, true);
    QStringList heads{"SIRA"};
    for (int c = 0; c < columns; ++c) heads << heading;
    GridColumns::setHeadings(g, heads, Qt::AlignCenter, bold);
    g.setColWidth(0, 3000);
    for (int c = 1; c <= columns; ++c) g.setColWidth(c, widthTwips);
    g.setCellFontSize(0, 1, 7);  // a size left from before is replaced
    GridColumns::fitHeadingWords(g);
    QCOMPARE(g.cellFontSize(0, 0), 0.0);
    const double got = g.cellFontSize(0, 1);
    QCOMPARE(g.cellFontSize(0, columns), got);
    QFont f = g.font();
    f.setBold(bold);
    const double room = Text::twipsToPixels(widthTwips * columns) - 6;
    double widest = 0;
    for (const QString& w : heading.split(u' ', Qt::SkipEmptyParts)) {
        if (got > 0) f.setPointSizeF(got);
        widest = std::max(widest, QFontMetricsF(f).horizontalAdvance(w));
    }
    if (size == "grid") {
        QCOMPARE(got, 0.0);
        QVERIFY(widest <= room);
    } else if (size == "smaller") {
        QVERIFY(got >= 6 && got < 8.25);
        QVERIFY(widest <= room);
        f.setPointSizeF(got + 0.25);  // the largest size that fits
        double above = 0;
        for (const QString& w : heading.split(u' ', Qt::SkipEmptyParts))
            above = std::max(above, QFontMetricsF(f).horizontalAdvance(w));
        QVERIFY(above > room);
    } else {
        QCOMPARE(got, 6.0);
    }
}

void TstGrid::cellTextGetsSmallerRatherThanCut_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("widthTwips");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QString>("size");  // "grid", "smaller" (the largest that fits) or "floor"
    QTest::newRow("a slot that fits") << "1-2. DERS" << 834 << false << "grid";
    QTest::newRow("a slot a little too wide") << "11-12. DERS" << 834 << false << "smaller";
    QTest::newRow("a wrapping cell: its words fit") << "11-12. DERS" << 600 << true << "grid";
    QTest::newRow("a wrapping cell: a word too wide") << "PAZARTESİ" << 700 << true << "smaller";
    QTest::newRow("two lines, each fits") << "7-8.\r\nDERS" << 500 << false << "grid";
    QTest::newRow("two lines, one too wide") << "7-8.\r\n11-12. DERS" << 834 << false << "smaller";
    QTest::newRow("too wide even at the floor") << "CUMARTESİ 11-12. DERS" << 600 << false << "floor";
    QTest::newRow("empty") << "" << 300 << false << "grid";
}

// A cell whose text (each line, or each word where the grid wraps) is wider than its column is set smaller,
// by quarter points down to 6 pt, until it fits as the grid paints it (3 pixels free at each side); only
// the given column below the head row is touched.
void TstGrid::cellTextGetsSmallerRatherThanCut() {
    QFETCH(QString, text);
    QFETCH(int, widthTwips);
    QFETCH(bool, wrap);
    QFETCH(QString, size);
    Grid g;
    g.setFont(Fonts::font("Arial Narrow", 8.25));
    g.setWordWrap(wrap);
    g.setRows(2);
    g.setCols(2);
    g.setRowTexts(0, {"CUMARTESİ 11-12. DERS", "CUMARTESİ 11-12. DERS"});
    g.setRowTexts(1, {"CUMARTESİ 11-12. DERS", text});
    g.setColWidth(0, widthTwips);
    g.setColWidth(1, widthTwips);
    g.setCellFontSize(1, 1, 7);  // a size left from before is replaced
    GridColumns::fitCellText(g, 1);
    QCOMPARE(g.cellFontSize(0, 1), 0.0);
    QCOMPARE(g.cellFontSize(1, 0), 0.0);
    const double got = g.cellFontSize(1, 1);
    const double room = Text::twipsToPixels(widthTwips) - 6;
    const QStringList pieces = text.split(wrap ? QStringLiteral(" ") : QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const auto widest = [&](double points) {
        QFont f = g.font();
        if (points > 0) f.setPointSizeF(points);
        double w = 0;
        for (const QString& piece : pieces) w = std::max(w, QFontMetricsF(f).horizontalAdvance(piece));
        return w;
    };
    if (size == "grid") {
        QCOMPARE(got, 0.0);
        QVERIFY(widest(0) <= room);
    } else if (size == "smaller") {
        QVERIFY(got >= 6 && got < 8.25);
        QVERIFY(widest(got) <= room);
        QVERIFY(widest(got + 0.25) > room);
    } else {
        QCOMPARE(got, 6.0);
        QVERIFY(widest(6) > room);
    }
}

void TstGrid::screenshot() {
    Grid g;
    g.setFont(Fonts::font("Arial Narrow", 8.25));
    g.resize(640, 300);
    g.setCols(8);
    g.setRows(2);
    g.setFixedRows(2);
    g.setWordWrap(true);
    g.setMergeCells(Grid::Merge::FixedOnly);
    g.setMergeRow(0, true);
    for (int c = 0; c < 5; ++c) g.setMergeCol(c, true);
    const QStringList head0 = {"",       "SIRA",        "ÖĞRENCİ AD SOYAD", "SINIFI",
                               "ŞUBESİ", "DEVAMSIZLIK", "DEVAMSIZLIK",      "DEVAMSIZLIK"};
    const QStringList head1 = {"", "SIRA", "ÖĞRENCİ AD SOYAD", "SINIFI", "ŞUBESİ", "ÖZÜRLÜ", "ÖZÜRSÜZ", "TOPLAM"};
    g.setRowTexts(0, head0);
    g.setRowTexts(1, head1);
    g.setRowHeight(0, 300);
    g.setRowHeight(1, 300);
    const QList<int> widths = {400, 600, 2600, 1200, 1200, 1000, 1000, 1000};
    for (int c = 0; c < 8; ++c) {
        g.setColWidth(c, widths[c]);
        g.setCellAlignment(0, c, Qt::AlignCenter);
        g.setCellAlignment(1, c, Qt::AlignCenter);
        g.setCellFontBold(0, c, true);
        g.setCellFontBold(1, c, true);
    }
    g.setChecked(0, 0, false);
    const QStringList names = {"Çağrı Öztürk",  "İlkay Işık", "Şule Güneş",   "Ümit Ağaoğlu", "Gülşen Çelik",
                               "Oğuz Yıldırım", "Ayşe Doğan", "İsmail Şahin", "Özge Ünlü",    "Ilgın Kılıç"};
    for (int i = 0; i < names.size(); ++i) {
        const int r = g.addRow({"", QString::number(i + 1), names[i], QString("%1. SINIF").arg(9 + i % 4),
                                QString("%1 Şubesi").arg(QChar(u"ABCÇD"[i % 5])), QString::number(i % 3),
                                QString::number(i % 2), QString::number(i % 3 + i % 2)});
        g.setChecked(r, 0, i % 3 == 0);
        g.setColAlignment(1, Qt::AlignCenter);
        if (i % 4 == 1) g.setRowBackColor(r, QColor(192, 255, 192));
        if (i % 5 == 2) g.setRowForeColor(r, QColor(255, 0, 0));
    }
    for (int c = 5; c < 8; ++c) g.setColAlignment(c, Qt::AlignCenter);
    g.setCurrentCell(4, 2);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    settle();
    keepScreenshot(&g, "grid-heading-ticks-colours.png");
    QCOMPARE(g.mergedRange(0, 6), QRect(5, 0, 3, 1));
    QCOMPARE(g.mergedRange(1, 2), QRect(2, 0, 1, 2));
}

QTEST_MAIN(TstGrid)
#include "tst_grid.moc"
