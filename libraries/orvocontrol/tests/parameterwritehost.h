#pragma once

// The program without its window, as a child process of a test: the core library started as
// the desktop program starts it, the parameter service, the queue of postponed requests and
// the web requests against the stand-in web service, and an Orvo3 unit simulated on the
// virtual CAN bus, which outlives the child. Two starts:
// - the change: the idle speed from 700 to 750 and a new equipment id, uploaded and written
//   as the parameter screen does it; every step of the write is printed as "step NAME INDEX",
//   and the child kills itself (SIGKILL) at the step it is given;
// - the next start: the unit connects, and the child prints one line "report JSON" with what
//   it offered, what it found done and what dropping the offered change did, once the
//   queue of postponed requests has sent what it could.
#include "dtsclienttesting.h"
#include "ptylinkplugin.h"
#include "webservicetesting.h"

#include "abstractwebservicerequest.h"
#include "discoveryservice.h"
#include "entryid.h"
#include "onlinestatus.h"
#include "orvocontrol.h"
#include "parameter.h"
#include "parameterrequest.h"
#include "platformservice.h"
#include "productaddress.h"
#include "parameterwritejournal.h"
#include "profileservice.h"
#include "simulatedtruck.h"
#include "vehicleparameterservice.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QSqlQuery>
#include <QTest>

#include <csignal>
#include <cstdio>

