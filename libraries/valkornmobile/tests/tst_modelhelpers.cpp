// Property watcher, role names, model search and enumeration texts.
#include "literals.h"
#include "metaenum.h"
#include "modelhelper.h"
#include "status.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <cmath>
#include <limits>

using namespace ValkornMobile;

// Gives the property watcher something to watch. A setter creates the watcher, then assigns; the
// watcher goes out of scope at the closing brace, and a notification follows if the getter's value
// has changed by then. The three properties differ in type because the rule for equality differs
// with it.
class Watched : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(double number READ number WRITE setNumber NOTIFY numberChanged)
    Q_PROPERTY(QVariant variant READ variant WRITE setVariant NOTIFY variantChanged)

public:
    QString name() const { return m_name; }
    void setName(const QString &name)
    {
        // The watcher needs a name and has to stand before the assignment. As an unnamed temporary
        // it would end with this statement, before the new value is stored, and see no change.
        const auto watcher = ModelHelper::watchPropertyChanges(this, &Watched::name, &Watched::nameChanged);
        m_name = name;
    }

    double number() const { return m_number; }
    void setNumber(double number)
    {
        // numberChanged has no parameter while nameChanged carries the new value; the watcher
        // accepts both kinds of signal.
        const auto watcher = ModelHelper::watchPropertyChanges(this, &Watched::number, &Watched::numberChanged);
        m_number = number;
    }

    QVariant variant() const { return m_variant; }
    void setVariant(const QVariant &variant)
    {
        const auto watcher = ModelHelper::watchPropertyChanges(this, &Watched::variant, &Watched::variantChanged);
        m_variant = variant;
    }

    // The object is gone before the setter ends.
    void destroyWhileWatching()
    {
        // The watcher outlives its target here, as it ends at the closing brace after the delete.
        // It must notice this and warn instead of calling the getter. The object has to come from
        // new.
        const auto watcher = ModelHelper::watchPropertyChanges(this, &Watched::name, &Watched::nameChanged);
        delete this;
    }

signals:
    void nameChanged(const QString &name);
    void numberChanged();
    void variantChanged(const QVariant &variant);

private:
    QString m_name;
    double m_number = 0;
    QVariant m_variant;
};

class TestEnums : public QObject
{
    Q_OBJECT

public:
    // Role names are derived from these keys. Role and Name do not fit the pattern of a name
    // followed by "Role": the first has nothing ahead of the suffix, the second has no suffix.
    // Counting on from DisplayRole = 0, their values are 2 and 3.
    enum Roles {
        NameRole = Qt::UserRole,
        LanguageCodeRole,
        DisplayRole = Qt::DisplayRole,
        OnlyRole,
        Role,
        Name,
    };
    Q_ENUM(Roles)

    enum UserRole {
        NoRole = 0,
        DriverRole = 1,
        ServiceRole = 2,
        ExpertRole = 4,
        // The combination 2 | 4 under a name of its own, so that flag texts have to choose between
        // it and its two parts.
        ServiceAndExpertRole = 6,
    };
    Q_DECLARE_FLAGS(UserRoles, UserRole)
    Q_FLAG(UserRoles)

    enum Value { First = 1, Second = 2, Alias = 1, Third = 3 };
    Q_ENUM(Value)
};

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
} // namespace

class ModelHelpersTest : public QObject
{
    Q_OBJECT

private slots:
    void setterNotifiesOnlyOnChange()
    {
        Watched object;
        QSignalSpy nameSpy{&object, &Watched::nameChanged};
        object.setName(QStringLiteral("a"));
        object.setName(QStringLiteral("a"));
        QCOMPARE(nameSpy.size(), 1);
        // The first index selects the emission, the second its argument.
        QCOMPARE(nameSpy[0][0].toString(), QStringLiteral("a"));
    }

