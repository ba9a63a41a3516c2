#pragma once

#include "orvocontrol_global.h"

#include "dtcentry.h"

#include <QAbstractListModel>
#include <QVector>

class QXmlStreamWriter;

namespace OrvoControl {

// The trouble codes that the connected control unit reports, one row per code and module.
// Owned by the control-unit client and used only in its (the GUI) thread.
class ORVOCONTROL_EXPORT DtcListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        ActiveRole = Qt::UserRole,
        ModuleRole,
        ErrorRole,
        ErrorCountRole,
    };
    Q_ENUM(Roles)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A model reset, also when the list equals the stored one.
    void setEntries(const QVector<DtcEntry> &entries);
    // Overwrites the first entry with the same error and module, or appends.
    void updateEntry(const DtcEntry &entry);
    // Every module's entries of that number.
    void removeAll(int errorCode);
    void clear();

    bool hasEntry(int module, int error) const;
    QVector<DtcEntry> entries() const { return m_data; }

    bool serialize(QXmlStreamWriter *writer) const;
    static bool serializeEntry(QXmlStreamWriter *writer, const DtcEntry &entry);

private:
    QVector<DtcEntry> m_data;
};

} // namespace OrvoControl
