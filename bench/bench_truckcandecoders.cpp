// Frames per second through each truck CAN decoder into its two signal models, on one core.
// The CAN monitor hands every frame of the bus to every decoder in the GUI thread, so a
// decoder should take well over 1,000,000 frames a second.

#include "canmessagedecoder.h"
#include "canmessagedecoderfactory.h"
#include "decodedcansignalmodel.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTextStream>

#include <ctime>
#include <memory>

namespace oc = OrvoControl;

namespace {

// At most this many frames, and about three seconds of CPU per decoder.
constexpr int Frames = 2000000;
constexpr double Seconds = 3.0;

double cpuSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return time.tv_sec + time.tv_nsec / 1e9;
}

// The table's messages with random payloads, in turn.
QVector<oc::CanMessage> framesOf(const QString &table)
{
    QFile file(QStringLiteral(VALKORN_DECODER_TABLES "/%1.json").arg(table));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonArray messages = QJsonDocument::fromJson(file.readAll()).object().value("messages").toArray();
    QVector<oc::CanMessage> frames;
    QRandomGenerator random(47);
    for (int round = 0; round < 64; ++round) {
        for (const QJsonValue &message : messages) {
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

void run(QTextStream &out, const QString &table, oc::CanMessageDecoder &decoder)
{
    const QVector<oc::CanMessage> frames = framesOf(table);
    if (frames.isEmpty()) {
        out << table << ": no table\n";
        return;
    }
    const double start = cpuSeconds();
    int decoded = 0;
    double seconds = 0;
    while (decoded < Frames && seconds < Seconds) {
        for (int i = 0; i < 1024; ++i, ++decoded) {
            oc::CanMessage frame = frames.at(decoded % frames.size());
            // One frame a millisecond, about a busy bus, so the cycle statistics keep their usual window.
            frame.timestamp = oc::Can::KvaserClock::time_point(oc::Can::KvaserClock::duration(decoded * 1000LL));
            decoder.decodeMessage(frame);
        }
        seconds = cpuSeconds() - start;
    }
    out << decoder.name() << ": " << qRound64(decoded / seconds) << " frames/s per core ("
        << decoder.oemInterpretedModel()->rowCount() << " + " << decoder.valkornInterpretedModel()->rowCount()
        << " signals)\n";
    out.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    // Random payloads give the axle-weight messages selectors without an axle, each a warning.
    QLoggingCategory::setFilterRules(QStringLiteral("valkorn.can.decoder.*.warning=false"));
    QObject owner;
    for (oc::CanMessageDecoder *const decoder : oc::createCanMessageDecoders(&owner)) {
        // The table is named after the display name, as the generator requires.
        run(out, decoder->name().toLower(), *decoder);
    }
    return 0;
}
