/*
 * Holds the controls of one report band and works out where each of them prints. The adding
 * methods all pass through add(), which takes ownership, indexes the control by name and marks it
 * when the report is running; dropRunTimeControls() later removes what was marked. printed()
 * measures the growing labels, evens out the rows that grow together, applies the page limit, and
 * then moves controls down from top to bottom. It works on copies of the boxes and leaves the
 * designed geometry alone, so it can be called again after values change.
 */
#include "ReportSection.h"

#include "Report.h"
#include "ReportError.h"
#include "ReportText.h"

#include <algorithm>

// The old report is deleted only while it is still a child of owner_; one that has been given
// another parent is left alone. The new one becomes a child of owner_ in turn. Setting the same
// report again must return early, or it would be deleted while in use.
void ReportSubReport::setReport(Report* report) {
    if (report_ == report) return;
    if (report_ && report_->parent() == owner_) delete report_.data();
    report_ = report;
    if (report && owner_) report->setParent(owner_);
}

namespace {

// Room a grown label keeps below its last line, about what a one-line label of the usual heights has.
constexpr double kGrowRoom = 60;

// True for level text, also upside down: 1800 / 900 = 2 is even, while 900 and 2700 give 1 and 3.
// Lines of upright text run along the label's height, so wrapping them to its width would measure
// the wrong thing.
bool canTurnGrow(const ReportLabel& l) {
    return (l.format().angle / 900) % 2 == 0;
}

}  // namespace

ReportSection::Printed ReportSection::printed(double maxHeight) const {
    Printed out;
    double designed = height_;
    for (const auto& c : controls_)
        if (c->isVisible()) designed = qMax(designed, c->bottomEdge());
    out.height = designed;

    auto sizeOf = [](const ReportControl* c) {
        return c->kind() == ReportControl::Label ? static_cast<const ReportLabel*>(c)->printSize() : 0.0;
    };
    // The height each growing label needs, where it is more than it has.
    QHash<const ReportControl*, double> grown;
    auto measure = [&](const ReportLabel* l) {
        if (l->text().isEmpty() || !canTurnGrow(*l)) return;
        // Measured at the size the label prints with, which can be smaller than its format's.
        TextFormat f = l->format();
        f.size = l->printSize();
        const double lines = ReportText::height(l->text(), f, l->width());
        // A label set smaller to fit its box needs no room beyond it.
        if (l->shrinkFloor() > 0 && lines <= l->height() + 1) return;
        // The room is counted before comparing: a label 300 high whose lines take 280 grows to
        // 340.
        if (lines + kGrowRoom > l->height()) grown.insert(l, lines + kGrowRoom);
    };
    for (const auto& c : controls_)
        if (c->isVisible() && c->kind() == ReportControl::Label && static_cast<const ReportLabel*>(c.get())->grows())
            measure(static_cast<const ReportLabel*>(c.get()));
    // A row grows to its tallest member (its members grow with it, marked or not).
    for (const GrowRow& row : growRows_) {
        // Two passes over the row: the first finds the tallest need, the second gives it to the
        // members. With members 300 high and one needing 700, all print 700 high. Names without a
        // visible label are skipped.
        double tallest = 0;
        bool grows = false;
        QList<const ReportControl*> members;
        for (const QString& name : row.names) {
            const ReportLabel* l = findLabel(name);
            if (!l || !l->isVisible()) continue;
            // Labels marked to grow were measured in the loop above; the others are measured only
            // because they belong to a row.
            if (!l->grows()) measure(l);
            members.append(l);
            const auto g = grown.constFind(l);
            if (g != grown.constEnd()) grows = true;
            tallest = qMax(tallest, g != grown.constEnd() ? *g : l->height());
        }
        if (!grows) continue;
        for (const ReportControl* m : members)
            if (tallest > m->height()) grown.insert(m, qMax(grown.value(m, 0.0), tallest));
    }
    // A section that must fit a page: a label grows at most by the room the rest of the section leaves.
    if (maxHeight > 0)
        for (auto it = grown.begin(); it != grown.end(); ++it)
            it.value() = qMax(it.key()->height(), qMin(it.value(), maxHeight - (designed - it.key()->height())));

    // Nothing grows, so the designed boxes are used as they are.
    if (grown.isEmpty()) {
        for (const auto& c : controls_)
            if (c->isVisible()) out.controls.append({c.get(), c->geometry(), 0, sizeOf(c.get())});
        return out;
    }
    // Down the section by top: each control moves by the largest growth (its own move included) of
    // the controls that end above it.
    std::vector<const ReportControl*> order;
    for (const auto& c : controls_)
        if (c->isVisible()) order.push_back(c.get());
    // shiftAt() sees only controls already placed. Going by top ensures that those ending above a
    // control come before it.
    std::stable_sort(order.begin(), order.end(),
                     [](const ReportControl* a, const ReportControl* b) { return a->top() < b->top(); });
    struct Moved {
        const ReportControl* control;
        double bottom;  // as designed
        double added;   // how much further down its bottom prints
    };
    QList<Moved> done;
    QHash<const ReportControl*, PrintedControl> placed;
    // Takes the largest move, not the sum, because each one already includes the moves above it.
    // If A (0 to 300) grows by 200 and B (300 to 600) by 100, B shifts 200 and what starts at 600
    // shifts 300. The half twip absorbs rounding in the positions.
    auto shiftAt = [&](double y) {
        double shift = 0;
        for (const Moved& m : done)
            if (m.bottom <= y + 0.5) shift = qMax(shift, m.added);
        return shift;
    };
    for (const ReportControl* c : order) {
        const double shift = shiftAt(c->top());
        QRectF box = c->geometry().translated(0, shift);
        const auto g = grown.constFind(c);
        if (g != grown.constEnd()) box.setHeight(*g);
        placed.insert(c, {c, box, shift, sizeOf(c)});
        done.append({c, c->bottomEdge(), shift + (box.height() - c->height())});
    }
    // Runs after all controls are placed, since a stretched control depends on rows that may start
    // below its top. Beside A and B above, a box from 0 to 600 ends at 900. Boxes are only
    // lengthened, never shortened.
    for (const GrowRow& stretch : stretches_)
        for (const QString& name : stretch.names) {
            const ReportControl* c = find(name);
            const auto p = c ? placed.find(c) : placed.end();
            if (p == placed.end()) continue;
            const double bottom = c->bottomEdge() + shiftAt(c->bottomEdge());
            if (bottom > p->box.bottom()) p->box.setBottom(bottom);
        }
    for (const auto& c : controls_)
        if (c->isVisible()) out.controls.append(placed.value(c.get()));
    // Space designed below the last control is kept: a height of 700 with 300 of growth above it
    // becomes 1000. The loop then covers controls reaching below the stored height.
    double bottom = height_ + shiftAt(height_);
    for (const PrintedControl& p : out.controls)
        bottom = qMax(bottom, p.control->bottomEdge() + p.shift + (p.box.height() - p.control->height()));
    out.height = qMax(designed, bottom);
    return out;
}

