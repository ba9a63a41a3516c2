// Binary records described in JSON: sizes, decoded values and their equality, checked by
// hand on the known records and against Python's struct module on random ones.
#include "messagerecorder.h"
#include "datadescriptionformat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>

#include <cmath>
#include <cstdlib>

using namespace OrvoControl::DataDescriptionFormat;

namespace {

// Text that does not parse gives an empty object, not an error. A typo in a literal therefore acts
// like a description without a type: size 0, and a null value on decoding.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

// The fields take 2 + 5 + 3 + 4 = 14 bytes and start at 0, 2, 7 and 10. Several tests below depend
// on these numbers, so a changed field shifts their offsets and expected bytes too.
const char *historyTuple = R"({"type": "tuple", "name": "History", "fields": [
    {"type": "uint16", "name": "event_ID"},
    {"type": "uint40", "name": "Timestamp", "unit": "ms"},
    {"type": "uint24", "name": "Address"},
    {"type": "uint32", "name": "Counter"}]})";

QStringList formatWarnings(const MessageRecorder &recorder)
{
    QStringList texts;
    for (const auto &message : recorder.messages()) {
        // Messages of other categories or severities are dropped, so only the format code's own
        // warnings count. The recorded order is kept, which lets tests check that inner warnings
        // come before outer ones.
        if (message.category == "valkorn.datadescriptionformat" && message.type == QtWarningMsg)
            texts.append(message.text);
    }
    return texts;
}

// A variant holding another type yields a default SimpleType, so a wrong kind shows up as an empty
// name or value in the comparison that follows.
SimpleType simple(const QVariant &value)
{
    return value.value<SimpleType>();
}

// Compares a decoded value with the oracle's, and says where they part.
QString difference(const QVariant &actual, const QJsonObject &expected, const QString &path)
{
    const auto kind = expected.value(QLatin1String("kind")).toString();
    // The null value is a valid variant of type Nullptr. An invalid variant, which stands for a
    // failed decode, has a different type and is reported here.
    if (kind == QLatin1String("null"))
        return actual.userType() == QMetaType::Nullptr ? QString{} : path + QLatin1String(": not the null value");

    if (kind == QLatin1String("struct") || kind == QLatin1String("tuple")) {
        const bool isStruct = kind == QLatin1String("struct");
        // This check must come before the cast below, which reads the variant's storage without
        // any check of its own.
        if (actual.userType() != (isStruct ? qMetaTypeId<Struct>() : qMetaTypeId<Tuple>()))
            return path + QLatin1String(": not a ") + kind;
        // Struct and Tuple are both read through their common base, so one loop serves both. The
        // cast from untyped storage holds only while StructBase sits at the start of either type.
        // The reference points into the variant and must not outlive it.
        const auto &structure = *static_cast<const Helpers::StructBase *>(actual.constData());
        const auto fields = expected.value(QLatin1String("fields")).toArray();
        if (structure.name != expected.value(QLatin1String("name")).toString())
            return path + QLatin1String(": name ") + structure.name;
        // Equal counts are needed before the loop, which indexes both lists with the same i.
        if (structure.fields.size() != fields.size())
            return path + QStringLiteral(": %1 fields").arg(structure.fields.size());
        for (int i = 0; i < fields.size(); ++i) {
            // Each level appends its index to the path, so "seed 5, case 7/1/0" means the first
            // field inside the second field of case 7. The first difference found ends the search.
            const auto inner = difference(structure.fields[i], fields[i].toObject(), path + QStringLiteral("/%1").arg(i));
            if (!inner.isEmpty())
                return inner;
        }
        return {};
    }

    // What is neither null nor a structure must be a SimpleType. Without this check the conversion
    // below would turn a wrong type into a default value and blur the report.
    if (actual.userType() != qMetaTypeId<SimpleType>())
        return path + QLatin1String(": not a simple value");
    const auto value = simple(actual);
    const auto type = expected.value(QLatin1String("type")).toString();
    const auto text = expected.value(QLatin1String("value")).toString();
    if (value.name != expected.value(QLatin1String("name")).toString()
        || value.unit != expected.value(QLatin1String("unit")).toString())
        return path + QLatin1String(": name or unit ") + value.name + QLatin1Char(' ') + value.unit;

    // The exact C++ type that holds each kind. Widths without a type of their own go into the next
    // larger one: uint24 into UInt, and uint40, uint48 and uint56 into ULongLong. A kind not
    // listed here looks up as 0, the unknown type, so a new kind needs an entry.
    static const QHash<QString, int> types{
            {"bool", QMetaType::Bool},        {"int8", QMetaType::SChar},      {"uint8", QMetaType::UChar},
            {"int16", QMetaType::Short},      {"uint16", QMetaType::UShort},   {"uint24", QMetaType::UInt},
            {"int32", QMetaType::Int},        {"uint32", QMetaType::UInt},     {"float", QMetaType::Float},
            {"uint40", QMetaType::ULongLong}, {"uint48", QMetaType::ULongLong}, {"uint56", QMetaType::ULongLong},
            {"int64", QMetaType::LongLong},   {"uint64", QMetaType::ULongLong}, {"double", QMetaType::Double},
    };
    // The held type is checked apart from the value because the numeric conversions below would
    // hide it: an int8 stored as an int would still compare equal.
    if (value.value.userType() != types.value(type))
        return path + QStringLiteral(": %1 held as %2").arg(type, QLatin1String(value.value.typeName()));

    bool same = false;
    if (type == QLatin1String("bool")) {
        same = value.value.toBool() == (text == QLatin1String("true"));
    } else if (type == QLatin1String("float") || type == QLatin1String("double")) {
        // The text may say "nan" or "inf", which strtod reads and JSON numbers cannot express. For
        // a float the text must spell out the widened value: 0.1 stored as a float is about
        // 0.100000001490116 as a double, not 0.1.
        const double wanted = std::strtod(text.toLatin1().constData(), nullptr);
        const double got = value.value.toDouble();
        // NaN is unequal to itself, so it needs its own test. The comparison is otherwise exact,
        // with no tolerance.
        same = std::isnan(wanted) ? std::isnan(got) : got == wanted;
    } else if (type.startsWith(QLatin1Char('u'))) {
        // Unsigned kinds go through the unsigned conversion, since values above
        // 9223372036854775807 do not fit a signed 64-bit integer.
        same = value.value.toULongLong() == text.toULongLong();
    } else {
        same = value.value.toLongLong() == text.toLongLong();
    }
    return same ? QString{} : path + QStringLiteral(": %1 instead of %2").arg(value.value.toString(), text);
}

} // namespace

