// Loads a structure file and prints every sensor and known issue it registers, with key,
// label, unit, value text, status, blocking and availability, and every feature and function
// with what blocks it now, its instructions and manual tests, after each step of readings:
//
//     vehiclemodelconsole [--recording FILE [--repeat N]] [--device mock:ADDRESS [--orvo3] [--cycles N]]
//                         [--record FILE] STRUCTURE.qml
//
// --recording feeds the steps of a recorded query cycle straight into the client's raw-data
// model; --device connects the client to a mocked control unit and prints after each of
// its query cycles (--record then writes the readings of the last cycle as a recording).
// --repeat feeds the recording N times and prints the model only after the last round.
//
// A recording holds "step NAME" lines, each followed by the readings of that step, one a
// line with tab-separated columns: entry id (hexadecimal), kind, value and unit (optional):
//     bool 1 | int -3 | uint 7 | double 27.5 | text Any text | sensor analog:12.5 |
//     sensor digitalplus:1 | motorbridge on:420 | powerport 0x80:12 | port 2:23.5 |
//     enum:OrvoControl::Protocol::EmergencyState::Value 1
// A line "dtc MODULE ERROR active|inactive" (tab-separated) gives a row of the trouble-code
// list; the rows of a step replace the list, and "dtc none" empties it.
// Blank lines and lines starting with '#' are skipped.
#include "blockingcondition.h"
#include "digitalinputoutputentry.h"
#include "dtclistmodel.h"
#include "dtsclient.h"
#include "feature.h"
#include "function.h"
#include "instructions.h"
#include "knownissue.h"
#include "manualtest.h"
#include "motorbridgeentry.h"
#include "orvocontrol.h"
#include "powerportentry.h"
#include "protocol.h"
#include "rawdatamodel.h"
#include "sensor.h"
#include "sensorentry.h"
#include "vehiclemodel.h"

#include "simulatedtruck.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTextStream>

#include <cstdio>
#include <malloc.h>
#include <memory>
#include <optional>

using OrvoControl::DtcEntry;
using OrvoControl::DtsClient;
using OrvoControl::Feature;
using OrvoControl::Function;
using OrvoControl::KnownIssue;
using OrvoControl::RawDataEntry;
using OrvoControl::Sensor;
using OrvoControl::VehicleModel;
using OrvoControl::Protocol::EntryId;

namespace {

// One stream for the whole program, made on first use, so all results share one buffer and keep
// their order. Qt::endl ends the lines and flushes them.
QTextStream &out()
{
    static QTextStream stream{stdout};
    return stream;
}

// Messages and measurements go here, which leaves stdout to the printed model and makes two runs
// easy to compare.
QTextStream &err()
{
    static QTextStream stream{stderr};
    return stream;
}

// The enumeration has to be known to the meta-object system, as QMetaEnum::fromType demands. A
// value without a key gives a null pointer.
template<class Enum>
const char *enumKey(Enum value)
{
    return QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value));
}

// Keys made from an object's address change from run to run; they are printed as what
// they are.
QString printableKey(const QString &key)
{
    return key.startsWith(QLatin1String("__")) ? QStringLiteral("(no id)") : key;
}

