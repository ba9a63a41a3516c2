// The screens of every body the program knows, on every generation of control unit its demo
// simulates, in the states that show the texts of the body's tables, judged as drawn in the
// program's real window under Xvfb (programaudit.h): no text another one reads the same as,
// cut, covered or too faint as drawn, none of another language or left in English, no
// control another part takes the clicks of.
//
// Everything walked comes from the program's own tables, not from picked examples: the
// bodies are DeviceInfo's structure ids that the vehicle list shows, the generations its
// controller types that a demo truck can be, and the states come from the connected body's
// model: its known issues raised, a batch that fills the overview at a time (trouble codes,
// the safety monitors' status words), and its readings at the upper limits of their types or
// missing. Issues declared in one file (the generic model's, the safety monitors', a body's
// own) are the same texts on every body that uses the file, and are raised once a run.
//
// A run walks a cover of bodies × generations × states × languages × styles × window sizes
// laid out from a seed it prints (the environment's VALKORN_AUDIT_SEED picks another): every
// truck once, each body with its readings at their limits on one generation and missing on
// the other, every issue once, every language, both styles and both sizes. Screens are saved
// in the folder "screenaudit" beside the test.
#include "programaudit.h"

#include "demodtcentry.h"
#include "demodtsentry.h"
#include "demostate.h"
#include "discoveryservice.h"
#include "entryid.h"
#include "knownissue.h"
#include "sensor.h"
#include "vehicleconfigurationproviderservice.h"
#include "vehiclelistbasemodel.h"
#include "vehiclemodel.h"

#include <QMetaEnum>
#include <QQmlContext>
#include <QRandomGenerator>
#include <QtPlugin>

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using namespace ProgramWindow;
using Diagnostics::ScreenId;
using OrvoControl::DtsClient;
using OrvoControl::KnownIssue;
using OrvoControl::Protocol::EntryId;
using ValkornDevices::DeviceInfo;
using ValkornDevices::Demo::DemoState;
using WindowTesting::findItem;
using WindowTesting::findItems;

namespace {

const auto StaffAccount = QStringLiteral("9502");
const auto StaffPassword = QStringLiteral("Audit#1");
// The small window: the program's least size on a screen of 800 × 522, 90 % of it.
constexpr QSize SmallWindow{720, 470};
// The window on a screen of 1024 × 678, 90 % of it: the CAN viewer's columns still shrink.
constexpr QSize NarrowWindow{921, 610};
// The seven languages of the catalogues.
const QStringList Languages{QStringLiteral("cs_CZ"), QStringLiteral("de_DE"), QStringLiteral("en_US"),
                            QStringLiteral("es_ES"), QStringLiteral("fr_FR"), QStringLiteral("it_IT"),
                            QStringLiteral("pl_PL")};

enum class Readings {
    AtLimits,
    Missing,
};

struct Truck
{
    QString address;
    QString body;
    QString generation;
    bool orvo3 = false;
    // The structure file the body's model comes from: bodies of one file share its texts.
    QString modelFile;
};

// One truck as the cover visits it.
struct Visit
{
    int truck = 0;
    Readings readings = Readings::AtLimits;
    // The readings judged page by page down to their end, else where each page begins.
    bool walkReadings = true;
    QString language;
    int style = 0;
    bool small = false;
};

// The file a known issue is declared in: the generic model's, the control unit's sensors'
// (the safety monitors) or a body's own.
QString declaredIn(const QObject *object)
{
    const auto context = qmlContext(object);
    return context ? context->baseUrl().fileName() : QString{};
}

// An issue as its file declares it, the same on every body that uses the file.
QString raisedKey(const KnownIssue *issue)
{
    return QStringLiteral("%1:%2/%3/%4").arg(declaredIn(issue)).arg(issue->dtcModule()).arg(issue->dtcError())
            .arg(issue->property("safetyStatusMask").toInt());
}

// The largest value of the entry's first type, or none for a type without a largest value.
std::optional<QVariant> upperLimit(EntryId::Value entryId)
{
    const auto types = EntryId::typeInfo(entryId);
    if (types.isEmpty())
        return {};
    switch (types.constFirst().typeId) {
    case QMetaType::Bool:
        return QVariant{true};
    case QMetaType::Int:
        return QVariant{std::numeric_limits<int>::max()};
    case QMetaType::UInt:
        return QVariant{std::numeric_limits<uint>::max()};
    case QMetaType::Short:
        return QVariant::fromValue(std::numeric_limits<short>::max());
    case QMetaType::UShort:
        return QVariant::fromValue(std::numeric_limits<ushort>::max());
    case QMetaType::UChar:
        return QVariant::fromValue(std::numeric_limits<uchar>::max());
    case QMetaType::LongLong:
        return QVariant{std::numeric_limits<qlonglong>::max()};
    case QMetaType::ULongLong:
        return QVariant{std::numeric_limits<qulonglong>::max()};
    case QMetaType::Double:
        return QVariant{std::numeric_limits<double>::max()};
    case QMetaType::Float:
        return QVariant{std::numeric_limits<float>::max()};
    default:
        return {};
    }
}

} // namespace

