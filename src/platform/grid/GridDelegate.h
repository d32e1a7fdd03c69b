#pragma once

#include <QStyledItemDelegate>

class Grid;

// Paints the cells of a grid from its own data: colours, fonts, alignment, wrap, check boxes,
// the current cell and the cell borders.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridDelegate(Grid* grid);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The part of a cell's text that can show in a cell of that size (lines at least `lineSpacing`
    // apart): all of a text that may fit, else a beginning that is still too wide or too tall for the
    // cell. A text of megabytes is laid out as a few hundred characters.
    static QString visibleText(const QString& text, QSize cell, int lineSpacing, bool wrap);

    // Where a cell's check box is drawn within the cell's rectangle.
    static QRect checkBoxRect(const QRect& cell, bool hasText, Qt::Alignment alignment, int boxSize);

private:
    Grid* grid_;
};
