#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The real program, started as a user starts it and closed through its close question: it must end
// with exit code 0 (its store connection is closed before the application's SQL drivers are gone).
class TestExit : public QObject {
    Q_OBJECT
private slots:
    void closingThroughTheQuestionEndsCleanly() {
        QTemporaryDir dir;
        // A copy of the program: its store is made beside it, in the temporary folder.
        const QString program = dir.filePath(QStringLiteral("ulvenra"));
        QVERIFY(QFile::copy(QStringLiteral(ULVENRA_PROGRAM), program));
        QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner));

        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(ULVENRA_TEST_PLUGINS));
        env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("ulvenraclose"));
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.path());
        p.start(program, {});
        QVERIFY(p.waitForStarted());
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            QFAIL("the program did not end after the close question");
        }
        const QString errors = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(errors.contains(QStringLiteral("soru: Programdan çıkmak istediğinizden emin misiniz?")),
                 qPrintable(errors));
        QVERIFY2(p.exitStatus() == QProcess::NormalExit, qPrintable(QStringLiteral("crashed: ") + errors));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("datakurs.db"))));
    }
};

QTEST_GUILESS_MAIN(TestExit)
#include "tst_exit.moc"
