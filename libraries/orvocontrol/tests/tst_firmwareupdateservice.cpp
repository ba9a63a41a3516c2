// The firmware update service: an Orvo2 update over the serial bootloader against the
// simulated ROM bootloader on a pseudo-terminal, the mocked device of demo trucks, and the
// Orvo3 updates through the real flashing tool against the simulated CAN bootloaders,
// with the conflict check fed by frames played on the channel.
#include "firmwareupdateservice.h"

#include "canmessagemodel.h"
#include "canmonitorservice.h"
#include "dtsclient.h"
#include "firmwarearchives.h"
#include "firmwarelistmodel.h"
#include "mockedfirmwaredevice.h"
#include "safetyflasher.h"
#include "orvocontrol.h"

#include "discoveryservice.h"
#include "productaddress.h"
#include "simulatedtruck.h"

#include "bootloaderprocess.h"
#include "safetycpuprocess.h"
#include "canframeplayer.h"
#include "stm32bootprocess.h"
#include "runclock.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtPlugin>

#include <memory>

// The firmware list reads its archives through it.
Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using OrvoControl::FirmwareUpdateService;
using ValkornDevices::DeviceInfo;

namespace {

using State = FirmwareUpdateService::State;
// Address and size of each piece of an image, or of each block the unit received.
using Spans = QList<QPair<quint32, int>>;

constexpr int ConnectTimeoutMs = 10000;
constexpr quint32 FlashBase = 0x08000000;
const QString InterruptedText = QStringLiteral("The firmware update was interrupted (%1). The unit stays in its "
                                               "bootloader: please connect again and repeat the update.");

FirmwareUpdateService *service()
{
    return FirmwareUpdateService::get();
}

QString besideUs(const QString &name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

QStringList stateNames(const QSignalSpy &spy)
{
    QStringList names;
    for (const auto &arguments : spy)
        names << QString::fromLatin1(QMetaEnum::fromType<State>().valueToKey(arguments.first().toInt()));
    return names;
}

// The peer's event, while the service goes on working (the peer's own wait blocks).
QJsonObject waitForEvent(PeerProcess &peer, const PeerProcess::Predicate &matches, int timeoutMs)
{
    QJsonObject found;
    (void)QTest::qWaitFor([&] {
        found = peer.waitFor(matches, 0);
        return !found.isEmpty();
    }, timeoutMs);
    return found;
}

QJsonObject waitForEvent(PeerProcess &peer, const QString &name, int timeoutMs)
{
    return waitForEvent(peer, [name](const QJsonObject &event) {
        return event.value(QLatin1String("event")).toString() == name;
    }, timeoutMs);
}

bool waitForState(State state, int timeoutMs)
{
    return QTest::qWaitFor([state] { return service()->state() == state; }, timeoutMs);
}

// A HEX file with the sections given (address, size), filled with bytes of its own, made by
// srec_cat from binary pieces; empty on failure.
QString makeHexImage(const QDir &folder, const Spans &sections)
{
    QStringList arguments;
    for (int index = 0; index < sections.size(); ++index) {
        QByteArray data(sections.at(index).second, Qt::Uninitialized);
        for (int i = 0; i < data.size(); ++i)
            data[i] = char(i * 7 + index * 31 + 1);
        const auto piece = folder.filePath(QStringLiteral("piece%1.bin").arg(index));
        QFile file{piece};
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(data);
        file.close();
        arguments << piece << QStringLiteral("-binary") << QStringLiteral("-offset")
                  << QStringLiteral("0x%1").arg(sections.at(index).first, 8, 16, QLatin1Char('0'));
    }
    const auto hex = folder.filePath(QStringLiteral("image.hex"));
    arguments << QStringLiteral("-o") << hex << QStringLiteral("-intel");
    return QProcess::execute(QStringLiteral("srec_cat"), arguments) == 0 ? hex : QString{};
}

// An Intel HEX image written record by record, for addresses srec_cat will not produce:
// each piece (address, size) in records of up to 16 bytes, each under its own extended
// linear address, so a record may run past 2^32.
QByteArray handMadeHex(const Spans &pieces)
{
    const auto record = [](int type, quint16 address, const QByteArray &data) -> QByteArray {
        QByteArray bytes;
        bytes.append(char(data.size()));
        bytes.append(char(address >> 8));
        bytes.append(char(address));
        bytes.append(char(type));
        bytes.append(data);
        quint8 sum = 0;
        for (const auto byte : bytes)
            sum += quint8(byte);
        bytes.append(char(-sum));
        return ':' + bytes.toHex().toUpper() + '\n';
    };
    QByteArray text;
    for (const auto &piece : pieces) {
        for (int offset = 0; offset < piece.second; offset += 16) {
            const auto address = piece.first + quint32(offset);
            text += record(4, 0, QByteArray(1, char(address >> 24)) + char(address >> 16));
            text += record(0, quint16(address), QByteArray(std::min(16, piece.second - offset), char(0x5A)));
        }
    }
    return text + ":00000001FF\n";
}

// The unit's flash against the HEX image, compared by srec_cmp.
bool flashHoldsImage(Stm32BootProcess &bootloader, const QString &hex, const QDir &folder)
{
    const auto dump = folder.filePath(QStringLiteral("flash.bin"));
    return bootloader.dumpFlash(dump)
            && QProcess::execute(QStringLiteral("srec_cmp"),
                                 {hex, QStringLiteral("-intel"), dump, QStringLiteral("-binary"), QStringLiteral("-offset"),
                                  QStringLiteral("0x08000000"), QStringLiteral("-crop"), QStringLiteral("-within"), hex,
                                  QStringLiteral("-intel")})
            == 0;
}

QByteArray pattern(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char(i * 13 + i / 256);
    return data;
}

bool isEvent(const QJsonObject &event, QLatin1String name)
{
    return event.value(QLatin1String("event")).toString() == name;
}

// The unit was sent back to its application: its bootloader parameter set to 0, or rebooted.
bool leftItsBootloader(PeerProcess &bootloader)
{
    for (const auto &event : bootloader.events()) {
        if (isEvent(event, QLatin1String("restarted"))
            || (isEvent(event, QLatin1String("configured")) && event.value(QLatin1String("value")).toInt() == 0))
            return true;
    }
    return false;
}

QByteArray readAll(const QString &path)
{
    QFile file{path};
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile file{path};
    QVERIFY(QDir{}.mkpath(QFileInfo{path}.path()));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

// A firmware container of the flashing tool around the payload: magic word and size (the
// payload's unless another is announced).
QByteArray container(const QByteArray &payload, qint64 announcedSize = -1)
{
    const auto littleEndian = [](quint32 value) {
        QByteArray bytes;
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char(value >> shift));
        return bytes;
    };
    const auto size = quint32(announcedSize < 0 ? payload.size() : announcedSize);
    return littleEndian(0xDADABEBE) + QByteArray(20, '\0') + littleEndian(size) + payload;
}

// The container of an image as its encryption makes it: the image's size announced, its
// data in whole cipher blocks.
QByteArray sealed(const QByteArray &image)
{
    return container(image + QByteArray(-image.size() & 15, '\xEE'), image.size());
}

DeviceInfo canDevice(int channel, DeviceInfo::ControllerType controller, int structureId = DeviceInfo::UnknownStructure)
{
    return DeviceInfo::forCanChannel(ValkornDevices::ProductAddress{0, 0, channel}, controller,
                                     DeviceInfo::DiagnosticsProtocol | DeviceInfo::FirmwareUpdateProtocol, structureId,
                                     DeviceInfo::UnknownVendor, {}, {}, {});
}

DeviceInfo mockedTruck(const QString &address)
{
    ValkornDevices::Demo::SimulatedTruck truck;
    truck.setAddress(address);
    truck.setControllerType(DeviceInfo::Orvo2ControlUnit);
    truck.setStructureId(DeviceInfo::Tipper);
    return truck.deviceInfo();
}

} // namespace

class FirmwareUpdateServiceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // Orvo2 over the serial bootloader.
    void orvo2Write_data();
    void orvo2Write();
    void orvo2RefusedUnits_data();
    void orvo2RefusedUnits();
    void silentUnitIsSynchronisedAgain();
    void unansweredEraseTimesOut();
    void answerCutMidwayTimesOut();
    void brokenImageIsNotWritten();
    void lateEraseAnswerWritesNothing();
    void secondWriteWhileParsingIsIgnored();
    void imageOutsideTheFlashIsRefused_data();
    void imageOutsideTheFlashIsRefused();
    void linkCutWhileWritingIsAnInterruptedUpdate();

