/*
 * Turns files, bytes, bitmaps and icons into images scaled once, when stored, and hands them out
 * or paints them by key. AddImage and AddAlphaIcon decode their source and pass it through
 * createScaledBitmap into images_, so the stored images share one premultiplied format. Reading
 * goes through GetImage, which returns a QImage by value. The position within an animation lives
 * apart, in frameSteps_, and moves only when GetImage is called with useGifDirection.
 * AlphaRenderTo and HighLight build a temporary surface, fade it with applyConstantAlpha and then
 * blend it.
 */
#include "cGDIPCache.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>
#include <cmath>

namespace {

const char kScaledFailure[] = "unable to create scaled Img-Resource";
const char kNoAlphaIcon[] = "the Icon-Resource doesn't contain any 32Bit-Alpha-Icons";
// Bounds frameSteps_, whose rows are never dropped; a key that finds the table full stays at frame
// 0.
constexpr int kFrameStepRows = 256;

// All frames of an image file's bytes, in order; empty when they decode to nothing.
QVector<QImage> decodeFrames(const QByteArray& bytes, bool allFrames) {
    QVector<QImage> frames;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    while (true) {
        const QImage frame = reader.read();
        if (frame.isNull()) break;
        frames << frame;
        // A format without animation support gives just its first image, even when allFrames is
        // set.
        if (!allFrames || !reader.supportsAnimation() || !reader.canRead()) break;
    }
    return frames;
}

// One 32-bit image of an icon file: PNG data, or a DIB whose height counts the mask too.
QImage decodeIconImage(const QByteArray& data) {
    if (data.startsWith("\x89PNG")) return QImage::fromData(data, "PNG");
    if (data.size() < 40) return {};
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const quint32 headerSize = qFromLittleEndian<quint32>(p);
    const qint32 width = qFromLittleEndian<qint32>(p + 4);
    // The stored height covers the colour rows and the mask rows, so a 32 x 32 image says 64.
    const qint32 height = qFromLittleEndian<qint32>(p + 8) / 2;
    const quint16 bits = qFromLittleEndian<quint16>(p + 14);
    if (bits != 32 || width <= 0 || height <= 0 || width > 1024 || height > 1024 || headerSize < 40) return {};
    const qint64 rowBytes = qint64(width) * 4;
    // Computed in 64 bits so that a huge header size cannot wrap around. A 32 x 32 image with a
    // 40-byte header needs 40 + 128 * 32 = 4136 bytes; the mask after them is not read. Rows of
    // 4-byte pixels need no padding.
    if (qint64(headerSize) + rowBytes * height > qint64(data.size())) return {};
    QImage image(width, height, QImage::Format_ARGB32);
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        const uchar* row = p + headerSize + rowBytes * (height - 1 - y);  // rows run bottom-up
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const uchar* px = row + 4 * x;
            // The bytes lie in the order blue, green, red, alpha, and the alpha is not
            // premultiplied, hence Format_ARGB32 here.
            out[x] = qRgba(px[2], px[1], px[0], px[3]);
            anyAlpha = anyAlpha || px[3] != 0;
        }
    }
    // An image whose alpha is all zero carries no alpha: show it opaque.
    if (!anyAlpha)
        for (int y = 0; y < height; ++y) {
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) out[x] |= 0xFF000000u;
        }
    return image;
}

// Multiplies every premultiplied pixel by a/255: the constant opacity of a blend.
void applyConstantAlpha(QImage& image, int a) {
    if (a >= 255) return;
    for (int y = 0; y < image.height(); ++y) {
        auto* px = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = px[x];
            // All four channels shrink together, because in a premultiplied pixel no colour may
            // exceed the alpha. With a = 127, (200, 100, 0, 255) becomes (99, 49, 0, 127),
            // fractions being cut off.
            px[x] = qRgba(qRed(c) * a / 255, qGreen(c) * a / 255, qBlue(c) * a / 255, qAlpha(c) * a / 255);
        }
    }
}

