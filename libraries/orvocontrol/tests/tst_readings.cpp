// The raw-data model, the trouble-code list and their XML.
#include "messagerecorder.h"
#include "customentry.h"
#include "dtclistmodel.h"
#include "motorbridgeentry.h"
#include "powerportentry.h"
#include "protocolenums.h"
#include "profilingentry.h"
#include "rawdatamodel.h"
#include "sensorentry.h"

#include <QSignalSpy>
#include <QTest>

using namespace OrvoControl;
using namespace OrvoControl::Protocol;

Q_DECLARE_METATYPE(QVector<int>)

namespace {

QString idText(int entryId)
{
    return QString::number(static_cast<quint32>(entryId), 16);
}

// Writes every signal of a model, in order, as one line each.
class SignalLog
{
public:
    explicit SignalLog(RawDataModel *model)
    {
        QObject::connect(model, &RawDataModel::rowsInserted, model, [this, model](const QModelIndex &, int first, int last) {
            m_lines << QStringLiteral("inserted %1..%2 %3").arg(first).arg(last).arg(idText(model->index(first).data(RawDataModel::EntryIdRole).toInt()));
        });
        QObject::connect(model, &RawDataModel::dataChanged, model,
                         [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles) {
                             QStringList roleTexts;
                             for (const auto role : roles)
                                 roleTexts << QString::number(role);
                             QVERIFY(topLeft == bottomRight);
                             m_lines << QStringLiteral("changed %1 [%2]")
                                                .arg(idText(topLeft.data(RawDataModel::EntryIdRole).toInt()), roleTexts.join(QLatin1Char(',')));
                         });
        QObject::connect(model, &RawDataModel::entryChanged, model,
                         [this](const RawDataEntry &entry) { m_lines << QStringLiteral("entry %1").arg(idText(entry.id())); });
        QObject::connect(model, &RawDataModel::modelReset, model, [this] { m_lines << QStringLiteral("reset"); });
    }

    QStringList take() { return std::exchange(m_lines, {}); }

private:
    QStringList m_lines;
};

SensorEntry sensorOf(const RawDataModel &model, int number)
{
    return model.entry(static_cast<EntryId::Value>(EntryId::Sensor1 + number - 1)).value<SensorEntry>();
}

MotorBridgeEntry bridgeOf(const RawDataModel &model, int number)
{
    return model.entry(static_cast<EntryId::Value>(EntryId::MotorBridge1 + number - 1)).value<MotorBridgeEntry>();
}

} // namespace

class ReadingsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Rejected values and broken answers are part of what these tests feed in.
        qunsetenv("QT_QTESTLIB_RUNNING");
        QLocale::setDefault(QLocale::c());
    }

    void initialEntries()
    {
        const RawDataModel model;
        QCOMPARE(model.rowCount(), 251);
        QCOMPARE(model.index(0).data(RawDataModel::EntryIdRole).toInt(), static_cast<int>(EntryId::VersionInfoLTP));
        QCOMPARE(model.entry(EntryId::SignalStrength).variant(), QVariant{-1});
        QCOMPARE(model.entry(EntryId::StateMeanVoltageKl30ZP).unit(), QStringLiteral("V"));
        QCOMPARE(model.entry(EntryId::OperatingTimeEngineRunning).variant().userType(), int{QMetaType::UInt});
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
        const auto changed = [](int entryId, const char *roles) {
            return QStringList{QStringLiteral("changed %1 [%2]").arg(idText(entryId), QLatin1String(roles)),
                               QStringLiteral("entry %1").arg(idText(entryId))};
        };
        QTest::newRow("repeated value and unit") << RawDataEntry{kl15, 12.5, volts} << RawDataEntry{kl15, 12.5, volts} << QStringList{};
        QTest::newRow("unit only") << RawDataEntry{kl15, 12.5, volts} << RawDataEntry{kl15, 12.5, QStringLiteral("mV")} << changed(kl15, "258");
        QTest::newRow("value only") << RawDataEntry{kl15, 12.5, volts} << RawDataEntry{kl15, 12.0, volts} << changed(kl15, "257");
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
        model.updateEntry(first);
        const auto rows = model.rowCount();

        SignalLog log{&model};
        model.updateEntry(second);
        QCOMPARE(log.take(), expected);
        QCOMPARE(model.rowCount(), rows);
        QCOMPARE(model.entry(second.entryId()), second);
    }

    void newEntryIsInsertedInIdentifierOrder()
    {
        RawDataModel model;
        SignalLog log{&model};
        model.updateEntry({EntryId::VersionInfoSvnRevision, 1446});

        QCOMPARE(log.take(), (QStringList{QStringLiteral("inserted 1..1 10001"), QStringLiteral("entry 10001")}));
        QCOMPARE(model.rowCount(), 252);
        QCOMPARE(model.indexOf(EntryId::VersionInfoSvnRevision).row(), 1);
        QCOMPARE(model.firmwareRevision(), 1446);
        QCOMPARE(model.entry(static_cast<int>(EntryId::VersionInfoSvnRevision)).value<int>(), 1446);
    }

    void invalidValueIsRejected()
    {
        RawDataModel model;
        SignalLog log{&model};
        const MessageRecorder recorder;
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

        QCOMPARE(log.take(), (QStringList{QStringLiteral("changed 20102 [257,258]"), QStringLiteral("entry 20102"), QStringLiteral("entry 41033"),
                                          QStringLiteral("changed 41033 []")}));
        QCOMPARE(sensorOf(model, 3), (SensorEntry{SensorEntry::Analog, 3.0}));
        QCOMPARE(model.entry(EntryId::Sensor3).unit(), QStringLiteral("V"));

        model.updateEntry({EntryId::SensorConfig3, SensorEntry::DigitalPlus});
        QCOMPARE(sensorOf(model, 3), (SensorEntry{SensorEntry::DigitalPlus, 3.0}));
        QCOMPARE(model.entry(EntryId::Sensor3).unit(), QString{});

        // The same merged value still signals its target when a part changes.
        model.updateEntry({EntryId::SensorValue3, QVariant{}});
        model.updateEntry({EntryId::SensorValue3, 3.0});
        QCOMPARE(log.take().filter(QStringLiteral("41033")).size(), 6);
    }

    void motorBridgePartsMergeIntoTheBridge()
    {
        RawDataModel model;
        model.updateEntry({EntryId::MotorBridgeConfig4, MotorBridgeConfig{0xA2}});
        model.updateEntry({EntryId::MotorBridgeStatus4, true});
        model.updateEntry({EntryId::MotorBridgeCurrent3And4, 120, QStringLiteral("mA")});
        QCOMPARE(bridgeOf(model, 4), (MotorBridgeEntry{MotorBridgeConfig{0xA2}, MotorBridgeEntry::Enabled, 120}));
        QCOMPARE(model.entry(EntryId::MotorBridge4).unit(), QStringLiteral("mA"));

        SignalLog log{&model};
        model.updateEntry({EntryId::MotorBridgeCurrent5And6, 300});
        QCOMPARE(log.take(), (QStringList{QStringLiteral("changed 4101e [257]"), QStringLiteral("entry 4101e"), QStringLiteral("entry 4104f"),
                                          QStringLiteral("changed 4104f []"), QStringLiteral("entry 41050"), QStringLiteral("changed 41050 []")}));
        QCOMPARE(bridgeOf(model, 5).current(), 300);
        QCOMPARE(bridgeOf(model, 6).current(), 300);
        QCOMPARE(bridgeOf(model, 7).current(), 0);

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
        model.updateEntry({EntryId::SensorValue1, false});

        // The target's entryChanged comes before its insertion ends.
        QCOMPARE(log.take(), (QStringList{QStringLiteral("inserted 0..0 20100"), QStringLiteral("entry 20100"), QStringLiteral("entry 41031"),
                                          QStringLiteral("inserted 1..1 41031")}));
        QCOMPARE(sensorOf(model, 1), (SensorEntry{SensorEntry::NotInitialized, false}));

        model.clear();
        model.updateEntry({EntryId::MotorBridgeStatus2, true});
        QCOMPARE(bridgeOf(model, 2), (MotorBridgeEntry{MotorBridgeConfig{}, MotorBridgeEntry::Enabled, 0}));
    }

    void resetAndClear()
    {
        RawDataModel model;
        model.updateEntry({EntryId::ControlUnitType, ControlUnitType::Orvo3Full});
        SignalLog log{&model};
        model.reset();
        QCOMPARE(log.take(), QStringList{QStringLiteral("reset")});
        QCOMPARE(model.rowCount(), 251);
        model.clear();
        QCOMPARE(log.take(), QStringList{QStringLiteral("reset")});
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.data(model.index(0), RawDataModel::ValueRole), QVariant{});
    }

    void textValues()
    {
        RawDataModel model;
        model.updateEntry({toEntryId(MessageId::GetBuildUser, 0), CustomEntry::createString(QStringLiteral(" Łukasz Čech "))});
        QCOMPARE(model.textValue(static_cast<int>(toEntryId(MessageId::GetBuildUser, 0))), QStringLiteral("Łukasz Čech"));
        QVERIFY(model.textValue(EntryId::TruckGear).isNull());
        QVERIFY(model.textValue(EntryId::HardwareSerial).isNull());
    }

    void profilingMeasuresOnTheMonotonicClock()
    {
        RawDataModel model;
        const auto fullCycle = EntryId::ProfilingFullCycle;
        model.resetProfilingData(MessageId::ProfilingFullCycle, MessageId::Invalid);
        QCOMPARE(model.entry(fullCycle).value<ProfilingEntry>().count(), quint64{0});
        QCOMPARE(model.entry(fullCycle).unit(), QStringLiteral("ms"));

        const auto start = RawDataModel::profilingTime();
        QVERIFY(start != 0);
        model.updateProfilingData(MessageId::ProfilingReadData, MessageId::GeneralState, start);
        model.updateProfilingData(MessageId::ProfilingReadData, MessageId::GeneralState, start);
        const auto profiling = model.entry(static_cast<EntryId::Value>(0x2000102)).value<ProfilingEntry>();
        QCOMPARE(profiling.count(), quint64{2});
        // A start from this clock compared with the wall clock would be off by decades.
        QVERIFY2(profiling.last() < 60000, qPrintable(QString::number(profiling.last())));

        const MessageRecorder recorder;
        model.updateProfilingData(MessageId::ProfilingWriteData, MessageId::ParameterSet, 0);
        QVERIFY(model.entry(static_cast<EntryId::Value>(0x4001050)).isNull());
        QCOMPARE(model.rowCount(), 253);
        QVERIFY(recorder.texts().last().startsWith(QStringLiteral("Failed profiling type and detail: 0x40000 (ProfilingWriteData) 0x1050 (ParameterSet)")));
    }

    void dtcUpdatesTheMatchingModule()
    {
        DtcListModel list;
        list.setEntries({{false, 1, 385, 1}, {true, 2, 385, 5}});
        QSignalSpy changed{&list, &DtcListModel::dataChanged};
        QSignalSpy inserted{&list, &DtcListModel::rowsInserted};

        list.updateEntry({true, 1, 385, 2});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
        QVERIFY(changed.at(0).at(2).value<QVector<int>>().isEmpty());
        QCOMPARE(list.entries(), (QVector<DtcEntry>{{true, 1, 385, 2}, {true, 2, 385, 5}}));

        list.updateEntry({true, 3, 385, 1});
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 2);
        QVERIFY(list.hasEntry(3, 385));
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
        QCOMPARE(removed.at(1).at(1).toInt(), 0);
        QCOMPARE(list.entries(), (QVector<DtcEntry>{{true, 2, 386, 1}}));
        list.removeAll(999);
        QCOMPARE(list.rowCount(), 1);
    }

    void dtcSetEntriesAlwaysResets()
    {
        DtcListModel list;
        const QVector<DtcEntry> twins{{true, 1, 385, 1}, {true, 1, 385, 1}};
        QSignalSpy reset{&list, &DtcListModel::modelReset};
        list.setEntries(twins);
        list.setEntries(twins);
        QCOMPARE(reset.size(), 2);
        QCOMPARE(list.rowCount(), 2);

        list.updateEntry({false, 1, 385, 9});
        QCOMPARE(list.entries(), (QVector<DtcEntry>{{false, 1, 385, 9}, {true, 1, 385, 1}}));
        list.clear();
        QCOMPARE(reset.size(), 3);
        QCOMPARE(list.rowCount(), 0);
    }

    void dtcEntryText()
    {
        QCOMPARE(DtcEntry{}, (DtcEntry{false, 0, -1, -1}));
        QString text;
        QDebug{&text} << DtcEntry{true, 1, 385, 3};
        QCOMPARE(text, QStringLiteral("OrvoControl::DtcEntry(module=1, error=385, count=3, active=true) "));
    }
};

QTEST_GUILESS_MAIN(ReadingsTest)
#include "tst_readings.moc"