class ScreenAuditTest : public QObject
{
    Q_OBJECT

public:
    explicit ScreenAuditTest(Desktop *application)
        : m_program{application}
    {}

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyTruckInItsStates_data();
    void everyTruckInItsStates();
    void everyDeclaredIssueWasRaised();
    void screensOfNoTruck_data();
    void screensOfNoTruck();
    void canViewerInEveryLanguage_data();
    void canViewerInEveryLanguage();
    void noWarningRepeatsWithoutNews();

private:
    QQuickWindow *window() const { return m_program.window(); }
    QQuickItem *rootItem(const char *name) const { return m_program.rootItem(name); }
    OrvoControl::VehicleModel *model() const;

    // A state of the connected truck made of these values, put in force.
    DemoState *useState(const QString &name, const std::function<void(DemoState *)> &fill);
    // The issues raised in batches that fill the overview, each batch judged there.
    void raiseIssues(const Visit &visit, const QString &tag);
    // The readings at their limits or missing, judged on the overview and both readings pages.
    void showReadings(const Visit &visit, const QString &tag);
    void judge(const QString &name);
    int overviewCapacity() const;

    ProgramAudit::Program m_program;
    QVector<Truck> m_trucks;
    QVector<Visit> m_visits;
    quint32 m_seed = 0;
    // The issues raised so far this run: each file's texts are the same on every body.
    QSet<QString> m_raised;
    // The issues that the visited models declare and a state could raise, for the cover.
    QSet<QString> m_declared;
};