    // The service itself.
    void writePreconditions();
    void latestRevisionsOnlyGrow();
    void newConnectionClosesTheOldOne();

    // Mocked devices.
    void mockedDeviceAnswers();
    void demoTruckConnects();

    // Orvo3 through the flashing tool.
    void orvo3ControlUnitWrite();
    void failingEraseStopsTheSteps();
    void storageErase_data();
    void storageErase();
    void slowEraseIsWaitedFor();
    void conflictingControlUnitIsWatchedFor();
    void withoutFlashingTool_data();
    void withoutFlashingTool();
    void wrongContainerIsRefused_data();
    void wrongContainerIsRefused();
    void downloadedSectorFileIsWritten();
    void listedFirmwareIsForItsKindOfUnitOnly();
    void incompleteUpdateKeepsTheUnitInItsBootloader();
    void disconnectWhileWritingIsAnInterruptedUpdate();
    void closingWhileWritingEndsTheTool();

    // Safety monitors through the safety-CPU tool.
    void safetyMonitorWrite();
    void safetyImageForTheOtherMonitorIsRefused();
    void disconnectWhileProgrammingSafetyCpuIsAnInterruptedUpdate();

private:
    // The service connected to a unit of the type given on the shared channel, whose
    // bootloaders the simulator plays.
    bool connectCan(BootloaderProcess &bootloader, DeviceInfo::ControllerType controller, const QJsonObject &faults = {});
    QStringList stepStatesOfWrite(const QByteArray &image, int timeoutMs);

    std::unique_ptr<CanFramePlayer> m_player;
    // Starts the bootloader with the faults given and connects the service to it.
    bool connectSerial(Stm32BootProcess &bootloader, const QJsonObject &faults = {});

    QTemporaryDir m_home;
};

void FirmwareUpdateServiceTest::initTestCase()
{
    // The tests feed failures on purpose.
    qunsetenv("QT_QTESTLIB_RUNNING");
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn"));
    QCoreApplication::setApplicationName(QStringLiteral("Vavudurovav Avadoze"));
    // The firmware list's download fails at once on a closed port of this machine.
    QSettings{}.setValue(QStringLiteral("Cloud/Endpoints/FirmwareContainer"), QStringLiteral("http://127.0.0.1:9/firmware/"));
    QVERIFY(OrvoControl::initialize(QStringLiteral("test"), nullptr));
    QVERIFY(service());

    QFile::remove(besideUs(QStringLiteral("valkorn-ecuflasher")));
    QVERIFY(QFile::link(QStringLiteral("../valkorn-ecuflasher"), besideUs(QStringLiteral("valkorn-ecuflasher"))));
    for (const auto tool : {"valkorn-canmonitor", "valkorn-scuflasher"}) {
        QFile::remove(besideUs(QLatin1String(tool)));
        QVERIFY(QFile::link(QLatin1String("../") + QLatin1String(tool), besideUs(QLatin1String(tool))));
    }
    m_player = std::make_unique<CanFramePlayer>();
    QVERIFY(m_player->isReady());
}

void FirmwareUpdateServiceTest::cleanup()
{
    service()->disconnectFromDevice();
    QCOMPARE(service()->state(), FirmwareUpdateService::Disconnected);
}

bool FirmwareUpdateServiceTest::connectSerial(Stm32BootProcess &bootloader, const QJsonObject &faults)
{
    const auto path = bootloader.start().value(QLatin1String("path")).toString();
    if (path.isEmpty())
        return false;
    if (!faults.isEmpty()) {
        bootloader.setFaults(faults);
        if (!bootloader.sync())
            return false;
    }
    service()->connectToDevice(DeviceInfo::forSerialPort(path, QStringLiteral("Simulated Orvo2"), DeviceInfo::FtdiVendor));
    return true;
}

void FirmwareUpdateServiceTest::orvo2Write_data()
{
    QTest::addColumn<Spans>("sections");
    QTest::addColumn<Spans>("blocks");
    QTest::addColumn<QList<double>>("progress");

    const quint32 a = FlashBase + 0x4000;
    QTest::newRow("one section of 600 bytes")
            << Spans{{a, 600}} << Spans{{a, 256}, {a + 256, 256}, {a + 512, 88}}
            << QList<double>{256.0 / 600, 512.0 / 600, 1.0};
    QTest::newRow("sections of 100 and 300 bytes")
            << Spans{{a, 100}, {a + 0x1000, 300}}
            << Spans{{a, 100}, {a + 0x1000, 256}, {a + 0x1100, 44}}
            << QList<double>{100.0 / 400, 356.0 / 400, 1.0};
}

// Connecting and a whole write: the states, the blocks the unit receives, the progress,
// and the unit's flash against the HEX image, compared by srec_cmp.
void FirmwareUpdateServiceTest::orvo2Write()
{
    QFETCH(Spans, sections);
    QFETCH(Spans, blocks);
    QFETCH(QList<double>, progress);

    QTemporaryDir folder;
    const auto hex = makeHexImage(QDir{folder.path()}, sections);
    QVERIFY(!hex.isEmpty());

    QSignalSpy states{service(), &FirmwareUpdateService::stateChanged};
    Stm32BootProcess bootloader;
    QVERIFY(connectSerial(bootloader));
    QVERIFY2(waitForState(FirmwareUpdateService::Connected, ConnectTimeoutMs), qPrintable(service()->errorString()));
    QCOMPARE(stateNames(states), (QStringList{"Connecting", "Connected"}));

    states.clear();
    QSignalSpy progressValues{service(), &FirmwareUpdateService::progressChanged};
    QStringList signalOrder;
    connect(service(), &FirmwareUpdateService::progressChanged, this,
            [&signalOrder](double value) { signalOrder << QStringLiteral("progress %1").arg(value); });
    connect(service(), &FirmwareUpdateService::stateChanged, this,
            [&signalOrder](State state) { signalOrder << QString::number(state); });
    bootloader.clearEvents();
    service()->writeFirmware(readAll(hex));
    QVERIFY2(waitForState(FirmwareUpdateService::Finished, ConnectTimeoutMs), qPrintable(service()->errorString()));
    QCOMPARE(stateNames(states), (QStringList{"UnlockingMemory", "ErasingMemory", "WritingMemory", "Finished"}));

    QList<double> reported;
    for (const auto &arguments : progressValues)
        reported << arguments.first().toDouble();
    // The state change to Finished sets the progress back to 0, and says so first.
    QCOMPARE(reported, progress + QList<double>{0.0});
    QCOMPARE(signalOrder.mid(signalOrder.size() - 3),
             (QStringList{"progress 1", "progress 0", QString::number(FirmwareUpdateService::Finished)}));
    disconnect(service(), nullptr, this, nullptr);

    Spans written;
    for (const auto &event : bootloader.events()) {
        if (event.value(QLatin1String("event")).toString() == QLatin1String("written"))
            written.append({quint32(event.value(QLatin1String("address")).toDouble()),
                            event.value(QLatin1String("length")).toInt()});
    }
    QCOMPARE(written, blocks);
    QVERIFY(bootloader.waitFor(QStringLiteral("erased"), 0).value(QLatin1String("mass")).toBool());

    QVERIFY(flashHoldsImage(bootloader, hex, QDir{folder.path()}));

    // An Orvo2 write can be repeated on the open session.
    service()->reset();
    QCOMPARE(service()->state(), FirmwareUpdateService::Connected);
}

void FirmwareUpdateServiceTest::orvo2RefusedUnits_data()
{
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<QString>("error");

    QTest::newRow("bootloader 2.2") << QJsonObject{{"version", 0x22}} << "Unsupported bootloader version: 2.2";
    QTest::newRow("product 0x0410") << QJsonObject{{"product", 0x0410}} << "Unsupported chipset: 0x0410";
}

