#pragma once

#include "orvocontrol_global.h"

#include "entryid.h"
#include "status.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QVector>
#include <qqml.h>

class QAbstractItemModel;

namespace OrvoControl {

class RawDataModel;
class SensorGroup;

// One reading of the control unit as a structure file declares it. Every property with a
// flag in Changes is derived from the client's raw-data model (or the group, or the other
// properties) until a writer sets it; assigning undefined in QML returns to the derived value.
// Derived values are computed on every read, nothing of the raw data is cached.
// Threads: created by the QML engine (or by code) in the GUI thread and used only there.
class ORVOCONTROL_EXPORT Sensor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int index READ index CONSTANT FINAL)
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged FINAL)
    Q_PROPERTY(QString defaultKey READ defaultKey NOTIFY defaultKeyChanged FINAL)
    Q_PROPERTY(bool hasExplicitKey READ hasExplicitKey NOTIFY hasExplicitKeyChanged FINAL)
    Q_PROPERTY(bool available READ available WRITE setAvailable RESET resetAvailable NOTIFY availableChanged)
    Q_PROPERTY(OrvoControl::Protocol::EntryId::Value entryId READ entryId WRITE setEntryId NOTIFY entryIdChanged FINAL)
    Q_PROPERTY(QString label READ label WRITE setLabel RESET resetLabel NOTIFY labelChanged FINAL)
    Q_PROPERTY(QString longLabel READ longLabel WRITE setLongLabel RESET resetLongLabel NOTIFY longLabelChanged FINAL)
    Q_PROPERTY(QString unit READ unit WRITE setUnit RESET resetUnit NOTIFY unitChanged FINAL)
    Q_PROPERTY(QVariant value READ value WRITE setValue RESET resetValue NOTIFY valueChanged)
    Q_PROPERTY(QString valueText READ valueText WRITE setValueText RESET resetValueText NOTIFY valueTextChanged)
    Q_PROPERTY(QVariant invalidValue READ invalidValue WRITE setInvalidValue NOTIFY invalidValueChanged FINAL)
    Q_PROPERTY(QVariant entry READ entry NOTIFY entryChanged FINAL)
    Q_PROPERTY(QVariant rawValue READ entry NOTIFY entryChanged FINAL)
    Q_PROPERTY(ValkornMobile::Status::Value status READ status WRITE setStatus RESET resetStatus NOTIFY statusChanged FINAL)
    Q_PROPERTY(bool blocking READ blocking WRITE setBlocking RESET resetBlocking NOTIFY blockingChanged FINAL)
    Q_PROPERTY(QUrl iconSource READ iconSource WRITE setIconSource NOTIFY iconSourceChanged FINAL)
    Q_PROPERTY(QPointF sideViewPosition READ sideViewPosition WRITE setSideViewPosition NOTIFY sideViewPositionChanged FINAL)
    Q_PROPERTY(QPointF rearViewPosition READ rearViewPosition WRITE setRearViewPosition NOTIFY rearViewPositionChanged FINAL)

