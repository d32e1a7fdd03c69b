#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTemporaryDir>
#include <QtTest>

#include "TestSupport.h"
#include "report/Report.h"
#include "text/Fonts.h"

// Nothing here calls Fonts::install(): the faces must come by themselves, as they do for every test and
// benchmark that builds a window or a report.
class TestFonts : public QObject {
    Q_OBJECT
private slots:
    void windowsFamiliesGetMetricFaces_data();
    void windowsFamiliesGetMetricFaces();
    void boldHasBoldWidthsAndLooksBold();
    void turkishLetters_data();
    void turkishLetters();
    void windowsLineHeight_data();
    void windowsLineHeight();
    void dottedCapitalIStandsWhereIDoes_data();
    void dottedCapitalIStandsWhereIDoes();
    void pdfEmbedsTheFacesItUses();
};

void TestFonts::windowsFamiliesGetMetricFaces_data() {
    QTest::addColumn<QString>("windows");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("style");
    QTest::newRow("Tahoma") << "Tahoma" << false << "Tahoma"
                            << "Regular";
    QTest::newRow("Tahoma Bold") << "Tahoma" << true << "Tahoma"
                                 << "Bold";  // its own face, not a thickened one
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << false << "MS Sans Serif"
                                   << "Medium";
    QTest::newRow("Arial") << "Arial" << false << "Liberation Sans"
                           << "Regular";
    QTest::newRow("Arial Narrow") << "Arial Narrow" << true << "Liberation Sans Narrow"
                                  << "Bold";
    QTest::newRow("Times New Roman") << "Times New Roman" << false << "Liberation Serif"
                                     << "Regular";
    QTest::newRow("Courier New") << "Courier New" << false << "Liberation Mono"
                                 << "Regular";
}

void TestFonts::windowsFamiliesGetMetricFaces() {
    QFETCH(QString, windows);
    QFETCH(bool, bold);
    QFETCH(QString, face);
    QFETCH(QString, style);
    const QFont f = Fonts::font(windows, 8.25, bold);
    QCOMPARE(QFontInfo(f).family(), face);
    QCOMPARE(QRawFont::fromFont(f).styleName(), style);
    // A font the code names by its Windows family alone finds the same face.
    QFont named(windows);
    named.setBold(bold);
    QCOMPARE(QFontInfo(named).family(), face);
}

namespace {
// The dark pixels of a text drawn black on white.
int ink(const QFont& font, const QString& text) {
    QImage img(QFontMetrics(font).horizontalAdvance(text) + 20, QFontMetrics(font).height() + 10, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(10, QFontMetrics(font).ascent() + 5, text);
    p.end();
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, y)) < 128;
    return dark;
}
}  // namespace

// fonts-wine's bold Tahoma has the bold widths but the regular strokes: bold text must keep those widths
// (what fits on Windows fits here) and still be drawn bold.
void TestFonts::boldHasBoldWidthsAndLooksBold() {
    const QString text = QStringLiteral("ÖĞRENCİ NO 11-12. DERS");
    QFont regular = Fonts::font("Tahoma", 8);
    QFont bold = Fonts::font("Tahoma", 8, true);
    regular.setPixelSize(40);
    bold.setPixelSize(40);
    const QRawFont file(QString::fromLatin1(Fonts::kWineFontDir) + "tahomabd.ttf", 40);
    QVERIFY(file.isValid());
    qreal fileWidth = 0;
    const QList<quint32> glyphs = file.glyphIndexesForString(text);
    for (const QPointF& a : file.advancesForGlyphIndexes(glyphs)) fileWidth += a.x();
    QCOMPARE(QFontMetricsF(bold).horizontalAdvance(text), fileWidth);
    QVERIFY(QFontMetricsF(bold).horizontalAdvance(text) > QFontMetricsF(regular).horizontalAdvance(text) * 1.05);
    const int thin = ink(regular, text), thick = ink(bold, text);
    QVERIFY2(thick > thin * 13 / 10, qPrintable(QStringLiteral("%1 / %2").arg(thick).arg(thin)));
}

void TestFonts::turkishLetters_data() {
    QTest::addColumn<QString>("windows");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Tahoma") << "Tahoma" << false;
    QTest::newRow("Tahoma Bold") << "Tahoma" << true;
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << false;
}

void TestFonts::turkishLetters() {
    QFETCH(QString, windows);
    QFETCH(bool, bold);
    const QRawFont raw = QRawFont::fromFont(Fonts::font(windows, 8.25, bold));
    QVERIFY(raw.isValid());
    for (const QChar c : QStringLiteral("ÇçĞğİıÖöŞşÜüÂâÎîÛû"))
        QVERIFY2(raw.supportsCharacter(c), qPrintable(QString(c)));
}

void TestFonts::windowsLineHeight_data() {
    dottedCapitalIStandsWhereIDoes_data();
}

