#pragma once

#include <QList>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <initializer_list>
#include <utility>

#include "report/Report.h"

class Grid;

// The common frame of every report designer of the program: the preview toolbar's tools "KAPAT",
// "Excel" and "Word" (added before each reportStart()), the school name, school year and date labels,
// the row and group counters, the row-by-row fetch from the calling window's grid, and the toolbar
// handler with its save dialog, export and messages. A designer only builds its layout and says which
// grid columns go into which labels.
//
// A designer reads its calling window while it runs and is reused until "KAPAT" (or the preview's own
// close) unloads it. The calling window keeps it in a QPointer and is its parent, so that the
// designer and its preview close with the window:
//
//     // in the window:    QPointer<RPR2OgrenciTelefon> rapor_;
//     // its print button: ReportDesigner::reuse(rapor_, this)->show();
//     //   (in a small window above the main window: ...->showAbove(this);)
//
//     class RPR2OgrenciTelefon : public ReportDesigner {
//     public:
//         explicit RPR2OgrenciTelefon(Frm2OgrenciTelefon* frm) : ReportDesigner(frm), frm_(frm) {
//             setCaption("BASKI ÖNİZLEME");
//             setMargins(360);
//             setDefaultFont("Tahoma", 7);
//             pageHeader().setHeight(1140);
//             pageHeader().addLabel("Label1", 0, 0, 11126, 496, "ÖĞRENCİ İLETİŞİM BİLGİLERİ").size(16).bold().center().frame();
//             detail().setHeight(350);
//             // The ruled table: headings at top 567 of the page header, cells in the detail (ReportTable.h).
//             ReportTable(pageHeader(), 567, 496, detail(), 350)
//                 .headingLook([](ReportLabel& l) { l.size(8.5); })
//                 .add({{"Label21", "SIRA", "LBLogrsira", 0, 496, ReportStyle::Center, 7},
//                       {"Label22", "SINIF", "LBLogrsinif", 496, 850, ReportStyle::Left, 7}, ...});
//         }
//     protected:
//         void reportStart() override { KurumBilgiAl(); }
//         void fetchData(bool& eof) override {
//             const int r = fetchGridRow(frm_->GridOgrenci, eof);   // -1: no row left, eof stays set
//             if (r < 0) return;
//             copyCells(frm_->GridOgrenci, r, {{1, "LBLogrsira"}, {2, "LBLogrsinif"}, ...});
//         }
//     private:
//         Frm2OgrenciTelefon* frm_;
//     };
//
// Its test reads the printed rows back by label names and compares them with the rows expected
// (tests/support/ReportRows.h):
//     QCOMPARE(detailRows(*rapor, {"LBLogrsira", "LBLograd"}), (ReportRows{{"1", "Ece Naz"}, {"2", "Can Er"}}));
//
// A grouping designer passes its key columns: fetchGridRow(grid, eof, {1, 2, 3}); a change of any key
// (exact comparison) in the next row starts a new page after this row and restarts groupNumber().
class ReportDesigner : public Report {
    Q_OBJECT
public:
    explicit ReportDesigner(QObject* parent = nullptr);

    // Runs the report and shows its preview: a child window of the main window at the top left of
    // its area and as large as the area shows, when there is a main window; else a window of its own
    // centred on the screen. False (no preview) when the run failed; the user has been told.
    bool show();
    // The same for a designer printed from a small window that stays above the main window (where a
    // preview inside the main window would stand behind it): a window of its own laid over the main
    // window's area, kept above `owner`.
    bool showAbove(QWidget* owner);

    // The one designer of a window: made on first use, reused until it is unloaded.
    template <class T, class... Args>
    static T* reuse(QPointer<T>& slot, Args&&... args) {
        if (!slot) slot = new T(std::forward<Args>(args)...);
        return slot;
    }

    // The next grid row to print (1 at report start) and the number within its group of the row
    // last fetched (1 for the first row of a group).
    int rowCounter() const { return rowCounter_; }
    void setRowCounter(int row) { rowCounter_ = row; }
    int groupNumber() const { return groupNumber_; }
    // Whether the row last fetched is the first of its group.
    bool groupStarted() const { return groupNumber_ == 1; }
    // The key texts of the current group, taken from its first row.
    const QStringList& groupKeys() const { return groupKeys_; }

    // The toolbar handler, the same for every designer (public so that tests can click the tools).
    void toolbarClick(const QString& caption) override;

protected:
    // The common start: the tools, the counters back to 1. Designers add their own in reportStart().
    void beforeStart() override;
    // Errors of a run: the standard error box.
    void runFailed(const std::exception& error) override;

    // KurumBilgiAl, then the school name and year into their labels (those that the layout has).
    void writeSchoolLabels(const QString& schoolLabel = QStringLiteral("LBLokul"),
                           const QString& yearLabel = QStringLiteral("LBLogretimyili"));
    // Today's date (dd.MM.yyyy), after an optional text, into a label.
    void writeDateLabel(const QString& label = QStringLiteral("LBLtarih"), const QString& before = {});

    // One record of the common fetch from a grid (row 0 is its heading row): hourglass, no page break
    // after the detail; when the row counter is past the grid's last row, the default pointer, eof
    // stays set and the answer is -1. Otherwise the answer is the row to print; the counters move on
    // and eof is cleared. With key columns, a next row whose keys differ from the group's starts a new
    // page after this one and the group number restarts.
    int fetchGridRow(const Grid& grid, bool& eof, std::initializer_list<int> keyColumns = {});
    // Copies cells of a grid row into labels: {column, label name}, ...
    void copyCells(const Grid& grid, int row, std::initializer_list<QPair<int, const char*>> columns);

private:
    int rowCounter_ = 1;
    int groupCounter_ = 1;
    int groupNumber_ = 1;
    QStringList groupKeys_;
};
