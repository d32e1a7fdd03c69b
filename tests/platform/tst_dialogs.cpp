/*
 * Exercises the Dialogs functions for messages, text input and file choice, together with the
 * filter helpers behind them. Most tests install a backend that answers from a queue and keeps the
 * prompts it was given, so a test queues answers, makes the calls, then inspects both results and
 * prompts. The last test installs no backend and opens real Qt dialogs, which a timer inspects and
 * closes from inside their own event loop. The installed backend is shared by the whole process,
 * so every test has to leave none behind for the next.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "TestSupport.h"
#include "dialogs/Dialogs.h"
#include "dialogs/QtTranslations.h"
#include "dialogs/ScriptedDialogs.h"

namespace {

// Filters are pairs of label and pattern separated by bars, and a filter's index counts pairs from
// 0: here 0 is *.ulv and 1 is *.*. The three constants differ on purpose: two pairs with a closing
// bar, one pair without it, and one pair whose pattern holds two extensions joined by a semicolon.
const QString kBackups = QStringLiteral("Ulvenra-Yedek veri tabanı dosyası(*.ulv)|*.ulv|Tüm Dosyalar(*.*)|*.*|");
const QString kPdf = QStringLiteral("PDF Dosyası (*.pdf)|*.pdf");
const QString kWorkbooks = QStringLiteral("Excel Dosyası(*.xls;*.xlsx)|*.xls;*.xlsx|");

// A backend that answers file dialogs from a list but keeps the folders in the settings, as the
// program's own dialogs do.
class SettingsBackend : public DialogBackend {
public:
    // Answers still to be given, taken from the front; an empty list cancels the prompt.
    QStringList files;
    // Every prompt in the order asked, so that a test can see which folder was offered even when
    // the answer was a cancel.
    QList<DialogPrompt> prompts;
    // The prompt is recorded before it is answered, and the button follows from the text: a path
    // means Ok, an empty one means Cancel.
    DialogAnswer ask(const DialogPrompt& prompt) override {
        prompts << prompt;
        DialogAnswer a;
        a.text = files.isEmpty() ? QString() : files.takeFirst();
        a.button = a.text.isEmpty() ? Dialogs::Cancel : Dialogs::Ok;
        return a;
    }
    void beep() override {}
    void setBusy(bool) override {}
};

// Runs `look` on the modal dialog of type T once it has been shown for a moment, then closes it.
template <class T>
void whenShown(std::function<void(T*)> look) {
    // Call this before the code that opens the dialog, since that call blocks until the dialog
    // closes and only the dialog's own event loop lets the timer fire. One call serves one dialog,
    // and the timer keeps polling until a T appears, so each call needs a dialog to follow it.
    auto* timer = new QTimer;
    // The lambda's captures are const copies, so the count lives behind a shared pointer where it
    // can still change.
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        // The order matters: the count grows only on ticks that find the dialog visible. With a
        // tick every 50 ms, the fourth such tick goes on, roughly 150 ms after the dialog was
        // first seen.
        if (!dialog || !dialog->isVisible() || ++*ticks < 4) return;
        timer->stop();
        // The timer is deleted later because this lambda is running from its signal; deleting it
        // at once would destroy the lambda in mid-call.
        timer->deleteLater();
        look(dialog);
        // Ends the dialog as a cancel and lets the blocked caller go on. Whatever the test needs
        // must be copied out by `look` before this.
        dialog->reject();
    });
    timer->start(50);
}

// Texts come back with their mnemonic marks, as in "&Aç", so comparisons must include the
// ampersand.
QStringList buttonTexts(QWidget* dialog) {
    QStringList texts;
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
        for (QAbstractButton* b : box->buttons()) texts << b->text();
    return texts;
}

}  // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for the slot of the same name without it.
class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void recordsAndAnswersInOrder() {
        ScriptedDialogs script;
        script.press(Dialogs::No).type(QStringLiteral("Fizik")).chooseFile(QStringLiteral("/tmp/a.ulv")).cancelFile();
        QCOMPARE(
            Dialogs::message(QStringLiteral("Silinsin mi?"), Dialogs::Question, Dialogs::YesNo, QStringLiteral("SİL")),
            Dialogs::No);
        // Starts as the opposite of the expected value, so the check below proves that the call
        // wrote to it.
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

        // Four prompts for the four queued answers: the beep and the cursor changes are tracked
        // separately and add none.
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

    // A cancel must not hand back the suggested text: "öneri" is offered, yet the result is empty
    // and the flag goes from true to false.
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
        // Two answers are queued but only one prompt follows, and it is of the other kind.
        script.type(QStringLiteral("x")).press(Dialogs::Ok);
        Dialogs::info(QStringLiteral("Bitti"));
        QCOMPARE(script.problems().size(), 2);  // a message met an input answer; the Ok answer was never used
        script.clear();
        QVERIFY(script.problems().isEmpty());
    }

    void scriptRestoresPreviousBackend() {
        // Also shows that the tests before this one left no backend installed.
        QCOMPARE(Dialogs::backend(), nullptr);
        {
            ScriptedDialogs outer;
            {
                ScriptedDialogs inner;
                QCOMPARE(Dialogs::backend(), &inner);
            }
            // The inner script has just gone out of scope and must put back the outer one, not
            // null.
            QCOMPARE(Dialogs::backend(), &outer);
        }
        QCOMPARE(Dialogs::backend(), nullptr);
    }

    // Expected conversion: one space before the parenthesis, semicolons between patterns turned
    // into spaces, and pairs joined by ";;". A closing bar must not produce an empty last filter.
    void qtFilter_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("qt");
        QTest::newRow("backup") << QStringLiteral(
                                       "Ulvenra-Yedek veri tabanı dosyası(*.ulv)|*.ulv|Tüm Dosyalar(*.*)|*.*|")
                                << QStringLiteral("Ulvenra-Yedek veri tabanı dosyası (*.ulv);;Tüm Dosyalar (*.*)");
        // The label already has its space before the parenthesis and must not gain a second one.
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

    void withFilterExtension_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        // Index of the filter chosen in the dialog, counted from 0.
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("saved");
        QTest::newRow("backup without extension") << "/tmp/yedek1" << kBackups << 0 << "/tmp/yedek1.ulv";
        QTest::newRow("backup with its extension") << "/tmp/yedek1.ulv" << kBackups << 0 << "/tmp/yedek1.ulv";
        QTest::newRow("another extension is kept") << "/tmp/yedek1.db" << kBackups << 0 << "/tmp/yedek1.db";
        QTest::newRow("all files: as typed") << "/tmp/yedek1" << kBackups << 1 << "/tmp/yedek1";
        // Only the file name decides whether an extension is present; the dot in "eski.kopya" must
        // not count as one.
        QTest::newRow("a dot in the folder only")
            << "/tmp/eski.kopya/yedek1" << kBackups << 0 << "/tmp/eski.kopya/yedek1.ulv";
        // The dot already typed is reused, giving "yedek.ulv" and not "yedek..ulv".
        QTest::newRow("a stray dot at the end") << "/tmp/yedek." << kBackups << 0 << "/tmp/yedek.ulv";
        QTest::newRow("pdf") << "/tmp/rapor" << kPdf << 0 << "/tmp/rapor.pdf";
        QTest::newRow("two patterns: the first") << "/tmp/liste" << kWorkbooks << 0 << "/tmp/liste.xls";
        QTest::newRow("no filter") << "/tmp/liste" << QString() << 0 << "/tmp/liste";
        // The PDF filter has only index 0, so index 3 names no pair and the name stays as typed.
        QTest::newRow("filter out of range") << "/tmp/liste" << kPdf << 3 << "/tmp/liste";
        QTest::newRow("Turkish name") << "/tmp/Öğrenci Listesi" << kPdf << 0 << "/tmp/Öğrenci Listesi.pdf";
    }
    void withFilterExtension() {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(int, chosen);
        QFETCH(QString, saved);
        QCOMPARE(Dialogs::withFilterExtension(typed, filter, chosen), saved);
    }

    // The kind is the key under which a folder is remembered. It comes from the first pair's
    // extensions, joined by an underscore when there are several, and is empty for *.*.
    void fileKinds() {
        QCOMPARE(Dialogs::fileKind(kBackups), QStringLiteral("ulv"));
        QCOMPARE(Dialogs::fileKind(kPdf), QStringLiteral("pdf"));
        QCOMPARE(Dialogs::fileKind(kWorkbooks), QStringLiteral("xls_xlsx"));
        QCOMPARE(Dialogs::fileKind(QStringLiteral("Tüm Dosyalar|*.*")), QString());
        QCOMPARE(Dialogs::filterExtension(kBackups, 1), QString());
    }

    // Through the seam, as a window calls it: the save dialog's answer gets the chosen filter's
    // extension; an open dialog returns the file as chosen.
    void savedNamesGetTheChosenFiltersExtension() {
        ScriptedDialogs script;
        // The second argument is the index of the chosen filter. Index 1 is *.* in the backup
        // filter, so "yedek2" stays bare, while "yedek1" gets .ulv.
        script.chooseFile(QStringLiteral("/tmp/yedek1"))
            .chooseFile(QStringLiteral("/tmp/yedek2"), 1)
            .chooseFile(QStringLiteral("/tmp/rapor"))
            .chooseFile(QStringLiteral("/tmp/yedek3"));
        QCOMPARE(Dialogs::saveFile(QStringLiteral("KAYDET"), kBackups), QStringLiteral("/tmp/yedek1.ulv"));
        QCOMPARE(Dialogs::saveFile(QStringLiteral("KAYDET"), kBackups), QStringLiteral("/tmp/yedek2"));
        QCOMPARE(Dialogs::saveFile(QStringLiteral("PDF"), kPdf), QStringLiteral("/tmp/rapor.pdf"));
        QCOMPARE(Dialogs::openFile(QStringLiteral("AÇ"), kBackups), QStringLiteral("/tmp/yedek3"));
        QVERIFY(script.problems().isEmpty());
    }

    // Each kind of file opens in the folder last used for it; a folder given by the caller wins, and
    // a folder that is gone is not offered.
    void foldersRememberedPerKind() {
        // Real folders are needed because a remembered folder is offered only while it exists; the
        // chosen files themselves are never created.
        QTemporaryDir backups, reports, given;
        ScriptedDialogs script;
        // One answer for each of the six calls below, in the same order. The cancelled ones are
        // there only to read the folder offered.
        script.chooseFile(backups.filePath(QStringLiteral("yedek1")))
            .cancelFile()
            .chooseFile(reports.filePath(QStringLiteral("rapor.pdf")))
            .cancelFile()
            .cancelFile()
            .cancelFile();
        Dialogs::saveFile(QStringLiteral("KAYDET"), kBackups);
        QCOMPARE(script.last().directory, QString());
        Dialogs::openFile(QStringLiteral("AÇ"), kBackups);
        QCOMPARE(script.last().directory, backups.path());
        Dialogs::saveFile(QStringLiteral("PDF"), kPdf);
        // Backups already have a folder by now, but PDF is another kind and starts with none.
        QCOMPARE(script.last().directory, QString());
        Dialogs::saveFile(QStringLiteral("PDF"), kPdf);
        QCOMPARE(script.last().directory, reports.path());
        Dialogs::openFile(QStringLiteral("AÇ"), kBackups, given.path());
        QCOMPARE(script.last().directory, given.path());
        // Taken before the removal, to compare with what is still remembered afterwards.
        const QString gone = backups.path();
        backups.remove();
        Dialogs::openFile(QStringLiteral("AÇ"), kBackups);
        QCOMPARE(script.last().directory, QString());
        // The missing folder is withheld from the prompt but not forgotten, and the folder passed
        // by the caller above did not replace it, since that prompt was cancelled.
        QCOMPARE(script.lastFolder(QStringLiteral("ulv")), gone);
        QVERIFY(script.problems().isEmpty());
    }

    // The program's own dialogs keep the folders in the settings: the next start finds them.
    void foldersRememberedAcrossStarts() {
        QTemporaryDir settings, backups;
        // Must come before any QSettings object is made here: it sends the user's settings to the
        // temporary folder, so the test neither reads nor changes the real ones.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        QCoreApplication::setOrganizationName(QStringLiteral("UlvenraTest"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_dialogs"));
        {
            // The first start. This backend is gone before the second one is made, so the folder
            // can only come back through the settings.
            SettingsBackend first;
            first.files << backups.filePath(QStringLiteral("yedek1"));
            Dialogs::setBackend(&first);
            QCOMPARE(Dialogs::saveFile(QStringLiteral("KAYDET"), kBackups),
                     backups.filePath(QStringLiteral("yedek1.ulv")));
            // Unset while the object still exists; otherwise the shared pointer would outlive it.
            Dialogs::setBackend(nullptr);
        }
        // Writes pending settings to disk, which the last check of this test relies on.
        QSettings().sync();
        // Has no files queued, so its prompt is cancelled; only the folder offered matters.
        SettingsBackend next;
        Dialogs::setBackend(&next);
        Dialogs::openFile(QStringLiteral("AÇ"), kBackups);
        Dialogs::setBackend(nullptr);
        QCOMPARE(next.prompts.size(), 1);
        QCOMPARE(next.prompts.first().directory, backups.path());
        // Something was written in the redirected place, so the settings did go there.
        QVERIFY(QDir(settings.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size() > 0);
    }

    // On a shown window with the event loop running: the real open dialog speaks Turkish once Qt's
    // catalogue is loaded, opens in the folder asked for and lists the backups; its picture is kept.
    void openFileDialogInTurkish_shownWindow() {
        // The catalogue has to be loaded before the dialogs are built, as they take their button
        // and label texts from it.
        QVERIFY2(QtTranslations::install(), qPrintable(QtTranslations::folder()));
        QTemporaryDir dir;
        for (const char* name : {"yedek1.ulv", "okul-2019.ulv", "notlar.txt"}) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QWidget window;
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();

        // Filled in while the dialog is open, because it can no longer be examined once openFile
        // returns.
        QString title, folder;
        QStringList buttons, labels, listed;
        whenShown<QFileDialog>([&](QFileDialog* d) {
            title = d->windowTitle();
            folder = d->directory().absolutePath();
            buttons = buttonTexts(d);
            for (QLabel* l : d->findChildren<QLabel*>())
                if (l->isVisible()) labels << l->text();
            // Takes the patterns out of the dialog's first filter: "… (*.ulv)" becomes "*.ulv)"
            // after the parenthesis, then "*.ulv". Listing the folder with it finds the two .ulv
            // files and leaves out notlar.txt.
            listed =
                d->directory().entryList(d->nameFilters().first().section(u'(', 1).chopped(1).split(u' '), QDir::Files);
            keepScreenshot(d, QStringLiteral("acma-penceresi-turkce.png"));
        });
        const QString chosen = Dialogs::openFile(QStringLiteral("YEDEK VERİ TABANI AÇ"), kBackups, dir.path());
        // The helper rejected the dialog, which the caller sees as an empty path.
        QCOMPARE(chosen, QString());
        QCOMPARE(title, QStringLiteral("YEDEK VERİ TABANI AÇ"));
        QCOMPARE(folder, QDir(dir.path()).absolutePath());
        QVERIFY2(buttons.contains(QStringLiteral("&Aç")) && buttons.contains(QStringLiteral("İptal")),
                 qPrintable(buttons.join(u',')));
        QVERIFY2(labels.contains(QStringLiteral("Arama konumu:")) && labels.contains(QStringLiteral("Dosya a&dı:")),
                 qPrintable(labels.join(u',')));
        QCOMPARE(listed.size(), 2);

        // A kind of file with no folder of its own yet opens in the user's documents, never in the
        // folder another kind was last chosen from (Qt's own memory of the last folder is shared).
        QString otherFolder;
        whenShown<QFileDialog>([&](QFileDialog* d) { otherFolder = d->directory().absolutePath(); });
        // An extension made up for this test, so no folder can be remembered for its kind.
        Dialogs::saveFile(QStringLiteral("KAYDET"), QStringLiteral("Hiç seçilmemiş tür (*.zzq)|*.zzq"));
        QVERIFY2(otherFolder != QDir(dir.path()).absolutePath(), qPrintable(otherFolder));
        QCOMPARE(otherFolder, QDir(Dialogs::defaultFolder()).absolutePath());

        // The input box's buttons.
        whenShown<QInputDialog>([&](QInputDialog* d) { buttons = buttonTexts(d); });
        Dialogs::input(QStringLiteral("Ders adı"), QStringLiteral("DERS"));
        QVERIFY2(buttons.contains(QStringLiteral("Tamam")) && buttons.contains(QStringLiteral("İptal")),
                 qPrintable(buttons.join(u',')));

        // An input box with a short prompt is still wide enough for its whole title ("YENİ DERSLİK
        // GİRİŞİ" was cut to "YENİ D...GİRİŞİ" by the title bar): the title in bold, with room for the
        // icon and the title bar's buttons.
        int width = 0;
        whenShown<QInputDialog>([&](QInputDialog* d) { width = d->width(); });
        const QString roomTitle = QStringLiteral("YENİ DERSLİK GİRİŞİ");
        Dialogs::input(QStringLiteral("Yeni derslik adını giriniz."), roomTitle);
        // A copy of the application's font, so making it bold changes nothing else.
        QFont bold = QApplication::font();
        bold.setBold(true);
        QVERIFY2(width >= QFontMetrics(bold).horizontalAdvance(roomTitle) + 100, qPrintable(QString::number(width)));

        // A child window's system menu.
        QMdiArea area;
        // The area takes ownership of the sub-window, and that of its inner widget, so all go when
        // the area does.
        QMdiSubWindow* sub = area.addSubWindow(new QWidget);
        QStringList menu;
        for (QAction* a : sub->systemMenu()->actions()) menu << a->text();
        QVERIFY2(menu.contains(QStringLiteral("&Kapat")), qPrintable(menu.join(u',')));
    }
};

// Creates the application object that the widgets need and runs the slots. The moc file is
// included below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
