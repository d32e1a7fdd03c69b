/*
 * Turns a report's sections into finished pages and manages the one preview window that shows
 * them. Report::run() hands the report to a layouter, which fires the start events, then fetches
 * and places record after record, measuring sections against a running height and turning the page
 * when one does not fit. What is placed becomes bands: a position, the texts, and a shared
 * description of boxes and looks, so that records laid out alike share it. A successful run
 * replaces the stored pages; a thrown error empties them and goes to runFailed(). Printing and the
 * exports read that stored list, so a run must come first.
 */
#include "Report.h"

#include <QGuiApplication>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPdfWriter>
#include <QPrinter>
#include <QScreen>
#include <QWindow>

#include "ReportExport.h"
#include "ReportPreview.h"
#include "dialogs/Dialogs.h"

// Lays the records of a report out into pages (see the run described in Report.h).
class ReportLayouter {
public:
    // A layouter serves one run: pages, position, record count and caches start empty here, and
    // run() does not reset them.
    explicit ReportLayouter(Report& r) : r_(r) {}

    QList<ReportPage> run() {
        const Report::RunGuard running(r_);
        r_.startRun();
        bool breakPending = false;
        for (;;) {
            // The footer as it stands before the next record: the footer of the page that record
            // might not fit on.
            QList<PageBand> footerBefore;
            // Before the first record there is no page yet, so there is no footer to keep.
            const bool open = !pages_.isEmpty();
            if (open) footerBefore = formatFooter();
            bool eof = true;
            r_.fetchData(eof);
            if (eof) break;
            if (!open) {
                startPage(true);
            } else if (breakPending) {
                // The break is carried out here, after the next fetch has succeeded, so a break
                // asked for by the last record opens no page. The page closes with the footer
                // taken before that fetch, since the controls now hold the new record's values.
                closePage(footerBefore);
                startPage(false);
            }
            breakPending = false;
            placeDetail(footerBefore);
            if (r_.detail().newPage() == ReportSection::After) breakPending = true;
        }
        // A report without records still gets one page with its headers; the code below also
        // counts on pages_ not being empty.
        if (pages_.isEmpty()) startPage(true);
        ReportSection& rf = r_.reportFooter();
        if (hasContent(rf)) {
            const ReportSection::Printed printed = rf.printed();
            // On a page whose body is empty the report footer prints even if it is too high, as
            // another page would give it no more room.
            if (!bodyEmpty_ && y_ + printed.height > bodyBottom_) {
                closePage(formatFooter());
                startPage(false);
            }
            format(printed, left(), y_, items());
            y_ += printed.height;
        }
        closePage(formatFooter());
        return pages_;
    }

private:
    double left() const { return r_.margins().left(); }
    // The reference points into the last page, so it is asked for anew at each use: appending a
    // page makes an older one stale.
    QList<PageBand>& items() { return pages_.last().bands; }
    // The most a detail may take: a whole page's body.
    double bodyHeight() const { return bodyBottom_ - bodyTop_; }

    // A section without controls but with a height counts as content: it prints nothing, yet takes
    // its room.
    static bool hasContent(ReportSection& s) { return s.isVisible() && (s.count() > 0 || s.height() > 0); }

