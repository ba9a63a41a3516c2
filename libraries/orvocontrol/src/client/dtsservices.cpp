/*
 * Carries out single operations on a unit at the user's request and reports which extension boards
 * it has. Guarded operations first pass mayRun(), which checks the current profile against the
 * table in requiredRoles(). Trouble code clears and custom queries then join a queue and
 * requestStart() is called, while teaching and uncoupling hand their payload to write(). The
 * application reset works through a flasher object of its own and answers by callback.
 */
#include "dtsclient.h"
#include "dtsclient_p.h"

#include "connecteddevicesentry.h"
#include "ecuflasher.h"
#include "profileservice.h"
#include "protocol.h"

#include "metaenum.h"

#include <QDateTime>
#include <QJSValueList>

namespace OrvoControl {

using Protocol::ConnectedDevicesEntry;
using Protocol::CustomEntry;
using Protocol::EntryId;
using Protocol::MessageId;
using Protocols = Protocol::DiagnosticsProtocol;

namespace {

constexpr int TeachingWindowSeconds = 300;
constexpr int ApplicationRestartMs = 3000;

// Orvo2 messages that GetStateSummary answers as a whole.
constexpr MessageId::Value DeprecatedMessages[] = {
    MessageId::GetTruckState,   MessageId::GetOperatingHours, MessageId::GetSensorConfiguration,
    MessageId::GetSensorValues, MessageId::GetHSOutValues,    MessageId::GeneralState,
};

struct CustomQueryMapping
{
    MessageId::Value orvo2;
    MessageId::Value orvo3;
};

// A configuration query without a row here is dropped by queryCustom() on an Orvo3 link.
constexpr CustomQueryMapping Orvo3CustomQueries[] = {
    {MessageId::ConfigGetNumberPlate, MessageId::GetNumberPlate},
    {MessageId::ConfigGetEquipmentId, MessageId::GetEquipmentId},
};

// The extension boards of the connected-devices reading, by the key the report uses.
struct EcuComponent
{
    const char *key;
    ConnectedDevicesEntry::DeviceId device;
};

constexpr EcuComponent EcuComponents[] = {
    {"zp", ConnectedDevicesEntry::ExtensionBoard},
    {"canio1", ConnectedDevicesEntry::CANModule1},
    {"canio2", ConnectedDevicesEntry::CANModule2},
    {"canio3", ConnectedDevicesEntry::CANModule3},
};

bool isDeprecated(MessageId::Value message)
{
    return std::find(std::begin(DeprecatedMessages), std::end(DeprecatedMessages), message) != std::end(DeprecatedMessages);
}

// The callback is optional: an undefined value is not callable and is skipped.
void callBack(QJSValue callback, bool result)
{
    if (callback.isCallable())
        callback.call(QJSValueList{result});
}

} // namespace

int DtsClient::requiredRoles(GuardedAction action)
{
    // Teach and uncouple sit on the readings screen, which drivers enter; the reset is
    // offered on the vehicle selection, open to everyone, to bring a hung unit back. No
    // screen offers clearing trouble codes or driving the body.
    struct Row
    {
        GuardedAction action;
        int roles;
    };
    static constexpr Row Rows[] = {
            {ClearTroubleCodeAction, ProfileService::ServiceRole},
            {TeachAction, ProfileService::DriverRole},
            {UncoupleRemoteControlAction, ProfileService::DriverRole},
            {RemoteControlAction, ProfileService::ServiceRole},
            {ResetApplicationAction, 0},
    };
    for (const auto &row : Rows) {
        if (row.action == action)
            return row.roles;
    }
    // An action without a row needs this role, so a new action is not open to everyone by default.
    return ProfileService::ValkornRole;
}

bool DtsClient::mayRun(GuardedAction action, const char *refusal) const
{
    const auto required = ProfileService::Roles(requiredRoles(action));
    const auto profile = ProfileService::get();
    const auto roles = profile ? profile->roles() : ProfileService::Roles{};
    // The profile must hold all required roles, not just one of them: holding 0x1 when 0x3 is
    // required fails. A requirement of 0 matches even without a profile, which is how the
    // application reset stays open to everyone.
    if ((roles & required) == required)
        return true;
    qCWarning(lcDtsClient(), "%s %s", refusal, ValkornMobile::flagsToText(roles).constData());
    return false;
}

void DtsClient::clearTroubleCode(int dtcErrorCode)
{
    if (!mayRun(ClearTroubleCodeAction, "Clear dtc: service role required:"))
        return;
    if (m_state != StateReady && m_state != StateQuerying && m_state != StateWriting) {
        qCWarning(lcDtsClient(), "Cannot clear dtc - not in ready state: %s", stateName(m_state).constData());
        return;
    }
    if (dtcErrorCode < 1)
        return;

    m_dtcClear.push_back(dtcErrorCode);
    // The entry leaves the list at once, while the clear itself is still waiting in m_dtcClear.
    m_dtcList->removeAll(dtcErrorCode);
    requestStart();
}

void DtsClient::queryCustom(Protocol::MessageId::Value messageId)
{
    if (!acceptsQueries()) {
        qCWarning(lcDtsClient(), "Cannot query custom - not in ready state: %s", stateName(m_state).constData());
        return;
    }

    // While the connected devices are still needed, GeneralState is a legitimate query and skips
    // both the warning and the Orvo3 mapping.
    const auto connectedDevicesRead = messageId == MessageId::GeneralState && m_connectedDevicesNeeded;
    if (isDeprecated(messageId) && !connectedDevicesRead) {
        qCWarning(lcDtsClient(), "Message %s is deprecated, consider using %s", Protocol::idStr(messageId).constData(),
                  Protocol::idStr(MessageId::GetStateSummary).constData());
    }
    if (m_diagnosticsProtocol == Protocols::Orvo3 && !connectedDevicesRead) {
        const auto mapped = std::find_if(std::begin(Orvo3CustomQueries), std::end(Orvo3CustomQueries),
                                         [messageId](const CustomQueryMapping &row) { return row.orvo2 == messageId; });
        // On Orvo3, ConfigGetEquipmentId becomes GetEquipmentId, and messages outside the
        // configuration range pass unchanged. Mapping comes before queueing so that the duplicate
        // check compares the final ids.
        if (mapped != std::end(Orvo3CustomQueries))
            messageId = mapped->orvo3;
        else if (messageId >= MessageId::ConfigFirst && messageId <= MessageId::ConfigLast)
            return; // an Orvo3 unit has no Orvo2 configuration
    }

    // Only direct repeats collapse: A, A is queued once, but A, B, A stays three queries.
    if (m_scheduledQueries.empty() || m_scheduledQueries.back() != messageId)
        m_scheduledQueries.push_back(messageId);
    requestStart();
}

void DtsClient::teach(int topic)
{
    // valueToKey() returns null for a number the enum does not declare, so the cast below always
    // yields a declared topic.
    if (!QMetaEnum::fromType<Protocol::TeachableTopic::Value>().valueToKey(topic)) {
        qCWarning(lcDtsClient(), "Cannot teach topic %d: no such topic", topic);
        return;
    }
    teach(static_cast<Protocol::TeachableTopic::Value>(topic));
}

void DtsClient::teach(Protocol::TeachableTopic::Value topic)
{
    if (!mayRun(TeachAction, "Teach: driver role required:"))
        return;
    // The braces pick the size-and-fill constructor, so the 1 is a length and not a data byte:
    // topic 5 gives the three bytes 05 00 00.
    const auto value = CustomEntry::createRaw(QByteArray{1, static_cast<char>(topic)} + QByteArray(2, '\0'));
    if (!write({WriteRequest{MessageId::Invalid, MessageId::TeachParameterSet, value}}))
        return;
    // The screens count the teaching window down from its end.
    const auto end = QDateTime::currentSecsSinceEpoch() + TeachingWindowSeconds;
    // Each topic has its own entry, so the TeachingTimeout ids must follow the topic values.
    // Teaching at second 1000 stores 1300; a refused write returns earlier and leaves the entry
    // alone.
    m_dataModel->updateEntry({static_cast<Protocol::EntryId::Value>(EntryId::TeachingTimeout + int{topic}), qint64{end}});
}

void DtsClient::uncoupleRemoteControl()
{
    if (!mayRun(UncoupleRemoteControlAction, "Uncouple remote control: driver role required:"))
        return;
    // The payload is the single byte 0xAA; the 1 is its length.
    write({WriteRequest{MessageId::Invalid, MessageId::UncoupleRemoteControl, CustomEntry::createRaw(QByteArray{1, '\xAA'})}});
}

// The callback gets false at once if the role is missing or the reset cannot start. Otherwise it
// gets the outcome, good or bad, ApplicationRestartMs after the tool finished, provided this
// client still exists.
void DtsClient::resetApplication(const QJSValue &callback)
{
    if (!mayRun(ResetApplicationAction, "Reset application: role required:")) {
        callBack(callback, false);
        return;
    }

    const auto tool = new Tools::EcuFlasher{Tools::EcuFlasher::ControlUnit, flasherChannel(), this};
    const auto started = tool->resetApplication([this, tool, callback](bool succeeded) {
        // The tool itself calls this lambda, so it must not be deleted before control has returned
        // to it.
        tool->deleteLater();
        // A coarse timer may fire early: the unit gets its full time.
        QTimer::singleShot(ApplicationRestartMs, Qt::PreciseTimer, this,
                           [callback, succeeded] { callBack(callback, succeeded); });
    });
    if (!started) {
        qCWarning(lcDtsClient(), "Could not reset the application: %ls", qUtf16Printable(tool->errorString()));
        callBack(callback, false);
    }
}

QVariantMap DtsClient::ecuComponents() const
{
    // Without a usable reading the device set is empty, so the result still has every key, each
    // set to false.
    const auto reading = m_dataModel->entry(EntryId::StateConnectedDevices).variant();
    const auto devices = reading.canConvert<ConnectedDevicesEntry>() ? reading.value<ConnectedDevicesEntry>().deviceIds()
                                                                      : ConnectedDevicesEntry::DeviceIds{};
    // Only the low byte counts: a set of 0x105 is tested as 0x05.
    const auto low = static_cast<int>(devices) & 0xFF;
    QVariantMap components;
    for (const auto &component : EcuComponents)
        components.insert(QLatin1String(component.key), bool(low & component.device));
    return components;
}

} // namespace OrvoControl
