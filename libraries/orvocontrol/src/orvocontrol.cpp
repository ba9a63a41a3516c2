#include "orvocontrol.h"

#include "bodytype.h"
#include "demodtcentry.h"
#include "demodtsentry.h"
#include "dtsclient.h"
#include "entryid.h"
#include "messageid.h"
#include "protocol.h"
#include "protocolenums.h"
#include "remotecontrol.h"
#include "remotecontrolorvo3.h"

#include "valkorndevices.h"

#include "qmlhelpers.h"

#include <QQmlEngine>

namespace OrvoControl {

namespace {

constexpr auto Uri = "Valkorn.OrvoControl";
constexpr auto ProtocolUri = "Valkorn.OrvoControl.Protocol";
constexpr auto DemoUri = "Valkorn.OrvoControl.Demo";

bool s_initialized = false;

// For demo data and views to name readings and protocol values.
void registerProtocolTypes()
{
    const auto reason = QStringLiteral("For enums and properties only");
    qmlRegisterUncreatableMetaObject(Protocol::MessageId::staticMetaObject, ProtocolUri, 1, 0, "MessageId", reason);
    qmlRegisterUncreatableMetaObject(Protocol::EntryId::staticMetaObject, ProtocolUri, 1, 0, "EntryId", reason);
    qmlRegisterUncreatableMetaObject(Protocol::ErrorCode::staticMetaObject, ProtocolUri, 1, 0, "ErrorCode", reason);
    qmlRegisterUncreatableMetaObject(Protocol::Service::staticMetaObject, ProtocolUri, 1, 0, "Service", reason);
    qmlRegisterUncreatableMetaObject(Protocol::SessionType::staticMetaObject, ProtocolUri, 1, 0, "SessionType", reason);
    qmlRegisterUncreatableMetaObject(Protocol::DiagnosticsProtocol::staticMetaObject, ProtocolUri, 1, 0,
                                     "DiagnosticsProtocol", reason);
    qmlRegisterUncreatableMetaObject(Protocol::TeachableTopic::staticMetaObject, ProtocolUri, 1, 0, "TeachableTopic",
                                     reason);
    qmlRegisterUncreatableMetaObject(Protocol::BodyType::staticMetaObject, ProtocolUri, 1, 0, "BodyType", reason);
    qmlRegisterUncreatableMetaObject(Protocol::RemoteControl::staticMetaObject, ProtocolUri, 1, 0, "RemoteControl",
                                     reason);
    qmlRegisterUncreatableMetaObject(Protocol::RemoteControlOrvo3::staticMetaObject, ProtocolUri, 1, 0,
                                     "RemoteControlOrvo3", reason);
}

void registerQmlTypes()
{
    registerProtocolTypes();
    qmlRegisterType<Demo::DtcEntry>(DemoUri, 1, 0, "DtcEntry");
    qmlRegisterType<Demo::DtsEntry>(DemoUri, 1, 0, "DtsEntry");
    qmlRegisterSingletonType<DtsClient>(Uri, 1, 0, "DtsClient", ValkornMobile::registerSingleton<DtsClient>);
    qmlProtectModule(DemoUri, 1);
}

} // namespace

bool initialize(const QString &platformId, QQmlEngine *engine)
{
    Q_UNUSED(platformId)
    if (!ValkornDevices::initialize(engine))
        return false;
    if (s_initialized)
        return true;

    Protocol::registerValueTypes();
    registerQmlTypes();
    s_initialized = true;
    return true;
}

} // namespace OrvoControl