    // Leaves y_, bodyTop_, bodyBottom_ and bodyEmpty_ describing the new page, so callers must
    // read them again afterwards. The order matters: the footer's room is fixed first, then
    // pageStart() may set values, then the headers are measured and printed with them.
    void startPage(bool first) {
        ReportPage page;
        page.size = r_.pageSize();
        page.margins = r_.margins();
        page.documentName = r_.documentName();
        // Pages of a report are alike: room for as many bands as the fullest page so far, so that
        // a page's list is not grown (and its bands moved) again and again as it fills.
        if (!pages_.isEmpty()) bandsPerPage_ = qMax(bandsPerPage_, pages_.last().bands.size());
        page.bands.reserve(bandsPerPage_);
        pages_.append(std::move(page));
        const ReportPage& added = pages_.last();
        ReportSection& pf = r_.pageFooter();
        footerHeight_ = hasContent(pf) ? pf.printed(r_.footerRoom()).height : 0;
        // For example, A4 upright is 16838 high; with a bottom margin of 1440 and a footer of 600
        // the body ends at 14798. With a top margin of 1440 and a page header of 600 it starts at
        // 2040, which leaves a detail 12758 at most.
        bodyBottom_ = added.size.height() - added.margins.bottom() - footerHeight_;
        y_ = added.margins.top();
        r_.pageStart();
        if (first && hasContent(r_.reportHeader())) {
            const ReportSection::Printed printed = r_.reportHeader().printed();
            format(printed, left(), y_, items());
            y_ += printed.height;
        }
        if (hasContent(r_.pageHeader())) {
            const ReportSection::Printed printed = r_.pageHeader().printed();
            format(printed, left(), y_, items());
            y_ += printed.height;
        }
        bodyTop_ = y_;
        bodyEmpty_ = true;
    }

    // Formats at y 0 because the bands may be kept across a fetch and are given their place by
    // closePage(). They hold the texts as they are now, whatever the events set later.
    QList<PageBand> formatFooter() {
        QList<PageBand> list;
        ReportSection& pf = r_.pageFooter();
        if (pf.isVisible() && pf.count() > 0) format(pf.printed(r_.footerRoom()), left(), 0, list);
        return list;
    }

    // Puts the footer items (formatted at y 0) at the foot of the page, in the room kept for the
    // footer when the page started.
    void closePage(const QList<PageBand>& footer) {
        ReportPage& page = pages_.last();
        // Uses the footer height measured at the page's start, not the present one, so the footer
        // begins exactly where the body was made to end.
        const double top = page.size.height() - page.margins.bottom() - footerHeight_;
        for (PageBand b : footer) {
            b.drop = top;
            page.bands.append(std::move(b));
        }
    }

    void newPageFor(const QList<PageBand>& footer) {
        closePage(footer);
        startPage(false);
    }

