// The parameter items: how a raw value of the unit is shown, checked, described and written
// back, how items follow the client's raw-data model, and the requests that carry changes
// with their permission and range check.
#include "customentry.h"
#include "dtsclient.h"
#include "numberparameter.h"
#include "optionparameter.h"
#include "orvocontrol.h"
#include "parametergroup.h"
#include "parameterrequest.h"
#include "parametervalidation_p.h"
#include "profileservice.h"
#include "protocol.h"
#include "rawdatamodel.h"
#include "textparameter.h"
#include "vehiclemodel.h"
#include "vehicleparameterservice.h"

#include "messagerecorder.h"
#include "parametertesting.h"

#include <QJSEngine>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QtPlugin>

#include <memory>

Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin) // the parameter caches are encrypted

using namespace OrvoControl;
using Protocol::CustomEntry;
using Protocol::EntryId;

// QTest::addColumn and QFETCH carry their cells through the meta-type system, so the optional
// column of customValues_data needs this type declared. The macro specialises a template of Qt's
// global namespace and therefore stands outside the anonymous namespace below and ahead of the
// first use.
Q_DECLARE_METATYPE(std::optional<QByteArray>)

namespace {

// Gives a raw value in the form of bytes instead of a number, so that a test can feed both forms
// to the same setValue call. The hex text is in the byte order of the entry: "0019" stands for 25.
QVariant entry(const char *hex)
{
    return QVariant::fromValue(CustomEntry{QByteArray::fromHex(hex)});
}

// Unpacks each KnownValue into a plain pair of value and name. Nested QVariantLists compare by
// content, so a test can state the expected list literally, as in {{0, "off"}, {1, "on"}}.
QVariantList names(const QVariantList &knownValues)
{
    QVariantList pairs;
    for (const auto &value : knownValues) {
        const auto known = value.value<KnownValue>();
        pairs.append(QVariant{QVariantList{known.value(), known.name()}});
    }
    return pairs;
}

// A request map as the screens build it; an origin below 0 leaves "valueOrigin" out.
QVariant request(int readEntry, const QVariant &newValue, int origin = Parameter::ModifiedByUser)
{
    // Both ids are the same here. Tests whose write entry differs from the read entry turn the
    // result back into a map and overwrite "writeEntry" before they use it.
    QVariantMap map{{"readEntry", readEntry}, {"writeEntry", readEntry}, {"newValue", newValue}};
    // An absent origin is a case of its own and must not be confused with some default origin in
    // the map, hence the value below 0 as the sign to leave the key out.
    if (origin >= 0)
        map.insert(QStringLiteral("valueOrigin"), origin);
    return map;
}

} // namespace

// One test function per behaviour, run by QTestLib in the order of the slots. The tests share
// process-wide state: the default locale, the user's roles, the client's raw-data model and the
// cached parameter history. cleanup() puts back the locale and the roles and drops the recorder
// after each function or row; the model and the history stay as a test left them, so a test that
// depends on them sets its own starting values first.
class ParameterItemsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // QTestLib pairs a slot ending in _data with the slot of the same name without it and runs the
    // latter once per row. Renaming one of the two breaks the pair: the test would run a single
    // time and its QFETCH calls would find no data.
    void numberShowsRawValues_data();
    void numberShowsRawValues();
    void numberUnscales_data();
    void numberUnscales();
    void attachedRangeGivesBounds();
    void numberDescribesValues_data();
    void numberDescribesValues();
    void knownValuesForQml_data();
    void knownValuesForQml();
    void optionShowsRawValues_data();
    void optionShowsRawValues();
    void textIsCleanedAndPadded();
    void equipmentIdOffersRecentIdsByRole();
    void itemFollowsTheRawDataModel();
    void qmlSeesItemsAndGroups();

    void validationRefusesByRoleAndOrigin_data();
    void validationRefusesByRoleAndOrigin();
    void validationFollowsTheEntriesNamed_data();
    void validationFollowsTheEntriesNamed();
    void validationChecksTheItemsOwnLimits_data();
    void validationChecksTheItemsOwnLimits();
    void refusalsAreReportedOncePerList();
    void emptyModelChecksNothingButSetsTheBodyType();
    void requestWithoutNewValueIsLogged();
    void customValues_data();
    void customValues();
    void qmlValidationCallbacks();

private:
    // Starts an empty record of the messages logged from here on, so it has to come before the
    // call whose messages are checked.
    void startRecording()
    {
        // The old recorder goes before the new one is built. The assignment alone would construct
        // the new one first, and for a moment two recorders would exist together.
        m_messages.reset();
        m_messages = std::make_unique<MessageRecorder>();
    }
    // Looks for a piece of text in what was recorded since startRecording(). Without a recorder
    // the answer is false, so a check that something was not logged proves nothing unless
    // recording was started first.
    bool logged(const QString &text) const
    {
        return m_messages && m_messages->texts().join(QLatin1Char('\n')).contains(text);
    }

    // The same engine is handed to OrvoControl::initialize(), creates the QML group and evaluates
    // the JavaScript callback.
    QQmlEngine m_engine;
    std::unique_ptr<MessageRecorder> m_messages;
};

// Runs once ahead of the tests. If a check in it fails, QTestLib skips the test functions, so they
// can use the services and the client without testing the pointers again.
void ParameterItemsTest::initTestCase()
{
    qunsetenv("QT_QTESTLIB_RUNNING"); // incomplete requests and callbacks fail soft assertions on purpose
    // The parameter caches keep their keys in the settings, which need an organisation.
    QCoreApplication::setOrganizationName(QStringLiteral("Valkorn Tests"));
    QVERIFY(OrvoControl::initialize(QStringLiteral("test"), &m_engine));
    // itemFollowsTheRawDataModel goes straight through this pointer to the data model, so a null
    // client has to stop the run here.
    QVERIFY(DtsClient::get());
}

// Runs after every test function and after every data row, also when a check has failed. The
// recorder goes first, so that it no longer records while the locale and the roles are put back.
// Tests that set no roles rely on finding DriverRole here.
void ParameterItemsTest::cleanup()
{
    m_messages.reset();
    QLocale::setDefault(QLocale::c());
    ProfileService::get()->setRoles(ProfileService::DriverRole);
}

