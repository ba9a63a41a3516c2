// Parameter definitions: the built-in file, texts, roles, firmware history, value
// adjustment and the reporting of faulty files.
#include "messagerecorder.h"
#include "sourcetexts.h"
#include "protocol.h"
#include "staticparametermodel.h"
#include "translationsmodel.h"
#include "vehicleparameterservice.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <limits>

using namespace OrvoControl;
using Protocol::EntryId;

namespace {

// Translates a fixed set of texts of one context, as a catalogue would.
class FakeCatalogue : public QTranslator
{
public:
    // Stands in for a loaded catalogue. Tests install the address of a local object, so it has to
    // stay alive until removeTranslator() has been called.
    FakeCatalogue(QByteArray context, QHash<QString, QString> texts)
        : m_context{std::move(context)}
        , m_texts{std::move(texts)}
    {}

    // Qt asks the installed translators in turn and takes a null string as "not found". Another
    // context or an unlisted text returns one here, so the lookup falls through to the source
    // text. Disambiguation and plural count are ignored.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Comparing a QByteArray with a char pointer compares the characters, so the caller's
        // context string need not be the same pointer.
        if (m_context != context)
            return {};
        return m_texts.value(QString::fromUtf8(sourceText));
    }
    // The base class calls itself empty unless a catalogue file was loaded, and
    // installTranslator() then returns false and sends no LanguageChange event.
    bool isEmpty() const override { return false; }

private:
    QByteArray m_context;
    QHash<QString, QString> m_texts;
};

// Malformed JSON does not fail here: fromJson() gives a null document, whose object() is empty,
// and the test goes on with an empty parameter. Check the literal first when a new case behaves as
// if nothing had been set.
StaticParameter parameterFromJson(const char *json)
{
    return StaticParameter{QJsonDocument::fromJson(json).object()};
}

// Goes straight to the constructor instead of StaticParameterModel::fromJson(), which also takes a
// name for the source and puts it into its error summary.
StaticParameterModel modelFromJson(const char *json)
{
    return StaticParameterModel{QJsonDocument::fromJson(json)};
}

// The order counts as much as the content, because the lists are compared element by element with
// groupIds(). That order comes from the priorities, then from the titles, so changing either in
// the built-in file can require moving an entry here.
const auto builtInGroups = QStringList{
    "GEN_COMMON",         "GEN_REVOLUTIONS",  "SKX_EQUIPMENT",   "GEN_APPLICATION",   "GEN_AUTOMATIC",
    "GEN_EQUIPMENT",      "HLQ_APPLICATION",  "HLQ_EQUIPMENT",   "SKXGEN_EQUIPMENT",  "SKXGEN_APPLICATION",
    "SKXFL_APPLICATION",  "SKX710_APPLICATION", "HLW_EQUIPMENT", "HLW_DROPPING",      "HLW_COLLECTING",
    "HLW_ADDONS",         "HLW_APPLICATION",  "TWX_EQUIPMENT",   "TWX_APPLICATION",   "TWX_SIDEWALL",
    "TWX_REARWALL",       "TWX_COVER",        "GEN_TRAILER",     "GEN_EXTENDED",      "GEN_DISPLAY",
};

} // namespace