namespace ParameterWriteHost {

using OrvoControl::VehicleParameterService;
using namespace DtsClientTesting;
using namespace WebServiceTesting;

constexpr int IdleSpeed = 0x101103;
constexpr int WorkingSpeed = 0x101104;
const auto OldEquipmentId = QStringLiteral("orvo3 sim");
const auto NewEquipmentId = QStringLiteral("orvo3 neu");
const auto HostCustomerId = QStringLiteral("1001");
const auto HostPassword = QStringLiteral("Geheim!1");
// How long the children may take for their work; only a fault reaches it.
constexpr int HostTimeoutMs = 60000;

inline QVariant request(int readEntry, int writeEntry, const QVariant &newValue, const QVariant &oldValue)
{
    using OrvoControl::Protocol::EntryId;
    return OrvoControl::ParameterRequest{OrvoControl::Parameter::ModifiedByUser, static_cast<EntryId::Value>(readEntry),
                                         static_cast<EntryId::Value>(writeEntry), newValue, oldValue};
}

// As the Orvo3 parameter screen sends it: every value of the block, changed or not, and the
// equipment id. Its plan writes the common block, the equipment id and the time stamp.
inline QVariantList change()
{
    using OrvoControl::Protocol::EntryId;
    return {request(IdleSpeed, IdleSpeed, 750, 700), request(WorkingSpeed, WorkingSpeed, 700, 700),
            request(EntryId::ConfigGetEquipmentId, EntryId::ConfigSetEquipmentId, NewEquipmentId, OldEquipmentId)};
}

inline ValkornDevices::DeviceInfo canUnit(int channel)
{
    const ValkornDevices::ProductAddress address{0, 0, channel};
    return DeviceInfo::forCanChannel(address, DeviceInfo::Orvo3ControlUnit, DeviceInfo::DiagnosticsProtocol,
                                     DeviceInfo::UnknownStructure, DeviceInfo::UnknownVendor, {}, {}, {});
}

inline PtyLinkPlugin *installLinks()
{
    const auto links = new PtyLinkPlugin{ValkornDevices::DiscoveryService::get()};
    ValkornDevices::DiscoveryService::get()->installDiscoveryPlugin(links);
    return links;
}

// An Orvo2 unit as its discovery reports it, reached through the terminal that the links
// plug-in routes it to.
inline ValkornDevices::DeviceInfo orvo2Unit(PtyLinkPlugin *links, const QString &terminal,
                                            const QString &equipmentId = QStringLiteral("orvo2 sim"))
{
    ValkornDevices::Demo::SimulatedTruck truck;
    truck.setAddress(QStringLiteral("00:1a:7d:da:72:01"));
    truck.setLicensePlate(QStringLiteral("M-QV 2019"));
    truck.setEquipmentId(equipmentId);
    truck.setVendorId(ValkornDevices::DeviceInfo::ScaniaVendor);
    truck.setControllerType(ValkornDevices::DeviceInfo::Orvo2ControlUnit);
    truck.setStructureId(ValkornDevices::DeviceInfo::Tipper);
    const auto device = truck.deviceInfo();
    links->route(device.id(), terminal);
    return device;
}

// "can:CHANNEL", the Orvo3 unit on the virtual CAN bus, or "pty:PATH", an Orvo2 unit on a
// pseudo-terminal.
inline ValkornDevices::DeviceInfo unitDevice(const QString &unit)
{
    if (unit.startsWith(QLatin1String("pty:")))
        return orvo2Unit(installLinks(), unit.mid(4));
    return canUnit(unit.mid(4).toInt());
}

inline void say(const QByteArray &line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

// As the desktop program starts: the libraries, the user's profile, the parameter service;
// then the unit connects and its first cycle runs.
inline bool startProgram(const QStringList &arguments)
{
    prepareProcess();
    if (!OrvoControl::initialize(QStringLiteral("test"), nullptr))
        return false;
    installNetworkAccessManager();
    ValkornMobile::PlatformService::get()->setOnlineStatus(
            std::make_unique<FixedOnlineStatus>(ValkornMobile::OnlineStatus::State::Online));
    OrvoControl::AbstractWebServiceRequest::setBaseUrl(QUrl{arguments.value(3)});
    const auto profile = OrvoControl::ProfileService::get();
    profile->setCustomerId(HostCustomerId);
    profile->setPassword(HostPassword);
    profile->setRoles(OrvoControl::ProfileService::Roles(31));
    VehicleParameterService::get();
    return connectAndRead(unitDevice(arguments.value(2)));
}

// --step-child UNIT BASE-URL [STEP INDEX]
inline int stepChild(const QStringList &arguments)
{
    const auto stopStep = arguments.value(4);
    const auto stopIndex = arguments.value(5).toInt();
    const auto service = VehicleParameterService::get();
    QObject::connect(service, &VehicleParameterService::writeStepPassed,
                     [stopStep, stopIndex](VehicleParameterService::WriteStep step, int index) {
                         const QByteArray name = QMetaEnum::fromType<VehicleParameterService::WriteStep>().valueToKey(step);
                         say("step " + name + ' ' + QByteArray::number(index));
                         // Where the program could be ended: nothing after this line runs.
                         if (name == stopStep.toLatin1() && index == stopIndex)
                             std::raise(SIGKILL);
                     });
    if (!startProgram(arguments))
        return 3;
    QObject::connect(service, &VehicleParameterService::parametersAccepted,
                     [service](const QVariantList &parameters, const QDateTime &at) {
                         service->writeParameters(parameters, at,
                                                  [](VehicleParameterService::Error error, const QString &text,
                                                     const QVector<int> &) {
                                                      say(error == VehicleParameterService::NoError
                                                                  ? QByteArray{"written"}
                                                                  : "not written: " + text.toUtf8());
                                                      QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
                                                  });
                     });
    service->uploadParameters(change(), [](VehicleParameterService::Error, const QString &text, const QVector<int> &) {
        say("refused: " + text.toUtf8());
        QCoreApplication::exit(4);
    });
    const auto result = QCoreApplication::exec();
    stopAndWait();
    return result;
}

// Requests in the queue of postponed requests, held ones included.
inline int queuedRequests()
{
    const auto file = ValkornMobile::PlatformService::cacheLocation().filePath(QStringLiteral("pending-requests.db"));
    auto database = OrvoControl::AbstractWebServiceRequest::postponedRequestDatabase(
            QStringLiteral("host.reader"), file, ValkornMobile::DatabaseOpenMode::DoNotCreate);
    if (!database.isValid())
        return 0;
    QSqlQuery query{QStringLiteral("SELECT count(*) FROM PendingRequest"), database};
    return query.next() ? query.value(0).toInt() : 0;
}

// --check-child UNIT BASE-URL
inline int checkChild(const QStringList &arguments)
{
    const auto service = VehicleParameterService::get();
    QJsonArray offered;
    QJsonArray completed;
    bool checked = false;
    QObject::connect(service, &VehicleParameterService::unfinishedWriteFound,
                     [&offered](const QVariantMap &write) { offered.append(QJsonObject::fromVariantMap(write)); });
    QObject::connect(service, &VehicleParameterService::unfinishedWriteCompleted,
                     [&completed](const QVariantMap &write) { completed.append(QJsonObject::fromVariantMap(write)); });
    QObject::connect(service, &VehicleParameterService::unfinishedWritesChecked, [&checked] { checked = true; });
    if (!startProgram(arguments) || !QTest::qWaitFor([&checked] { return checked; }, HostTimeoutMs))
        return 3;

    QJsonObject report{{"offered", offered}, {"completed", completed}};
    if (!offered.isEmpty()) {
        const auto id = offered.first().toObject().value("id").toInt();
        auto dropped = service->dropUnfinishedWrite(id);
        if (dropped.value("ask").toBool()) {
            report.insert("dropAsked", dropped.value("text").toString());
            dropped = service->dropUnfinishedWrite(id, true);
        }
        report.insert("dropped", dropped.value("dropped").toBool());
    }
    // What the queue can send goes before the program ends.
    (void)QTest::qWaitFor([] { return queuedRequests() == 0; }, HostTimeoutMs);
    report.insert("queued", queuedRequests());
    report.insert("records", OrvoControl::ParameterWriteJournal::entries().size());
    QSqlDatabase::removeDatabase(QStringLiteral("host.reader"));
    say("report " + QJsonDocument{report}.toJson(QJsonDocument::Compact));
    stopAndWait();
    return 0;
}

} // namespace ParameterWriteHost