// QtTest runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class tst_DataDescriptionFormat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void dataSize_data();
    void dataSize();

    void decodeHistoryEvent();
    void decodeFailureStopsBehindDecodedFields();
    void decodeSimpleKinds_data();
    void decodeSimpleKinds();
    void decodeWithoutType();
    void decodeFailures_data();
    void decodeFailures();
    void findFieldStaysAtItsLevel();

    void equality();
    void variantsCompareByValue();

    void randomRecordsMatchPythonStruct();
};

void tst_DataDescriptionFormat::initTestCase()
{
    // QtTest calls this slot before the first test, so everything below works with the types
    // already registered.
    registerTypes();
}

void tst_DataDescriptionFormat::dataSize_data()
{
    QTest::addColumn<QByteArray>("description");
    // A real size is never negative, so -1 is free to mark an empty result, while 0 remains a
    // proper size.
    QTest::addColumn<int>("size"); // -1: none
    QTest::addColumn<QStringList>("warnings");

    QTest::newRow("empty description") << QByteArray("{}") << 0 << QStringList{};
    // A type that is not a string counts as no type at all: size 0 and no warning, unlike an
    // unknown string, which fails.
    QTest::newRow("type is a number") << QByteArray(R"({"type": 7})") << 0 << QStringList{};
    QTest::newRow("empty tuple") << QByteArray(R"({"type": "tuple", "fields": []})") << 0 << QStringList{};
    QTest::newRow("history tuple") << QByteArray(historyTuple) << 14 << QStringList{};
    // 8 for the double, 1 + 6 for the inner struct and 0 for the field without a type make 15.
    QTest::newRow("nested structures")
            << QByteArray(R"({"type": "struct", "fields": [{"type": "double"},
                   {"type": "struct", "fields": [{"type": "int8"}, {"type": "uint48"}]}, {"name": "untyped"}]})")
            << 15 << QStringList{};
    QTest::newRow("signed 24 bits") << QByteArray(R"({"type": "int24"})") << -1
                                    << QStringList{"Unexpected type \"int24\""};
    QTest::newRow("kind in another case") << QByteArray(R"({"type": "Uint8"})") << -1
                                          << QStringList{"Unexpected type \"Uint8\""};
    // An element that is not an object makes the whole size unknown, without a warning. An object
    // that merely lacks a type, as in the nested row above, adds 0 instead.
    QTest::newRow("field that is a number") << QByteArray(R"({"type": "tuple", "fields": [{"type": "bool"}, 3]})")
                                            << -1 << QStringList{};
    QTest::newRow("fields missing") << QByteArray(R"({"type": "struct"})") << -1
                                    << QStringList{"There is no \"fields\" field, or it is not an array"};
    QTest::newRow("vector") << QByteArray(R"({"type": "vector"})") << -1
                            << QStringList{"Cannot determine size of the type vector! Vectors have dynamic "
                                           "length,thus it is not possible to calculate their length based on "
                                           "the configuration."};
    // Array and flags have no size either, but say nothing themselves. The warning comes from an
    // enclosing structure, as the next rows show.
    QTest::newRow("array") << QByteArray(R"({"type": "array"})") << -1 << QStringList{};
    QTest::newRow("flags") << QByteArray(R"({"type": "flags"})") << -1 << QStringList{};
    QTest::newRow("tuple holding an array")
            << QByteArray(R"({"type": "tuple", "fields": [{"type": "array", "name": "samples"}]})") << -1
            << QStringList{"Could not determine field size for samples"};
    QTest::newRow("unnamed field without size")
            << QByteArray(R"({"type": "tuple", "fields": [{"type": "flags"}]})") << -1
            << QStringList{"Could not determine field size for <UNKNOWN_FIELD>"};
    // The vector warns first, then the structure that holds it, so the order of the list matters.
    QTest::newRow("vector inside a structure, inside out")
            << QByteArray(R"({"type": "struct", "fields": [{"type": "uint8"}, {"type": "vector", "name": "v"}]})")
            << -1
            << QStringList{"Cannot determine size of the type vector! Vectors have dynamic length,thus it is not "
                           "possible to calculate their length based on the configuration.",
                           "Could not determine field size for v"};
}