public:
    enum ChangeType {
        Implicit = 0,
        Explicit = 1,
        Reset = 2,
    };
    Q_ENUM(ChangeType)

    enum Change {
        LabelChanged = 1,
        LongLabelChanged = 2,
        UnitChanged = 4,
        ValueChanged = 8,
        ValueTextChanged = 16,
        StatusChanged = 32,
        BlockingChanged = 64,
        AvailableChanged = 128,
        EntryIdChanged = 256,
    };
    Q_ENUM(Change)
    Q_DECLARE_FLAGS(Changes, Change)
    Q_FLAG(Changes)

    explicit Sensor(QObject *parent = nullptr);
    ~Sensor() override;

    int index() const { return m_index; }
    QString key() const;
    QString defaultKey() const;
    bool hasExplicitKey() const { return !m_key.isEmpty(); }
    bool available() const;
    Protocol::EntryId::Value entryId() const { return m_entryId; }
    QString label() const;
    QString longLabel() const;
    QString unit() const;
    QVariant value() const;
    QString valueText() const;
    QVariant invalidValue() const { return m_invalidValue; }
    // Whether the value reads "n/a": it equals the invalid value, integers by their raw bits.
    Q_INVOKABLE bool isInvalidValue(const QVariant &value) const;
    QVariant entry() const;
    ValkornMobile::Status::Value status() const;
    bool blocking() const;
    QUrl iconSource() const { return m_iconSource; }
    QPointF sideViewPosition() const { return m_sideViewPosition; }
    QPointF rearViewPosition() const { return m_rearViewPosition; }

    void setKey(const QString &key);
    void setAvailable(bool available);
    void setEntryId(Protocol::EntryId::Value entryId);
    void setLabel(const QString &label);
    void setLongLabel(const QString &longLabel);
    void setUnit(const QString &unit);
    void setValue(const QVariant &value);
    void setValueText(const QString &valueText);
    void setInvalidValue(const QVariant &invalidValue);
    void setStatus(ValkornMobile::Status::Value status);
    void setBlocking(bool blocking);
    void setIconSource(const QUrl &iconSource);
    void setSideViewPosition(const QPointF &position);
    void setRearViewPosition(const QPointF &position);

    // What a value the unit did not report reads as, for models that write their own texts.
    Q_INVOKABLE QString missingValueText() const;
    Q_INVOKABLE void resetAvailable();
    Q_INVOKABLE void resetLabel();
    Q_INVOKABLE void resetLongLabel();
    Q_INVOKABLE void resetUnit();
    Q_INVOKABLE void resetValue();
    Q_INVOKABLE void resetValueText();
    Q_INVOKABLE void resetStatus();
    Q_INVOKABLE void resetBlocking();

    // The writers that the attached sensor copies through: Explicit sets the property's
    // flag, Reset clears it, Implicit stores the value and leaves the flag.
    void setEntryIdInternal(Protocol::EntryId::Value entryId, ChangeType type);
    void setAvailableInternal(bool available, ChangeType type);
    void setLabelInternal(const QString &label, ChangeType type);
    void setLongLabelInternal(const QString &longLabel, ChangeType type);
    void setUnitInternal(const QString &unit, ChangeType type);
    void setValueInternal(const QVariant &value, ChangeType type);
    void setValueTextInternal(const QString &valueText, ChangeType type);
    void setStatusInternal(ValkornMobile::Status::Value status, ChangeType type);
    void setBlockingInternal(bool blocking, ChangeType type);

    void updateChanges(Change change, ChangeType type);
    ChangeType changeType(Change change) const;
    bool hasExplicitValue() const { return m_changes.testFlag(ValueChanged); }
    SensorGroup *sensorGroup() const;

    static Sensor *qmlAttachedProperties(QObject *object);

signals:
    void availableChanged(bool available);
    void entryIdChanged(int entryId);
    void labelChanged(const QString &label);
    void longLabelChanged(const QString &longLabel);
    void iconSourceChanged(const QUrl &iconSource);
    void sideViewPositionChanged(const QPointF &sideViewPosition);
    void rearViewPositionChanged(const QPointF &rearViewPosition);
    void unitChanged(const QString &unit);
    void valueChanged(const QVariant &value);
    void valueTextChanged(const QString &valueText);
    void invalidValueChanged(const QVariant &invalidValue);
    void entryChanged(const QVariant &entry);
    void statusChanged(ValkornMobile::Status::Value status);
    void blockingChanged(bool blocking);
    void keyChanged(const QString &key);
    void defaultKeyChanged(const QString &defaultKey);
    void hasExplicitKeyChanged(bool hasExplicitKey);

public slots:
    void notifyModelReset();
    void notifyRowsChanged(const QModelIndex &parent, int first, int last);
    void notifyDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);
    void onLanguageChanged();
    // The group's availability is read through the parent; a sensor that follows it
    // announces the change (and the blocking state that goes with it).
    void onGroupAvailableChanged();

private:
    friend class VehicleModel;

    void emitNotificationsForRows(const QModelIndex &parent, int first, int last, const QVector<int> &roles);
    void emitNotifications(const QVector<int> &roles);
    RawDataModel *dataModel() const;
    QVariant rawValue() const;
    QString derivedValueText() const;

    Changes m_changes;
    int m_index = -1;
    bool m_available = true;
    Protocol::EntryId::Value m_entryId = Protocol::EntryId::None;
    QString m_label;
    QString m_longLabel;
    QString m_unit;
    QVariant m_value;
    QString m_valueText;
    QVariant m_invalidValue;
    ValkornMobile::Status::Value m_status = ValkornMobile::Status::Unknown;
    bool m_blocking = false;
    QUrl m_iconSource;
    QPointF m_sideViewPosition;
    QPointF m_rearViewPosition;
    QString m_key;

    QPointer<RawDataModel> m_dataModel;
};

} // namespace OrvoControl

Q_DECLARE_OPERATORS_FOR_FLAGS(OrvoControl::Sensor::Changes)
QML_DECLARE_TYPEINFO(OrvoControl::Sensor, QML_HAS_ATTACHED_PROPERTIES)
