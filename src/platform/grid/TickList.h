#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class Grid;
class QLabel;
class QWidget;

// The common list with a tick per row: a check box in one column of every data row and a tick-all
// box in its heading cell, a counter label "Seçilen: n", and buttons that work on the ticked rows,
// enabled while at least one row is ticked.
//
// The window keeps its own click handler (the name its design gives it) and hands the click on:
//     ticks_ = new TickList(GridDersOgretmen, LBLsecilen, {BtnDersSil});
//     void Frm::GridDersOgretmen_Click(int r, int c) { ticks_->click(r, c); }
//     ... after every refill of the list: ticks_->recount();
// A click on the heading box ticks all rows, or clears all when it shows ticked; on another heading
// cell it sorts by that column (generic ascending); on a row's box it turns that tick over. Then the
// counter and buttons follow. The current row stays where it was unless the options say otherwise.
class TickList : public QObject {
    Q_OBJECT
public:
    struct Options {
        int tickCol = 0;
        // Clicks do nothing while the list has no data row; otherwise the heading box still turns over.
        bool emptyListIgnoresClicks = true;
        // A click on a row's box makes that row the current one.
        bool tickMakesRowCurrent = true;
        // A click on a heading cell makes its column the current one before the sort.
        bool headingClickSetsColumn = false;
    };

    TickList(Grid* grid, QLabel* counter, QList<QWidget*> buttons, Options options);
    TickList(Grid* grid, QLabel* counter, QList<QWidget*> buttons) : TickList(grid, counter, buttons, Options()) {}

    // What a click does with the cell under the mouse (−1 outside the cells); then recount().
    void click(int row, int col);
    // Counts the ticked rows: the counter shows "Seçilen: n", the buttons are enabled when n > 0.
    void recount();
    // The number of ticked data rows, and the ticked data rows from the top.
    int count() const;
    QList<int> tickedRows() const;

    // For a list whose tick-all box follows its rows: the box of a list with data rows shows ticked
    // exactly while every data row is ticked, so that it never stands ticked over rows an action left
    // clear and its next click ticks them all. An empty list keeps what it shows. (The common tick list
    // keeps the box as its last click left it: a refill with clear rows leaves it ticked.)
    static void followRows(Grid& grid, int tickCol = 0);

    // A right-aligned counter label that reads "Seçilen:" until the first count.
    static QLabel* makeCounter(QWidget* parent, const char* name);

private:
    Grid* grid_;
    QPointer<QLabel> counter_;
    QList<QPointer<QWidget>> buttons_;
    Options options_;
};
