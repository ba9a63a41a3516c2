#pragma once

#include "orvocontrol_global.h"

#include <QJsonObject>
#include <QObject>
#include <QVariant>

namespace OrvoControl::DataDescriptionFormat::Test {

// Builds decoded values straight from hand-written JSON, a description with a "value"
// beside each simple field, so that QML views of decoded data can be tried without bytes.
// Created and owned by QML, used in the GUI thread only.
class ORVOCONTROL_EXPORT MockDataDescriptionFormat : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QJsonObject input READ input WRITE setInput NOTIFY inputChanged)
    Q_PROPERTY(QVariant data READ data NOTIFY dataChanged)

public:
    explicit MockDataDescriptionFormat(QObject *parent = nullptr);

    QJsonObject input() const { return m_input; }
    void setInput(const QJsonObject &input);

    QVariant data() const { return m_data; }

signals:
    void inputChanged(QJsonObject input);
    void dataChanged(QVariant data);

private:
    static QVariant createData(const QJsonObject &input);
    static QVariant createStruct(const QJsonObject &input);
    static QVariant createTuple(const QJsonObject &input);
    static QVariant createSimpleType(const QJsonObject &input);
    static bool isSimpleType(const QString &type);

    QJsonObject m_input;
    QVariant m_data;
};

} // namespace OrvoControl::DataDescriptionFormat::Test
