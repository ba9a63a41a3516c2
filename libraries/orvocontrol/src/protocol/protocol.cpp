/*
 * Connects the protocol types to Qt's logging and meta-type system. A log line of the tester
 * library gets a Qt message type, is filtered by its category and is then written with its own
 * file name and line number. Identifiers become text in identifierText, which idStr and, through
 * it, both stream operators use.
 */
#include "protocol.h"

#include "canstateentry.h"
#include "connecteddevicesentry.h"
#include "customentry.h"
#include "digitalinputoutputentry.h"
#include "motorbridgeentry.h"
#include "powerportentry.h"
#include "profilingentry.h"
#include "sensorentry.h"

#include <QBluetoothAddress>
#include <QCoreApplication>
#include <QMetaType>
#include <QVector>

namespace OrvoControl::Protocol {

namespace {
// QtInfoMsg leaves debug output off unless logging rules turn it on.
Q_LOGGING_CATEGORY(lcProtocolCategory, "valkorn.dts.protocol", QtInfoMsg)

QtMsgType messageType(int level)
{
    switch (level) {
    case 1:
        return QtInfoMsg;
    case 2:
        return QtWarningMsg;
    default:
        return QtCriticalMsg;
    }
}
template<class... T>
void registerEquality()
{
    (QMetaType::registerEqualsComparator<T>(), ...);
}
} // namespace

const QLoggingCategory &lcProtocol()
{
    return lcProtocolCategory();
}

void forwardLogMessage(const QLoggingCategory &category, int level, const LogContext &context,
                       const QByteArray &message)
{
    const auto type = messageType(level);
    // QMessageLogger does not ask the category itself, so a disabled type has to be stopped here.
    if (!category.isEnabled(type))
        return;

    const QMessageLogger logger{context.fileName, static_cast<int>(context.lineNumber), "", category.categoryName()};
    switch (type) {
    case QtInfoMsg:
        // The message goes in as an argument, so a percent sign in it is not taken for a format.
        logger.info("%s", message.constData());
        break;
    case QtWarningMsg:
        logger.warning("%s", message.constData());
        break;
    default:
        logger.critical("%s", message.constData());
        break;
    }
}

void registerValueTypes()
{
    // The initializer of a local static runs once, even when the startup hook and a direct call
    // both get here.
    static const bool registered = [] {
        registerEquality<SensorEntry, PowerPortEntry, MotorBridgeConfig, MotorBridgeEntry, DigitalInputOutputEntry,
                         CANStateEntry, ConnectedDevicesEntry, CustomEntry, ProfilingEntry>();
        // These two also sort (lists of addresses, of identifiers); a type holds one
        // comparator, so equality and order are registered together.
        QMetaType::registerComparators<QVector<uint>>();
        QMetaType::registerComparators<QBluetoothAddress>();
        QMetaType::registerDebugStreamOperator<CustomEntry>();
        return true;
    }();
    Q_UNUSED(registered)
}

Q_COREAPP_STARTUP_FUNCTION(registerValueTypes)

QByteArray Detail::identifierText(int value, const QMetaEnum &metaEnum)
{
    QByteArray text;
    if (value < 0)
        text = QByteArray::number(value);
    else if (value < 16)
        text = "0x0" + QByteArray::number(value, 16);
    else
        text = "0x" + QByteArray::number(value, 16);

    // valueToKey returns null for a number without an enumerator; the text is then the number
    // alone, such as "0x0a" for 10.
    if (const auto key = metaEnum.valueToKey(value))
        text += QByteArray{" ("} + key + ')';
    return text;
}

QDebug operator<<(QDebug debug, EntryId::Value entryId)
{
    // Gives the caller's stream its quoting and spacing back; noquote is needed because QDebug
    // puts a QByteArray in quotes.
    const QDebugStateSaver saver{debug};
    debug.noquote().nospace() << idStr(entryId);
    return debug;
}

QDebug operator<<(QDebug debug, MessageId::Value messageId)
{
    const QDebugStateSaver saver{debug};
    debug.noquote().nospace() << idStr(messageId);
    return debug;
}

} // namespace OrvoControl::Protocol
