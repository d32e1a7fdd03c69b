#pragma once

#include <QFont>
#include <QString>

// The windows and reports name Windows fonts; these map them to faces made to the same metrics, so that
// a text that fits its designed box there fits it here.
namespace Fonts {

// Where Debian's fonts-wine keeps Tahoma, Tahoma Bold and MS Sans Serif (off fontconfig's path).
inline constexpr char kWineFontDir[] = "/usr/share/wine/fonts/";

// Loads the Windows-metric faces as application fonts and registers the substitutions with Qt.
// Call once at start, before any window or report is built; family() and font() call it themselves
// on first use, so that tests and benchmarks get the same faces as the program. A face whose file is
// missing falls back to DejaVu Sans, said once on stderr.
void install();

// install() from another folder; only a test of the fallback needs it. Only the first install counts.
void installFrom(const QString& folder);

// The installed family that stands for a Windows family name.
QString family(const QString& windowsFamily);

// A font of the given Windows family and point size, bold when asked.
QFont font(const QString& windowsFamily, double pointSize, bool bold = false);

}  // namespace Fonts
