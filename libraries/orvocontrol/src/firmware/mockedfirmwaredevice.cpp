#include "mockedfirmwaredevice.h"

namespace OrvoControl {

MockedFirmwareDevice::MockedFirmwareDevice(QObject *parent)
    : QIODevice{parent}
{}

qint64 MockedFirmwareDevice::readData(char *, qint64)
{
    return 0;
}

qint64 MockedFirmwareDevice::writeData(const char *, qint64 size)
{
    return size;
}

} // namespace OrvoControl
