#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QVariantList>
#include <QVector>

namespace OrvoControl {
class Suggestion;
} // namespace OrvoControl

namespace Diagnostics {

// The suggestions that the checklist's answers lead to, each once, with a tick per row;
// the error counts as solved when every row is ticked.
// Threads: created by QML in the GUI thread and used only there.
class SuggestionsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QVariantList testResults READ testResults WRITE setTestResults NOTIFY testResultsChanged)
    Q_PROPERTY(int acceptedSuggestions READ acceptedSuggestions NOTIFY acceptedSuggestionsChanged)

public:
    enum Roles {
        TitleRole = 0,
        CheckedRole = 10,
        InstructionsRole = 256,
    };
    Q_ENUM(Roles)

    using QAbstractListModel::QAbstractListModel;

    QVariantList testResults() const { return m_testResults; }
    // A list equal to the stored one keeps the ticks; any other clears them.
    void setTestResults(const QVariantList &results);
    int acceptedSuggestions() const { return m_acceptedSuggestions; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void testResultsChanged(const QVariantList &testResults);
    void acceptedSuggestionsChanged(int acceptedSuggestions);

private:
    struct RowData
    {
        bool checked = false;
        QPointer<OrvoControl::Suggestion> suggestion;
    };

    void countAcceptedSuggestions();

    QVariantList m_testResults;
    QVector<RowData> m_rowData;
    int m_acceptedSuggestions = 0;
};

} // namespace Diagnostics