// An invalid "shown" marks a raw value that the item must refuse. The item's default is 1200 and
// is given in shown units: the marker rows expect 1200 with an outer scale of 10, not 12000.
void ParameterItemsTest::numberShowsRawValues_data()
{
    QTest::addColumn<double>("outerScale");
    QTest::addColumn<QVariant>("raw");
    QTest::addColumn<QVariant>("shown");
    QTest::addColumn<bool>("isDefault");

    QTest::newRow("scaled") << 10.0 << QVariant{25} << QVariant{250} << false;
    QTest::newRow("default marker") << 10.0 << QVariant{0xFFFF} << QVariant{1200} << true;
    // The bytes 00 19 are read as one 16-bit number, high byte first: 25, times 10 gives 250.
    QTest::newRow("two-byte entry") << 10.0 << entry("0019") << QVariant{250} << false;
    // Two-byte entries are signed: ff fe is -2 and shows as -20. Only one step away, ff ff is the
    // marker of the next row and not -1.
    QTest::newRow("negative two-byte entry") << 10.0 << entry("fffe") << QVariant{-20} << false;
    // The unit's marker, whichever way it arrives; as a number it would show -10.
    QTest::newRow("default marker entry") << 10.0 << entry("ffff") << QVariant{1200} << true;
    // 5 * 0.5 = 2.5 becomes 3, while -2.5 in the next row becomes -2: halves go towards the larger
    // number. Rounding away from zero would give -3 there.
    QTest::newRow("half goes up") << 0.5 << QVariant{5} << QVariant{3} << false;
    QTest::newRow("negative half goes up") << 0.5 << QVariant{-5} << QVariant{-2} << false;
    // The number in these bytes would still be 25; it is the width that makes the entry unfit. The
    // item then keeps the value it had.
    QTest::newRow("three-byte entry refused") << 10.0 << entry("000019") << QVariant{} << false;
    QTest::newRow("text refused") << 10.0 << QVariant{QStringLiteral("x")} << QVariant{} << false;
}

// Gives the item a known value, then the row's raw value, and checks the value shown, the default
// flag and the number of change signals.
void ParameterItemsTest::numberShowsRawValues()
{
    QFETCH(double, outerScale);
    QFETCH(QVariant, raw);
    QFETCH(QVariant, shown);
    QFETCH(bool, isDefault);

    NumberParameter item;
    item.setReadingId(EntryId::ParameterCommonEngineSpeedIdle);
    item.setOuterScaleValue(outerScale);
    item.setDefaultValue(1200);
    item.setValue(7); // a value the rows never give, to see a refused one leave it
    // Created after the first setValue(), so that only the change made by the row's raw value is
    // counted.
    QSignalSpy changed{&item, &Parameter::valueChanged};
    item.setValue(raw);
    // In a refused row the earlier 7 must still be showing: with the outer scale of 10 used there,
    // that is 70.
    QCOMPARE(item.value(), shown.isValid() ? shown : QVariant{qRound(7 * outerScale)});
    QCOMPARE(item.isDefaultValue(), isDefault);
    // One signal if the shown value really changed, none for a refused value. An accepted value
    // that shows the same as 7 did would also have to stay silent, hence the comparison with
    // scale(7).
    QCOMPARE(changed.size(), shown.isValid() && shown != item.scale(7) ? 1 : 0);
}

// The way back from a shown value to the raw one. The columns give the item's state, "shown" is
// what goes into unscale() and "raw" what must come out. An invalid "rawValue" means the item
// holds no value of the unit at the time.
void ParameterItemsTest::numberUnscales_data()
{
    QTest::addColumn<double>("innerScale");
    QTest::addColumn<double>("outerScale");
    QTest::addColumn<double>("offset");
    QTest::addColumn<int>("rawMaximum");
    QTest::addColumn<int>("origin");
    QTest::addColumn<QVariant>("rawValue");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("raw");

    const auto user = int{Parameter::ModifiedByUser};
    const auto popup = int{Parameter::SelectedFromPopup};
    // 3 / 0.5 = 6.
    QTest::newRow("half scale") << 1.0 << 0.5 << 0.0 << 1000 << user << QVariant{} << 3 << 6;
    QTest::newRow("top of the range") << 0.1 << 1.0 << 0.0 << 100 << user << QVariant{} << 10 << 100;
    // 11 / 0.1 = 110, past the raw maximum of 100, and it comes back as 110. Pulling it down to
    // 100 would hide from a later range check that the user left the range.
    QTest::newRow("outside stays outside") << 0.1 << 1.0 << 0.0 << 100 << user << QVariant{} << 11 << 110;
    // 127 / 0.445 + 211 is about 496.4, and divided by 1.242 about 399.7, which would round to
    // 400, one above the maximum. Raw 399 itself shows as 127, so the result must be 399: a
    // rounding step alone must not push a valid value out of its range.
    QTest::newRow("rounding kept inside") << 1.242 << 0.445 << 211.0 << 399 << user << QVariant{} << 127 << 399;
    // The unit already holds its default and the shown value still equals it, so the marker goes
    // back and not the number 1200.
    QTest::newRow("unit's default") << 1.0 << 1.0 << 0.0 << 2000 << user << QVariant{0xFFFF} << 1200 << 0xFFFF;
    // The unit holds 900 and the user types 1200. That it equals the default is chance, so the
    // number itself is written. The next row differs in the origin alone: picked from the list,
    // the same 1200 means the default and becomes the marker.
    QTest::newRow("default typed by the user") << 1.0 << 1.0 << 0.0 << 2000 << user << QVariant{900} << 1200 << 1200;
    QTest::newRow("default chosen from the list") << 1.0 << 1.0 << 0.0 << 2000 << popup << QVariant{900} << 1200 << 0xFFFF;
}

// Builds an item from the row's scales, range, current value and origin, and asks for the raw form
// of one shown value.
void ParameterItemsTest::numberUnscales()
{
    QFETCH(double, innerScale);
    QFETCH(double, outerScale);
    QFETCH(double, offset);
    QFETCH(int, rawMaximum);
    QFETCH(int, origin);
    QFETCH(QVariant, rawValue);
    QFETCH(int, shown);
    QFETCH(int, raw);

    NumberParameter item;
    item.setInnerScaleValue(innerScale);
    item.setOuterScaleValue(outerScale);
    item.setOffsetValue(offset);
    item.updateRange();
    item.setMinimumValue(0);
    item.setMaximumValue(rawMaximum);
    item.setDefaultValue(1200);
    // unscale() receives the shown value alone. What else decides the result, the value now held
    // and the origin of the last change, has to be set on the item beforehand.
    item.setValue(rawValue);
    item.setLastChange(static_cast<Parameter::Origin>(origin));
    QCOMPARE(item.unscale(shown), QVariant{raw});
}