    void doubleEquality_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<int>("expectedSignals");
        // A double is compared with ==, under which NaN differs from itself, so assigning it again
        // is announced. By the same rule 0 and -0 are equal although their bits differ.
        QTest::newRow("NaN to NaN is a change") << NaN << NaN << 1;
        QTest::newRow("0 to -0 is none") << 0.0 << -0.0 << 0;
        QTest::newRow("1 to 2") << 1.0 << 2.0 << 1;
    }

    void doubleEquality()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(int, expectedSignals);
        Watched object;
        // The starting value is set before the spy exists, so its own signal is not counted.
        object.setNumber(from);
        QSignalSpy spy{&object, &Watched::numberChanged};
        object.setNumber(to);
        QCOMPARE(spy.size(), expectedSignals);
    }

    void variantEquality_data()
    {
        QTest::addColumn<QVariant>("from");
        QTest::addColumn<QVariant>("to");
        QTest::addColumn<int>("expectedSignals");
        // Opposite to the plain double property: inside a variant, two NaN values count as equal.
        QTest::newRow("NaN to NaN is none") << QVariant{NaN} << QVariant{NaN} << 0;
        // The stored type counts too. QVariant's own == would convert the numbers and find 1 and
        // 1.0 equal, so the change would go unannounced.
        QTest::newRow("int 1 to double 1.0") << QVariant{1} << QVariant{1.0} << 1;
        QTest::newRow("same text") << QVariant{QStringLiteral("x")} << QVariant{QStringLiteral("x")} << 0;
        QTest::newRow("NaN to number") << QVariant{NaN} << QVariant{1.0} << 1;
    }

    void variantEquality()
    {
        QFETCH(QVariant, from);
        QFETCH(QVariant, to);
        QFETCH(int, expectedSignals);
        Watched object;
        object.setVariant(from);
        QSignalSpy spy{&object, &Watched::variantChanged};
        object.setVariant(to);
        QCOMPARE(spy.size(), expectedSignals);
    }

    void variantListEquality()
    {
        // The rules for single variants hold for the elements of a list: NaN matches NaN, int 1
        // does not match 1.0, and lists of different length differ.
        QVERIFY(ModelHelper::strictlyEquals(QVariantList{1, NaN}, QVariantList{1, NaN}));
        QVERIFY(!ModelHelper::strictlyEquals(QVariantList{1}, QVariantList{1.0}));
        QVERIFY(!ModelHelper::strictlyEquals(QVariantList{1}, QVariantList{1, 2}));
    }

    void watcherOnDestroyedTargetWarns()
    {
        // Not leaked: destroyWhileWatching deletes the object.
        auto object = new Watched;
        QTest::ignoreMessage(QtWarningMsg, "Invalid target of type Watched for property watcher");
        object->destroyWhileWatching();
    }

    void roleNamesFromEnumeration()
    {
        // Messages have to be announced before the call that logs them, and the test fails if one
        // of them does not come. So this also checks that both odd keys are reported.
        QTest::ignoreMessage(QtWarningMsg, "Cannot map unexpected enum key to role name: \"Role\"");
        QTest::ignoreMessage(QtWarningMsg, "Cannot map unexpected enum key to role name: \"Name\"");
        // The enumeration wins over an inherited name: "label" for DisplayRole becomes "display".
        // EditRole keeps "edit", although the skipped key Role has the same value 2.
        const QHash<int, QByteArray> inherited{{Qt::DisplayRole, "label"}, {Qt::EditRole, "edit"}};
        const auto names = ModelHelper::roleNamesFromEnum<TestEnums::Roles>(inherited);

        // A role name is the key without its "Role" suffix and with a small first letter:
        // LanguageCodeRole becomes "languageCode".
        const QHash<int, QByteArray> expected{
            {Qt::UserRole, "name"},
            {Qt::UserRole + 1, "languageCode"},
            {Qt::DisplayRole, "display"},
            {Qt::DisplayRole + 1, "only"},
            {Qt::EditRole, "edit"},
        };
        QCOMPARE(names, expected);
        // Computed once: later inherited names are not looked at.
        QCOMPARE(ModelHelper::roleNamesFromEnum<TestEnums::Roles>({}), expected);
    }

    void findAndPath()
    {
        QStandardItemModel model;
        // The tree is a with child a1, and b with child c, which has child deep. Appending passes
        // ownership on, to the parent item or the model, so nothing is deleted here.
        auto a = new QStandardItem{QStringLiteral("a")};
        auto b = new QStandardItem{QStringLiteral("b")};
        auto c = new QStandardItem{QStringLiteral("c")};
        a->appendRow(new QStandardItem{QStringLiteral("a1")});
        b->appendRow(c);
        c->appendRow(new QStandardItem{QStringLiteral("deep")});
        model.appendRow(a);
        model.appendRow(b);

        const auto named = [](const char *name) {
            return [name](const QModelIndex &index) { return index.data().toString() == QLatin1String(name); };
        };

        const auto deep = find(&model, named("deep"));
        QVERIFY(deep.isValid());
        // The path runs from the top level down, as pairs of row and column: b is in row 1, c in
        // row 0 below it, deep in row 0 below c.
        QCOMPARE(pathForModelIndex(deep), (QList<QPair<int, int>>{{1, 0}, {0, 0}, {0, 0}}));
        QVERIFY(!find(&model, named("deep"), Qt::FindDirectChildrenOnly).isValid());
        QCOMPARE(find(&model, named("b"), Qt::FindDirectChildrenOnly).row(), 1);
        // A search can start from an index as well as from a model; here it begins at b and finds
        // the child c.
        QCOMPARE(find(model.index(1, 0), named("c")).data().toString(), QStringLiteral("c"));

        QVERIFY(pathForModelIndex({}).isEmpty());
        QCOMPARE(pathForModelIndex(model.index(1, 0)), (QList<QPair<int, int>>{{1, 0}}));
    }

    void enumerationTexts()
    {
        QCOMPARE(valueToText(TestEnums::Second), QByteArray{"Second"});
        // A number without a key still gives a readable text made of the enumeration's name and
        // the number, whereas valueToKey returns null for it.
        QCOMPARE(valueToText(static_cast<TestEnums::Value>(7)), QByteArray{"Value(7)"});
        // First and Alias are both 1, and the key declared first is used. The way back accepts
        // either key, so a text may change in a round trip but its value does not.
        QCOMPARE(valueToText(TestEnums::Alias), QByteArray{"First"});
        QCOMPARE(valueToKey(static_cast<TestEnums::Value>(7)), nullptr);

        QCOMPARE(textToValue<Status::Value>(QByteArray{"good"}, Qt::CaseInsensitive), Status::Good);
        QCOMPARE(textToValue<Status::Value>(QByteArray{"good"}, Qt::CaseSensitive), std::nullopt);
        QCOMPARE(textToValue<TestEnums::Value>(QByteArray{"Alias"}), TestEnums::First);

        for (const auto &entry : TypeSafeMetaEnum<Status::Value>{})
            QCOMPARE(textToValue<Status::Value>(QByteArray{entry.key()}), entry.value());
    }

    void metaEnumForRegisteredType()
    {
        const auto typeId = qRegisterMetaType<Status::Value>();
        const auto metaEnum = metaEnumForTypeId(typeId);
        QVERIFY(metaEnum.isValid());
        QCOMPARE(metaEnum.name(), "Value");
        // A type that is registered but is no enumeration gives an invalid result.
        QVERIFY(!metaEnumForTypeId(QMetaType::QString).isValid());
    }

    void flagTexts()
    {
        using Flags = TestEnums::UserRoles;
        // Zero has no bit to list, yet it is not an empty list here, because the enumeration has a
        // key for it.
        QCOMPARE(flagsToStrings(Flags{}), QStringList{QStringLiteral("NoRole")});
        QCOMPARE(flagsToStrings(Flags{TestEnums::DriverRole | TestEnums::ServiceRole}),
                 (QStringList{QStringLiteral("DriverRole"), QStringLiteral("ServiceRole")}));
        // The value 6 has the key ServiceAndExpertRole, but the single flags are listed.
        QCOMPARE(flagsToStrings(Flags{TestEnums::ServiceRole | TestEnums::ExpertRole}),
                 (QStringList{QStringLiteral("ServiceRole"), QStringLiteral("ExpertRole")}));
        // NoRole adds no bit and the unknown Bogus is skipped, which leaves DriverRole alone; one
        // unknown text does not spoil the rest.
        QCOMPARE(textToFlags<Flags>({QStringLiteral("DriverRole"), QStringLiteral("NoRole"), QStringLiteral("Bogus")}),
                 Flags{TestEnums::DriverRole});
        QCOMPARE(flagsToText(Flags{TestEnums::DriverRole | TestEnums::ExpertRole}), QByteArray{"DriverRole|ExpertRole"});
    }

    void valueRangeWalksDeclarationOrder()
    {
        const ValueRange range{Status::Inactive, Status::Warning};
        QCOMPARE(range.fields(), (QList<QByteArray>{"Inactive", "Good", "Notify", "Warning"}));
        QVERIFY(range.contains(Status::Good));
        QVERIFY(!range.contains(Status::Failing));

        // The range goes by position in the declaration, not by number. Alias stands between
        // Second and Third and is therefore listed, though its value 1 was already there with
        // First.
        const ValueRange aliasRange{TestEnums::First, TestEnums::Third};
        QCOMPARE(aliasRange.fields(), (QList<QByteArray>{"First", "Second", "Alias", "Third"}));

        using Range = StaticRange<Status::Good, Status::Failing>;
        // Both ends belong to the range: Good, Notify, Warning and Failing make four. Positions
        // count from zero, so value(1) is Notify.
        QCOMPARE(Range::size(), 4);
        QCOMPARE(Range::value(1), Status::Notify);
        QVERIFY(!Range::contains(Status::Inactive));
    }

    void reverseIteration()
    {
        QList<Status::Value> values;
        const TypeSafeMetaEnum<Status::Value> metaEnum;
        for (auto it = metaEnum.rbegin(); it != metaEnum.rend(); ++it)
            values.append(it->value());
        // Walking backwards starts at the key declared last and ends with the one declared first.
        QCOMPARE(values.first(), Status::Failing);
        QCOMPARE(values.last(), Status::Unknown);
        QCOMPARE(metaEnum.find(Status::Good)->key(), "Good");
    }

    void literals()
    {
        using namespace Literals;
        QCOMPARE("7e0a"_hex, QByteArray::fromHex("7e0a"));
        QCOMPARE("abc"_b, QByteArray{"abc"});
        QCOMPARE("https://example.com/a b"_url.path(), QStringLiteral("/a b"));
        QCOMPARE("{12345678-1234-1234-1234-123456789abc}"_uuid, "12345678-1234-1234-1234-123456789abc"_uuid);
        // Without this check the comparison above would also pass if both texts failed to parse,
        // since two null ids are equal.
        QVERIFY(!"12345678-1234-1234-1234-123456789abc"_uuid.isNull());
        QVERIFY("^0x[0-9a-f]+$"_re.match(QStringLiteral("0x7e8")).hasMatch());
    }
};

QTEST_MAIN(ModelHelpersTest)
#include "tst_modelhelpers.moc"