// Keeps each printed record on one line. The text is taken by value because replace() changes it
// in place.
QString escaped(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

// Joins the texts of a list of objects. An empty list prints as "-", so the column is never blank,
// and a null entry prints as "(null)" without reaching the callable.
template<class T, class Text>
QString joined(const QList<T *> &objects, Text text)
{
    QStringList texts;
    for (const auto object : objects)
        texts.append(object ? escaped(text(object)) : QStringLiteral("(null)"));
    return texts.isEmpty() ? QStringLiteral("-") : texts.join(QLatin1String(", "));
}

// Prints first what blocks the function at this moment and then, on the last line, the full lists
// of blocking sensors and issues. Both use the same label lambdas, so the two can be compared by
// eye. The function and its instructions must not be null.
void printFunction(Function *function)
{
    const auto sensorText = [](const Sensor *sensor) { return sensor->label(); };
    const auto issueText = [](const KnownIssue *issue) { return issue->label(); };
    out() << "    function " << escaped(function->title()) << " [" << QMetaEnum::fromType<OrvoControl::Protocol::RemoteControl::Buttons>().valueToKey(function->button())
          << "] | "
          << (function->isCurrentlyBlocked() ? "blocked" : "free") << " | power take-off "
          << (function->powerTakeOffRequired() ? "required" : "not required") << Qt::endl;
    out() << "      conditions: "
          << joined(function->currentlyBlockingConditions(),
                    [](const OrvoControl::BlockingCondition *condition) { return condition->description(); })
          << Qt::endl;
    out() << "      sensors: " << joined(function->currentlyBlockingSensors(), sensorText) << Qt::endl;
    out() << "      issues: " << joined(function->currentlyBlockingIssues(), issueText) << Qt::endl;
    out() << "      instructions: " << escaped(function->instructions()->text()) << Qt::endl;
    out() << "      manual tests: "
          << joined(function->manualTests(), [](const OrvoControl::ManualTest *test) { return test->title(); })
          << Qt::endl;
    // Each object once, however many changes came before.
    out() << "      collected: " << joined(function->blockingSensors(), sensorText) << " / "
          << joined(function->blockingIssues(), issueText) << Qt::endl;
}

void printFeature(Feature *feature)
{
    out() << "  feature " << escaped(feature->label()) << " | "
          << (feature->isCurrentlyBlocked() ? "blocked" : "free") << " | power take-off "
          << (feature->powerTakeOffRequired() ? "required" : "not required") << " | icon "
          << feature->iconSource().toString() << Qt::endl;
    for (const auto function : feature->functions())
        printFunction(function);
}

// Prints the sensors, the known issues and then the features with their functions. The const_cast
// is there to call the two map accessors on a const model; the maps are only read.
void printModel(const VehicleModel *model)
{
    const auto sensors = const_cast<VehicleModel *>(model)->sensors();
    for (const auto &mapKey : sensors->keys()) {
        // The map holds objects as QVariant. A value that is no Sensor becomes null in the cast
        // and is passed over.
        const auto sensor = qobject_cast<Sensor *>(sensors->value(mapKey).value<QObject *>());
        if (!sensor)
            continue;
        out() << "  sensor " << printableKey(mapKey) << " [" << sensor->key() << "] " << escaped(sensor->label())
              << " | unit " << sensor->unit() << " | " << escaped(sensor->valueText()) << " | "
              << enumKey(sensor->status()) << " | " << (sensor->blocking() ? "blocking" : "free") << " | "
              << (sensor->available() ? "available" : "unavailable") << Qt::endl;
    }
    const auto issues = const_cast<VehicleModel *>(model)->knownIssues();
    for (const auto &mapKey : issues->keys()) {
        const auto issue = qobject_cast<KnownIssue *>(issues->value(mapKey).value<QObject *>());
        if (!issue)
            continue;
        out() << "  issue " << printableKey(mapKey) << " #" << issue->rank() << ' ' << escaped(issue->label()) << " | "
              << enumKey(issue->status()) << (issue->dtcPresent() ? " | code present" : "") << Qt::endl;
    }
    for (const auto feature : model->features())
        printFeature(feature);
}

// Splits at the first colon: "analog:12.5" gives the configuration "analog" and the value 12.5.
// For the two digital kinds a number other than 0 means on. The result is empty only for an
// unknown configuration.
std::optional<OrvoControl::Protocol::SensorEntry> parseSensor(const QString &text)
{
    using OrvoControl::Protocol::SensorEntry;
    const auto config = text.section(QLatin1Char(':'), 0, 0);
    const auto value = text.section(QLatin1Char(':'), 1);
    if (config == QLatin1String("analog"))
        return SensorEntry{SensorEntry::Analog, value.toDouble()};
    if (config == QLatin1String("digitalplus"))
        return SensorEntry{SensorEntry::DigitalPlus, value.toInt() != 0};
    if (config == QLatin1String("digitalminus"))
        return SensorEntry{SensorEntry::DigitalMinus, value.toInt() != 0};
    // This is a present, default-constructed entry and not the empty optional, so parseValue
    // accepts "none" as a reading.
    if (config == QLatin1String("none"))
        return SensorEntry{};
    return {};
}

// Builds the typed value for the kind column of a recording, the counterpart of recordingLine. The
// variant must hold the protocol type itself, because readers of the model ask for that type. An
// empty result makes readRecording refuse the line.
std::optional<QVariant> parseValue(const QString &kind, const QString &text)
{
    using OrvoControl::Protocol::MotorBridgeEntry;
    bool ok = true;
    if (kind == QLatin1String("bool"))
        return QVariant{text == QLatin1String("1") || text == QLatin1String("true")};
    if (kind == QLatin1String("int"))
        return QVariant{text.toInt(&ok)};
    if (kind == QLatin1String("uint"))
        return QVariant{text.toUInt(&ok)};
    if (kind == QLatin1String("double"))
        return QVariant{text.toDouble(&ok)};
    if (kind == QLatin1String("text"))
        return QVariant{text};
    if (kind == QLatin1String("sensor")) {
        if (const auto sensor = parseSensor(text))
            return QVariant::fromValue(*sensor);
        return {};
    }
    if (kind == QLatin1String("motorbridge")) {
        // "on:420" gives the power status On and the current 420.
        const auto power = text.section(QLatin1Char(':'), 0, 0) == QLatin1String("on") ? MotorBridgeEntry::On
                                                                                          : MotorBridgeEntry::Off;
        return QVariant::fromValue(MotorBridgeEntry{{}, power, text.section(QLatin1Char(':'), 1).toInt(&ok)});
    }
    if (kind == QLatin1String("powerport")) {
        bool high = false;
        bool low = false;
        // Base 0 lets the prefix choose the notation, so "0x80:12" gives 128 and 12. This fits
        // recordingLine, which writes the first byte in hexadecimal and the second in decimal.
        const auto d0 = text.section(QLatin1Char(':'), 0, 0).toUInt(&high, 0);
        const auto d1 = text.section(QLatin1Char(':'), 1).toUInt(&low, 0);
        // Both numbers must fit a byte before the casts below, which would otherwise cut them:
        // 0x180 would turn into 0x80.
        if (!high || !low || d0 > 0xFF || d1 > 0xFF)
            return {};
        return QVariant::fromValue(OrvoControl::Protocol::PowerPortEntry{static_cast<quint8>(d0), static_cast<quint8>(d1)});
    }
    if (kind == QLatin1String("port")) {
        using OrvoControl::Protocol::DigitalOutputStatus;
        const auto status = text.section(QLatin1Char(':'), 0, 0).toInt(&ok);
        // The number is checked against the first and last status before it is cast to the
        // enumeration. "2:23.5" gives status 2 and 23.5 as the voltage.
        if (!ok || status < DigitalOutputStatus::Floating || status > DigitalOutputStatus::Error)
            return {};
        return QVariant::fromValue(OrvoControl::Protocol::DigitalInputOutputEntry{
                static_cast<DigitalOutputStatus::Value>(status), text.section(QLatin1Char(':'), 1).toDouble(&ok)});
    }
    if (kind.startsWith(QLatin1String("enum:"))) {
        // Cuts the five characters of "enum:" and looks the rest up by its registered name. The
        // result is 0 when no type of that name is registered with the meta-type system.
        const auto type = QMetaType::type(kind.mid(5).toLatin1().constData());
        const auto number = text.toInt(&ok);
        // The test for an enumeration is needed because the variant below is built from the memory
        // of an int. Any other type would take those bytes for an object of its own.
        if (!type || !ok || !QMetaType::typeFlags(type).testFlag(QMetaType::IsEnumeration))
            return {};
        // The variant copies as many bytes as the type has. An enumeration narrower than int gets
        // the first bytes of the number, which are the low-order ones on a little-endian machine.
        return QVariant{type, &number};
    }
    return {};
}

// One step of a recording. Its readings reach the raw-data model in a single update, and a step
// without a "dtc" line leaves the trouble codes as earlier steps set them.
struct Step
{
    QString name;
    QVector<RawDataEntry> entries;
    // Replaces the trouble-code list when set.
    std::optional<QVector<DtcEntry>> troubleCodes;
};

// A row of the trouble-code list from the columns after "dtc"; false when they are not one.
bool readTroubleCode(const QStringList &columns, Step *step)
{
    // The first "dtc" line of a step creates the list. A step with just "dtc none" therefore has a
    // list that is set but empty, which clears the client's codes, unlike a list that is not set.
    if (!step->troubleCodes)
        step->troubleCodes.emplace();
    if (columns.size() == 2 && columns.at(1) == QLatin1String("none"))
        return true;
    bool moduleOk = false;
    bool errorOk = false;
    // value() gives an empty string for a missing column, whose conversion fails, so these lines
    // need no size check before them.
    const auto module = columns.value(1).toInt(&moduleOk);
    const auto error = columns.value(2).toInt(&errorOk);
    const auto state = columns.value(3);
    if (columns.size() != 4 || !moduleOk || !errorOk || error < 0
        || (state != QLatin1String("active") && state != QLatin1String("inactive")))
        return false;
    // The recording has no column for the last field, so each row gets 1 there.
    step->troubleCodes->append({state == QLatin1String("active"), module, error, 1});
    return true;
}

// The steps of a recording; empty with a message on stderr when a line cannot be read.
std::optional<QVector<Step>> readRecording(const QString &path)
{
    QFile file{path};
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        err() << "Cannot read " << path << ": " << file.errorString() << Qt::endl;
        return {};
    }
    QVector<Step> steps;
    // Blank lines and comment lines are counted too, so the number in a message is the line's
    // number in an editor.
    int lineNumber = 0;
    while (!file.atEnd()) {
        const auto line = QString::fromUtf8(file.readLine()).trimmed();
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1String("step "))) {
            // Cuts the five characters of "step ". The trouble codes are not given here and so
            // stay unset until a "dtc" line follows.
            steps.append({line.mid(5), {}});
            continue;
        }
        const auto columns = line.split(QLatin1Char('\t'));
        if (columns.first() == QLatin1String("dtc")) {
            // A line before the first step has nowhere to go and is refused. The empty test must
            // come first, since last() needs a step to exist.
            if (steps.isEmpty() || !readTroubleCode(columns, &steps.last())) {
                err() << path << ':' << lineNumber << ": cannot read \"" << line << '"' << Qt::endl;
                return {};
            }
            continue;
        }
        bool ok = false;
        const auto id = columns.value(0).toUInt(&ok, 16);
        // The kind and value columns are required, while the unit may be missing. With fewer than
        // three columns nothing is parsed and the line is refused below.
        const auto value = columns.size() >= 3 ? parseValue(columns.at(1), columns.at(2)) : std::nullopt;
        if (!ok || !value || steps.isEmpty()) {
            err() << path << ':' << lineNumber << ": cannot read \"" << line << '"' << Qt::endl;
            return {};
        }
        // Ids are hexadecimal, so the column "10" is entry 16. Without a fourth column the unit is
        // empty.
        steps.last().entries.append({static_cast<EntryId::Value>(id), *value, columns.value(3)});
    }
    return steps;
}

