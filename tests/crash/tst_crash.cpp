// Crash consistency: every writing action of the table (CrashActions.h) runs in a child process on a
// store holding a small whole school and is killed (SIGKILL) before each of its first disk writes, before
// a seeded sample of the later ones and at seeded random moments. After every kill the store must pass
// SQLite's integrity check, hold exactly what it held before the action or exactly what the finished
// action leaves, and open as the program opens it at start.
//
// The number of kills is bounded so that the test stays quick, and CTest runs the table in shards (see
// CMakeLists.txt) so that none runs long on a busy machine; ULVENRA_CRASH_FULL=1 kills before every
// write and ULVENRA_CRASH_SEED=n changes the sample.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "CountingVfs.h"
#include "CrashActions.h"
#include "Drive.h"
#include "Kurum.h"
#include "School.h"
#include "TestShard.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "dialogs/ScriptedDialogs.h"
#include "error/AppError.h"
#include "grid/Grid.h"
#include "text/Fonts.h"

namespace {

constexpr int kPupils = 40;
constexpr int kEveryWriteUpTo = 12;  // killed before each of the first writes ...
constexpr int kSampledWrites = 6;    // ... before as many of the later ones ...
constexpr int kRandomMoments = 4;    // ... and at random moments
const QString kStoreName = QStringLiteral("datakurs.db");

const CrashAction* findAction(const QString& name) {
    for (const CrashAction& a : crashActions())
        if (a.name == name) return &a;
    return nullptr;
}

// ---- the child: runs one action, maybe killed on the way ----

[[noreturn]] void childExit(int code, const QString& message = {}) {
    CountingVfs::disarm();
    if (!message.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(message));
    std::fflush(stdout);
    std::fflush(stderr);
    // No exit handlers: the windows the action left open are the process's to drop.
    std::_Exit(code);
}

int runChild(int argc, char** argv) {
    CountingVfs::install();
    QApplication app(argc, argv);
    Fonts::install();
    const CrashAction* action = findAction(QString::fromUtf8(argv[2]));
    if (!action) childExit(5, QStringLiteral("no action %1").arg(QString::fromUtf8(argv[2])));
    const CrashContext context{QString::fromLocal8Bit(argv[3]), nullptr};
    const int killAt = std::atoi(argv[4]);

    ScriptedDialogs dialogs;
    CrashContext c = context;
    c.dialogs = &dialogs;
    VeritabaniYolu = QDir(c.folder).filePath(kStoreName);
    try {
        VeritabaniAc();
        TablolariHazirla();
        KurumBilgiAl();
    } catch (const std::exception& e) {
        childExit(4, QStringLiteral("start: %1").arg(QString::fromUtf8(e.what())));
    }
    std::printf("ready\n");
    std::fflush(stdout);

    QElapsedTimer timer;
    timer.start();
    CountingVfs::arm(killAt);
    try {
        action->run(c);
        Drive::settle();
    } catch (const std::exception& e) {
        childExit(2, QStringLiteral("action: %1").arg(QString::fromUtf8(e.what())));
    }
    CountingVfs::disarm();
    std::printf("writes %d\nms %lld\n", CountingVfs::writes(), static_cast<long long>(timer.elapsed()));
    if (!dialogs.problems().isEmpty()) childExit(3, QStringLiteral("dialogs: ") + dialogs.problems().join(u"; "));
    VeritabaniKapat();
    childExit(0);
}

// ---- the test ----

struct ChildRun {
    bool killed = false;
    int exitCode = -1;
    int writes = -1;
    qint64 ms = 0;
    QString output;
};

ChildRun runAction(const QString& action, const QString& folder, int killAt, int killAfterMs = -1) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TMPDIR"), folder);  // files the action leaves behind go with the folder
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--crash-child"), action, folder, QString::number(killAt)});
    ChildRun run;
    if (!p.waitForStarted(30000)) {
        run.output = p.errorString();
        return run;
    }
    if (killAfterMs >= 0) {
        QByteArray out;
        while (!out.contains("ready\n") && p.state() == QProcess::Running) {
            p.waitForReadyRead(100);
            out += p.readAllStandardOutput();
        }
        QThread::msleep(static_cast<unsigned long>(killAfterMs));
        p.kill();
        run.output = QString::fromUtf8(out);
    }
    if (!p.waitForFinished(300000)) {
        p.kill();
        p.waitForFinished();
    }
    run.output += QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
    run.killed = p.exitStatus() == QProcess::CrashExit;
    run.exitCode = run.killed ? -1 : p.exitCode();
    for (const QString& line : run.output.split(u'\n')) {
        if (line.startsWith(u"writes ")) run.writes = line.mid(7).toInt();
        if (line.startsWith(u"ms ")) run.ms = line.mid(3).toLongLong();
    }
    return run;
}