// An item can take its bounds from three others: a centre, a distance below and a distance above.
// The bounds are then centre - below and centre + above, and the item's own 500 and 2500 return
// wherever these cannot be formed.
void ParameterItemsTest::attachedRangeGivesBounds()
{
    NumberParameter item;
    item.setMinimumValue(500);
    item.setMaximumValue(2500);
    NumberParameter centre;
    NumberParameter below;
    // On the heap so that the test can destroy it while the item is still attached to it. The item
    // does not own the parameters it is given.
    auto above = std::make_unique<NumberParameter>();
    centre.setValue(1500);
    below.setValue(200);
    above->setValue(300);

    QSignalSpy minimum{&item, &NumberParameter::minimumValueChanged};
    QSignalSpy maximum{&item, &NumberParameter::maximumValueChanged};
    item.setupRange(&centre, &below, above.get());
    item.setupRange(&centre, &below, above.get());
    // 1500 - 200 = 1300 and 1500 + 300 = 1800.
    QCOMPARE(item.minimumValue(), 1300);
    QCOMPARE(item.maximumValue(), 1800);
    // describesRange() answers for a reading id. None of the attached items was given one, so 0
    // matches and a real id does not.
    QVERIFY(item.describesRange(0) && !item.describesRange(0x101112));

    // Attaching the range has moved the bounds already; the counts below are about the next change
    // alone.
    minimum.clear();
    maximum.clear();
    centre.setValue(1000);
    QCOMPARE(minimum.size(), 1); // a repeated setup connects once
    QCOMPARE(maximum.size(), 1);
    // The signal carries the new bound: 1000 + 300 = 1300.
    QCOMPARE(maximum.first().first().toInt(), 1300);

    // A centre of 0 gives no range, so the item's own minimum returns instead of 0 - 200.
    centre.setValue(0);
    QCOMPARE(item.minimumValue(), 500);
    // With this default the marker shows as 0xFFFF itself. Such a centre gives no range either;
    // used as a number it would put the maximum at 65835.
    centre.setDefaultValue(0xFFFF);
    centre.setValue(0xFFFF);
    QCOMPARE(item.maximumValue(), 2500);
    centre.setValue(1000);
    // Destroying one attached item takes away the bound it served and no other: the maximum falls
    // back to 2500, the minimum stays with the range at 1000 - 200 = 800.
    above.reset();
    QCOMPARE(item.maximumValue(), 2500);
    QCOMPARE(item.minimumValue(), 800);
}

// "known" is a flat list of value, name, value, name. "combine" tells whether the values are flags
// that can be set together or alternatives of which one applies.
void ParameterItemsTest::numberDescribesValues_data()
{
    QTest::addColumn<bool>("combine");
    QTest::addColumn<QVariantList>("known");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    const QVariantList flags{1, "A", 2, "B", 4, "C"};
    QTest::newRow("two flags") << true << flags << QString{} << 3 << "A\nB";
    // 9 is 8 + 1. Flag 1 has a name, 8 has none, and the line added for it shows the whole value,
    // 0x9, not the remaining 0x8.
    QTest::newRow("unnamed flag") << true << flags << QString{} << 9 << "A\n0x9";
    // Masking with 0 gives 0 whatever the value is, so a flag of value 0 counts as set beside any
    // other.
    QTest::newRow("flag zero always listed") << true << QVariantList{0, "none", 1, "A"} << QString{} << 1 << "none\nA";
    QTest::newRow("named value") << false << flags << QString{} << 2 << "B";
    // An unnamed value is named as unknown only when the item has named values at all; the last
    // two rows have none and show the number itself.
    QTest::newRow("unnamed value") << false << flags << QString{} << 7 << "unknown value (7)";
    QTest::newRow("zero without name") << false << flags << QString{} << 0 << "not configured";
    // Number and unit are joined by a no-break space, U+00A0, so that a line break cannot part
    // them. An ordinary space in the expected text would fail the comparison.
    QTest::newRow("number with unit") << false << QVariantList{} << "rpm" << 1500 << QStringLiteral("1.500\u00a0rpm");
    QTest::newRow("number alone") << false << QVariantList{} << QString{} << 1500 << "1.500";
}

void ParameterItemsTest::numberDescribesValues()
{
    QFETCH(bool, combine);
    QFETCH(QVariantList, known);
    QFETCH(QString, unit);
    QFETCH(int, value);
    QFETCH(QString, text);

    // The thousands separator in the last two rows comes from the default locale: German writes
    // 1500 as 1.500. cleanup() returns to the C locale.
    QLocale::setDefault(QLocale{QLocale::German});
    NumberParameter item;
    item.setCombineValues(combine);
    item.setUnit(unit);
    QVector<KnownValue> values;
    for (int i = 0; i < known.size(); i += 2)
        values.append({known.at(i).toInt(), known.at(i + 1).toString()});
    item.setKnownValues(values);
    QCOMPARE(item.displayValue(value), text);
}

// What the selection list of a screen receives. Numeric values without a 0 gain a leading "not
// configured"; a list that names 0 itself, a list of texts and an empty list stay as they are.
void ParameterItemsTest::knownValuesForQml_data()
{
    QTest::addColumn<QVariantList>("known");
    QTest::addColumn<QVariantList>("shown");

    QTest::newRow("no zero") << QVariantList{1, "a", 2, "b"}
                             << QVariantList{QVariantList{0, "not configured"}, QVariantList{1, "a"}, QVariantList{2, "b"}};
    QTest::newRow("with zero") << QVariantList{0, "off", 1, "on"}
                               << QVariantList{QVariantList{0, "off"}, QVariantList{1, "on"}};
    // The flat list holds value and name in turn, so this is a single known value whose name
    // equals it, not the same value twice.
    QTest::newRow("texts") << QVariantList{"HL-1", "HL-1"} << QVariantList{QVariantList{"HL-1", "HL-1"}};
    QTest::newRow("none") << QVariantList{} << QVariantList{};
}

void ParameterItemsTest::knownValuesForQml()
{
    QFETCH(QVariantList, known);
    QFETCH(QVariantList, shown);

    NumberParameter item;
    QVector<KnownValue> values;
    for (int i = 0; i < known.size(); i += 2)
        values.append({known.at(i), known.at(i + 1).toString()});
    QSignalSpy changed{&item, &Parameter::knownValuesChanged};
    item.setKnownValues(values);
    // Setting an equal list again must not signal a change. An empty list on a new item is no
    // change either, hence the 0 in the count below.
    item.setKnownValues(values);
    QCOMPARE(changed.size(), values.isEmpty() ? 0 : 1);
    QCOMPARE(names(item.knownValuesForQml()), shown);
}

// The item's own default is true. A marker that arrives as a number shows that default; one that
// arrives as an entry shows false but still sets the default flag. The bytes ff fe mean undefined
// here, where a number item reads them as -2.
void ParameterItemsTest::optionShowsRawValues_data()
{
    QTest::addColumn<QVariant>("raw");
    QTest::addColumn<QVariant>("shown");
    QTest::addColumn<bool>("isUndefined");
    QTest::addColumn<bool>("isDefault");

    QTest::newRow("number") << QVariant{1} << QVariant{1} << false << false;
    QTest::newRow("default marker") << QVariant{0xFFFF} << QVariant{true} << false << true;
    QTest::newRow("entry on") << entry("0001") << QVariant{true} << false << false;
    QTest::newRow("entry undefined") << entry("fffe") << QVariant{false} << true << false;
    QTest::newRow("entry default") << entry("ffff") << QVariant{false} << false << true;
}

