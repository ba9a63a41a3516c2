#pragma once

#include "orvocontrol_global.h"

#include <QByteArray>
#include <QIODevice>

namespace OrvoControl {

// The byte device of a firmware-update connection to a simulated vehicle: it plays the
// serial bootloader of an Orvo2 unit far enough for the update to connect (synchronisation,
// Get, Get ID) and answers no write command, so a write ends in the update's time-out.
// Each answer is readable, and announced, from within the write call that asked for it.
// Threads: used in the thread that made it.
class ORVOCONTROL_EXPORT MockedFirmwareDevice : public QIODevice
{
    Q_OBJECT

public:
    explicit MockedFirmwareDevice(QObject *parent = nullptr);

    bool isSequential() const override { return true; }
    bool open(OpenMode mode) override;
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    QByteArray m_buffer;
};

} // namespace OrvoControl
