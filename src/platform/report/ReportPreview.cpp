/*
 * Shows a report's pages one at a time in a scroll area, under a toolbar built from the report's
 * own tools. refresh() copies the pages, rebuilds the toolbar and ends in updatePage(), which
 * brings the zoom box, page label and page view in line with current_ and zoom_. Tool clicks and
 * keys change those two through setCurrentPage() and setZoom(), which end there too. PageView
 * reads pages and scale from its owner, so it keeps no copy that could go stale. Printing and PDF
 * saving work on the copied pages.
 */
#include "ReportPreview.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "Report.h"
#include "ReportExport.h"
#include "dialogs/Dialogs.h"

// The page on screen: white paper with a shadow, drawn at the preview's scale.
class ReportPreview::PageView : public QWidget {
public:
    explicit PageView(ReportPreview* owner) : QWidget(nullptr), owner_(owner) {
        setObjectName(QStringLiteral("Sayfa"));
        setAutoFillBackground(false);
    }
    // Has to run after a change of page, zoom or, in the fit modes, viewport. A page 11906 twips
    // wide at 100% on a 96 dpi screen is 793 pixels, plus 12 of border on each side: 817.
    void updateSize() {
        const ReportPage* p = page();
        const QSizeF s = p ? p->size : QSizeF(11906, 16838);
        const double k = owner_->scale();
        setFixedSize(int(s.width() * k) + 2 * kBorder, int(s.height() * k) + 2 * kBorder);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x80, 0x80, 0x80));
        const ReportPage* page = this->page();
        if (!page) return;
        const double k = owner_->scale();
        const QRectF paper(kBorder, kBorder, page->size.width() * k, page->size.height() * k);
        p.fillRect(paper.translated(3, 3), QColor(0x40, 0x40, 0x40));
        p.fillRect(paper, Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // The origin moves to the paper's corner before scaling, while units are still pixels;
        // from the scaling on, units are twips, as the clip and paintPage() need.
        p.translate(paper.topLeft());
        p.scale(k, k);
        p.setClipRect(QRectF(QPointF(0, 0), page->size));
        ReportExport::paintPage(p, *page);
    }

private:
    static constexpr int kBorder = 12;
    // Null when there are no pages. Otherwise it points into the owner's list, so it is fetched
    // anew for each use and not stored.
    const ReportPage* page() const {
        const int i = owner_->current_;
        return i >= 0 && i < owner_->pages_.size() ? &owner_->pages_[i] : nullptr;
    }
    ReportPreview* owner_;
};

ReportPreview::ReportPreview(Report* report, QWidget* parent) : QWidget(parent), report_(report) {
    setObjectName(QStringLiteral("ReportPreview"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("Toolbar"));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(toolbar_);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("Sayfalar"));
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    // The scroll area and the view must both exist before refresh(), since updatePage() sizes the
    // view and the fit modes read the scroll area's viewport.
    view_ = new PageView(this);
    scroll_->setWidget(view_);
    layout->addWidget(scroll_, 1);
    setFocusPolicy(Qt::StrongFocus);
    // Taken before refresh(), so that the first toolbar already shows the report's zoom.
    if (report) zoom_ = report->previewZoom();
    refresh();
}

ReportPreview::~ReportPreview() {
    if (report_) report_->previewGone();
}

// Without a report the pages copied earlier stay on show, but the toolbar is left empty. The
// current page is kept if it still exists, else the first is shown.
void ReportPreview::refresh() {
    if (report_) {
        pages_ = report_->pages();
        setWindowTitle(report_->caption());
    }
    if (current_ >= pages_.size()) current_ = 0;
    buildToolbar();
    updatePage();
}