void FirmwareUpdateServiceTest::orvo2RefusedUnits()
{
    QFETCH(QJsonObject, faults);
    QFETCH(QString, error);

    QSignalSpy errors{service(), &FirmwareUpdateService::errorOccured};
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Error: ") + error));
    Stm32BootProcess bootloader;
    QVERIFY(connectSerial(bootloader, faults));
    QVERIFY(waitForState(FirmwareUpdateService::Error, ConnectTimeoutMs));
    QCOMPARE(service()->errorString(), error);
    QCOMPARE(service()->previousState(), FirmwareUpdateService::Connecting);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().toString(), error);
}

void FirmwareUpdateServiceTest::silentUnitIsSynchronisedAgain()
{
    Stm32BootProcess bootloader;
    QVERIFY(connectSerial(bootloader, {{"silent", true}}));
    const auto isSync = [](const QJsonObject &event) {
        return event.value(QLatin1String("event")).toString() == QLatin1String("ignored")
                && event.value(QLatin1String("byte")).toInt() == 0x7F;
    };
    QVERIFY(!waitForEvent(bootloader, isSync, 2000).isEmpty());
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    QVERIFY(!waitForEvent(bootloader, isSync, 7000).isEmpty());
    QVERIFY2(sinceFirst.elapsed() >= 4500, qPrintable(QString::number(sinceFirst.elapsed())));
    QCOMPARE(service()->state(), FirmwareUpdateService::Connecting);

    // Once it answers, the connection goes on from there.
    bootloader.setFaults({{"silent", false}});
    QVERIFY(waitForState(FirmwareUpdateService::Connected, 8000));
}

void FirmwareUpdateServiceTest::unansweredEraseTimesOut()
{
    QTemporaryDir folder;
    const auto hex = makeHexImage(QDir{folder.path()}, {{FlashBase, 64}});
    Stm32BootProcess bootloader;
    QVERIFY(connectSerial(bootloader));
    QVERIFY(waitForState(FirmwareUpdateService::Connected, ConnectTimeoutMs));
    bootloader.setFaults({{"no_erase_answer", true}});
    QVERIFY(bootloader.sync());

    QTest::ignoreMessage(QtWarningMsg, "Error: Communication timeout");
    service()->writeFirmware(readAll(hex));
    QVERIFY(waitForState(FirmwareUpdateService::ErasingMemory, ConnectTimeoutMs));
    QVERIFY(!waitForEvent(bootloader, QStringLiteral("erase-unanswered"), 5000).isEmpty());
    QElapsedTimer sinceErase;
    sinceErase.start();
    QVERIFY(waitForState(FirmwareUpdateService::Error, 30000));
    QCOMPARE(service()->errorString(), QStringLiteral("Communication timeout"));
    QVERIFY2(sinceErase.elapsed() >= 21500, qPrintable(QString::number(sinceErase.elapsed())));
    QCOMPARE(service()->previousState(), FirmwareUpdateService::ErasingMemory);

    // With the client not on Orvo3 the write may be tried again on the open link.
    service()->reset();
    QCOMPARE(service()->state(), FirmwareUpdateService::Connected);
    QVERIFY(service()->errorString().isEmpty());
}

// A link that drops in the middle of an answer ends in a time-out instead of an update
// that waits for ever.
void FirmwareUpdateServiceTest::answerCutMidwayTimesOut()
{
    QTest::ignoreMessage(QtWarningMsg, "Error: Communication timeout");
    Stm32BootProcess bootloader;
    QVERIFY(connectSerial(bootloader, {{"cut_get", 5}}));
    QVERIFY(!waitForEvent(bootloader, QStringLiteral("cut"), 5000).isEmpty());
    QVERIFY(waitForState(FirmwareUpdateService::Error, 8000));
    QCOMPARE(service()->errorString(), QStringLiteral("Communication timeout"));
}

// A HEX file with a broken record is refused whole: nothing of it reaches the unit.
void FirmwareUpdateServiceTest::brokenImageIsNotWritten()
{
    QTemporaryDir folder;
    const auto hex = makeHexImage(QDir{folder.path()}, {{FlashBase, 64}});
    auto image = readAll(hex);
    const auto lastRecord = image.lastIndexOf(":00000001FF");
    QVERIFY(lastRecord > 0);
    image.insert(lastRecord, ":10004000ZZ\n");

    Stm32BootProcess bootloader;
    QVERIFY(connectSerial(bootloader));
    QVERIFY(waitForState(FirmwareUpdateService::Connected, ConnectTimeoutMs));
    bootloader.clearEvents();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Error: Could not read the firmware file: ")));
    service()->writeFirmware(image);
    QVERIFY(waitForState(FirmwareUpdateService::Error, ConnectTimeoutMs));
    QVERIFY(service()->errorString().startsWith(QLatin1String("Could not read the firmware file: ")));
    QVERIFY(bootloader.sync());
    for (const auto &event : bootloader.events())
        QVERIFY2(event.value(QLatin1String("event")).toString() != QLatin1String("command"), "a command reached the unit");
}

// An erase acknowledged after its time-out, and after the user confirmed the error: the
// answer is dropped, nothing is written, and the next attempt writes the whole image.
void FirmwareUpdateServiceTest::lateEraseAnswerWritesNothing()
{
    QTemporaryDir folder;
    const auto hex = makeHexImage(QDir{folder.path()}, {{FlashBase + 0x200, 300}});
    Stm32BootProcess bootloader;
    QVERIFY(connectSerial(bootloader, {{"erase_delay", 1.5}}));
    QVERIFY(waitForState(FirmwareUpdateService::Connected, ConnectTimeoutMs));
    service()->setEraseTimeout(std::chrono::milliseconds{400});
    const auto restoreTimeout = qScopeGuard([] { service()->setEraseTimeout(std::chrono::milliseconds{22500}); });

    QTest::ignoreMessage(QtWarningMsg, "Error: Communication timeout");
    service()->writeFirmware(readAll(hex));
    QVERIFY(waitForState(FirmwareUpdateService::Error, ConnectTimeoutMs));
    QCOMPARE(service()->previousState(), FirmwareUpdateService::ErasingMemory);
    service()->reset();
    QCOMPARE(service()->state(), FirmwareUpdateService::Connected);

    QVERIFY(!waitForEvent(bootloader, QStringLiteral("erased"), 5000).isEmpty());
    const auto isWrite = [](const QJsonObject &event) {
        return event.value(QLatin1String("event")).toString() == QLatin1String("command")
                && event.value(QLatin1String("command")).toInt() == 0x31;
    };
    QVERIFY2(waitForEvent(bootloader, isWrite, 1500).isEmpty(), "the late answer started a write");
    QCOMPARE(service()->state(), FirmwareUpdateService::Connected);

    bootloader.setFaults({{"erase_delay", 0}});
    QVERIFY(bootloader.sync());
    service()->writeFirmware(readAll(hex));
    QVERIFY2(waitForState(FirmwareUpdateService::Finished, ConnectTimeoutMs), qPrintable(service()->errorString()));
    QVERIFY(flashHoldsImage(bootloader, hex, QDir{folder.path()}));
}

// A second write while the first image is still parsed is not a second write to the unit.
void FirmwareUpdateServiceTest::secondWriteWhileParsingIsIgnored()
{
    QTemporaryDir folder;
    const auto hex = makeHexImage(QDir{folder.path()}, {{FlashBase, 600}});
    Stm32BootProcess bootloader;
    QVERIFY(connectSerial(bootloader));
    QVERIFY(waitForState(FirmwareUpdateService::Connected, ConnectTimeoutMs));
    bootloader.clearEvents();

    QTest::ignoreMessage(QtWarningMsg, "A firmware write is already under way; ignoring another one");
    service()->writeFirmware(readAll(hex));
    service()->writeFirmware(readAll(hex));
    QVERIFY2(waitForState(FirmwareUpdateService::Finished, ConnectTimeoutMs), qPrintable(service()->errorString()));
    QVERIFY(bootloader.sync());
    int unprotects = 0;
    int blocks = 0;
    for (const auto &event : bootloader.events()) {
        const auto name = event.value(QLatin1String("event")).toString();
        unprotects += name == QLatin1String("command") && event.value(QLatin1String("command")).toInt() == 0x73;
        blocks += name == QLatin1String("written");
    }
    QCOMPARE(unprotects, 1);
    QCOMPARE(blocks, 3);
}