void ScreenAuditTest::initTestCase()
{
    QmlWarnings::failOn(QRegularExpression{QStringLiteral("^QMetaProperty::\\w+: Unable to handle unregistered datatype")});
    qputenv("QVV_BLUETOOTH_DISABLED", "1");

    // Every body of DeviceInfo's table (each value once, its aliases left out) on every
    // controller type a demo truck can be.
    const auto structures = QMetaEnum::fromType<DeviceInfo::StructureId>();
    const auto controllers = QMetaEnum::fromType<DeviceInfo::ControllerType>();
    QVector<ProgramAudit::Truck> declared;
    QSet<int> seen;
    QVector<int> generations;
    for (int c = 0; c < controllers.keyCount(); ++c) {
        const auto controller = DeviceInfo::ControllerType(controllers.value(c));
        if (controller > DeviceInfo::UnknownController && ValkornDevices::Demo::SimulatedTruck::isSimulatedController(controller)
            && !generations.contains(controller))
            generations.append(controller);
    }
    for (int s = 0; s < structures.keyCount(); ++s) {
        const auto structure = structures.value(s);
        if (structure <= 0 || structure >= int(DeviceInfo::UntypedStructure) || seen.contains(structure))
            continue;
        seen.insert(structure);
        for (const auto generation : std::as_const(generations)) {
            const auto controller = DeviceInfo::ControllerType(generation);
            const bool orvo3 = controller == DeviceInfo::Orvo3ControlUnit;
            const auto address = ProgramAudit::truckAddress(declared.size(), orvo3);
            declared.append({address, QStringLiteral("AUDIT %1").arg(declared.size() + 1),
                             QLatin1String(orvo3 ? "orvo3 demo" : "orvo2 demo"),
                             QLatin1String(orvo3 ? "ScaniaVendor" : "MANVendor"), QLatin1String(controllers.valueToKey(controller)),
                             QLatin1String(structures.key(s))});
            m_trucks.append({address, QLatin1String(structures.key(s)), QLatin1String(controllers.valueToKey(controller)), orvo3, {}});
        }
    }
    QVERIFY(m_program.start(ProgramAudit::demoFile(declared), QStringLiteral("screenaudit"), StaffAccount, StaffPassword));
    // Every judged frame saved, for a developer to look at, or only those with faults.
    m_program.keepEveryFrame(qEnvironmentVariableIsSet("VALKORN_KEEP_FRAMES"));

    // The bodies the vehicle list shows, each with the structure file of its model.
    const auto list = ValkornDevices::DiscoveryService::get()->vehicleModel();
    const auto data = ValkornDevices::Demo::DemoService::get()->data();
    QVERIFY(list && data);
    const auto provider = OrvoControl::VehicleConfigurationProviderService::get();
    m_trucks.erase(std::remove_if(m_trucks.begin(), m_trucks.end(), [&](Truck &truck) {
                       const auto simulated = data->truckForDeviceId(truck.address);
                       if (!simulated || !list->isListed(simulated->deviceInfo()))
                           return true;
                       const auto device = simulated->deviceInfo();
                       truck.modelFile = provider->modelUrl(device.vendorId(), device.structureId()).fileName();
                       return false;
                   }),
                   m_trucks.end());
    QVERIFY(!m_trucks.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(rootItem("vehicleSelection")->property("count").toInt(), int(m_trucks.size()),
                              ProgramAudit::ConnectMs);

    // The cover, laid out from the seed: of the trucks of one structure file (whose bodies
    // share its texts) every body and every generation once; each of them with its readings
    // walked whole, the first of its file and generation, at their limits or missing, each
    // body in both where it is visited twice; then the visits dealt to the languages in
    // turn, with the styles and sizes alternating so that every language meets both styles.
    m_seed = qEnvironmentVariableIsSet("VALKORN_AUDIT_SEED") ? quint32(qEnvironmentVariableIntValue("VALKORN_AUDIT_SEED"))
                                                              : 94;
    qInfo("The cover of this run is laid out from the seed %u (VALKORN_AUDIT_SEED picks another).", m_seed);
    QRandomGenerator random{m_seed};
    QVector<int> order(m_trucks.size());
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    QSet<QString> bodies;
    QSet<QString> walked;
    QVector<int> chosen;
    // First each body, then the generations of a file that its bodies left out.
    for (const auto index : std::as_const(order)) {
        const auto &truck = m_trucks.at(index);
        const auto pair = truck.modelFile + truck.generation;
        if (bodies.contains(truck.body) || walked.contains(pair))
            continue;
        bodies.insert(truck.body);
        walked.insert(pair);
        chosen.append(index);
    }
    for (const auto index : std::as_const(order)) {
        const auto &truck = m_trucks.at(index);
        if (!walked.contains(truck.modelFile + truck.generation) && !chosen.contains(index)) {
            walked.insert(truck.modelFile + truck.generation);
            chosen.append(index);
        }
    }
    for (const auto index : std::as_const(order)) {
        if (!bodies.contains(m_trucks.at(index).body)) {
            bodies.insert(m_trucks.at(index).body);
            chosen.append(index);
        }
    }
    const auto firstLanguage = int(random.bounded(Languages.size()));
    const auto limitsOnOrvo3 = random.bounded(2) == 1;
    QHash<QString, bool> readingsWalked;
    for (int i = 0; i < chosen.size(); ++i) {
        const auto &truck = m_trucks.at(chosen.at(i));
        Visit visit;
        visit.truck = chosen.at(i);
        visit.readings = truck.orvo3 == limitsOnOrvo3 ? Readings::AtLimits : Readings::Missing;
        visit.walkReadings = !std::exchange(readingsWalked[truck.modelFile + truck.generation], true);
        visit.language = Languages.at((firstLanguage + i) % Languages.size());
        visit.style = (i / Languages.size()) % 2;
        visit.small = (i / Languages.size() / 2 + i) % 2 == 1;
        m_visits.append(visit);
    }
    // The visits of one language together, as a change of language makes the engine
    // evaluate every binding again.
    std::stable_sort(m_visits.begin(), m_visits.end(), [](const Visit &a, const Visit &b) {
        return Languages.indexOf(a.language) < Languages.indexOf(b.language);
    });
}

void ScreenAuditTest::cleanupTestCase()
{
    m_program.stop();
}

OrvoControl::VehicleModel *ScreenAuditTest::model() const
{
    const auto profile = OrvoControl::ProfileService::get();
    return profile->hasVehicleModel() ? profile->vehicleModel() : nullptr;
}

DemoState *ScreenAuditTest::useState(const QString &name, const std::function<void(DemoState *)> &fill)
{
    const auto data = ValkornDevices::Demo::DemoService::get()->data();
    const auto truck = data->truckForDeviceId(DtsClient::get()->deviceId());
    auto state = new DemoState{truck};
    state->setName(name);
    fill(state);
    truck->setCurrentState(state);
    return state;
}

// A value of the state, as the demo file declares one.
template<class Value>
Value *addValue(DemoState *state)
{
    const auto value = new Value{state};
    auto values = state->data();
    values.append(&values, value);
    return value;
}

int ScreenAuditTest::overviewCapacity() const
{
    const auto status = findItem(rootItem("structureOverview"), QStringLiteral("vehicleStatus"));
    return status ? std::max(1, status->property("columns").toInt() * status->property("rows").toInt() - 1) : 1;
}

void ScreenAuditTest::judge(const QString &name)
{
    const auto faults = m_program.judge(name);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 does not read in %2 places, the first: %3")
                                                  .arg(name).arg(faults.size()).arg(faults.value(0))));
}

