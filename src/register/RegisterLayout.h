#pragma once

#include <QMdiArea>
#include <QWidget>
#include <initializer_list>

#include "AnaFrm.h"
#include "grid/Grid.h"
#include "text/Text.h"
#include "widgets/Controls.h"
#include "widgets/Twips.h"

// Small helpers for building the register's windows as their designs give them: positions and sizes
// in twips within the parent.

// Spreads a list's width over its columns by their shares, each rounded to a whole twip; the margin
// leaves room for a vertical scroll bar when the rows do not all fit.
inline void spreadColumns(Grid& g, std::initializer_list<int> parts) {
    int total = 0;
    for (int p : parts) total += p;
    const bool allRowsFit = heightTwips(&g) >= g.rows() * 300;
    const double u = double(widthTwips(&g) - (allRowsFit ? 30 : 300)) / total;
    int c = 0;
    for (int p : parts) g.setColWidth(c++, int(Text::roundHalfEven(p * u)));
}

// A small window of the register opens at the top left corner of the main window's free area.
inline void placeAtMainTopLeft(QWidget* w) {
    AnaFrm* main = AnaFrm::instance();
    if (main && main->isVisible() && main->mdiArea()) w->move(main->mdiArea()->mapToGlobal(QPoint(0, 0)));
}