void FirmwareUpdateServiceTest::imageOutsideTheFlashIsRefused_data()
{
    QTest::addColumn<Spans>("pieces");
    QTest::newRow("past the end of the flash") << Spans{{FlashBase, 32}, {FlashBase + 0x100000 - 8, 16}};
    QTest::newRow("below the flash") << Spans{{FlashBase - 16, 16}, {FlashBase, 32}};
    QTest::newRow("wrapping past 2^32") << Spans{{FlashBase, 32}, {0xFFFFFFF8, 16}};
}

// A HEX image with a record the unit's flash cannot hold is refused before the erase: the
// program already in the unit stays as it was.
void FirmwareUpdateServiceTest::imageOutsideTheFlashIsRefused()
{
    QFETCH(Spans, pieces);

    QTemporaryDir folder;
    const auto installed = makeHexImage(QDir{folder.path()}, {{FlashBase, 200}});
    Stm32BootProcess bootloader;
    QVERIFY(connectSerial(bootloader));
    QVERIFY(waitForState(FirmwareUpdateService::Connected, ConnectTimeoutMs));
    service()->writeFirmware(readAll(installed));
    QVERIFY2(waitForState(FirmwareUpdateService::Finished, ConnectTimeoutMs), qPrintable(service()->errorString()));
    const auto before = QDir{folder.path()}.filePath(QStringLiteral("before.bin"));
    QVERIFY(bootloader.dumpFlash(before));
    service()->reset();
    QCOMPARE(service()->state(), FirmwareUpdateService::Connected);
    bootloader.clearEvents();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Error: The firmware file does not fit")));
    service()->writeFirmware(handMadeHex(pieces));
    QVERIFY(waitForState(FirmwareUpdateService::Error, ConnectTimeoutMs));
    QVERIFY2(service()->errorString().contains(QLatin1String("Nothing was changed on the unit.")),
             qPrintable(service()->errorString()));
    QVERIFY(bootloader.sync());
    for (const auto &event : bootloader.events())
        QVERIFY2(event.value(QLatin1String("event")).toString() != QLatin1String("command"), "a command reached the unit");
    const auto after = QDir{folder.path()}.filePath(QStringLiteral("after.bin"));
    QVERIFY(bootloader.dumpFlash(after));
    QVERIFY(readAll(after) == readAll(before));
}

// A serial link cut while blocks are written ends in an interrupted update, and the next
// attempt on the link plugged in again writes the whole image.
void FirmwareUpdateServiceTest::linkCutWhileWritingIsAnInterruptedUpdate()
{
    QTemporaryDir folder;
    const auto hex = makeHexImage(QDir{folder.path()}, {{FlashBase, 1000}});
    Stm32BootProcess bootloader;
    QVERIFY(connectSerial(bootloader, {{"cut_after_blocks", 2}}));
    QVERIFY(waitForState(FirmwareUpdateService::Connected, ConnectTimeoutMs));

    QSignalSpy errors{service(), &FirmwareUpdateService::errorOccured};
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Error: The firmware update was interrupted")));
    service()->writeFirmware(readAll(hex));
    const auto cut = waitForEvent(bootloader, QStringLiteral("link-cut"), ConnectTimeoutMs);
    QVERIFY(!cut.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, ConnectTimeoutMs);
    QCOMPARE(service()->state(), FirmwareUpdateService::Error);
    QCOMPARE(service()->previousState(), FirmwareUpdateService::WritingMemory);
    QVERIFY2(service()->errorString().startsWith(InterruptedText.section(QLatin1Char('('), 0, 0)),
             qPrintable(service()->errorString()));

    service()->connectToDevice(DeviceInfo::forSerialPort(cut.value(QLatin1String("path")).toString(),
                                                         QStringLiteral("Simulated Orvo2"), DeviceInfo::FtdiVendor));
    QVERIFY2(waitForState(FirmwareUpdateService::Connected, ConnectTimeoutMs), qPrintable(service()->errorString()));
    service()->writeFirmware(readAll(hex));
    QVERIFY2(waitForState(FirmwareUpdateService::Finished, ConnectTimeoutMs), qPrintable(service()->errorString()));
    QVERIFY(flashHoldsImage(bootloader, hex, QDir{folder.path()}));
}

void FirmwareUpdateServiceTest::writePreconditions()
{
    QSignalSpy states{service(), &FirmwareUpdateService::stateChanged};
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("data.isEmpty")));
    service()->writeFirmware({});
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("device.isValid")));
    service()->writeFirmware("x");
    QVERIFY(states.isEmpty());

    // While the session is still being opened.
    service()->connectToDevice(mockedTruck(QStringLiteral("f2:0b:ad:0b:22:01")));
    QCOMPARE(service()->state(), FirmwareUpdateService::Connecting);
    states.clear();
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("state\\(\\) == Connected.*Connecting")));
    service()->writeFirmware("x");
    QVERIFY(states.isEmpty());
    service()->disconnectFromDevice();

    // A unit the service knows no procedure for.
    const auto channel = vbusReserveChannel(60000);
    QVERIFY(channel >= 0);
    service()->connectToDevice(canDevice(channel, DeviceInfo::UnknownController));
    QVERIFY(waitForState(FirmwareUpdateService::Connected, ConnectTimeoutMs));
    QTest::ignoreMessage(QtWarningMsg, "Error: Could not write firmware for unsupported hardware");
    service()->writeFirmware("x");
    QCOMPARE(service()->state(), FirmwareUpdateService::Error);
    QCOMPARE(service()->errorString(), QStringLiteral("Could not write firmware for unsupported hardware"));
    vbusReleaseChannel(channel);
}

void FirmwareUpdateServiceTest::latestRevisionsOnlyGrow()
{
    QSignalSpy changes{service(), &FirmwareUpdateService::latestRevisionsChanged};
    const auto model = service()->firmwareListModel();
    emit model->latestRevisionsFound({{"2", 1500}});
    emit model->latestRevisionsFound({{"2", 1400}, {"4", 300}});
    emit model->latestRevisionsFound({{"2", 1500}});
    QCOMPARE(service()->latestRevisions(), (QVariantMap{{"2", 1500}, {"4", 300}}));
    QCOMPARE(changes.size(), 2);
}

void FirmwareUpdateServiceTest::newConnectionClosesTheOldOne()
{
    const auto channel = vbusReserveChannel(60000);
    QVERIFY(channel >= 0);
    service()->connectToDevice(canDevice(channel, DeviceInfo::Orvo3ControlUnit));
    QVERIFY(waitForState(FirmwareUpdateService::Connected, ConnectTimeoutMs));
    QSignalSpy states{service(), &FirmwareUpdateService::stateChanged};
    QSignalSpy ids{service(), &FirmwareUpdateService::deviceIdChanged};
    service()->connectToDevice(canDevice(channel, DeviceInfo::Orvo3RemoteControl));
    QCOMPARE(stateNames(states).mid(0, 2), (QStringList{"Disconnected", "Connecting"}));
    vbusReleaseChannel(channel);
}

void FirmwareUpdateServiceTest::mockedDeviceAnswers()
{
    OrvoControl::MockedFirmwareDevice device;
    QVERIFY(device.open(QIODevice::ReadWrite));
    QSignalSpy readyRead{&device, &QIODevice::readyRead};
    QCOMPARE(device.write(QByteArray::fromHex("7f00ff")), 3);
    QCOMPARE(readyRead.size(), 2);
    QCOMPARE(device.readAll(), QByteArray::fromHex("79" "790530000273443179"));
    QCOMPARE(device.bytesAvailable(), 0);

    QTest::ignoreMessage(QtWarningMsg, "Unknown command: 2 73");
    QCOMPARE(device.write(QByteArray::fromHex("738c")), 0);
    QCOMPARE(device.bytesAvailable(), 0);
    QCOMPARE(readyRead.size(), 2);
}