    // Prints one record at y_, on a new page if need be. Without a subreport the section moves as
    // a whole; with one, it is split into the part above or beside the subreport and the part
    // below it. An invisible detail takes no room and no record number.
    void placeDetail(const QList<PageBand>& footerBefore) {
        ReportSection& d = r_.detail();
        if (!d.isVisible()) return;
        // Numbers start at 1, as 0 marks bands that belong to no record. Subreport records count
        // in the same row: if record 5 holds three of them, they get 6 to 8 and the next detail
        // gets 9.
        const int record = ++records_;
        ReportSection::Printed printed = d.printed(bodyHeight());
        const double h = printed.height;
        // The first subreport of the section (by its top) flows; the rest of the section is placed around it.
        const ReportSection::PrintedControl* sub = nullptr;
        // sub points into printed.controls, so printed must not be assigned again while sub is in
        // use. A subreport control with no report set is passed over, and of two at the same
        // height the first in the list wins.
        for (const ReportSection::PrintedControl& pc : printed.controls) {
            const ReportControl* c = pc.control;
            if (c->kind() == ReportControl::SubReport && static_cast<const ReportSubReport*>(c)->report())
                if (!sub || pc.box.top() < sub->box.top()) sub = &pc;
        }
        if (!sub) {
            // With the body ending at 14798, a record of 300 at y 14600 would reach 14900 and
            // moves on; one ending exactly at 14798 stays. The test on bodyEmpty_ keeps a record
            // too high for the page from leaving a blank page behind it.
            if (!bodyEmpty_ && y_ + h > bodyBottom_) {
                // The record is left out rather than moved, and y_ stays where it is, so a lower
                // record after it can still take the room.
                if (d.onlyWhereItFits()) return;
                newPageFor(footerBefore);
                // The page may hold more than the one before (a header of another height).
                printed = d.printed(bodyHeight());
            }
            format(printed, left(), y_, items(), record);
            y_ += printed.height;
            bodyEmpty_ = false;
            return;
        }
        const double subTop = sub->box.top(), subBottom = sub->box.bottom();
        auto* subReport = static_cast<const ReportSubReport*>(sub->control)->report();
        // Just the subreport's top has to lie on this page, because its own records turn pages as
        // they go.
        if (!bodyEmpty_ && y_ + subTop > bodyBottom_) newPageFor(footerBefore);
        const double base = y_;
        const int startPageIndex = pages_.size() - 1;
        // Printed before the subreport flows: the flow may open pages, and items() would then give
        // a later page than the one base belongs to.
        format(printed, left(), base, items(), record,
               [&](const ReportSection::PrintedControl& c) { return c.box.top() < subBottom; });
        bodyEmpty_ = false;
        double y = base + subTop;
        // y goes in as the subreport's top and comes back as the end of its last section, possibly
        // on a later page.
        flowSubReport(*subReport, left() + sub->box.left(), y);
        // What lies below the subreport moves down (or onto the new page) with it.
        format(printed, left(), y - subBottom, items(), record,
               [&](const ReportSection::PrintedControl& c) { return c.box.top() >= subBottom; });
        // For example, with base 3000, subTop 400, subBottom 700 and h 1000, a subreport printing
        // 1500 brings y from 3400 to 4900. A control at 800 in the section then prints at 5000,
        // and the record ends at 5200.
        y_ = y + (h - subBottom);
        // A short subreport does not shrink the section: in the same example an empty one would
        // end the record at 3700, and this raises it to 4000. After a page change base belongs to
        // another page and no longer applies.
        if (pages_.size() - 1 == startPageIndex) y_ = qMax(y_, base + h);
    }

    // Runs the inner report inside the outer one's pages, starting at x and y. Its report header,
    // details and report footer print; page headers, page footers and pageStart() stay those of
    // the outer report. During the flow y is the running position, and y_ is read just after a
    // page change.
    void flowSubReport(Report& sub, double x, double& y) {
        const Report::RunGuard running(sub);
        sub.startRun();
        // Page footers are formatted at the moment of the break, unlike in placeDetail(): the
        // outer record is already on the page, so its present values are the right ones. The
        // section is measured again after the break because the new body may have another height.
        auto place = [&](ReportSection& s, int record) {
            ReportSection::Printed printed = s.printed(bodyHeight());
            if (y > bodyTop_ && y + printed.height > bodyBottom_) {
                newPageFor(formatFooter());
                y = y_;
                printed = s.printed(bodyHeight());
            }
            format(printed, x, y, items(), record, [](const ReportSection::PrintedControl& c) {
                return c.control->kind() != ReportControl::SubReport;
            });
            y += printed.height;
            bodyEmpty_ = false;
        };
        if (hasContent(sub.reportHeader())) place(sub.reportHeader(), 0);
        bool breakPending = false;
        for (;;) {
            bool eof = true;
            sub.fetchData(eof);
            if (eof) break;
            // At the top of a body the break is dropped, as it would leave a page without records.
            if (breakPending && y > bodyTop_) {
                newPageFor(formatFooter());
                y = y_;
            }
            breakPending = false;
            if (sub.detail().isVisible()) place(sub.detail(), ++records_);
            if (sub.detail().newPage() == ReportSection::After) breakPending = true;
        }
        if (hasContent(sub.reportFooter())) place(sub.reportFooter(), 0);
    }

