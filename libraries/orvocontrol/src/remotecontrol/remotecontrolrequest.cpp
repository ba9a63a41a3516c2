/*
 * Builds one remote-control request in a fixed byte array and hands it out as a QByteArray.
 * Setters write straight into the array and invalidate the checksum, which is computed only when
 * data() asks for the bytes. The end marker doubles as the sign that the checksum is current.
 * Button mask, wheel value and checksum are stored low byte first on any host.
 */
#include "remotecontrolrequest.h"

#include "framechecksum.h"
#include "protocol.h"
#include "softassert.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace OrvoControl::Protocol {

namespace {

// Main function, auxiliary function, buttons and wheel.
constexpr int ControlSize = RemoteControlRequest::EndMarkerOffset - RemoteControlRequest::MainFunctionOffset;
// The payload constructor copies, and the emergency stop clears, exactly this block; the literal 6
// in the constructor's length check has to match it.
static_assert(ControlSize == 6);

} // namespace

RemoteControlRequest::RemoteControlRequest(int senderId)
{
    m_frame[SenderTypeOffset] = SenderType;
    // An index out of range still gives a frame of sender 0 rather than a garbled sender byte.
    m_frame[SenderIndexOffset] = static_cast<quint8>('0' + (isValidSender(senderId) ? senderId : 0));
    setControlDefaults();
}

RemoteControlRequest::RemoteControlRequest(int senderId, const char *payload, int length)
    : RemoteControlRequest{senderId}
{
    // A wrong length or a null payload leaves the default controls from the delegated constructor
    // in place.
    if (SOFT_ASSERT_COMPARE(lcProtocol, length, ==, 6) || !payload)
        return;
    // No invalidation is needed: the delegated constructor has done it, and no checksum has been
    // computed since.
    std::memcpy(m_frame.data() + MainFunctionOffset, payload, ControlSize);
}

// Accepts 0 to 3, which keeps the sender a single ASCII digit. SOFT_ASSERT_COMPARE is true when
// its comparison fails.
bool RemoteControlRequest::isValidSender(int senderId)
{
    if (SOFT_ASSERT_COMPARE(lcProtocol, senderId, >=, 0))
        return false;
    if (SOFT_ASSERT_COMPARE(lcProtocol, senderId, <=, 3))
        return false;
    return true;
}

void RemoteControlRequest::setSenderId(int senderId)
{
    // A bad index keeps the current sender, whereas the constructor falls back to 0.
    if (!isValidSender(senderId))
        return;
    m_frame[SenderIndexOffset] = static_cast<quint8>('0' + senderId);
    invalidateCheckSum();
}

void RemoteControlRequest::setMainFunction(RemoteControl::MainFunction mainFunction)
{
    m_frame[MainFunctionOffset] = static_cast<quint8>(mainFunction);
    invalidateCheckSum();
}

void RemoteControlRequest::setButtonMask(RemoteControl::Buttons buttons)
{
    qToLittleEndian<quint16>(static_cast<quint16>(buttons), m_frame.data() + ButtonMaskOffset);
    invalidateCheckSum();
}

RemoteControl::Buttons RemoteControlRequest::buttonMask() const
{
    return RemoteControl::Buttons(qFromLittleEndian<quint16>(m_frame.data() + ButtonMaskOffset));
}

void RemoteControlRequest::setWheelPosition(double position)
{
    // The scale runs backwards: positions below -1 clamp to the maximum and those above 1 to the
    // minimum.
    if (SOFT_ASSERT_COMPARE(lcProtocol, position, >=, -1)) {
        writeWheelValue(RemoteControl::WheelValueMaximum);
        return;
    }
    if (SOFT_ASSERT_COMPARE(lcProtocol, position, <=, 1)) {
        writeWheelValue(RemoteControl::WheelValueMinimum);
        return;
    }
    const auto span = RemoteControl::WheelValueNeutral - RemoteControl::WheelValueMinimum;
    // 0 gives the neutral value, 1 the minimum, and 0.5 the point halfway between them, with any
    // fraction cut off.
    writeWheelValue(static_cast<quint16>(std::trunc(RemoteControl::WheelValueNeutral - span * position)));
}

quint16 RemoteControlRequest::wheelValue() const
{
    return qFromLittleEndian<quint16>(m_frame.data() + WheelValueOffset);
}

void RemoteControlRequest::writeWheelValue(quint16 value)
{
    qToLittleEndian<quint16>(value, m_frame.data() + WheelValueOffset);
    invalidateCheckSum();
}

void RemoteControlRequest::setEmergencyStop(bool stop)
{
    // Stopping zeroes functions, buttons and wheel alike. Releasing the stop brings back the
    // defaults, not the controls set before it.
    if (stop)
        std::memset(m_frame.data() + MainFunctionOffset, 0, ControlSize);
    else
        setControlDefaults();
    invalidateCheckSum();
}

void RemoteControlRequest::setControlDefaults()
{
    m_frame[MainFunctionOffset] = RemoteControl::MainFunctionVehicle;
    m_frame[AuxiliaryFunctionOffset] = RemoteControl::AuxiliaryFunctionNone;
    qToLittleEndian<quint16>(RemoteControl::ButtonNone, m_frame.data() + ButtonMaskOffset);
    // This call also invalidates the checksum on behalf of the direct writes above.
    writeWheelValue(RemoteControl::WheelValueNeutral);
}

void RemoteControlRequest::updateCheckSum()
{
    // Already closed and unchanged since, so the stored checksum still holds.
    if (m_frame[EndMarkerOffset] == ClosedMarker)
        return;
    // The STM32 CRC unit's checksum over the first two 32-bit words.
    qToLittleEndian<quint32>(stmCrc32Of(m_frame.data(), 8), m_frame.data() + ChecksumOffset);
    m_frame[EndMarkerOffset] = ClosedMarker;
}

QByteArray RemoteControlRequest::data()
{
    updateCheckSum();
    // The bytes are copied, so later setters do not alter an array already handed out.
    return QByteArray(reinterpret_cast<const char *>(m_frame.data()), FrameSize);
}

} // namespace OrvoControl::Protocol
