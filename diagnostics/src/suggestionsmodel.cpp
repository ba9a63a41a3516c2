/*
 * Flattens a list of test results into one row per distinct suggestion and keeps a count of the
 * ticked rows. A changed list rebuilds the rows inside a model reset, while a tick arrives through
 * setData; both paths end in the same recount, so the count follows the rows. Rows only point at
 * their suggestions and do not own them.
 */
#include "suggestionsmodel.h"

#include "manualtestresult.h"

#include "instructions.h"
#include "suggestion.h"

#include "modelhelper.h"

#include <algorithm>

namespace Diagnostics {

namespace {

ManualTestResult resultOf(const QVariant &element)
{
    // An element of another type counts as a default-constructed result instead of failing.
    if (element.canConvert<ManualTestResult>())
        return element.value<ManualTestResult>();
    return {};
}

bool sameResults(const QVariantList &left, const QVariantList &right)
{
    if (left.size() != right.size())
        return false;
    // Order matters: the same two differing results swapped round make a different list.
    for (int i = 0; i < left.size(); ++i) {
        if (resultOf(left.at(i)) != resultOf(right.at(i)))
            return false;
    }
    return true;
}

} // namespace

void SuggestionsModel::setTestResults(const QVariantList &results)
{
    if (sameResults(results, m_testResults))
        return;

    beginResetModel();
    m_testResults = results;
    m_rowData.clear();
    for (const auto &element : results) {
        for (const auto suggestion : resultOf(element).suggestionList()) {
            // Compared by pointer, in the order met: results listing A, B and then B, C give the
            // rows A, B, C.
            const auto known = std::any_of(m_rowData.cbegin(), m_rowData.cend(),
                                           [suggestion](const RowData &row) { return row.suggestion == suggestion; });
            if (suggestion && !known)
                m_rowData.append({false, suggestion});
        }
    }
    endResetModel();
    emit testResultsChanged(m_testResults);
    countAcceptedSuggestions();
}

void SuggestionsModel::countAcceptedSuggestions()
{
    // Made before the assignment, while the getter still returns the old count.
    const auto watcher = ValkornMobile::ModelHelper::watchPropertyChanges(
            this, &SuggestionsModel::acceptedSuggestions, &SuggestionsModel::acceptedSuggestionsChanged);
    m_acceptedSuggestions =
            int(std::count_if(m_rowData.cbegin(), m_rowData.cend(), [](const RowData &row) { return row.checked; }));
}

int SuggestionsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rowData.size();
}

QVariant SuggestionsModel::data(const QModelIndex &index, int role) const
{
    // With three rows, row 3 is refused here, which keeps at() within bounds.
    if (!hasIndex(index.row(), index.column(), index.parent()))
        return {};
    const auto &row = m_rowData.at(index.row());
    switch (role) {
    case TitleRole:
        // The row outlives a deleted suggestion, whose QPointer then reads as null.
        return row.suggestion ? QVariant{row.suggestion->title()} : QVariant{};
    case CheckedRole:
        return row.checked;
    case InstructionsRole:
        return row.suggestion ? QVariant::fromValue(row.suggestion->instructions()) : QVariant{};
    }
    return {};
}

bool SuggestionsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!hasIndex(index.row(), index.column(), index.parent()) || role != CheckedRole)
        return false;
    // The delegates keep their own switch state: no dataChanged.
    m_rowData[index.row()].checked = value.toBool();
    countAcceptedSuggestions();
    return true;
}

QHash<int, QByteArray> SuggestionsModel::roleNames() const
{
    return ValkornMobile::ModelHelper::roleNamesFromEnum<Roles>({});
}

} // namespace Diagnostics