void tst_DataDescriptionFormat::dataSize()
{
    QFETCH(QByteArray, description);
    QFETCH(int, size);
    QFETCH(QStringList, warnings);

    // The recorder must exist before the call, or its warnings would be missed.
    const MessageRecorder recorder;
    // The qualified name is needed because inside this class plain dataSize means the test slot,
    // which hides the function of the namespace.
    const auto result = OrvoControl::DataDescriptionFormat::dataSize(QJsonDocument::fromJson(description).object());
    QCOMPARE(result.value_or(-1), size);
    QCOMPARE(formatWarnings(recorder), warnings);
}

void tst_DataDescriptionFormat::decodeHistoryEvent()
{
    // The numbers are little-endian, and fromHex skips the spaces. 10 27 00 00 00 is 0x2710 =
    // 10000, and 56 34 12 is 0x123456 = 1193046.
    const auto bytes = QByteArray::fromHex("0100 1027000000 563412 2a000000");
    int offset = 0;
    const auto result = decodeData(bytes, json(historyTuple), &offset);

    QCOMPARE(offset, 14);
    QCOMPARE(result.userType(), qMetaTypeId<Tuple>());
    const auto tuple = result.value<Tuple>();
    QCOMPARE(tuple.name, QStringLiteral("History"));
    QCOMPARE(tuple.fields.size(), 4);
    const QList<quint64> values{1, 10000, 1193046, 42};
    const QStringList names{"event_ID", "Timestamp", "Address", "Counter"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(simple(tuple.fields[i]).name, names[i]);
        QCOMPARE(simple(tuple.fields[i]).value.toULongLong(), values[i]);
    }
    QCOMPARE(simple(tuple.fields[1]).unit, QStringLiteral("ms"));
    QCOMPARE(simple(tuple.fields[1]).value.userType(), int(QMetaType::ULongLong));

    QCOMPARE(tuple.findField("Counter"), tuple.fields[3]);
    // Names are matched with their case, and a miss gives an invalid variant.
    QVERIFY(!tuple.findField("counter").isValid());
}

void tst_DataDescriptionFormat::decodeFailureStopsBehindDecodedFields()
{
    const MessageRecorder recorder;
    // From 3 the first three fields take 2 + 5 + 3 bytes and end at 13. Only 3 of the 16 bytes are
    // left, one too few for the uint32 Counter.
    int offset = 3;
    const auto result = decodeData(QByteArray(16, '\x01'), json(historyTuple), &offset);

    // One failed field discards the whole tuple, yet the offset stays behind the fields already
    // read instead of going back to 3.
    QVERIFY(!result.isValid());
    QCOMPARE(offset, 13);
    QCOMPARE(formatWarnings(recorder),
             QStringList({"The rawData is not big enough to read from rawData.size(): 16, offset: 13, size: 4",
                          "Could not decode field: Counter"}));
}

