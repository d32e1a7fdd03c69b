/*
 * Tests three things: cGDIPCache, which stores images by key; cSubClass, which a widget's events
 * pass through before the widget gets them; and the colour and text helpers of modThemeDrawing.
 * The functions at the top build PNG, GIF and icon data in memory, so expected sizes and colours
 * are known in advance. Images filled with one colour let the centre pixel tell which source image
 * or frame was picked, even after scaling. Expected failures are recognised by the number a
 * QuenvarError carries. Apart from the check of shared(), each cache or hook lives only within its
 * own test.
 */
#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <functional>

#include "cGDIPCache.h"
#include "cSubClass.h"
#include "modThemeDrawing.h"

namespace {

// ARGB32 keeps 8 bits for each channel, so a pixel read back is exactly c.
QImage solid(int w, int h, QColor c) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(c);
    return img;
}

// PNG is lossless, so colours survive the round trip. The buffer writes straight into bytes, which
// is declared first and therefore outlives it.
QByteArray png(const QImage& img) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

// Appends the low 16 bits of v with the low byte first, as GIF and icon files need: 300, which is
// 0x012C, gives 2C 01.
void le16(QByteArray& b, int v) {
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

// The low half goes first: 0x00012345 gives 45 23 01 00.
void le32(QByteArray& b, quint32 v) {
    le16(b, int(v & 0xFFFF));
    le16(b, int(v >> 16));
}

// An animated GIF whose frame i is filled with colours[i]. The image data is coded with a clear code
// after every two pixels, so that the code width never grows.
QByteArray animatedGif(const QList<QColor>& colours, int w, int h) {
    QByteArray g("GIF89a");
    le16(g, w);
    le16(g, h);
    // The top bit announces the table, and the low three bits hold 1, which stands for 2^(1 + 1) =
    // 4 entries. The two zero bytes that follow are the background index and the aspect ratio.
    g.append(char(0x81));  // a global table of 4 colours
    g.append('\0');
    g.append('\0');
    for (int i = 0; i < 4; ++i) {
        // The table must have exactly 4 entries, so missing colours are filled up with black.
        // Since frame numbers serve as indexes into it, more than 4 colours cannot be coded.
        const QColor c = colours.value(i, Qt::black);
        g.append(char(c.red()));
        g.append(char(c.green()));
        g.append(char(c.blue()));
    }
    // This extension makes the animation loop, with a count of 0 for endless. The length is passed
    // because the bytes contain zeros, at which a plain C string would end.
    g.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int f = 0; f < colours.size(); ++f) {
        // The delay counts hundredths of a second, low byte first: 0A 00 is 10, hence the 100 ms.
        g.append("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8);  // 100 ms, no transparency
        g.append(char(0x2C));
        le16(g, 0);
        le16(g, 0);
        le16(g, w);
        le16(g, h);
        g.append('\0');
        g.append(char(2));  // minimum code size
        // With a minimum code size of 2, codes 0 to 3 are colours, 4 is the clear code and 5 ends
        // the data. Codes start out 3 bits wide, and the stream opens with a clear code.
        QList<int> codes{4};
        // For frame 1 with four pixels the codes are 4 1 1 4 1 1 4 5. Without the repeated 4 the
        // decoder's dictionary would fill up and expect wider codes, while the packing below
        // writes 3 bits throughout.
        for (int p = 0; p < w * h; ++p) {
            codes << f;
            if (p % 2 == 1) codes << 4;
        }
        codes << 5;
        QByteArray data;
        quint32 acc = 0;
        int bits = 0;
        for (int code : codes) {
            // Codes are packed from the lowest bit up. 4, 1, 1 give 4 + 1 * 8 + 1 * 64 = 76, so
            // the first byte is 0x4C and one bit stays in acc for the next.
            acc |= quint32(code) << bits;
            bits += 3;
            while (bits >= 8) {
                data.append(char(acc & 0xFF));
                acc >>= 8;
                bits -= 8;
            }
        }
        // The last code seldom ends on a byte boundary; the bits left over go out padded with
        // zeros.
        if (bits) data.append(char(acc & 0xFF));
        // Each block is preceded by a one-byte length, so it holds 255 bytes at most: 300 bytes
        // become blocks of 255 and 45. The zero byte after the loop ends the image data.
        for (qsizetype at = 0; at < data.size(); at += 255) {
            const QByteArray block = data.mid(at, 255);
            g.append(char(block.size()));
            g.append(block);
        }
        g.append('\0');
    }
    g.append(';');
    return g;
}

// A 32-bit icon image as a DIB: header, BGRA rows bottom-up, then the mask.
QByteArray dib(const QImage& img) {
    QByteArray b;
    le32(b, 40);
    le32(b, quint32(img.width()));
    // An icon's DIB counts the colour rows and the mask rows together, so a 16-pixel image states
    // a height of 32.
    le32(b, quint32(img.height() * 2));
    le16(b, 1);
    le16(b, 32);
    // The six remaining header fields stay 0, meaning uncompressed and without a palette. They
    // bring the header to the 40 bytes stated first.
    for (int i = 0; i < 6; ++i) le32(b, 0);
    for (int y = img.height() - 1; y >= 0; --y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            b.append(char(qBlue(c)));
            b.append(char(qGreen(c)));
            b.append(char(qRed(c)));
            b.append(char(qAlpha(c)));
        }
    // The mask has one bit per pixel, with rows padded to 4 bytes. At 16 x 16 that is (16 + 31) /
    // 32 = 1 unit of 4 bytes for each of 16 rows, 64 bytes. Being all zero, it hides nothing and
    // leaves transparency to the alpha bytes.
    b.append(QByteArray(((img.width() + 31) / 32) * 4 * img.height(), '\0'));
    return b;
}

// One square image of an icon file. bits is merely the depth stated in the directory and is not
// checked against data, which holds a whole DIB or PNG.
struct IconEntry {
    int size;
    int bits;
    QByteArray data;
};

QByteArray iconFile(const QList<IconEntry>& entries) {
    QByteArray f;
    le16(f, 0);
    le16(f, 1);
    le16(f, int(entries.size()));
    // The images follow the directory, in the same order. With four entries the first lies at 6 +
    // 16 * 4 = 70, and each later one starts where the previous one ends.
    quint32 offset = quint32(6 + 16 * entries.size());
    for (const IconEntry& e : entries) {
        // Width and height have one byte each, so the format writes 256 as 0.
        f.append(char(e.size == 256 ? 0 : e.size));
        f.append(char(e.size == 256 ? 0 : e.size));
        f.append('\0');
        f.append('\0');
        le16(f, 1);
        le16(f, e.bits);
        le32(f, quint32(e.data.size()));
        le32(f, offset);
        offset += quint32(e.data.size());
    }
    for (const IconEntry& e : entries) f.append(e.data);
    return f;
}

// Icons of 16 (a DIB, red), 24 (8-bit, never used), 32 (green) and 48 (blue) pixels.
QByteArray sampleIcon() {
    // The 24-pixel entry holds filler bytes that are no image, so a reader that chose it could not
    // come up with a plain red, green or blue result.
    return iconFile({{16, 32, dib(solid(16, 16, Qt::red))},
                     {24, 8, QByteArray(64, '\x55')},
                     {32, 32, png(solid(32, 32, Qt::green))},
                     {48, 32, png(solid(48, 48, Qt::blue))}});
}

// Gives the number of the QuenvarError that call throws, or 0 if it returns normally. Other
// exceptions pass through.
quint32 errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const QuenvarError& e) {
        return e.number();
    }
    return 0;
}

