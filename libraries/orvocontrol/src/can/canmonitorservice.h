#pragma once

#include "orvocontrol_global.h"

#include "canmessage.h"
#include "canmessagedecoder.h"
#include "service.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

namespace ValkornDevices {
class DeviceInfo;
} // namespace ValkornDevices

namespace OrvoControl {

class AutoCanMessageDecoder;
class CanMessageModel;
class FilteredCanMessageModel;
class RawCanMessageDecoder;

// The entry point of the CAN viewer: owns the frame table, its view of the connected
// device's channel and every decoder, feeds every truck decoder that channel's frames and
// decides whose signals the screens show (the manual choice, or the detected decoder for
// Autodetect, or Raw while nothing is detected).
// Threads: GUI thread only; a child of the application object.
class ORVOCONTROL_EXPORT CanMonitorService : public QObject, public ValkornMobile::Service<CanMonitorService>
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(OrvoControl::CanMessageModel *model READ model CONSTANT)
    Q_PROPERTY(OrvoControl::FilteredCanMessageModel *filteredModel READ filteredModel CONSTANT)
    Q_PROPERTY(QString deviceId READ deviceId NOTIFY deviceIdChanged)
    Q_PROPERTY(OrvoControl::CanMessageDecoder *manuallySetDecoder READ manuallySetDecoder NOTIFY
                   manuallySetDecoderChanged)
    Q_PROPERTY(OrvoControl::CanMessageDecoder *autodetectedDecoder READ autodetectedDecoder NOTIFY
                   autodetectedDecoderChanged)
    Q_PROPERTY(OrvoControl::CanMessageDecoder *activeDecoder READ activeDecoder NOTIFY activeDecoderChanged)
    // QML takes a list of objects, not of a derived pointer type.
    Q_PROPERTY(QList<QObject *> decoders READ decoderObjects CONSTANT)
    Q_PROPERTY(OrvoControl::CanMessageDecoder *autoDecoder READ autoDecoder CONSTANT)
    Q_PROPERTY(OrvoControl::CanMessageDecoder *rawDecoder READ rawDecoder CONSTANT)
    Q_PROPERTY(bool loggingEnabled READ loggingEnabled WRITE setLoggingEnabled NOTIFY loggingEnabledChanged)

public:
    enum State {
        Error = -1,
        Disconnected = 0,
        Connected = 1,
    };
    Q_ENUM(State)

    explicit CanMonitorService(QObject *parent = nullptr);
    ~CanMonitorService() override;

    State state() const { return m_state; }
    CanMessageModel *model() const { return m_model; }
    FilteredCanMessageModel *filteredModel() const { return m_filteredModel; }
    QString deviceId() const { return m_deviceId; }
    CanMessageDecoder *manuallySetDecoder() const { return m_manuallySetDecoder; }
    CanMessageDecoder *autodetectedDecoder() const { return m_autoDetectedDecoder; }
    CanMessageDecoder *activeDecoder() const { return m_activeDecoder; }
    QList<CanMessageDecoder *> decoders() const { return m_decoders; }
    QList<QObject *> decoderObjects() const { return {m_decoders.begin(), m_decoders.end()}; }
    CanMessageDecoder *autoDecoder() const;
    CanMessageDecoder *rawDecoder() const;

    // The truck decoders' names of the frame, in decoder order; empty when none knows it.
    QStringList possibleVehicleBusMessageNames(const OrvoControl::CanMessage &message) const;

    bool loggingEnabled() const;
    void setLoggingEnabled(bool enabled);

public slots:
    void connectToDevice(const ValkornDevices::DeviceInfo &device);
    void disconnectFromDevice();
    void setManualDecoder(OrvoControl::CanMessageDecoder *decoder);
    void setDetectedDecoder(OrvoControl::CanMessageDecoder *decoder);

signals:
    void stateChanged(OrvoControl::CanMonitorService::State state);
    void deviceIdChanged(const QString &deviceId);
    void manuallySetDecoderChanged(OrvoControl::CanMessageDecoder *decoder);
    void autodetectedDecoderChanged(OrvoControl::CanMessageDecoder *decoder);
    void activeDecoderChanged(OrvoControl::CanMessageDecoder *decoder);
    void loggingEnabledChanged(bool enabled);

private:
    void resetBusDetection();

    CanMessageModel *m_model = nullptr;
    FilteredCanMessageModel *m_filteredModel = nullptr;
    State m_state = Disconnected;
    QString m_deviceId;
    AutoCanMessageDecoder *m_autoDecoder = nullptr;
    RawCanMessageDecoder *m_rawDecoder = nullptr;
    QList<CanMessageDecoder *> m_decoders;
    QPointer<CanMessageDecoder> m_manuallySetDecoder;
    QPointer<CanMessageDecoder> m_autoDetectedDecoder;
    QPointer<CanMessageDecoder> m_activeDecoder;
};

} // namespace OrvoControl
