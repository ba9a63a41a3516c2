#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <functional>

// One device that the CAN path of valkorn-ecuinfo asks for: what it sends, and how the
// answers fill its result object. The handler returns true once the device is known.
// Threads: made and used on the CAN thread; m_result points into the application object,
// which reads it only after that thread has ended.
class IdentificationStep
{
public:
    enum WriteResult {
        NoError = 0,
        Skipped = 1,
        NonCriticalError = 2,
        CriticalError = 3,
    };

    // One raw frame of the identification; an identifier of 0 is no frame. (Not the
    // tester library's CanMessage, which is global.)
    struct CanMessage
    {
        quint32 identifier = 0;
        QByteArray data;
    };

    using ResponseHandler = std::function<bool(IdentificationStep &step, quint32 identifier, const QByteArray &data)>;

    QString m_targetName;
    CanMessage m_identificationMessage;
    CanMessage m_resetMessage;
    ResponseHandler m_responseHandler;
    QJsonObject *m_result = nullptr;

    // The steps of the devices the flags select, in the order they are asked.
    static QList<IdentificationStep> stepsFor(int devices, QJsonObject &ecu, QJsonObject &fss,
                                              QJsonObject &safetyMonitorA, QJsonObject &safetyMonitorB);
};