void tst_DataDescriptionFormat::decodeSimpleKinds_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QVariant>("value");

    // The bytes fe ff are 0xfffe in little-endian order: -2 when signed, 65534 when unsigned. This
    // row and the next differ only in the sign handling.
    QTest::newRow("int16 minus two") << "int16" << QByteArray::fromHex("feff") << QVariant::fromValue<short>(-2);
    QTest::newRow("uint16 of the same bytes") << "uint16" << QByteArray::fromHex("feff")
                                              << QVariant::fromValue<ushort>(65534);
    QTest::newRow("int8 lowest") << "int8" << QByteArray::fromHex("80") << QVariant::fromValue<signed char>(-128);
    // Seven bytes of ones are 2^56 - 1, so the unused top byte of the 64-bit result must be zero.
    QTest::newRow("uint56 all ones") << "uint56" << QByteArray(7, '\xff')
                                     << QVariant::fromValue<qulonglong>(72057594037927935ULL);
    QTest::newRow("uint64 all ones") << "uint64" << QByteArray(8, '\xff')
                                     << QVariant::fromValue<qulonglong>(18446744073709551615ULL);
    QTest::newRow("int64 minus one") << "int64" << QByteArray(8, '\xff') << QVariant::fromValue<qlonglong>(-1);
    QTest::newRow("int32 lowest") << "int32" << QByteArray::fromHex("00000080")
                                  << QVariant::fromValue<int>(std::numeric_limits<int>::min());
    // A byte of 2 is true as well, not just a byte of 1.
    QTest::newRow("bool two") << "bool" << QByteArray::fromHex("02") << QVariant(true);
    QTest::newRow("bool zero") << "bool" << QByteArray::fromHex("00") << QVariant(false);
    QTest::newRow("float one") << "float" << QByteArray::fromHex("0000803f") << QVariant::fromValue<float>(1.0f);
    QTest::newRow("double minus two") << "double" << QByteArray::fromHex("00000000000000c0") << QVariant(-2.0);
}

void tst_DataDescriptionFormat::decodeSimpleKinds()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, bytes);
    QFETCH(QVariant, value);

    int offset = 0;
    // The extra bytes catch a decoder that reads beyond its own width: the value would change, or
    // the offset would not stop at bytes.size().
    const auto result = decodeData(bytes + QByteArray("tail"), QJsonObject{{"type", type}, {"name", "x"}}, &offset);
    QCOMPARE(offset, bytes.size());
    const auto decoded = simple(result);
    // Variants of different numeric types can compare equal, so the type is checked separately
    // from the value.
    QCOMPARE(decoded.value.userType(), value.userType());
    QCOMPARE(decoded.value, value);
    QCOMPARE(decoded.name, QStringLiteral("x"));
    QVERIFY(decoded.valueTable.isEmpty());
}

void tst_DataDescriptionFormat::decodeWithoutType()
{
    // Without a type the result is valid but null, which callers can tell from a failure, where
    // the result is invalid.
    const auto alone = decodeData(QByteArray::fromHex("01"), QJsonObject{});
    QVERIFY(alone.isValid());
    QVERIFY(alone.isNull());
    QCOMPARE(alone.userType(), int(QMetaType::Nullptr));

    int offset = 0;
    const auto tuple = decodeData(QByteArray::fromHex("0102"), json(R"({"type": "tuple", "fields": [
        {"name": "nothing"}, {"type": "uint8", "name": "one"}, {"type": "uint8"}]})"),
                                  &offset)
                               .value<Tuple>();
    // The field without a type takes no byte but keeps its place in the list. The two uint8 fields
    // use up both bytes.
    QCOMPARE(offset, 2);
    QCOMPARE(tuple.fields.size(), 3);
    QCOMPARE(tuple.fields[0].userType(), int(QMetaType::Nullptr));
    // A null value carries no name, so the field cannot be found by the name in its description.
    QVERIFY(!tuple.findField("nothing").isValid());
    QCOMPARE(tuple.findField("one"), tuple.fields[1]);

    // A null offset pointer reads from the first byte.
    QCOMPARE(simple(decodeData(QByteArray::fromHex("2a"), json(R"({"type": "uint8"})"))).value.toInt(), 42);
}

