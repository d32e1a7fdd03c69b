#pragma once

#include <QString>

class Grid;
class QWidget;

// Driving the program's windows as the user does, by the objectNames of their controls, for tests and
// benchmarks that go through windows. Each helper throws std::runtime_error when the control is missing
// or cannot be used, so that a changed window shows at once.
namespace Drive {
// A window of that objectName: opened by `opener` (a child of it) or standing on its own.
QWidget* window(QWidget* opener, const QString& name);
// The control of that objectName inside `window`.
QWidget* control(QWidget* window, const QString& name);
Grid* grid(QWidget* window, const QString& name);
// Clicks an enabled push button.
void click(QWidget* window, const QString& button);
// A mouse click on a grid cell, as the user makes it (the grid must be shown).
void clickCell(Grid* grid, int row, int col);
// Lets queued events run, deferred deletes included.
void settle();
}  // namespace Drive
