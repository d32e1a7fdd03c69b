#include "Report.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPdfWriter>
#include <QPrinter>

#include "ReportExport.h"
#include "ReportPreview.h"
#include "dialogs/Dialogs.h"

// Lays the records of a report out into pages (see the run described in Report.h).
class ReportLayouter {
public:
    explicit ReportLayouter(Report& r) : r_(r) {}

    QList<ReportPage> run() {
        r_.tools_.reset();
        r_.defaultFetches_ = 0;
        r_.beforeStart();
        r_.reportStart();
        bool breakPending = false;
        for (;;) {
            // The footer as it stands before the next record: the footer of the page that record
            // might not fit on.
            QList<PageItem> footerBefore;
            const bool open = !pages_.isEmpty();
            if (open) footerBefore = formatFooter();
            bool eof = true;
            r_.fetchData(eof);
            if (eof) break;
            if (!open) {
                startPage(true);
            } else if (breakPending) {
                closePage(footerBefore);
                startPage(false);
            }
            breakPending = false;
            placeDetail(footerBefore);
            if (r_.detail().newPage() == ReportSection::After) breakPending = true;
        }
        if (pages_.isEmpty()) startPage(true);
        ReportSection& rf = r_.reportFooter();
        if (rf.isVisible() && (rf.count() > 0 || rf.height() > 0)) {
            const double h = rf.printHeight();
            if (!bodyEmpty_ && y_ + h > bodyBottom_) {
                closePage(formatFooter());
                startPage(false);
            }
            format(rf, left(), y_, items());
            y_ += h;
        }
        closePage(formatFooter());
        return pages_;
    }

private:
    double left() const { return r_.margins().left(); }
    QList<PageItem>& items() { return pages_.last().items; }

    static bool hasContent(ReportSection& s) { return s.isVisible() && (s.count() > 0 || s.height() > 0); }

    void startPage(bool first) {
        ReportPage page;
        page.size = r_.pageSize();
        page.margins = r_.margins();
        page.documentName = r_.documentName();
        pages_.append(page);
        ReportSection& pf = r_.pageFooter();
        const double footerHeight = hasContent(pf) ? pf.printHeight() : 0;
        bodyBottom_ = page.size.height() - page.margins.bottom() - footerHeight;
        y_ = page.margins.top();
        r_.pageStart();
        if (first && hasContent(r_.reportHeader())) {
            format(r_.reportHeader(), left(), y_, items());
            y_ += r_.reportHeader().printHeight();
        }
        if (hasContent(r_.pageHeader())) {
            format(r_.pageHeader(), left(), y_, items());
            y_ += r_.pageHeader().printHeight();
        }
        bodyTop_ = y_;
        bodyEmpty_ = true;
    }

    QList<PageItem> formatFooter() {
        QList<PageItem> list;
        ReportSection& pf = r_.pageFooter();
        if (pf.isVisible() && pf.count() > 0) format(pf, left(), 0, list);
        return list;
    }

    // Puts the footer items (formatted at y 0) at the foot of the page.
    void closePage(const QList<PageItem>& footer) {
        ReportPage& page = pages_.last();
        ReportSection& pf = r_.pageFooter();
        const double top = page.size.height() - page.margins.bottom() - (hasContent(pf) ? pf.printHeight() : 0);
        for (PageItem it : footer) {
            it.rect.translate(0, top);
            it.line.translate(0, top);
            page.items.append(std::move(it));
        }
    }

    void newPageFor(const QList<PageItem>& footer) {
        closePage(footer);
        startPage(false);
    }

    void placeDetail(const QList<PageItem>& footerBefore) {
        ReportSection& d = r_.detail();
        if (!d.isVisible()) return;
        const double h = d.printHeight();
        // The first subreport of the section (by its top) flows; the rest of the section is placed around it.
        ReportSubReport* sub = nullptr;
        for (int i = 0; i < d.count(); ++i) {
            ReportControl* c = d.at(i);
            if (c->kind() == ReportControl::SubReport && c->isVisible() && static_cast<ReportSubReport*>(c)->report())
                if (!sub || c->top() < sub->top()) sub = static_cast<ReportSubReport*>(c);
        }
        if (!sub) {
            if (!bodyEmpty_ && y_ + h > bodyBottom_) newPageFor(footerBefore);
            format(d, left(), y_, items());
            y_ += h;
            bodyEmpty_ = false;
            return;
        }
        const double subTop = sub->top(), subBottom = sub->geometry().bottom();
        if (!bodyEmpty_ && y_ + subTop > bodyBottom_) newPageFor(footerBefore);
        const double base = y_;
        const int startPageIndex = pages_.size() - 1;
        format(d, left(), base, items(), [&](const ReportControl& c) { return c.top() < subBottom; });
        bodyEmpty_ = false;
        double y = base + subTop;
        flowSubReport(*sub->report(), left() + sub->left(), y);
        // What lies below the subreport moves down (or onto the new page) with it.
        format(d, left(), y - subBottom, items(), [&](const ReportControl& c) { return c.top() >= subBottom; });
        y_ = y + (h - subBottom);
        if (pages_.size() - 1 == startPageIndex) y_ = qMax(y_, base + h);
    }

