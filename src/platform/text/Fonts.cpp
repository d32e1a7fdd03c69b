#include "Fonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRawFont>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <mutex>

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

// ---- The few bytes of a TrueType file that say how bold its face is ----

int be16(const QByteArray& d, int at) {
    return (quint8(d[at]) << 8) | quint8(d[at + 1]);
}
void setBe16(QByteArray& d, int at, int v) {
    d[at] = char(v >> 8);
    d[at + 1] = char(v);
}
// Where a table of at least `length` bytes starts, or -1.
int tableAt(const QByteArray& d, const char* tag, int length) {
    if (d.size() < 12) return -1;
    const int count = be16(d, 4);
    for (int i = 0; i < count; ++i) {
        const int entry = 12 + 16 * i;
        if (entry + 16 > d.size()) return -1;
        if (std::memcmp(d.constData() + entry, tag, 4) != 0) continue;
        const qint64 offset = (qint64(be16(d, entry + 8)) << 16) | be16(d, entry + 10);
        const qint64 size = (qint64(be16(d, entry + 12)) << 16) | be16(d, entry + 14);
        return size >= length && offset + length <= d.size() ? int(offset) : -1;
    }
    return -1;
}

bool sameOutlines(const QByteArray& a, const QByteArray& b) {
    const QRawFont ra(a, 100), rb(b, 100);
    if (!ra.isValid() || !rb.isValid()) return false;
    const QString sample = QStringLiteral("HOag");
    const QList<quint32> ga = ra.glyphIndexesForString(sample), gb = rb.glyphIndexesForString(sample);
    if (ga.size() != gb.size()) return false;
    for (qsizetype i = 0; i < ga.size(); ++i)
        if (ra.pathForGlyph(ga[i]) != rb.pathForGlyph(gb[i])) return false;
    return true;
}

// fonts-wine's Tahoma Bold carries the bold face's widths over the regular face's outlines, which print
// thin and spaced out. Marked as a medium face it is still the one Qt picks for bold Tahoma, and Qt
// then thickens the strokes itself: bold text keeps Windows' widths and looks bold, on screen and in
// the PDF. A bold face with outlines of its own is left as it is.
QByteArray thickenedIfThin(QByteArray bold, const QByteArray& regular) {
    const int os2 = tableAt(bold, "OS/2", 64), head = tableAt(bold, "head", 46);
    if (os2 < 0 || head < 0 || !sameOutlines(bold, regular)) return bold;
    setBe16(bold, os2 + 4, 500);                                     // usWeightClass: medium
    setBe16(bold, os2 + 62, (be16(bold, os2 + 62) & ~0x20) | 0x40);  // fsSelection: regular, not bold
    setBe16(bold, head + 44, be16(bold, head + 44) & ~0x01);         // macStyle: not bold
    return bold;
}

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
        if (file == family.regular)
            regular = data;
        else
            data = thickenedIfThin(data, regular);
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
    return f;
}

}  // namespace Fonts
