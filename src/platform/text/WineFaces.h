#pragma once

#include <QByteArray>

// Mends for the faces of Debian's fonts-wine (Tahoma, Tahoma Bold), made to a font file's bytes before Qt
// gets them. Each leaves a file it does not recognise as it is.
namespace WineFaces {

// The file draws İ as a bare stem at the left of the serifed I's width, which leaves a gap after it
// ("Sİ L"); it becomes the serifed I with the dot above, as on Windows. The width stays.
QByteArray withDottedCapitalI(QByteArray face);

// The file carries bitmaps for some small sizes with line metrics of their own (an ascent of 9 pixels at
// 11, the size of 8.25 pt on screen): FreeType takes those at those sizes, and capitals' accents were cut
// at the top of a box. Only faces with outlines lose them; the outlines serve every size.
QByteArray withoutBitmapStrikes(QByteArray face);

// The file asks for its typographic line (ascent 0.76 em, a line of 1.0 em), lower than the line Windows
// gives Tahoma (its Windows ascent and descent, 1.21 em): capitals' accents were cut at the top of a
// box and lines crowded, and more lines fitted a box here than there. The Windows line is used.
QByteArray withWindowsLineHeight(QByteArray face);

// The bold file carries the bold widths over the regular outlines, which print thin and spaced out.
// Marked as a medium face it is still the one Qt picks for bold, and Qt then thickens the strokes
// itself: bold text keeps the bold widths and looks bold, on screen and in the PDF. A bold face with
// outlines of its own is left as it is.
QByteArray thickenedIfThin(QByteArray bold, const QByteArray& regular);

}  // namespace WineFaces