void FirmwareUpdateServiceTest::demoTruckConnects()
{
    QSignalSpy states{service(), &FirmwareUpdateService::stateChanged};
    QTest::ignoreMessage(QtInfoMsg, "bootloader version 3.0");
    QTest::ignoreMessage(QtInfoMsg, "chipset version 0x0411");
    service()->connectToDevice(mockedTruck(QStringLiteral("f2:0b:ad:0b:22:01")));
    QVERIFY(waitForState(FirmwareUpdateService::Connected, ConnectTimeoutMs));
    QCOMPARE(stateNames(states), (QStringList{"Connecting", "Connected"}));
}

bool FirmwareUpdateServiceTest::connectCan(BootloaderProcess &bootloader, DeviceInfo::ControllerType controller,
                                           const QJsonObject &faults)
{
    if (bootloader.startOnCan(m_player->channel(), besideUs(QStringLiteral("libcanlib.so"))).isEmpty())
        return false;
    if (!faults.isEmpty()) {
        const auto unit = controller == DeviceInfo::Orvo3RemoteControl ? "remotecontrol" : "ecu";
        bootloader.command({{"cmd", "fault"}, {"unit", unit}, {"faults", faults}});
        if (!bootloader.sync())
            return false;
    }
    service()->connectToDevice(canDevice(m_player->channel(), controller));
    return waitForState(FirmwareUpdateService::Connected, ConnectTimeoutMs);
}

// The states a write passes until it ends, Finished or Error; the first is the one it left.
QStringList FirmwareUpdateServiceTest::stepStatesOfWrite(const QByteArray &image, int timeoutMs)
{
    QSignalSpy states{service(), &FirmwareUpdateService::stateChanged};
    service()->writeFirmware(image);
    (void)QTest::qWaitFor([] {
        return service()->state() == FirmwareUpdateService::Finished || service()->state() == FirmwareUpdateService::Error;
    }, timeoutMs);
    return stateNames(states);
}

// The whole step list of a control-unit write, each state seen once; frames of the remote
// control's bootloader identifiers on the channel are no conflict.
void FirmwareUpdateServiceTest::orvo3ControlUnitWrite()
{
    QTimer bootloaderTraffic;
    connect(&bootloaderTraffic, &QTimer::timeout, this, [this] { m_player->play(0x1F280D19, QByteArray(8, '\0')); });
    bootloaderTraffic.start(200);

    BootloaderProcess bootloader;
    QVERIFY(connectCan(bootloader, DeviceInfo::Orvo3ControlUnit));
    QByteArray payload(2 * 1024 + 112, Qt::Uninitialized);
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = char(i * 11);
    QSignalSpy intervals{service(), &FirmwareUpdateService::progressIntervalChanged};

    // The client is stopped while the tool has the bus and started again afterwards.
    const auto client = OrvoControl::DtsClient::get();
    const auto truck = mockedTruck(QStringLiteral("f2:0b:ad:0b:22:01"));
    QSignalSpy clientReady{client, &OrvoControl::DtsClient::clientReady};
    client->startClient(truck, OrvoControl::Protocol::SessionType::Diagnostics);
    QVERIFY(clientReady.wait(ConnectTimeoutMs));
    QSignalSpy clientStates{client, &OrvoControl::DtsClient::stateChanged};

    const auto states = stepStatesOfWrite(container(payload), 90000);
    QVERIFY2(service()->state() == FirmwareUpdateService::Finished, qPrintable(service()->errorString()));
    QCOMPARE(states, (QStringList{"Connecting", "ErasingMemory", "WritingMemory", "VerifyingMemory", "Restarting", "Finished"}));
    QVERIFY(intervals.contains(QVariantList{500}));

    const auto stored = bootloader.waitFor(QStringLiteral("stored"), 0);
    QCOMPARE(stored.value(QLatin1String("unit")).toString(), QStringLiteral("ecu"));
    QCOMPARE(QByteArray::fromHex(stored.value(QLatin1String("data")).toString().toLatin1()), payload);
    QVERIFY(!bootloader.waitFor(QStringLiteral("verified"), 0).isEmpty());
    const auto backToApplication = bootloader.waitFor(
            [](const QJsonObject &event) {
                return event.value(QLatin1String("event")).toString() == QLatin1String("configured")
                        && event.value(QLatin1String("value")).toInt() == 0;
            },
            0);
    QCOMPARE(backToApplication.value(QLatin1String("parameter")).toString(), QStringLiteral("BOOTLOADER_ACTIVE"));

    QVERIFY(clientReady.wait(ConnectTimeoutMs));
    QCOMPARE(client->device(), truck);
    QList<int> clientStateValues;
    for (const auto &arguments : clientStates)
        clientStateValues << arguments.first().toInt();
    QVERIFY(clientStateValues.contains(OrvoControl::DtsClient::StateInitial));
    client->stopClient();
}

// A failing step ends the list: no write, no return to the application.
void FirmwareUpdateServiceTest::failingEraseStopsTheSteps()
{
    BootloaderProcess bootloader;
    QVERIFY(connectCan(bootloader, DeviceInfo::Orvo3ControlUnit, {{"auth_error", true}}));
    const auto client = OrvoControl::DtsClient::get();
    QSignalSpy clientReady{client, &OrvoControl::DtsClient::clientReady};
    client->startClient(mockedTruck(QStringLiteral("f2:0b:ad:0f:22:03")), OrvoControl::Protocol::SessionType::Diagnostics);
    QVERIFY(clientReady.wait(ConnectTimeoutMs));
    const auto expected = QStringLiteral("Failure while performing step \"ErasingMemory\" for ORVO control unit: ");
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Error: ") + expected));
    const auto states = stepStatesOfWrite(sealed("image"), 60000);
    QCOMPARE(states, (QStringList{"Connecting", "ErasingMemory", "Error"}));
    QCOMPARE(service()->errorString(), expected);
    QVERIFY(bootloader.sync());
    for (const auto &event : bootloader.events()) {
        const auto name = event.value(QLatin1String("event")).toString();
        QVERIFY2(name != QLatin1String("stored") && name != QLatin1String("restarted"), qPrintable(name));
    }

    // The client is back, and with it on Orvo3 a confirmed error ends the update's session.
    QVERIFY(clientReady.wait(ConnectTimeoutMs));
    QSignalSpy cycleDone{client, &OrvoControl::DtsClient::queryAllDone};
    client->queryAllData();
    QVERIFY(cycleDone.wait(15000));
    QCOMPARE(client->diagnosticsProtocol(), OrvoControl::Protocol::DiagnosticsProtocol::Orvo3);
    service()->reset();
    QCOMPARE(service()->state(), FirmwareUpdateService::Disconnected);
    client->stopClient();
}

void FirmwareUpdateServiceTest::storageErase_data()
{
    QTest::addColumn<bool>("staticStorage");
    QTest::addColumn<QByteArray>("documentsKey");
    QTest::addColumn<QByteArray>("developmentKey");
    QTest::addColumn<QJsonArray>("sectors");
    QTest::addColumn<QString>("error");

    const QByteArray good = "the unit's access key, encrypted";
    const QByteArray wrong = "another unit's key, encrypted...";
    QTest::newRow("static, key in the documents") << true << good << QByteArray{} << QJsonArray{1, 1} << QString{};
    QTest::newRow("static, the working copy's key wins") << true << wrong << good << QJsonArray{1, 1} << QString{};
    QTest::newRow("dynamic, key in the documents") << false << good << QByteArray{} << QJsonArray{22, 23} << QString{};
    QTest::newRow("no key") << true << QByteArray{} << QByteArray{} << QJsonArray{}
                            << "Could not find the required access key on this computer. Please check your "
                               "\"Documents\" folder, and your working copy of the ORVO3 firmware repository.";
}

