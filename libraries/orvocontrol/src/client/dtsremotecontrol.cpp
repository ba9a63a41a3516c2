/*
 * Acts as the remote controller towards a unit: a timer sends the current controls, and the
 * answers fill the data model and the trouble code list. The setters only store state, in
 * m_remoteControl or, for Orvo3, in the menu frame, and a later tick sends it. Outside Orvo3 the
 * client sends probes until an answer announces a version, which becomes the sender id. Simulated
 * units feed their frames into the same parser as received bytes. The first valid answer opens the
 * requested session. An emergency stop does not wait for the tick and goes out before the reset.
 */
#include "dtsclient.h"
#include "dtsclient_p.h"

#include "hdlcencoder.h"
#include "hdlcframe.h"
#include "menuframeecutoremotecontroller.h"
#include "mockmessages.h"
#include "protocol.h"
#include "safetyframeremotecontrollertoecu.h"

#include "softassert.h"

#include <QLoggingCategory>

#include <utility>

namespace OrvoControl {

using Protocol::EntryId;
using Protocol::HdlcFrame;
using Protocol::MessageId;
using Protocol::RemoteControl;
using Protocol::RemoteControlOrvo3;
using Protocol::RemoteControlRequest;
using SessionTypes = Protocol::SessionType;
using Protocols = Protocol::DiagnosticsProtocol;

namespace {

Q_LOGGING_CATEGORY(lcRemote, "valkorn.dts.remote", QtInfoMsg)

// Until then an unversioned Orvo2 link is addressed as an extended remote control.
constexpr qint64 ExtendedSenderPeriodMs = 2250;
constexpr int SimpleSender = 1;
constexpr int ExtendedSender = 3;
// The address under which the tester library's link frames reach the unit; the unit takes
// the remote controller by it.
constexpr quint32 RemoteControllerPairingAddress = 0x000100;
constexpr int MockedFrameSender = 3;

// The simulated sequence control: how many frames show each step of the sequence.
struct SequenceStep
{
    int frames;
    int stateBits;
};

// This makes 7 + 4 * 33 + 1 = 140 frames, one per request. The last step needs just one frame
// because sendMockedControlFrame() repeats it while the button is held.
constexpr SequenceStep SequenceSteps[] = {
    {7, 0x00}, {33, 0x01}, {33, 0x03}, {33, 0x07}, {33, 0x0F}, {1, RemoteControl::MainFunctionSequenceFinished},
};

// One live counter for every connection of the process: the unit must never see it repeat.
Protocol::SafetyFrameRemoteControllerToEcu &safetyFrame()
{
    static Protocol::SafetyFrameRemoteControllerToEcu frame;
    return frame;
}

bool sendLinkFrame(const HdlcFrame &frame)
{
    Protocol::HdlcEncoder encoder;
    encoder.setData(frame);
    const auto bytes = encoder.encodedData();
    // The length is passed as a uint8, so the frame must not exceed 255 bytes after encoding.
    return sendRemoteControlData(static_cast<uint8>(bytes.size()), reinterpret_cast<const uint8 *>(bytes.constData()));
}

bool isSequenceRequest(int sequence)
{
    return sequence == RemoteControl::MainFunctionPrepareWorking || sequence == RemoteControl::MainFunctionPrepareDriving;
}

QVector<RawDataEntry> menuFrameEntries(const Protocol::MenuFrameEcuToRemoteController &menu)
{
    // Color1 weighs 2 and color0 weighs 1, so color1 = 1 with color0 = 0 gives 2.
    const auto color = int{menu.sequenceControlStateColor1()} * 2 + int{menu.sequenceControlStateColor0()};
    // Flag 5 weighs 2, so flag 4 = 0 with flag 5 = 1 gives 2. The handler in setUpRemoteControl()
    // listens for this entry to end the Y function.
    const auto tippingDirection = int{menu.multiFlag4()} + 2 * int{menu.multiFlag5()};
    return {
            {EntryId::RemoteControlProtocolVersionExtended, menu.protocolVersionExtended()},
            {EntryId::RemoteControlProtocolVersion, int{menu.protocolVersion()}},
            {EntryId::RemoteControlXFunction, int{menu.xFunction()}},
            {EntryId::RemoteControlYFunction, int{menu.yFunction()}},
            {EntryId::RemoteControlSwitchStatus, menu.switchStatus()},
            {EntryId::RemoteControlNotausActive, menu.notausActive()},
            {EntryId::RemoteControlPtoActive, menu.ptoActive()},
            {EntryId::RemoteControlSequenceControlStateColor, color},
            {EntryId::RemoteControlSequenceControlState, int{menu.sequenceControlState()}},
            {EntryId::RemoteControlWorkingLight, menu.workingLight()},
            {EntryId::RemoteControlOilTempNiO, menu.oilTempNiO()},
            {EntryId::RemoteControlOilLevelNiO, menu.oilLevelNiO()},
            {EntryId::RemoteControlMultiFlag0, menu.multiFlag0()},
            {EntryId::RemoteControlMultiFlag1, menu.multiFlag1()},
            {EntryId::RemoteControlMultiFlag2, menu.multiFlag2()},
            {EntryId::RemoteControlMultiFlag3, menu.multiFlag3()},
            {EntryId::RemoteControlMultiFlag4, menu.multiFlag4()},
            {EntryId::RemoteControlMultiFlag5, menu.multiFlag5()},
            {EntryId::RemoteControlMultiFlag6, menu.multiFlag6()},
            {EntryId::RemoteControlMultiFlag7, menu.multiFlag7()},
            {EntryId::RemoteControlMultiFlag8, menu.multiFlag8()},
            {EntryId::RemoteControlTippingDirection, tippingDirection},
    };
}

} // namespace

// Must run once per client, after m_dataModel exists: a second call would connect the timer twice
// and send two requests per tick. The timer is not started here.
void DtsClient::setUpRemoteControl()
{
    connect(&m_remoteControlTimer, &QTimer::timeout, this, &DtsClient::sendNextRemoteControlFrame);
    // A Y function chosen on the remote control ends when the unit reports a new tipping
    // direction.
    connect(m_dataModel, &RawDataModel::entryChanged, this, [this](const RawDataEntry &entry) {
        if (entry.entryId() != EntryId::RemoteControlTippingDirection)
            return;
        qCInfo(lcRemote, "ECU --> Remote: Tipping direction is: 0x%02x", entry.variant().toInt());
        setYFunction(RemoteControlOrvo3::YFunctionNothing);
    });
    setXFunction(RemoteControlOrvo3::XFunctionSequence1);
    setYFunction(RemoteControlOrvo3::YFunctionNothing);
    setWorkingLight(false);
}

void DtsClient::setMainFunction(int mainFunction)
{
    setMainFunction(static_cast<MainFunction>(mainFunction));
}

// The main function, the buttons and the wheel position live in m_remoteControl, which the tick
// does not send on an Orvo3 link. There the X and Y functions and the working light are sent
// instead.
void DtsClient::setMainFunction(MainFunction mainFunction)
{
    qCDebug(lcRemote, "main function: 0x%02x", int{mainFunction});
    m_remoteControl.setMainFunction(mainFunction);
}

void DtsClient::setButtonMask(int buttons, int scope)
{
    setButtonMask(ButtonMask(buttons), ButtonMask(scope));
}

// Changes only the buttons inside the scope and keeps the rest. With 0x05 held, buttons 0x02 and
// scope 0x03 give 0x02 | (0x05 & ~0x03) = 0x06; bits of buttons outside the scope are dropped.
void DtsClient::setButtonMask(ButtonMask buttons, ButtonMask scope)
{
    qCDebug(lcRemote, "button mask: 0x%02x (0x%02x)", int(buttons), int(scope));
    m_remoteControl.setButtonMask((buttons & scope) | (m_remoteControl.buttonMask() & ~scope));
}

void DtsClient::setWheelPosition(double position)
{
    m_remoteControl.setWheelPosition(position);
}

void DtsClient::pressButton(int button)
{
    pressButton(ButtonMask(button));
}

void DtsClient::pressButton(ButtonMask button)
{
    setButtonMask(button, button);
}

void DtsClient::releaseButton(int button)
{
    releaseButton(ButtonMask(button));
}

// An empty mask within the button's own scope clears that button alone.
void DtsClient::releaseButton(ButtonMask button)
{
    setButtonMask(ButtonMask{}, button);
}

void DtsClient::setXFunction(int function)
{
    qCDebug(lcRemote, "x function: 0x%02x", function);
    m_menuFrameRemoteControllerToEcu.setXFunction(static_cast<quint8>(function));
}

void DtsClient::setXFunction(XFunction function)
{
    setXFunction(int{function});
}

void DtsClient::setYFunction(int function)
{
    qCDebug(lcRemote, "y function: 0x%02x", function);
    m_menuFrameRemoteControllerToEcu.setYFunction(static_cast<quint16>(function));
}

void DtsClient::setYFunction(YFunction function)
{
    setYFunction(int{function});
}

void DtsClient::setWorkingLight(bool value)
{
    qCDebug(lcRemote, "working light: %d", value);
    m_menuFrameRemoteControllerToEcu.setWorkingLight(value);
}

// Gives the sender id to use while the unit's version is unknown. With m_sessionStart at 1000, a
// call at 3249 sees 2249 < 2250 and returns 3; from 3250 on it returns 1. m_sessionStart must come
// from the same clock.
int DtsClient::unversionedSender() const
{
    return RawDataModel::profilingTime() - m_sessionStart < ExtendedSenderPeriodMs ? ExtendedSender : SimpleSender;
}

void DtsClient::sendNextRemoteControlFrame()
{
    if (m_diagnosticsProtocol == Protocols::Orvo3) {
        sendOrvo3RemoteControlMenuFrame();
        return;
    }
    // Until the unit announced its version, a neutral frame asks for its answer.
    if (m_remoteControl.senderId() == 0) {
        // The probe is a separate object, so controls already stored in m_remoteControl are not
        // sent before the version is known.
        RemoteControlRequest probe{unversionedSender()};
        sendRemoteControlFrame(&probe);
        return;
    }
    sendRemoteControlFrame(&m_remoteControl);
}

// Sender id 0 means that no version is known yet and is refused, so callers must choose an id
// first. SOFT_ASSERT yields true when its condition fails, hence the return inside the branch.
bool DtsClient::sendRemoteControlFrame(RemoteControlRequest *request)
{
    if (SOFT_ASSERT(lcRemote, request->senderId() != 0))
        return false;
    if (isMockedDevice()) {
        sendMockedControlFrame(request);
        return true;
    }
    return sendRealControlFrame(request);
}

bool DtsClient::sendRealControlFrame(RemoteControlRequest *request)
{
    const auto frame = request->data();
    const bool frameSent = sendRemoteControlData(static_cast<uint8>(frame.size()),
                                                 reinterpret_cast<const uint8 *>(frame.constData()));
    return !SOFT_ASSERT(lcRemote, frameSent);
}

void DtsClient::sendOrvo3RemoteControlMenuFrame()
{
    sendOrvo3Frames(m_menuFrameRemoteControllerToEcu);
}

// Takes the menu as a parameter so that the emergency stop can pass a neutral one. The menu frame
// is tried even if the safety frame failed, but the result is true only if both went out.
bool DtsClient::sendOrvo3Frames(const Protocol::MenuFrameRemoteControllerToEcu &menu)
{
    auto &safety = safetyFrame();
    // Raised before the frame is serialised, so each pair carries a new count; tick and emergency
    // stop share the counter.
    safety.incrementCounter();

    // The safety frame always goes first.
    const bool safetyFrameSent =
            sendLinkFrame(HdlcFrame{RemoteControllerPairingAddress, HdlcFrame::MessageTypeSafety, safety.toByteArray()});
    SOFT_ASSERT(lcRemote, safetyFrameSent);
    const bool frameSent =
            sendLinkFrame(HdlcFrame{RemoteControllerPairingAddress, HdlcFrame::MessageTypeMenu, menu.toByteArray()});
    SOFT_ASSERT(lcRemote, frameSent);
    return safetyFrameSent && frameSent;
}

// Plays the unit's side of one request. While a sequence is requested with the arrow button held,
// m_mockFrames holds the frames still to show and each call takes one; otherwise a single frame
// with the current sensors and errors is parsed.
void DtsClient::sendMockedControlFrame(RemoteControlRequest *request)
{
    const auto requested =
            request->buttonMask().testFlag(RemoteControl::ButtonArrowRight) ? request->sequenceFunction() : 0;
    // Byte 2 of a queued frame is its sequence state, and the cast keeps values above 0x7F
    // positive. It is read before the queue may be refilled, so it describes the sequence as this
    // call found it.
    const int running = m_mockFrames.empty() ? 0 : static_cast<quint8>(m_mockFrames.front().at(2));
    const auto finished = requested | RemoteControl::MainFunctionSequenceFinished;

    MockMessages::RemoteControlFrame frame{MockedFrameSender};
    frame.updateSensors(m_dataModel);
    frame.updateErrors(m_dtcList);

    if (!isSequenceRequest(requested)) {
        m_mockFrames.clear();
    } else if (requested != (running & RemoteControl::MainFunctionSequenceControlMask)) {
        // The mask leaves just the function for the comparison above, so progress alone does not
        // restart the sequence, while asking for the other one begins at its first step.
        m_mockFrames.clear();
        for (const auto &step : SequenceSteps) {
            auto stepFrame = frame;
            stepFrame.setSequenceControlState(requested | step.stateBits);
            m_mockFrames.insert(m_mockFrames.end(), step.frames, stepFrame.data);
        }
    }

    parseRemoteControlFrames(m_mockFrames.empty() ? frame.data : m_mockFrames.front());
    // The finished state stays while the arrow button is held.
    if (!m_mockFrames.empty() && running != finished)
        m_mockFrames.pop_front();
}

// The sender id is cleared first because parseRemoteControlFrames() only ever raises it; the
// version in the mocked answer is then taken afresh. The timer starts even if that answer was not
// valid.
void DtsClient::startMockedRemoteControl()
{
    m_remoteControl.setSenderId(0);
    const auto answer = MockMessages::forIdentifier(MessageId::RemoteControl, m_device, m_mockParameters);
    const auto valid = parseRemoteControlFrames(answer);
    m_remoteControlTimer.start(RemoteControlIntervalMs);
    // As on a real link, the first valid frame opens the session.
    if (valid && m_actualSessionType != m_requestedSessionType)
        dtsSessionStarted(m_requestedSessionType);
}

void DtsClient::remoteControlBytesReceived(const QByteArray &bytes)
{
    if (m_actualSessionType != SessionTypes::RemoteControl && m_requestedSessionType != SessionTypes::RemoteControl)
        return;
    // Parsing comes first in this condition, so the readings go on being updated once the session
    // is open.
    if (!parseRemoteControlFrames(bytes) || m_actualSessionType == m_requestedSessionType)
        return;
    // The first valid frame opens the session; frames that follow before it opens change nothing.
    QTimer::singleShot(0, this, [this, connection = m_connection] {
        // By the time this runs the client may have reconnected; comparing the captured connection
        // makes a call left over from the old one do nothing. The second test covers several
        // frames having each queued a call.
        if (connection == m_connection && m_actualSessionType != m_requestedSessionType)
            dtsSessionStarted(m_requestedSessionType);
    });
}

// Returns whether at least one complete message was found. Bytes are appended to m_receiveBuffer,
// which outlives the call, so a message split over two deliveries can still be completed. Orvo3
// frames bypass the buffer and must arrive whole.
bool DtsClient::parseRemoteControlFrames(const QByteArray &bytes)
{
    if (m_diagnosticsProtocol == Protocols::Orvo3)
        return parseOrvo3RemoteControlFrame(bytes);

    m_receiveBuffer.insert(m_receiveBuffer.end(), bytes.cbegin(), bytes.cend());
    auto parsed = false;
    while (const auto data = Protocol::RemoteControlMessage::parse(&m_receiveBuffer)) {
        parsed = true;
        m_dataModel->updateEntries(data->dataEntries);
        m_dtcList->setEntries(data->dtcEntries);
        if (m_remoteControl.senderId() == ExtendedSender)
            continue;
        for (const auto &entry : data->dataEntries) {
            if (entry.entryId() != EntryId::RemoteControlProtocolVersion)
                continue;
            const auto version = entry.variant().toInt();
            // The sender id only rises: announced versions 1, 3, 1 give 1, 3, 3. The first rise
            // from 0 also ends the probes.
            if (version > m_remoteControl.senderId()) {
                qCDebug(lcRemote, "upgrading to remote control protocol version %d", version);
                m_remoteControl.setSenderId(version);
            }
        }
    }
    return parsed;
}

// The result tells whether the link works, not whether there were readings: a status frame or an
// unknown type also gives true, while a damaged frame, another address or an incomplete menu gives
// false.
bool DtsClient::parseOrvo3RemoteControlFrame(const QByteArray &bytes)
{
    Protocol::HdlcEncoder decoder;
    decoder.setData(bytes);
    auto valid = false;
    const HdlcFrame frame{decoder.decodedData(), &valid};
    if (!valid) {
        qCWarning(lcRemote, "Received an invalid HDCL frame! Data: %s", bytes.toHex(' ').constData());
        return false;
    }
    if (frame.pairingInfo != HdlcFrame::PairingInfoBroadcastAddress) {
        qCWarning(lcRemote, "Received a HDLC frame not addressed to us! pairingInfo: 0x%02x", frame.pairingInfo);
        return false;
    }

    switch (frame.messageType) {
    case HdlcFrame::MessageTypeSafetyStatus:
        return true;
    case HdlcFrame::MessageTypeMenu: {
        auto complete = false;
        const Protocol::MenuFrameEcuToRemoteController menu{frame.payload, &complete};
        if (!complete)
            qCWarning(lcRemote, "Received an invalid MenuFrame! Data: %s", bytes.toHex(' ').constData());
        m_dataModel->updateEntries(menuFrameEntries(menu));
        // A menu frame carries a single error code, so the list is replaced by one entry, or
        // emptied for code 0.
        if (menu.errorCode() != 0)
            m_dtcList->setEntries({DtcEntry{true, 0, menu.errorCode(), 1}});
        else
            m_dtcList->setEntries({});
        return complete;
    }
    default:
        qCWarning(lcRemote, "Received a HDLC frame that has an unexpected messageTye: 0x%02x", frame.messageType);
        return true;
    }
}

// The order matters. The stop is sent before setState(), because sendEmergencyStop() judges the
// link by m_state and would no longer see that the client was still connecting or recovering, and
// before reset(), which ends the connection. A repeated request sends the stop again without a
// second reset.
void DtsClient::requestEmergencyStop()
{
    if (m_state == StateInitial)
        return;

    m_remoteControl.setEmergencyStop(true);
    sendEmergencyStop();
    // A connection that is already ending is shut down once; the stop went out all the same.
    if (m_state == StateDisconnecting || m_state == StateResetting || m_state == StateEmergencyStop) {
        qCCritical(lcDtsClient(), "EMERGENCY STOP REQUESTED");
        return;
    }
    setState(StateEmergencyStop, "requestEmergencyStop");
    reset(ResetNow);
    qCCritical(lcDtsClient(), "EMERGENCY STOP REQUESTED");
}

void DtsClient::sendEmergencyStop()
{
    const auto linkUp = m_dtsInitialized && !m_shutdownStarted && m_state != StateConnecting && m_state != StateRecovering;
    if (!linkUp) {
        qCWarning(lcRemote, "No link to send the emergency stop on in %s", stateName(m_state).constData());
        return;
    }

    if (m_diagnosticsProtocol == Protocols::Orvo3) {
        // Neutral functions and no switch: the unit stops whatever the menu had started.
        Protocol::MenuFrameRemoteControllerToEcu stop;
        stop.setXFunction(RemoteControlOrvo3::XFunctionNothing);
        stop.setYFunction(RemoteControlOrvo3::YFunctionNothing);
        sendOrvo3Frames(stop);
    } else {
        // A unit that has not announced its version yet is addressed as the probes were.
        if (m_remoteControl.senderId() == 0)
            m_remoteControl.setSenderId(unversionedSender());
        // sendRemoteControlFrame() refuses sender id 0, hence the assignment above.
        sendRemoteControlFrame(&m_remoteControl);
    }
    // The link closes right after the reset: the stop must be on its way before.
    if (m_session)
        m_session->flush();
}

} // namespace OrvoControl
