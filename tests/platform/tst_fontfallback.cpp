#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>
#include <cstdio>

#include "text/Fonts.h"

// Faces missing from the fonts folder (a process of its own: fonts are installed once per process).
// Here tahoma.ttf and ms_sans_serif.ttf are there, tahomabd.ttf is not.
class TestFontFallback : public QObject {
    Q_OBJECT
private slots:
    void halfAFamilyFallsBackWholeAndIsSaidOnce();
};

namespace {
// What the code under test writes to stderr while it runs.
class StderrCapture {
public:
    explicit StderrCapture(const QString& path) : path_(path) {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        std::FILE* f = std::fopen(QFile::encodeName(path).constData(), "w");
        dup2(fileno(f), STDERR_FILENO);
        std::fclose(f);
    }
    QString finish() {
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        QFile f(path_);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromLocal8Bit(f.readAll());
    }

private:
    QString path_;
    int saved_ = -1;
};
}  // namespace

void TestFontFallback::halfAFamilyFallsBackWholeAndIsSaidOnce() {
    QTemporaryDir dir;
    const QString wine = QString::fromLatin1(Fonts::kWineFontDir);
    QVERIFY(QFile::copy(wine + "tahoma.ttf", dir.filePath("tahoma.ttf")));
    QVERIFY(QFile::copy(wine + "ms_sans_serif.ttf", dir.filePath("ms_sans_serif.ttf")));

    StderrCapture err(dir.filePath("stderr.txt"));
    Fonts::installFrom(dir.path());
    Fonts::install();  // a second start changes nothing and says nothing
    const QString tahoma = Fonts::family("Tahoma");
    const QString msSansSerif = Fonts::family("MS Sans Serif");
    const QString namedTahoma = QFontInfo(QFont("Tahoma")).family();
    const QString said = err.finish();

    // Regular Tahoma without its bold would mix two metrics: the whole family falls back.
    QCOMPARE(tahoma, QString("DejaVu Sans"));
    QCOMPARE(namedTahoma, QString("DejaVu Sans"));
    QCOMPARE(msSansSerif, QString("MS Sans Serif"));
    QCOMPARE(said.count('\n'), 1);
    QVERIFY2(said.contains(dir.filePath("tahomabd.ttf")), qPrintable(said));
    QVERIFY2(!said.contains("ms_sans_serif.ttf"), qPrintable(said));
    QVERIFY2(said.contains("Tahoma yerine DejaVu Sans"), qPrintable(said));
}

QTEST_MAIN(TestFontFallback)
#include "tst_fontfallback.moc"
