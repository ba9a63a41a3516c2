// The control-unit protocol's vocabulary: identifiers and their texts, entry labels,
// value types and validation, and the value types that readings carry.
#include "messagerecorder.h"
#include "sourcetexts.h"
#include "bodytype.h"
#include "connecteddevicesentry.h"
#include "customentry.h"
#include "digitalinputoutputentry.h"
#include "diagnostictroublecode.h"
#include "motorbridgeentry.h"
#include "powerportentry.h"
#include "profilingentry.h"
#include "protocol.h"
#include "sensorentry.h"
#include "stateenums.h"
#include "staticparametermodel.h"
#include "timestamp.h"
#include "vehicleparameterservice.h"

#include <QBluetoothAddress>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace OrvoControl;
using namespace OrvoControl::Protocol;

namespace {

// Declared without a severity, this category lets info messages through. lcQuiet below names
// QtCriticalMsg as its threshold, so info and warning are disabled on it and critical is the
// lowest type that passes.
Q_LOGGING_CATEGORY(lcForwarded, "test.protocol.forwarded")
Q_LOGGING_CATEGORY(lcQuiet, "test.protocol.quiet", QtCriticalMsg)

template<class T>
QStringList dumpFamily(const char *family)
{
    // One line is produced for each declared key in declaration order. Aliases get their own line:
    // the key column shows the alias, while the text column shows the first key with that value,
    // as identifierTexts_data() expects for GeneralStateDeprecated.
    QStringList lines;
    const auto metaEnum = QMetaEnum::fromType<T>();
    for (int i = 0; i < metaEnum.keyCount(); ++i) {
        const auto value = static_cast<T>(metaEnum.value(i));
        QByteArray text;
        if constexpr (LoggedIdentifier<T>)
            text = idStr(value);
        else // trouble codes have no idStr of their own; the same form documents them here
            text = Detail::identifierText(static_cast<int>(value), metaEnum);
        // The four-argument arg() fills the placeholders in one pass, so a percent sign inside a
        // key or text cannot be taken for a later placeholder. The cast to quint32 prints a
        // negative value as its unsigned 32-bit pattern.
        auto line = QStringLiteral("%1\t%2\t0x%3\t%4")
                            .arg(QLatin1String(family), QLatin1String(metaEnum.key(i)),
                                 QString::number(static_cast<quint32>(value), 16), QString::fromLatin1(text));
        // Entry identifiers get a fifth column with their label. Parameter labels depend on the
        // parameter definitions in use, so the table only matches while the built-in ones are
        // installed.
        if constexpr (std::is_same_v<T, EntryId::Value>)
            line += QLatin1Char('\t') + EntryId::description(value);
        lines.append(line);
    }
    return lines;
}

// Streams an entry identifier followed by a plain word, so the result also shows whether spacing
// still works after the identifier.
QString debugText(EntryId::Value entryId)
{
    QString text;
    // The temporary QDebug is destroyed at the end of this statement and has then written
    // everything to the string, so it is complete when returned.
    QDebug{&text} << entryId << "next";
    return text;
}

// The content is one repeated non-zero byte, because the validation rows that use it differ in
// length alone.
QByteArray blockOf(int size)
{
    return QByteArray(size, '\x01');
}

} // namespace