void ScreenAuditTest::raiseIssues(const Visit &visit, const QString &tag)
{
    const auto &truck = m_trucks.at(visit.truck);
    // The model's issues that a state can raise and that no visit has raised yet, by the file
    // that declares them, in the order the files declare them.
    QMap<QString, QList<KnownIssue *>> remaining;
    QList<KnownIssue *> troubleCodeIssues;
    const auto issues = model()->knownIssues();
    for (const auto &key : issues->keys()) {
        const auto issue = qobject_cast<KnownIssue *>(issues->value(key).value<QObject *>());
        if (!issue)
            continue;
        const auto mask = issue->property("safetyStatusMask");
        if (issue->dtcError() >= 0)
            troubleCodeIssues.append(issue);
        if (issue->dtcError() < 0 && !(mask.isValid() && truck.orvo3))
            continue;
        m_declared.insert(raisedKey(issue));
        if (!m_raised.contains(raisedKey(issue)))
            remaining[declaredIn(issue)].append(issue);
    }
    const auto raisedNow = [issues] {
        int count = 0;
        for (const auto &key : issues->keys()) {
            const auto issue = qobject_cast<KnownIssue *>(issues->value(key).value<QObject *>());
            count += issue && issue->status() >= ValkornMobile::Status::Warning ? 1 : 0;
        }
        return count;
    };
    const auto later = [this, &visit](const QString &file) {
        int count = 0;
        for (int i = int(&visit - m_visits.constData()); i < m_visits.size(); ++i)
            count += m_trucks.at(m_visits.at(i).truck).modelFile == file ? 1 : 0;
        return std::max(1, count);
    };
    // This visit's share of each file's issues: of the body's own file what the later visits
    // of that file leave, of a shared file one overview's worth. A batch fills the cells that
    // the issues the truck raises by itself leave; the issues that found no cell (labels on
    // two lines make fewer cells) wait for the next batch.
    for (auto it = remaining.begin(); it != remaining.end(); ++it) {
        const auto own = it.key() == truck.modelFile;
        auto share = own ? int((it.value().size() + later(it.key()) - 1) / later(it.key())) : -1;
        for (int part = 1; !it.value().isEmpty() && share != 0; ++part) {
            const auto capacity = std::max(1, overviewCapacity() - raisedNow());
            const auto batch = it.value().mid(0, own ? std::min(capacity, share) : capacity);
            useState(QStringLiteral("issues"), [&](DemoState *state) {
                uint safetyWord = 0;
                for (const auto issue : troubleCodeIssues) {
                    const auto entry = addValue<OrvoControl::Demo::DtcEntry>(state);
                    entry->setModule(std::max(0, issue->dtcModule()));
                    entry->setError(issue->dtcError());
                    entry->setActive(batch.contains(issue));
                    entry->setErrorCount(1);
                }
                for (const auto issue : batch)
                    safetyWord |= issue->dtcError() < 0 ? uint(issue->property("safetyStatusMask").toInt()) : 0u;
                if (truck.orvo3) {
                    for (const auto monitor : {EntryId::SafetyStatusA, EntryId::SafetyStatusB}) {
                        const auto entry = addValue<OrvoControl::Demo::DtsEntry>(state);
                        entry->setEntryId(monitor);
                        entry->setValue(safetyWord);
                    }
                }
            });
            QTRY_VERIFY2_WITH_TIMEOUT(std::all_of(batch.cbegin(), batch.cend(), [](KnownIssue *issue) {
                                          return issue->status() >= ValkornMobile::Status::Warning;
                                      }),
                                      "the batch's issues were not raised", ProgramAudit::ConnectMs);
            judge(QStringLiteral("%1-issues-%2-%3").arg(tag, it.key().section(QLatin1Char('.'), 0, 0)).arg(part));
            // The issues judged in a cell of their own.
            int shown = 0;
            for (const auto cell : findItems(rootItem("structureOverview"), QStringLiteral("issueCell"))) {
                const auto action = WindowTesting::itemProperty<QObject>(WindowTesting::itemProperty(cell, "button"), "action");
                const auto issue = action ? qobject_cast<KnownIssue *>(action->property("issue").value<QObject *>()) : nullptr;
                if (issue && batch.contains(issue) && isShown(cell)) {
                    m_raised.insert(raisedKey(issue));
                    it.value().removeOne(issue);
                    ++shown;
                }
            }
            QVERIFY2(shown > 0, qPrintable(QStringLiteral("none of %1 issues raised found a cell").arg(batch.size())));
            share = own ? std::max(0, share - shown) : 0;
        }
    }
}