    // Makes one band of the controls that keep accepts. Boxes stay relative to the section and the
    // place on the page goes into band.at, which lets records at different heights share one
    // shape. Callers advance y themselves, because a section takes its height even when it gives
    // no band.
    template <class Filter>
    void format(const ReportSection::Printed& s, double x0, double y0, QList<PageBand>& out, int record, Filter keep) {
        shape_.clear();
        PageBand band;
        band.at = QPointF(x0, y0);
        band.record = record;
        texts_.clear();
        const ReportControl* first = nullptr;
        for (const ReportSection::PrintedControl& pc : s.controls) {
            const ReportControl* c = pc.control;
            if (!keep(pc)) continue;
            PageShapeItem it;
            it.box = pc.box;
            const QRectF rect = pc.box.translated(x0, y0);
            switch (c->kind()) {
                case ReportControl::Label: {
                    const auto* l = static_cast<const ReportLabel*>(c);
                    // A label that would draw nothing gives neither an item nor a text, so texts_
                    // holds one entry per Text item, in the same order. It also makes the shape
                    // differ from that of a record where the label is filled.
                    if (l->text().isEmpty() && !l->borders().any() && !l->backColor().isValid()) continue;
                    it.kind = PageItem::Text;
                    texts_.append(l->text());
                    // A text made smaller to fit its box prints at that size.
                    const double size = pc.size > 0 ? pc.size : l->format().size;
                    it.look = lookOf(
                        c,
                        [&](const PageLook& k) {
                            // Compares the size as printed, not the label's own: a 10 point label
                            // shrunk to 8 gets a look of size 8, and the next text that fits at 10
                            // gets a new one.
                            return k.format.size == size && k.back == l->backColor() && k.borders == l->borders() &&
                                   sameButSize(k.format, l->format());
                        },
                        [&](PageLook& k) {
                            k.format = l->format();
                            k.format.size = size;
                            k.back = l->backColor();
                            k.borders = l->borders();
                        });
                    break;
                }
                case ReportControl::Line: {
                    const auto* l = static_cast<const ReportLine*>(c);
                    it.kind = PageItem::Line;
                    // The line ends up relative to its box's corner; x0 and y0 cancel out, so the
                    // look does not depend on the place on the page. With a shift of 50, a start
                    // at (100, 200) and a box corner at (100, 250) give (0, 0).
                    const QLineF line = l->line().translated(x0, y0 + pc.shift).translated(-rect.topLeft());
                    it.look = lookOf(
                        c,
                        [&](const PageLook& k) {
                            return k.line == line && k.penWidth == l->lineWidth() && k.penColor == l->color();
                        },
                        [&](PageLook& k) {
                            k.line = line;
                            k.penWidth = l->lineWidth();
                            k.penColor = l->color();
                        });
                    break;
                }
                case ReportControl::Box: {
                    const auto* b = static_cast<const ReportBox*>(c);
                    it.kind = PageItem::Rect;
                    it.look = lookOf(
                        c,
                        [&](const PageLook& k) {
                            return k.penWidth == b->lineWidth() && k.penColor == b->lineColor() &&
                                   k.back == b->fillColor();
                        },
                        [&](PageLook& k) {
                            k.penWidth = b->lineWidth();
                            k.penColor = b->lineColor();
                            k.back = b->fillColor();
                        });
                    break;
                }
                case ReportControl::Picture: {
                    const auto* p = static_cast<const ReportPicture*>(c);
                    if (p->image().isNull()) continue;
                    it.kind = PageItem::Picture;
                    // The cache key tells whether it is the same image data without comparing
                    // pixels; equal pictures loaded separately count as different.
                    it.look = lookOf(
                        c, [&](const PageLook& k) { return k.image.cacheKey() == p->image().cacheKey(); },
                        [&](PageLook& k) { k.image = p->image(); });
                    break;
                }
                // The control itself draws nothing; its records come from flowSubReport().
                case ReportControl::SubReport:
                    continue;
            }
            it.name = c->name();
            // The first control that really gave an item is the key for shapeOf(), so it is set
            // whenever shape_ is not empty.
            if (!first) first = c;
            shape_.append(std::move(it));
        }
        if (shape_.isEmpty()) return;
        band.texts = texts_.tight();
        band.shape = shapeOf(first);
        out.append(std::move(band));
    }
    void format(const ReportSection::Printed& s, double x0, double y0, QList<PageBand>& out, int record = 0) {
        format(s, x0, y0, out, record, [](const ReportSection::PrintedControl&) { return true; });
    }

