#pragma once

#include "orvocontrol_global.h"

#include "entryid.h"
#include "knownvalue.h"

#include <QByteArray>
#include <QModelIndex>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVector>

namespace OrvoControl {

// One editable parameter of the control unit as the screens show it: its texts, the entries
// it is read and written through, its value as the unit last reported it (taken from the
// client's raw-data model), its default, the roles needed to change it and where its last
// change came from. The kinds decide how a raw value is shown and written back.
// Threads: GUI thread only.
class ORVOCONTROL_EXPORT Parameter : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(OrvoControl::Parameter::Type type READ type CONSTANT)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QUrl iconSource READ iconSource WRITE setIconSource NOTIFY iconSourceChanged)
    Q_PROPERTY(int readingId READ readingId WRITE setReadingId NOTIFY readingIdChanged)
    Q_PROPERTY(int writingId READ writingId WRITE setWritingId NOTIFY writingIdChanged)
    Q_PROPERTY(QByteArray idStr READ idStr NOTIFY readingIdChanged)
    Q_PROPERTY(bool available READ available WRITE setAvailable NOTIFY availableChanged)
    Q_PROPERTY(QVariant value READ value NOTIFY valueChanged)
    Q_PROPERTY(QVariant defaultValue READ defaultValue WRITE setDefaultValue NOTIFY defaultValueChanged)
    Q_PROPERTY(bool hasDefaultValue READ hasDefaultValue NOTIFY defaultValueChanged)
    Q_PROPERTY(bool isDefaultValue READ isDefaultValue NOTIFY isDefaultValueChanged)
    Q_PROPERTY(QVariantList knownValues READ knownValuesForQml WRITE setKnownValuesFromQml NOTIFY knownValuesChanged)
    Q_PROPERTY(int requiredRoles READ requiredRoles WRITE setRequiredRoles NOTIFY requiredRolesChanged)
    Q_PROPERTY(OrvoControl::Parameter::Origin lastChange READ lastChange WRITE setLastChange NOTIFY lastChangeChanged)
    Q_PROPERTY(bool hasOriginalValue READ hasOriginalValue NOTIFY lastChangeChanged)
    Q_PROPERTY(int minimumRevision READ minimumRevision WRITE setMinimumRevision NOTIFY minimumRevisionChanged)

public:
    enum Type : int {
        Invalid = 0,
        Number = 1,
        Option = 2,
        Text = 3,
    };
    Q_ENUM(Type)

    // Screens and requests store these values.
    enum Origin : int {
        ReportedByEcu = 0,
        ModifiedFromCloud = 1,
        ModifiedFromModel = 2,
        RejectedByCloud = 3,
        RejectedByEcu = 4,
        ModifiedByUser = 5,
        SelectedFromPopup = 6,
        ResetIdentication = 7,
        ModifiedByAssistant = 8,
    };
    Q_ENUM(Origin)

    // The raw value by which the unit stands for its own default.
    static constexpr int DefaultMarker = 0xFFFF;

    explicit Parameter(QObject *parent = nullptr);
    ~Parameter() override;

    virtual Type type() const = 0;
    void classBegin() override {}
    void componentComplete() override;
    virtual QVector<KnownValue> knownValues() const { return {}; }
    Q_INVOKABLE virtual QString displayValue(const QVariant &value) const = 0;
    // The raw value that goes into a request for a shown value.
    Q_INVOKABLE virtual QVariant unscale(const QVariant &value) const { return value; }
    virtual void setValue(const QVariant &value) = 0;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString description() const { return m_description; }
    void setDescription(const QString &description);
    QUrl iconSource() const { return m_iconSource; }
    void setIconSource(const QUrl &iconSource);
    int readingId() const { return m_readingId; }
    void setReadingId(int readingId);
    int writingId() const { return m_writingId; }
    void setWritingId(int writingId);
    QByteArray idStr() const;
    bool available() const { return m_available; }
    void setAvailable(bool available);
    QVariant value() const { return m_value.isValid() ? m_value : m_defaultValue; }
    QVariant defaultValue() const { return m_defaultValue; }
    void setDefaultValue(const QVariant &value);
    bool hasDefaultValue() const { return m_defaultValue.isValid(); }
    bool isDefaultValue() const { return m_isDefaultValue; }
    QVariantList knownValuesForQml() const;
    // Only numbers have known values; the others refuse them.
    virtual void setKnownValuesFromQml(const QVariantList &values);
    int requiredRoles() const { return m_requiredRoles; }
    void setRequiredRoles(int requiredRoles);
    Origin lastChange() const { return m_lastChange; }
    void setLastChange(Origin lastChange);
    bool hasOriginalValue() const { return m_lastChange == ReportedByEcu; }
    int minimumRevision() const { return m_minimumRevision; }
    void setMinimumRevision(int minimumRevision);

    // ExpertRole of the profile service.
    static int defaultRequiredRoles() { return 4; }

signals:
    void titleChanged(const QString &title);
    void descriptionChanged(const QString &description);
    void iconSourceChanged(const QUrl &iconSource);
    void readingIdChanged(int readingId);
    void writingIdChanged(int writingId);
    void valueChanged(const QVariant &value);
    void defaultValueChanged(const QVariant &value);
    void isDefaultValueChanged(bool isDefaultValue);
    void availableChanged(bool available);
    void requiredRolesChanged(int requiredRoles);
    void knownValuesChanged(const QVector<OrvoControl::KnownValue> &knownValues = {});
    void lastChangeChanged(OrvoControl::Parameter::Origin lastChange);
    void minimumRevisionChanged(int minimumRevision);

protected:
    // For the kinds' setValue: the shown value and the default marker.
    void storeValue(const QVariant &value) { m_value = value; }
    void setIsDefaultValue(bool isDefaultValue);

private:
    void notifyModelReset();
    void notifyRowsChanged(const QModelIndex &parent, int first, int last);
    void notifyDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);
    void emitNotificationsForRows(const QModelIndex &parent, int first, int last, const QVector<int> &roles);
    void queryValue();

    QString m_title;
    QString m_description;
    QUrl m_iconSource;
    int m_readingId = 0;
    int m_writingId = 0;
    bool m_isDefaultValue = false;
    bool m_available = true;
    int m_requiredRoles = defaultRequiredRoles();
    Origin m_lastChange = ReportedByEcu;
    int m_minimumRevision = 0;
    QVariant m_value;
    QVariant m_defaultValue;
};

} // namespace OrvoControl
