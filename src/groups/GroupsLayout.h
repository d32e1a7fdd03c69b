#pragma once

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "text/Fonts.h"
#include "widgets/Controls.h"

// Small helpers shared by the lesson-choice and group planning windows.

// The dark blue of the text boxes and hints (#0000C0), the dark green of the green-rows hint.
inline const QColor kTextBlue{0x00, 0x00, 0xC0};
inline const QColor kHintGreen{0x00, 0x40, 0x00};

// A display text box: what is typed into it is never read.
inline QLineEdit* makeTextBox(QWidget* parent, const char* name, const QColor& color = {},
                              const QFont& font = QFont()) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(QString::fromUtf8(name));
    if (font != QFont()) t->setFont(font);
    if (color.isValid()) {
        QPalette p = t->palette();
        p.setColor(QPalette::Text, color);
        t->setPalette(p);
    }
    return t;
}

// A hint line: bold Arial Narrow in its colour, broken into lines where its box is too narrow.
inline QLabel* makeHint(QWidget* parent, const char* name, const QString& text, const QColor& color = {}) {
    QLabel* l = makeLabel(parent, name, text, color);
    l->setFont(Fonts::font(QStringLiteral("Arial Narrow"), 8.25, true));
    l->setWordWrap(true);
    return l;
}

// A read-only list: Arial Narrow (class levels, branches and names fit their narrow columns), a heading
// row of the given height with the headings centred and bold (long ones broken into lines), rows
// selected whole, a vertical scroll bar.
inline void setUpChoiceList(Grid& g, int headingTwips, const QStringList& headings, double points = 8.25) {
    g.setFont(Fonts::font(QStringLiteral("Arial Narrow"), points));
    g.setRows(1);
    g.setCols(int(headings.size()));
    g.setEditable(Grid::Editing::None);
    g.setScrollBars(Grid::ScrollBars::Vertical);
    g.setSelectionMode(Grid::Selection::ByRow);
    g.setWordWrap(true);
    g.setRowHeight(0, headingTwips);
    GridColumns::setHeadings(g, headings);
}

// Spreads a list's width over its columns by their shares, each rounded to a whole twip (halves to
// the even one), less `fitMargin`, or `barMargin` while the rows do not all fit and the scroll bar
// shows; a heading whose word is wider than its column is set smaller.
inline void spreadChoiceColumns(Grid& g, const QList<int>& shares, int headingTwips, int fitMargin, int barMargin) {
    const int row = g.defaultRowHeight();
    GridColumns::spread(g, shares, GridColumns::scrollBarMargin(g, row, headingTwips - row, fitMargin, barMargin),
                        GridColumns::Rounding::HalfEven);
    GridColumns::fitHeadingWords(g);
}