    // Takes a by value because it overwrites the size, which leaves the comparison to the other
    // fields.
    static bool sameButSize(TextFormat a, const TextFormat& b) {
        a.size = b.size;
        return a == b;
    }

    // The shape just formatted (shape_): the one formatted last from the same first control while
    // alike, else a copy.
    std::shared_ptr<const PageShape> shapeOf(const ReportControl* first) {
        // The entry is made empty on first use. Replacing it later leaves bands already laid out
        // untouched, since they hold the old shape themselves.
        std::shared_ptr<const PageShape>& last = shapes_[first];
        const auto same = [](const PageShapeItem& a, const PageShapeItem& b) {
            // Boxes to the last bit (QRectF's == is fuzzy): the pages come out as laid.
            return a.kind == b.kind && a.box.x() == b.box.x() && a.box.y() == b.box.y() &&
                   a.box.width() == b.box.width() && a.box.height() == b.box.height() && a.look == b.look &&
                   a.name == b.name;
        };
        // Looks are compared by address, which works because lookOf() hands out the same object
        // while nothing changes. If it made a new one per item, no shape would ever be shared.
        if (!last || !std::equal(last->begin(), last->end(), shape_.begin(), shape_.end(), same))
            last = std::make_shared<const PageShape>(shape_);
        return last;
    }

    // The look of a control's next item: the one its last item had while `same` holds, else a new one
    // that `fill` makes.
    template <class Same, class Fill>
    std::shared_ptr<const PageLook> lookOf(const ReportControl* c, Same same, Fill fill) {
        // The control's address is just a key: the stored look is compared with the present values
        // before it is used again.
        std::shared_ptr<const PageLook>& last = looks_[c];
        if (!last || !same(*last)) {
            auto look = std::make_shared<PageLook>();
            // Filled before it is stored, because from then on bands share it and it must not
            // change.
            fill(*look);
            last = std::move(look);
        }
        return last;
    }

    Report& r_;
    QList<ReportPage> pages_;
    // Where the next section goes, in twips from the top of the last page.
    double y_ = 0;
    double bodyTop_ = 0;
    double bodyBottom_ = 0;
    double footerHeight_ = 0;
    // True until a detail, or a section of a subreport, is placed on the page; headers do not
    // count.
    bool bodyEmpty_ = true;
    int records_ = 0;
    qsizetype bandsPerPage_ = 0;
    QHash<const ReportControl*, std::shared_ptr<const PageLook>> looks_;
    QHash<const ReportControl*, std::shared_ptr<const PageShape>> shapes_;
    PageShape shape_;  // the items of the band being formatted
    BandTexts texts_;  // and its texts
};

// Sections are made in the order of their kinds, and a kind's value is its index in sections_;
// section(), find() and the named accessors rely on this.
Report::Report(QObject* parent) : QObject(parent) {
    for (int k = ReportSection::ReportHeader; k <= ReportSection::ReportFooter; ++k)
        sections_.push_back(std::make_unique<ReportSection>(this, ReportSection::Kind(k)));
}

Report::~Report() {
    // The preview shows what this report printed; it goes with the report.
    if (preview_) {
        // preview_ is cleared before the window is taken down, so code running meanwhile finds no
        // preview in this report.
        ReportPreview* p = preview_;
        preview_ = nullptr;
        p->detachReport();
        // Inside an area the frame around the preview is deleted, and the preview goes with it as
        // its child.
        QWidget* window = p->parentWidget() && qobject_cast<QMdiSubWindow*>(p->parentWidget()) ? p->parentWidget() : p;
        delete window;
    }
}

