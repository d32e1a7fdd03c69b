#pragma once

#include <QTableView>

// One of the four table views a grid is made of (the scrolling cells, the heading rows, the
// left columns that do not scroll, and the corner where they meet). The grid does all selection,
// editing and scrolling itself; the view only paints and maps points to cells.
class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);
    void setMargins(int left, int top) {
        const QMargins m(left, top, 0, 0);
        if (viewportMargins() != m) setViewportMargins(m);
    }
    // Recomputes the scroll ranges now rather than at the next layout pass.
    void refreshGeometry() { updateGeometries(); }
    // The view never scrolls by itself (to a current index, on focus, while dragging).
    void scrollTo(const QModelIndex&, ScrollHint = EnsureVisible) override {}

protected:
    QModelIndex moveCursor(CursorAction, Qt::KeyboardModifiers) override { return {}; }
};
