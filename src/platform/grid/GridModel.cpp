/*
 * Serves cell texts to the views, but reports the row and column counts last published instead of
 * the data's present ones. The data can therefore change shape unannounced until a publish call
 * takes over its counts.
 */
#include "GridModel.h"

#include "GridData.h"

GridModel::GridModel(const GridData* data, QObject* parent) : QAbstractTableModel(parent), data_(data) {}

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const GridCell* cell = data_->cell(index.row(), index.column());
    return cell ? QVariant(cell->text) : QVariant();
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void GridModel::publishReset() {
    beginResetModel();
    rows_ = data_->rows();
    cols_ = data_->cols();
    endResetModel();
}

// With 10 rows published and 13 present, announces rows 10 to 12. Fewer rows or changed columns
// need publishReset().
void GridModel::publishAppended() {
    const int rows = data_->rows();
    if (rows <= rows_) return;
    beginInsertRows({}, rows_, rows - 1);
    rows_ = rows;
    endInsertRows();
}
