#include <QTest>

#include "dialogs/Dialogs.h"
#include "dialogs/ScriptedDialogs.h"

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void recordsAndAnswersInOrder() {
        ScriptedDialogs script;
        script.press(Dialogs::No).type(QStringLiteral("Fizik")).chooseFile(QStringLiteral("/tmp/a.ulv")).cancelFile();
        QCOMPARE(
            Dialogs::message(QStringLiteral("Silinsin mi?"), Dialogs::Question, Dialogs::YesNo, QStringLiteral("SİL")),
            Dialogs::No);
        bool accepted = false;
        QCOMPARE(Dialogs::input(QStringLiteral("Ders adı"), QStringLiteral("DERS"), QStringLiteral("x"), &accepted),
                 QStringLiteral("Fizik"));
        QVERIFY(accepted);
        QCOMPARE(Dialogs::saveFile(QStringLiteral("KAYDET"), QStringLiteral("A|*.ulv|")), QStringLiteral("/tmp/a.ulv"));
        QCOMPARE(Dialogs::openFile(QStringLiteral("AÇ"), QStringLiteral("A|*.ulv|")), QString());
        Dialogs::beep();
        Dialogs::busyCursor();
        QVERIFY(script.busy());
        Dialogs::normalCursor();
        QVERIFY(!script.busy());

        QCOMPARE(script.prompts().size(), 4);
        const DialogPrompt& first = script.prompts().first();
        QCOMPARE(first.kind, DialogPrompt::Message);
        QCOMPARE(first.icon, Dialogs::Question);
        QCOMPARE(first.buttons, Dialogs::YesNo);
        QCOMPARE(first.title, QStringLiteral("SİL"));
        QCOMPARE(first.text, QStringLiteral("Silinsin mi?"));
        QCOMPARE(script.prompts()[1].defaultText, QStringLiteral("x"));
        QCOMPARE(script.prompts()[2].kind, DialogPrompt::SaveFile);
        QCOMPARE(script.prompts()[2].text, QStringLiteral("A|*.ulv|"));
        QCOMPARE(script.beeps(), 1);
        QVERIFY(script.problems().isEmpty());
    }

    void cancelledInputIsEmpty() {
        ScriptedDialogs script;
        script.cancelInput();
        bool accepted = true;
        QCOMPARE(Dialogs::input(QStringLiteral("?"), QStringLiteral("T"), QStringLiteral("öneri"), &accepted),
                 QString());
        QVERIFY(!accepted);
    }

    void unexpectedPromptsAreProblems() {
        ScriptedDialogs script;
        // Nobody queued an answer: the safe way out is taken and the prompt is reported.
        QCOMPARE(Dialogs::message(QStringLiteral("Çık?"), Dialogs::Question, Dialogs::YesNo, QStringLiteral("T")),
                 Dialogs::No);
        QCOMPARE(script.problems().size(), 1);
        QVERIFY(script.problems().first().contains(QStringLiteral("Çık?")));
    }

    void wrongKindAndUnusedAnswersAreProblems() {
        ScriptedDialogs script;
        script.type(QStringLiteral("x")).press(Dialogs::Ok);
        Dialogs::info(QStringLiteral("Bitti"));
        QCOMPARE(script.problems().size(), 2);  // a message met an input answer; the Ok answer was never used
        script.clear();
        QVERIFY(script.problems().isEmpty());
    }

    void scriptRestoresPreviousBackend() {
        QCOMPARE(Dialogs::backend(), nullptr);
        {
            ScriptedDialogs outer;
            {
                ScriptedDialogs inner;
                QCOMPARE(Dialogs::backend(), &inner);
            }
            QCOMPARE(Dialogs::backend(), &outer);
        }
        QCOMPARE(Dialogs::backend(), nullptr);
    }

    void qtFilter_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("qt");
        QTest::newRow("backup") << QStringLiteral(
                                       "Ulvenra-Yedek veri tabanı dosyası(*.ulv)|*.ulv|Tüm Dosyalar(*.*)|*.*|")
                                << QStringLiteral("Ulvenra-Yedek veri tabanı dosyası (*.ulv);;Tüm Dosyalar (*.*)");
        QTest::newRow("excel, no trailing bar")
            << QStringLiteral("Excel Dosyası (*.xls)|*.xls") << QStringLiteral("Excel Dosyası (*.xls)");
        QTest::newRow("two patterns") << QStringLiteral("Excel Dosyası(*.xls;*.xlsx)|*.xls;*.xlsx|")
                                      << QStringLiteral("Excel Dosyası (*.xls *.xlsx)");
    }
    void qtFilter() {
        QFETCH(QString, filter);
        QFETCH(QString, qt);
        QCOMPARE(Dialogs::qtFilter(filter), qt);
    }
};

QTEST_APPLESS_MAIN(TestDialogs)
#include "tst_dialogs.moc"