// In twips, 1440 to the inch: Letter is 12240 / 1440 = 8.5 inches wide. Landscape swaps the sides,
// so A4 becomes 16838 by 11906.
QSizeF Report::pageSize() const {
    const QSizeF portrait = paper_ == Letter ? QSizeF(12240, 15840) : QSizeF(11906, 16838);
    return orientation_ == Landscape ? portrait.transposed() : portrait;
}

void Report::setDefaultFont(const QString& family, double points) {
    defaultFormat_.family = family;
    defaultFormat_.size = points;
}

// When two sections use the same name, the one searched first wins: a detail control cannot be
// reached by a name the page header also holds.
ReportControl* Report::find(const QString& name) const {
    static const int order[] = {ReportSection::PageHeader, ReportSection::Detail, ReportSection::PageFooter,
                                ReportSection::ReportHeader, ReportSection::ReportFooter};
    for (int k : order)
        if (ReportControl* c = sections_[size_t(k)]->find(name)) return c;
    return nullptr;
}

// Also gives nullptr when the first control of that name is of another kind; the search does not
// go on to a later label.
ReportLabel* Report::findLabel(const QString& name) const {
    ReportControl* c = find(name);
    return c && c->kind() == ReportControl::Label ? static_cast<ReportLabel*>(c) : nullptr;
}

// Inside an event the error ends the run and is caught by run(); elsewhere it reaches the caller.
ReportLabel& Report::label(const QString& name) const {
    if (ReportLabel* l = findLabel(name)) return *l;
    throw ReportError(ReportError::MissingControl, QStringLiteral("Raporda '%1' adlı etiket yok.").arg(name));
}

ReportSubReport& Report::subReport(const QString& name) const {
    ReportControl* c = find(name);
    if (c && c->kind() == ReportControl::SubReport) return *static_cast<ReportSubReport*>(c);
    throw ReportError(ReportError::MissingControl, QStringLiteral("Raporda '%1' adlı alt rapor yok.").arg(name));
}

// The first call of a run clears eof and the second leaves it set, which ends the run. startRun()
// sets the counter back.
void Report::fetchData(bool& eof) {
    // No data event of its own: the detail prints once.
    if (defaultFetches_++ == 0) eof = false;
}

void Report::runFailed(const std::exception& error) {
    int code = 0;
    QString text = QString::fromStdString(error.what());
    // Exceptions of other types show code 0 and their what() text.
    if (const auto* e = dynamic_cast<const ReportError*>(&error)) {
        code = e->code();
        text = e->text();
    }
    Dialogs::normalCursor();
    Dialogs::message(QStringLiteral("Rapor hazırlanamadı.\r\nHata: %1-%2").arg(code).arg(text), Dialogs::Critical,
                     Dialogs::OkOnly, QStringLiteral("HATA..."));
}

// During the run pages_ still holds the previous result. On failure it is emptied, so old pages
// cannot pass for the new ones, and the running mark is already taken back when runFailed() is
// called.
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

// The clean-up comes before the events, which may add controls and tools for this run. For a
// subreport this happens once per outer record that prints it.
void Report::startRun() {
    for (auto& s : sections_) s->dropRunTimeControls();
    tools_.reset();
    defaultFetches_ = 0;
    beforeStart();
    reportStart();
}

// Needs an open preview. Inside an area the frame is the window to raise, and the area itself
// makes it active.
void Report::raisePreview() {
    preview_->refresh();
    QWidget* window = qobject_cast<QMdiSubWindow*>(preview_->parentWidget()) ? preview_->parentWidget()
                                                                             : static_cast<QWidget*>(preview_);
    window->show();
    window->raise();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window))
        sub->mdiArea()->setActiveSubWindow(sub);
    else
        window->activateWindow();
}