// A line of Tahoma is as high as on Windows (ascent 2049 and descent 423 of 2048 units): the accents of
// capitals ("Ö", "Ğ", "İ") stay inside a box made for one line, and a box holds the lines it holds there.
void TestFonts::windowsLineHeight() {
    QFETCH(QString, windows);
    QFETCH(bool, bold);
    QFont f = Fonts::font(windows, 8, bold);
    f.setPixelSize(2048);
    const QFontMetricsF m(f);
    QCOMPARE(qRound(m.ascent()), 2049);
    QCOMPARE(qRound(m.descent()), 423);
    QCOMPARE(qRound(m.lineSpacing()), 2472);
    const QRawFont raw = QRawFont::fromFont(f);
    const QRectF accents = raw.pathForGlyph(raw.glyphIndexesForString(QStringLiteral("Ö"))[0]).boundingRect();
    QVERIFY(-accents.top() <= m.ascent());
    // At the sizes a screen shows too (8.25 pt is 11 pixels), where the file has bitmaps of its own.
    for (int pixels = 9; pixels <= 16; ++pixels) {
        f.setPixelSize(pixels);
        const QFontMetrics small(f);
        QVERIFY2(small.ascent() >= qRound(pixels * 2049 / 2048.0),
                 qPrintable(QStringLiteral("%1 px: ascent %2").arg(pixels).arg(small.ascent())));
        QVERIFY2(small.boundingRect(QStringLiteral("ÖĞÜŞİ")).top() >= -small.ascent(),
                 qPrintable(QStringLiteral("%1 px: top %2 ascent %3")
                                .arg(pixels)
                                .arg(small.boundingRect(QStringLiteral("ÖĞÜŞİ")).top())
                                .arg(small.ascent())));
    }
}

void TestFonts::dottedCapitalIStandsWhereIDoes_data() {
    QTest::addColumn<QString>("windows");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Tahoma") << "Tahoma" << false;
    QTest::newRow("Tahoma Bold") << "Tahoma" << true;
}

// "SİL" must not read "Sİ L": the dotted capital I is drawn over the same width as I, centred as I is,
// and is as wide as I.
void TestFonts::dottedCapitalIStandsWhereIDoes() {
    QFETCH(QString, windows);
    QFETCH(bool, bold);
    QFont f = Fonts::font(windows, 8, bold);
    f.setPixelSize(1000);
    const QRawFont raw = QRawFont::fromFont(f);
    const QList<quint32> g = raw.glyphIndexesForString(QStringLiteral("I\u0130"));
    const QRectF plain = raw.pathForGlyph(g[0]).boundingRect(), dotted = raw.pathForGlyph(g[1]).boundingRect();
    QVERIFY2(qAbs(plain.center().x() - dotted.center().x()) < 30, qPrintable(QStringLiteral("I %1..%2, İ %3..%4")
                                                                                 .arg(plain.left())
                                                                                 .arg(plain.right())
                                                                                 .arg(dotted.left())
                                                                                 .arg(dotted.right())));
    QVERIFY(dotted.top() < plain.top() - 100);  // the dot above
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(g);
    QCOMPARE(advances[1].x(), advances[0].x());
}

namespace {
class FaceSample : public Report {
public:
    FaceSample() {
        setDefaultFont(QStringLiteral("Tahoma"), 8);
        detail().setHeight(1200);
        detail().addLabel("LBLduz", 0, 0, 6000, 300, QStringLiteral("Öğretim Yılı : ÇĞİÖŞÜ çğıöşü"));
        detail().addLabel("LBLkalin", 0, 300, 6000, 300, QStringLiteral("ÖĞRENCİ NO 11-12. DERS")).bold();
        detail()
            .addLabel("LBLdar", 0, 600, 6000, 300, QStringLiteral("Şube Ağırlığı 9. SINIF"))
            .font(QStringLiteral("Arial Narrow"), 8.5);
    }

protected:
    void fetchData(bool& eof) override { eof = printed_++ > 0; }

private:
    int printed_ = 0;
};
}  // namespace

// A PDF opened where the Windows-metric faces are not installed shows the same text: the faces travel
// inside it as embedded TrueType subsets.
void TestFonts::pdfEmbedsTheFacesItUses() {
    FaceSample r;
    QVERIFY(r.run());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("yuzler.pdf"));
    r.exportPdf(path);
    keepArtifact(path, QStringLiteral("fonts-embedded.pdf"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    // Each face with its font file beside it.
    static const QRegularExpression baseFont(QStringLiteral("/BaseFont\\s*/([A-Za-z-]+)"));
    QStringList faces;
    for (auto it = baseFont.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) faces << it.next().captured(1);
    faces.removeDuplicates();
    faces.sort();
    QCOMPARE(faces, (QStringList{"LiberationSansNarrow", "WineTahoma", "WineTahomaBold"}));
    QCOMPARE(pdf.count("/FontFile2"), qsizetype(faces.size()));
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