void FirmwareUpdateServiceTest::storageErase()
{
    QFETCH(bool, staticStorage);
    QFETCH(QByteArray, documentsKey);
    QFETCH(QByteArray, developmentKey);
    QFETCH(QJsonArray, sectors);
    QFETCH(QString, error);

    const auto fileName = staticStorage ? QStringLiteral("staticstorage.access.key.encrypted")
                                        : QStringLiteral("dynflash.erase.access.key.encrypted");
    QTemporaryDir workingCopy;
    QSettings{}.setValue(QStringLiteral("Orvo3SourcePath"), workingCopy.path());
    const auto documentsFile = QDir{QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}.filePath(fileName);
    QFile::remove(documentsFile);
    if (!documentsKey.isEmpty())
        writeFile(documentsFile, container(documentsKey));
    if (!developmentKey.isEmpty())
        writeFile(OrvoControl::FirmwareListModel::developmentKeyFolder().filePath(fileName), container(developmentKey));

    BootloaderProcess bootloader;
    QVERIFY(connectCan(bootloader, DeviceInfo::Orvo3ControlUnit));
    bootloader.command({{"cmd", "key"}, {"data", QString::fromLatin1(QByteArray("the unit's access key, encrypted").toHex())}});
    QVERIFY(bootloader.sync());

    QSignalSpy states{service(), &FirmwareUpdateService::stateChanged};
    if (!error.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Error: ") + error));
    if (staticStorage)
        service()->eraseStaticStorage();
    else
        service()->eraseDynamicStorage();
    (void)QTest::qWaitFor([] {
        return service()->state() == FirmwareUpdateService::Finished || service()->state() == FirmwareUpdateService::Error;
    }, 90000);
    QFile::remove(documentsFile);
    if (!error.isEmpty()) {
        QCOMPARE(service()->errorString(), error);
        return;
    }
    QVERIFY2(service()->state() == FirmwareUpdateService::Finished, qPrintable(service()->errorString()));
    QCOMPARE(stateNames(states), (QStringList{"Connecting", "ErasingMemory", "Restarting", "Finished"}));
    const auto erased = bootloader.waitFor(QStringLiteral("erased"), 0);
    QCOMPARE(QJsonArray({erased.value(QLatin1String("start")), erased.value(QLatin1String("end"))}), sectors);
}

// The tool waits up to a minute for the unit's erase; the step must not be ended before.
void FirmwareUpdateServiceTest::slowEraseIsWaitedFor()
{
    BootloaderProcess bootloader;
    QVERIFY(connectCan(bootloader, DeviceInfo::Orvo3ControlUnit, {{"erase_delay", 33}}));
    const auto states = stepStatesOfWrite(sealed("image"), 150000);
    QVERIFY2(service()->state() == FirmwareUpdateService::Finished, qPrintable(service()->errorString()));
    QVERIFY(states.contains(QStringLiteral("VerifyingMemory")));
}

// A control unit heard on the channel blocks a remote-control update, also when the
// channel was not watched before: the service listens for the whole look-back first.
void FirmwareUpdateServiceTest::conflictingControlUnitIsWatchedFor()
{
    CanFramePlayer player;
    QVERIFY(player.isReady());
    const auto model = OrvoControl::CanMonitorService::get()->model();
    QVERIFY(!model->isWatched(player.channel()));
    BootloaderProcess bootloader;
    QVERIFY(!bootloader.startOnCan(player.channel(), besideUs(QStringLiteral("libcanlib.so"))).isEmpty());
    service()->connectToDevice(canDevice(player.channel(), DeviceInfo::Orvo3RemoteControl));
    QVERIFY(waitForState(FirmwareUpdateService::Connected, ConnectTimeoutMs));

    QTimer controlUnit;
    connect(&controlUnit, &QTimer::timeout, this, [&player] { player.play(0x18FFC5C0, QByteArray(8, '\1')); });
    controlUnit.start(100);
    const auto expected = QStringLiteral("Cannot update the firmware while a control unit is active. Disconnect the "
                                         "control unit, and then wait for 15 seconds before trying again.");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("conflict with the control unit")));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Error: ") + expected));
    QElapsedTimer elapsed;
    elapsed.start();
    const auto states = stepStatesOfWrite(sealed("image"), 40000);
    QCOMPARE(states, (QStringList{"Connecting", "Error"}));
    QCOMPARE(service()->errorString(), expected);
    QVERIFY2(elapsed.elapsed() >= 14000, qPrintable(QString::number(elapsed.elapsed())));
    QVERIFY(bootloader.sync());
    for (const auto &event : bootloader.events())
        QVERIFY2(event.value(QLatin1String("event")).toString() != QLatin1String("command"), "a tool ran");
    model->removeWatchedChannel(player.channel());
}

void FirmwareUpdateServiceTest::withoutFlashingTool_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("write") << "write";
    QTest::newRow("static storage erase") << "static";
    QTest::newRow("dynamic storage erase") << "dynamic";
}

void FirmwareUpdateServiceTest::withoutFlashingTool()
{
    QFETCH(QString, operation);

    const auto documents = QDir{QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)};
    writeFile(documents.filePath(QStringLiteral("staticstorage.access.key.encrypted")), "key");
    writeFile(documents.filePath(QStringLiteral("dynflash.erase.access.key.encrypted")), "key");
    const auto tool = besideUs(QStringLiteral("valkorn-ecuflasher"));
    QVERIFY(QFile::rename(tool, tool + QStringLiteral(".away")));
    service()->connectToDevice(canDevice(m_player->channel(), DeviceInfo::Orvo2p5ControlUnit));
    QVERIFY(waitForState(FirmwareUpdateService::Connected, ConnectTimeoutMs));

    const auto expected = QStringLiteral("Firmware modifications for ORVO3 based control units are not supported on this platform.");
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Error: ") + expected));
    if (operation == QLatin1String("write"))
        service()->writeFirmware(sealed("image"));
    else if (operation == QLatin1String("static"))
        service()->eraseStaticStorage();
    else
        service()->eraseDynamicStorage();
    QFile::rename(tool + QStringLiteral(".away"), tool);
    QCOMPARE(service()->state(), FirmwareUpdateService::Error);
    QCOMPARE(service()->errorString(), expected);
}

void FirmwareUpdateServiceTest::wrongContainerIsRefused_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QString>("error");

    const auto emptyImage = QStringLiteral("The firmware container announces a firmware of 0 bytes. Nothing was "
                                           "changed on the unit.");
    const auto partialBlock = QStringLiteral("The firmware container's data is not a whole number of 16-byte cipher "
                                             "blocks: it has %1 bytes. Nothing was changed on the unit.");
    QTest::newRow("plain image") << QByteArray(600, '\x42')
                                 << "The file is not a firmware container: it does not begin with a container's magic "
                                    "word. Nothing was changed on the unit.";
    QTest::newRow("header cut short")
            << sealed("image").left(20)
            << "The firmware container ends within its header: 20 of 28 bytes. Nothing was changed on the unit.";
    QTest::newRow("header without data") << container({}, 15)
                                         << "The firmware container holds no firmware, only its header. Nothing was "
                                            "changed on the unit.";
    QTest::newRow("size 0 with a cipher block") << container(pattern(16), 0) << emptyImage;
    QTest::newRow("size 0 with one byte") << container(pattern(1), 0) << emptyImage;
    QTest::newRow("one byte of data") << container(pattern(1)) << partialBlock.arg(1);
    QTest::newRow("17 bytes of data") << container(pattern(17)) << partialBlock.arg(17);
    QTest::newRow("data shorter than announced")
            << container(QByteArray(16, 'x'), 100000)
            << "The firmware container is cut short: its header announces a firmware of 100000 bytes, but it holds "
               "only 16. Nothing was changed on the unit.";
    QTest::newRow("data far longer than announced")
            << container(pattern(4000), 32)
            << "The firmware container holds 4000 bytes of data, more than a firmware of 32 bytes can have (at most "
               "128). Nothing was changed on the unit.";
    QTest::newRow("larger than the tool takes")
            << container(QByteArray(4 * 1024 * 1024, 'x'))
            << "The firmware file is too large: 4194332 bytes, at most 4194302 are possible. Nothing was changed on "
               "the unit.";
}