// Replaces the painter's own opacity and composition mode for this one draw, so that only the
// alpha already in the surface counts; save and restore give the caller its settings back.
void blend(QPainter& painter, int x, int y, const QImage& surface) {
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(1);
    painter.drawImage(QPoint(x, y), surface);
    painter.restore();
}

}  // namespace

// The language makes the construction thread-safe, but the methods take no lock, so calls from
// several threads must not overlap.
cGDIPCache& cGDIPCache::shared() {
    static cGDIPCache cache;
    return cache;
}

// Rounds down: 0.5 gives 127.5 and so 127. Values below 0 or above 1 end at 0 or 255.
int cGDIPCache::blendAlpha(double alpha) {
    return qBound(0, int(std::floor(255 * alpha)), 255);
}

// The pointer refers into images_ and holds only until the next insert or removal; needImage
// therefore copies the image before returning it.
const QImage* cGDIPCache::find(const QString& key) const {
    const auto it = images_.constFind(fold(key));
    return it == images_.constEnd() ? nullptr : &it.value();
}

bool cGDIPCache::Exists(const QString& key) const {
    return find(key) != nullptr;
}

void cGDIPCache::Remove(const QString& key) {
    images_.remove(fold(key));
}

QByteArray cGDIPCache::readFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw QuenvarError(QuenvarError::LibraryError,
                           QStringLiteral("cannot read the file %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

// Stretches the source to exactly the given size without keeping its proportions. A null source is
// no failure: it gives a fully transparent image of that size.
QImage cGDIPCache::createScaledBitmap(const QImage& source, int width, int height) {
    if (width <= 0 || height <= 0) throw QuenvarError(QuenvarError::LibraryError, QString::fromLatin1(kScaledFailure));
    QImage scaled(width, height, QImage::Format_ARGB32_Premultiplied);
    if (scaled.isNull()) throw QuenvarError(QuenvarError::LibraryError, QString::fromLatin1(kScaledFailure));
    // A new QImage holds undefined pixels, which would show through wherever the source is
    // transparent or missing.
    scaled.fill(Qt::transparent);
    if (!source.isNull()) {
        QPainter p(&scaled);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRect(0, 0, width, height), source, source.rect());
    }
    return scaled;
}

void cGDIPCache::AddImage(const QString& key, const QVariant& source, int w, int h, bool cacheMultiFrames) {
    // Happens before the source is read, so when reading or scaling throws, the key is left
    // without an image.
    Remove(key);
    QVector<QImage> frames;
    switch (source.typeId()) {
        case QMetaType::QImage:
            frames << source.value<QImage>();
            break;
        case QMetaType::QPixmap:
            frames << source.value<QPixmap>().toImage();
            break;
        case QMetaType::QIcon:
            // An icon has no single size of its own: a side of 0 or less comes back as 64, which
            // the lines below then take over.
            frames << GetImageFromHIcon(source.value<QIcon>(), w, h);
            break;
        case QMetaType::QString:
            frames = decodeFrames(readFileBytes(source.toString()), cacheMultiFrames);
            break;
        case QMetaType::QByteArray:
            frames = decodeFrames(source.toByteArray(), cacheMultiFrames);
            break;
        default:
            break;
    }
    // A null bitmap or icon counts as no image. Like undecodable bytes or an unsupported source
    // type, it stores a transparent image if both sizes were given, and otherwise throws in
    // createScaledBitmap because a side stays 0.
    if (!frames.isEmpty() && frames.first().isNull()) frames.clear();
    const QImage decoded = frames.isEmpty() ? QImage() : frames.first();
    // Each side falls back by itself: a 100 x 50 image asked for with width 40 and height 0 is
    // stored as 40 x 50.
    if (w <= 0) w = decoded.width();
    if (h <= 0) h = decoded.height();
    const int sw = decoded.width(), sh = decoded.height();
    images_.insert(fold(key), createScaledBitmap(decoded, w, h));
    if (cacheMultiFrames && !decoded.isNull()) {
        // The first frame is stored twice, under the plain key and under number 0, so FrameCount
        // includes it.
        for (int f = 0; f < frames.size(); ++f) {
            // Every frame is drawn from the first frame's rectangle, as the decoder reports one size.
            const QImage frame = frames[f].copy(0, 0, sw, sh);
            images_.insert(fold(key + u'|' + QString::number(f)), createScaledBitmap(frame, w, h));
        }
    }
}

void cGDIPCache::AddAlphaIcon(const QString& key, const QVariant& source, int w, int h) {
    QByteArray bytes;
    if (source.typeId() == QMetaType::QString)
        bytes = readFileBytes(source.toString());
    else if (source.typeId() == QMetaType::QByteArray)
        bytes = source.toByteArray();
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const int count = bytes.size() > 4 ? p[4] : 0;
    QHash<int, int> bySize;  // width -> entry offset
    // The directory starts at byte 6 with 16 bytes per entry. Reading stops at an entry the data
    // cuts short; of several 32-bit entries with one width, the first is kept.
    for (int i = 0; i < count; ++i) {
        const int entry = 6 + 16 * i;
        if (entry + 16 > bytes.size()) break;
        if (p[entry + 6] != 32) continue;
        // The width is a single byte, in which 0 means 256.
        const int width = p[entry] == 0 ? 256 : p[entry];
        if (!bySize.contains(width)) bySize.insert(width, entry);
    }
    int selected = -1, s = 1;
    // Walks up to the wanted width, remembering the last entry passed. With entries of 16 and 32,
    // w = 20 selects 16 and stops at s = 20; w = 10 passes none and throws below.
    for (; s <= 256; ++s) {
        if (bySize.contains(s)) selected = bySize.value(s);
        if (s >= w) break;
    }
    // A width above 256 lets the loop run out with s at 257.
    s = qMin(s, 256);
    if (selected < 0) throw QuenvarError(QuenvarError::LibraryError, QString::fromLatin1(kNoAlphaIcon));
    const quint32 offset = qFromLittleEndian<quint32>(p + selected + 12) & 0xFFFFFFu;
    // An offset past the data, or an image that cannot be decoded, leaves the surface transparent
    // rather than throwing.
    QImage icon = offset < quint32(bytes.size()) ? decodeIconImage(bytes.mid(offset)) : QImage();
    QImage surface(s, s, QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::transparent);
    if (!icon.isNull()) {
        QPainter painter(&surface);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QRect(0, 0, s, s), icon);
    }
    const QString folded = fold(key);
    // Unlike AddImage, this does not replace: the caller must Remove a key before storing it
    // again.
    if (images_.contains(folded))
        throw QuenvarError(457, QStringLiteral("This key is already associated with an element of this collection"));
    images_.insert(folded, createScaledBitmap(surface, w, h));
}