void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files))
        if (!QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name)))
            qFatal("cannot copy %s", qPrintable(name));
}

QByteArray hashOf(const QString& path) {
    Store s;
    s.open(path, Store::Missing::Fail);
    return storeContentHash(s);
}

// What the store holds after a kill: "before", "after", or what is wrong with it.
QString inspect(const QString& folder, const QByteArray& before, const QByteArray& after) {
    const QString path = QDir(folder).filePath(kStoreName);
    QByteArray hash;
    try {
        Store s;
        s.open(path, Store::Missing::Fail);  // a hot journal is rolled back here
        const QString integrity = s.select(QStringLiteral("PRAGMA integrity_check")).value(0).text(0);
        if (integrity != u"ok") return QStringLiteral("integrity check: ") + integrity;
        hash = storeContentHash(s);
    } catch (const std::exception& e) {
        return QStringLiteral("the store does not open: ") + QString::fromUtf8(e.what());
    }
    if (hash != before && hash != after) return QStringLiteral("neither the state before nor the one after");
    // The program's own start-up on it.
    try {
        VeritabaniYolu = path;
        VeritabaniAc();
        TablolariHazirla();
        KurumBilgiAl();
        VeritabaniKapat();
    } catch (const std::exception& e) {
        VeritabaniKapat();
        return QStringLiteral("the program's start-up fails: ") + QString::fromUtf8(e.what());
    }
    return hash == before ? QStringLiteral("before") : QStringLiteral("after");
}

}  // namespace

// ---- the table and the helpers of CrashActions.h ----

QList<CrashAction>& crashActions() {
    static QList<CrashAction> list;
    return list;
}

CrashActionRegistration::CrashActionRegistration(const QString& name, std::function<void(const CrashContext&)> prepare,
                                                 std::function<void(const CrashContext&)> run) {
    crashActions().append({name, std::move(prepare), std::move(run)});
}

void writeSchoolStore(const QString& path, int pupils, quint32 seed) {
    const QString live = VeritabaniYolu;
    VeritabaniKapat();
    VeritabaniYolu = path;
    VeritabaniAc();
    TablolariHazirla();
    fillSchool(Baglanti(), {.pupils = pupils}, seed);
    VeritabaniKapat();
    VeritabaniYolu = live;
    VeritabaniAc();
}

class TestCrash : public QObject {
    Q_OBJECT
private slots:
    void killedAtEveryWrite_data() {
        QTest::addColumn<QString>("action");
        for (int i = 0; i < crashActions().size(); ++i)
            if (inTestShard(i)) QTest::newRow(qPrintable(crashActions()[i].name)) << crashActions()[i].name;
    }