// Takes one raw value through an item whose default is true and checks the value, both flags and
// the way back.
void ParameterItemsTest::optionShowsRawValues()
{
    QFETCH(QVariant, raw);
    QFETCH(QVariant, shown);
    QFETCH(bool, isUndefined);
    QFETCH(bool, isDefault);

    OptionParameter item;
    item.setDefaultValue(true);
    // Before the first raw value an option is neither on nor off, so the flag has to start as
    // true; otherwise the rows expecting false would prove nothing.
    QVERIFY(item.isUndefined());
    item.setValue(raw);
    QCOMPARE(item.value(), shown);
    QCOMPARE(item.isUndefined(), isUndefined);
    QCOMPARE(item.isDefaultValue(), isDefault);
    QCOMPARE(item.displayValue(QVariant{1}), QStringLiteral("yes"));
    // While the item stands on the unit's default, an unchanged true goes back as the marker, in
    // both marker rows. Otherwise the boolean itself is returned.
    QCOMPARE(item.unscale(true), isDefault ? QVariant{0xFFFF} : QVariant{true});
}

// Cleaning works on what is read, padding on what is asked for by paddedText(). One item is used
// for all cases, so each also shows that a new text replaces the one before.
void ParameterItemsTest::textIsCleanedAndPadded()
{
    TextParameter item;
    const QList<QPair<QVariant, QString>> cases{
            {QStringLiteral("  HL-42\t"), QStringLiteral("HL-42")},
            {QStringLiteral("   "), QString{}},
            {QString{}, QString{}},
            {QStringLiteral("\u00a0M-QV 1\u0085\u0001"), QStringLiteral("M-QV 1")},
            {entry("4142200000ff"), QStringLiteral("AB")},
    };
    // Blanks at both ends go, including the no-break space U+00A0 and the control characters
    // U+0085 and U+0001, while the blank inside "M-QV 1" stays. In the entry, the bytes 41 42 are
    // the text AB and the trailing 20 00 00 ff is dropped.
    for (const auto &[raw, cleaned] : cases) {
        item.setValue(raw);
        QCOMPARE(item.value().toString(), cleaned);
    }

    // Seven characters gain five fill characters to reach 12, fourteen are cut to the first 12,
    // and exactly 12 pass unchanged.
    item.setMaximumLength(12);
    item.setFillCharacter(QLatin1Char('-'));
    QCOMPARE(item.paddedText(QStringLiteral("ABCDEFG")), QStringLiteral("ABCDEFG-----"));
    QCOMPARE(item.paddedText(QStringLiteral("ABCDEFGHIJKLMN")), QStringLiteral("ABCDEFGHIJKL"));
    QCOMPARE(item.paddedText(QStringLiteral("ABCDEFGHIJKL")), QStringLiteral("ABCDEFGHIJKL"));
}

// The equipment-id item offers the ids of the parameter sets used last, newest first and at
// most eight, to users with the item's roles only.
void ParameterItemsTest::equipmentIdOffersRecentIdsByRole()
{
    const auto service = VehicleParameterService::get();
    QStringList stored;
    // Ten sets, ids 710 to 719, against an offer of at most eight: 719 down to 712 must remain.
    // The timestamps in the sets are all equal, so they cannot give the order; it has to follow
    // the order of storing.
    for (int i = 0; i < 10; ++i) {
        const auto id = QStringLiteral("71%1").arg(i);
        // The set's own id carries a suffix, such as "719-1", but it is cached under "719". The
        // offer must show the form without the suffix.
        const QJsonObject set{{QStringLiteral("id"), QString{id + QStringLiteral("-1")}},
                              {QStringLiteral("timestamp"), QStringLiteral("2024-01-01T00:00:00.000Z")},
                              {QStringLiteral("isFactoryDefault"), true}};
        QVERIFY(service->cacheParameterHistory(
                VehicleParameterService::HistoryModel{QJsonDocument{QJsonArray{set}}, QDateTime{}}, id));
        // Put in front, so that the list runs newest first as the offer does.
        stored.prepend(id);
    }

    TextParameter item;
    item.setReadingId(EntryId::ConfigGetEquipmentId);
    item.setRequiredRoles(ProfileService::ExpertRole);
    // The ServiceRole does not stand in for the ExpertRole that the item asks for, so the list is
    // empty although the cache is filled.
    ProfileService::get()->setRoles(ProfileService::Roles{ProfileService::DriverRole | ProfileService::ServiceRole});
    QVERIFY(item.knownValuesForQml().isEmpty());

    ProfileService::get()->setRoles(ProfileService::Roles{ProfileService::DriverRole | ProfileService::ExpertRole});
    const auto offered = names(item.knownValuesForQml());
    QCOMPARE(offered.size(), 8);
    // The id serves as value and as name.
    for (int i = 0; i < offered.size(); ++i)
        QCOMPARE(offered.at(i), QVariant(QVariantList{stored.at(i), stored.at(i)}));

    // The roles are held at this point, so the empty list comes from the reading id alone, which
    // this item lacks.
    TextParameter plate;
    plate.setRequiredRoles(ProfileService::ExpertRole);
    QVERIFY(plate.knownValuesForQml().isEmpty()); // only the equipment id has recent ids
}

// The items read the client's model: the value role of their reading entry, nothing else.
void ParameterItemsTest::itemFollowsTheRawDataModel()
{
    const auto model = DtsClient::get()->dataModel();
    const auto id = EntryId::ParameterCommonEngineSpeedIdle;
    model->updateEntry({id, 600});

    // Without a reading id there is no entry to follow, so neither the completion nor the model's
    // update gives this item a value.
    NumberParameter unread;
    unread.componentComplete();
    model->updateEntry({id, 610});
    QVERIFY(!unread.value().isValid());
    QVERIFY(!unread.hasDefaultValue());
    QSignalSpy unreadChanged{&unread, &Parameter::valueChanged};
    unread.setDefaultValue(1200);
    QCOMPARE(unread.value(), QVariant{1200}); // the default stands in, without a change of value
    QVERIFY(unread.hasDefaultValue());
    QCOMPARE(unreadChanged.size(), 0);

    // The model has held 610 since before this item existed. Completion must fetch that value at
    // once, even for an item marked as not available, and not wait for the next change.
    NumberParameter item;
    item.setReadingId(id);
    item.setAvailable(false);
    item.componentComplete();
    item.componentComplete();
    QCOMPARE(item.value(), QVariant{610});

    QSignalSpy changed{&item, &Parameter::valueChanged};
    model->updateEntry({id, 700});
    QCOMPARE(item.value(), QVariant{700});
    QCOMPARE(changed.size(), 1); // a second completion adds no second connection

    const auto index = model->indexOf(id);
    // Leaves the model at 800 and the item at 5. As the two differ, the item's value tells after
    // each signal below whether it read the model again.
    model->updateEntry({id, 800});
    item.setValue(5);
    // A change of the unit alone concerns another role, so the item keeps its 5.
    emit model->dataChanged(index, index, {RawDataModel::UnitRole});
    QCOMPARE(item.value(), QVariant{5});
    // By Qt's convention an empty role list means that any role may have changed, so the item has
    // to read its value again.
    emit model->dataChanged(index, index, {});
    QCOMPARE(item.value(), QVariant{800});
    item.setValue(5);
    emit model->dataChanged(index, index, {RawDataModel::ValueRole});
    QCOMPARE(item.value(), QVariant{800});
}

