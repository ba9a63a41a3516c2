#pragma once

// Plays frames on a virtual CAN channel of our CAN library that this test reserved, the way
// a truck's bus delivers them to valkorn-canmonitor.
#include "canlib.h"
#include "canlibvirtual.h"

#include <QByteArray>

class CanFramePlayer
{
public:
    CanFramePlayer()
    {
        m_channel = vbusReserveChannel(60000);
        if (m_channel < 0)
            return;
        m_handle = canOpenChannel(m_channel, canOPEN_ACCEPT_VIRTUAL);
        if (m_handle < 0)
            return;
        canSetBusParams(m_handle, canBITRATE_250K, 0, 0, 0, 0, 0);
        canBusOn(m_handle);
    }
    ~CanFramePlayer()
    {
        if (m_handle >= 0)
            canClose(m_handle);
        if (m_channel >= 0)
            vbusReleaseChannel(m_channel);
    }
    CanFramePlayer(const CanFramePlayer &) = delete;
    CanFramePlayer &operator=(const CanFramePlayer &) = delete;

    bool isReady() const { return m_handle >= 0; }
    int channel() const { return m_channel; }

    bool play(unsigned int id, const QByteArray &data)
    {
        const unsigned int flags = id > 0x7FF ? canMSG_EXT : canMSG_STD;
        return canWrite(m_handle, id, const_cast<char *>(data.constData()), unsigned(data.size()), flags) == canOK;
    }

private:
    int m_channel = -1;
    canHandle m_handle = -1;
};
