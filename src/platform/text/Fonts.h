#pragma once

#include <QFont>
#include <QString>

// The windows and reports name Windows fonts; these map them to fonts a Debian machine has.
namespace Fonts {

// Registers the substitutions with Qt (Tahoma, Arial, Arial Narrow, Times New Roman). Call once at start.
void install();

// The installed family that stands for a Windows family name.
QString family(const QString& windowsFamily);

// A font of the given Windows family and point size, bold when asked.
QFont font(const QString& windowsFamily, double pointSize, bool bold = false);

}  // namespace Fonts