// Enumerations of the protocol have several underlying types.
int enumerationValue(const QVariant &value)
{
    // Reads the raw bytes of the value, with a width that follows the type's size; other sizes
    // than 1 and 2 are read as four bytes. The reading is signed, so a one-byte value of 200 comes
    // out as -56. On a little-endian machine parseValue stores the same low byte 0xC8 again, and
    // the value survives the round trip.
    const auto data = value.constData();
    switch (QMetaType::sizeOf(value.userType())) {
    case 1:
        return *static_cast<const qint8 *>(data);
    case 2:
        return *static_cast<const qint16 *>(data);
    default:
        return *static_cast<const qint32 *>(data);
    }
}

// The readings in the recording's format; kinds it does not know are left out.
QString recordingLine(const RawDataEntry &entry)
{
    using OrvoControl::Protocol::MotorBridgeEntry;
    using OrvoControl::Protocol::SensorEntry;
    // The kind follows from the type stored in the variant. Narrow integers are widened, so a
    // short is written as "int" and comes back as an int; a float likewise comes back as a double.
    const auto value = entry.variant();
    const auto type = value.userType();
    QString kind;
    QString text;
    if (type == QMetaType::Bool) {
        kind = QStringLiteral("bool");
        text = value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    } else if (type == QMetaType::Int || type == QMetaType::Short || type == QMetaType::SChar) {
        kind = QStringLiteral("int");
        text = QString::number(value.toInt());
    } else if (type == QMetaType::UInt || type == QMetaType::UShort || type == QMetaType::UChar) {
        kind = QStringLiteral("uint");
        text = QString::number(value.toUInt());
    } else if (type == QMetaType::Double || type == QMetaType::Float) {
        kind = QStringLiteral("double");
        // 17 significant digits are enough to give the same double again when the text is read.
        text = QString::number(value.toDouble(), 'g', 17);
    } else if (type == QMetaType::QString) {
        kind = QStringLiteral("text");
        // Tabs separate the columns and a line break ends the record, so simplified() turns each
        // run of white space into one space. Such a text does not come back letter for letter.
        text = value.toString().simplified();
    } else if (type == qMetaTypeId<SensorEntry>()) {
        const auto sensor = value.value<SensorEntry>();
        // Indexed by the sensor's configuration, so the names must stay in the order of those
        // enumeration values. The range check below comes before the lookup.
        static const char *const configs[] = {"none", "analog", "digitalplus", "digitalminus"};
        if (sensor.config() < 0 || sensor.config() > SensorEntry::DigitalMinus)
            return {};
        kind = QStringLiteral("sensor");
        // An analog value is written as a number and the others as 1 or 0. A "none" entry gets a
        // number as well, which parseSensor ignores.
        text = QLatin1String(configs[sensor.config()]) + QLatin1Char(':')
                + (sensor.config() == SensorEntry::Analog ? QString::number(sensor.value().toDouble(), 'g', 17)
                                                          : QString::number(sensor.value().toBool() ? 1 : 0));
    } else if (type == qMetaTypeId<MotorBridgeEntry>()) {
        const auto bridge = value.value<MotorBridgeEntry>();
        kind = QStringLiteral("motorbridge");
        text = (bridge.powerStatus() == MotorBridgeEntry::On ? QStringLiteral("on:") : QStringLiteral("off:"))
                + QString::number(bridge.current());
    } else if (type == qMetaTypeId<OrvoControl::Protocol::PowerPortEntry>()) {
        const auto port = value.value<OrvoControl::Protocol::PowerPortEntry>();
        kind = QStringLiteral("powerport");
        // The bytes 10 and 12 give "0x0a:12", which parseValue reads back as the same pair.
        text = QStringLiteral("0x%1:%2").arg(port.d0(), 2, 16, QLatin1Char('0')).arg(port.d1());
    } else if (type == qMetaTypeId<OrvoControl::Protocol::DigitalInputOutputEntry>()) {
        const auto port = value.value<OrvoControl::Protocol::DigitalInputOutputEntry>();
        kind = QStringLiteral("port");
        text = QString::number(port.status()) + QLatin1Char(':') + QString::number(port.voltage(), 'g', 17);
    } else if (QMetaType::typeFlags(type).testFlag(QMetaType::IsEnumeration)) {
        // The registered type name is written out, since parseValue finds the type again by that
        // name.
        kind = QStringLiteral("enum:") + QLatin1String(QMetaType::typeName(type));
        text = QString::number(enumerationValue(value));
    } else {
        // The empty line tells writeRecording to leave this entry out.
        return {};
    }
    // The three texts go in with one arg() call, so a "%4" inside a reading's text is not taken
    // for a placeholder. trimmed() drops the last tab when there is no unit: entry 0x1f with the
    // double 27.5 becomes the columns 1f, double and 27.5.
    return QStringLiteral("%1\t%2\t%3\t%4").arg(entry.id(), 0, 16).arg(kind, text, entry.unit()).trimmed();
}

