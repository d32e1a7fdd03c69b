#pragma once

#include <QColor>
#include <QLabel>
#include <QPushButton>

#include "grid/Grid.h"
#include "widgets/CaptionedFrame.h"

// Named labels and buttons, made as the windows' designs give them.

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

// A captioned frame that holds a part of a window.
inline CaptionedFrame* makeFrame(QWidget* parent, const char* name, const QString& caption) {
    auto* f = new CaptionedFrame(caption, parent);
    f->setObjectName(QString::fromUtf8(name));
    return f;
}

inline Grid* makeGrid(QWidget* parent, const char* name) {
    auto* g = new Grid(parent);
    g->setObjectName(QString::fromUtf8(name));
    return g;
}

