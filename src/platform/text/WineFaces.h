#pragma once

#include <QByteArray>

// Mends for the faces of Debian's fonts-wine (Tahoma, Tahoma Bold), made to a font file's bytes before Qt
// gets them. Each leaves a file it does not recognise as it is.
namespace WineFaces {

// The file draws İ as a bare stem at the left of the serifed I's width, which leaves a gap after it
// ("Sİ L"); it becomes the serifed I with the dot above, as on Windows. The width stays.
QByteArray withDottedCapitalI(QByteArray face);

// The bold file carries the bold widths over the regular outlines, which print thin and spaced out.
// Marked as a medium face it is still the one Qt picks for bold, and Qt then thickens the strokes
// itself: bold text keeps the bold widths and looks bold, on screen and in the PDF. A bold face with
// outlines of its own is left as it is.
QByteArray thickenedIfThin(QByteArray bold, const QByteArray& regular);

}  // namespace WineFaces