void ScreenAuditTest::showReadings(const Visit &visit, const QString &tag)
{
    const auto limits = visit.readings == Readings::AtLimits;
    QList<OrvoControl::Sensor *> changed;
    useState(limits ? QStringLiteral("limits") : QStringLiteral("missing"), [&](DemoState *state) {
        const auto sensors = model()->sensors();
        QSet<int> entries;
        for (const auto &key : sensors->keys()) {
            const auto sensor = qobject_cast<OrvoControl::Sensor *>(sensors->value(key).value<QObject *>());
            // What the generation reports: a sensor it does not have shows nowhere.
            if (!sensor || !sensor->available() || sensor->entryId() == EntryId::None || entries.contains(sensor->entryId()))
                continue;
            // The query cycle's timing is measured by the program, not reported by the unit:
            // no state of the unit takes it away or drives it to a limit.
            if (sensor->entryId() >= EntryId::ProfilingFirst && sensor->entryId() <= EntryId::ProfilingLast)
                continue;
            // A reading of a type with no upper limit keeps its last value, so that the screen
            // comes to rest.
            auto value = limits ? upperLimit(sensor->entryId()) : std::optional<QVariant>{QVariant{}};
            if (!value && sensor->entry().isValid())
                value = sensor->entry();
            if (!value)
                continue;
            entries.insert(sensor->entryId());
            const auto entry = addValue<OrvoControl::Demo::DtsEntry>(state);
            entry->setEntryId(sensor->entryId());
            entry->setValue(*value);
            changed.append(sensor);
        }
    });
    const auto unchanged = [&changed, limits] {
        QStringList names;
        for (const auto sensor : std::as_const(changed)) {
            if (limits != sensor->entry().isValid())
                names.append(sensor->key());
        }
        return names;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(unchanged().isEmpty(),
                              qPrintable(QStringLiteral("the readings did not change: ") + unchanged().join(QStringLiteral(", "))),
                              ProgramAudit::ConnectMs);
    QVERIFY(m_program.useSize(visit.small ? SmallWindow : QSize{}));
    judge(tag + QStringLiteral("-overview"));
    QVERIFY(clickEntry(window(), QStringLiteral("menuReadings"), ScreenId::Readings));
    if (visit.small) {
        judge(tag + QStringLiteral("-readings-small"));
        if (!visit.walkReadings)
            return;
        QVERIFY(m_program.useSize());
    }
    // Both pages side by side, walked down together a view's height at a time at the default
    // size, each row judged where it shows whole; where the walk is left to another visit,
    // their tops.
    QList<QQuickItem *> views;
    for (const auto page : {"internalStatus", "externalStatus"}) {
        const auto shown = findItem(rootItem("readings"), QLatin1String(page));
        const auto flickable = shown ? findItem(shown, [](QQuickItem *item) { return item->inherits("QQuickFlickable"); }) : nullptr;
        QVERIFY(flickable);
        views.append(flickable);
    }
    for (int part = visit.small ? 2 : 1;; ++part) {
        bool more = false;
        for (const auto view : std::as_const(views)) {
            const auto end = std::max(0.0, view->property("contentHeight").toReal() - view->height());
            const auto y = std::min(end, (part - 1) * view->height() * 0.8);
            view->setProperty("contentY", y);
            more = more || y < end;
        }
        judge(QStringLiteral("%1-readings-%2").arg(tag).arg(part));
        if (!more || !visit.walkReadings)
            break;
    }
}

void ScreenAuditTest::everyTruckInItsStates_data()
{
    QTest::addColumn<int>("visit");
    for (int i = 0; i < m_visits.size(); ++i) {
        const auto &visit = m_visits.at(i);
        const auto &truck = m_trucks.at(visit.truck);
        QTest::addRow("%s-%s-%s", qPrintable(truck.body), qPrintable(truck.generation), qPrintable(visit.language)) << i;
    }
}

void ScreenAuditTest::everyTruckInItsStates()
{
    QFETCH(int, visit);
    const auto &current = m_visits.at(visit);
    const auto &truck = m_trucks.at(current.truck);
    const auto tag = QLatin1String(QTest::currentDataTag());
    QVERIFY(m_program.useLanguage(current.language));
    QVERIFY(m_program.useStyle(current.style));
    // The issues fill the overview's cells at the default size, where most of them fit at
    // once; the small window shows the truck's readings.
    QVERIFY(m_program.useSize());
    QVERIFY(m_program.connectTruck(truck.address));
    QTRY_VERIFY_WITH_TIMEOUT(model() && !findItems(rootItem("structureOverview"), QStringLiteral("overviewSensorRow")).isEmpty(),
                             ProgramAudit::ConnectMs);
    raiseIssues(current, tag);
    showReadings(current, tag);
}

// The cover of the walk above: every issue a visited model declares was raised and judged
// in a cell of its own on some visit.
void ScreenAuditTest::everyDeclaredIssueWasRaised()
{
    QVERIFY(!m_declared.isEmpty());
    auto missed = (m_declared - m_raised).values();
    std::sort(missed.begin(), missed.end());
    QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("%1 of %2 declared issues were never raised: %3")
                                                  .arg(missed.size())
                                                  .arg(m_declared.size())
                                                  .arg(missed.join(QStringLiteral(", ")))));
}