// Writes the model's present readings as a single step that readRecording can load; trouble codes
// are not written. It returns false when the file cannot be opened.
bool writeRecording(const QString &path, const OrvoControl::RawDataModel *model)
{
    QFile file{path};
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        err() << "Cannot write " << path << ": " << file.errorString() << Qt::endl;
        return false;
    }
    // Declared after the file so that it is destroyed first: its destructor flushes the buffered
    // text while the file is still open.
    QTextStream stream{&file};
    // Readings need a step before them, or readRecording refuses the file.
    stream << "step recorded cycle\n";
    for (int row = 0; row < model->rowCount(); ++row) {
        // entry() takes an entry id and not a row, so the row is first translated through the
        // model's id role.
        const auto entry = model->entry(model->index(row).data(OrvoControl::RawDataModel::EntryIdRole).toInt());
        if (entry.isNull())
            continue;
        if (const auto line = recordingLine(entry); !line.isEmpty())
            stream << line << '\n';
    }
    return true;
}

// Builds a simulated truck from "mock:ADDRESS" and returns its device information. The result is
// empty when the prefix is missing or the address does not lead to a mocked device.
std::optional<ValkornDevices::DeviceInfo> mockedDevice(const QString &text, bool orvo3)
{
    if (!text.startsWith(QLatin1String("mock:")))
        return {};
    ValkornDevices::Demo::SimulatedTruck truck;
    truck.setAddress(text.mid(5));
    truck.setLicensePlate(QStringLiteral("Simulated"));
    truck.setEquipmentId(QStringLiteral("vehicle model"));
    truck.setControllerType(orvo3 ? ValkornDevices::DeviceInfo::Orvo3ControlUnit : ValkornDevices::DeviceInfo::Orvo2ControlUnit);
    truck.setStructureId(ValkornDevices::DeviceInfo::SkipHandler);
    const auto device = truck.deviceInfo();
    // The address decides whether the device counts as mocked. Without this test another address
    // would be handed to the client as if it were a real unit.
    if (!device.mockupFlags().testFlag(ValkornDevices::DeviceInfo::IsMocked))
        return {};
    return device;
}

