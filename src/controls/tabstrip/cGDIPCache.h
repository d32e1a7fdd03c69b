#pragma once

#include <QByteArray>
#include <QCursor>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QVariant>
#include <QVector>

#include "Quenvar.h"

class QPainter;

// Images kept by text key, stored already scaled to the size asked for, so that drawing is a plain
// blend. Keys compare without regard to case; the frames of an animated image are kept under the key
// followed by "|" and the frame number from 0. The tab strip and the frame share one instance, shared().
//
// Failures are thrown as QuenvarError: 5 for a key that holds no image (GetImage, Width, Height and the
// conversions), 0x80040000 with "unable to create scaled Img-Resource" for an image that cannot be made,
// 0x80040000 with "the Icon-Resource doesn't contain any 32Bit-Alpha-Icons" from AddAlphaIcon, and
// 0x80040000 naming the file when an image file cannot be read. Exists, Remove, AlphaRenderTo, HighLight
// and GetPicture never throw.
class QUENVAR_EXPORT cGDIPCache {
public:
    cGDIPCache() = default;
    cGDIPCache(const cGDIPCache&) = delete;
    cGDIPCache& operator=(const cGDIPCache&) = delete;

    // The library's one cache, made at its first use.
    static cGDIPCache& shared();

    bool Exists(const QString& key) const;
    // Drops the image of the key (its frame entries stay).
    void Remove(const QString& key);

    // Stores an image under the key, replacing any image of that key. The source is an image file's
    // path (QString), an image file's bytes (QByteArray), a bitmap (QImage or QPixmap) or an icon (QIcon).
    // A width or height of 0 or less takes the image's own. With cacheMultiFrames the frames of an
    // animated image are stored too.
    void AddImage(const QString& key, const QVariant& fileNameOrBytesOrPicture, int desiredWidth = 0,
                  int desiredHeight = 0, bool cacheMultiFrames = false);
    // Stores the largest 32-bit image of an icon file (path or bytes) that is no wider than the width,
    // drawn at the first size of 1..256 that reaches the width, then scaled to width x height.
    void AddAlphaIcon(const QString& key, const QVariant& fileNameOrBytes, int desiredWidth, int desiredHeight);

    int FrameCount(const QString& key) const;
    int Width(const QString& key);
    int Height(const QString& key);

    // The image of the key. A key ending in "<" or ">" names the image without that character; with
    // useGifDirection it steps through the stored frames of that image instead (">" forward, "<" back,
    // wrapping), one step per call, remembered per key for up to 256 keys.
    QImage GetImage(const QString& key, bool useGifDirection = false);
    // The image drawn into a new image of the size (64 x 64 when 0 or less); a null image for a null icon.
    QImage GetImageFromHIcon(const QIcon& icon, int desiredWidth = 0, int desiredHeight = 0);

    QIcon GetHIconFromImage(const QString& key);
    QCursor GetHCursorFromImage(const QString& key, int hotSpotX = 0, int hotSpotY = 0);
    // The image over a background (ARGB, alpha in the high byte).
    QPixmap GetHBmpFromImage(const QString& key, quint32 bgColor = 0xFFFFFF);
    // As GetHBmpFromImage (frames stepped as GetImage with direction); a null pixmap for an unknown key.
    QPixmap GetPicture(const QString& key, quint32 backColor = 0);

    // Draws the source rectangle of the key's image (all of it when dxSrc/dySrc are 0) into (x, y, dx, dy)
    // (the image's size when 0) at the opacity alpha (0..1, taken in steps of 1/255). Nothing for a key
    // without an image.
    void AlphaRenderTo(QPainter& painter, const QString& key, int x = 0, int y = 0, int dx = 0, int dy = 0,
                       int xSrc = 0, int ySrc = 0, int dxSrc = 0, int dySrc = 0, double alpha = 1,
                       bool highStretchQuality = true);
    // Lays the colour (a COLORREF, red in the low byte) over the area at the opacity alpha.
    void HighLight(QPainter& painter, quint32 color, int x, int y, int dx, int dy, double alpha = 1);

    // The constant opacity a blend at alpha uses (Int(255 * alpha), kept within 0..255).
    static int blendAlpha(double alpha);

private:
    static QString fold(const QString& key) { return key.toCaseFolded(); }
    const QImage* find(const QString& key) const;
    QImage needImage(const QString& key, bool useGifDirection);
    static QImage createScaledBitmap(const QImage& source, int width, int height);
    static QByteArray readFileBytes(const QString& path);
    int nextGifFrame(const QString& keyWithDirection);

    struct FrameStep {
        QString key;
        int last = 0;
        int current = 0;
    };
    QHash<QString, QImage> images_;
    QVector<FrameStep> frameSteps_;
};
