#pragma once

// Drawing helpers shared by the tab strip and the frame. There is no visual-styles theme on this
// platform, so every helper draws the plain way: colours come from the widget's palette, text and
// edges from QPainter.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include "Quenvar.h"

class QFont;
class QPainter;
class QPalette;
class QWidget;

namespace modThemeDrawing {

// Text format flags (the values hosts know from the Windows text functions).
enum TextFlag : int {
    Center = 0x1,
    Right = 0x2,
    WordBreak = 0x10,
    SingleLine = 0x20,
    RtlReading = 0x20000,
    WordEllipsis = 0x40000,
};

// Whether the system predates the themed look; never on this platform.
QUENVAR_EXPORT bool IsPreVista();

// The widget under the mouse cursor and the cursor's position in it (pos may be null).
QUENVAR_EXPORT QWidget* WindowUnderCursor(QPoint* pos = nullptr);

// The colour an OLE colour stands for; system colours are taken from the palette. An invalid QColor
// for a value that names no colour (kNoColor included).
QUENVAR_EXPORT QColor ThemeColor(Quenvar::OleColor colour, const QPalette& palette);

// The width of the text as drawn with the flags inside the bounds (word-wrapped at the bounds' width
// with WordBreak; single line otherwise, at its full width unless WordEllipsis cuts it to the bounds).
// height, when given, receives the text's height.
QUENVAR_EXPORT int MeasureText(const QFont& font, const QString& text, int flags, const QRect& bounds,
                               int* height = nullptr);

// Draws the text into the rectangle, top-aligned, with the flags, in the colour (clipped to the rectangle,
// but for accents that rise above it).
// A single line that does not fit ends in "..." after its last whole word with WordEllipsis.
QUENVAR_EXPORT void DrawThemedText(QPainter& painter, const QString& text, const QColor& colour, int flags,
                                   const QRect& rect);

// The text cut after its last whole word that fits, followed by "..."; the text itself when it fits.
QUENVAR_EXPORT QString ElideAtWord(const QFont& font, const QString& text, int width);

// An etched rectangle: the group-box edge of the frame.
QUENVAR_EXPORT void DrawFramePart(QPainter& painter, const QRect& rect, const QPalette& palette);

}  // namespace modThemeDrawing