// Puts a step into the client's own models without any connection. The readings go first and the
// trouble codes after them, and a set but empty list clears the codes.
void feedStep(const Step &step)
{
    DtsClient::get()->dataModel()->updateEntries(step.entries);
    if (step.troubleCodes)
        DtsClient::get()->dtcList()->setEntries(*step.troubleCodes);
}

// With one round the model is printed after each step. With more, the steps run without printing
// and the model is printed once at the end, after the heap has been measured.
int runRecording(const VehicleModel *model, const QVector<Step> &steps, int rounds)
{
    if (rounds > 1) {
        // The heap in use after the first round against after the last: what a round leaves
        // behind shows as growth.
        size_t firstRound = 0;
        for (int round = 0; round < rounds; ++round) {
            for (const auto &step : steps)
                feedStep(step);
            // The first round is the baseline, so what is allocated just once, on first use, does
            // not count as growth.
            if (round == 0)
                firstRound = mallinfo2().uordblks;
        }
        // Both numbers are made signed before subtracting, because the heap can also shrink: 1000
        // bytes after 1200 must give -200 and not wrap around.
        const auto growth = static_cast<qint64>(mallinfo2().uordblks) - static_cast<qint64>(firstRound);
        err() << "heap growth after the first round: " << growth << " bytes" << Qt::endl;
        out() << "after " << rounds << " rounds" << Qt::endl;
        printModel(model);
        return 0;
    }
    for (const auto &step : steps) {
        feedStep(step);
        out() << "step " << step.name << ": " << step.entries.size() << " reading(s)";
        if (step.troubleCodes)
            out() << ", " << step.troubleCodes->size() << " trouble code(s)";
        out() << Qt::endl;
        printModel(model);
    }
    return 0;
}