    void flowSubReport(Report& sub, double x, double& y) {
        sub.tools_.reset();
        sub.defaultFetches_ = 0;
        sub.beforeStart();
        sub.reportStart();
        auto place = [&](ReportSection& s) {
            const double h = s.printHeight();
            if (y > bodyTop_ && y + h > bodyBottom_) {
                newPageFor(formatFooter());
                y = y_;
            }
            format(s, x, y, items(), [](const ReportControl& c) { return c.kind() != ReportControl::SubReport; });
            y += h;
            bodyEmpty_ = false;
        };
        if (hasContent(sub.reportHeader())) place(sub.reportHeader());
        bool breakPending = false;
        for (;;) {
            bool eof = true;
            sub.fetchData(eof);
            if (eof) break;
            if (breakPending && y > bodyTop_) {
                newPageFor(formatFooter());
                y = y_;
            }
            breakPending = false;
            if (sub.detail().isVisible()) place(sub.detail());
            if (sub.detail().newPage() == ReportSection::After) breakPending = true;
        }
        if (hasContent(sub.reportFooter())) place(sub.reportFooter());
    }

    template <class Filter>
    static void format(ReportSection& s, double x0, double y0, QList<PageItem>& out, Filter keep) {
        for (int i = 0; i < s.count(); ++i) {
            const ReportControl* c = s.at(i);
            if (!c->isVisible() || !keep(*c)) continue;
            PageItem it;
            it.name = c->name();
            it.rect = c->geometry().translated(x0, y0);
            switch (c->kind()) {
                case ReportControl::Label: {
                    const auto* l = static_cast<const ReportLabel*>(c);
                    if (l->text().isEmpty() && !l->borders().any() && !l->backColor().isValid()) continue;
                    it.kind = PageItem::Text;
                    it.text = l->text();
                    it.format = l->format();
                    it.back = l->backColor();
                    it.borders = l->borders();
                    break;
                }
                case ReportControl::Line: {
                    const auto* l = static_cast<const ReportLine*>(c);
                    it.kind = PageItem::Line;
                    it.line = l->line().translated(x0, y0);
                    it.penWidth = l->lineWidth();
                    it.penColor = l->color();
                    break;
                }
                case ReportControl::Box: {
                    const auto* b = static_cast<const ReportBox*>(c);
                    it.kind = PageItem::Rect;
                    it.penWidth = b->lineWidth();
                    it.penColor = b->lineColor();
                    it.back = b->fillColor();
                    break;
                }
                case ReportControl::Picture: {
                    const auto* p = static_cast<const ReportPicture*>(c);
                    if (p->image().isNull()) continue;
                    it.kind = PageItem::Picture;
                    it.image = p->image();
                    break;
                }
                case ReportControl::SubReport:
                    continue;
            }
            out.append(std::move(it));
        }
    }
    static void format(ReportSection& s, double x0, double y0, QList<PageItem>& out) {
        format(s, x0, y0, out, [](const ReportControl&) { return true; });
    }

    Report& r_;
    QList<ReportPage> pages_;
    double y_ = 0;
    double bodyTop_ = 0;
    double bodyBottom_ = 0;
    bool bodyEmpty_ = true;
};

Report::Report(QObject* parent) : QObject(parent) {
    for (int k = ReportSection::ReportHeader; k <= ReportSection::ReportFooter; ++k)
        sections_.push_back(std::make_unique<ReportSection>(this, ReportSection::Kind(k)));
}