// The screens and dialogs that show no truck's texts, each in both window sizes and in a
// language and style of the cover: the privacy statement, the bug report, and the partner
// map with a partner picked.
void ScreenAuditTest::screensOfNoTruck_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("style");
    const char *screens[] = {"privacy-statement", "bug-report", "partner-map"};
    // Where the trucks left off, then on through the languages.
    const auto last = Languages.indexOf(m_visits.constLast().language);
    for (int i = 0; i < int(std::size(screens)); ++i)
        QTest::newRow(screens[i]) << Languages.at((last + i * 3) % Languages.size()) << int((m_seed + i) % 2);
}

void ScreenAuditTest::screensOfNoTruck()
{
    QFETCH(QString, language);
    QFETCH(int, style);
    const auto tag = QLatin1String(QTest::currentDataTag());
    QVERIFY(m_program.useLanguage(language));
    QVERIFY(m_program.useStyle(style));
    const auto both = [this, &tag] {
        for (const auto size : {QSize{}, SmallWindow}) {
            QVERIFY(m_program.useSize(size));
            judge(tag);
        }
        QVERIFY(m_program.useSize());
    };
    if (tag == QLatin1String("privacy-statement")) {
        const auto dialog = rootItem("privacyStatementDialog");
        dialog->setProperty("requested", true);
        QTRY_VERIFY(dialog->isEnabled() && dialog->opacity() > 0.99);
        both();
        WindowTesting::call(dialog, "cancel", {QStringLiteral("test")});
        QTRY_VERIFY(!dialog->isVisible() || dialog->opacity() < 0.01);
    } else if (tag == QLatin1String("bug-report")) {
        const auto dialog = rootItem("bugReportDialog");
        QVERIFY(dialog);
        WindowTesting::call(dialog, "show", {QStringLiteral("test")});
        QTRY_VERIFY(dialog->isEnabled() && dialog->opacity() > 0.99);
        both();
        WindowTesting::call(dialog, "hide", {QStringLiteral("test")});
        QTRY_VERIFY(!dialog->isVisible() || dialog->opacity() < 0.01);
    } else {
        QVERIFY(ProgramWindow::selectScreen(ScreenId::PartnerMap));
        const auto map = navigator()->currentScreenItem();
        QVERIFY(map);
        const auto partners = [map] {
            return findItem(map, [map](QQuickItem *item) { return item != map && item->objectName() == QLatin1String("partnerMap"); });
        };
        const auto rows = [&partners] {
            const auto model = partners() ? qobject_cast<QAbstractItemModel *>(partners()->property("partnerModel").value<QObject *>()) : nullptr;
            return model ? model->rowCount() : 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(rows() > 0, ProgramAudit::ConnectMs);
        map->setProperty("currentIndex", 0);
        QTRY_VERIFY(isShown(findItem(map, QStringLiteral("partnerDetails"))));
        both();
    }
}

// The CAN viewer's signals and frames of the virtual channel's truck, in every language at
// both the narrow and the small window: its names, many wider than their column there, and
// its headers beside the window's controls.
void ScreenAuditTest::canViewerInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("style");
    for (int i = 0; i < Languages.size(); ++i)
        QTest::newRow(qPrintable(Languages.at(i))) << Languages.at(i) << int((m_seed + i) % 2);
}