// Counts up to the first missing number, so an image stored without its frames gives 0.
int cGDIPCache::FrameCount(const QString& key) const {
    int n = 0;
    while (Exists(key + u'|' + QString::number(n))) ++n;
    return n;
}

QImage cGDIPCache::needImage(const QString& key, bool) {
    const QImage* image = find(key);
    if (!image)
        throw QuenvarError(QuenvarError::InvalidArgument,
                           QStringLiteral("no image is stored under the key \"%1\"").arg(key));
    return *image;
}

// The first call for a key answers 0 in both directions. With three frames, ">" then gives 1, 2, 0
// and "<" gives 2, 1, 0. Since the direction is part of the row's key, the two keep separate
// positions.
int cGDIPCache::nextGifFrame(const QString& keyWithDirection) {
    for (FrameStep& row : frameSteps_) {
        if (row.key != keyWithDirection) continue;
        row.current += keyWithDirection.endsWith(u'>') ? 1 : -1;
        if (row.current > row.last) row.current = 0;
        if (row.current < 0) row.current = row.last;
        return row.current;
    }
    if (frameSteps_.size() < kFrameStepRows)
        frameSteps_.push_back({keyWithDirection, FrameCount(keyWithDirection.chopped(1)) - 1, 0});
    return 0;
}

QImage cGDIPCache::GetImage(const QString& key, bool useGifDirection) {
    if (key.endsWith(u'<') || key.endsWith(u'>')) {
        if (!useGifDirection) return needImage(key.chopped(1), false);
        return needImage(key.chopped(1) + u'|' + QString::number(nextGifFrame(key)), false);
    }
    return needImage(key, false);
}

