#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include "Genel.h"
#include "Veritabani.h"

TempStore::TempStore(bool prepareSchema) {
    resetSharedValues();
    path_ = QDir(dir_.path()).filePath(QStringLiteral("datakurs.db"));
    VeritabaniYolu = path_;
    VeritabaniAc();
    if (prepareSchema) TablolariHazirla();
}

TempStore::~TempStore() {
    VeritabaniKapat();
    VeritabaniYolu.clear();
    resetSharedValues();
}

ExpectDialogs::~ExpectDialogs() {
    verify();
}

bool ExpectDialogs::verify() {
    const QStringList found = problems();
    clear();
    if (found.isEmpty()) return true;
    QTest::qFail(qPrintable(QStringLiteral("Dialogs: ") + found.join(QStringLiteral("; "))), __FILE__, __LINE__);
    return false;
}

QString artifactsDir() {
    const QString dir = qEnvironmentVariable("ULVENRA_TEST_ARTIFACTS");
    if (!dir.isEmpty()) QDir().mkpath(dir);
    return dir;
}

void keepArtifact(const QString& file, const QString& name) {
    const QString dir = artifactsDir();
    if (dir.isEmpty()) return;
    const QString target = QDir(dir).filePath(name);
    QFile::remove(target);
    QFile::copy(file, target);
}

void keepScreenshot(QWidget* widget, const QString& name) {
    const QString dir = artifactsDir();
    if (dir.isEmpty() || !widget) return;
    widget->grab().save(QDir(dir).filePath(name));
}

QString fixturePath(const QString& name) {
    // The variable, when set, names another copy of the fixtures; the folder of the sources otherwise.
    const QString dir = qEnvironmentVariable("ULVENRA_FIXTURES", QStringLiteral(ULVENRA_FIXTURES_DIR));
    return QDir(dir).filePath(name);
}
