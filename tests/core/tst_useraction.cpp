/*
 * Checks runAction, which runs a piece of work on the store as one transaction: it commits on
 * success, and on an exception it rolls back, shows an error box and returns false. The tests pass
 * in work that succeeds or throws, then compare the rows left in dersler, the recorded dialogs and
 * the hourglass state. They also cover the scope guards BusyCursor and WindowDisabled, which give
 * back the earlier state when they end. ExpectDialogs stands in for the user, so a box that will
 * appear needs its button press queued beforehand.
 */
#include <sqlite3.h>

#include <QPushButton>
#include <QTest>
#include <optional>
#include <stdexcept>

#include "Genel.h"
#include "TestSupport.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "report/ReportError.h"
#include "workbook/WorkbookError.h"

namespace {
int count() {
    return Baglanti().text(QStringLiteral("SELECT count(*) FROM \"dersler\"")).toInt();
}

void addLesson(Store& s, const QString& name) {
    s.exec(QStringLiteral("INSERT INTO \"dersler\" (\"dersadı\") VALUES (?)"), {name});
}

// The statements that start and end a transaction, each with whether the hourglass showed as it began
// (before any wait for another program's lock): "BEGIN IMMEDIATE busy", "COMMIT busy", ...
class TransactionTrace {
public:
    // SQLite keeps the pointer to this object and calls back through it, so the object must stay
    // where it is and end while the same connection is still open.
    explicit TransactionTrace(const ScriptedDialogs& dialogs) : dialogs_(dialogs) {
        sqlite3_trace_v2(Baglanti().handle(), SQLITE_TRACE_STMT, &TransactionTrace::statement, this);
    }
    // A zero mask and no callback switch the tracing off; otherwise SQLite would go on calling
    // into an object that is gone.
    ~TransactionTrace() { sqlite3_trace_v2(Baglanti().handle(), 0, nullptr, nullptr); }
    QStringList lines;

private:
    // For this kind of trace event SQLite passes the statement's SQL text as the last argument.
    // The function is static because a C library cannot call a member function; self brings the
    // object back.
    static int statement(unsigned, void* self, void*, void* sql) {
        auto* trace = static_cast<TransactionTrace*>(self);
        const QString text = QString::fromUtf8(static_cast<const char*>(sql));
        // Only these exact texts are kept, so the inserts made by the work do not show up in the
        // list.
        if (text == u"BEGIN IMMEDIATE" || text == u"COMMIT" || text == u"ROLLBACK")
            trace->lines << text + (trace->dialogs_.busy() ? u" busy"_qs : u" normal"_qs);
        return 0;
    }
    const ScriptedDialogs& dialogs_;
};
}  // namespace

class TestUserAction : public QObject {
    Q_OBJECT
private slots:
    void aSuccessfulActionIsCommitted() {
        TempStore store;
        ExpectDialogs dialogs;
        QVERIFY(runAction([](Store& s) {
            addLesson(s, QStringLiteral("Fizik"));
            addLesson(s, QStringLiteral("Kimya"));
        }));
        QCOMPARE(count(), 2);
        QCOMPARE(dialogs.prompts().size(), 0);
    }