// Qt Test runs the private slots in the order of their declaration, with initTestCase() first; a
// slot ending in _data fills the table for the test of the same name. The default locale and the
// installed translators belong to the whole process, so a test that changes them has to put them
// back for those that follow.
class StaticParameterModelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Faulty definition files are part of what these tests feed in.
        qunsetenv("QT_QTESTLIB_RUNNING");
        // Lookups without an explicit language follow the default locale. With the C locale they
        // give the German texts that the tests expect, whatever the machine is set to.
        QLocale::setDefault(QLocale::c());
        // The translations model reports its catalogues when it starts; that is not what
        // the recorded messages here are about.
        QVERIFY(ValkornMobile::TranslationsModel::get());
        // Tests that install no catalogue of their own compare name() with the German source
        // texts, for example "Leerlaufdrehzahl".
        showSourceTexts();
    }

    void builtInFileLoadsCleanly()
    {
        // The recorder has to exist before the file is loaded, so that messages from loading count
        // as well as those from validate().
        const MessageRecorder recorder;
        const auto model = StaticParameterModel::fromFile(QStringLiteral(":/config/orvo3/parameters.json"));
        QVERIFY(model.validate());
        QCOMPARE(recorder.texts(), QStringList{});

        QCOMPARE(model.groupIds(), builtInGroups);
        QCOMPARE(model.group(QStringLiteral("HLW_ADDONS")).name(), QStringLiteral("Zusätzliche Funktionen"));
        // QDateTime compares points in time, so this checks the instant down to the millisecond
        // and not how the file writes its offset.
        QCOMPARE(model.timestamp(), QDateTime(QDate{2025, 5, 23}, QTime{12, 57, 24, 145}, Qt::UTC));
        // The fallback model has to offer the same groups in the same order as the file loaded by
        // path.
        QCOMPARE(StaticParameterModel::fallbackModel().groupIds(), builtInGroups);
    }

    // Every parameter entry of the protocol has exactly one definition, at the offset
    // that the file's numbering gives it.
    void builtInFileCoversEveryParameterEntry()
    {
        const auto model = StaticParameterModel::fallbackModel();
        // Starts at zero for a type not yet seen, so the counts below need no preparation.
        QHash<StaticParameter::Type, int> types;
        QSet<quint32> entries;
        QSet<QString> ids;
        for (const auto &groupId : model.groupIds()) {
            for (const auto &parameter : model.group(groupId).parameters()) {
                const auto entryId = parameter.entryId();
                // Must run before the entry is inserted further down, otherwise each parameter
                // would be found as its own duplicate.
                QVERIFY2(!entries.contains(entryId), qPrintable(parameter.idStr()));
                QVERIFY2(EntryId::typeInfo(entryId).value(0).typeId == QMetaType::Int, qPrintable(parameter.idStr()));
                // valueToKey() returns a null pointer for a number that the enum does not name, so
                // a mistyped ID in the file fails here even though it can be cast to the enum
                // type.
                QVERIFY2(QMetaEnum::fromType<EntryId::Value>().valueToKey(entryId), qPrintable(parameter.idStr()));
                // The file counts offsets from zero and the protocol from one: a parameter with
                // offset() 0x1F belongs to an entry whose entryOffset() is 0x20.
                QCOMPARE(parameter.offset(), Protocol::entryOffset(entryId) - 1);
                // Compares the spelling as stored in the file. This is stricter than access(),
                // which also accepts other capitalisation and the German name.
                QVERIFY(parameter.accessStr() == QLatin1String("Valkorn") || parameter.accessStr() == QLatin1String("ExpertPlus"));
                QVERIFY(!parameter.name().isEmpty());
                entries.insert(entryId);
                ids.insert(parameter.idStr());
                ++types[parameter.type()];
            }
        }
        // The sets drop duplicates, so equal sizes of 246 mean that neither an entry nor an ID
        // occurs twice. The four type counts add up to the same number (130 + 70 + 43 + 3), which
        // leaves no parameter of an invalid type. Adding a parameter means changing the total and
        // one type count.
        QCOMPARE(entries.size(), 246);
        QCOMPARE(ids.size(), 246);
        QCOMPARE(types.value(StaticParameter::Int), 130);
        QCOMPARE(types.value(StaticParameter::Bool), 70);
        QCOMPARE(types.value(StaticParameter::Enum), 43);
        QCOMPARE(types.value(StaticParameter::Bitmask), 3);
    }

    // A default that does not fit its own definition would be offered as its own
    // replacement: every default fits, for every revision a history tells apart and for
    // the newest firmware.
    void builtInDefaultsFitTheirDefinitions()
    {
        // Reads the raw JSON next to the model classes, because the revision numbers to test are
        // the keys inside each history object.
        QFile file{QStringLiteral(":/config/orvo3/parameters.json")};
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto groups = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("groups")).toObject();
        QStringList misfits;
        for (const auto &group : groups) {
            for (const auto &definition : group.toObject().value(QLatin1String("parameters")).toArray()) {
                const auto object = definition.toObject();
                const StaticParameter parameter{object};
                // The largest int lies past any revision in a history, so it selects the plain
                // values, which are those for the newest firmware.
                QList<int> revisions{std::numeric_limits<int>::max()};
                const auto history = object.value(QLatin1String("history")).toObject();
                // A history maps a property to revisions and those to values: {"minimum": {"1000":
                // 700, "1421": 0}} adds 1000 and 1421. Revisions are gathered across all
                // properties, because a default can stop fitting at a revision where just a limit
                // or the list of values changes.
                for (const auto &byRevision : history) {
                    for (const auto &revision : byRevision.toObject().keys())
                        revisions.append(revision.toInt());
                }
                for (const auto revision : std::as_const(revisions)) {
                    const auto fallback = parameter.defaultValue(revision).toVariant();
                    const auto replacement = parameter.adjustedValue(fallback, revision);
                    // An invalid QVariant means that the value fits and needs no replacement; a
                    // valid one holds the value to use instead.
                    if (replacement.isValid()) {
                        misfits.append(QStringLiteral("%1 at revision %2: %3 becomes %4")
                                               .arg(parameter.idStr())
                                               .arg(revision)
                                               .arg(fallback.toString(), replacement.toString()));
                    }
                }
            }
        }
        QCOMPARE(misfits, QStringList{});
    }

    void builtInRows()
    {
        const auto model = StaticParameterModel::fallbackModel();
        // A parameter can be looked up by its protocol entry, as here, or by its ID text, as
        // further down. Both ways have to lead to the same definitions.
        const auto revision = model.parameter(EntryId::ParameterLayoutRevision);
        QCOMPARE(revision.idStr(), QStringLiteral("OPT_VERSION_REVISION"));
        QCOMPARE(revision.type(), StaticParameter::Int);
        QCOMPARE(revision.access(), ProfileService::ValkornRole);
        QCOMPARE(revision.minimumValue(), 1);
        QCOMPARE(revision.maximumValue(), 65535);
        QVERIFY(!revision.visible());
        QCOMPARE(revision.minimumRevision(), 391);

        const auto workingSpeed = model.parameter(QStringLiteral("OTP_COMMON_ENGINE_SPEED_WORKING_SPEED"));
        QCOMPARE(workingSpeed.entryId(), EntryId::ParameterCommonEngineSpeedWorkingSpeed);
        QCOMPARE(workingSpeed.access(), ProfileService::ExpertPlusRole);
        QCOMPARE(workingSpeed.unit(), QStringLiteral("1/min"));
        QCOMPARE(workingSpeed.defaultValue().toInt(), 700);

        const auto bodyType = model.parameter(EntryId::ParameterBodyType);
        QCOMPARE(bodyType.idSap(), QStringLiteral("o3BodyType"));
        QCOMPARE(bodyType.knownValues().size(), 13);
        // Known values are keyed by their number written as text, and passing a revision selects
        // the list that applied to that firmware.
        QCOMPARE(bodyType.knownValues(1000).value(QLatin1String("0")).toString(), QStringLiteral("unkonfiguriert"));

        // An unknown entry or ID gives an empty parameter instead of an error, so callers have to
        // test isEmpty() to notice a failed lookup.
        QVERIFY(model.parameter(static_cast<EntryId::Value>(0x1)).isEmpty());
        QVERIFY(model.parameter(QStringLiteral("NO_SUCH_PARAMETER")).isEmpty());
    }

    void rangeParameters()
    {
        const auto ranges = StaticParameterModel::fallbackModel().rangeParameters();
        auto keys = ranges.keys();
        // Sorting makes the comparison independent of the order in which the container hands out
        // its keys. The expected list must therefore be in ascending order of the enum values.
        std::sort(keys.begin(), keys.end());
        QCOMPARE(keys, (QList<EntryId::Value>{EntryId::ParameterCommonEngineSpeedWorkingSpeedDefault,
                                             EntryId::ParameterCommonEngineSpeedWorkingSpeedRangePositive,
                                             EntryId::ParameterCommonEngineSpeedWorkingSpeedRangeNegative,
                                             EntryId::ParameterCommonEngineSpeedMaxWorkingSpeedDefault,
                                             EntryId::ParameterCommonEngineSpeedMaxWorkingSpeedRangePositive,
                                             EntryId::ParameterCommonEngineSpeedMaxWorkingSpeedRangeNegative}));
        QCOMPARE(ranges.value(EntryId::ParameterCommonEngineSpeedWorkingSpeedRangeNegative).defaultValue().toInt(), 300);
    }

    // The rows sit before, on, between and after the revisions where a limit changes. The two
    // limits change independently: at 1500 the minimum has already dropped to 0 while the maximum
    // is still 2000. Firmware older than the first change gets the oldest known limits, as
    // revision 500 shows.
    void limitsByRevision_data()
    {
        QTest::addColumn<int>("revision");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");

        QTest::newRow("before the history") << 500 << 700 << 2000;
        QTest::newRow("first revision") << 1000 << 700 << 2000;
        QTest::newRow("between") << 1200 << 700 << 2000;
        QTest::newRow("second minimum") << 1421 << 0 << 2000;
        QTest::newRow("after the minimum history") << 1500 << 0 << 2000;
        QTest::newRow("second maximum") << 1944 << 0 << 3000;
        QTest::newRow("newest firmware") << 2000 << 0 << 3000;
    }

    void limitsByRevision()
    {
        QFETCH(int, revision);
        QFETCH(int, minimum);
        QFETCH(int, maximum);

        const auto parameter = StaticParameterModel::fallbackModel().parameter(EntryId::ParameterCommonEngineSpeedWorkingSpeed);
        QCOMPARE(parameter.minimumValue(revision), minimum);
        QCOMPARE(parameter.maximumValue(revision), maximum);
    }

    void historyComparesRevisionsAsNumbers()
    {
        // A history entry applies from its own revision up to the next one, and past the last
        // entry the plain value counts. Revision 1000 thus takes the default of 909, 1269 takes
        // its own and 1300 takes the plain 3. As text "1269" would sort before "909", which is why
        // the keys must be compared as numbers.
        const auto parameter = parameterFromJson(R"({"default": 3, "values": {"1": "a"},
            "history": {"default": {"1269": 2, "909": 1}, "values": {"909": {"1": "a", "2": "b"}, "1269": 5}}})");
        QCOMPARE(parameter.defaultValue(1000).toInt(), 1);
        QCOMPARE(parameter.defaultValue(1269).toInt(), 2);
        QCOMPARE(parameter.defaultValue(1300).toInt(), 3);
        // The list of 909 replaces the plain one as a whole, so two values are known here instead
        // of one.
        QCOMPARE(parameter.knownValues(1000).size(), 2);
        // A history entry that is no object does not replace the plain values.
        QCOMPARE(parameter.knownValues(1269).size(), 1);
        // A property without a history gives a null value, which callers can tell apart from a
        // recorded 0.
        QVERIFY(parameter.historyValue(QStringLiteral("minimum"), 1000).isNull());
    }

    // An invalid QVariant in the last column means that the value is accepted as it is. Revision
    // 5000 lies after every history entry used here and so tests the plain definition.
    void adjustedValues_data()
    {
        QTest::addColumn<QByteArray>("definition");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("adjusted");

        // Integers are moved to the nearer limit of the given revision and not to the default;
        // this definition does not even have one.
        const QByteArray integer = R"({"type": "int", "minimum": 0, "maximum": 3000,
            "history": {"minimum": {"1000": 700, "1421": 0}, "maximum": {"1000": 2000, "1944": 3000}}})";
        QTest::newRow("int below") << integer << 5000 << QVariant{-5} << QVariant{0};
        QTest::newRow("int above") << integer << 5000 << QVariant{3100} << QVariant{3000};
        QTest::newRow("int fits") << integer << 5000 << QVariant{1500} << QVariant{};
        // At revision 1200 the minimum from 1000 is still in force, so 500 is raised to 700
        // although the newest firmware would accept it.
        QTest::newRow("int below old minimum") << integer << 1200 << QVariant{500} << QVariant{700};
        QTest::newRow("int above old maximum") << integer << 1200 << QVariant{2500} << QVariant{2000};
        QTest::newRow("int fits old limits") << integer << 1200 << QVariant{1500} << QVariant{};

        // Enum values have no nearest neighbour, so an unlisted value is replaced by the default.
        // The thirteen values include two-digit keys, and 14 is the first number past them.
        const QByteArray enumeration = R"({"type": "enum", "default": 1,
            "values": {"1": "a", "2": "b", "3": "c", "4": "d", "5": "e", "6": "f", "7": "g", "8": "h", "9": "i",
                       "10": "j", "11": "k", "12": "l", "13": "m"},
            "history": {"values": {"1000": {"0": "unconfigured", "1": "a"}}, "default": {"1000": 0}}})";
        QTest::newRow("enum listed") << enumeration << 5000 << QVariant{5} << QVariant{};
        QTest::newRow("enum unlisted") << enumeration << 5000 << QVariant{14} << QVariant{1};
        QTest::newRow("enum zero unlisted") << enumeration << 5000 << QVariant{0} << QVariant{1};
        QTest::newRow("enum zero listed for old firmware") << enumeration << 1000 << QVariant{0} << QVariant{};
        // Both the list and the default come from the same revision: for 1000 just 0 and 1 are
        // listed, so 5 becomes the old default 0 and not the current default 1.
        QTest::newRow("enum unlisted for old firmware") << enumeration << 1000 << QVariant{5} << QVariant{0};

        // A bitmask fits when it is made up of listed bits, here any combination within 1 + 2 + 4
        // = 7, including none at all. The combination itself need not be listed.
        const QByteArray bitmask = R"({"type": "bitmask", "default": 4, "values": {"1": "a", "2": "b", "4": "c"},
            "history": {"values": {"1000": {"1": "a"}}}})";
        QTest::newRow("bitmask single bit") << bitmask << 5000 << QVariant{2} << QVariant{};
        QTest::newRow("bitmask combination") << bitmask << 5000 << QVariant{3} << QVariant{};
        QTest::newRow("bitmask all bits") << bitmask << 5000 << QVariant{7} << QVariant{};
        QTest::newRow("bitmask none") << bitmask << 5000 << QVariant{0} << QVariant{};
        // 9 is 8 + 1, and 8 is not listed. The whole value gives way to the default 4; the known
        // bit 1 is not kept.
        QTest::newRow("bitmask unknown bit") << bitmask << 5000 << QVariant{9} << QVariant{4};
        // For revision 1000 just bit 1 is listed, so bit 2 in the value 3 is unknown. The default
        // has no history, hence the plain 4.
        QTest::newRow("bitmask bit unknown to old firmware") << bitmask << 1000 << QVariant{3} << QVariant{4};

        // Bool parameters, like those of an unsupported type in the next row, are left alone: 7
        // stays although the definition names a maximum of 1.
        QTest::newRow("bool") << QByteArray{R"({"type": "bool", "maximum": 1})"} << 5000 << QVariant{7} << QVariant{};
        QTest::newRow("invalid type") << QByteArray{R"({"type": "float", "maximum": 1})"} << 5000 << QVariant{7} << QVariant{};
    }

    void adjustedValues()
    {
        QFETCH(QByteArray, definition);
        QFETCH(int, revision);
        QFETCH(QVariant, value);
        QFETCH(QVariant, adjusted);

        const auto result = parameterFromJson(definition.constData()).adjustedValue(value, revision);
        // The validity has to be compared first, since an invalid QVariant also converts to 0 and
        // would pass for a real adjustment to 0, as in the row "int below".
        QCOMPARE(result.isValid(), adjusted.isValid());
        if (adjusted.isValid())
            QCOMPARE(result.toInt(), adjusted.toInt());
    }

    // Role names match without regard to case, and the German name is accepted too. Any other text
    // falls back to the Valkorn role, so a spelling mistake restricts a parameter instead of
    // opening it; validate() then reports the text.
    void accessRoles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("valid");

        QTest::newRow("ExpertPlus") << QStringLiteral("ExpertPlus") << int{ProfileService::ExpertPlusRole} << true;
        QTest::newRow("lower case") << QStringLiteral("expertplus") << int{ProfileService::ExpertPlusRole} << true;
        QTest::newRow("German") << QStringLiteral("Experte") << int{ProfileService::ExpertPlusRole} << true;
        QTest::newRow("Valkorn") << QStringLiteral("Valkorn") << int{ProfileService::ValkornRole} << true;
        QTest::newRow("service") << QStringLiteral("service") << int{ProfileService::ServiceRole} << true;
        QTest::newRow("unknown asks the most") << QStringLiteral("Admin") << int{ProfileService::ValkornRole} << false;
        QTest::newRow("misspelt asks the most") << QStringLiteral("Sevrice") << int{ProfileService::ValkornRole} << false;
        QTest::newRow("empty asks the most") << QString{} << int{ProfileService::ValkornRole} << false;
    }

    void accessRoles()
    {
        QFETCH(QString, text);
        QFETCH(int, role);
        QFETCH(bool, valid);

        // Without a "name" the messages show an empty pair of quotes, because they quote the
        // parameter's name and not its ID "P". valueTypes() sets a name and finds it in the
        // message.
        StaticParameter parameter{QJsonObject{{"id", "P"}, {"type", "int"}, {"getterId", 0x101201}, {"access", text}}};
        QCOMPARE(int{parameter.access()}, role);

        // Starts after access() has been read, so the expected list covers what validate()
        // reports.
        const MessageRecorder recorder;
        QCOMPARE(parameter.validate(), valid);
        if (valid)
            QCOMPARE(recorder.texts(), QStringList{});
        else
            QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Unsupported access role \"%1\" for parameter \"\" "
                                                                  "(0x101201 (ParameterSkxTeleskope))").arg(text)});
    }

    // Type names match without regard to case as well. Unlike a role, an unknown or missing type
    // has no usable fallback and becomes Invalid.
    void valueTypes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<StaticParameter::Type>("type");

        QTest::newRow("upper case") << QStringLiteral("INT") << StaticParameter::Int;
        QTest::newRow("title case") << QStringLiteral("Int") << StaticParameter::Int;
        QTest::newRow("lower case") << QStringLiteral("int") << StaticParameter::Int;
        QTest::newRow("bitmask") << QStringLiteral("bitMask") << StaticParameter::Bitmask;
        QTest::newRow("float") << QStringLiteral("float") << StaticParameter::Invalid;
        QTest::newRow("missing") << QString{} << StaticParameter::Invalid;
    }

    void valueTypes()
    {
        QFETCH(QString, text);
        QFETCH(StaticParameter::Type, type);

        // There is no "getterId" here, so the message names entry 0x00 (None). A missing entry
        // does not fail the check by itself, as the rows with a valid type show.
        StaticParameter parameter{QJsonObject{{"id", "P"}, {"type", text}, {"access", "valkorn"}, {"name", QJsonObject{{"de", "Pumpe"}}}}};
        QCOMPARE(parameter.type(), type);

        const MessageRecorder recorder;
        QCOMPARE(parameter.validate(), type != StaticParameter::Invalid);
        if (type == StaticParameter::Invalid)
            QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Unsupported value type \"%1\" for parameter \"Pumpe\" (0x00 (None))").arg(text)});
    }

    void emptyIdFailsTheCheck()
    {
        const MessageRecorder recorder;
        // JSON has no hexadecimal numbers: 1052929 is the 0x101101 shown in the message.
        QVERIFY(!parameterFromJson(R"({"type": "int", "access": "Valkorn", "getterId": 1052929})").validate());
        QCOMPARE(recorder.texts(), QStringList{"Empty id for parameter \"\" (0x101101 (ParameterLayoutRevision))"});
    }

    // Setters write back into the JSON object, so typeStr() and accessStr() return the lower-case
    // spelling that they store, not the mixed case used in the built-in file.
    void setters()
    {
        StaticParameter parameter;
        parameter.setType(StaticParameter::Bitmask);
        QCOMPARE(parameter.typeStr(), QStringLiteral("bitmask"));
        parameter.setAccess(ProfileService::ExpertPlusRole);
        QCOMPARE(parameter.accessStr(), QStringLiteral("expertplus"));

        const MessageRecorder recorder;
        parameter.setType(static_cast<StaticParameter::Type>(9));
        // Roles are bit values, so the two combined give 3, which is not a role by itself.
        // Unsupported input is reported and ignored, and the previous type and role stay in place,
        // as the checks after the messages confirm.
        parameter.setAccess(static_cast<ProfileService::Role>(ProfileService::DriverRole | ProfileService::ServiceRole));
        QCOMPARE(recorder.texts(), (QStringList{"Ignoring unsupported type: 9", "Ignoring unsupported role: 3"}));
        QCOMPARE(parameter.typeStr(), QStringLiteral("bitmask"));
        QCOMPARE(parameter.accessStr(), QStringLiteral("expertplus"));

        parameter.setEntryId(EntryId::ParameterHlwSk);
        QCOMPARE(parameter.offset(), 0x1F);
        // Offset and entry ID are two views of one number: setting the entry changes the offset,
        // and setting the offset selects another entry.
        parameter.setOffset(2);
        QCOMPARE(parameter.entryId(), EntryId::ParameterHlwUfs);

        parameter.setName(QStringLiteral("Schwenkkipper"), QStringLiteral("de"));
        parameter.setName(QStringLiteral("Swing tipper"), QStringLiteral("en"));
        // Names are kept per language, so this replaces the first German name and leaves the
        // English one untouched.
        parameter.setName(QStringLiteral("Schwenker"), QStringLiteral("de"));
        QCOMPARE(parameter.toObject().value(QLatin1String("name")).toObject(),
                 (QJsonObject{{"de", "Schwenker"}, {"en", "Swing tipper"}}));
    }

    void textsFollowTheLocale()
    {
        const auto parameter = StaticParameterModel::fallbackModel().parameter(EntryId::ParameterCommonEngineSpeedIdle);
        QCOMPARE(parameter.unit(QStringLiteral("en")), QStringLiteral("rpm"));
        QCOMPARE(parameter.name(), QStringLiteral("Leerlaufdrehzahl"));

        // Changes the locale for the whole process; it is set back at the end because later tests
        // count on German texts.
        QLocale::setDefault(QLocale{QLocale::English, QLocale::UnitedStates});
        QCOMPARE(parameter.unit(), QStringLiteral("rpm"));
        // The English catalogue holds the name, though it is not installed here.
        QCOMPARE(parameter.name(QStringLiteral("en")), QStringLiteral("Idle speed"));
        // A language given explicitly wins over the default locale, which is still English here.
        QCOMPARE(parameter.name(QStringLiteral("de")), QStringLiteral("Leerlaufdrehzahl"));
        QLocale::setDefault(QLocale::c());
    }

    void translatedTextsUseTheirContexts()
    {
        const auto model = StaticParameterModel::fallbackModel();
        const auto parameter = model.parameter(EntryId::ParameterCommonEngineSpeedIdle);

        // The parameter's ID serves as the translation context and its German name as the source
        // text. EntryId::description() has to use the same pair, or the two places would show
        // different names for one entry.
        FakeCatalogue parameters{"OTP_COMMON_ENGINE_SPEED_IDLE", {{"Leerlaufdrehzahl", "Idle speed"}}};
        QCoreApplication::installTranslator(&parameters);
        QCOMPARE(parameter.name(), QStringLiteral("Idle speed"));
        QCOMPARE(EntryId::description(EntryId::ParameterCommonEngineSpeedIdle), QStringLiteral("Idle speed"));
        // Once the catalogue is gone the source text returns, so name() must look the text up on
        // every call and not keep a translated copy.
        QCoreApplication::removeTranslator(&parameters);
        QCOMPARE(parameter.name(), QStringLiteral("Leerlaufdrehzahl"));
    }

    // Groups of equal priority follow their titles in the language active when the
    // model orders them.
    void equalPrioritiesOrderByTranslatedTitle()
    {
        const auto definitions = QJsonDocument::fromJson(R"({"groups": {
            "A": {"priority": 5, "name": {"de": "Zubehör"}},
            "B": {"priority": 5, "name": {"de": "Ausstattung"}},
            "C": {"priority": 1, "name": {"de": "Zylinder"}}}})");
        // Priority comes first: C leads with 1 although "Zylinder" would be last by title. A and B
        // share priority 5, so "Ausstattung" goes before "Zubehör".
        QCOMPARE(StaticParameterModel{definitions}.groupIds(), (QStringList{"C", "B", "A"}));

        // Group titles share one context, unlike parameters, which each have their own. In English
        // "Accessories" precedes "Equipment", which swaps A and B.
        FakeCatalogue groups{"ParameterGroups", {{"Zubehör", "Accessories"}, {"Ausstattung", "Equipment"}}};
        QCoreApplication::installTranslator(&groups);
        // Has to be built while the catalogue is installed, since the titles active at that moment
        // decide the order.
        StaticParameterModel translated{definitions};
        QCOMPARE(translated.groupIds(), (QStringList{"C", "A", "B"}));
        QCOMPARE(translated.group(QStringLiteral("A")).name(), QStringLiteral("Accessories"));
        QCoreApplication::removeTranslator(&groups);
    }

    void setGroupsReplacesTheGroups()
    {
        auto model = modelFromJson(R"({"timestamp": "2024-01-02T03:04:05.006+00:00", "groups": {"OLD": {"priority": 1}}})");
        StaticParameterGroup first{QStringLiteral("X"), {}};
        first.setPriority(20);
        StaticParameterGroup second{QStringLiteral("Y"), {}};
        second.setPriority(10);
        second.setParameters({parameterFromJson(R"({"id": "P1"})"), parameterFromJson(R"({"id": "P2"})")});
        StaticParameterGroup replacement{QStringLiteral("X"), {}};
        replacement.setPriority(5);

        // X is passed twice and the later one wins: its priority 5 puts X before Y with 10,
        // whereas the first one's 20 would have put it behind.
        model.setGroups({first, second, replacement});
        QCOMPARE(model.groupIds(), (QStringList{"X", "Y"}));
        QCOMPARE(model.parameters(QStringLiteral("Y")).size(), 2);
        QCOMPARE(model.group(QStringLiteral("Y")).parameters().at(1).idStr(), QStringLiteral("P2"));
        // Replacing the groups leaves the timestamp of the original definitions as it was.
        QCOMPARE(model.timestamp(), QDateTime(QDate{2024, 1, 2}, QTime{3, 4, 5, 6}, Qt::UTC));
        // A group that no longer exists is returned as an empty one, just as an unknown parameter
        // is.
        QVERIFY(model.group(QStringLiteral("OLD")).toObject().isEmpty());
    }

    void faultyFilesAreReported()
    {
        {
            // Each block has its own recorder, so the messages of one faulty input do not mix with
            // those of the next.
            const MessageRecorder recorder;
            const auto model = StaticParameterModel::fromJson("{", QStringLiteral("truncated"));
            QVERIFY(model.groupIds().isEmpty());
            QCOMPARE(recorder.texts().size(), 1);
            // Text that cannot be parsed is reported once, as a parse failure. The summary about
            // errors in the model is left to input that is valid JSON but has faulty content.
            QVERIFY(!recorder.texts().first().contains(QLatin1String("Errors found")));
        }
        {
            const MessageRecorder recorder;
            const auto model = StaticParameterModel::fromJson("{}", QStringLiteral("empty object"));
            QVERIFY(model.groupIds().isEmpty());
            // This second check adds no message of its own: the summary recorded below comes from
            // fromJson().
            QVERIFY(!model.validate());
            QCOMPARE(recorder.texts(), QStringList{"Errors found in parameter model empty object"});
        }
        {
            // Every faulty definition is named; the model is still usable.
            const MessageRecorder recorder;
            const auto model = StaticParameterModel::fromJson(R"({"groups": {"G": {"parameters": [
                {"id": "A", "type": "int", "access": "ExpertPlus", "getterId": 1052930},
                {"id": "B", "type": "real", "access": "ExpertPlus", "getterId": 1052931},
                {"id": "C", "type": "bool", "access": "Chef", "getterId": 1052932}]}}})", QStringLiteral("from cloud"));
            // Messages follow the order of the definitions and the summary with the name of the
            // source comes last. The IDs 1052931 and 1052932 appear as 0x101103 and 0x101104.
            QCOMPARE(recorder.texts(),
                     (QStringList{"Unsupported value type \"real\" for parameter \"\" (0x101103 (ParameterCommonEngineSpeedIdle))",
                                  "Unsupported access role \"Chef\" for parameter \"\" (0x101104 (ParameterCommonEngineSpeedWorkingSpeed))",
                                  "Errors found in parameter model from cloud"}));
            QCOMPARE(model.parameter(QStringLiteral("A")).entryId(), EntryId::ParameterCommonSelectedApplication);
            // The faulty definition is kept, but with the most restrictive role in place of the
            // unknown one.
            QCOMPARE(model.parameter(QStringLiteral("C")).access(), ProfileService::ValkornRole);
        }
        {
            // A fresh temporary folder guarantees that the file is really absent.
            QTemporaryDir folder;
            const MessageRecorder recorder;
            const auto model = StaticParameterModel::fromFile(folder.filePath(QStringLiteral("missing.json")));
            QVERIFY(model.groupIds().isEmpty());
            QCOMPARE(recorder.texts().size(), 2);
            QCOMPARE(recorder.messages().first().category, QByteArray{"valkorn.staticparametermodel"});
        }
    }

    void serviceStartsWithTheBuiltInDefinitions()
    {
        const auto service = VehicleParameterService::get();
        // A failed QVERIFY leaves the test function, so the pointers are not followed below when
        // either of them is null.
        QVERIFY(service && service->staticParameterModel());
        QCOMPARE(service->staticParameterModel()->groupIds(), builtInGroups);
        // Repeated calls have to return the same instance, so that its users share one set of
        // definitions.
        QCOMPARE(VehicleParameterService::get(), service);
    }
};

// Creates a QCoreApplication without any GUI, which is enough for translators and resources. The
// moc file has to be included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_GUILESS_MAIN(StaticParameterModelTest)
#include "tst_staticparametermodel.moc"
