// How fast CAN frames travel the CAN monitor's frame path in the GUI thread: from a frame
// of a watched channel through the message model (row update), the view of the connected
// device's channel and every truck decoder of the CAN monitor service into their signal
// models. The frames are those of the generated decoders' tables with random payloads,
// one a millisecond on the interface clock, on the connected channel. Apart from that, the
// rate at which the CAN-monitor wrapper parses the tool's output lines.
//
// Figures: frames per second per core (CPU time of this process) for the whole path, for
// the message model alone (no device connected) and for the model with the view but no
// decoder, and lines per second for the parser.
#include "canmessagemodel.h"
#include "canmonitorservice.h"
#include "canmonitorwrapper.h"
#include "deviceinfo.h"
#include "filteredcanmessagemodel.h"
#include "productaddress.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTextStream>
#include <QVector>

#include <ctime>

namespace oc = OrvoControl;

namespace {

constexpr int Frames = 2000000;
constexpr double Seconds = 3.0;

double cpuSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return time.tv_sec + time.tv_nsec / 1e9;
}

QVector<oc::CanMessage> tableFrames()
{
    QVector<oc::CanMessage> frames;
    QRandomGenerator random(45);
    for (const char *table : {"daf", "daimler", "iveco", "man", "man2020", "scania", "scania2017", "volvorenault",
                              "volvorenault_v3"}) {
        QFile file(QStringLiteral(VALKORN_DECODER_TABLES "/%1.json").arg(QLatin1String(table)));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const auto messages = QJsonDocument::fromJson(file.readAll()).object().value("messages").toArray();
        for (const auto &message : messages) {
            oc::CanMessage frame;
            frame.messageId = message.toObject().value("id").toString().toUInt(nullptr, 16);
            frame.data.resize(8);
            for (char &byte : frame.data)
                byte = static_cast<char>(random.bounded(256));
            frames.append(frame);
        }
    }
    return frames;
}

// Runs on across the measurements, since the signal models skip older values.
qint64 s_clockUs = 0;

double framesPerSecond(oc::CanMessageModel &model, const QVector<oc::CanMessage> &frames)
{
    const double start = cpuSeconds();
    int sent = 0;
    double seconds = 0;
    while (sent < Frames && seconds < Seconds) {
        for (int i = 0; i < 1024; ++i, ++sent) {
            const auto &frame = frames.at(sent % frames.size());
            s_clockUs += 1000;
            model.addMessage(0, oc::Can::KvaserClock::time_point{oc::Can::KvaserClock::duration{s_clockUs}},
                             frame.messageId, frame.data);
        }
        seconds = cpuSeconds() - start;
    }
    return sent / seconds;
}

double linesPerSecond()
{
    oc::Tools::CanMonitor monitor{0};
    int received = 0;
    QObject::connect(&monitor, &oc::Tools::CanMonitor::messageReceived, [&received] { ++received; });
    const QByteArray line =
        R"({"deviceTimeUs":1234567890,"message":{"data":"11 22 33 44 55 66 77 88","flag":4,"id":419361024},"status":0})"
        "\n";
    const double start = cpuSeconds();
    int parsed = 0;
    double seconds = 0;
    while (parsed < Frames && seconds < Seconds) {
        for (int i = 0; i < 1024; ++i, ++parsed)
            monitor.handleLine(line);
        seconds = cpuSeconds() - start;
    }
    return received == parsed ? parsed / seconds : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    // Random payloads give the axle-weight messages selectors without an axle, each a warning.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\nvalkorn.can.decoder.*.warning=false"));
    QTextStream out(stdout);

    const auto frames = tableFrames();
    if (frames.isEmpty()) {
        out << "no decoder tables in " << VALKORN_DECODER_TABLES << "\n";
        return 1;
    }
    const auto service = oc::CanMonitorService::get();
    service->setLoggingEnabled(false);
    const auto trucks = service->decoders().size() - 1;

    const auto device = ValkornDevices::DeviceInfo::forCanChannel(
        ValkornDevices::ProductAddress{7330130000001, 1, 0}, ValkornDevices::DeviceInfo::Orvo3ControlUnit,
        ValkornDevices::DeviceInfo::CanViewerProtocol, ValkornDevices::DeviceInfo::CanInterface,
        ValkornDevices::DeviceInfo::KvaserVendor, {}, {}, {});
    const double modelAlone = framesPerSecond(*service->model(), frames);
    double withView = 0;
    {
        oc::CanMessageModel model;
        oc::FilteredCanMessageModel view;
        view.setBaseModel(&model);
        view.setFilterDeviceId(device);
        int emitted = 0;
        QObject::connect(&view, &oc::FilteredCanMessageModel::newMessageAvailable, [&emitted] { ++emitted; });
        withView = framesPerSecond(model, frames);
    }
    service->connectToDevice(device);
    const double wholePath = framesPerSecond(*service->model(), frames);
    const double lines = linesPerSecond();

    out << frames.size() << " distinct frames, " << service->model()->rowCount() << " rows, " << trucks
        << " truck decoders\n";
    out << "message model alone: " << qRound64(modelAlone) << " frames/s per core\n";
    out << "model and view, no decoder: " << qRound64(withView) << " frames/s per core\n";
    out << "model, view and " << trucks << " decoders: " << qRound64(wholePath) << " frames/s per core ("
        << QString::number(modelAlone / wholePath, 'f', 1) << " times the model's cost)\n";
    out << "tool line parsing: " << qRound64(lines) << " lines/s per core\n";
    return 0;
}
