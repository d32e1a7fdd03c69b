#include <QPushButton>
#include <QTest>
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
        QTest::newRow("anything else") << 5 << "HATA OLUŞTU: \r\nHata kodu: 0\r\nHata Adı: bellek yetmedi";
    }
    void aFailedActionIsRolledBackAndShown() {
        QFETCH(int, kind);
        QFETCH(QString, text);
        TempStore store;
        Baglanti().exec(QStringLiteral(R"(CREATE TRIGGER "ret" BEFORE INSERT ON "dersler" WHEN NEW."dersadı" = 'Kimya'
                                          BEGIN SELECT RAISE(ABORT, 'Kimya eklenemez'); END)"));
        ExpectDialogs dialogs;
        dialogs.press(Dialogs::Ok);
        BusyCursor busy;
        const bool done = runAction([&](Store& s) {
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
        QVERIFY(!dialogs.busy());
        // The store is usable at once: the next action is an outermost transaction of its own.
        QVERIFY(runAction([](Store& s) { addLesson(s, QStringLiteral("Biyoloji")); }));
        QCOMPARE(count(), 1);
    }

    // Inside an open transaction the action is a savepoint: its failure undoes its own part only.
    void anActionInsideAnotherUndoesItsOwnPart() {
        TempStore store;
        ExpectDialogs dialogs;
        dialogs.press(Dialogs::Ok);
        Transaction outer(Baglanti());
        addLesson(Baglanti(), QStringLiteral("Fizik"));
        QVERIFY(!runAction([](Store& s) {
            addLesson(s, QStringLiteral("Kimya"));
            throw StoreError(StoreError::NotOpen, QStringLiteral("kesildi"));
        }));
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
        w.setEnabled(false);
        { WindowDisabled off(&w); }
        QVERIFY(!w.isEnabled());  // a window disabled before stays so
        auto* gone = new QPushButton;
        {
            WindowDisabled off(gone);
            delete gone;  // a window deleted while the loop ran is left alone
        }
    }
};

QTEST_MAIN(TestUserAction)
#include "tst_useraction.moc"