// Qt Test runs the private slots in declaration order and calls a slot ending in _data first to
// fill the rows for its namesake. Two things are shared by the whole process: the default locale
// and the parameter definitions held by VehicleParameterService. A test that changes either one
// puts it back as its last step, since later tests expect the initial state.
class ProtocolTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Refused values and unknown entries are part of what these tests feed in.
        qunsetenv("QT_QTESTLIB_RUNNING");
        // Texts with formatted numbers would otherwise follow the machine's regional settings.
        // profiling() switches to German for one check and returns to this same locale.
        QLocale::setDefault(QLocale::c());
        showSourceTexts();
    }

    // Compares the complete vocabulary with a stored table, so a changed number, key, text or
    // entry label shows up as a differing line. A deliberate change to the vocabulary needs the
    // same change in the table.
    void identifiersMatchTable()
    {
        // The macro has to expand to a string literal, because it is joined with the file name at
        // compile time.
        QFile file{QStringLiteral(VALKORN_TEST_DATA "/identifiers.tsv")};
        // Text mode turns CRLF into LF, so the line ends of the checked-out table do not affect
        // the comparison.
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        // Skipping empty parts drops the empty string after the last newline, which would
        // otherwise count as one more expected line.
        const auto expected = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);

        // The order of the families has to be the order in the table, since lines are compared by
        // position.
        QStringList actual;
        actual << dumpFamily<MessageId::Value>("MessageId") << dumpFamily<ErrorCode::Value>("ErrorCode")
               << dumpFamily<Service::Value>("Service")
               << dumpFamily<DiagnosticTroubleCode::Value>("DiagnosticTroubleCode")
               << dumpFamily<CanIdentifier::Value>("CanIdentifier") << dumpFamily<EntryId::Value>("EntryId");

        // The common length bounds the loop, so the first differing line is reported with its
        // one-based number and both texts. Lines surplus on either side are caught by the size
        // check that follows.
        for (int i = 0; i < qMin(expected.size(), actual.size()); ++i)
            QVERIFY2(actual[i] == expected[i], qPrintable(QStringLiteral("line %1: %2 != %3").arg(i + 1).arg(actual[i], expected[i])));
        QCOMPARE(actual.size(), expected.size());
    }

    // keyCount() counts names, not distinct values, so adding an alias changes the number too. The
    // six counts add up to 1517, which is also how many lines identifiersMatchTable() compares.
    void familySizes()
    {
        QCOMPARE(QMetaEnum::fromType<MessageId::Value>().keyCount(), 194);
        QCOMPARE(QMetaEnum::fromType<ErrorCode::Value>().keyCount(), 15);
        QCOMPARE(QMetaEnum::fromType<Service::Value>().keyCount(), 12);
        QCOMPARE(QMetaEnum::fromType<DiagnosticTroubleCode::Value>().keyCount(), 76);
        QCOMPARE(QMetaEnum::fromType<CanIdentifier::Value>().keyCount(), 316);
        QCOMPARE(QMetaEnum::fromType<EntryId::Value>().keyCount(), 904);
    }

    // idStr() is called while the rows are built, because each family is an enum type of its own
    // and could not share one column. The column therefore carries the finished text.
    void identifierTexts_data()
    {
        QTest::addColumn<QByteArray>("actual");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("message") << idStr(MessageId::Orvo3IdentifiersSupported) << QByteArray{"0x1000 (Orvo3IdentifiersSupported)"};
        // When several keys share a value, the lookup gives the first one declared. Reordering the
        // enumerators would change this text even though no number changes.
        QTest::newRow("alias gives first key") << idStr(MessageId::GeneralStateDeprecated) << QByteArray{"0x102 (GeneralState)"};
        // Hex numbers are padded to two digits, so 0 becomes 0x00, while longer ones such as 0x102
        // keep their natural width.
        QTest::newRow("small value") << idStr(Service::None) << QByteArray{"0x00 (None)"};
        QTest::newRow("error code") << idStr(ErrorCode::AccessDenied) << QByteArray{"0x33 (AccessDenied)"};
        QTest::newRow("error code 0x31") << idStr(static_cast<ErrorCode::Value>(0x31)) << QByteArray{"0x31 (RequestOutOfRange)"};
        QTest::newRow("misspelt key kept") << idStr(static_cast<ErrorCode::Value>(0x24)) << QByteArray{"0x24 (RequestSecuenceError)"};
        // A value without a key is given as the bare hex number, with no parentheses.
        QTest::newRow("unnamed entry") << idStr(static_cast<EntryId::Value>(0x10852)) << QByteArray{"0x10852"};
        QTest::newRow("entry alias") << idStr(EntryId::RemoteControlXFunction) << QByteArray{"0x1000201 (RemoteControlMainFunction)"};
        QTest::newRow("can alias") << idStr(CanIdentifier::BodyBuilderHmiToEcu) << QByteArray{"0x18ef9aeb (DaimlerEcuGpm1V)"};
        QTest::newRow("0x1f without key") << idStr(static_cast<Service::Value>(0x1f)) << QByteArray{"0x1f"};
        // Negative values are printed in decimal without the 0x prefix. The following rows hold
        // every other family with an idStr() to the same rule.
        QTest::newRow("negative message") << idStr(static_cast<MessageId::Value>(-5)) << QByteArray{"-5"};
        QTest::newRow("negative entry") << idStr(static_cast<EntryId::Value>(-5)) << QByteArray{"-5"};
        QTest::newRow("negative can") << idStr(static_cast<CanIdentifier::Value>(-5)) << QByteArray{"-5"};
        QTest::newRow("negative service") << idStr(static_cast<Service::Value>(-5)) << QByteArray{"-5"};
        QTest::newRow("negative error") << idStr(static_cast<ErrorCode::Value>(-5)) << QByteArray{"-5"};
    }

    void identifierTexts()
    {
        QFETCH(QByteArray, actual);
        QFETCH(QByteArray, expected);
        QCOMPARE(actual, expected);
    }

    // The stream operator for identifiers writes its own text unquoted but must leave the caller's
    // spacing and quoting settings as they were.
    void debugStreamKeepsItsState()
    {
        QCOMPARE(debugText(EntryId::ProfilingFullCycle), QStringLiteral("0x6000000 (ProfilingFullCycle) next "));

        QString text;
        // With nospace() set by the caller, nothing may be inserted between the identifier and the
        // 1, nor after it.
        QDebug{&text}.nospace() << MessageId::GeneralState << 1;
        QCOMPARE(text, QStringLiteral("0x102 (GeneralState)1"));

        text.clear();
        // QDebug quotes a QString by default. The quotes in the expected text show that printing
        // the identifier did not leave quoting switched off for what follows.
        QDebug{&text} << MessageId::CANState << QStringLiteral("quoted");
        QCOMPARE(text, QStringLiteral("0x103 (CANState) \"quoted\" "));
    }

    // Levels 0, 1 and 2 map to critical, info and warning. A level outside that set, such as 7, is
    // treated as critical, so it is not lost under a strict category threshold.
    void logForwarding_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("type");

        QTest::newRow("fast level") << 0 << int{QtCriticalMsg};
        QTest::newRow("info") << 1 << int{QtInfoMsg};
        QTest::newRow("error") << 2 << int{QtWarningMsg};
        QTest::newRow("unknown level") << 7 << int{QtCriticalMsg};
    }

    void logForwarding()
    {
        QFETCH(int, level);
        QFETCH(int, type);

        // The first two values come back as the file and line of the recorded message. The third,
        // 59999, appears in none of the fields checked below.
        const LogContext context{"uds.c", 321, 59999};
        // The recorder has to exist before the message is forwarded, as its list is what the
        // checks read.
        const MessageRecorder recorder;
        // The percent sign checks that the text is passed on as data. Used as a printf-style
        // format, "% s" would be read as a conversion.
        forwardLogMessage(lcForwarded(), level, context, "100% sent");

        QCOMPARE(recorder.messages().size(), 1);
        const auto &message = recorder.messages().first();
        QCOMPARE(int{message.type}, type);
        QCOMPARE(message.category, QByteArray{"test.protocol.forwarded"});
        QCOMPARE(message.file, QByteArray{"uds.c"});
        QCOMPARE(message.line, 321);
        QCOMPARE(message.function, QByteArray{""});
        QCOMPARE(message.text, QStringLiteral("100% sent"));
    }

    void logForwardingRespectsTheCategory()
    {
        const LogContext context{"tp.c", 12, 0};
        const MessageRecorder recorder;
        // Levels 2 and 1 become warning and info, both below the critical threshold of lcQuiet, so
        // neither may reach the recorder.
        forwardLogMessage(lcQuiet(), 2, context, "dropped");
        forwardLogMessage(lcQuiet(), 1, context, "dropped");
        QVERIFY(recorder.messages().isEmpty());

        // Level 0 becomes critical and passes the same category, which shows that the empty list
        // above came from the threshold and not from a recorder that sees nothing.
        forwardLogMessage(lcQuiet(), 0, context, "kept");
        QCOMPARE(recorder.messages().size(), 1);
    }

    void entryArithmetic()
    {
        QCOMPARE(toEntryId(MessageId::GeneralState, 5), EntryId::StateTruckType);
        // The offset may be wider than one byte and is added in full: 0x2000000 + 0x102 gives
        // 0x2000102. An implementation that cut offsets to eight bits would fail here.
        QCOMPARE(toEntryId(MessageId::ProfilingReadData, 0x102), static_cast<EntryId::Value>(0x2000102));
        QCOMPARE(toMessageId(EntryId::ParameterHlwSk), MessageId::ParameterGetEquipmentHLQ);
        QCOMPARE(toMessageId(EntryId::ProfilingWriteDataLast), static_cast<MessageId::Value>(0x5FFFF));
        QCOMPARE(entryOffset(EntryId::MotorBridge28), 0x66);

        // Two separate ranges count as parameters, the configuration entries and the parameter
        // blocks. Both are checked at their first and last entry and with a value outside on
        // either side.
        QVERIFY(!EntryId::isParameter(static_cast<EntryId::Value>(0x500FF)));
        QVERIFY(EntryId::isParameter(EntryId::ConfigFirst));
        QVERIFY(EntryId::isParameter(EntryId::ConfigLast));
        QVERIFY(!EntryId::isParameter(static_cast<EntryId::Value>(0x90001)));
        QVERIFY(!EntryId::isParameter(static_cast<EntryId::Value>(0x1010FF)));
        QVERIFY(EntryId::isParameter(EntryId::ParameterGetCommon));
        QVERIFY(EntryId::isParameter(EntryId::ParameterLast));
        QVERIFY(!EntryId::isParameter(static_cast<EntryId::Value>(0x101A33)));
    }

    // Identifiers are given as plain numbers so that rows can also cover values without an
    // enumerator, which need a sensible label as well.
    void descriptions_data()
    {
        QTest::addColumn<quint32>("entryId");
        QTest::addColumn<QString>("label");

        // These entries cover two bridges each. 0x41022 lies five entries after 0x4101D, so the
        // first number moves from 3 to 3 + 2 × 5 = 13. From 0x41023 on the label names a single
        // bridge, so the pair formula must stop there.
        QTest::newRow("pair of bridges") << quint32{0x4101D} << QStringLiteral("Motor Bridge 3/4, current");
        QTest::newRow("last pair") << quint32{0x41022} << QStringLiteral("Motor Bridge 13/14, current");
        QTest::newRow("single bridge") << quint32{0x41023} << QStringLiteral("Motor Bridge 15, current");
        QTest::newRow("ZP output") << quint32{0x40108} << QStringLiteral("HS Out 1, ZP");
        // Port numbering starts one entry after the sensor port: 0x100101 is the sensor supply and
        // 0x100102 is port 1.
        QTest::newRow("power port") << quint32{0x100102} << QStringLiteral("Power Port 1");
        QTest::newRow("sensor power port") << quint32{0x100101} << QStringLiteral("Power Port Sensors");
        QTest::newRow("emergency power port") << quint32{0x10011F} << QStringLiteral("Power Port Emergency Stop");
        QTest::newRow("free port") << quint32{0x10012C} << QStringLiteral("Freely Configurable Port 1");
        QTest::newRow("auxiliary count") << quint32{0x10603} << QStringLiteral("Auxiliary function 1");
        // The label shows the distance from the start of the range, padded to four hex digits:
        // 0x2000102 - 0x2000000 is 0x0102. Writes start at 0x4000000, so 0x5FFFFFF gives
        // 0x1ffffff, wider than the padding and printed in full.
        QTest::newRow("profiled read") << quint32{0x2000102} << QStringLiteral("Read identifier 0x0102");
        QTest::newRow("profiled write") << quint32{0x5FFFFFF} << QStringLiteral("Write identifier 0x1ffffff");
        QTest::newRow("full cycle") << quint32{0x6000000} << QStringLiteral("Full query cycle");
        // The full cycle is a single identifier and not the start of a range, so the next value
        // already gets the generic label.
        QTest::newRow("after full cycle") << quint32{0x6000001} << QStringLiteral("Entry 0x6000001");
        // The index is the distance from 0x1100100, so 0x11001FF is 0xFF = 255 and the range holds
        // 256 timers.
        QTest::newRow("first timer") << quint32{0x1100100} << QStringLiteral("Calibration Timeout #0");
        QTest::newRow("last timer") << quint32{0x11001FF} << QStringLiteral("Calibration Timeout #255");
        QTest::newRow("configuration") << quint32{0x50100} << QStringLiteral("Entry 0x50100");
        // The number after the @ grows by two per entry. 0x108FF lies 179 entries after 0x1084C,
        // and 145 + 2 × 179 = 503, so entries without a name of their own still get a usable
        // label.
        QTest::newRow("flash extension") << quint32{0x1084C} << QStringLiteral("Flash State @145");
        QTest::newRow("unnamed flash value") << quint32{0x108FF} << QStringLiteral("Flash State @503");
        QTest::newRow("between remote-control values") << quint32{0x1000218} << QStringLiteral("Entry 0x1000218");
        QTest::newRow("quoted word") << quint32{0x10831} << QStringLiteral("Current final position setting \"down\"");
        QTest::newRow("block header") << quint32{0x101A00} << QStringLiteral("Application parameters (TWX)");
        // This label is the name from the parameter definitions. The next two rows are fallbacks
        // of different form: the end of the range reads "Parameter" with its number, the unlisted
        // slot reads "Entry" with its number.
        QTest::newRow("parameter") << quint32{0x101104} << QStringLiteral("Arbeitsdrehzahl");
        QTest::newRow("parameter range end") << quint32{0x101A32} << QStringLiteral("Parameter 0x101a32");
        QTest::newRow("unlisted parameter slot") << quint32{0x101124} << QStringLiteral("Entry 0x101124");
    }

    void descriptions()
    {
        QFETCH(quint32, entryId);
        QFETCH(QString, label);
        QCOMPARE(EntryId::description(static_cast<EntryId::Value>(entryId)), label);
    }

    // EntryId::None is the exception to the numeric fallback: its label is a null string, not
    // merely an empty one. It also has no supported types, which is why validation() expects a
    // warning for any value given with it.
    void noneHasNoLabel()
    {
        QVERIFY(EntryId::description(EntryId::None).isNull());
        QVERIFY(EntryId::typeInfo(EntryId::None).isEmpty());
    }

    void parameterLabelsFollowTheDefinitionsInUse()
    {
        const auto service = VehicleParameterService::get();
        QVERIFY(service);
        // This copies the definitions themselves, not the pointer, so they outlive the replacement
        // below and can be installed again at the end.
        const auto builtIn = *service->staticParameterModel();

        // Without definitions the label falls back to the parameter's number. The label changes at
        // once, so it must not be cached across a change of definitions.
        service->setStaticParameterModel({});
        QCOMPARE(EntryId::description(EntryId::ParameterSkxCv), QStringLiteral("Parameter 0x101204"));

        // JSON has no hex numbers, so the identifiers are decimal: 1053188 is 0x101204 and 1053187
        // is 0x101203. 0x101202 is left out on purpose, to compare a missing definition with one
        // whose name is empty.
        const auto definitions = QJsonDocument::fromJson(R"({"groups": {"G": {"priority": 1, "parameters": [
            {"id": "A", "type": "int", "access": "Valkorn", "getterId": 1053188, "name": {"de": "Containerverriegelung"}},
            {"id": "B", "type": "int", "access": "Valkorn", "getterId": 1053187, "name": {"de": ""}}
        ]}}})");
        service->setStaticParameterModel(std::make_unique<StaticParameterModel>(definitions));
        QCOMPARE(EntryId::description(EntryId::ParameterSkxCv), QStringLiteral("Containerverriegelung"));
        // An empty name counts as no name, so this gives the same fallback as the undefined
        // 0x101202 on the next line.
        QCOMPARE(EntryId::description(EntryId::ParameterSkxBke), QStringLiteral("Parameter 0x101203"));
        QCOMPARE(EntryId::description(EntryId::ParameterSkxSf), QStringLiteral("Parameter 0x101202"));

        // Later tests should see the definitions that were in use before this one.
        service->setStaticParameterModel(std::make_unique<StaticParameterModel>(builtIn));
    }

    // The rows pair an entry with a value and the expected verdict. Types must match exactly, with
    // no conversion: int is refused for uint, double for int and a byte array for text.
    void validation_data()
    {
        QTest::addColumn<quint32>("entryId");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("valid");

        const auto block = [](int size) { return QVariant::fromValue(CustomEntry{blockOf(size)}); };

        // A null value is accepted even for an entry without types, and further down for a block
        // as well, so null means "no value" and not a wrong one.
        QTest::newRow("null for none") << quint32{EntryId::None} << QVariant{} << true;
        QTest::newRow("value for none") << quint32{EntryId::None} << QVariant{1} << false;
        QTest::newRow("null for a block") << quint32{EntryId::ParameterGetCommon} << QVariant{} << true;
        // A parameter block has to be exactly 100 bytes long. Both 99 and 101 bytes are refused
        // although the type is right, and that kind of refusal gives no warning.
        QTest::newRow("block of 100 bytes") << quint32{EntryId::ParameterGetCommon} << block(100) << true;
        QTest::newRow("block of 99 bytes") << quint32{EntryId::ParameterGetCommon} << block(99) << false;
        QTest::newRow("block of 101 bytes") << quint32{EntryId::ParameterGetApplicationTWX} << block(101) << false;
        QTest::newRow("int for a block") << quint32{EntryId::ParameterGetCommon} << QVariant{100} << false;
        // A sensor value may be a switch state or a measurement, so bool and double both pass,
        // while int belongs to neither.
        QTest::newRow("sensor as switch") << quint32{EntryId::SensorValue1} << QVariant{true} << true;
        QTest::newRow("sensor as measurement") << quint32{EntryId::SensorValue26} << QVariant{4.5} << true;
        QTest::newRow("sensor as int") << quint32{EntryId::SensorValue1} << QVariant{4} << false;
        QTest::newRow("parameter") << quint32{EntryId::ParameterHlwSk} << QVariant{1} << true;
        QTest::newRow("unlisted parameter slot") << quint32{0x101A30} << QVariant{1} << true;
        QTest::newRow("parameter as double") << quint32{EntryId::ParameterHlwSk} << QVariant{1.0} << false;
        // Configuration entries carry raw bytes without the 100-byte rule, so three bytes pass. An
        // int does not, unlike for the parameters above.
        QTest::newRow("configuration bytes") << quint32{EntryId::ConfigGetEngineSpeedIdle} << block(3) << true;
        QTest::newRow("configuration int") << quint32{EntryId::ConfigGetEngineSpeedIdle} << QVariant{3} << false;
        QTest::newRow("unnamed entry bytes") << quint32{0x10852} << block(1) << true;
        QTest::newRow("text") << quint32{EntryId::VersionInfoLTP} << QVariant{QStringLiteral("1.2")} << true;
        QTest::newRow("text as bytes") << quint32{EntryId::VersionInfoLTP} << QVariant{QByteArray{"1.2"}} << false;
        QTest::newRow("uint") << quint32{EntryId::OperatingMinutes} << QVariant{uint{5}} << true;
        QTest::newRow("int for uint") << quint32{EntryId::OperatingMinutes} << QVariant{5} << false;
        QTest::newRow("timer") << quint32{0x11001FF} << QVariant{qint64{5}} << true;
        QTest::newRow("profiling") << quint32{0x2000102} << QVariant::fromValue(ProfilingEntry{}) << true;
        QTest::newRow("profiling as int") << quint32{0x6000000} << QVariant{1} << false;
        // The value has to have the enum's own type. The next enum row shows that a plain int is
        // refused here even when it holds a number from the state range.
        QTest::newRow("sector status") << quint32{EntryId::FlashStateLeftSectorStatus}
                                        << QVariant::fromValue(FlashSectorStatus::Valid) << true;
        QTest::newRow("sector status as int") << quint32{EntryId::FlashStateLeftSectorStatus} << QVariant{0x103} << false;
        QTest::newRow("bluetooth address") << quint32{EntryId::FlashStateBluetoothAddressPeer}
                                           << QVariant::fromValue(QBluetoothAddress{QStringLiteral("00:11:22:33:44:55")}) << true;
        QTest::newRow("history") << quint32{EntryId::SafetyStatusHistoryB} << QVariant::fromValue(QVector<uint>{1, 2}) << true;
        QTest::newRow("digital output") << quint32{EntryId::DigitalOutput12} << QVariant::fromValue(DigitalOutputStatus::High) << true;
        QTest::newRow("power port") << quint32{EntryId::PowerPortEmergency} << QVariant::fromValue(PowerPortEntry{0xE0, 7}) << true;
        QTest::newRow("motor bridge") << quint32{EntryId::MotorBridge1} << QVariant::fromValue(MotorBridgeEntry{}) << true;
        QTest::newRow("sensor") << quint32{EntryId::Sensor26} << QVariant::fromValue(SensorEntry{}) << true;
        // SensorEntry::Analog is an enumerator, so the variant holds that enum's type and not a
        // SensorEntry.
        QTest::newRow("sensor config") << quint32{EntryId::SensorConfig1} << QVariant::fromValue(SensorEntry::Analog) << true;
        QTest::newRow("body type") << quint32{EntryId::BodyType} << QVariant::fromValue(BodyType::HLW) << true;
        QTest::newRow("date") << quint32{EntryId::ParameterizationTimestamp} << QVariant{QDateTime::currentDateTime()} << true;
    }

    void validation()
    {
        QFETCH(quint32, entryId);
        QFETCH(QVariant, value);
        QFETCH(bool, valid);

        const auto id = static_cast<EntryId::Value>(entryId);
        const MessageRecorder recorder;
        QCOMPARE(EntryId::validate(id, value), valid);

        // Only a value of an unsupported type is worth a warning.
        const auto types = EntryId::typeInfo(id);
        // This separates the two kinds of refusal. A 99-byte block has a supported type and fails
        // on its length, which stays silent. An int given for the same block has no matching type
        // and must be reported.
        const auto typeMatches = std::any_of(types.cbegin(), types.cend(),
                                             [&value](const EntryId::TypeInfo &info) { return info.typeId == value.userType(); });
        if (value.isNull() || typeMatches) {
            QVERIFY(recorder.messages().isEmpty());
            return;
        }
        // Exactly one warning is expected, naming the type found and the entry concerned.
        QCOMPARE(recorder.messages().size(), 1);
        QCOMPARE(recorder.messages().first().category, QByteArray{"valkorn.dts.protocol"});
        QCOMPARE(recorder.messages().first().text, QStringLiteral("Value type %1 is not supported for %2")
                                                           .arg(QLatin1String(value.typeName()), QLatin1String(idStr(id))));
    }

    // The position in the list is part of the contract: bool first, then double, then type 0, the
    // type of an invalid QVariant. That last item is how a missing value gets accepted.
    void sensorValuesAcceptTypesInOrder()
    {
        const auto types = EntryId::typeInfo(EntryId::SensorValue3);
        QCOMPARE(types.size(), 3);
        QCOMPARE(types[0].typeId, int{QMetaType::Bool});
        QCOMPARE(types[1].typeId, int{QMetaType::Double});
        QCOMPARE(types[2].typeId, 0);
        // Each item brings its own check function together with the closure it needs, so the two
        // have to be taken from the same item.
        QVERIFY(types[2].validate(QVariant{}, types[2].closure));
        QVERIFY(!types[2].validate(QVariant{1}, types[2].closure));
    }

    void powerPortAndMotorBridge()
    {
        // The second byte counts steps of ten, so 7 gives 70. The low six bits of 0xE0 hold 32,
        // and 32 / 50 is the expected 0.64, which leaves the two top bits for the sides. 0x3F has
        // those bits clear and reports the high side as off.
        const PowerPortEntry port{0xE0, 7};
        QCOMPARE(port.current(), 70.0);
        QCOMPARE(port.powerCycle(), 0.64);
        QVERIFY(port.lowSideEnabled());
        QVERIFY(port.highSideEnabled());
        QVERIFY(!PowerPortEntry(0x3F, 0).highSideEnabled());

        // One byte carries the category, the value type and the emergency-stop flag, so a change
        // to one mask can affect the other two results.
        const MotorBridgeConfig config{0xA2};
        QCOMPARE(config.category(), int{MotorBridgeConfig::Digital});
        QCOMPARE(config.valueType(), int{MotorBridgeConfig::Connected3PinHSS});
        QVERIFY(config.emergencyStop());
        QVERIFY(!MotorBridgeConfig{0x31}.emergencyStop());
    }

    void customEntries()
    {
        // Two bytes are read as a signed big-endian number: ff fe is -2 and 7f ff is the maximum,
        // 32767. Three bytes give no number at all instead of a partly read one.
        QCOMPARE(CustomEntry::createRaw(QByteArray::fromHex("fffe")).toInt(), std::optional<int>{-2});
        QCOMPARE(CustomEntry::createRaw(QByteArray::fromHex("7fff")).toInt(), std::optional<int>{32767});
        QCOMPARE(CustomEntry::createRaw(QByteArray::fromHex("000102")).toInt(), std::optional<int>{});
        // Text ends at the first zero byte, so the 43 after it is ignored.
        QCOMPARE(CustomEntry::createRaw(QByteArray::fromHex("41420043")).toString(), QStringLiteral("AB"));
        QCOMPARE(CustomEntry::createString(QStringLiteral("  x ")).toString(), QStringLiteral("x"));
        // Text is stored as UTF-8. The literal is split before the e because that letter is a hex
        // digit and would otherwise be read as part of the \x9F escape.
        QCOMPARE(CustomEntry::createString(QStringLiteral("Grüße")).rawData(), QByteArray{"Gr\xC3\xBC\xC3\x9F" "e"});
        // A default entry gives a null string, while one made from empty bytes gives an empty
        // string that is not null. Callers can thus tell "no content" from "empty text".
        QVERIFY(CustomEntry{}.toString().isNull());
        QVERIFY(!CustomEntry::createRaw(QByteArray{""}).toString().isNull());

        QCOMPARE(CustomEntry::createInt16BE(-2).rawData(), QByteArray::fromHex("fffe"));
        QCOMPARE(CustomEntry::createUInt32LE(0x01020304).rawData(), QByteArray::fromHex("04030201"));
        // The zero in the middle shows that the given length decides how much is copied, not a
        // terminator.
        const uchar bytes[] = {0xAA, 0x00, 0x55};
        QCOMPARE(CustomEntry::createRaw(bytes, 3).rawData(), QByteArray::fromHex("aa0055"));
    }

    void customEntryDebugText()
    {
        const auto entry = CustomEntry::createRaw(QByteArray::fromHex("0a1b"));
        QString text;
        QDebug{&text} << entry;
        // The bytes are separated by spaces and quoted as a unit. The blank at the end is QDebug's
        // automatic spacing.
        QCOMPARE(text, QStringLiteral("CustomEntry(bytes=\"0a 1b\") "));

        text.clear();
        QDebug{&text}.noquote() << entry;
        QCOMPARE(text, QStringLiteral("CustomEntry(bytes=0a 1b) "));

        text.clear();
        // At minimum verbosity the type name and field label are dropped and just the bytes
        // remain.
        QDebug{&text}.noquote().verbosity(QDebug::MinimumVerbosity) << entry;
        QCOMPARE(text, QStringLiteral("0a 1b "));
    }

    void profiling()
    {
        ProfilingEntry entry;
        // Before the first update the count is zero, and the average has to be 0 rather than a
        // division by zero.
        QCOMPARE(entry.average(), quint64{0});
        QCOMPARE(entry.valueText(), QStringLiteral("0/0"));

        entry.update(10);
        entry.update(11);
        QCOMPARE(entry.last(), quint64{11});
        QCOMPARE(entry.count(), quint64{2});
        // average() cuts off the fraction of 21 / 2 = 10.5. The text, last value before average,
        // rounds it instead, so it shows 11 where average() returns 10.
        QCOMPARE(entry.average(), quint64{10});
        QCOMPARE(entry.valueText(), QStringLiteral("11/11"));

        // The German locale makes the thousands separator visible. The sum is 10 + 11 + 12345 =
        // 12366, and a third of that is 4122, hence 12.345/4.122.
        QLocale::setDefault(QLocale{QLocale::German});
        entry.update(12345);
        QCOMPARE(entry.valueText(), QStringLiteral("12.345/4.122"));
        QLocale::setDefault(QLocale::c());
    }

    void connectedDevices()
    {
        // Each set bit stands for one device. 0x0103 has bits 0, 1 and 8 set and yields three
        // names, listed from the lowest bit upwards.
        const auto entry = ConnectedDevicesEntry::fromNumber(0x0103);
        QCOMPARE(entry.deviceNames(), (QStringList{QStringLiteral("Extension Board (ZP)"), QStringLiteral("CAN I/O Module 1"),
                                                   QStringLiteral("Remote Control (via Bluetooth)")}));
        QCOMPARE(entry.valueText(), QStringLiteral("Extension Board (ZP), CAN I/O Module 1, Remote Control (via Bluetooth)"));

        // A device without a name of its own is numbered by its bit position plus one: 0x10 is bit
        // 4, so board 5. An identifier of 0 yields board 1.
        QCOMPARE(ConnectedDevicesEntry::nameForDeviceId(static_cast<ConnectedDevicesEntry::DeviceId>(0x10)),
                 QStringLiteral("Extension Board 5"));
        QCOMPARE(ConnectedDevicesEntry::nameForDeviceId(static_cast<ConnectedDevicesEntry::DeviceId>(0)),
                 QStringLiteral("Extension Board 1"));
        // 3 has two bits set and so is not a single device, which gives a null string.
        QVERIFY(ConnectedDevicesEntry::nameForDeviceId(static_cast<ConnectedDevicesEntry::DeviceId>(3)).isNull());

        // Bit 31 makes the int negative. It still has to be found as a device, board 32, so the
        // sign must not end the walk over the bits early.
        const auto topBit = ConnectedDevicesEntry::fromNumber(static_cast<int>(0x80008000u));
        QCOMPARE(topBit.deviceNames(), (QStringList{QStringLiteral("Skiphandler on HLW"), QStringLiteral("Extension Board 32")}));
    }

    void stateTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ValkornMobile::Status::Value>("status");
        QTest::addColumn<QString>("expectedText");
        QTest::addColumn<ValkornMobile::Status::Value>("expectedStatus");

        using ValkornMobile::Status;
        // These helpers turn a plain number into the text and status of one family, so rows can
        // use numbers that have no enumerator.
        const auto emergency = [](int value) {
            const auto state = static_cast<EmergencyState::Value>(value);
            return std::make_pair(EmergencyState::valueText(state), EmergencyState::status(state));
        };
        const auto sector = [](int value) {
            const auto state = static_cast<FlashSectorStatus::Value>(value);
            return std::make_pair(FlashSectorStatus::valueText(state), FlashSectorStatus::status(state));
        };
        const auto page = [](int value) {
            const auto state = static_cast<FlashSelectedPage::Value>(value);
            return std::make_pair(FlashSelectedPage::valueText(state), FlashSelectedPage::status(state));
        };
        const auto initialization = [](int value) {
            const auto state = static_cast<FlashInitializationState::Value>(value);
            return std::make_pair(FlashInitializationState::valueText(state), FlashInitializationState::status(state));
        };
        const auto row = [](const char *name, std::pair<QString, Status::Value> actual, const char *text, Status::Value status) {
            QTest::newRow(name) << actual.first << actual.second << QString::fromUtf8(text) << status;
        };

        row("emergency released", emergency(3), "released", Status::Good);
        row("emergency releasing failed", emergency(5), "relasing failed (unexpected current)", Status::Failing);
        // An unknown emergency state counts as failing, whereas the flash families below rate an
        // unknown number as a warning.
        row("emergency unknown", emergency(0), "unknown state 0", Status::Failing);
        row("sector undefined", sector(0x101), "undefined", Status::Unknown);
        row("sector pending", sector(0x105), "pending valid", Status::Warning);
        row("sector full", sector(0x108), "full", Status::Failing);
        row("sector unknown", sector(5), "unknown state 5", Status::Warning);
        row("page left", page(1), "left", Status::Good);
        row("page unknown", page(3), "unknown state 3", Status::Warning);
        row("initialization error", initialization(255), "error", Status::Failing);
        row("initialization unknown", initialization(2), "unknown state 2", Status::Warning);
    }

    void stateTexts()
    {
        QFETCH(QString, text);
        QFETCH(ValkornMobile::Status::Value, status);
        QFETCH(QString, expectedText);
        QFETCH(ValkornMobile::Status::Value, expectedStatus);
        QCOMPARE(text, expectedText);
        QCOMPARE(status, expectedStatus);
    }

    void otherStateFamilies()
    {
        using ValkornMobile::Status;
        QCOMPARE(FlashOperatingStatus::status(FlashOperatingStatus::Online), Status::Good);
        // For the operating status an unknown number is inactive, neither a warning nor a failure.
        QCOMPARE(FlashOperatingStatus::status(static_cast<FlashOperatingStatus::Value>(9)), Status::Inactive);
        QCOMPARE(EngineSpeedRequest::valueText(EngineSpeedRequest::FullLoadRequested), QStringLiteral("raised"));
        // Fallback texts differ by family: an unknown engine speed request reads "mode 7", while
        // an unknown sequence control action is just its number.
        QCOMPARE(EngineSpeedRequest::valueText(static_cast<EngineSpeedRequest::Value>(7)), QStringLiteral("mode 7"));
        QCOMPARE(SequenceControlAction::valueText(SequenceControlAction::HlqRollon_adr), QStringLiteral("HlqRollon_adr"));
        QCOMPARE(SequenceControlAction::valueText(static_cast<SequenceControlAction::Value>(47)), QStringLiteral("47"));
    }

    void rawSectorStates()
    {
        // The position in each list is the raw number a unit sends. The two generations number the
        // states differently: raw 0 is Valid for Orvo2 and Empty for Orvo3, so the matching
        // conversion has to be used.
        const QVector<FlashSectorStatus::Value> orvo2{FlashSectorStatus::Valid, FlashSectorStatus::Empty,
                                                      FlashSectorStatus::Transfering, FlashSectorStatus::PendingValid,
                                                      FlashSectorStatus::Invalid};
        const QVector<FlashSectorStatus::Value> orvo3{FlashSectorStatus::Empty, FlashSectorStatus::Valid,
                                                      FlashSectorStatus::Receive, FlashSectorStatus::Active,
                                                      FlashSectorStatus::Full, FlashSectorStatus::Undefined};
        for (int raw = 0; raw < orvo2.size(); ++raw)
            QCOMPARE(FlashSectorStatus::forOrvo2(raw), orvo2[raw]);
        for (int raw = 0; raw < orvo3.size(); ++raw)
            QCOMPARE(FlashSectorStatus::forOrvo3(raw), orvo3[raw]);

        // Raw numbers past the end of the list are passed through unchanged. stateTexts_data()
        // shows what follows: 5 reads "unknown state 5".
        QCOMPARE(int{FlashSectorStatus::forOrvo2(5)}, 5);
        QCOMPARE(int{FlashSectorStatus::forOrvo3(6)}, 6);
    }

    // Block numbers are message identifiers, and an empty list or 0 means that the body type has
    // none. The column applicationBlocks is checked against equipmentParameterIds(),
    // equipmentBlock against applicationParameterId().
    void bodyTypes_data()
    {
        QTest::addColumn<quint32>("bodyType");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVector<quint32>>("applicationBlocks");
        QTest::addColumn<quint32>("equipmentBlock");

        QTest::newRow("none") << quint32{0} << QStringLiteral("None") << QVector<quint32>{} << quint32{0};
        QTest::newRow("SKX 7/10") << quint32{1} << QStringLiteral("Skip Handler (SKX 7/10)") << QVector<quint32>{0x1019} << quint32{0x1012};
        QTest::newRow("HLQ") << quint32{3} << QStringLiteral("Hooklift (HLQ Series)") << QVector<quint32>{0x1015, 0x1016} << quint32{0x1013};
        QTest::newRow("old SKX 12/16") << quint32{7} << QStringLiteral("Skip Handler (SKX 12/16, old)") << QVector<quint32>{0x1017}
                                       << quint32{0x1012};
        QTest::newRow("BAVO") << quint32{12} << QStringLiteral("Rear Tipper ZNT (BAVO)") << QVector<quint32>{0x101A} << quint32{0x1014};
        QTest::newRow("SKX 14/18") << quint32{13} << QStringLiteral("Skip Handler (SKX 14/18)") << QVector<quint32>{0x1018} << quint32{0x1012};
        // Body types without a text of their own show their number and have no blocks.
        QTest::newRow("test application") << quint32{99} << QStringLiteral("99") << QVector<quint32>{} << quint32{0};
        QTest::newRow("unknown") << quint32{14} << QStringLiteral("14") << QVector<quint32>{} << quint32{0};
    }

    void bodyTypes()
    {
        QFETCH(quint32, bodyType);
        QFETCH(QString, text);
        QFETCH(QVector<quint32>, applicationBlocks);
        QFETCH(quint32, equipmentBlock);

        const auto value = static_cast<BodyType::Value>(bodyType);
        QCOMPARE(BodyType::valueText(value), text);
        // The identifiers are collected as plain numbers to match the column type. Their order
        // counts, as for HLQ with 0x1015 before 0x1016.
        QVector<quint32> blocks;
        for (const auto block : BodyType::equipmentParameterIds(value))
            blocks.append(block);
        QCOMPARE(blocks, applicationBlocks);
        QCOMPARE(quint32(BodyType::applicationParameterId(value)), equipmentBlock);
    }

    void timestamps()
    {
        // Timestamps count seconds from the start of 1 June 2021 in UTC.
        const QDateTime epoch{QDate{2021, 6, 1}, QTime{0, 0}, Qt::UTC};
        QCOMPARE(Timestamp::toDateTime(0), epoch);
        // The result is given in local time. The comparison with the UTC epoch above still holds
        // because QDateTime compares the moment, not the time zone.
        QCOMPARE(Timestamp::toDateTime(0).timeSpec(), Qt::LocalTime);
        // The full unsigned 32-bit range is valid. Treating the number as signed would turn this
        // one into the second before the epoch.
        QCOMPARE(Timestamp::toDateTime(0xFFFFFFFF), epoch.addSecs(0xFFFFFFFF));
        QCOMPARE(Timestamp::fromDateTime(epoch.addDays(1)), 86400u);
        // A moment before the epoch wraps around: -1 becomes 0xFFFFFFFF, which toDateTime() reads
        // as the far end of the range. Such dates do not survive a round trip.
        QCOMPARE(Timestamp::fromDateTime(epoch.addSecs(-1)), 0xFFFFFFFFu);
    }
};

// This main creates a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(ProtocolTest)
#include "tst_protocol.moc"
