#pragma once

#include <QList>
#include <QMarginsF>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <exception>
#include <memory>

#include "ReportError.h"
#include "ReportPage.h"
#include "ReportSection.h"
#include "ReportTools.h"
#include "ReportPreview.h"

class QMdiArea;
class QWidget;
class QPagedPaintDevice;
class QPrinter;
class ReportPreview;

// A report: a layout of sections holding named controls (twips), fed record by record by its data
// event, laid out into pages, shown in a preview window and written to PDF, .xls and .rtf.
//
// A report is a subclass that builds its layout in its constructor and answers the events:
//
//     class PhoneList : public Report {
//     public:
//         explicit PhoneList(const QStringList& names, QObject* parent = nullptr) : Report(parent), names_(names) {
//             setCaption("BASKI ÖNİZLEME");
//             setMargins(360);
//             setDefaultFont("Tahoma", 8);
//             pageHeader().setHeight(600);
//             pageHeader().addLabel("Label1", 0, 0, 6000, 400, "TELEFON LİSTESİ").size(14).bold().center();
//             detail().setHeight(300);
//             detail().addLabel("LBLad", 0, 0, 6000, 300).frame();
//         }
//     protected:
//         void reportStart() override { row_ = 0; }
//         void fetchData(bool& eof) override {
//             if (row_ >= names_.size()) return;          // eof stays set: the report ends
//             label("LBLad").setText(names_[row_++]);
//             eof = false;                                // one more record
//         }
//     private:
//         QStringList names_;
//         int row_ = 0;
//     };
//
// The run (run(), or show() which runs and opens the preview):
//  1. the controls added by the previous run are removed (see ReportSection: every run starts from
//     the layout the constructor built), the tools are reset to the engine's own, then beforeStart()
//     and reportStart();
//  2. fetchData(eof) is called with eof set, again and again, until a call returns with eof still set;
//     every other call is one detail record, printed with the controls' values as that call left them.
//     A report that does not override fetchData prints its detail once (a letter);
//  3. a page starts with the first record it holds: pageStart() is called after that record's fetch,
//     then the page header is laid out, so each page header shows the values of its own first record;
//  4. a page ends when the next record does not fit, or after a record whose fetch set
//     detail().setNewPage(ReportSection::After); its footer shows the values as they were after the
//     page's last record, and the last page's footer those after the final fetch;
//  5. a record that follows no record leaves no blank page: nothing is printed after the last record
//     but the report footer and the last page footer.
// The report header prints at the top of the first page (above the page header), the report footer
// after the last record. A section prints as high as its controls with their present values need
// (growing labels: ReportLabel::canGrow, ReportSection::growTogether); a detail grows at most to a
// page's body. The page footer prints in the room it took when its page started (footerRoom() at most).
class Report : public QObject {
    Q_OBJECT
public:
    enum PaperSize { A4, Letter };
    enum Orientation { Portrait, Landscape };
    // Preview zoom settings besides a percentage.
    enum Zoom { FitWidth = -1, WholePage = -2 };

    explicit Report(QObject* parent = nullptr);
    ~Report() override;

    // --- Layout settings ---
    QString caption() const { return caption_; }  // the preview window's caption
    void setCaption(const QString& c) { caption_ = c; }
    QString documentName() const { return documentName_; }  // the print job's name
    void setDocumentName(const QString& n) { documentName_ = n; }

    PaperSize paperSize() const { return paper_; }
    void setPaperSize(PaperSize p) { paper_ = p; }
    Orientation orientation() const { return orientation_; }
    void setOrientation(Orientation o) { orientation_ = o; }
    // The paper as printed (orientation applied), in twips.
    QSizeF pageSize() const;
    QMarginsF margins() const { return margins_; }
    void setMargins(double all) { margins_ = QMarginsF(all, all, all, all); }
    void setMargins(double left, double top, double right, double bottom) { margins_ = QMarginsF(left, top, right, bottom); }
    // The width between the left and right margins.
    double printWidth() const { return pageSize().width() - margins_.left() - margins_.right(); }
    // The most a page footer takes with its growing labels: half the paper between the top and bottom
    // margins (the rest is the page header's and the body's); what does not fit is left off.
    double footerRoom() const { return (pageSize().height() - margins_.top() - margins_.bottom()) / 2; }

    // The font every control added from now on starts with (Windows names; mapped when drawn).
    const TextFormat& defaultFormat() const { return defaultFormat_; }
    void setDefaultFont(const QString& family, double points);
    void setDefaultFormat(const TextFormat& f) { defaultFormat_ = f; }

