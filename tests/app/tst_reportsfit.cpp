#include <QApplication>
#include <QMdiArea>
#include <QTest>
#include <stdexcept>

#include "AnaFrm.h"
#include "BenchReports.h"
#include "ChildWindow.h"
#include "Genel.h"
#include "ReportFit.h"
#include "School.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "WindowTable.h"
#include "dialogs/ScriptedDialogs.h"
#include "report/Report.h"

// Every report of the program printed on the whole generated school, reached as the user reaches it
// (the routes of bench/windows, compiled in here), and every text it printed checked against its box
// (ReportFit.h): a text item fails when its lines, broken as the engine paints them in the item's
// font and size, would be cut at the item's foot, or a line runs wider than the item. Checked:
// every non-empty text item of every page, headings, cells, titles and footers alike, the approval
// letters' lists (subreports) with their letter. The school's data has short names: long lesson,
// room and school names are each report's own tests' to check.

namespace {

// Closes every window but the main one, as the user would before the next report.
void closeAll(AnaFrm& main) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &main && w->isVisible()) w->close();
    main.mdiArea()->closeAllSubWindows();
    Drive::settle();
}

}  // namespace

QList<BenchReport>& benchReports() {
    static QList<BenchReport> list;
    return list;
}

BenchReportRegistration::BenchReportRegistration(const QString& name,
                                                 std::function<std::function<Report*()>(AnaFrm&)> prepare) {
    benchReports().append({name, std::move(prepare)});
}

QWidget* openMenuWindow(AnaFrm& main, int index) {
    main.BtnMenu_Click(index);
    ChildWindow* w = main.openWindow(index);
    if (!w || w->isClosing())
        throw std::runtime_error(qPrintable(QStringLiteral("menu window %1 did not open").arg(index)));
    return w;
}

std::function<Report*()> printClick(QWidget* window, const QString& button) {
    return [window, button] {
        Drive::click(window, button);
        Report* r = window->findChild<Report*>();
        if (!r) throw std::runtime_error(qPrintable(window->objectName() + QStringLiteral(" ran no report")));
        return r;
    };
}

class TestReportsFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        store_ = std::make_unique<TempStore>();
        setColourPalette();
        fillSchool(Baglanti());
        registerMenuWindows();
        dialogs_ = std::make_unique<ScriptedDialogs>();
        main_ = std::make_unique<AnaFrm>();
        main_->baslat();
        main_->show();
        Drive::settle();
    }
    void cleanupTestCase() {
        main_.reset();
        dialogs_.reset();
        store_.reset();
    }

    void textsFitTheirBoxes_data();
    void textsFitTheirBoxes();

private:
    std::unique_ptr<TempStore> store_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
    std::unique_ptr<AnaFrm> main_;
};

void TestReportsFit::textsFitTheirBoxes_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < benchReports().size(); ++i) QTest::newRow(qPrintable(benchReports()[i].name)) << i;
}

void TestReportsFit::textsFitTheirBoxes() {
    QFETCH(int, index);
    const BenchReport& route = benchReports()[index];
    dialogs_->clear();
    Report* report = nullptr;
    try {
        const std::function<Report*()> click = route.prepare(*main_);
        Drive::settle();
        report = click();
        Drive::settle();
    } catch (const std::exception& e) {
        closeAll(*main_);
        QFAIL(e.what());
    }
    QVERIFY(report->pageCount() > 0);
    const QList<Misfit> found = misfits(*report);
    const int pages = report->pageCount();
    closeAll(*main_);
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1, %2 pages: %3 texts do not fit their boxes\n  %4")
                                             .arg(route.name)
                                             .arg(pages)
                                             .arg(found.size())
                                             .arg(describe(found).join(QStringLiteral("\n  ")))));
}

QTEST_MAIN(TestReportsFit)
#include "tst_reportsfit.moc"
