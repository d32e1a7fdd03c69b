#pragma once

#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QWidget>
#include <initializer_list>

#include "AnaFrm.h"
#include "grid/Grid.h"
#include "text/Text.h"

// Small helpers for building the register's windows as their designs give them: positions and sizes
// in twips within the parent.

inline void placeTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Text::twipsToPixels(left), Text::twipsToPixels(top), Text::twipsToPixels(std::max(width, 0)),
                   Text::twipsToPixels(std::max(height, 0)));
}
inline int topTwips(const QWidget* w) {
    return Text::pixelsToTwips(w->y());
}
inline int widthTwips(const QWidget* w) {
    return Text::pixelsToTwips(w->width());
}
inline int heightTwips(const QWidget* w) {
    return Text::pixelsToTwips(w->height());
}
inline void setHeightTwips(QWidget* w, int height) {
    w->resize(w->width(), Text::twipsToPixels(std::max(height, 0)));
}
inline void setTopTwips(QWidget* w, int top) {
    w->move(w->x(), Text::twipsToPixels(top));
}

// A label that shows its text as it is (no markup), with an optional colour and bold type.
inline QLabel* makeLabel(QWidget* parent, const char* name, const QString& text = {}, const QColor& color = {},
                         bool bold = false) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setObjectName(QString::fromUtf8(name));
    if (color.isValid()) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, color);
        l->setPalette(p);
    }
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

inline QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, bool bold = false) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromUtf8(name));
    if (bold) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
    return b;
}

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