// A file the flashing tool would refuse is found out before the erase: no tool runs and the
// unit keeps its application.
void FirmwareUpdateServiceTest::wrongContainerIsRefused()
{
    QFETCH(QByteArray, image);
    QFETCH(QString, error);

    BootloaderProcess bootloader;
    QVERIFY(connectCan(bootloader, DeviceInfo::Orvo3ControlUnit));
    const auto application = QString::fromLatin1(QByteArray("the application").toHex());
    bootloader.command({{"cmd", "sector"}, {"sector", 6}, {"data", application}, {"unencrypted_size", 15},
                        {"unencrypted_crc", 0}, {"iv", QString(32, QLatin1Char('0'))}});
    QVERIFY(bootloader.sync());

    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Error: ") + error));
    service()->writeFirmware(image);
    QCOMPARE(service()->state(), FirmwareUpdateService::Error);
    QCOMPARE(service()->errorString(), error);

    bootloader.command({{"cmd", "state"}});
    const auto state = bootloader.waitFor(QStringLiteral("state"));
    for (const auto &event : bootloader.events())
        QVERIFY2(event.value(QLatin1String("event")).toString() != QLatin1String("command"), "a tool ran");
    const auto sector = state.value(QLatin1String("sectors")).toObject().value(QLatin1String("6")).toObject();
    QCOMPARE(sector.value(QLatin1String("data")).toString(), application);
}

// A sector's file as a download lays it out keeps the padding of its last transfer block
// (0x1A up to the next 128 bytes) beyond the announced image, so that it can be written
// back: the update takes it.
void FirmwareUpdateServiceTest::downloadedSectorFileIsWritten()
{
    BootloaderProcess bootloader;
    QVERIFY(connectCan(bootloader, DeviceInfo::Orvo3ControlUnit));
    const QByteArray sector = pattern(1008);
    const QByteArray downloaded = sector + QByteArray(1024 - sector.size(), '\x1A');
    stepStatesOfWrite(container(downloaded, 1000), 90000);
    QVERIFY2(service()->state() == FirmwareUpdateService::Finished, qPrintable(service()->errorString()));
    const auto stored = bootloader.waitFor(QStringLiteral("stored"), 0);
    QCOMPARE(QByteArray::fromHex(stored.value(QLatin1String("data")).toString().toLatin1()), downloaded);
}

// The firmware list knows which kind of unit each of its files is for: a file it lists for
// the remote control is not written to a control unit, whatever else the list shows; the
// control unit's own file is written.
void FirmwareUpdateServiceTest::listedFirmwareIsForItsKindOfUnitOnly()
{
    const QByteArray image = sealed(pattern(100));
    QTemporaryDir folder;
    const QString archive = folder.filePath(QStringLiteral("orvo3.db"));
    const auto release = [&image](const char *product, const char *file) {
        return QJsonObject{{"productName", product}, {"fileName", file}, {"lastModified", 1735732800000.0}, {"flags", 0},
                           {"dataHex", QString::fromLatin1(image.toHex())}};
    };
    QVERIFY(FirmwareArchives::makeArchive({{"schemaVersion", 2025051301},
                                           {"userVersion", 2019050801},
                                           {"firmware", QJsonArray{release("ECU_orvo3", "ECU_A.Rev7.encrypted"),
                                                                   release("FFS_orvo3", "FFS_A.Rev3.encrypted")}}},
                                          archive, false));
    const auto list = service()->firmwareListModel();
    const auto listFor = [list, &archive](DeviceInfo::ControllerType target) {
        list->setTarget(target);
        return QTest::qWaitFor([list] { return list->state() != OrvoControl::FirmwareListModel::UpdatingState; }, 30000)
                && list->readDatabase(archive) && list->rowCount() == 1;
    };
    const auto unlist = qScopeGuard([list] { list->setTarget(DeviceInfo::UnknownController); });

    BootloaderProcess bootloader;
    QVERIFY(connectCan(bootloader, DeviceInfo::Orvo3ControlUnit));
    QVERIFY(listFor(DeviceInfo::Orvo3RemoteControl));
    const auto expected = QStringLiteral("The chosen firmware is for another kind of unit than the one connected. "
                                         "Nothing was changed on the unit.");
    QTest::ignoreMessage(QtWarningMsg,
                         "Refusing firmware for a unit of type Orvo3RemoteControl on a unit of type Orvo3ControlUnit");
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Error: ") + expected));
    service()->writeListedFirmware(0);
    QCOMPARE(service()->state(), FirmwareUpdateService::Error);
    QCOMPARE(service()->errorString(), expected);
    QVERIFY(bootloader.sync());
    for (const auto &event : bootloader.events())
        QVERIFY2(!isEvent(event, QLatin1String("command")), "a tool ran");

    service()->connectToDevice(canDevice(m_player->channel(), DeviceInfo::Orvo3ControlUnit));
    QVERIFY(waitForState(FirmwareUpdateService::Connected, ConnectTimeoutMs));
    QVERIFY(listFor(DeviceInfo::Orvo3ControlUnit));
    service()->writeListedFirmware(0);
    QVERIFY(QTest::qWaitFor([] {
        return service()->state() == FirmwareUpdateService::Finished || service()->state() == FirmwareUpdateService::Error;
    }, 90000));
    QVERIFY2(service()->state() == FirmwareUpdateService::Finished, qPrintable(service()->errorString()));
    const auto stored = bootloader.waitFor(QStringLiteral("stored"), 0);
    QCOMPARE(QByteArray::fromHex(stored.value(QLatin1String("data")).toString().toLatin1()), image.mid(28));
}

// After a failed step list the unit stays in its bootloader: a client started on it asks the
// user to repeat the update instead of starting the application that may be broken.
void FirmwareUpdateServiceTest::incompleteUpdateKeepsTheUnitInItsBootloader()
{
    BootloaderProcess bootloader;
    QVERIFY(connectCan(bootloader, DeviceInfo::Orvo3ControlUnit, {{"auth_error", true}}));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Error: Failure while performing step")));
    const auto states = stepStatesOfWrite(sealed("image"), 60000);
    QCOMPARE(states.last(), QStringLiteral("Error"));
    QTRY_VERIFY_WITH_TIMEOUT(service()->findChildren<QThread *>().isEmpty(), ConnectTimeoutMs);
    QVERIFY(bootloader.sync());
    bootloader.clearEvents();

    const auto client = OrvoControl::DtsClient::get();
    const auto unit = canDevice(m_player->channel(), DeviceInfo::Orvo3ControlUnit);
    const auto releaseHold = qScopeGuard([client, unit] {
        client->stopClient();
        client->setBootloaderHeld(unit.canChannel(), false);
    });
    QSignalSpy errors{client, &OrvoControl::DtsClient::communicationError};
    QTest::ignoreMessage(QtWarningMsg, "The control unit stays in its bootloader after an incomplete firmware update");
    client->startClient(unit, OrvoControl::Protocol::SessionType::Diagnostics);
    QVERIFY(errors.wait(20000));
    QCOMPARE(errors.first().first().toString(),
             QStringLiteral("The last firmware update of the control unit did not complete. Please repeat the firmware "
                            "update."));
    QVERIFY(bootloader.sync());
    QVERIFY2(!leftItsBootloader(bootloader), "the unit was sent to its application");
}