void tst_DataDescriptionFormat::decodeFailures_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("startOffset");
    // Where the offset must stand after the failure: behind the fields decoded so far, or at the
    // start if there were none.
    QTest::addColumn<int>("endOffset");
    QTest::addColumn<QStringList>("warnings");

    // Double and bool report a shortage with this text and the field's name, while the integer
    // rows below expect a message with size and offset.
    QTest::newRow("double from seven bytes") << QByteArray(R"({"type": "double", "name": "d"})") << QByteArray(7, 0)
                                             << 0 << 0
                                             << QStringList{"There are not enough raw bytes to decode the simple type: d"};
    QTest::newRow("bool at the end") << QByteArray(R"({"type": "bool"})") << QByteArray(2, 0) << 2 << 2
                                     << QStringList{"There are not enough raw bytes to decode the simple type: "
                                                    "<UNKNOWN_FIELD>"};
    // A negative offset is refused like a shortage and left unchanged.
    QTest::newRow("offset before the data") << QByteArray(R"({"type": "uint8"})") << QByteArray(4, 0) << -1 << -1
                                            << QStringList{"The rawData is not big enough to read from "
                                                           "rawData.size(): 4, offset: -1, size: 1"};
    QTest::newRow("unknown kind") << QByteArray(R"({"type": "int24"})") << QByteArray(4, 0) << 0 << 0
                                  << QStringList{"Unexpected type \"int24\""};
    // Decoding a vector fails without a word, although asking for its size gives a warning.
    QTest::newRow("reserved kind, silent") << QByteArray(R"({"type": "vector"})") << QByteArray(4, 0) << 0 << 0
                                           << QStringList{};
    QTest::newRow("structure without fields") << QByteArray(R"({"type": "struct"})") << QByteArray(4, 0) << 0 << 0
                                              << QStringList{"There is no \"fields\" field, or it is not an array"};
    // The uint16 was read before the array failed, so the offset ends at 2.
    QTest::newRow("array as second field")
            << QByteArray(R"({"type": "tuple", "fields": [{"type": "uint16"}, {"type": "array", "name": "a"}]})")
            << QByteArray(4, 0) << 0 << 2 << QStringList{"Could not decode field: a"};
    QTest::newRow("field that is a number, silent")
            << QByteArray(R"({"type": "tuple", "fields": [{"type": "uint8"}, 1]})") << QByteArray(4, 0) << 0 << 1
            << QStringList{};
    // The warnings run from the innermost field outwards. The outer struct is not named, as it is
    // not a field of anything.
    QTest::newRow("nested failure names every level")
            << QByteArray(R"({"type": "struct", "fields": [{"type": "tuple", "name": "inner",
                   "fields": [{"type": "uint32", "name": "deep"}]}]})")
            << QByteArray(3, 0) << 0 << 0
            << QStringList{"The rawData is not big enough to read from rawData.size(): 3, offset: 0, size: 4",
                           "Could not decode field: deep", "Could not decode field: inner"};
}

void tst_DataDescriptionFormat::decodeFailures()
{
    QFETCH(QByteArray, description);
    QFETCH(QByteArray, bytes);
    QFETCH(int, startOffset);
    QFETCH(int, endOffset);
    QFETCH(QStringList, warnings);

    const MessageRecorder recorder;
    int offset = startOffset;
    QVERIFY(!decodeData(bytes, QJsonDocument::fromJson(description).object(), &offset).isValid());
    QCOMPARE(offset, endOffset);
    QCOMPARE(formatWarnings(recorder), warnings);
}

void tst_DataDescriptionFormat::findFieldStaysAtItsLevel()
{
    // Two fields share the name "inner": the struct, which reads the first byte, and a uint8,
    // which reads the second.
    const auto outer = decodeData(QByteArray::fromHex("0102"), json(R"({"type": "tuple", "fields": [
        {"type": "struct", "name": "inner", "fields": [{"type": "uint8", "name": "deep"}]},
        {"type": "uint8", "name": "inner"}]})"))
                               .value<Tuple>();
    // The first field with a matching name wins, and the search does not descend into nested
    // structures.
    QCOMPARE(outer.findField("inner").userType(), qMetaTypeId<Struct>());
    QVERIFY(!outer.findField("deep").isValid());
}

