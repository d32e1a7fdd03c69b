#include "Fonts.h"

namespace Fonts {

namespace {
struct Mapping {
    const char* windows;
    const char* installed;
};
constexpr Mapping kMappings[] = {
    {"Tahoma", "DejaVu Sans"},
    {"MS Sans Serif", "DejaVu Sans"},
    {"Arial", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
};
}  // namespace

void install() {
    for (const auto& m : kMappings) QFont::insertSubstitution(QString::fromLatin1(m.windows), QString::fromLatin1(m.installed));
}

QString family(const QString& windowsFamily) {
    for (const auto& m : kMappings)
        if (windowsFamily.compare(QLatin1String(m.windows), Qt::CaseInsensitive) == 0) return QString::fromLatin1(m.installed);
    return windowsFamily;
}

QFont font(const QString& windowsFamily, double pointSize, bool bold) {
    QFont f(family(windowsFamily));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

}  // namespace Fonts