// Creates a group from QML text and checks it from both sides: the group's lists in C++ and the
// bindings in QML.
void ParameterItemsTest::qmlSeesItemsAndGroups()
{
    QQmlComponent component{&m_engine};
    // The text is given inline; the URL only serves as its base address and its name in error
    // messages.
    component.setData(R"(
import QtQml 2.15
import Valkorn.OrvoControl 1.0
ParameterGroup {
    id: group
    property string shownId: plate.idStr
    property var known: speed.knownValues
    TextParameter { id: plate; readingId: 0x50900; writingId: 0x50A00 }
    NumberParameter { id: speed; knownValues: [speed.makeKnownValue(1, "low"), 3] }
    Timer {}
    function describe(value) { return speed.displayValue(value) + "/" + speed.unscale(value) }
}
)",
                      QUrl{QStringLiteral("file:///test/Group.qml")});
    // The complaint about the bad list element is logged while the object is being created, so
    // recording has to be on before create().
    startRecording();
    std::unique_ptr<QObject> object{component.create()};
    QVERIFY2(object, qPrintable(component.errorString()));
    const auto group = qobject_cast<ParameterGroup *>(object.get());
    auto data = group->data();
    // The group accepts any object as a child, here also a Timer, but lists the two parameter
    // items alone as its parameters.
    QCOMPARE(data.count(&data), 3);
    QCOMPARE(group->parameters().size(), 2);
    // A bare 3 is not a KnownValue. It is left out with a warning and the rest of the list is
    // kept.
    QVERIFY(logged(QStringLiteral("Unexpected value in known values list: QVariant(int, 3)")));
    // Two entries although one was valid: "low" for 1 and the "not configured" for 0 that is added
    // to numeric lists without a zero.
    QCOMPARE(object->property("known").toList().size(), 2);

    // The shown id follows the reading id, not the writing id.
    const auto plate = group->parameters().first();
    QCOMPARE(object->property("shownId").toString(), QStringLiteral("0x50900 (ConfigGetNumberPlate)"));
    // The QML property is bound to idStr, so it changes without further help only because a new
    // reading id notifies the binding.
    plate->setReadingId(EntryId::ConfigGetEquipmentId);
    QCOMPARE(object->property("shownId").toString(), QStringLiteral("0x50b00 (ConfigGetEquipmentId)"));

    QVariant described;
    // displayValue(1) finds the name "low", and with the item's scales left alone unscale(1) stays
    // 1.
    QMetaObject::invokeMethod(object.get(), "describe", Q_RETURN_ARG(QVariant, described), Q_ARG(QVariant, 1));
    QCOMPARE(described.toString(), QStringLiteral("low/1"));

    // A null parameter is ignored: no entry in the list and no signal to those who watch the
    // group.
    QSignalSpy dataChanged{group, &ParameterGroup::dataChanged};
    group->append(nullptr);
    QCOMPARE(dataChanged.size(), 0);
    QCOMPARE(group->parameters().size(), 2);
}

// The item asks for ExpertPlusRole. The roles are a bit mask: 7 lacks that role and 15 holds it.
// The first rows are refused for the roles, the later ones hold them and test the value. An origin
// of -1 leaves the key out of the request.
void ParameterItemsTest::validationRefusesByRoleAndOrigin_data()
{
    QTest::addColumn<int>("roles");
    QTest::addColumn<int>("origin");
    QTest::addColumn<QVariant>("newValue");
    QTest::addColumn<int>("error");

    const auto refused = int{VehicleParameterService::PermissionError};
    const auto accepted = int{VehicleParameterService::NoError};
    const auto roles = 7;
    const auto expertPlus = 15;
    QTest::newRow("typed by the user") << roles << int{Parameter::ModifiedByUser} << QVariant{100} << refused;
    QTest::newRow("without origin") << roles << -1 << QVariant{100} << refused;
    // The caller names the origin: it opens no parameter to a user without its roles.
    QTest::newRow("said to come from the cloud") << roles << int{Parameter::ModifiedFromCloud} << QVariant{100} << refused;
    QTest::newRow("said to come from an assistant") << roles << int{Parameter::ModifiedByAssistant} << QVariant{100} << refused;
    QTest::newRow("roles held") << expertPlus << int{Parameter::ModifiedByUser} << QVariant{100} << accepted;
    // Cut to 16 bits, 70000 would reach the unit as 4464.
    QTest::newRow("beyond 16 bits") << expertPlus << int{Parameter::ModifiedFromCloud} << QVariant{70000}
                                    << int{VehicleParameterService::ValidationError};
    QTest::newRow("below 16 bits") << expertPlus << int{Parameter::ModifiedFromCloud} << QVariant{-40000.0}
                                   << int{VehicleParameterService::ValidationError};
    // 0xFFFF is far above the largest permitted value and still accepted, since it asks for the
    // unit's default and is not a quantity.
    QTest::newRow("default marker") << expertPlus << int{Parameter::ModifiedFromCloud} << QVariant{0xFFFF} << accepted;
    const auto unfit = int{VehicleParameterService::ValidationError};
    // The item in this test sets no maximum of its own, so this limit comes from the parameter's
    // definition.
    QTest::newRow("above the definition's maximum") << expertPlus << int{Parameter::ModifiedFromCloud} << QVariant{3001} << unfit;
    QTest::newRow("text for a number") << expertPlus << int{Parameter::ModifiedFromCloud} << QVariant{QStringLiteral("700")} << unfit;
    QTest::newRow("fraction") << expertPlus << int{Parameter::ModifiedFromCloud} << QVariant{700.5} << unfit;
    QTest::newRow("unsigned") << expertPlus << int{Parameter::ModifiedFromCloud} << QVariant{700u} << accepted;
    // Cut to 32 bits, 0x100000000 would become 0 and look like a permitted value, so the check has
    // to look at the full 64 bits.
    QTest::newRow("64 bits beyond one word") << expertPlus << int{Parameter::ModifiedFromCloud} << QVariant{qlonglong{0x100000000}} << unfit;
}

