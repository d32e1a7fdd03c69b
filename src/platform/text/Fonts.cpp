#include "Fonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <mutex>

#include "WineFaces.h"

namespace Fonts {

namespace {

// Arial, Arial Narrow, Times New Roman and Courier New have metric-compatible Liberation faces on
// fontconfig's path; Tahoma and MS Sans Serif come from fonts-wine's files.
struct Mapping {
    const char* windows;
    const char* installed;
};
constexpr Mapping kLiberation[] = {
    {"Arial", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
};

// A Windows family and its files: the regular face, then the bold one where there is one. A family is
// used only when all of its files load.
struct Family {
    const char* name;
    const char* regular;
    const char* bold;
};
constexpr Family kWineFamilies[] = {
    {"Tahoma", "tahoma.ttf", "tahomabd.ttf"},
    {"MS Sans Serif", "ms_sans_serif.ttf", nullptr},
};

const QString kFallback = QStringLiteral("DejaVu Sans");

std::mutex g_mutex;
bool g_installed = false;
QString g_tahoma = kFallback;
QString g_msSansSerif = kFallback;

// Adds the family's files as application fonts; the paths it could not load.
QStringList load(const QDir& dir, const Family& family) {
    const QString name = QString::fromLatin1(family.name);
    QStringList missing;
    QList<int> ids;
    QByteArray regular;
    for (const char* file : {family.regular, family.bold}) {
        if (!file) continue;
        const QString path = dir.filePath(QString::fromLatin1(file));
        QFile f(path);
        QByteArray data = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        data = WineFaces::withWindowsLineHeight(WineFaces::withoutBitmapStrikes(WineFaces::withDottedCapitalI(data)));
        if (file == family.regular)
            regular = data;
        else
            data = WineFaces::thickenedIfThin(data, regular);
        const int id = data.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(data);
        if (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(name)) {
            ids << id;
            continue;
        }
        missing << path;
        if (id >= 0) QFontDatabase::removeApplicationFont(id);
    }
    // Half a family would mix faces of two metrics: all of it falls back.
    if (!missing.isEmpty())
        for (int id : ids) QFontDatabase::removeApplicationFont(id);
    return missing;
}

void installLocked(const QString& folder) {
    if (g_installed || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    g_installed = true;
    const QDir dir(folder);
    QStringList missing, fallen;
    for (const Family& f : kWineFamilies) {
        const QString name = QString::fromLatin1(f.name);
        const QStringList m = load(dir, f);
        (name == QLatin1String("Tahoma") ? g_tahoma : g_msSansSerif) = m.isEmpty() ? name : kFallback;
        if (m.isEmpty()) continue;
        missing << m;
        fallen << name;
        // For code that names the Windows family in a QFont of its own.
        QFont::insertSubstitution(name, kFallback);
    }
    if (!missing.isEmpty()) {
        const QByteArray line =
            QStringLiteral(
                "Ulvenra: yazı tipi dosyası okunamadı: %1. %2 yerine %3 kullanılıyor; "
                "metinler kutularına sığmayabilir (fonts-wine paketini kurun).\n")
                .arg(missing.join(QStringLiteral(", ")), fallen.join(QStringLiteral(" ve ")), kFallback)
                .toLocal8Bit();
        std::fputs(line.constData(), stderr);
        std::fflush(stderr);
    }
    for (const auto& m : kLiberation)
        QFont::insertSubstitution(QString::fromLatin1(m.windows), QString::fromLatin1(m.installed));
}

}  // namespace

void install() {
    installFrom(QString::fromLatin1(kWineFontDir));
}

void installFrom(const QString& folder) {
    const std::lock_guard<std::mutex> lock(g_mutex);
    installLocked(folder);
}

QString family(const QString& windowsFamily) {
    {
        const std::lock_guard<std::mutex> lock(g_mutex);
        installLocked(QString::fromLatin1(kWineFontDir));
        if (windowsFamily.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0) return g_tahoma;
        if (windowsFamily.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0) return g_msSansSerif;
    }
    for (const auto& m : kLiberation)
        if (windowsFamily.compare(QLatin1String(m.windows), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(m.installed);
    return windowsFamily;
}

QFont font(const QString& windowsFamily, double pointSize, bool bold) {
    QFont f(family(windowsFamily));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    // Fitted to the pixel grid, the accents of Tahoma's capitals rise a pixel above its ascent at some screen
    // sizes (10 pixels, and 9, 10, 12 and 14 in bold) and are cut at the top of a box; drawn as designed they
    // stay inside the line.
    if (windowsFamily.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0)
        f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

}  // namespace Fonts