// captions_ and actions_ run parallel to the report's tool list: index i means the same tool in
// both, in the button's object name and in its click handler. The zoom tool takes an entry too,
// though it gets a combo box instead of a button.
void ReportPreview::buildToolbar() {
    toolbar_->clear();
    captions_.clear();
    actions_.clear();
    // Cleared first because updatePage() tests these pointers, and a report need not have a zoom
    // tool.
    zoomBox_ = nullptr;
    pageLabel_ = nullptr;
    if (!report_) return;
    const QList<ReportTool> tools = report_->tools().all();
    for (int i = 0; i < tools.size(); ++i) {
        const ReportTool& t = tools[i];
        captions_.append(t.caption);
        actions_.append(t.action);
        if (t.action == ReportTool::Zoom) {
            zoomBox_ = new QComboBox(toolbar_);
            zoomBox_->setObjectName(QStringLiteral("Yakinlastirma"));
            zoomBox_->setToolTip(t.caption);
            // Each entry's data is what setZoom() receives: a fit mode's code or a plain
            // percentage.
            zoomBox_->addItem(QStringLiteral("Sayfa genişliği"), int(Report::FitWidth));
            zoomBox_->addItem(QStringLiteral("Tüm sayfa"), int(Report::WholePage));
            // Only %1 is replaced, so the first percent sign stays and 50 shows as %50.
            for (int z : {50, 75, 100, 125, 150, 200}) zoomBox_->addItem(QStringLiteral("%%1").arg(z), z);
            toolbar_->addWidget(zoomBox_);
            // activated comes from the user's choice alone, so the index set in updatePage() does
            // not call back into setZoom().
            connect(zoomBox_, &QComboBox::activated, this, [this](int i) { setZoom(zoomBox_->itemData(i).toInt()); });
            pageLabel_ = new QLabel(toolbar_);
            pageLabel_->setObjectName(QStringLiteral("SayfaNo"));
            pageLabel_->setContentsMargins(8, 0, 8, 0);
            toolbar_->addWidget(pageLabel_);
            toolbar_->addSeparator();
            continue;
        }
        QAction* a = toolbar_->addAction(t.caption);
        a->setObjectName(QStringLiteral("Tool_%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] { toolTriggered(i); });
        if (t.action == ReportTool::SavePdf) toolbar_->addSeparator();
    }
}

QStringList ReportPreview::toolCaptions() const { return captions_; }

// Takes the same path as a click on the button. With equal captions the first one wins; false
// means there is no such tool.
bool ReportPreview::clickTool(const QString& caption) {
    const int i = captions_.indexOf(caption);
    if (i < 0) return false;
    toolTriggered(i);
    return true;
}

void ReportPreview::toolTriggered(int index) {
    if (index < 0 || index >= actions_.size()) return;
    switch (ReportTool::Action(actions_[index])) {
        case ReportTool::Print: printPages(); break;
        case ReportTool::SavePdf: savePdf(); break;
        case ReportTool::FirstPage: setCurrentPage(0); break;
        case ReportTool::PreviousPage: setCurrentPage(current_ - 1); break;
        case ReportTool::NextPage: setCurrentPage(current_ + 1); break;
        case ReportTool::LastPage: setCurrentPage(pageCount() - 1); break;
        // The combo box does this work through its own signal.
        case ReportTool::Zoom: break;
        case ReportTool::Custom: {
            // The report may close this window from its handler: keep what is needed on the stack.
            QPointer<Report> r = report_;
            const QString caption = captions_[index];
            if (r) r->toolbarClick(caption);
            break;
        }
    }
}

// Clamps the index, so callers may step past either end: with 5 pages, 5 becomes 4 and -1 becomes
// 0.
void ReportPreview::setCurrentPage(int index) {
    if (pages_.isEmpty()) return;
    current_ = qBound(0, index, int(pages_.size()) - 1);
    updatePage();
}

void ReportPreview::setZoom(int zoom) {
    zoom_ = zoom;
    updatePage();
}

// Pixels per twip. At 96 dpi, 150% gives 96 / 1440 * 1.5 = 0.1.
double ReportPreview::scale() const {
    const QSizeF page = current_ < pages_.size() ? pages_[current_].size : QSizeF(11906, 16838);
    const double screen = logicalDpiX() / 1440.0;
    if (zoom_ == Report::FitWidth) {
        // 24 equals the border PageView adds on both sides, and 4 more pixels stay free. A
        // viewport 841 wide leaves 813, so a page of 11906 twips gets a scale of about 0.068.
        const int w = scroll_->viewport()->width() - 24 - 4;
        // The lower limit keeps the scale positive when the viewport is narrower than the border.
        return qMax(0.02, w / page.width());
    }
    if (zoom_ == Report::WholePage) {
        const int w = scroll_->viewport()->width() - 24 - 4;
        const int h = scroll_->viewport()->height() - 24 - 4;
        return qMax(0.02, qMin(w / page.width(), h / page.height()));
    }
    return screen * qMax(10, zoom_) / 100.0;
}

void ReportPreview::updatePage() {
    if (zoomBox_) {
        const int i = zoomBox_->findData(zoom_);
        if (i >= 0) zoomBox_->setCurrentIndex(i);
        else {
            // A zoom outside the fixed list, such as 110, gets its own entry, so the box can show
            // it.
            zoomBox_->addItem(QStringLiteral("%%1").arg(zoom_), zoom_);
            zoomBox_->setCurrentIndex(zoomBox_->count() - 1);
        }
    }
    if (pageLabel_)
        pageLabel_->setText(QStringLiteral("Sayfa %1 / %2").arg(pages_.isEmpty() ? 0 : current_ + 1).arg(pages_.size()));
    view_->updateSize();
    scroll_->verticalScrollBar()->setValue(0);
}

void ReportPreview::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // A percentage zoom does not depend on the viewport. Calling the view directly, not
    // updatePage(), leaves the scroll position alone.
    if (zoom_ == Report::FitWidth || zoom_ == Report::WholePage) view_->updateSize();
}

void ReportPreview::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_PageDown: setCurrentPage(current_ + 1); break;
        case Qt::Key_PageUp: setCurrentPage(current_ - 1); break;
        case Qt::Key_Home: setCurrentPage(0); break;
        case Qt::Key_End: setCurrentPage(pageCount() - 1); break;
        // Other keys go to the base class, which lets them pass on to the parent.
        default: QWidget::keyPressEvent(e); return;
    }
}