void ReportSection::growTogether(const QStringList& names) {
    growRows_.append({names, report_->isRunning()});
}

void ReportSection::stretchWithRows(const QString& name) {
    stretches_.append({{name}, report_->isRunning()});
}

// The reference stays valid after the move and when the vector reallocates, since only the pointer
// moves. A repeated name leaves the index on the first control; the later one still prints.
template <class T>
T& ReportSection::add(std::unique_ptr<T> control) {
    T& ref = *control;
    ref.runTime_ = report_->isRunning();
    if (!byName_.contains(ref.name())) byName_.insert(ref.name(), &ref);
    controls_.push_back(std::move(control));
    return ref;
}

void ReportSection::dropRunTimeControls() {
    const auto atRunTime = [](const GrowRow& r) { return r.runTime; };
    growRows_.erase(std::remove_if(growRows_.begin(), growRows_.end(), atRunTime), growRows_.end());
    stretches_.erase(std::remove_if(stretches_.begin(), stretches_.end(), atRunTime), stretches_.end());
    const auto firstDropped = std::remove_if(controls_.begin(), controls_.end(),
                                             [](const std::unique_ptr<ReportControl>& c) { return c->runTime_; });
    if (firstDropped == controls_.end()) return;
    controls_.erase(firstDropped, controls_.end());
    // The index holds plain pointers, some now to deleted controls, so it is rebuilt in list
    // order, the first of each name winning as in add().
    byName_.clear();
    for (const auto& c : controls_)
        if (!byName_.contains(c->name())) byName_.insert(c->name(), c.get());
}

ReportLabel& ReportSection::addLabel(const QString& name, double left, double top, double width, double height,
                                     const QString& text) {
    return add(std::make_unique<ReportLabel>(name, QRectF(left, top, width, height), text, report_->defaultFormat()));
}

ReportLabel& ReportSection::addTextBox(const QString& name, double left, double top, double width, double height,
                                       const QString& text) {
    return add(
        std::make_unique<ReportLabel>(name, QRectF(left, top, width, height), text, report_->defaultFormat(), true));
}

ReportLine& ReportSection::addLine(const QString& name, double x1, double y1, double x2, double y2) {
    return add(std::make_unique<ReportLine>(name, QLineF(x1, y1, x2, y2)));
}

ReportBox& ReportSection::addBox(const QString& name, double left, double top, double width, double height) {
    return add(std::make_unique<ReportBox>(name, QRectF(left, top, width, height)));
}

ReportPicture& ReportSection::addPicture(const QString& name, double left, double top, double width, double height,
                                         const QImage& image) {
    return add(std::make_unique<ReportPicture>(name, QRectF(left, top, width, height), image));
}

ReportSubReport& ReportSection::addSubReport(const QString& name, double left, double top, double width,
                                             double height) {
    auto& s = add(std::make_unique<ReportSubReport>(name, QRectF(left, top, width, height)));
    // setReport() gives a report a parent only once owner_ is set, so this comes before the caller
    // gets the control.
    s.owner_ = report_;
    return s;
}

ReportControl* ReportSection::find(const QString& name) const {
    return byName_.value(name, nullptr);
}

// The kind is checked before the cast, so a line or box of that name gives nullptr as well.
ReportLabel* ReportSection::findLabel(const QString& name) const {
    ReportControl* c = find(name);
    return c && c->kind() == ReportControl::Label ? static_cast<ReportLabel*>(c) : nullptr;
}

ReportLabel& ReportSection::label(const QString& name) const {
    if (ReportLabel* l = findLabel(name)) return *l;
    throw ReportError(ReportError::MissingControl, QStringLiteral("Raporda '%1' adlı etiket yok.").arg(name));
}