void ScreenAuditTest::canViewerInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, style);
    QVERIFY(m_program.useLanguage(language));
    QVERIFY(m_program.useStyle(style));
    if (!screenShown(ScreenId::CanViewerSignals) && !screenShown(ScreenId::CanViewerFrames)) {
        QVERIFY(m_program.useSize());
        QVERIFY(clickEntry(window(), QStringLiteral("menuVehicleSelection"), ScreenId::VehicleSelection));
        QVERIFY(clickMode(window(), 2, DeviceInfo::CanViewerProtocol));
        // The virtual channels are for developers.
        QVERIFY(WindowTesting::enterDeveloperMode());
        const auto view = rootItem("vehicleSelection");
        QQuickItem *row = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((row = findItem(view, [](QQuickItem *item) {
                                      return item->property("entry").isValid() && isShown(item);
                                  })),
                                 ProgramAudit::ConnectMs);
        QTest::mouseClick(window(), Qt::LeftButton, {}, WindowTesting::stillPoint(row, QPointF{row->width() / 2, 12}));
        QTRY_VERIFY_WITH_TIMEOUT(screenShown(ScreenId::CanViewerSignals), ProgramAudit::ConnectMs);
    }
    const auto tag = QLatin1String(QTest::currentDataTag());
    for (const auto size : {NarrowWindow, SmallWindow}) {
        QVERIFY(m_program.useSize(size));
        const auto sized = QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
        if (!screenShown(ScreenId::CanViewerSignals))
            QVERIFY(clickEntry(window(), QStringLiteral("menuSignals"), ScreenId::CanViewerSignals));
        judge(QStringLiteral("canviewer-signals-") + tag + sized);
        QVERIFY(clickEntry(window(), QStringLiteral("menuFrames"), ScreenId::CanViewerFrames));
        QTRY_VERIFY_WITH_TIMEOUT(!findItems(rootItem("canViewerFrames"), QStringLiteral("frameRow")).isEmpty(),
                                 ProgramAudit::ConnectMs);
        judge(QStringLiteral("canviewer-frames-") + tag + sized);
    }
    QVERIFY(m_program.useSize());
}

// After every truck and screen above, the program's log: no warning told again word for word.
void ScreenAuditTest::noWarningRepeatsWithoutNews()
{
    const auto repeated = ProgramAudit::repeatedWarnings();
    QVERIFY2(repeated.isEmpty(), qPrintable(QStringLiteral("%1 warnings repeat, the first: %2")
                                                    .arg(repeated.size()).arg(repeated.value(0))));
}

int main(int argc, char *argv[])
{
    // The password of the sign-in stays in memory: this test has no secret store.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return ProgramWindow::run<ScreenAuditTest>(argc, argv);
}

#include "tst_screenaudit.moc"
