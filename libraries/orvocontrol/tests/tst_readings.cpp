// The raw-data model, the trouble-code list and their XML.
#include "answercorpus.h"
#include "messagerecorder.h"
#include "customentry.h"
#include "diagnosticmessage.h"
#include "dtclistmodel.h"
#include "motorbridgeentry.h"
#include "powerportentry.h"
#include "protocolenums.h"
#include "profilingentry.h"
#include "rawdatamodel.h"
#include "sensorentry.h"
#include "bodytype.h"
#include "connecteddevicesentry.h"
#include "digitalinputoutputentry.h"
#include "stateenums.h"

#include <QBluetoothAddress>

#include <QBuffer>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <ctime>

using namespace OrvoControl;
using namespace OrvoControl::Protocol;

// Drives a raw-data model and a trouble-code list with single entries and with recorded answers,
// then checks their rows, signals and XML. A log attached to a model turns its signals into text
// lines, so one comparison covers content and order. For the report, answer bytes pass through the
// message parsers into both models, both write into one document, and the bytes are compared with
// a fixture. Other tests write single entries or groups without formatting and compare them with
// literals. Expected lines and values spell out numeric ids and roles, so renumbering an id or
// role shows up here.
Q_DECLARE_METATYPE(QVector<int>)

namespace {

// Gives the id as bare lower-case hex, so the expected log lines can be typed by hand: the value
// part of sensor 3 reads "20102". The unsigned cast limits the text to eight digits.
QString idText(int entryId)
{
    return QString::number(static_cast<quint32>(entryId), 16);
}

// Writes every signal of a model, in order, as one line each.
class SignalLog
{
public:
    // The lambdas hold the log's address while the model is the context object, so the connections
    // end with the model and not with the log. Declare the log after its model, don't move it, and
    // let the model emit nothing once the log is gone. Anything done to the model before this
    // constructor runs is not recorded.
    explicit SignalLog(RawDataModel *model)
    {
        // The id is read from the model while the signal is delivered, so the new row must already
        // be readable by then. For a block of several rows only the first id appears.
        QObject::connect(model, &RawDataModel::rowsInserted, model, [this, model](const QModelIndex &, int first, int last) {
            m_lines << QStringLiteral("inserted %1..%2 %3").arg(first).arg(last).arg(idText(model->index(first).data(RawDataModel::EntryIdRole).toInt()));
        });
        QObject::connect(model, &RawDataModel::dataChanged, model,
                         [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles) {
                             QStringList roleTexts;
                             for (const auto role : roles)
                                 roleTexts << QString::number(role);
                             // Each logged change must cover a single row, because only one id is
                             // printed. A failure here returns from the lambda alone: the test is
                             // marked as failed, the line is missing from the log, and the test
                             // function goes on.
                             QVERIFY(topLeft == bottomRight);
                             m_lines << QStringLiteral("changed %1 [%2]")
                                                .arg(idText(topLeft.data(RawDataModel::EntryIdRole).toInt()), roleTexts.join(QLatin1Char(',')));
                         });
        QObject::connect(model, &RawDataModel::entryChanged, model,
                         [this](const RawDataEntry &entry) { m_lines << QStringLiteral("entry %1").arg(idText(entry.id())); });
        QObject::connect(model, &RawDataModel::modelReset, model, [this] { m_lines << QStringLiteral("reset"); });
    }

    // Hands over the lines so far and leaves an empty list, so the next check sees only what was
    // emitted after this call.
    QStringList take() { return std::exchange(m_lines, {}); }

private:
    QStringList m_lines;
};

// Numbers start at 1 and the ids must be consecutive: with Sensor1 at 0x41031, sensor 3 is read
// from 0x41031 + 3 - 1 = 0x41033.
SensorEntry sensorOf(const RawDataModel &model, int number)
{
    return model.entry(static_cast<EntryId::Value>(EntryId::Sensor1 + number - 1)).value<SensorEntry>();
}

// Works like sensorOf on the bridge ids: bridge 5 is at 0x4104f and bridge 6 directly after it at
// 0x41050.
MotorBridgeEntry bridgeOf(const RawDataModel &model, int number)
{
    return model.entry(static_cast<EntryId::Value>(EntryId::MotorBridge1 + number - 1)).value<MotorBridgeEntry>();
}

// The XML of a writer call, as the diagnostics report embeds it.
template<class Write>
QByteArray xmlOf(Write write, bool *result = nullptr)
{
    // The buffer must be declared before the writer, which keeps a pointer to it and appends to it
    // while the callback runs.
    QByteArray xml;
    QXmlStreamWriter writer{&xml};
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    // The callback may write several sibling elements, as answersToXml does with the readings and
    // the trouble codes. A document may have only one root, so without this wrapper xmllint would
    // refuse the file.
    writer.writeStartElement(QStringLiteral("readings"));
    const bool written = write(&writer);
    if (result)
        *result = written;
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

// One writer call's XML without formatting.
template<class Write>
QByteArray fragmentOf(Write write, bool *result)
{
    // No document start, wrapper or indentation is written, so the result can be compared with a
    // one-line literal. Unlike in xmlOf, the result pointer is required, since it is written
    // unconditionally.
    QByteArray xml;
    QXmlStreamWriter writer{&xml};
    *result = write(&writer);
    return xml;
}

// The names of the elements inside the first element called parent.
QStringList childNames(const QByteArray &xml, const QString &parent)
{
    QStringList names;
    QXmlStreamReader reader{xml};
    // Stops on the first start element with the wanted name, at whatever depth. If there is none,
    // the reader ends up at the end of the input and the list returned is empty.
    while (!reader.atEnd() && !(reader.readNext() == QXmlStreamReader::StartElement && reader.name() == parent)) {
    }
    // Returns false at the parent's end tag, which ends the loop. Skipping each child's content
    // keeps grandchildren out: for a parent holding a, which itself holds b, only a is listed.
    while (reader.readNextStartElement()) {
        names.append(reader.name().toString());
        reader.skipCurrentElement();
    }
    return names;
}

QByteArray readFixture(const QString &name)
{
    QFile file{QStringLiteral(VALKORN_TEST_DATA "/") + name};
    // The data directory macro has to expand to a string literal, because it is joined with the
    // slash at compile time. An unreadable file gives an empty array, which then fails the
    // comparison with the written XML, as that has at least its root element.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

// The parameters written in Base64, by data identifier.
QHash<QString, QByteArray> base64Parameters(const QByteArray &xml)
{
    QHash<QString, QByteArray> values;
    QXmlStreamReader reader{xml};
    QString identifier;
    // readNextStartElement also returns false on an end tag, so the second condition carries the
    // walk past closing tags and on to the next parameter. At the end of the input, or after a
    // parse error, atEnd is true and the loop stops.
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("dataIdentifier")) {
            // Remembered until the matching newValue turns up, so the identifier has to come first
            // within a parameter. With 1291 followed by the Base64 text YWJj, the hash gets "1291"
            // with the bytes "abc".
            identifier = reader.readElementText();
        } else if (reader.name() == QLatin1String("newValue")
                   && reader.attributes().value(QLatin1String("encoding")) == QLatin1String("base64")) {
            // Invalid Base64 decodes to an empty array instead of a partly decoded one. The caller
            // requires non-empty bytes equal to the stored ones, so such a value fails there.
            values.insert(identifier, QByteArray::fromBase64(reader.readElementText().toLatin1(), QByteArray::AbortOnBase64DecodingErrors));
        }
    }
    return values;
}

} // namespace