// While the image is sent no second modification starts; a disconnect ends the tool and
// reports an interrupted update, nothing of that update reaches the service afterwards,
// and the next attempt succeeds.
void FirmwareUpdateServiceTest::disconnectWhileWritingIsAnInterruptedUpdate()
{
    BootloaderProcess bootloader;
    QVERIFY(connectCan(bootloader, DeviceInfo::Orvo3ControlUnit, {{"stall_after_blocks", 1}}));
    const auto payload = pattern(6 * 1024);
    QSignalSpy errors{service(), &FirmwareUpdateService::errorOccured};
    service()->writeFirmware(container(payload));
    QVERIFY(!waitForEvent(bootloader, QStringLiteral("stalled"), 60000).isEmpty());
    QVERIFY(waitForState(FirmwareUpdateService::WritingMemory, ConnectTimeoutMs));

    // One update per unit: a second modification beside it is refused, the first goes on.
    QTest::ignoreMessage(QtWarningMsg, "another firmware update of this unit is still running");
    service()->eraseDynamicStorage();
    QCOMPARE(service()->state(), FirmwareUpdateService::WritingMemory);
    QVERIFY(errors.isEmpty());

    const auto expected = InterruptedText.arg(QStringLiteral("disconnected during the update"));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Error: ") + expected));
    QSignalSpy states{service(), &FirmwareUpdateService::stateChanged};
    service()->disconnectFromDevice();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().toString(), expected);
    QTRY_VERIFY_WITH_TIMEOUT(service()->findChildren<QThread *>().isEmpty(), ConnectTimeoutMs);
    QCOMPARE(stateNames(states), (QStringList{"Error", "Disconnected"}));

    bootloader.command({{"cmd", "fault"}, {"faults", QJsonObject{{"stall_after_blocks", QJsonValue::Null}}}});
    QVERIFY(!waitForEvent(bootloader, QStringLiteral("cancelled"), 5000).isEmpty());
    QVERIFY2(!leftItsBootloader(bootloader), "the unit was sent to its application");
    for (const auto &event : bootloader.events())
        QVERIFY2(!isEvent(event, QLatin1String("stored")), "the interrupted image was stored");

    service()->connectToDevice(canDevice(m_player->channel(), DeviceInfo::Orvo3ControlUnit));
    QVERIFY(waitForState(FirmwareUpdateService::Connected, ConnectTimeoutMs));
    const auto retried = stepStatesOfWrite(container(payload), 90000);
    QVERIFY2(service()->state() == FirmwareUpdateService::Finished, qPrintable(service()->errorString()));
    const auto stored = bootloader.waitFor(QStringLiteral("stored"), 0);
    QCOMPARE(QByteArray::fromHex(stored.value(QLatin1String("data")).toString().toLatin1()), payload);
}

// Closing the program while the tool sends the image ends the tool at once and says so,
// instead of waiting for the tool's own time limit.
void FirmwareUpdateServiceTest::closingWhileWritingEndsTheTool()
{
    BootloaderProcess bootloader;
    QVERIFY(!bootloader.startOnCan(m_player->channel(), besideUs(QStringLiteral("libcanlib.so"))).isEmpty());
    bootloader.command({{"cmd", "fault"}, {"faults", QJsonObject{{"stall_after_blocks", 1}}}});
    QVERIFY(bootloader.sync());
    auto closing = std::make_unique<FirmwareUpdateService>();
    closing->connectToDevice(canDevice(m_player->channel(), DeviceInfo::Orvo3ControlUnit));
    QTRY_COMPARE_WITH_TIMEOUT(closing->state(), FirmwareUpdateService::Connected, ConnectTimeoutMs);
    closing->writeFirmware(container(pattern(6 * 1024)));
    QVERIFY(!waitForEvent(bootloader, QStringLiteral("stalled"), 60000).isEmpty());

    QTest::ignoreMessage(QtWarningMsg, "Firmware update interrupted: the program is closing, the running tool was ended");
    RunClock closingTime;
    closingTime.start();
    closing.reset();
    QVERIFY2(closingTime.elapsed() < 5000, qPrintable(QString::number(closingTime.elapsed())));
    bootloader.command({{"cmd", "fault"}, {"faults", QJsonObject{{"stall_after_blocks", QJsonValue::Null}}}});
    QVERIFY(bootloader.sync());
}

void FirmwareUpdateServiceTest::safetyMonitorWrite()
{
    SafetyCpuProcess cpus;
    QVERIFY(!cpus.startOnCan(m_player->channel(), besideUs(QStringLiteral("libcanlib.so"))).isEmpty());
    service()->connectToDevice(canDevice(m_player->channel(), DeviceInfo::Orvo3SafetyMonitorA, DeviceInfo::SafetyMonitorA));
    QVERIFY(waitForState(FirmwareUpdateService::Connected, ConnectTimeoutMs));

    QByteArray image(4100, Qt::Uninitialized);
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 5);
    image[0] = 'A';
    QSignalSpy progress{service(), &FirmwareUpdateService::progressChanged};
    QSignalSpy intervals{service(), &FirmwareUpdateService::progressIntervalChanged};
    const auto states = stepStatesOfWrite(image, 60000);
    QVERIFY2(service()->state() == FirmwareUpdateService::Finished, qPrintable(service()->errorString()));
    QCOMPARE(states, (QStringList{"Connecting", "WritingMemory", "Finished"}));
    QVERIFY(intervals.contains(QVariantList{750}));
    QVERIFY(progress.contains(QVariantList{1.0}));
    const auto programmed = waitForEvent(cpus, QStringLiteral("programmed"), 5000);
    // The CPU takes whole 8-byte frames: the last one is padded.
    const auto stored = QByteArray::fromHex(programmed.value(QLatin1String("data")).toString().toLatin1());
    QCOMPARE(stored.size(), 4104);
    QCOMPARE(stored.left(image.size()), image);
}

void FirmwareUpdateServiceTest::safetyImageForTheOtherMonitorIsRefused()
{
    service()->connectToDevice(canDevice(m_player->channel(), DeviceInfo::Orvo3SafetyMonitorB, DeviceInfo::SafetyMonitorB));
    QVERIFY(waitForState(FirmwareUpdateService::Connected, ConnectTimeoutMs));
    QSignalSpy states{service(), &FirmwareUpdateService::stateChanged};
    const auto flashers = service()->findChildren<OrvoControl::Tools::SafetyFlasher *>().size();
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("data\\[0\\] == expectedFirmwareMarker.*'A'.*'B'")));
    service()->writeFirmware("A image for the other monitor");
    QCOMPARE(service()->state(), FirmwareUpdateService::Connected);
    QVERIFY(states.isEmpty());
    QCOMPARE(service()->findChildren<OrvoControl::Tools::SafetyFlasher *>().size(), flashers);
}

// A safety CPU that stops acknowledging half-way keeps its tool waiting; a disconnect then
// ends the tool and reports an interrupted update, and no late state of it follows.
void FirmwareUpdateServiceTest::disconnectWhileProgrammingSafetyCpuIsAnInterruptedUpdate()
{
    SafetyCpuProcess cpus;
    QVERIFY(!cpus.startOnCan(m_player->channel(), besideUs(QStringLiteral("libcanlib.so"))).isEmpty());
    cpus.command({{"cmd", "fault"}, {"faults", QJsonObject{{"ack_frames", 4}}}});
    QVERIFY(cpus.sync());
    service()->connectToDevice(canDevice(m_player->channel(), DeviceInfo::Orvo3SafetyMonitorA, DeviceInfo::SafetyMonitorA));
    QVERIFY(waitForState(FirmwareUpdateService::Connected, ConnectTimeoutMs));
    auto image = pattern(4096);
    image[0] = 'A';
    service()->writeFirmware(image);
    QVERIFY(waitForState(FirmwareUpdateService::WritingMemory, 30000));

    const auto expected = InterruptedText.arg(QStringLiteral("disconnected during the update"));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Error: ") + expected));
    QSignalSpy states{service(), &FirmwareUpdateService::stateChanged};
    QSignalSpy errors{service(), &FirmwareUpdateService::errorOccured};
    service()->disconnectFromDevice();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().toString(), expected);
    const auto flashers = service()->findChildren<OrvoControl::Tools::SafetyFlasher *>();
    QTRY_VERIFY_WITH_TIMEOUT(std::none_of(flashers.begin(), flashers.end(), [](auto flasher) { return flasher->isRunning(); }),
                             ConnectTimeoutMs);
    QCOMPARE(stateNames(states), (QStringList{"Error", "Disconnected"}));
    QVERIFY(cpus.sync());
    for (const auto &event : cpus.events())
        QVERIFY2(!isEvent(event, QLatin1String("programmed")), "the interrupted image was stored");
}

QTEST_GUILESS_MAIN(FirmwareUpdateServiceTest)
#include "tst_firmwareupdateservice.moc"