void ReportPreview::printPages() {
    if (pages_.isEmpty()) return;
    QPrinter printer(QPrinter::HighResolution);
    // Named before the dialog opens; ReportExport::print() fills in a name only when there is
    // none.
    printer.setDocName(pages_.first().documentName);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, int(pages_.size()));
    if (dialog.exec() != QDialog::Accepted) return;
    // A copy, so that narrowing the choice leaves the preview's pages as they are.
    QList<ReportPage> chosen = pages_;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        // The dialog counts from 1 with both ends included. Pages 2 to 4 give from = 1 and to = 4,
        // so mid(1, 3) takes indexes 1, 2 and 3. An end beyond the last page is cut back.
        const int from = printer.fromPage() - 1, to = qMin(int(pages_.size()), printer.toPage());
        chosen = pages_.mid(from, to - from);
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        chosen = {pages_[current_]};
    }
    try {
        Dialogs::busyCursor();
        ReportExport::print(printer, chosen);
        Dialogs::normalCursor();
    } catch (const ReportError& e) {
        // The cursor is restored before the message box opens, as well as after a successful run.
        Dialogs::normalCursor();
        Dialogs::message(e.text(), Dialogs::Critical, Dialogs::OkOnly, QStringLiteral("HATA..."));
    }
}

void ReportPreview::savePdf() {
    if (pages_.isEmpty()) return;
    const QString path = Dialogs::saveFile(QStringLiteral("PDF olarak kaydet"), QStringLiteral("PDF Dosyası (*.pdf)|*.pdf"));
    // An empty path ends the save without a message.
    if (path.isEmpty()) return;
    try {
        Dialogs::busyCursor();
        // Writes the whole report, whatever page is on show.
        ReportExport::writePdf(pages_, path);
        Dialogs::normalCursor();
    } catch (const ReportError& e) {
        Dialogs::normalCursor();
        Dialogs::message(e.text(), Dialogs::Critical, Dialogs::OkOnly, QStringLiteral("HATA..."));
    }
}
