#pragma once

#include <QSortFilterProxyModel>

namespace Diagnostics {

// A run of rows of its source, in the source's order, as many as the screen has room for,
// from a first row on (0 unless the screen pages through the rest).
// Threads: created by QML in the GUI thread and used only there.
class LimitedList : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int maximumRowCount READ maximumRowCount WRITE setMaximumRowCount NOTIFY maximumRowCountChanged)
    Q_PROPERTY(int firstRow READ firstRow WRITE setFirstRow NOTIFY firstRowChanged)

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Negative: no limit.
    int maximumRowCount() const { return m_maximumRowCount; }
    void setMaximumRowCount(int count);
    int firstRow() const { return m_firstRow; }
    void setFirstRow(int row);

    void setSourceModel(QAbstractItemModel *model) override;

signals:
    void maximumRowCountChanged(int maximumRowCount);
    void firstRowChanged(int firstRow);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_maximumRowCount = -1;
    int m_firstRow = 0;
};

} // namespace Diagnostics