// The centre is far from the borders, where smooth scaling could mix colours.
QColor centre(const QImage& img) {
    return img.pixelColor(img.width() / 2, img.height() / 2);
}

// A widget that counts the events its own handling saw.
class Counting : public QWidget {
public:
    int moves = 0;

protected:
    // An event filter that returns true stops an event before event() is called, so moves counts
    // only what was let through to the widget.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Move) ++moves;
        return QWidget::event(e);
    }
};

}  // namespace

class TestImageCache : public QObject {
    Q_OBJECT

private slots:
    // ---- the image cache ----

    void keysIgnoreCaseAndAReplace() {
        cGDIPCache cache;
        cache.AddImage(QStringLiteral("Simge"), solid(8, 8, Qt::red));
        QVERIFY(cache.Exists(QStringLiteral("simge")));
        QVERIFY(cache.Exists(QStringLiteral("SIMGE")));
        // The key differs only in case, so this replaces the 8 x 8 image instead of adding a
        // second one.
        cache.AddImage(QStringLiteral("simge"), solid(4, 6, Qt::blue));
        QCOMPARE(cache.Width(QStringLiteral("Simge")), 4);
        QCOMPARE(cache.Height(QStringLiteral("Simge")), 6);
        QCOMPARE(centre(cache.GetImage(QStringLiteral("SIMGE"))), QColor(Qt::blue));
        cache.Remove(QStringLiteral("SiMgE"));
        QVERIFY(!cache.Exists(QStringLiteral("Simge")));
        cache.Remove(QStringLiteral("nothing"));  // no error
    }

