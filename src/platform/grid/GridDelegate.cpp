#include "GridDelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTextOption>

#include "GridPrivate.h"

GridDelegate::GridDelegate(Grid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

QRect GridDelegate::checkBoxRect(const QRect& cell, bool hasText, Qt::Alignment alignment, int boxSize) {
    if (!hasText) return QRect(cell.center().x() - boxSize / 2, cell.center().y() - boxSize / 2, boxSize, boxSize);
    if (alignment & Qt::AlignHCenter) return QRect(cell.center().x() - boxSize / 2, cell.top() + 3, boxSize, boxSize);
    return QRect(cell.left() + 3, cell.center().y() - boxSize / 2, boxSize, boxSize);
}

QString GridDelegate::visibleText(const QString& text, QSize cell, int lineSpacing, bool wrap) {
    // No glyph that shows is narrower than half a pixel, so a line of the cell holds at most twice its
    // width in characters, and no more lines than its height shows (two more cover a line cut at the
    // bottom). What is cut is still too wide or too tall for the cell, so it is aligned and cut at the
    // right and bottom as the whole text would be.
    const qsizetype perLine = 2 * qsizetype(qMax(cell.width(), 0)) + 16;
    const qsizetype lines = qMax(cell.height(), 0) / qMax(lineSpacing, 1) + 2;
    const qsizetype most = perLine * lines;
    if (text.size() <= most) return text;
    QString whole = text;
    if (whole.contains(u'\r')) {
        whole.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        whole.replace(u'\r', u'\n');
    }
    QString shown;
    qsizetype at = 0;
    for (qsizetype line = 0; line < lines && shown.size() < most; ++line) {
        const qsizetype end = whole.indexOf(u'\n', at);
        const qsizetype length = (end < 0 ? whole.size() : end) - at;
        // without wrap a line shows its first characters only; with wrap it goes on on the lines below
        shown += QStringView(whole).mid(at, qMin(length, wrap ? most - shown.size() : perLine));
        if (end < 0) break;
        shown += u'\n';
        at = end + 1;
    }
    return shown;
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const Grid::Private& d = *grid_->d;
    const int r = index.row();
    const int c = index.column();
    const GridCell* cell = d.data.cell(r, c);
    if (!cell) return;
    const QRect rect = option.rect;
    const bool fixed = r < d.fixedRows || c < d.fixedCols;
    const auto* view = qobject_cast<const QTableView*>(option.widget);
    const int rowSpan = view ? view->rowSpan(r, c) : 1;
    const int colSpan = view ? view->columnSpan(r, c) : 1;

    QColor back = (cell->flags & GridCell::HasBack) ? QColor::fromRgb(cell->back) : (fixed ? d.backFixed : d.back);
    QColor fore =
        (cell->flags & GridCell::HasFore) ? QColor::fromRgb(cell->fore) : option.palette.color(QPalette::Text);

    bool current = false;
    if (d.highlight && !fixed && d.row >= d.fixedRows && d.row >= r && d.row < r + rowSpan)
        current = d.selection == Grid::Selection::ByRow || (d.col >= c && d.col < c + colSpan);
    if (current) {
        back = d.backSel.isValid() ? d.backSel : option.palette.color(QPalette::Highlight);
        if (d.foreSel.isValid())
            fore = d.foreSel;
        else if (!d.backSel.isValid())
            fore = option.palette.color(QPalette::HighlightedText);
    }

    painter->save();
    painter->setClipRect(rect);
    painter->fillRect(rect, back);

    // Cell borders: the right and bottom edge of every cell; fixed cells get a raised look.
    if (fixed) {
        painter->setPen(QColor(255, 255, 255));
        painter->drawLine(rect.topLeft(), rect.topRight());
        painter->drawLine(rect.topLeft(), rect.bottomLeft());
        painter->setPen(QColor(128, 128, 128));
    } else {
        painter->setPen(QColor(192, 192, 192));
    }
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());

    QFont font = option.font;
    if (cell->flags & GridCell::Bold) font.setBold(true);
    if (cell->fontSize) font.setPointSizeF(cell->fontSize / 100.0);
    const QFontMetrics fm(font);
    QString text = visibleText(cell->text, rect.size(), fm.lineSpacing(), d.wordWrap);
    if (text.contains(u'\r')) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
    }
    Qt::Alignment align = Qt::Alignment(cell->align ? cell->align : (c < int(d.colAlign.size()) ? d.colAlign[c] : 0));
    if (!(align & Qt::AlignHorizontal_Mask)) align |= Qt::AlignLeft;
    if (!(align & Qt::AlignVertical_Mask)) align |= Qt::AlignVCenter;

    QRect textRect = rect.adjusted(3, 1, -3, -1);
    // A merged area scrolled partly out of sight keeps its text in the part that shows.
    if (view && (rowSpan > 1 || colSpan > 1)) textRect = textRect.intersected(view->viewport()->rect());
    if (cell->check != 0) {
        QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        const int size = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, option.widget);
        QStyleOptionButton box;
        box.rect = checkBoxRect(rect, !text.isEmpty(), align, size);
        box.state =
            QStyle::State_Enabled | (cell->check == int(Grid::Check::Checked) ? QStyle::State_On : QStyle::State_Off);
        box.palette = option.palette;
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, option.widget);
        if (!text.isEmpty()) {
            if (align & Qt::AlignHCenter)
                textRect.setTop(box.rect.bottom() + 2);
            else
                textRect.setLeft(box.rect.right() + 4);
        }
    }

    if (!text.isEmpty()) {
        painter->setFont(font);
        painter->setPen(fore);
        // As on the printed page: a wrapping cell breaks a word wider than itself inside the word, and a
        // text that does not fit starts where it can be read (at the left when one line is too wide, at
        // the top when its lines are more than the cell holds) and is cut at the right or bottom only.
        if (!text.contains(u'\n') && fm.horizontalAdvance(text) <= textRect.width() &&
            fm.height() <= textRect.height()) {
            painter->drawText(textRect, int(align), text);  // one line that fits: the common case, kept quick
            painter->restore();
            return;
        }
        QTextOption option(align);
        option.setWrapMode(d.wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        const QRectF box(textRect);
        const QRectF need = painter->boundingRect(box, text, option);
        Qt::Alignment fitted = align;
        if (need.width() > box.width()) fitted = (fitted & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
        if (need.height() > box.height()) fitted = (fitted & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
        option.setAlignment(fitted);
        painter->setClipRect(textRect, Qt::IntersectClip);
        painter->drawText(box, text, option);
    }
    painter->restore();
}
