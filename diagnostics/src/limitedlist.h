#pragma once

#include <QSortFilterProxyModel>

namespace Diagnostics {

// The first rows of its source, in the source's order, as many as the screen has room for.
// Threads: created by QML in the GUI thread and used only there.
class LimitedList : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int maximumRowCount READ maximumRowCount WRITE setMaximumRowCount NOTIFY maximumRowCountChanged)

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Negative: no limit.
    int maximumRowCount() const { return m_maximumRowCount; }
    void setMaximumRowCount(int count);

    void setSourceModel(QAbstractItemModel *model) override;

signals:
    void maximumRowCountChanged(int maximumRowCount);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_maximumRowCount = -1;
};

} // namespace Diagnostics