// Runs the client through its signals: ready starts the first query cycle, each finished cycle
// prints the model and starts the next or stops the client, and the return to the initial state
// ends the event loop with the exit code.
int runDevice(const VehicleModel *model, const ValkornDevices::DeviceInfo &device, int cycles, const QString &recordPath)
{
    const auto client = DtsClient::get();
    // The lambdas below hold these locals and the parameters by reference, which works because the
    // event loop runs inside this function.
    int cycle = 0;
    int exitCode = 0;
    QObject::connect(client, &DtsClient::clientReady, client, &DtsClient::queryAllData);
    // An error is only noted here. The loop ends when the client gets back to its initial state,
    // and the code set here then becomes the program's result.
    QObject::connect(client, &DtsClient::communicationError, client, [&exitCode](const QString &error) {
        err() << "error: " << error << Qt::endl;
        exitCode = 1;
    });
    QObject::connect(client, &DtsClient::queryAllDone, client, [&] {
        ++cycle;
        out() << "cycle " << cycle << Qt::endl;
        printModel(model);
        // With two cycles, the first ends with 1 < 2 and queries again; the second ends with 2 and
        // goes on to the recording and the stop.
        if (cycle < cycles) {
            client->queryAllData();
            return;
        }
        // Written before the client is stopped, so the file holds the readings as the last cycle
        // left them. A failed write changes the exit code but still lets the client stop in order.
        if (!recordPath.isEmpty() && !writeRecording(recordPath, client->dataModel()))
            exitCode = 1;
        client->stopClient();
    });
    QObject::connect(client, &DtsClient::stateChanged, client, [&exitCode](DtsClient::State state) {
        if (state == DtsClient::StateInitial)
            QCoreApplication::exit(exitCode);
    });
    // The client is started after all connections are made, so no early state change or error goes
    // unseen.
    client->startClient(device, OrvoControl::Protocol::SessionType::Diagnostics);
    return QCoreApplication::exec();
}

} // namespace

