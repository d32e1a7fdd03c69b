/*
 * Places and measures widgets in twips, converting through Text on the way in and out. The setters
 * for one edge or size pass the widget's other pixel values back unchanged, so these don't go
 * through a conversion.
 */
#pragma once

#include <QWidget>
#include <algorithm>

#include "text/Text.h"

// Geometry of controls within their parent, in twips (15 twips = 1 pixel), as the windows' designs give it.

inline void placeTwips(QWidget* w, int left, int top, int width, int height) {
    // Positions may be negative, which puts a control partly outside its parent; a negative width
    // or height is taken as 0.
    w->setGeometry(Text::twipsToPixels(left), Text::twipsToPixels(top), Text::twipsToPixels(std::max(width, 0)),
                   Text::twipsToPixels(std::max(height, 0)));
}
inline int leftTwips(const QWidget* w) { return Text::pixelsToTwips(w->x()); }
inline int topTwips(const QWidget* w) { return Text::pixelsToTwips(w->y()); }
inline int widthTwips(const QWidget* w) { return Text::pixelsToTwips(w->width()); }
inline int heightTwips(const QWidget* w) { return Text::pixelsToTwips(w->height()); }
inline void setHeightTwips(QWidget* w, int height) { w->resize(w->width(), Text::twipsToPixels(std::max(height, 0))); }
inline void setWidthTwips(QWidget* w, int width) { w->resize(Text::twipsToPixels(std::max(width, 0)), w->height()); }
inline void setTopTwips(QWidget* w, int top) { w->move(w->x(), Text::twipsToPixels(top)); }
inline void setLeftTwips(QWidget* w, int left) { w->move(Text::twipsToPixels(left), w->y()); }