void tst_DataDescriptionFormat::equality()
{
    const SimpleType one{"a", "mV", 1, {}};
    // Inside a SimpleType an int 1 and a double 1.0 are equal. The fields of a structure are
    // stricter, as the sameButDouble check below shows.
    QCOMPARE(one, (SimpleType{"a", "mV", 1.0, {}}));
    QVERIFY(one != (SimpleType{"a", "mV", 1, {{"high", 1}}}));
    QVERIFY(one != (SimpleType{"a", "V", 1, {}}));

    Struct structure;
    structure.name = "s";
    structure.fields = {1};
    Tuple tuple;
    tuple.name = "s";
    tuple.fields = {1};
    // Name and fields are the same, so only the kind can tell them apart. Comparing through the
    // base class must still take it into account.
    QVERIFY(static_cast<const Helpers::StructBase &>(structure) != static_cast<const Helpers::StructBase &>(tuple));

    auto sameButDouble = structure;
    sameButDouble.fields = {1.0};
    QVERIFY(structure != sameButDouble);
    auto copy = structure;
    QCOMPARE(copy, structure);

    Flags flags;
    flags.flags = {"a", "b"};
    auto reordered = flags;
    reordered.flags = {"b", "a"};
    // The order of the flags is part of their value.
    QVERIFY(flags != reordered);

    QCOMPARE(std::get<1>(one.members()), QStringLiteral("a"));
    QCOMPARE(std::get<0>(tuple.members()), Type::Tuple);
}

void tst_DataDescriptionFormat::variantsCompareByValue()
{
    const auto decode = [](const char *hex) {
        return decodeData(QByteArray::fromHex(hex), json(historyTuple));
    };
    // Both sides are decoded separately and share no storage, so they can be equal only by
    // content. The last four bytes are the Counter, 1 here and 2 in the unequal case.
    QCOMPARE(decode("0100102700000056341201000000"), decode("0100102700000056341201000000"));
    QVERIFY(decode("0100102700000056341201000000") != decode("0100102700000056341202000000"));
    QVERIFY(QVariant::fromValue(SimpleType{"a", "", 1, {}}) == QVariant::fromValue(SimpleType{"a", "", 1, {}}));
}

void tst_DataDescriptionFormat::randomRecordsMatchPythonStruct()
{
    // QVV_ORACLE_SEED picks other records; the failure message names the seed to repeat it.
    const auto seed = qEnvironmentVariable("QVV_ORACLE_SEED", QStringLiteral("20240601"));
    QProcess oracle;
    oracle.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(VALKORN_TEST_SCRIPTS "/recordoracle.py"), seed, QStringLiteral("400")});
    // This fails both when the interpreter cannot be started and when the script takes longer than
    // 30 seconds.
    QVERIFY2(oracle.waitForFinished(30000), qPrintable(oracle.errorString()));
    QCOMPARE(oracle.exitCode(), 0);
    const auto cases = QJsonDocument::fromJson(oracle.readAllStandardOutput()).array();
    // Output that does not parse gives an empty array. Without this check the loop would not run
    // and the test would pass having compared nothing.
    QCOMPARE(cases.size(), 400);

    const MessageRecorder quiet;
    for (int i = 0; i < cases.size(); ++i) {
        const auto testCase = cases[i].toObject();
        const auto description = testCase.value("description").toObject();
        const auto where = QStringLiteral("seed %1, case %2").arg(seed).arg(i);

        QCOMPARE(OrvoControl::DataDescriptionFormat::dataSize(description).value_or(-1),
                 testCase.value("size").toInt());

        // The oracle also chooses where reading starts, so a record need not begin at the first
        // byte.
        int offset = testCase.value("offset").toInt();
        const auto result = decodeData(QByteArray::fromHex(testCase.value("data").toString().toLatin1()), description,
                                       &offset);
        // The offset is checked before the result, so it is covered for records that fail to
        // decode as well.
        QVERIFY2(offset == testCase.value("endOffset").toInt(), qPrintable(where + ": offset"));
        // A JSON null means that decoding must fail. A record that decodes to the null value
        // instead has an object whose kind is "null", handled by difference().
        if (testCase.value("result").isNull()) {
            QVERIFY2(!result.isValid(), qPrintable(where + ": decoded what does not fit"));
            continue;
        }
        const auto differs = difference(result, testCase.value("result").toObject(), where);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }
}

// This main creates a QCoreApplication only, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_DataDescriptionFormat)
#include "tst_datadescriptionformat.moc"