// Builds a model with a single protected item and sends one request through the service.
void ParameterItemsTest::validationRefusesByRoleAndOrigin()
{
    QFETCH(int, roles);
    QFETCH(int, origin);
    QFETCH(QVariant, newValue);
    QFETCH(int, error);

    VehicleModel model;
    // The parents given here settle ownership: the model deletes the group and the group the item.
    // The append() calls below enter them in the lists in addition.
    const auto group = new ParameterGroup{&model};
    const auto item = new NumberParameter{group};
    item->setTitle(QStringLiteral("Idle speed"));
    item->setReadingId(EntryId::ParameterCommonEngineSpeedIdle);
    item->setWritingId(EntryId::ParameterCommonEngineSpeedIdle);
    item->setRequiredRoles(ProfileService::ExpertPlusRole);
    group->append(item);
    model.append(group);
    ProfileService::get()->setRoles(ProfileService::Roles{roles});

    const auto service = VehicleParameterService::get();
    int calls = 0;
    int reported = -1;
    QVector<int> ids;
    // Captures local variables by reference, and the counts are read straight after the call. The
    // test therefore also requires that the service answers before validateParameters() returns.
    const auto callback = [&](VehicleParameterService::Error code, const QString &, const QVector<int> &parameterIds) {
        ++calls;
        reported = code;
        ids = parameterIds;
    };
    startRecording();
    const auto valid = service->validateParameters({request(item->readingId(), newValue, origin)}, callback, &model);
    QCOMPARE(valid, error == VehicleParameterService::NoError);
    // The callback reports refusals. For an accepted request it stays silent, and the return value
    // alone carries the result.
    QCOMPARE(calls, valid ? 0 : 1);
    if (!valid) {
        QCOMPARE(reported, error);
        QCOMPARE(ids, QVector<int>{item->readingId()});
    }
    // Ends at "origin=" because the origin differs from row to row. The comparison below works
    // both ways: the warning must appear on a lack of roles and must not appear on a mere range
    // error.
    const auto roleWarning = logged(QStringLiteral(
            "Insufficient permissions to write parameter readId=0x101103 (ParameterCommonEngineSpeedIdle), "
            "writeId=0x101103 (ParameterCommonEngineSpeedIdle), roles=ExpertPlusRole, origin="));
    QCOMPARE(roleWarning, error == VehicleParameterService::PermissionError);
}

// Read and write entry of one request can have different protection. Each of the two has to pass,
// as the first two rows show by swapping the protected and the open entry.
void ParameterItemsTest::validationFollowsTheEntriesNamed_data()
{
    QTest::addColumn<int>("readEntry");
    QTest::addColumn<int>("writeEntry");
    QTest::addColumn<QVariant>("newValue");
    QTest::addColumn<int>("error");

    const auto refused = int{VehicleParameterService::PermissionError};
    // An Orvo3 plan patches the read entry's word, an Orvo2 plan writes the write entry.
    QTest::newRow("protected read entry behind an open write entry") << 0x101103 << 0x101106 << QVariant{1} << refused;
    QTest::newRow("protected write entry behind an open read entry") << 0x101106 << 0x101103 << QVariant{1} << refused;
    QTest::newRow("open entries") << 0x101106 << 0x101106 << QVariant{1} << int{VehicleParameterService::NoError};
    // Nothing describes these entries, so the value cannot be checked. That counts as a validation
    // error and not as a lack of roles.
    QTest::newRow("no parameter and no definition") << 0x50300 << 0x50400 << QVariant{1}
                                                    << int{VehicleParameterService::ValidationError};
    QTest::newRow("identity text of the plan") << 0x50B00 << 0x50C00 << QVariant{QStringLiteral("EQ-1")}
                                               << int{VehicleParameterService::NoError};
}

// The model knows 0x101106 alone and opens it to the ServiceRole.
void ParameterItemsTest::validationFollowsTheEntriesNamed()
{
    QFETCH(int, readEntry);
    QFETCH(int, writeEntry);
    QFETCH(QVariant, newValue);
    QFETCH(int, error);

    // 0x101103 is left to its definition, which asks for ExpertPlusRole.
    VehicleModel model;
    const auto group = new ParameterGroup{&model};
    const auto item = new NumberParameter{group};
    item->setReadingId(0x101106);
    item->setWritingId(0x101106);
    item->setRequiredRoles(ProfileService::ServiceRole);
    group->append(item);
    model.append(group);
    ProfileService::get()->setRoles(ProfileService::Roles{7});

    auto map = request(readEntry, newValue, Parameter::ModifiedFromCloud).toMap();
    map.insert(QStringLiteral("writeEntry"), writeEntry);
    // Begins as NoError and is changed by the callback alone, so in accepted rows it also shows
    // that no refusal was reported.
    int reported = VehicleParameterService::NoError;
    const auto valid = VehicleParameterService::get()->validateParameters(
            {map}, [&](VehicleParameterService::Error code, const QString &, const QVector<int> &) { reported = code; }, &model);
    QCOMPARE(valid, error == VehicleParameterService::NoError);
    QCOMPARE(reported, error);
}

// An Orvo2 body's parameters have no definitions: the items of its structure file give
// their limits, in raw values for the bounds and in shown ones for the named values.
void ParameterItemsTest::validationChecksTheItemsOwnLimits_data()
{
    QTest::addColumn<int>("readEntry");
    QTest::addColumn<QVariant>("newValue");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("language"); // the forms of the screens; empty: the C locale's

    constexpr int Border = 0x52100; // 200 to 500, shown ten times as mV
    constexpr int Country = 0x52300; // 0 to 10, names 1 to 3
    constexpr int Sides = 0x52500; // 0 to 7, flags 1 and 4
    constexpr int Switch = 0x52700;
    constexpr int Plate = 0x50900; // 12 characters
    const QString accepted;
    QTest::newRow("inside the bounds") << Border << QVariant{350} << accepted << QString{};
    QTest::newRow("on the lower bound") << Border << QVariant{200} << accepted << QString{};
    // The check compares raw values, 199 against 200 to 500, but the message speaks in shown ones:
    // times ten, 1990 outside 2000 to 5000.
    QTest::newRow("below the lower bound") << Border << QVariant{199} << QStringLiteral("1990\u00a0mV lies outside 2000 to 5000\u00a0mV") << QString{};
    QTest::newRow("above the upper bound") << Border << QVariant{501.0} << QStringLiteral("5010\u00a0mV lies outside 2000 to 5000\u00a0mV") << QString{};
    QTest::newRow("the unit's default") << Border << QVariant{0xFFFF} << accepted << QString{};
    // The numbers of a refusal in the form the row shows its value in.
    QTest::newRow("below the lower bound, German")
            << Border << QVariant{199} << QStringLiteral("1.990\u00a0mV lies outside 2.000 to 5.000\u00a0mV") << QStringLiteral("de_DE");
    QTest::newRow("above the upper bound, Czech")
            << Border << QVariant{501} << QStringLiteral("5\u00a0010\u00a0mV lies outside 2\u00a0000 to 5\u00a0000\u00a0mV")
            << QStringLiteral("cs_CZ");
    QTest::newRow("text for a number") << Border << QVariant{QStringLiteral("350")} << QStringLiteral("a number is needed") << QString{};
    QTest::newRow("named value") << Country << QVariant{3} << accepted << QString{};
    // 0 has no name in the list and still passes, as it stands for "not configured".
    QTest::newRow("not configured") << Country << QVariant{0} << accepted << QString{};
    QTest::newRow("value without a name") << Country << QVariant{7} << QStringLiteral("7 is none of the parameter's options") << QString{};
    QTest::newRow("named flags together") << Sides << QVariant{5} << accepted << QString{};
    // 6 is 4 + 2. It lies within 0 to 7 and flag 4 has a name, but flag 2 has none, and one
    // unnamed flag is enough to refuse the whole value.
    QTest::newRow("flag without a name") << Sides << QVariant{6} << QStringLiteral("6 is none of the parameter's options") << QString{};
    // 9 also contains an unnamed flag, but the message is about the bounds: they are checked
    // first.
    QTest::newRow("flags past the bounds") << Sides << QVariant{9} << QStringLiteral("9 lies outside 0 to 7") << QString{};
    QTest::newRow("switched on") << Switch << QVariant{true} << accepted << QString{};
    QTest::newRow("switched off as a number") << Switch << QVariant{0} << accepted << QString{};
    QTest::newRow("neither on nor off") << Switch << QVariant{2} << QStringLiteral("2 is neither on nor off") << QString{};
    QTest::newRow("text as long as the field") << Plate << QVariant{QStringLiteral("QV-123456789")} << accepted << QString{};
    QTest::newRow("text longer than the field") << Plate << QVariant{QStringLiteral("QV-1234567890")}
                                                << QStringLiteral("does not fit the 12 characters") << QString{};
    // The unit's field counts bytes; the client would drop the last character.
    QTest::newRow("as long as the field, one character beyond ASCII")
            << Plate << QVariant{QStringLiteral("QV-12345678\u00C4")} << QStringLiteral("does not fit the 12 characters") << QString{};
    QTest::newRow("number for a text") << Plate << QVariant{12} << QStringLiteral("a text is needed") << QString{};
}