    void killedAtEveryWrite() {
        QFETCH(QString, action);
        const CrashAction* a = findAction(action);
        QVERIFY(a);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString origin = QDir(work.path()).filePath(QStringLiteral("origin"));
        QDir().mkpath(origin);

        // The store before the action.
        VeritabaniYolu = QDir(origin).filePath(kStoreName);
        VeritabaniAc();
        TablolariHazirla();
        fillSchool(Baglanti(), {.pupils = kPupils});
        if (a->prepare) a->prepare({origin, nullptr});
        VeritabaniKapat();
        const QByteArray before = hashOf(QDir(origin).filePath(kStoreName));

        // The store after it, and the writes it takes.
        const QString done = QDir(work.path()).filePath(QStringLiteral("done"));
        copyFolder(origin, done);
        const ChildRun full = runAction(action, done, 0);
        QVERIFY2(!full.killed && full.exitCode == 0, qPrintable(full.output));
        QVERIFY2(full.writes > 0, qPrintable(full.output));
        const QByteArray after = hashOf(QDir(done).filePath(kStoreName));
        QVERIFY2(after != before, "the action changed nothing");

        // Where to kill it.
        const bool fullRun = qEnvironmentVariableIntValue("ULVENRA_CRASH_FULL") == 1;
        QRandomGenerator random(qEnvironmentVariableIsSet("ULVENRA_CRASH_SEED")
                                    ? quint32(qEnvironmentVariableIntValue("ULVENRA_CRASH_SEED"))
                                    : 32u);
        QList<int> points;
        for (int k = 1; k <= full.writes && (fullRun || k <= kEveryWriteUpTo); ++k) points << k;
        const int later = full.writes - kEveryWriteUpTo;
        for (int i = 0; !fullRun && later > 0 && i < std::min(kSampledWrites, later); ++i) {
            int k;
            do k = kEveryWriteUpTo + 1 + int(random.bounded(later));
            while (points.contains(k));
            points << k;
        }
        std::sort(points.begin(), points.end());

        int kills = 0, asBefore = 0, asAfter = 0;
        const auto check = [&](const ChildRun& run, const QString& where) {
            const QString folder = QDir(work.path()).filePath(QStringLiteral("run"));
            const QString state = inspect(folder, before, after);
            QDir(folder).removeRecursively();
            if (state != u"before" && state != u"after")
                return QStringLiteral("%1, %2: %3\n%4").arg(action, where, state, run.output);
            ++kills;
            (state == u"before" ? asBefore : asAfter) += 1;
            return QString();
        };
        for (int k : points) {
            const QString folder = QDir(work.path()).filePath(QStringLiteral("run"));
            copyFolder(origin, folder);
            const ChildRun run = runAction(action, folder, k);
            QVERIFY2(run.killed || run.exitCode == 0, qPrintable(run.output));
            const QString problem = check(run, QStringLiteral("killed before write %1 of %2").arg(k).arg(full.writes));
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        for (int i = 0; i < kRandomMoments; ++i) {
            const QString folder = QDir(work.path()).filePath(QStringLiteral("run"));
            copyFolder(origin, folder);
            const int delay = int(random.bounded(quint32(full.ms + 1)));
            const ChildRun run = runAction(action, folder, 0, delay);
            const QString problem = check(run, QStringLiteral("killed %1 ms into the action").arg(delay));
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        qInfo("%s: %d writes in %lld ms; %d kills left the store as before, %d as after", qPrintable(action),
              full.writes, static_cast<long long>(full.ms), asBefore, asAfter);
        QCOMPARE(kills, int(points.size()) + kRandomMoments);
    }

    // The same actions, run here while another program reads the store, so that their commit cannot
    // happen: the store stays as it was, and the user sees the error box naming the lock once, with no
    // message after it (no "done", nothing drawn from what was not stored).
    void commitHeldUpByAReader_data() { killedAtEveryWrite_data(); }

    void commitHeldUpByAReader() {
        QFETCH(QString, action);
        const CrashAction* a = findAction(action);
        QVERIFY(a);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        VeritabaniYolu = QDir(work.path()).filePath(kStoreName);
        VeritabaniAc();
        TablolariHazirla();
        fillSchool(Baglanti(), {.pupils = kPupils});
        if (a->prepare) a->prepare({work.path(), nullptr});
        KurumBilgiAl();
        const QByteArray before = storeContentHash(Baglanti());

        ScriptedDialogs dialogs;
        QString thrown;
        {
            StoreLock reader(StoreLock::Reader);
            try {
                a->run({work.path(), &dialogs});
                Drive::settle();
            } catch (const std::exception& e) {
                thrown = QString::fromUtf8(e.what());
            }
        }
        const QList<DialogPrompt> prompts = dialogs.prompts();
        closeEveryWindow();
        QCOMPARE(storeContentHash(Baglanti()), before);
        VeritabaniKapat();

        // A store procedure called directly reports by throwing; what shows a box shows it as a window would
        // (the action's own script may throw after that, finding its work not done).
        if (!thrown.isEmpty() && prompts.isEmpty()) return;
        QStringList seen;
        int box = -1;
        for (int i = 0; i < prompts.size(); ++i) {
            const DialogPrompt& p = prompts[i];
            seen << p.title + QStringLiteral(": ") + p.text;
            if (p.title == u"HATA UYARISI" || p.title == u"Hata Oluştu.") {
                QVERIFY2(box < 0, qPrintable(seen.join(u" | ")));
                box = i;
            }
        }
        QVERIFY2(box >= 0, qPrintable(seen.join(u" | ")));
        QVERIFY2(prompts[box].text.contains(AppError::causeText(AppError::Cause::Busy)), qPrintable(seen[box]));
        QVERIFY2(box == prompts.size() - 1, qPrintable(seen.join(u" | ")));
    }

private:
    // The windows an action left open go, as the program's end would take them.
    static void closeEveryWindow() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("ChildWindow") || w->inherits("HelperWindow") || w->inherits("ReportPreview")) {
                w->setAttribute(Qt::WA_DeleteOnClose);
                w->close();
            }
        Drive::settle();
    }
};

int main(int argc, char** argv) {
    if (argc >= 5 && qstrcmp(argv[1], "--crash-child") == 0) return runChild(argc, argv);
    QApplication app(argc, argv);
    TestCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crash.moc"
