#pragma once

#include "orvocontrol_global.h"

#include <QIODevice>

namespace OrvoControl {

// The byte device of a firmware-update connection to a simulated vehicle. For now it is a
// quiet link: it opens, takes every byte and answers nothing; the firmware update brings
// the simulated bootloader that answers on it.
// Threads: used in the thread that made it.
class ORVOCONTROL_EXPORT MockedFirmwareDevice : public QIODevice
{
    Q_OBJECT

public:
    explicit MockedFirmwareDevice(QObject *parent = nullptr);

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;
};

} // namespace OrvoControl
