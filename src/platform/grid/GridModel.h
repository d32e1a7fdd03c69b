#pragma once

#include <QAbstractTableModel>

class GridData;

// The table model the grid's views read. It tells the views about a new shape only when the grid
// brings them up to date, so that filling thousands of rows costs one notification, not one per row.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(const GridData* data, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int publishedRows() const { return rows_; }
    int publishedCols() const { return cols_; }
    // Publishes the data's present shape as a new layout (the views forget their row sizes).
    void publishReset();
    // Publishes rows added at the end since the last publish.
    void publishAppended();

private:
    const GridData* data_;
    int rows_ = 0;
    int cols_ = 0;
};