// Builds one model with all five items for each row, so that the right item must be found by its
// entry.
void ParameterItemsTest::validationChecksTheItemsOwnLimits()
{
    QFETCH(int, readEntry);
    QFETCH(QVariant, newValue);
    QFETCH(QString, refusal);
    QFETCH(QString, language);

    // Set before the items are built, so that the whole check runs under the row's language.
    // cleanup() restores the C locale.
    if (!language.isEmpty())
        QLocale::setDefault(QLocale{language});
    VehicleModel model;
    const auto group = new ParameterGroup{&model};
    // The rows' titles are what the user reads; the entries stay in the log.
    const auto add = [group](Parameter *item, int readingId) {
        item->setReadingId(readingId);
        item->setWritingId(readingId + 0x100);
        item->setTitle(QStringLiteral("Row %1").arg(readingId, 0, 16));
        group->append(item);
    };
    const auto border = new NumberParameter{group};
    border->setMinimumValue(200);
    border->setMaximumValue(500);
    border->setOuterScaleValue(10);
    border->updateRange();
    border->setUnit(QStringLiteral("mV"));
    add(border, 0x52100);
    const auto country = new NumberParameter{group};
    country->setMaximumValue(10);
    country->setKnownValues({{1, QStringLiteral("Italy")}, {2, QStringLiteral("Netherlands")}, {3, QStringLiteral("Scandinavia")}});
    add(country, 0x52300);
    // No minimum is set here; the 0 in "9 lies outside 0 to 7" is the item's own starting value.
    const auto sides = new NumberParameter{group};
    sides->setMaximumValue(7);
    sides->setCombineValues(true);
    sides->setKnownValues({{1, QStringLiteral("Left")}, {4, QStringLiteral("Right")}});
    add(sides, 0x52500);
    add(new OptionParameter{group}, 0x52700);
    const auto plate = new TextParameter{group};
    plate->setMaximumLength(12);
    add(plate, EntryId::ConfigGetNumberPlate);
    model.append(group);
    // The items set no required roles, which does not open them to everyone. The wide mask keeps
    // permission out of the result, so that a refusal here is about the value.
    ProfileService::get()->setRoles(ProfileService::Roles{31});

    // The Orvo2 plan writes the write entry: the request names both, as the screens do.
    auto map = request(readEntry, newValue, Parameter::ModifiedFromCloud).toMap();
    map.insert(QStringLiteral("writeEntry"), readEntry + 0x100);
    CallbackRecord outcome;
    startRecording();
    const auto valid = VehicleParameterService::get()->validateParameters({map}, recordInto(outcome), &model);
    QCOMPARE(valid, refusal.isEmpty());
    if (valid)
        return;
    QCOMPARE(outcome.error, VehicleParameterService::ValidationError);
    QCOMPARE(outcome.ids, QVector<int>{readEntry});
    QVERIFY2(outcome.text.contains(refusal), qPrintable(outcome.text));
    // Hides the helper function of the same name for the rest of this test.
    const auto entry = QString::fromLatin1(Protocol::idStr(static_cast<EntryId::Value>(readEntry)));
    QVERIFY2(outcome.text.contains(QStringLiteral("Row %1: ").arg(readEntry, 0, 16)), qPrintable(outcome.text));
    // The two audiences are kept apart: the user's text has the title of the row and not the
    // technical id, while the log must have both the id and the reason.
    QVERIFY2(!outcome.text.contains(entry), qPrintable(outcome.text));
    QVERIFY(logged(refusal));
    QVERIFY(logged(entry));
}

// A list with several refused requests gives one callback and one signal that name all of them,
// not one report per request.
void ParameterItemsTest::refusalsAreReportedOncePerList()
{
    VehicleModel model;
    const auto group = new ParameterGroup{&model};
    for (const auto id : {0x101106, 0x101107, 0x101108}) {
        // No required roles are set, and the user has the DriverRole from cleanup(). The requests
        // are refused all the same: an item without roles of its own is not an open one.
        const auto item = new NumberParameter{group};
        item->setReadingId(id);
        item->setWritingId(id);
        group->append(item);
    }
    model.append(group);

    const auto service = VehicleParameterService::get();
    startRecording();
    QSignalSpy rejected{service, &VehicleParameterService::parametersRejected};
    QString text;
    QVector<int> ids;
    int calls = 0;
    // Deliberately not in the order of the items, so that the ids reported below are seen to
    // follow the order of the requests.
    const QVariantList list{request(0x101108, 1), request(0x101101, 1), request(0x101106, 1), request(0x101107, 1)};
    QVERIFY(!service->validateParameters(
            list,
            [&](VehicleParameterService::Error, const QString &errorString, const QVector<int> &parameterIds) {
                ++calls;
                text = errorString;
                ids = parameterIds;
            },
            &model));
    QCOMPARE(calls, 1);
    QCOMPARE(rejected.size(), 1);
    // The layout word has no item, and its definition is no more open than the others.
    QCOMPARE(ids, (QVector<int>{0x101108, 0x101101, 0x101106, 0x101107}));
    QCOMPARE(text, QStringLiteral("Insufficient permissions to modify vehicle parameters.\n"
                                  "Contact your VALKORN service partner."));
    // A refused list must leave no request for a body type behind.
    QCOMPARE(service->requestedBodyType(), Protocol::BodyType::NoBody);
}

