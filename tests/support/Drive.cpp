/*
 * Finds windows and controls by objectName and works them through Qt, ending in a
 * std::runtime_error from fail() when the target is missing or unusable. click() and grid() look
 * their control up through control(), so a wrong name fails there before the type is checked.
 */
#include "Drive.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <stdexcept>

#include "grid/Grid.h"

namespace {
[[noreturn]] void fail(const QString& why) {
    throw std::runtime_error(why.toStdString());
}
}  // namespace

namespace Drive {

QWidget* window(QWidget* opener, const QString& name) {
    // A child counts even while it is hidden; only the search of the top-level windows asks for
    // visibility.
    if (auto* w = opener->findChild<QWidget*>(name)) return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    fail(QStringLiteral("%1 did not open %2").arg(opener->objectName(), name));
}

QWidget* control(QWidget* window, const QString& name) {
    auto* w = window->findChild<QWidget*>(name);
    if (!w) fail(QStringLiteral("%1 has no %2").arg(window->objectName(), name));
    return w;
}

Grid* grid(QWidget* window, const QString& name) {
    auto* g = qobject_cast<Grid*>(control(window, name));
    if (!g) fail(QStringLiteral("%1 is no grid").arg(name));
    return g;
}

void click(QWidget* window, const QString& button) {
    auto* b = qobject_cast<QAbstractButton*>(control(window, button));
    if (!b) fail(QStringLiteral("%1 is no button").arg(button));
    if (!b->isEnabled()) fail(QStringLiteral("%1 is disabled").arg(button));
    b->click();
}

void clickCell(Grid* grid, int row, int col) {
    if (row >= grid->rows()) fail(QStringLiteral("%1 has no row %2").arg(grid->objectName()).arg(row));
    grid->showCell(row, col);
    const QRect r = grid->cellRect(row, col);
    QWidget* w = r.isEmpty() ? nullptr : grid->childAt(r.center());
    if (!w) fail(QStringLiteral("cell %1,%2 of %3 is not on screen").arg(row).arg(col).arg(grid->objectName()));
    // The child widget under the cell's centre gets the click, so the point is mapped into its
    // coordinates.
    QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(grid, r.center()));
}

void settle() {
    QCoreApplication::processEvents();
    // processEvents() may leave deferred deletes waiting, so they are sent by hand; the second
    // pass runs what the destructors queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace Drive