// The class has no fields. Tests build the models they need as locals and share only the
// process-wide settings made in initTestCase, so one test can be run by itself. A slot ending in
// _data supplies the rows for the slot of the same name without that ending.
class ReadingsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test. The settings apply to the whole process and
    // are not restored.
    void initTestCase()
    {
        // Rejected values and broken answers are part of what these tests feed in.
        qunsetenv("QT_QTESTLIB_RUNNING");
        // Code that formats through a default QLocale then gives the same text whatever the
        // language settings of the machine.
        QLocale::setDefault(QLocale::c());
        // Date-times are written in local time; the XML fixtures are in UTC.
        qputenv("TZ", "UTC");
        // Changing the variable alone need not affect a C library that has already read the time
        // zone; this call makes it read TZ again.
        tzset();
    }

    void initialEntries()
    {
        const RawDataModel model;
        // A new model already has rows for a fixed set of ids, most simply awaiting a value. Other
        // tests count from this number, so adding an initial entry means changing it there too.
        QCOMPARE(model.rowCount(), 251);
        QCOMPARE(model.index(0).data(RawDataModel::EntryIdRole).toInt(), static_cast<int>(EntryId::VersionInfoLTP));
        QCOMPARE(model.entry(EntryId::SignalStrength).variant(), QVariant{-1});
        QCOMPARE(model.entry(EntryId::StateMeanVoltageKl30ZP).unit(), QStringLiteral("V"));
        QCOMPARE(model.entry(EntryId::OperatingTimeEngineRunning).variant().userType(), int{QMetaType::UInt});
        // A known entry without a value has a row and a null variant. This differs from the
        // firmware revision checked below, which has no row at all: its lookup gives a default
        // entry and its index is invalid.
        QVERIFY(model.entry(EntryId::SensorValue26).variant().isNull());
        QCOMPARE(sensorOf(model, 26).config(), SensorEntry::NotInitialized);
        QCOMPARE(bridgeOf(model, 28).powerStatus(), MotorBridgeEntry::Disabled);
        QCOMPARE(model.firmwareRevision(), 0);
        QCOMPARE(model.entry(EntryId::VersionInfoSvnRevision), RawDataEntry{});
        QVERIFY(!model.indexOf(EntryId::VersionInfoSvnRevision).isValid());

        const auto roles = model.roleNames();
        QCOMPARE(roles.size(), 4);
        QCOMPARE(roles.value(RawDataModel::EntryIdRole), QByteArray{"entryId"});
        QCOMPARE(roles.value(RawDataModel::DescriptionRole), QByteArray{"description"});
        QCOMPARE(model.index(0).data(RawDataModel::DescriptionRole).toString(), QStringLiteral("LTP Version"));
    }

    void changeSignals_data()
    {
        QTest::addColumn<RawDataEntry>("first");
        QTest::addColumn<RawDataEntry>("second");
        QTest::addColumn<QStringList>("expected");

        const auto volts = QStringLiteral("V");
        const auto kl15 = EntryId::StateMeanVoltageKl15LTP;
        // Builds the two lines an effective update must log: dataChanged with its roles, then
        // entryChanged. As the rows below show, role 257 reports a changed value and 258 a changed
        // unit; with both, 257 comes first.
        const auto changed = [](int entryId, const char *roles) {
            return QStringList{QStringLiteral("changed %1 [%2]").arg(idText(entryId), QLatin1String(roles)),
                               QStringLiteral("entry %1").arg(idText(entryId))};
        };
        QTest::newRow("repeated value and unit") << RawDataEntry{kl15, 12.5, volts} << RawDataEntry{kl15, 12.5, volts} << QStringList{};
        QTest::newRow("unit only") << RawDataEntry{kl15, 12.5, volts} << RawDataEntry{kl15, 12.5, QStringLiteral("mV")} << changed(kl15, "258");
        QTest::newRow("value only") << RawDataEntry{kl15, 12.5, volts} << RawDataEntry{kl15, 12.0, volts} << changed(kl15, "257");
        // The second entry has neither a value nor a unit, so both differ from the stored 12.5 V
        // and both roles are reported.
        QTest::newRow("value and unit") << RawDataEntry{kl15, 12.5, volts} << RawDataEntry{kl15, QVariant{}} << changed(kl15, "257,258");

        // Without registered comparators these would compare their shared data pointers.
        const auto raw = static_cast<EntryId::Value>(0x50100);
        const auto bytes = [raw](const char *hex) { return RawDataEntry{raw, CustomEntry{QByteArray::fromHex(hex)}}; };
        QTest::newRow("repeated raw bytes") << bytes("1234") << bytes("1234") << QStringList{};
        QTest::newRow("changed raw bytes") << bytes("1234") << bytes("1235") << changed(raw, "257");
        const auto history = [](uint last) { return RawDataEntry{EntryId::SafetyStatusHistoryA, QVector<uint>{1, 2, 3, last}}; };
        QTest::newRow("repeated history") << history(4) << history(4) << QStringList{};
        QTest::newRow("changed history") << history(4) << history(5) << changed(EntryId::SafetyStatusHistoryA, "257");
        const auto port = [](quint8 d1) { return RawDataEntry{EntryId::PowerPort3, PowerPortEntry{0xE0, d1}}; };
        QTest::newRow("repeated power port") << port(7) << port(7) << QStringList{};
        QTest::newRow("changed power port") << port(7) << port(8) << changed(EntryId::PowerPort3, "257");
        const auto trucks = RawDataEntry{EntryId::DetectedTruckTypes, QStringList{QStringLiteral("MAN")}};
        QTest::newRow("repeated text list") << trucks << trucks << QStringList{};
        // A repeated part leaves its structured entry alone.
        const auto sensor = RawDataEntry{EntryId::SensorValue2, true};
        QTest::newRow("repeated sensor value") << sensor << sensor << QStringList{};
    }

    void changeSignals()
    {
        QFETCH(RawDataEntry, first);
        QFETCH(RawDataEntry, second);
        QFETCH(QStringList, expected);

        RawDataModel model;
        // Runs before the log exists, so its signals don't count. It may also add a row, which is
        // why the row count is taken after it and not from the fresh model.
        model.updateEntry(first);
        const auto rows = model.rowCount();

        SignalLog log{&model};
        model.updateEntry(second);
        QCOMPARE(log.take(), expected);
        QCOMPARE(model.rowCount(), rows);
        // Holds for the silent rows as well: whether or not anything was signalled, the model must
        // end up with the second entry.
        QCOMPARE(model.entry(second.entryId()), second);
    }

    void newEntryIsInsertedInIdentifierOrder()
    {
        RawDataModel model;
        SignalLog log{&model};
        model.updateEntry({EntryId::VersionInfoSvnRevision, 1446});

        // The id 0x10001 sorts directly behind the first row, VersionInfoLTP, so the new row lands
        // at index 1 and not at the end. The rowsInserted signal comes before entryChanged.
        QCOMPARE(log.take(), (QStringList{QStringLiteral("inserted 1..1 10001"), QStringLiteral("entry 10001")}));
        QCOMPARE(model.rowCount(), 252);
        QCOMPARE(model.indexOf(EntryId::VersionInfoSvnRevision).row(), 1);
        // The revision comes from the entry just stored. Before that it was 0, as initialEntries
        // checks.
        QCOMPARE(model.firmwareRevision(), 1446);
        QCOMPARE(model.entry(static_cast<int>(EntryId::VersionInfoSvnRevision)).value<int>(), 1446);
    }

    void invalidValueIsRejected()
    {
        RawDataModel model;
        SignalLog log{&model};
        const MessageRecorder recorder;
        // Other tests store bool and double as sensor values. The int is refused, not converted,
        // and the old null value stays. The second update is refused because of its content, 99
        // zero bytes, under an id that has no row afterwards either.
        model.updateEntry({EntryId::SensorValue1, 5});
        model.updateEntry({EntryId::ParameterGetCommon, CustomEntry{QByteArray(99, '\0')}});

        QVERIFY(log.take().isEmpty());
        QCOMPARE(model.rowCount(), 251);
        QVERIFY(model.entry(EntryId::SensorValue1).isNull());
        QVERIFY(recorder.texts().filter(QStringLiteral("Rejecting invalid data entry: RawDataEntry{id: SensorValue1, value: QVariant(int, 5), unit: \"\"}")).size() == 1);
    }

    void sensorPartsMergeIntoTheSensor()
    {
        RawDataModel model;
        model.updateEntry({EntryId::SensorConfig3, SensorEntry::Analog});
        SignalLog log{&model};
        model.updateEntry({EntryId::SensorValue3, 3.0, QStringLiteral("V")});

        // The part changes from null without a unit to 3.0 V, hence both roles, and then signals
        // its own entry. The merged sensor 0x41033 follows in the opposite order, entryChanged
        // before dataChanged. Its role list is empty, which in Qt means that any role may have
        // changed.
        QCOMPARE(log.take(), (QStringList{QStringLiteral("changed 20102 [257,258]"), QStringLiteral("entry 20102"), QStringLiteral("entry 41033"),
                                          QStringLiteral("changed 41033 []")}));
        QCOMPARE(sensorOf(model, 3), (SensorEntry{SensorEntry::Analog, 3.0}));
        QCOMPARE(model.entry(EntryId::Sensor3).unit(), QStringLiteral("V"));

        model.updateEntry({EntryId::SensorConfig3, SensorEntry::DigitalPlus});
        QCOMPARE(sensorOf(model, 3), (SensorEntry{SensorEntry::DigitalPlus, 3.0}));
        // The merged entry takes its unit from the part updated last. The new configuration has
        // none, so "V" disappears although the value 3.0 stays.
        QCOMPARE(model.entry(EntryId::Sensor3).unit(), QString{});

        // The same merged value still signals its target when a part changes.
        model.updateEntry({EntryId::SensorValue3, QVariant{}});
        model.updateEntry({EntryId::SensorValue3, 3.0});
        // Three updates have run since the log was last taken: the configuration, the null value
        // and 3.0. Each adds one entry line and one changed line for the target, so 3 x 2 = 6.
        QCOMPARE(log.take().filter(QStringLiteral("41033")).size(), 6);
    }

    void motorBridgePartsMergeIntoTheBridge()
    {
        RawDataModel model;
        model.updateEntry({EntryId::MotorBridgeConfig4, MotorBridgeConfig{0xA2}});
        model.updateEntry({EntryId::MotorBridgeStatus4, true});
        // One current reading serves bridges 3 and 4. Configuration and status belong to bridge 4
        // alone, and the merge must keep them when the current arrives.
        model.updateEntry({EntryId::MotorBridgeCurrent3And4, 120, QStringLiteral("mA")});
        QCOMPARE(bridgeOf(model, 4), (MotorBridgeEntry{MotorBridgeConfig{0xA2}, MotorBridgeEntry::Enabled, 120}));
        QCOMPARE(model.entry(EntryId::MotorBridge4).unit(), QStringLiteral("mA"));

        SignalLog log{&model};
        model.updateEntry({EntryId::MotorBridgeCurrent5And6, 300});
        // The part 0x4101e changes only its value, so only role 257 is listed. Both of its
        // bridges, 5 at 0x4104f and 6 at 0x41050, are then signalled one after the other, each
        // with entryChanged first.
        QCOMPARE(log.take(), (QStringList{QStringLiteral("changed 4101e [257]"), QStringLiteral("entry 4101e"), QStringLiteral("entry 4104f"),
                                          QStringLiteral("changed 4104f []"), QStringLiteral("entry 41050"), QStringLiteral("changed 41050 []")}));
        QCOMPARE(bridgeOf(model, 5).current(), 300);
        QCOMPARE(bridgeOf(model, 6).current(), 300);
        QCOMPARE(bridgeOf(model, 7).current(), 0);

        // Bridges 15 and 28 have current ids of their own. Bridge 14 must stay at 0, which shows
        // that 15 is not treated as half of a pair.
        model.updateEntry({EntryId::MotorBridgeCurrent15, 50});
        model.updateEntry({EntryId::MotorBridgeCurrent28, 280});
        QCOMPARE(bridgeOf(model, 15).current(), 50);
        QCOMPARE(bridgeOf(model, 14).current(), 0);
        QCOMPARE(bridgeOf(model, 28).current(), 280);
    }

    void mergeCreatesAMissingTarget()
    {
        RawDataModel model;
        model.clear();
        SignalLog log{&model};
        // After clear there is no row for the part or for the sensor, so this single update has to
        // insert both: the part at row 0, then the sensor at row 1, as its id is higher.
        model.updateEntry({EntryId::SensorValue1, false});

        // The target's entryChanged comes before its insertion ends.
        QCOMPARE(log.take(), (QStringList{QStringLiteral("inserted 0..0 20100"), QStringLiteral("entry 20100"), QStringLiteral("entry 41031"),
                                          QStringLiteral("inserted 1..1 41031")}));
        QCOMPARE(sensorOf(model, 1), (SensorEntry{SensorEntry::NotInitialized, false}));

        model.clear();
        model.updateEntry({EntryId::MotorBridgeStatus2, true});
        // Neither a configuration nor a current is stored, so the merge fills these fields with
        // defaults: an empty configuration and 0.
        QCOMPARE(bridgeOf(model, 2), (MotorBridgeEntry{MotorBridgeConfig{}, MotorBridgeEntry::Enabled, 0}));
    }

    void resetAndClear()
    {
        RawDataModel model;
        model.updateEntry({EntryId::ControlUnitType, ControlUnitType::Orvo3Full});
        SignalLog log{&model};
        model.reset();
        // A reset is announced by one modelReset and not by a signal per row. It brings back the
        // initial 251 rows, while clear leaves none.
        QCOMPARE(log.take(), QStringList{QStringLiteral("reset")});
        QCOMPARE(model.rowCount(), 251);
        model.clear();
        QCOMPARE(log.take(), QStringList{QStringLiteral("reset")});
        QCOMPARE(model.rowCount(), 0);
        // In an empty model index(0) is invalid, and data must answer that with an invalid
        // variant.
        QCOMPARE(model.data(model.index(0), RawDataModel::ValueRole), QVariant{});
    }

    void textValues()
    {
        RawDataModel model;
        model.updateEntry({toEntryId(MessageId::GetBuildUser, 0), CustomEntry::createString(QStringLiteral(" Łukasz Čech "))});
        // The text comes back without its surrounding blanks and with its non-ASCII letters
        // intact.
        QCOMPARE(model.textValue(static_cast<int>(toEntryId(MessageId::GetBuildUser, 0))), QStringLiteral("Łukasz Čech"));
        // An entry without text gives a null string, not merely an empty one, so callers can tell
        // the two apart.
        QVERIFY(model.textValue(EntryId::TruckGear).isNull());
        QVERIFY(model.textValue(EntryId::HardwareSerial).isNull());
    }

    void profilingMeasuresOnTheMonotonicClock()
    {
        RawDataModel model;
        const auto fullCycle = EntryId::ProfilingFullCycle;
        // Creates the entry if it is missing, with no samples and the unit already set to
        // milliseconds.
        model.resetProfilingData(MessageId::ProfilingFullCycle, MessageId::Invalid);
        QCOMPARE(model.entry(fullCycle).value<ProfilingEntry>().count(), quint64{0});
        QCOMPARE(model.entry(fullCycle).unit(), QStringLiteral("ms"));

        const auto start = RawDataModel::profilingTime();
        // Zero has a special meaning as a start time: updateProfilingData refuses it below. A real
        // reading of the clock must therefore never be mistaken for it.
        QVERIFY(start != 0);
        model.updateProfilingData(MessageId::ProfilingReadData, MessageId::GeneralState, start);
        model.updateProfilingData(MessageId::ProfilingReadData, MessageId::GeneralState, start);
        const auto profiling = model.entry(static_cast<EntryId::Value>(0x2000102)).value<ProfilingEntry>();
        // Both calls used the same start time, yet each counts as a sample of its own.
        QCOMPARE(profiling.count(), quint64{2});
        // A start from this clock compared with the wall clock would be off by decades.
        QVERIFY2(profiling.last() < 60000, qPrintable(QString::number(profiling.last())));

        const MessageRecorder recorder;
        model.updateProfilingData(MessageId::ProfilingWriteData, MessageId::ParameterSet, 0);
        // The id combines type and detail: 0x40000 shifted left by 8 bits plus 0x1050 gives
        // 0x4001050. With a start of 0 nothing is stored there, and a message is logged instead.
        QVERIFY(model.entry(static_cast<EntryId::Value>(0x4001050)).isNull());
        // The 251 initial rows plus the full cycle and the one read measurement. The refused write
        // measurement adds none.
        QCOMPARE(model.rowCount(), 253);
        QVERIFY(recorder.texts().last().startsWith(QStringLiteral("Failed profiling type and detail: 0x40000 (ProfilingWriteData) 0x1050 (ParameterSet)")));
    }

    // A query cycle's answers, the good and the malformed, go through the parsers into the
    // models and out as the XML of the diagnostics report.
    void answersToXml_data()
    {
        QTest::addColumn<QString>("section");
        QTest::newRow("no answers yet") << QStringLiteral("none");
        QTest::newRow("Orvo2") << QStringLiteral("orvo2");
        QTest::newRow("Orvo3") << QStringLiteral("orvo3");
    }

    void answersToXml()
    {
        QFETCH(QString, section);

        const auto answers = readAnswers(QStringLiteral(VALKORN_TEST_DATA "/answers.txt"));
        RawDataModel model;
        DtcListModel troubleCodes;
        const MessageRecorder recorder;
        for (const auto &answer : answersOf(answers, section)) {
            // The revision is asked for again with every answer, because an earlier one may have
            // stored it in the model and the parser takes it as an argument. The order of the
            // answers in the file therefore matters.
            const auto entries = DiagnosticMessage::parseMessage(answer.bytes, 0, model.firmwareRevision());
            QVERIFY2(entries.isEmpty() == answer.isBad(), qPrintable(answer.name));
            model.updateEntries(entries);
        }
        for (const auto &answer : answersOf(answers, section + QLatin1String("-dtc"))) {
            const auto bytes = reinterpret_cast<const uchar *>(answer.bytes.constData());
            // The section mixes answers carrying only a number of codes with answers carrying the
            // codes themselves. A count is checked and skipped here, so it never reaches the list
            // parser, whose empty result would look like a malformed list.
            if (DiagnosticMessage::isDtcCount(answer.bytes.size(), bytes)) {
                QCOMPARE(DiagnosticMessage::parseDtcCount(answer.bytes.size(), bytes), 2);
                continue;
            }
            // A malformed list leaves the shown one alone.
            const auto codes = DiagnosticMessage::parseDtcList(answer.bytes.size(), bytes);
            QVERIFY2(codes.has_value() != answer.isBad(), qPrintable(answer.name));
            if (codes)
                troubleCodes.setEntries(*codes);
        }
        // Entries that the parsers let through must also be acceptable to the model. The recorder
        // was created before the loops so that a rejection during any update is caught.
        QVERIFY(!recorder.texts().filter(QStringLiteral("Rejecting")).size());
        if (section != QLatin1String("none")) {
            // Adds profiling entries without samples, so the report has these elements with
            // constant zeros instead of times that vary from run to run.
            model.resetProfilingData(MessageId::ProfilingReadData, MessageId::GeneralState);
            model.resetProfilingData(MessageId::ProfilingFullCycle, MessageId::Invalid);
        }

        bool written = false;
        // The single & evaluates both operands, so a failure in the readings doesn't keep the
        // trouble codes out of the report. The result is true only if both succeeded.
        const auto xml = xmlOf([&](QXmlStreamWriter *writer) { return model.serialize(writer) & troubleCodes.serialize(writer); }, &written);
        QVERIFY(written);

        const auto fixture = QStringLiteral("readings-%1.xml").arg(section);
        const auto actualPath = QDir{QStandardPaths::writableLocation(QStandardPaths::TempLocation)}.filePath(fixture);
        QFile actual{actualPath};
        QVERIFY(actual.open(QIODevice::WriteOnly));
        actual.write(xml);
        // Closing flushes the file, which xmllint opens from another process below. The file also
        // stays in the temporary directory, so a mismatch can be compared with the fixture.
        actual.close();
        QVERIFY2(xml == readFixture(fixture), qPrintable(QStringLiteral("%1 differs from the fixture; see %2").arg(fixture, actualPath)));

        // Needs xmllint on the search path. If it can't be started, execute returns a negative
        // code, so a missing tool fails the test just like malformed XML.
        QCOMPARE(QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), actualPath}), 0);

        const auto encoded = base64Parameters(xml);
        QCOMPARE(encoded.isEmpty(), section == QLatin1String("none"));
        for (auto it = encoded.cbegin(); it != encoded.cend(); ++it) {
            const auto orvo3 = it.key().startsWith(QLatin1String("0x"));
            // Reverses the two ways an identifier is written. The hex form is the whole entry id:
            // "0x101103" gives 0x101103. The decimal form lacks the lowest byte: 1291 is 0x50b,
            // and shifted by 8 bits it gives 0x50b00.
            const auto entryId = orvo3 ? it.key().mid(2).toUInt(nullptr, 16) : it.key().toUInt() << 8;
            const auto stored = model.entry(static_cast<EntryId::Value>(entryId)).value<CustomEntry>().rawData();
            QVERIFY2(!stored.isEmpty() && it.value() == stored, qPrintable(it.key()));
        }
    }

    void generationSelectsTheGroups_data()
    {
        QTest::addColumn<QVariant>("support");
        QTest::addColumn<QStringList>("groups");

        // The lists are compared in order, so moving a group in the XML fails the test too. Both
        // generations share eight groups; this one adds hsouts and motorbridges, the other adds
        // states, gpio, powerports, safety and validation.
        const QStringList orvo2{QStringLiteral("general"), QStringLiteral("operationStatus"), QStringLiteral("hsouts"), QStringLiteral("sensors"),
                                QStringLiteral("motorbridges"), QStringLiteral("parameters"), QStringLiteral("appdata"),
                                QStringLiteral("flashstate"), QStringLiteral("profiling"), QStringLiteral("ecuinfo")};
        const QStringList orvo3{QStringLiteral("general"), QStringLiteral("operationStatus"), QStringLiteral("states"), QStringLiteral("gpio"),
                                QStringLiteral("sensors"), QStringLiteral("powerports"), QStringLiteral("parameters"), QStringLiteral("safety"),
                                QStringLiteral("validation"), QStringLiteral("appdata"), QStringLiteral("flashstate"),
                                QStringLiteral("profiling"), QStringLiteral("ecuinfo")};
        // Without a reported generation the model writes the same groups as for generation 2.
        QTest::newRow("not reported") << QVariant{} << orvo2;
        QTest::newRow("2") << QVariant{2} << orvo2;
        QTest::newRow("3") << QVariant{3} << orvo3;
    }

    void generationSelectsTheGroups()
    {
        QFETCH(QVariant, support);
        QFETCH(QStringList, groups);

        RawDataModel model;
        model.updateEntry({EntryId::Orvo3IdentifiersSupported, support});
        bool result = false;
        const auto xml = fragmentOf([&model](QXmlStreamWriter *writer) { return model.serialize(writer); }, &result);
        QVERIFY(result);
        QCOMPARE(childNames(xml, QStringLiteral("dts")), groups);
    }

    void entryForms_data()
    {
        QTest::addColumn<RawDataEntry>("entry");
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("result");

        QTest::newRow("Orvo2 parameter") << RawDataEntry{EntryId::ConfigGetEquipmentId, CustomEntry{"abc"}}
                                         << QByteArray{"<parameter><dataIdentifier>1291</dataIdentifier><newValue encoding=\"base64\">YWJj</newValue></parameter>"} << true;
        QTest::newRow("Orvo3 parameter") << RawDataEntry{static_cast<EntryId::Value>(0x101103), 800}
                                         << QByteArray{"<parameter><dataIdentifier>0x101103</dataIdentifier><newValue>800</newValue></parameter>"} << true;
        QTest::newRow("last Orvo3 parameter") << RawDataEntry{EntryId::ParameterLast, 7}
                                              << QByteArray{"<parameter><dataIdentifier>0x101a32</dataIdentifier><newValue>7</newValue></parameter>"} << true;
        // A parameter without a value is still written, with an empty newValue, but counts as a
        // failure. Entries outside the parameters behave differently: the "empty value" row below
        // writes nothing and succeeds.
        QTest::newRow("unknown parameter") << RawDataEntry{EntryId::ParameterLayoutRevision, QVariant{}}
                                           << QByteArray{"<parameter><dataIdentifier>0x101101</dataIdentifier><newValue/></parameter>"} << false;
        // Parts write nothing themselves and still succeed, because their values reach the XML
        // through the merged sensor or bridge.
        QTest::newRow("sensor part") << RawDataEntry{EntryId::SensorValue4, 3.0} << QByteArray{} << true;
        QTest::newRow("motor-bridge part") << RawDataEntry{EntryId::MotorBridgeCurrent28, 30} << QByteArray{} << true;
        QTest::newRow("none") << RawDataEntry{} << QByteArray{} << true;
        QTest::newRow("empty value") << RawDataEntry{EntryId::TruckGear, QVariant{}} << QByteArray{} << true;
        QTest::newRow("null text") << RawDataEntry{EntryId::VersionInfoZP, QString{}} << QByteArray{} << true;
        QTest::newRow("empty structured value") << RawDataEntry{EntryId::Sensor2, QVariant::fromValue(SensorEntry{})}
                                                << QByteArray{"<Sensor2><config>NotInitialized</config><value>invalid</value></Sensor2>"} << true;
        // Both this and the next row fail without leaving a half-written element behind, so the
        // surrounding XML stays well-formed.
        QTest::newRow("no element name") << RawDataEntry{static_cast<EntryId::Value>(0x10208), CustomEntry{"x"}} << QByteArray{} << false;
        QTest::newRow("raw bytes outside the parameters") << RawDataEntry{static_cast<EntryId::Value>(0x100500), CustomEntry{"x"}} << QByteArray{} << false;
        QTest::newRow("refused type") << RawDataEntry{EntryId::TruckGear, QStringLiteral("3")} << QByteArray{} << false;
        // Two enumerators share this id, and a lookup by value finds the first of them, so the
        // element name is not the one used here.
        QTest::newRow("alias gets the first name") << RawDataEntry{EntryId::RemoteControlXFunction, 9}
                                                   << QByteArray{"<RemoteControlMainFunction>9</RemoteControlMainFunction>"} << true;
        QTest::newRow("double") << RawDataEntry{EntryId::StateMeanVoltageKl15LTP, 12.34}
                                << QByteArray{"<StateMeanVoltageKl15LTP>12.34</StateMeanVoltageKl15LTP>"} << true;
        QTest::newRow("date-time") << RawDataEntry{EntryId::ParameterizationTimestamp, QDateTime{QDate{2023, 1, 2}, QTime{3, 4, 5, 6}}}
                                   << QByteArray{"<ParameterizationTimestamp>2023-01-02T03:04:05.006</ParameterizationTimestamp>"} << true;
        QTest::newRow("enumeration") << RawDataEntry{EntryId::FlashStateInitialized, FlashInitializationState::Error}
                                     << QByteArray{"<FlashStateInitialized>Error</FlashStateInitialized>"} << true;
        QTest::newRow("unsigned enumeration") << RawDataEntry{EntryId::BodyType, BodyType::SKX14_18} << QByteArray{"<BodyType>SKX14_18</BodyType>"} << true;
        // A value outside the enumeration gives an element with empty text and still counts as
        // written.
        QTest::newRow("unnamed enumeration value") << RawDataEntry{EntryId::BodyType, static_cast<BodyType::Value>(77)}
                                                   << QByteArray{"<BodyType></BodyType>"} << true;
        // The number is a set of bits: 0x0103 is 0x0100 + 0x0002 + 0x0001, hence three names
        // joined by a bar. The next row sets only 0x10, which has no name, and so gets an empty
        // list.
        QTest::newRow("devices") << RawDataEntry{EntryId::StateConnectedDevices, ConnectedDevicesEntry::fromNumber(0x0103)}
                                 << QByteArray{"<StateConnectedDevices><deviceIds>ExtensionBoard|CANModule1|RemoteControlBluetooth</deviceIds></StateConnectedDevices>"}
                                 << true;
        QTest::newRow("unnamed device") << RawDataEntry{EntryId::StateConnectedDevices, ConnectedDevicesEntry::fromNumber(0x10)}
                                        << QByteArray{"<StateConnectedDevices><deviceIds></deviceIds></StateConnectedDevices>"} << true;
        QTest::newRow("undefined bridge") << RawDataEntry{EntryId::MotorBridge3, MotorBridgeEntry{MotorBridgeConfig{5}, MotorBridgeEntry::Undefined, -20}}
                                          << QByteArray{"<MotorBridge3><config>5</config><status>Undefined</status><current>-20</current></MotorBridge3>"} << true;
        // A third is cut to six significant digits, 0.333333.
        QTest::newRow("port") << RawDataEntry{EntryId::DigitalInputOutput2, DigitalInputOutputEntry{DigitalOutputStatus::High, 1.0 / 3}}
                              << QByteArray{"<DigitalInputOutput2><status>High</status><voltage>0.333333</voltage></DigitalInputOutput2>"} << true;
        QTest::newRow("address") << RawDataEntry{EntryId::FlashStateBluetoothAddressSelf, QBluetoothAddress{0x0012F3ABCDEFull}}
                                 << QByteArray{"<FlashStateBluetoothAddressSelf>00:12:F3:AB:CD:EF</FlashStateBluetoothAddressSelf>"} << true;

        ProfilingEntry profiling;
        // The samples 10 and 11 give 11 as the last and 21 / 2 = 10.5 as the average. The element
        // name below ends in the detail part of the id, in hex without leading zeros: 0x2000102
        // becomes ProfilingReadData102.
        profiling.update(10);
        profiling.update(11);
        QTest::newRow("read profiling") << RawDataEntry{static_cast<EntryId::Value>(0x2000102), profiling}
                                        << QByteArray{"<ProfilingReadData102><last>11</last><average>10.5</average></ProfilingReadData102>"} << true;
        QTest::newRow("write profiling") << RawDataEntry{static_cast<EntryId::Value>(0x4001050), ProfilingEntry{}}
                                         << QByteArray{"<ProfilingWriteData1050><last>0</last><average>0</average></ProfilingWriteData1050>"} << true;
    }

    void entryForms()
    {
        QFETCH(RawDataEntry, entry);
        QFETCH(QByteArray, xml);
        QFETCH(bool, result);

        // Starts as the opposite of the expected result, so the check below can't pass unless the
        // call really delivers its own result.
        bool written = !result;
        QCOMPARE(fragmentOf([&entry](QXmlStreamWriter *writer) { return RawDataModel::serializeEntry(writer, entry); }, &written), xml);
        QCOMPARE(written, result);
    }

    void failedEntryFailsItsGroupAndTheWhole()
    {
        RawDataModel model;
        // The id has no element name, as entryForms shows, and lies inside the range 0x10200 to
        // 0x10502 of the group "general". It is the one entry that fails here.
        model.updateEntry({static_cast<EntryId::Value>(0x10208), CustomEntry{"x"}});
        const MessageRecorder recorder;
        bool result = true;
        const auto xml = fragmentOf([&model](QXmlStreamWriter *writer) { return model.serialize(writer); }, &result);

        QVERIFY(!result);
        // Writing goes on after the failure: the group keeps its other elements and all ten groups
        // follow. The failure shows only in the result and in the messages, one for the entry and
        // one for its ranges.
        QCOMPARE(childNames(xml, QStringLiteral("general")).size(), 15);
        QCOMPARE(childNames(xml, QStringLiteral("dts")).size(), 10);
        QVERIFY(recorder.texts().contains(QStringLiteral("Serialization of 0x10208 failed")));
        QVERIFY(recorder.texts().contains(
                QStringLiteral("Serialization of ranges failed: 0x10200 (StateConnectedDevices)..0x10502 (TruckGear)")));

        QVERIFY(!fragmentOf([&model](QXmlStreamWriter *writer) {
                     return model.serializeRange(writer, QStringLiteral("general"), {EntryId::TruckStateFirst, EntryId::TruckStateLast},
                                                 RawDataModel::SerializeMode::SkipEmpty);
                 }, &result).isEmpty());
        QVERIFY(!result);
        // With no ranges there is nothing that could fail, so even the strict mode succeeds and
        // leaves an empty element.
        QCOMPARE(fragmentOf([&model](QXmlStreamWriter *writer) {
                     return model.serializeRanges(writer, QStringLiteral("nothing"), {}, RawDataModel::SerializeMode::RequireAll);
                 }, &result),
                 QByteArray{"<nothing/>"});
        QVERIFY(result);
    }

    void skippedEntries_data()
    {
        QTest::addColumn<quint32>("entryId");
        QTest::addColumn<bool>("skipped");

        QTest::newRow("none") << quint32{0} << true;
        QTest::newRow("first sensor config") << quint32{0x20000} << true;
        // The rows sit on both sides of each boundary. Sensor values start at 0x20100, so the 26th
        // is at 0x20100 + 25 = 0x20119 and 0x2011a is no longer skipped. Likewise the last of 28
        // bridge configurations is 0x3001b.
        QTest::newRow("last sensor value") << quint32{0x20119} << true;
        QTest::newRow("after the sensor values") << quint32{0x2011A} << false;
        QTest::newRow("last bridge config") << quint32{0x3001B} << true;
        QTest::newRow("after the bridge configs") << quint32{0x3001C} << false;
        QTest::newRow("first bridge status") << quint32{0x41000} << true;
        QTest::newRow("last bridge current") << quint32{0x41030} << true;
        // Directly follows the last bridge part, 0x41030. The merged sensors begin here and must
        // be written, so the skipped range may not grow by even one id.
        QTest::newRow("first sensor") << quint32{0x41031} << false;
        QTest::newRow("high-side output") << quint32{0x40100} << false;
    }

    void skippedEntries()
    {
        QFETCH(quint32, entryId);
        QFETCH(bool, skipped);
        QCOMPARE(RawDataModel::isSkippedEntry(static_cast<EntryId::Value>(entryId)), skipped);
    }

    void troubleCodeXml()
    {
        bool result = false;
        // The initializer order is active, module, error, count, which differs from the order of
        // the elements. The flag is written as 0 or 1, not as a word.
        QCOMPARE(fragmentOf([](QXmlStreamWriter *writer) { return DtcListModel::serializeEntry(writer, {false, 2, 385, 7}); }, &result),
                 QByteArray{"<dtc><dtcId>385</dtcId><active>0</active><module>2</module><errorCount>7</errorCount></dtc>"});
        QVERIFY(result);
        const DtcListModel empty;
        QCOMPARE(fragmentOf([&empty](QXmlStreamWriter *writer) { return empty.serialize(writer); }, &result),
                 QByteArray{"<diagnosticTroubleCodes/>"});
        QVERIFY(result);
    }

    void dtcUpdatesTheMatchingModule()
    {
        DtcListModel list;
        list.setEntries({{false, 1, 385, 1}, {true, 2, 385, 5}});
        QSignalSpy changed{&list, &DtcListModel::dataChanged};
        QSignalSpy inserted{&list, &DtcListModel::rowsInserted};

        // A row is found by module and error together. Module 1 changes in row 0, while module 2
        // keeps its entry for the same error 385.
        list.updateEntry({true, 1, 385, 2});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
        // An empty role list tells views that any role of the row may have changed.
        QVERIFY(changed.at(0).at(2).value<QVector<int>>().isEmpty());
        QCOMPARE(list.entries(), (QVector<DtcEntry>{{true, 1, 385, 2}, {true, 2, 385, 5}}));

        list.updateEntry({true, 3, 385, 1});
        QCOMPARE(inserted.size(), 1);
        // No row has module 3 with this error, so the entry is added at the end, as row 2.
        QCOMPARE(inserted.at(0).at(1).toInt(), 2);
        QVERIFY(list.hasEntry(3, 385));
        // The module is the first argument. Both are plain numbers, so swapped ones compile and
        // simply find nothing.
        QVERIFY(!list.hasEntry(385, 3));

        QCOMPARE(list.data(list.index(0), DtcListModel::ActiveRole).userType(), int{QMetaType::Bool});
        QCOMPARE(list.data(list.index(1), DtcListModel::ModuleRole), QVariant{2});
        QCOMPARE(list.data(list.index(3), DtcListModel::ErrorRole), QVariant{});
        QCOMPARE(list.roleNames().values().size(), 4);
        QCOMPARE(list.roleNames().value(DtcListModel::ErrorCountRole), QByteArray{"errorCount"});
    }

    void dtcRemovalTakesEveryModule()
    {
        DtcListModel list;
        list.setEntries({{false, 1, 385, 1}, {true, 2, 385, 5}, {true, 2, 386, 1}});
        QSignalSpy removed{&list, &DtcListModel::rowsRemoved};
        list.removeAll(385);
        QCOMPARE(removed.size(), 2);
        QCOMPARE(removed.at(0).at(1).toInt(), 0);
        // The second removal is also at row 0, because the entry of module 2 moved up when the
        // first row went. Each matching row is removed with a signal of its own.
        QCOMPARE(removed.at(1).at(1).toInt(), 0);
        QCOMPARE(list.entries(), (QVector<DtcEntry>{{true, 2, 386, 1}}));
        list.removeAll(999);
        QCOMPARE(list.rowCount(), 1);
    }

    void dtcSetEntriesAlwaysResets()
    {
        DtcListModel list;
        // Two identical entries: setEntries neither merges duplicates nor compares the new list
        // with the old one, so each call resets the model and both rows stay.
        const QVector<DtcEntry> twins{{true, 1, 385, 1}, {true, 1, 385, 1}};
        QSignalSpy reset{&list, &DtcListModel::modelReset};
        list.setEntries(twins);
        list.setEntries(twins);
        QCOMPARE(reset.size(), 2);
        QCOMPARE(list.rowCount(), 2);

        list.updateEntry({false, 1, 385, 9});
        // With duplicates only the first match is updated, and the second keeps its old state.
        QCOMPARE(list.entries(), (QVector<DtcEntry>{{false, 1, 385, 9}, {true, 1, 385, 1}}));
        list.clear();
        // Two resets come from setEntries and one from clear; the update in between adds none.
        QCOMPARE(reset.size(), 3);
        QCOMPARE(list.rowCount(), 0);
    }

    void dtcEntryText()
    {
        // A default entry has -1 as error and count, so it can't be confused with a real entry
        // that has counted zero errors.
        QCOMPARE(DtcEntry{}, (DtcEntry{false, 0, -1, -1}));
        QString text;
        // The temporary stream goes away at the end of this statement, which completes the text
        // before it is compared. The blank at the end of the expected text is the one QDebug adds
        // after an item.
        QDebug{&text} << DtcEntry{true, 1, 385, 3};
        QCOMPARE(text, QStringLiteral("OrvoControl::DtcEntry(module=1, error=385, count=3, active=true) "));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(ReadingsTest)
#include "tst_readings.moc"
