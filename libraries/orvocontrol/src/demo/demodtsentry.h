#pragma once

#include "orvocontrol_global.h"

#include "entryid.h"
#include "rawdataentry.h"

#include "demovalue.h"

#include <QVariant>

#include <functional>

namespace OrvoControl::Demo {

// One reading that a demo state simulates: while a simulated truck is in the state, the
// client shows this value under the entry id instead of the mocked unit's one. The
// factories turn QML values into the protocol's value types.
// Created by the demo data's engine as a child of its state; GUI thread.
class ORVOCONTROL_EXPORT DtsEntry : public ValkornDevices::Demo::DemoValue
{
    Q_OBJECT
    Q_PROPERTY(OrvoControl::Protocol::EntryId::Value entryId READ entryId WRITE setEntryId NOTIFY entryIdChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString unit READ unit WRITE setUnit NOTIFY unitChanged)

public:
    explicit DtsEntry(QObject *parent = nullptr);

    Protocol::EntryId::Value entryId() const { return m_entry.entryId(); }
    void setEntryId(Protocol::EntryId::Value entryId);
    QVariant value() const { return m_entry.variant(); }
    void setValue(const QVariant &value);
    QString unit() const { return m_entry.unit(); }
    void setUnit(const QString &unit);

    // The reading as the unit sends it: a number written in the file has the entry's type
    // when that type holds it exactly.
    RawDataEntry entry() const;
    QString fault() const override;

    Q_INVOKABLE static QVariant createString(const QString &text);
    Q_INVOKABLE static QVariant createInt16BE(short value);
    Q_INVOKABLE static QVariant createUInt32LE(uint value);
    Q_INVOKABLE static QVariant createRaw(const QByteArray &bytes);
    static QVariant createRaw(const uchar *bytes, int length);
    Q_INVOKABLE static QVariant createSensorEntry(bool value);
    Q_INVOKABLE static QVariant createSensorEntry(double value);
    Q_INVOKABLE static QVariant createSensorEntry(int config, const QVariant &value);
    Q_INVOKABLE static QVariant createConnectedDevicesEntry(int deviceIds);
    Q_INVOKABLE static QVariant createCanState(int moduleId, int error, int receiveErrorCount, int transmitErrorCount);

signals:
    void entryIdChanged(int entryId);
    void valueChanged(const QVariant &value);
    void unitChanged(const QString &unit);

private:
    RawDataEntry m_entry;
};

// Finds the readings of one entry id in a demo state.
ORVOCONTROL_EXPORT std::function<bool(const DtsEntry *)> sameId(Protocol::EntryId::Value entryId);

} // namespace OrvoControl::Demo