bool Report::show(QMdiArea* area) {
    if (!area) return showWindow();
    if (!run()) return false;
    // An open preview is used again, so a report has one at a time.
    if (preview_) {
        raisePreview();
        return true;
    }
    preview_ = new ReportPreview(this);
    QMdiSubWindow* sub = area->addSubWindow(preview_);
    // Closing the frame deletes it together with the preview, and preview_, a QPointer, then
    // becomes null by itself.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setObjectName(objectName() + QStringLiteral("_Onizleme"));
    sub->setWindowTitle(caption_);
    // The whole room the area shows, from its top left: a page at "whole page" needs all of it.
    sub->setGeometry(QRect(QPoint(0, 0), area->viewport()->size()));
    sub->show();
    preview_->refresh();
    return true;
}

bool Report::showWindow(QMdiArea* over, QWidget* owner) {
    if (!run()) return false;
    if (preview_) {
        raisePreview();
        return true;
    }
    preview_ = new ReportPreview(this);
    preview_->setAttribute(Qt::WA_DeleteOnClose);
    // The whole window, frame included, takes the room: the frame is taken to be as wide as the one
    // the window manager gave the window the area belongs to (a new window has none yet).
    QRect place;
    // Stays zero when the window is centred on the screen; the frame then lies outside the
    // computed size.
    QMargins frame;
    if (over && over->viewport()->isVisible()) {
        place = QRect(over->viewport()->mapToGlobal(QPoint(0, 0)), over->viewport()->size());
        const QWidget* framed = over->window();
        const QRect outer = framed->frameGeometry(), inner = framed->geometry();
        // With the outer rectangle starting at (100, 100) and the inner one at (108, 130), the
        // left margin is 8 and the top 30.
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    } else {
        QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
        const QRect free = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        // Free room of 1920 by 1040 gives 1728 by 936, which leaves 96 at the sides and 52 above
        // and below.
        place = QRect(QPoint(0, 0), free.size() * 0.9);
        place.moveCenter(free.center());
    }
    // resize() sets the size without the frame while move() places the frame's corner, so the
    // frame is taken off the size alone. A place of 1200 by 800 with margins 8, 30, 8 and 8 gives
    // 1184 by 762.
    preview_->resize(place.marginsRemoved(frame).size());
    preview_->move(place.topLeft());
    if (owner) {
        // Above the window that opened it: its window manager keeps a transient window on top.
        preview_->winId();
        // winId() above creates the native window; before that windowHandle() would be null and no
        // link could be made. An owner without a native window is left unlinked.
        if (QWindow* w = preview_->windowHandle(); w && owner->window()->windowHandle())
            w->setTransientParent(owner->window()->windowHandle());
    }
    preview_->show();
    preview_->refresh();
    preview_->raise();
    preview_->activateWindow();
    return true;
}

void Report::closePreview() {
    if (!preview_) return;
    QWidget* window = qobject_cast<QMdiSubWindow*>(preview_->parentWidget()) ? preview_->parentWidget()
                                                                             : static_cast<QWidget*>(preview_);
    // Closes the outermost window, so no empty frame stays behind in the area.
    window->close();
}

void Report::previewGone() {
    // Cleared before the signal, so a slot that calls show() opens a new preview.
    preview_ = nullptr;
    emit previewClosed();
}

// No event runs here or in the exports below: they take the pages as the last run left them, an
// empty list before the first run and after a failed one.
void Report::print(QPrinter& printer) const {
    ReportExport::print(printer, pages_);
}
void Report::paintPages(QPagedPaintDevice& device) const {
    ReportExport::paintPages(device, pages_);
}
void Report::exportPdf(const QString& path) const {
    ReportExport::writePdf(pages_, path);
}
void Report::exportXls(const QString& path) const {
    ReportExport::writeXls(pages_, path);
}
void Report::exportRtf(const QString& path) const {
    ReportExport::writeRtf(pages_, path);
}