// While the vehicle model is empty there are no items to check against, so the list passes, even
// for 0x101106 with just the DriverRole. The body type is still taken from it.
void ParameterItemsTest::emptyModelChecksNothingButSetsTheBodyType()
{
    VehicleModel model;
    model.setProperty("isEmptyModel", true);
    const auto service = VehicleParameterService::get();
    startRecording();
    const QVariantList list{request(0x101106, 1), request(EntryId::ParameterCommonSelectedApplication, 5)};
    QVERIFY(service->validateParameters(list, {}, &model));
    // The value 5 requested for the selected application is the number of the TWX body.
    QCOMPARE(service->requestedBodyType(), Protocol::BodyType::TWX);
    QVERIFY(!logged(QStringLiteral("Could not find parameter")));
    QVERIFY(logged(QStringLiteral("Skipping parameter verification for empty vehicle model")));

    // A later list without the application entry has to clear the body type again; otherwise the
    // TWX of the list before would seem to belong to this one.
    QVERIFY(service->validateParameters({request(0x101106, 1)}, {}, &model));
    QCOMPARE(service->requestedBodyType(), Protocol::BodyType::NoBody);
}

// An incomplete request must be logged and then be recognisable through validate(), without ending
// the program.
void ParameterItemsTest::requestWithoutNewValueIsLogged()
{
    startRecording();
    // Built by hand because the request() helper puts in "newValue" every time. The local name
    // hides that helper here.
    const ParameterRequest request{QVariantMap{{"readEntry", 0x101106}, {"writeEntry", 0x101106}, {"valueOrigin", 5}}};
    QVERIFY(logged(QStringLiteral("Entry \"newValue\" is missing in parameter change request")));
    QVERIFY(!request.validate());
    QVERIFY(!request.newValue().isValid());
    // What the map does contain can still be read, so a report can name the parameter concerned.
    QCOMPARE(request.readId(), static_cast<EntryId::Value>(0x101106));

    const ParameterRequest built{Parameter::ModifiedByUser, EntryId::ParameterCommonEngineSpeedIdle,
                                 EntryId::ParameterCommonEngineSpeedIdle, QStringLiteral("x")};
    QVERIFY(built.validate());
    QString text;
    // A temporary, so that it is destroyed at the end of the statement and its output is in the
    // string before the comparison. The keys appear sorted, as a QVariantMap keeps them, and the
    // blank at the end is the one QDebug adds after an item.
    QDebug{&text} << built;
    QCOMPARE(text, QStringLiteral("ParameterRequest(\"newValue\": \"x\", \"readEntry\": 0x101103 (ParameterCommonEngineSpeedIdle), "
                                  "\"valueOrigin\": OrvoControl::Parameter::ModifiedByUser, \"writeEntry\": 0x101103 (ParameterCommonEngineSpeedIdle)) "));
}

// How a value becomes the bytes of an entry: numbers take two bytes, high byte first, and texts
// keep their characters. An empty optional marks a value that cannot be written.
void ParameterItemsTest::customValues_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<std::optional<QByteArray>>("bytes");

    QTest::newRow("number") << QVariant{300} << std::optional{QByteArray::fromHex("012c")};
    QTest::newRow("negative") << QVariant{-1} << std::optional{QByteArray::fromHex("ffff")};
    // The same bytes as for -1: in 16 bits the two cannot be told apart.
    QTest::newRow("default marker") << QVariant{0xFFFF} << std::optional{QByteArray::fromHex("ffff")};
    // 40000 does not fit a signed word but does fit an unsigned one, 0x9c40. It is given as a
    // double, which is accepted as long as it is whole; 1.5 further down is not.
    QTest::newRow("high unsigned") << QVariant{40000.0} << std::optional{QByteArray::fromHex("9c40")};
    // Refused, not shortened: the low 16 bits of 70000 would be written as 4464.
    QTest::newRow("beyond 16 bits") << QVariant{70000} << std::optional<QByteArray>{};
    QTest::newRow("true") << QVariant{true} << std::optional{QByteArray::fromHex("0001")};
    QTest::newRow("text") << QVariant{QStringLiteral("AB")} << std::optional{QByteArray{"AB"}};
    QTest::newRow("unsigned") << QVariant{5u} << std::optional{QByteArray::fromHex("0005")};
    QTest::newRow("unsigned beyond 16 bits") << QVariant{70000u} << std::optional<QByteArray>{};
    QTest::newRow("fraction") << QVariant{1.5} << std::optional<QByteArray>{};
    QTest::newRow("list") << QVariant{QVariantList{1}} << std::optional<QByteArray>{};
    QTest::newRow("invalid") << QVariant{} << std::optional<QByteArray>{};
}

void ParameterItemsTest::customValues()
{
    QFETCH(QVariant, value);
    QFETCH(std::optional<QByteArray>, bytes);

    const auto custom = createCustomValue(value);
    // Has to come first. QCOMPARE leaves the function on a mismatch, so the access to custom below
    // is reached only when it holds a value.
    QCOMPARE(custom.has_value(), bytes.has_value());
    if (bytes)
        QCOMPARE(custom->rawData(), *bytes);
}

// Wraps a JavaScript function so that the C++ side can call it like any other validation callback.
void ParameterItemsTest::qmlValidationCallbacks()
{
    startRecording();
    // A value that cannot be called gives an empty callback and a logged assertion. Null also
    // gives an empty callback; it is the permitted way to pass none.
    QVERIFY(!makeValidationCallback(QJSValue{5}));
    QVERIFY(logged(QStringLiteral("callback.isNull() || callback.isCallable()")));
    QVERIFY(!makeValidationCallback(QJSValue{QJSValue::NullValue}));

    // The function keeps its calls in an array and offers that array as its own property, so the
    // test can read from C++ what arrived in JavaScript.
    auto function = m_engine.evaluate(QStringLiteral(
            "(function() { var calls = []; var f = function(text, code, ids) { calls.push([text, code, ids]) };"
            " f.calls = calls; return f })()"));
    const auto callback = makeValidationCallback(function);
    QVERIFY(callback);
    // The C++ callback takes the code first and the text second, the script gets the text first.
    // The comparison below fixes that order, the 6 that scripts see for PermissionError, and the
    // ids as an array.
    callback(VehicleParameterService::PermissionError, QStringLiteral("no"), {0x101106, 7});
    const auto calls = function.property(QStringLiteral("calls")).toVariant().toList();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().toList(), (QVariantList{"no", 6, QVariantList{0x101106, 7}}));
}

// Supplies main() with the application object that has to exist before initTestCase() runs. The
// include after it is needed because the class with Q_OBJECT is defined in a .cpp file, so its
// generated meta-object code must be compiled together with it.
QTEST_MAIN(ParameterItemsTest)
#include "tst_parameteritems.moc"