// Asks without useGifDirection, so measuring a key never moves its animation on.
int cGDIPCache::Width(const QString& key) {
    return GetImage(key).width();
}
int cGDIPCache::Height(const QString& key) {
    return GetImage(key).height();
}

QImage cGDIPCache::GetImageFromHIcon(const QIcon& icon, int w, int h) {
    if (icon.isNull()) return {};
    if (w <= 0) w = 64;
    if (h <= 0) h = 64;
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // QIcon may supply a pixmap smaller than requested; drawing it into the full rectangle
    // stretches it to w x h.
    painter.drawPixmap(QRect(0, 0, w, h), icon.pixmap(QSize(w, h)));
    return image;
}

QIcon cGDIPCache::GetHIconFromImage(const QString& key) {
    return QIcon(QPixmap::fromImage(GetImage(key)));
}

QCursor cGDIPCache::GetHCursorFromImage(const QString& key, int hotSpotX, int hotSpotY) {
    return QCursor(QPixmap::fromImage(GetImage(key)), hotSpotX, hotSpotY);
}

QPixmap cGDIPCache::GetHBmpFromImage(const QString& key, quint32 bgColor) {
    const QImage image = GetImage(key);
    QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
    // A colour with a high byte of 0, such as the default 0xFFFFFF, leaves the background
    // transparent; 0xFFFFFFFF makes it solid white.
    out.fill(QColor::fromRgba(bgColor));
    // The temporary painter ends with this statement, so painting is finished before the image is
    // converted.
    QPainter(&out).drawImage(0, 0, image);
    return QPixmap::fromImage(out);
}

QPixmap cGDIPCache::GetPicture(const QString& key, quint32 backColor) {
    if (!Exists(key)) return {};
    try {
        const QImage image = GetImage(key, true);
        QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
        out.fill(QColor::fromRgba(backColor));
        QPainter(&out).drawImage(0, 0, image);
        return QPixmap::fromImage(out);
    } catch (const QuenvarError&) {
        return {};
    }
}

void cGDIPCache::AlphaRenderTo(QPainter& painter, const QString& key, int x, int y, int dx, int dy, int xSrc, int ySrc,
                               int dxSrc, int dySrc, double alpha, bool highStretchQuality) {
    if (!Exists(key)) return;
    QImage image;
    try {
        image = GetImage(key, true);
    } catch (const QuenvarError&) {
        return;  // drawing never fails towards the caller
    }
    // A zero target size means the whole image's size, not the source rectangle's: 10 columns
    // taken from a 40-wide image with dx = 0 are stretched to 40.
    if (dxSrc == 0) dxSrc = image.width();
    if (dySrc == 0) dySrc = image.height();
    if (dx == 0) dx = image.width();
    if (dy == 0) dy = image.height();
    if (dx <= 0 || dy <= 0) return;
    QImage surface(dx, dy, QImage::Format_ARGB32_Premultiplied);
    if (surface.isNull()) return;
    surface.fill(Qt::transparent);
    {
        QPainter p(&surface);
        p.setRenderHint(QPainter::SmoothPixmapTransform, highStretchQuality);
        p.drawImage(QRect(0, 0, dx, dy), image, QRect(xSrc, ySrc, dxSrc, dySrc));
    }
    // Fading comes after scaling, on the temporary surface, so the stored image keeps its full
    // opacity.
    applyConstantAlpha(surface, blendAlpha(alpha));
    blend(painter, x, y, surface);
}

void cGDIPCache::HighLight(QPainter& painter, quint32 color, int x, int y, int dx, int dy, double alpha) {
    if (dx <= 0 || dy <= 0) return;
    QImage surface(dx, dy, QImage::Format_ARGB32_Premultiplied);
    if (surface.isNull()) return;
    // Filled opaque first, which is valid premultiplied data, then faded: colour 0x0000FF at alpha
    // 0.5 becomes (127, 0, 0, 127).
    surface.fill(qRgba(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF), 255));
    applyConstantAlpha(surface, blendAlpha(alpha));
    blend(painter, x, y, surface);
}