    void sizesAndSources() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("a.png"));
        QVERIFY(solid(32, 32, Qt::red).save(file));
        cGDIPCache cache;
        // A size of 0 keeps the image's own measure in that direction, without regard to
        // proportions: 32 x 32 asked for as 16 and 0 becomes 16 x 32.
        cache.AddImage(QStringLiteral("file"), file, 16, 0);
        QCOMPARE(cache.GetImage(QStringLiteral("file")).size(), QSize(16, 32));
        cache.AddImage(QStringLiteral("bytes"), png(solid(10, 20, Qt::green)));
        QCOMPARE(cache.GetImage(QStringLiteral("bytes")).size(), QSize(10, 20));
        QCOMPARE(centre(cache.GetImage(QStringLiteral("bytes"))), QColor(Qt::green));
        cache.AddImage(QStringLiteral("pixmap"), QPixmap::fromImage(solid(5, 5, Qt::red)), 0, 9);
        QCOMPARE(cache.GetImage(QStringLiteral("pixmap")).size(), QSize(5, 9));
        QIcon icon(QPixmap::fromImage(solid(16, 16, Qt::blue)));
        cache.AddImage(QStringLiteral("icon"), icon);
        // Without a requested size an icon comes out at 64 x 64, although its only pixmap here is
        // 16 x 16.
        QCOMPARE(cache.GetImage(QStringLiteral("icon")).size(), QSize(64, 64));
        QCOMPARE(centre(cache.GetImage(QStringLiteral("icon"))), QColor(Qt::blue));

        // Bytes that are no image: a transparent image when a size is asked for, an error otherwise.
        cache.AddImage(QStringLiteral("junk"), QByteArray("not an image"), 7, 3);
        QCOMPARE(cache.GetImage(QStringLiteral("junk")).size(), QSize(7, 3));
        QCOMPARE(qAlpha(cache.GetImage(QStringLiteral("junk")).pixel(1, 1)), 0);
        try {
            cache.AddImage(QStringLiteral("junk"), QByteArray("not an image"));
            QFAIL("nothing was made of junk");
        } catch (const QuenvarError& e) {
            QCOMPARE(e.number(), quint32(QuenvarError::LibraryError));
            QCOMPARE(e.description(), QStringLiteral("unable to create scaled Img-Resource"));
        }
        QVERIFY(!cache.Exists(QStringLiteral("junk")));  // the old image went first
        QCOMPARE(errorOf([&] { cache.AddImage(QStringLiteral("x"), dir.filePath(QStringLiteral("none.png"))); }),
                 quint32(QuenvarError::LibraryError));
    }

    // Calls that must hand back something raise error 5 for an unknown key, whereas GetPicture
    // gives a null pixmap, AlphaRenderTo draws nothing and FrameCount gives 0.
    void unknownKeys() {
        cGDIPCache cache;
        const QString k = QStringLiteral("yok");
        QCOMPARE(errorOf([&] { cache.GetImage(k); }), 5u);
        QCOMPARE(errorOf([&] { cache.Width(k); }), 5u);
        QCOMPARE(errorOf([&] { cache.Height(k); }), 5u);
        QCOMPARE(errorOf([&] { cache.GetHIconFromImage(k); }), 5u);
        QCOMPARE(errorOf([&] { cache.GetHCursorFromImage(k); }), 5u);
        QCOMPARE(errorOf([&] { cache.GetHBmpFromImage(k); }), 5u);
        QVERIFY(cache.GetPicture(k).isNull());
        QImage target = solid(10, 10, Qt::white);
        QPainter p(&target);
        cache.AlphaRenderTo(p, k, 0, 0);
        p.end();
        QCOMPARE(target, solid(10, 10, Qt::white));
        QCOMPARE(cache.FrameCount(k), 0);
    }

    void animatedFramesStep() {
        cGDIPCache cache;
        const QList<QColor> colours{Qt::red, Qt::green, Qt::blue, Qt::yellow};
        // The final true asks for the frames to be kept one by one; without it FrameCount stays 0,
        // as the second cache below shows.
        cache.AddImage(QStringLiteral("anim"), animatedGif(colours, 4, 4), 0, 0, true);
        QCOMPARE(cache.FrameCount(QStringLiteral("anim")), 4);
        QCOMPARE(cache.FrameCount(QStringLiteral("ANIM")), 4);
        QList<QColor> forward, backward;
        // Each call steps one frame on, so the cache remembers a position between calls. Five
        // reads of four frames show the wrap: forward returns to red after yellow, and backward
        // goes from red to yellow, the last frame.
        for (int i = 0; i < 5; ++i) forward << centre(cache.GetImage(QStringLiteral("anim>"), true));
        for (int i = 0; i < 5; ++i) backward << centre(cache.GetImage(QStringLiteral("anim<"), true));
        QCOMPARE(forward, (QList<QColor>{Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::red}));
        QCOMPARE(backward, (QList<QColor>{Qt::red, Qt::yellow, Qt::blue, Qt::green, Qt::red}));
        QCOMPARE(centre(cache.GetImage(QStringLiteral("anim>"))), QColor(Qt::red));  // without direction: the base
        // A number after the bar picks a frame directly, counted from 0, so 2 is the third colour.
        QCOMPARE(centre(cache.GetImage(QStringLiteral("anim|2"))), QColor(Qt::blue));

        cGDIPCache single;
        single.AddImage(QStringLiteral("anim"), animatedGif(colours, 4, 4));  // frames not asked for
        QCOMPARE(single.FrameCount(QStringLiteral("anim")), 0);
    }

    void alphaIcons() {
        const QByteArray ico = sampleIcon();
        cGDIPCache cache;
        // The largest 32-bit image that is no larger than the request is taken and then scaled: 40
        // uses the 32-pixel image, 30 falls back to 16, and 300 uses 48.
        cache.AddAlphaIcon(QStringLiteral("i40"), ico, 40, 40);
        QCOMPARE(cache.GetImage(QStringLiteral("i40")).size(), QSize(40, 40));
        QCOMPARE(centre(cache.GetImage(QStringLiteral("i40"))), QColor(Qt::green));  // the 32-pixel image
        cache.AddAlphaIcon(QStringLiteral("i30"), ico, 30, 20);                      // the 24-pixel one is not 32-bit
        QCOMPARE(cache.GetImage(QStringLiteral("i30")).size(), QSize(30, 20));
        QCOMPARE(centre(cache.GetImage(QStringLiteral("i30"))), QColor(Qt::red));
        cache.AddAlphaIcon(QStringLiteral("i300"), ico, 300, 300);
        QCOMPARE(centre(cache.GetImage(QStringLiteral("i300"))), QColor(Qt::blue));
        try {
            // The smallest image has 16 pixels, so none fits a request of 8, and the call throws
            // instead of scaling one down.
            cache.AddAlphaIcon(QStringLiteral("i8"), ico, 8, 8);
            QFAIL("an icon smaller than any image was made");
        } catch (const QuenvarError& e) {
            QCOMPARE(e.number(), quint32(QuenvarError::LibraryError));
            QCOMPARE(e.description(), QStringLiteral("the Icon-Resource doesn't contain any 32Bit-Alpha-Icons"));
        }
        // Unlike AddImage, an icon does not replace an image of its key.
        QVERIFY(errorOf([&] { cache.AddAlphaIcon(QStringLiteral("I40"), ico, 40, 40); }) != 0);
        QCOMPARE(errorOf([&] { cache.AddAlphaIcon(QStringLiteral("empty"), QByteArray(), 16, 16); }),
                 quint32(QuenvarError::LibraryError));
    }

    void blending() {
        cGDIPCache cache;
        cache.AddImage(QStringLiteral("white"), solid(10, 10, Qt::white));
        // The fraction is cut off, not rounded: 0.5 * 255 = 127.5 gives 127.
        QCOMPARE(cGDIPCache::blendAlpha(0.5), 127);
        QCOMPARE(cGDIPCache::blendAlpha(0.3), 76);
        QImage target = solid(20, 20, Qt::black);
        {
            QPainter p(&target);
            // A width and height of 0 keep the image's 10 x 10, so it covers pixels 5 to 14, and 4
            // and 15 stay black. White at 127 of 255 over black gives 127 in each channel.
            cache.AlphaRenderTo(p, QStringLiteral("white"), 5, 5, 0, 0, 0, 0, 0, 0, 0.5);
        }
        QCOMPARE(target.pixelColor(6, 6), QColor(127, 127, 127));
        QCOMPARE(target.pixelColor(4, 4), QColor(Qt::black));
        QCOMPARE(target.pixelColor(15, 15), QColor(Qt::black));  // drawn at the image's own size
        {
            QPainter p(&target);
            cache.AlphaRenderTo(p, QStringLiteral("white"), 0, 0, 20, 2);  // stretched, opaque
            // A COLORREF has red in its lowest byte. The strip covers rows 18 and 19, clear of the
            // white one at the top.
            cache.HighLight(p, 0x0000FF, 0, 18, 20, 2, 1);                 // COLORREF red
        }
        QCOMPARE(target.pixelColor(19, 1), QColor(Qt::white));
        QCOMPARE(target.pixelColor(10, 19), QColor(Qt::red));
        QImage grey = solid(4, 4, Qt::black);
        {
            QPainter p(&grey);
            cache.HighLight(p, 0xFFFFFF, 0, 0, 4, 4, 0.3);
        }
        QCOMPARE(grey.pixelColor(1, 1), QColor(76, 76, 76));
    }

    void conversions() {
        cGDIPCache cache;
        QImage half(4, 4, QImage::Format_ARGB32);
        half.fill(Qt::transparent);
        // One opaque pixel in a transparent image: (0, 0) shows that the image's colour is kept,
        // (3, 3) that the background passed to GetHBmpFromImage shows through.
        half.setPixelColor(0, 0, Qt::red);
        cache.AddImage(QStringLiteral("k"), half);
        QCOMPARE(cache.GetHBmpFromImage(QStringLiteral("k"), 0xFF00FF00).toImage().pixelColor(3, 3), QColor(Qt::green));
        QCOMPARE(cache.GetPicture(QStringLiteral("k")).toImage().pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(cache.GetHIconFromImage(QStringLiteral("k")).availableSizes().value(0), QSize(4, 4));
        QCOMPARE(cache.GetHCursorFromImage(QStringLiteral("k"), 1, 2).hotSpot(), QPoint(1, 2));
        QVERIFY(cache.GetImageFromHIcon(QIcon()).isNull());
        QCOMPARE(cache.GetImageFromHIcon(QIcon(QPixmap::fromImage(solid(16, 16, Qt::red)))).size(), QSize(64, 64));
        // Each direction falls back to 64 on its own, so 8 and 0 give 8 x 64.
        QCOMPARE(cache.GetImageFromHIcon(QIcon(QPixmap::fromImage(solid(16, 16, Qt::red))), 8, 0).size(), QSize(8, 64));
    }

    // Compares addresses: both calls must give the same object, not equal copies.
    void oneSharedCache() { QCOMPARE(&cGDIPCache::shared(), &cGDIPCache::shared()); }

    // ---- subclassing ----

    void hookingOneWidgetAtATime() {
        QWidget a, b;
        a.show();
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        cSubClass sc;
        QCOMPARE(sc.hWnd(), nullptr);
        sc.UnHook();  // nothing hooked: nothing happens
        QList<QEvent::Type> seen;
        // The hooked widget's events arrive as this signal, and the handler has to pass each one
        // on itself, or the widget would not receive it.
        connect(&sc, &cSubClass::WindowProc, [&](QEvent* e) {
            seen << e->type();
            sc.CallWindowProc(e);
        });
        sc.Hook(&a);
        sc.Hook(&b);
        QCOMPARE(sc.hWnd(), &b);
        a.move(5, 5);
        QVERIFY(seen.isEmpty());  // the first widget was released
        b.move(5, 5);
        QVERIFY(seen.contains(QEvent::Move));
        sc.Hook(nullptr);
        QCOMPARE(sc.hWnd(), nullptr);
    }

    void anEventNobodyPassesOnGoesNoFurther() {
        Counting w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Showing the window may already have caused moves; they must not count.
        w.moves = 0;
        cSubClass sc;
        sc.Hook(&w);
        w.move(3, 3);
        QCOMPARE(w.moves, 0);  // nobody handles the events: none reaches the widget
        // Lets one connection play both parts: while false, the handler sees events but holds them
        // back.
        bool pass = false;
        connect(&sc, &cSubClass::WindowProc, [&](QEvent* e) {
            if (pass) QVERIFY(sc.CallWindowProc(e));
        });
        // Each move goes to a new position, because Qt sends no Move event when the position stays
        // the same.
        w.move(4, 4);
        QCOMPARE(w.moves, 0);
        pass = true;
        w.move(6, 6);
        QCOMPARE(w.moves, 1);
    }

    void destroyingTheWidgetUnhooks() {
        // On the heap, so that the test can delete it while the hook is in place and sc lives on.
        auto* w = new QPushButton;
        cSubClass sc;
        sc.Hook(w);
        bool sawDestroy = false;
        connect(&sc, &cSubClass::WindowProc, [&](QEvent* e) {
            // QWidget's destructor sends this event, so the hook must still be active at that
            // point and let go only afterwards.
            if (e->type() == QEvent::Destroy) sawDestroy = true;
            sc.CallWindowProc(e);
        });
        delete w;
        QVERIFY(sawDestroy);
        QCOMPARE(sc.hWnd(), nullptr);
        // With nothing hooked the answer is false, even for a null event.
        QVERIFY(!sc.CallWindowProc(nullptr));
    }

    // ---- drawing helpers ----

    void themeColours() {
        const QPalette pal = QApplication::palette();
        using modThemeDrawing::ThemeColor;
        // Plain values hold blue, green and red from the high byte down: 0x0080FF is blue 0, green
        // 128, red 255.
        QCOMPARE(ThemeColor(0xFF0000, pal), QColor(0, 0, 255));
        QCOMPARE(ThemeColor(0x0080FF, pal), QColor(255, 128, 0));
        // With the top bit set, the low byte picks a system colour. 0x12 and 0x0D come from the
        // palette's active group, while 0x0C is compared with a fixed grey.
        QCOMPARE(ThemeColor(0x80000012, pal), pal.color(QPalette::Active, QPalette::ButtonText));
        QCOMPARE(ThemeColor(0x8000000D, pal), pal.color(QPalette::Active, QPalette::Highlight));
        QCOMPARE(ThemeColor(0x8000000C, pal), QColor(171, 171, 171));
        QVERIFY(!ThemeColor(Quenvar::kNoColor, pal).isValid());
        QVERIFY(!modThemeDrawing::IsPreVista());
    }

    void measuringAndEllipsis() {
        const QFont font = QApplication::font();
        const QFontMetrics fm(font);
        const QString text = QStringLiteral("ÖĞRENCİ DEVAM ÇİZELGESİ");
        using namespace modThemeDrawing;
        // On a single line the rectangle sets no limit: the full text width comes back although it
        // is only 10 pixels wide.
        QCOMPARE(MeasureText(font, text, SingleLine, QRect(0, 0, 10, 10)), fm.horizontalAdvance(text));
        int h = 0;
        // Half the text's width forces at least two lines, and their height comes back through the
        // last argument. The checks allow one pixel for rounding.
        const int wrapped = MeasureText(font, text, WordBreak, QRect(0, 0, fm.horizontalAdvance(text) / 2, 10), &h);
        QVERIFY(wrapped <= fm.horizontalAdvance(text) / 2 + 1);
        QVERIFY(h >= 2 * fm.lineSpacing() - 1);
        // The width would hold part of the third word, but the cut goes back to the end of the
        // second.
        const QString cut = ElideAtWord(font, text, fm.horizontalAdvance(QStringLiteral("ÖĞRENCİ DEVAM ÇİZ")));
        QCOMPARE(cut, QStringLiteral("ÖĞRENCİ DEVAM..."));
        QCOMPARE(ElideAtWord(font, text, 1000), text);
        // A single word has no earlier word end to go back to, yet the result must still end in
        // dots.
        QVERIFY(ElideAtWord(font, QStringLiteral("ÇİZELGESİNDEKİLER"), 30).endsWith(QStringLiteral("...")));
    }

    void drawnTextKeepsItsAccents_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("flags");
        // Marks on capitals such as Ö, Ğ and İ reach highest in the line, where clipping would
        // show first; the last row has none, for comparison.
        QTest::newRow("single line") << QStringLiteral("ÖĞRENCİ KURS İŞLEMLERİ") << int(modThemeDrawing::SingleLine);
        QTest::newRow("capitals with dots") << QStringLiteral("ÜÖÇİ") << int(modThemeDrawing::SingleLine);
        QTest::newRow("word break") << QStringLiteral("İŞLEM BASAMAKLARI") << int(modThemeDrawing::WordBreak);
        QTest::newRow("plain") << QStringLiteral("RAPORLAR") << int(modThemeDrawing::SingleLine);
    }
    void drawnTextKeepsItsAccents() {
        // Drawn into a rectangle that holds it, a caption looks as it does unclipped: its accents included.
        QFETCH(QString, text);
        QFETCH(int, flags);
        QFont font = QApplication::font();
        font.setPointSize(9);
        const QRect rect(4, 6, 300, 40);
        // The two images share their data until one is painted on, so each is drawn independently
        // from the same white start.
        QImage clipped = solid(310, 50, Qt::white), free = clipped;
        {
            QPainter p(&clipped);
            p.setFont(font);
            modThemeDrawing::DrawThemedText(p, text, Qt::black, flags, rect);
        }
        {
            QPainter p(&free);
            p.setFont(font);
            p.setPen(Qt::black);
            // Word wrap changes nothing for the single-line rows, since the rectangle is wide
            // enough for the whole text.
            p.drawText(rect, Qt::AlignTop | Qt::AlignLeft | Qt::AlignAbsolute | Qt::TextWordWrap, text);
        }
        QCOMPARE(clipped, free);
    }
};

QTEST_MAIN(TestImageCache)
#include "tst_imagecache.moc"