    // A failure half-way leaves nothing of the action and shows the standard box with its number and text.
    void aFailedActionIsRolledBackAndShown_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("a statement that fails") << 0 << "HATA OLUŞTU: \r\nHata kodu: 1\r\nHata Adı: no such table: yok";
        // 1811 is SQLite's extended code for a constraint raised by a trigger: 19 + 7 * 256. The
        // text is the trigger's own message.
        QTest::newRow("a trigger that refuses") << 1 << "HATA OLUŞTU: \r\nHata kodu: 1811\r\nHata Adı: Kimya eklenemez";
        QTest::newRow("a damaged workbook") << 2
                                            << "HATA OLUŞTU: \r\nHata kodu: 1003\r\nHata Adı: Excel çalışma kitabı "
                                               "bozuk, okunamadı. (Excel dosyası bozuk: zip yapısı geçersiz)";
        QTest::newRow("a file the store cannot read")
            << 3
            << "HATA OLUŞTU: \r\nHata kodu: 26\r\nHata Adı: Dosya bir veri tabanı dosyası değil ya da şifreli. "
               "(file is not a database)";
        QTest::newRow("a report that cannot be written")
            << 4 << "HATA OLUŞTU: \r\nHata kodu: 75\r\nHata Adı: yazılamadı";
        // An exception of no known kind has no code of its own, so the box shows 0 with the
        // exception's text.
        QTest::newRow("anything else") << 5 << "HATA OLUŞTU: \r\nHata kodu: 0\r\nHata Adı: bellek yetmedi";
    }
    void aFailedActionIsRolledBackAndShown() {
        QFETCH(int, kind);
        QFETCH(QString, text);
        TempStore store;
        // The trigger refuses Kimya alone, so Fizik goes in before the failure and Biyoloji can be
        // added after it.
        Baglanti().exec(QStringLiteral(R"(CREATE TRIGGER "ret" BEFORE INSERT ON "dersler" WHEN NEW."dersadı" = 'Kimya'
                                          BEGIN SELECT RAISE(ABORT, 'Kimya eklenemez'); END)"));
        ExpectDialogs dialogs;
        dialogs.press(Dialogs::Ok);
        // An hourglass the caller already had before the action began; the check after the box
        // depends on it.
        BusyCursor busy;
        const bool done = runAction([&](Store& s) {
            // Written first in each case, so there is something to undo; the count of 0 below
            // shows that the rollback took it away.
            addLesson(s, QStringLiteral("Fizik"));
            switch (kind) {
                case 0:
                    s.exec(QStringLiteral("INSERT INTO \"yok\" VALUES (1)"));
                    break;
                case 1:
                    addLesson(s, QStringLiteral("Kimya"));
                    break;
                case 2:
                    throw WorkbookError(WorkbookError::Damaged,
                                        QStringLiteral("Excel dosyası bozuk: zip yapısı geçersiz"));
                case 3:
                    throw StoreError(26, QStringLiteral("file is not a database"));
                case 4:
                    throw ReportError(ReportError::FileAccess, QStringLiteral("yazılamadı"));
                default:
                    throw std::runtime_error("bellek yetmedi");
            }
        });
        QVERIFY(!done);
        QCOMPARE(count(), 0);
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(dialogs.last().text, text);
        QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
        QCOMPARE(dialogs.last().icon, Dialogs::Critical);
        // The caller's BusyCursor is still in scope here, yet the hourglass is off: a failure
        // shown in a box ends the outer hourglass too, not just the action's own.
        QVERIFY(!dialogs.busy());
        // The store is usable at once: the next action is an outermost transaction of its own.
        QVERIFY(runAction([](Store& s) { addLesson(s, QStringLiteral("Biyoloji")); }));
        QCOMPARE(count(), 1);
    }

    // The hourglass shows from the start of an action, where it may wait for another program's lock
    // (the window takes no input and does not repaint meanwhile), to its end, committed or not; the
    // error box then shows the arrow.
    void theHourglassShowsWhileAnActionRuns_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<int>("boxes");
        QTest::newRow("committed") << 0 << QStringList{u"BEGIN IMMEDIATE busy"_qs, u"COMMIT busy"_qs} << 0;
        QTest::newRow("failed") << 1 << QStringList{u"BEGIN IMMEDIATE busy"_qs, u"ROLLBACK busy"_qs} << 1;
        // A reader does not stop BEGIN IMMEDIATE or the insert, but it blocks the commit, so
        // COMMIT is tried and fails and ROLLBACK follows. The user sees one box and no row is
        // kept.
        QTest::newRow("its commit held up by a reader")
            << 2 << QStringList{u"BEGIN IMMEDIATE busy"_qs, u"COMMIT busy"_qs, u"ROLLBACK busy"_qs} << 1;
    }
    void theHourglassShowsWhileAnActionRuns() {
        QFETCH(int, kind);
        QFETCH(QStringList, statements);
        QFETCH(int, boxes);
        TempStore store;
        ExpectDialogs dialogs;
        if (boxes) dialogs.press(Dialogs::Ok);
        // Optional, so the lock is taken for this one case only. It is declared after the store
        // and therefore released before the store goes.
        std::optional<StoreLock> reader;
        if (kind == 2) reader.emplace(StoreLock::Reader);
        bool busyInTheWork = false;
        {
            // The trace lives only in this block, around the action, and reads the hourglass
            // through the same dialogs object.
            TransactionTrace trace(dialogs);
            const bool done = runAction([&](Store& s) {
                // Noted in a variable and checked later, because a failed QVERIFY inside the
                // lambda would return from the lambda only and the action would go on.
                busyInTheWork = dialogs.busy();
                addLesson(s, QStringLiteral("Fizik"));
                if (kind == 1) throw StoreError(StoreError::NotOpen, QStringLiteral("kesildi"));
            });
            QCOMPARE(done, kind == 0);
            QCOMPARE(trace.lines, statements);
        }
        QVERIFY(busyInTheWork);
        QCOMPARE(dialogs.prompts().size(), boxes);
        QVERIFY(!dialogs.busy());
        // In the reader case the lock is still held here, which does not hinder a plain read.
        QCOMPARE(count(), kind == 0 ? 1 : 0);
    }

    // Inside an open transaction the action is a savepoint: its failure undoes its own part only.
    void anActionInsideAnotherUndoesItsOwnPart() {
        TempStore store;
        ExpectDialogs dialogs;
        dialogs.press(Dialogs::Ok);
        // Opened before runAction, so the action is not the outermost transaction and may not end
        // it.
        Transaction outer(Baglanti());
        addLesson(Baglanti(), QStringLiteral("Fizik"));
        QVERIFY(!runAction([](Store& s) {
            addLesson(s, QStringLiteral("Kimya"));
            throw StoreError(StoreError::NotOpen, QStringLiteral("kesildi"));
        }));
        // The outer transaction is still open and can be committed after the inner failure: Fizik
        // stays, Kimya is gone, so the count is 1.
        outer.commit();
        QCOMPARE(count(), 1);
    }

    void busyCursorNestsAndEndsOnAThrow() {
        ExpectDialogs dialogs;
        {
            BusyCursor outer;
            QVERIFY(dialogs.busy());
            { BusyCursor inner; }
            QVERIFY(dialogs.busy());  // the inner end leaves the outer hourglass
            try {
                // Leaving the try block by the exception destroys this guard, which takes back one
                // level; the outer one still keeps the hourglass on.
                BusyCursor thrown;
                throw std::runtime_error("x");
            } catch (const std::exception&) {
            }
            QVERIFY(dialogs.busy());
        }
        QVERIFY(!dialogs.busy());
    }

    void windowDisabledGivesTheStateBack() {
        QWidget w;
        {
            WindowDisabled off(&w);
            QVERIFY(!w.isEnabled());
        }
        QVERIFY(w.isEnabled());
        // The guard has to remember the state it found. Simply enabling the window at its end
        // would turn on one that was off before.
        w.setEnabled(false);
        { WindowDisabled off(&w); }
        QVERIFY(!w.isEnabled());  // a window disabled before stays so
        auto* gone = new QPushButton;
        {
            // The guard ends after the button has been deleted, so its destructor must notice that
            // the widget no longer exists before giving back the state.
            WindowDisabled off(gone);
            delete gone;  // a window deleted while the loop ran is left alone
        }
    }
};

// The test class is declared in this source file, so the moc output for its Q_OBJECT has to be
// included below.
QTEST_MAIN(TestUserAction)
#include "tst_useraction.moc"
