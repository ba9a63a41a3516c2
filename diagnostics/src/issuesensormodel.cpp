/*
 * Maps the sensors named by known issues to the issue each row shows. resetIssues() builds the
 * rows and connects the issues; updateSensorStatus() then decides which issue holds each row, and
 * runs again when the current issue or any issue's status or severity changes. Rows and
 * connections are replaced only in a reset, while the attribution changes in place.
 */
#include "issuesensormodel.h"

#include "issuemodel.h"

#include "knownissue.h"
#include "profileservice.h"
#include "sensor.h"

#include "modelhelper.h"

#include <algorithm>

namespace Diagnostics {

QString IssueSensorModel::RowData::label() const
{
    return issue ? issue->label() : QString{};
}

int IssueSensorModel::RowData::status() const
{
    // Unknown is also the level that an unattributed row competes with in updateSensorStatus().
    return issue ? int(issue->status()) : int(ValkornMobile::Status::Unknown);
}

int IssueSensorModel::RowData::severity() const
{
    return issue ? issue->severity() : 0;
}

IssueSensorModel::IssueSensorModel(QObject *parent)
    : QAbstractListModel{parent}
{
    if (const auto profile = OrvoControl::ProfileService::get())
        connect(profile, &OrvoControl::ProfileService::vehicleModelChanged, this, &IssueSensorModel::resetIssues);
    // A drawing opened after the model was loaded would otherwise show no sensor.
    resetIssues();
}

void IssueSensorModel::setCurrentIssue(OrvoControl::KnownIssue *issue)
{
    if (issue == m_currentIssue)
        return;
    m_currentIssue = issue;
    emit currentIssueChanged(issue);
    updateSensorStatus();
}

void IssueSensorModel::resetIssues()
{
    using OrvoControl::KnownIssue;
    const auto issues = currentKnownIssues();

    beginResetModel();
    // Every issue was connected, also those that no row is attributed to.
    for (const auto &issue : std::as_const(m_connectedIssues)) {
        // A deleted issue has taken its connections with it, and its guarded pointer is null.
        if (issue)
            disconnect(issue, nullptr, this, nullptr);
    }
    m_connectedIssues.clear();
    m_rowData.clear();
    m_resetting = true;
    m_rowData.reserve(issues.size());
    for (const auto issue : issues) {
        for (const auto sensor : issue->sensors()) {
            // A sensor named by two issues gets one row, at the place of its first mention.
            const auto known = std::any_of(m_rowData.cbegin(), m_rowData.cend(),
                                           [sensor](const RowData &row) { return row.sensor == sensor; });
            if (!known)
                m_rowData.append({sensor, nullptr});
        }
        m_connectedIssues.append(issue);
        connect(issue, &KnownIssue::labelChanged, this, [this, issue] { onLabelChanged(issue); });
        // Either change can move a row to another issue, so all rows are judged again.
        connect(issue, &KnownIssue::statusChanged, this, &IssueSensorModel::updateSensorStatus);
        connect(issue, &KnownIssue::severityChanged, this, &IssueSensorModel::updateSensorStatus);
        updateSensorStatus();
    }
    m_resetting = false;
    endResetModel();
}

void IssueSensorModel::updateSensorStatus()
{
    const auto issues = currentKnownIssues();
    for (int k = 0; k < m_rowData.size(); ++k) {
        auto &row = m_rowData[k];
        const auto before = row.status();
        // With a current issue set, a row held by another issue is freed first and falls back to
        // Unknown; otherwise the old holder's status could keep the current issue out.
        if (m_currentIssue && row.issue != m_currentIssue)
            row.issue = nullptr;
        for (const auto issue : issues) {
            if (!issue->affectsSensor(row.sensor))
                continue;
            // Read anew for each issue, as an earlier one in this loop may have taken the row.
            const auto held = row.status();
            if (int(issue->status()) < held)
                continue;
            if (m_currentIssue && issue != m_currentIssue)
                continue;
            // A higher status takes the row outright: held 1, offered 2. At equal status an issue
            // of severity 0 leaves the row as it is, while one with a severity takes a row that no
            // issue holds.
            const auto takes = int(issue->status()) > held
                || (issue->severity() != 0 && (!row.issue || row.severity() != 0));
            if (!takes)
                continue;
            row.issue = issue;
            if (m_resetting)
                continue;
            QVector<int> roles{IssueRole};
            // Compared with the status from before this pass, not with that of the last holder.
            if (row.status() != before)
                roles.append(StatusRole);
            const auto changed = index(k);
            emit dataChanged(changed, changed, roles);
        }
    }
}

void IssueSensorModel::onLabelChanged(OrvoControl::KnownIssue *issue)
{
    // One issue can hold several rows, so the search goes on after a match.
    for (int k = 0; k < m_rowData.size(); ++k) {
        if (m_rowData.at(k).issue == issue) {
            const auto changed = index(k);
            emit dataChanged(changed, changed, {LabelRole});
        }
    }
}

int IssueSensorModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rowData.size();
}

QVariant IssueSensorModel::data(const QModelIndex &index, int role) const
{
    if (!hasIndex(index.row(), index.column(), index.parent()))
        return {};
    const auto &row = m_rowData.at(index.row());
    switch (role) {
    case LabelRole:
        return row.label();
    case StatusRole:
        return row.status();
    case IssueRole:
        return QVariant::fromValue(row.issue.data());
    case SensorRole:
        return QVariant::fromValue(row.sensor.data());
    }
    return {};
}

QHash<int, QByteArray> IssueSensorModel::roleNames() const
{
    return ValkornMobile::ModelHelper::roleNamesFromEnum<Roles>({});
}

} // namespace Diagnostics
