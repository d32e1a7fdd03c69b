#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "ReportStyle.h"

class QPainter;

// How a text sits in its box on the page: the lines it breaks into, the height they need and their
// painting. The layout of pages (growing labels) and the painting share it, so that a label grows by
// exactly the lines that are painted.
//
// Lines break at the text's own line breaks ("\r\n", "\r" or "\n"), and, when the format wraps, between
// words where a line would be wider than the box; a word that is wider than the box by itself breaks
// inside the word, as many times as it takes. The room kept free at the sides gives way first to a word
// that would otherwise break. So a head 292 twips wide at 5 points shows "14.10.2019" on two lines
// ("14.10" over ".2019") instead of a cut-off middle, and "ÖĞRENCİ NO" in a narrow bold head breaks
// inside "ÖĞRENCİ" and shows all its letters.
// A text higher than its box starts at the box's top whatever its vertical alignment, and what does not
// fit is left off at the bottom only, by whole lines: no line is painted sliced through. A line counts as
// fitting when its ink does: the foot of a line below its letters (the descent, where only "ğ", "ş", "ç",
// "y" or a comma reach) may fall outside the box, as a box made for one line of Tahoma on Windows holds it
// although the line is taller than the box.
//
// Sizes are twips throughout; fonts are made with a pixel size of 20 per point, so that a painter scaled
// from twips to its device draws them at their size.
namespace ReportText {

// Room left free inside a box on the left and on the right of a text (less for a word that needs it).
constexpr double kSideRoom = 30;

// The font of a format and its metrics, made once per look.
const QFont& font(const TextFormat& format);
const QFontMetricsF& metrics(const TextFormat& format);

// The lines of a text in a box of that width (the side room is taken off here).
QStringList lines(const QString& text, const TextFormat& format, double boxWidth);
// The height the text's lines need in a box of that width (0 for an empty text).
double height(const QString& text, const TextFormat& format, double boxWidth);

// How a text sits in a box of that size (the box as the item has it; a turned text stands in it turned):
// the height its lines need, whether a line runs wider than the room the box gives (a text that does not
// wrap), and whether a word had to break where no break is allowed (inside the word).
struct Fit {
    double height = 0;  // the lines' height
    double ink = 0;     // from the top of the first line to the lowest ink of the last one
    double room = 0;    // the height the box gives them (its width for a turned text)
    bool tooWide = false;
    bool wordBroken = false;
    // A line would be left off or its letters cut at the foot of the box.
    bool tooHigh() const { return ink > room + 1; }
    // Whole: every line inside the box, no word broken.
    bool whole() const { return !tooWide && !wordBroken && !tooHigh(); }
};
Fit fit(const QString& text, const TextFormat& format, const QSizeF& box);

// The largest size, from the format's own down to `floorPoints` in half points, at which the text
// fits the box whole (see Fit); the floor when it fits at none.
double fittedSize(const QString& text, const TextFormat& format, const QSizeF& box, double floorPoints);

// Paints the text in its box: placed by the format's alignment, turned by its angle (the box is then
// taken turned with it), clipped to the box.
void draw(QPainter& painter, const QRectF& box, const QString& text, const TextFormat& format);

}  // namespace ReportText