// Exit code 2 stands for arguments that cannot be used and 1 for a failure while loading or
// running.
int main(int argc, char *argv[])
{
    // Nothing is shown; the structure file only needs the QML engine.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The constructor picks the platform plug-in from the environment, so the variable has to be
    // set before this line.
    QGuiApplication application{argc, argv};
    QCoreApplication::setOrganizationName(QStringLiteral("Q.V.Valkorn"));
    QCoreApplication::setApplicationName(QStringLiteral("vehiclemodelconsole"));
    // Value texts in the same notation on every machine.
    QLocale::setDefault(QLocale::c());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prints the objects of a structure file as readings arrive."));
    parser.addHelpOption();
    const QCommandLineOption recordingOption{QStringLiteral("recording"), QStringLiteral("Feed the steps of FILE."),
                                             QStringLiteral("FILE")};
    const QCommandLineOption deviceOption{QStringLiteral("device"), QStringLiteral("Connect to mock:ADDRESS."),
                                          QStringLiteral("DEVICE")};
    const QCommandLineOption orvo3Option{QStringLiteral("orvo3"), QStringLiteral("The mocked unit is an Orvo3 unit.")};
    const QCommandLineOption cyclesOption{QStringLiteral("cycles"), QStringLiteral("Query cycles of the device."),
                                          QStringLiteral("N"), QStringLiteral("1")};
    const QCommandLineOption repeatOption{QStringLiteral("repeat"),
                                          QStringLiteral("Feed the recording N times, print after the last."),
                                          QStringLiteral("N"), QStringLiteral("1")};
    const QCommandLineOption recordOption{QStringLiteral("record"),
                                          QStringLiteral("Write the device's readings to FILE as a recording."),
                                          QStringLiteral("FILE")};
    // Options of the other mode are accepted and have no effect: --repeat is read only with
    // --recording, and --orvo3, --cycles and --record only with --device.
    parser.addOptions({recordingOption, repeatOption, deviceOption, orvo3Option, cyclesOption, recordOption});
    parser.addPositionalArgument(QStringLiteral("structure"), QStringLiteral("The structure file (QML)."));
    parser.process(application);

    const auto arguments = parser.positionalArguments();
    // The two isSet() results are equal when both options are given or neither is, so this lets
    // exactly one of them through.
    if (arguments.size() != 1 || parser.isSet(recordingOption) == parser.isSet(deviceOption)) {
        err() << "Give one structure file and either --recording FILE or --device mock:ADDRESS" << Qt::endl;
        return 2;
    }

    // Declared before the component and the model, so it is destroyed after them.
    QQmlEngine engine;
    if (!OrvoControl::initialize({}, &engine)) {
        err() << "Could not start the core library" << Qt::endl;
        return 1;
    }

    QQmlComponent component{&engine, QUrl::fromLocalFile(arguments.first())};
    // create() gives null when the file cannot be loaded, and the cast below gives null for a root
    // of another type, so one test covers both cases.
    std::unique_ptr<QObject> root{component.create()};
    const auto model = qobject_cast<VehicleModel *>(root.get());
    if (!model) {
        err() << "Not a structure file: " << arguments.first() << ' ' << component.errorString() << Qt::endl;
        return 1;
    }
    out() << "loaded" << Qt::endl;
    // Shows the state before any reading has arrived, as a baseline for the steps or cycles that
    // follow.
    printModel(model);

    if (parser.isSet(recordingOption)) {
        const auto steps = readRecording(parser.value(recordingOption));
        // An unreadable recording has already been reported, so only the exit code is left to
        // give. A repeat count of 0, a negative one or one that is no number counts as 1.
        return steps ? runRecording(model, *steps, qMax(1, parser.value(repeatOption).toInt())) : 1;
    }
    const auto device = mockedDevice(parser.value(deviceOption), parser.isSet(orvo3Option));
    if (!device) {
        err() << "Not a mocked device: " << parser.value(deviceOption) << Qt::endl;
        return 2;
    }
    // The cycle count has a floor of 1 as well, and without --record the path is empty, so no file
    // is written.
    return runDevice(model, *device, qMax(1, parser.value(cyclesOption).toInt()), parser.value(recordOption));
}
