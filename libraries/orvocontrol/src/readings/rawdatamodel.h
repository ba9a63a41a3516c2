#pragma once

#include "orvocontrol_global.h"

#include "entryid.h"
#include "messageid.h"
#include "metaenum.h"
#include "rawdataentry.h"

#include <QAbstractListModel>
#include <QList>
#include <QVector>

#include <vector>

class QXmlStreamWriter;

namespace OrvoControl {

// The live store of every reading of the connected control unit, one row per entry in
// ascending identifier order. A repeated answer changes nothing and signals nothing; the
// sensor and motor-bridge parts are merged into their structured entries. Owned by the
// control-unit client and used only in its (the GUI) thread.
class ORVOCONTROL_EXPORT RawDataModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        EntryIdRole = Qt::UserRole,
        ValueRole,
        UnitRole,
        DescriptionRole,
    };
    Q_ENUM(Roles)

    // Whether a group of the XML leaves out entries without a value.
    enum class SerializeMode {
        RequireAll,
        SkipEmpty,
    };
    using EntryRange = ValkornMobile::ValueRange<Protocol::EntryId::Value>;

    explicit RawDataModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    RawDataModel *updateEntries(const QVector<RawDataEntry> &entries);
    RawDataModel *updateEntry(const RawDataEntry &entry);

    // The clock of startTime below: milliseconds of a monotonic clock, never 0.
    static qint64 profilingTime();
    // Records the time since startTime (from profilingTime()) for a request kind
    // (ProfilingReadData, ProfilingWriteData or ProfilingFullCycle) and data identifier.
    void updateProfilingData(Protocol::MessageId::Value type, Protocol::MessageId::Value detail, qint64 startTime);
    void resetProfilingData(Protocol::MessageId::Value type, Protocol::MessageId::Value detail);

    // Back to the initial entries, which exist with neutral values before the first answer.
    void reset();
    void clear();

    QModelIndex indexOf(Protocol::EntryId::Value entryId) const;
    // A default entry when absent.
    RawDataEntry entry(Protocol::EntryId::Value entryId) const;
    Q_INVOKABLE OrvoControl::RawDataEntry entry(int entryId) const;
    // The value read as CustomEntry text; null for other values.
    QString textValue(Protocol::EntryId::Value entryId) const;
    Q_INVOKABLE QString textValue(int entryId) const;
    int firmwareRevision() const;

    // The readings as the "dts" element of the diagnostics report; each writer appends to
    // the caller's writer and is false when something meant to be written was left out.
    bool serialize(QXmlStreamWriter *writer) const;
    bool serializeRange(QXmlStreamWriter *writer, const QString &elementName, EntryRange range, SerializeMode mode) const;
    bool serializeRanges(QXmlStreamWriter *writer, const QString &elementName, const QList<EntryRange> &ranges,
                         SerializeMode mode) const;
    static bool serializeEntry(QXmlStreamWriter *writer, const RawDataEntry &entry);
    // The sensor and motor-bridge parts, which the XML carries merged into their
    // structured entries, and None.
    static bool isSkippedEntry(Protocol::EntryId::Value entryId);

signals:
    void entryChanged(const OrvoControl::RawDataEntry &entry);

private:
    using Entries = std::vector<RawDataEntry>;

    Entries::const_iterator lowerBound(Protocol::EntryId::Value entryId) const;
    // The row of the entry, or -1.
    int rowOf(Protocol::EntryId::Value entryId) const;
    int insertionRow(Protocol::EntryId::Value entryId) const;
    bool store(const RawDataEntry &entry);
    void updateStructuredEntries(const RawDataEntry &source);
    template<class Structured, class Apply>
    void merge(Protocol::EntryId::Value targetId, const RawDataEntry &source, Apply apply);

    Entries m_data;
};

} // namespace OrvoControl
