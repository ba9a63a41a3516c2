// libFuzzer target: a user's demo data file, through the loader that checks and evaluates
// it, and the values it gives on the roads they take in the program: each simulated
// truck as the Bluetooth unit it advertises and the answers its mocked unit gives, each
// state as the client applies it to its readings and trouble codes, and the readings as
// the diagnostics report writes them. The input is the file.
#include "closedcloud.h"
#include "demodata.h"
#include "demodataloader_p.h"
#include "demostate.h"
#include "dtclistmodel.h"
#include "demodtcentry.h"
#include "demodtsentry.h"
#include "fuzzsupport.h"
#include "mockmessages.h"
#include "orvocontrol.h"
#include "rawdatamodel.h"
#include "simulatedtruck.h"

#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <cstdint>
#include <memory>

using namespace ValkornDevices::Demo;

namespace {

QString s_filePath;

// As the client applies a truck's state when the user chooses it: the trouble codes to its
// list, the readings to its model, a nested state after the states that hold it.
void applyStates(const QList<DemoState *> &states, OrvoControl::RawDataModel *readings,
                 OrvoControl::DtcListModel *troubleCodes)
{
    for (const auto state : states) {
        for (const auto value : state->demoValues()) {
            if (const auto troubleCode = qobject_cast<OrvoControl::Demo::DtcEntry *>(value))
                troubleCodes->updateEntry(troubleCode->entry());
            else if (const auto reading = qobject_cast<OrvoControl::Demo::DtsEntry *>(value))
                readings->updateEntry(reading->entry());
        }
        applyStates(state->childStates(), readings, troubleCodes);
    }
}

void useReadings(const OrvoControl::RawDataModel &model)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto index = model.index(row);
        for (const int role : {int(OrvoControl::RawDataModel::ValueRole), int(OrvoControl::RawDataModel::UnitRole),
                               int(OrvoControl::RawDataModel::DescriptionRole)})
            (void)model.data(index, role);
    }
    QByteArray report;
    QXmlStreamWriter writer{&report};
    model.serialize(&writer);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QTemporaryDir home;
    check(home.isValid());
    for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"})
        qputenv(variable, home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QVV_BLUETOOTH_DISABLED", "1");
    qputenv("VALKORN_CANBUS", "fuzz-demodata-" + QByteArray::number(QCoreApplication::applicationPid()));
    qunsetenv("QT_QTESTLIB_RUNNING");
    new QGuiApplication{*argc, *argv};
    QCoreApplication::setOrganizationName(QStringLiteral("Valkorn Fuzz"));
    QCoreApplication::setApplicationName(QStringLiteral("demodata"));
    QSettings settings;
    pointCloudAtClosedPort(settings);
    silenceLogging();
    // The modules a demo data file imports; no crash handler (no application id).
    check(OrvoControl::initialize(QString{}, nullptr));
    s_filePath = home.filePath(QStringLiteral("DemoData.qml"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    {
        QFile file{s_filePath};
        check(file.open(QFile::WriteOnly | QFile::Truncate));
        check(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    }

    DemoDataLoader loader;
    QStringList errors;
    const std::unique_ptr<DemoData> demoData{loader.load(s_filePath, &errors)};
    check(!demoData == !errors.isEmpty());
    if (!demoData)
        return 0;

    OrvoControl::RawDataModel readings;
    OrvoControl::DtcListModel troubleCodes;
    for (const auto truck : demoData->trucks()) {
        OrvoControl::RawDataModel mocked;
        OrvoControl::MockMessages::fillDataModel(&mocked, truck->deviceInfo());
        useReadings(mocked);
        applyStates(truck->states(), &readings, &troubleCodes);
    }
    useReadings(readings);
    return 0;
}