Report::~Report() {
    // The preview shows what this report printed; it goes with the report.
    if (preview_) {
        ReportPreview* p = preview_;
        preview_ = nullptr;
        p->detachReport();
        QWidget* window = p->parentWidget() && qobject_cast<QMdiSubWindow*>(p->parentWidget()) ? p->parentWidget() : p;
        delete window;
    }
}

QSizeF Report::pageSize() const {
    const QSizeF portrait = paper_ == Letter ? QSizeF(12240, 15840) : QSizeF(11906, 16838);
    return orientation_ == Landscape ? portrait.transposed() : portrait;
}

void Report::setDefaultFont(const QString& family, double points) {
    defaultFormat_.family = family;
    defaultFormat_.size = points;
}

ReportControl* Report::find(const QString& name) const {
    static const int order[] = {ReportSection::PageHeader, ReportSection::Detail, ReportSection::PageFooter,
                                ReportSection::ReportHeader, ReportSection::ReportFooter};
    for (int k : order)
        if (ReportControl* c = sections_[size_t(k)]->find(name)) return c;
    return nullptr;
}

ReportLabel* Report::findLabel(const QString& name) const {
    ReportControl* c = find(name);
    return c && c->kind() == ReportControl::Label ? static_cast<ReportLabel*>(c) : nullptr;
}

ReportLabel& Report::label(const QString& name) const {
    if (ReportLabel* l = findLabel(name)) return *l;
    throw ReportError(ReportError::MissingControl, QStringLiteral("Raporda '%1' adlı etiket yok.").arg(name));
}

ReportSubReport& Report::subReport(const QString& name) const {
    ReportControl* c = find(name);
    if (c && c->kind() == ReportControl::SubReport) return *static_cast<ReportSubReport*>(c);
    throw ReportError(ReportError::MissingControl, QStringLiteral("Raporda '%1' adlı alt rapor yok.").arg(name));
}

void Report::fetchData(bool& eof) {
    // No data event of its own: the detail prints once.
    if (defaultFetches_++ == 0) eof = false;
}

void Report::runFailed(const std::exception& error) {
    int code = 0;
    QString text = QString::fromStdString(error.what());
    if (const auto* e = dynamic_cast<const ReportError*>(&error)) {
        code = e->code();
        text = e->text();
    }
    Dialogs::normalCursor();
    Dialogs::message(QStringLiteral("Rapor hazırlanamadı.\r\nHata: %1-%2").arg(code).arg(text), Dialogs::Critical,
                     Dialogs::OkOnly, QStringLiteral("HATA..."));
}

bool Report::run() {
    try {
        pages_ = ReportLayouter(*this).run();
        return true;
    } catch (const std::exception& e) {
        pages_.clear();
        runFailed(e);
        return false;
    }
}

bool Report::show(QMdiArea* area) {
    if (!run()) return false;
    if (preview_) {
        preview_->refresh();
        QWidget* window = qobject_cast<QMdiSubWindow*>(preview_->parentWidget()) ? preview_->parentWidget()
                                                                                : static_cast<QWidget*>(preview_);
        window->show();
        window->raise();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(window)) sub->mdiArea()->setActiveSubWindow(sub);
        return true;
    }
    preview_ = new ReportPreview(this);
    if (area) {
        QMdiSubWindow* sub = area->addSubWindow(preview_);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setObjectName(objectName() + QStringLiteral("_Onizleme"));
        sub->setWindowTitle(caption_);
        sub->resize(area->size() * 0.9);
        sub->show();
    } else {
        preview_->setAttribute(Qt::WA_DeleteOnClose);
        preview_->resize(900, 1000);
        preview_->show();
    }
    preview_->refresh();
    return true;
}

void Report::closePreview() {
    if (!preview_) return;
    QWidget* window = qobject_cast<QMdiSubWindow*>(preview_->parentWidget()) ? preview_->parentWidget()
                                                                            : static_cast<QWidget*>(preview_);
    window->close();
}

void Report::previewGone() {
    preview_ = nullptr;
    emit previewClosed();
}

void Report::print(QPrinter& printer) const { ReportExport::print(printer, pages_); }
void Report::paintPages(QPagedPaintDevice& device) const { ReportExport::paintPages(device, pages_); }
void Report::exportPdf(const QString& path) const { ReportExport::writePdf(pages_, path); }
void Report::exportXls(const QString& path) const { ReportExport::writeXls(pages_, path); }
void Report::exportRtf(const QString& path) const { ReportExport::writeRtf(pages_, path); }
