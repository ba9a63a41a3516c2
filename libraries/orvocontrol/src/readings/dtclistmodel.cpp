/*
 * Keeps the reported trouble codes in the order in which they were set or appended, offers them as
 * a list model and writes them as XML. Error and module together identify an entry for updateEntry
 * and hasEntry, while removeAll goes by the error alone. Changes to the list are bracketed by the
 * model's begin and end calls, so that attached views stay in step.
 */
#include "dtclistmodel.h"

#include "modelhelper.h"

#include <QXmlStreamWriter>

#include <algorithm>

namespace OrvoControl {

int DtcListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_data.size();
}

QVariant DtcListModel::data(const QModelIndex &index, int role) const
{
    if (!hasIndex(index.row(), index.column(), index.parent()))
        return {};

    const auto &entry = m_data.at(index.row());
    switch (role) {
    case ActiveRole:
        return entry.active;
    case ModuleRole:
        return entry.module;
    case ErrorRole:
        return entry.error;
    case ErrorCountRole:
        return entry.errorCount;
    default:
        return {};
    }
}

QHash<int, QByteArray> DtcListModel::roleNames() const
{
    return ValkornMobile::ModelHelper::roleNamesFromEnum<Roles>({});
}

void DtcListModel::setEntries(const QVector<DtcEntry> &entries)
{
    beginResetModel();
    m_data = entries;
    endResetModel();
}

void DtcListModel::updateEntry(const DtcEntry &entry)
{
    const auto it = std::find_if(m_data.begin(), m_data.end(), [&entry](const DtcEntry &stored) {
        return stored.error == entry.error && stored.module == entry.module;
    });
    if (it == m_data.end()) {
        // The size before appending is the new row: with three entries stored, the fourth goes to
        // row 3.
        const auto row = m_data.size();
        beginInsertRows({}, row, row);
        m_data.append(entry);
        endInsertRows();
        return;
    }

    *it = entry;
    // Signals the whole row without naming roles, also when the new entry equals the old one.
    const auto changed = index(static_cast<int>(it - m_data.begin()), 0);
    emit dataChanged(changed, changed);
}

void DtcListModel::removeAll(int errorCode)
{
    // The row advances only past an entry that stays, because a removal moves the next entry into
    // the same row. Removing 7 from 7, 7, 9 works twice on row 0, then steps over 9 and ends.
    for (int row = 0; row < m_data.size();) {
        if (m_data.at(row).error != errorCode) {
            ++row;
            continue;
        }
        beginRemoveRows({}, row, row);
        m_data.remove(row);
        endRemoveRows();
    }
}

void DtcListModel::clear()
{
    setEntries({});
}

bool DtcListModel::hasEntry(int module, int error) const
{
    return std::any_of(m_data.cbegin(), m_data.cend(), [module, error](const DtcEntry &entry) {
        return entry.module == module && entry.error == error;
    });
}

bool DtcListModel::serialize(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(QStringLiteral("diagnosticTroubleCodes"));
    for (const auto &entry : m_data)
        serializeEntry(writer, entry);
    writer->writeEndElement();
    return true;
}

bool DtcListModel::serializeEntry(QXmlStreamWriter *writer, const DtcEntry &entry)
{
    writer->writeStartElement(QStringLiteral("dtc"));
    writer->writeTextElement(QStringLiteral("dtcId"), QString::number(entry.error));
    writer->writeTextElement(QStringLiteral("active"), entry.active ? QStringLiteral("1") : QStringLiteral("0"));
    writer->writeTextElement(QStringLiteral("module"), QString::number(entry.module));
    writer->writeTextElement(QStringLiteral("errorCount"), QString::number(entry.errorCount));
    writer->writeEndElement();
    return true;
}

} // namespace OrvoControl