    // The zoom the preview opens with: a percentage, FitWidth or WholePage.
    int previewZoom() const { return zoom_; }
    void setPreviewZoom(int zoom) { zoom_ = zoom; }

    // --- Sections and controls ---
    ReportSection& reportHeader() { return *sections_[0]; }
    ReportSection& pageHeader() { return *sections_[1]; }
    ReportSection& detail() { return *sections_[2]; }
    ReportSection& pageFooter() { return *sections_[3]; }
    ReportSection& reportFooter() { return *sections_[4]; }
    ReportSection& section(ReportSection::Kind kind) { return *sections_[size_t(kind)]; }

    // A control found by name in any section (page header first, then detail, page footer, report
    // header and footer); nullptr when there is none.
    ReportControl* find(const QString& name) const;
    ReportLabel* findLabel(const QString& name) const;
    // The label of that name; a missing one throws ReportError (a fault of the layout).
    ReportLabel& label(const QString& name) const;
    ReportSubReport& subReport(const QString& name) const;

    // The preview toolbar's tools; reset to the engine's own at every run, before reportStart().
    ReportTools& tools() { return tools_; }

    // --- Running and output ---
    // Runs the report into pages. A failure in an event is reported through runFailed() and gives false.
    bool run();
    const QList<ReportPage>& pages() const { return pages_; }
    int pageCount() const { return int(pages_.size()); }

    // Whether the report is running (from the start of a run to its last page): controls added now
    // are run-time controls.
    bool isRunning() const { return running_; }

    // Runs the report and shows its preview window, not modal: inside `area` when given (a child
    // window of the main window, at the area's top left and as large as the area shows), else as a
    // window of its own (see showWindow). A preview that is already open is refreshed and raised
    // where it stands. Gives false (and shows no preview) when the run failed.
    bool show(QMdiArea* area = nullptr);
    // Runs the report and shows its preview as a window of its own: laid over `over` (at the
    // area's top left on the screen and as large as the area shows) when given, else centred on the
    // screen at nine tenths of its free room; kept above `owner` when given (a small window that
    // stays above the main window would otherwise cover a preview inside the main window).
    bool showWindow(QMdiArea* over = nullptr, QWidget* owner = nullptr);
    ReportPreview* preview() const { return preview_; }
    // Closes the preview window, when there is one.
    void closePreview();

    // Prints the pages (already run) on a printer; the printer's own settings stay as they are
    // but for the page layout.
    void print(QPrinter& printer) const;
    // The files: write the pages of the last run; a failure throws ReportError with a Turkish text.
    void exportPdf(const QString& path) const;
    void exportXls(const QString& path) const;
    void exportRtf(const QString& path) const;

    // Paints the pages on any paged device (printer, PDF writer) set up for this report's paper.
    void paintPages(QPagedPaintDevice& device) const;

signals:
    // The preview window was closed (by its own close button or by closePreview()).
    void previewClosed();

protected:
    // Set-up that a family of reports shares, run before reportStart() (a base class of the
    // reports overrides it, so that the reports themselves need not call it).
    virtual void beforeStart() {}
    // The events. reportStart: set-up before the first fetch. fetchData: one record per call, see above.
    virtual void reportStart() {}
    virtual void fetchData(bool& eof);
    virtual void pageStart() {}
    // A click on a tool added at report start (the engine's own tools do their own work).
    virtual void toolbarClick(const QString& caption) { Q_UNUSED(caption); }
    // An event threw: tells the user. The default shows the engine's error box.
    virtual void runFailed(const std::exception& error);

private:
    friend class ReportLayouter;
    friend class ReportPreview;
    void previewGone();
    // The start of a run: run-time controls of the last run removed, tools reset, the start events.
    void startRun();
    // Keeps the report marked as running while a run lays it out.
    struct RunGuard {
        explicit RunGuard(Report& r) : r_(r), was_(r.running_) { r.running_ = true; }
        ~RunGuard() { r_.running_ = was_; }
        RunGuard(const RunGuard&) = delete;
        RunGuard& operator=(const RunGuard&) = delete;
        Report& r_;
        bool was_;
    };
    // Brings an open preview window to the front.
    void raisePreview();

    QString caption_;
    QString documentName_;
    PaperSize paper_ = A4;
    Orientation orientation_ = Portrait;
    QMarginsF margins_{1440, 1440, 1440, 1440};
    TextFormat defaultFormat_;
    int zoom_ = 100;
    std::vector<std::unique_ptr<ReportSection>> sections_;
    ReportTools tools_;
    QList<ReportPage> pages_;
    int defaultFetches_ = 0;
    QPointer<ReportPreview> preview_;
    bool running_ = false;
};
