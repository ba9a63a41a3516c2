#pragma once

// The desktop program's window as the screen audits drive it: started as the run command
// starts it (demo trucks from a file of the test's, the stand-in web service, the maker's
// staff signed in), a truck picked in the vehicle list, the style, language and window size
// changed as a user changes them, and each screen judged once it has come to rest
// (tests/support/screenaudit.h), in the languages other than English also for texts of
// another language or left in English (cataloguetexts.h), and saved as drawn.

#include "screenid.h"

#include "demodata.h"
#include "demoservice.h"
#include "deviceinfo.h"
#include "dtsclient.h"
#include "profileservice.h"
#include "simulatedtruck.h"

#include "cataloguetexts.h"
#include "programsignin.h"
#include "screenaudit.h"

#include "settingsservice.h"
#include "translationsmodel.h"

#include <QFile>

#include <memory>

namespace ProgramAudit {

using ProgramWindow::navigator;

namespace Detail {

inline QtMessageHandler earlierHandler = nullptr;
inline QHash<QString, int> warningCounts;

// Counts the program's warnings (its own logging categories), word for word, and hands every
// message on.
inline void countWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && context.category && qstrncmp(context.category, "valkorn.", 8) == 0)
        ++warningCounts[QLatin1String(context.category) + QLatin1Char(' ') + message];
    if (earlierHandler)
        earlierHandler(type, context, message);
}

} // namespace Detail

// The program's warnings told more than once word for word since the program started: a
// warning that repeats without news says nothing the first did not, and buries the others.
inline QStringList repeatedWarnings()
{
    QStringList repeated;
    for (auto it = Detail::warningCounts.cbegin(); it != Detail::warningCounts.cend(); ++it) {
        if (it.value() > 1)
            repeated.append(QStringLiteral("%1 times: %2").arg(it.value()).arg(it.key()));
    }
    repeated.sort();
    return repeated;
}
using ValkornDevices::DeviceInfo;

// A connection of a demo truck, its first query cycle and the body's model under the
// sanitizers.
constexpr int ConnectMs = 60000;

// The styles a user picks on the settings screen.
constexpr const char *Styles[] = {"dark", "bright"};

// A demo truck's address: pairing, connection, the Orvo3 protocol for an Orvo3 unit, and
// answers ten times faster, so that a walk of many trucks keeps to its time.
inline QString truckAddress(int index, bool orvo3)
{
    return QStringLiteral("f2:0b:ad:%1:%2:01").arg(orvo3 ? QStringLiteral("0f") : QStringLiteral("0b"))
            .arg(index + 0x40, 2, 16, QLatin1Char('0'));
}

// One demo truck as the file declares it.
struct Truck
{
    QString address;
    QString licensePlate;
    QString equipmentId;
    QString vendor;
    QString controller;
    QString structure;
};

// The example as the program fills it in, with its trucks replaced by these.
inline QByteArray demoFile(const QVector<Truck> &trucks)
{
    QFile example{QStringLiteral(":/demo/DemoData.qml")};
    if (!example.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    auto text = ValkornDevices::Demo::DemoService::expandPlaceholders(QString::fromUtf8(example.readAll()));
    const auto firstTruck = text.indexOf(QLatin1String("\n    DemoTruck {"));
    if (firstTruck < 0)
        return {};
    text.truncate(firstTruck + 1);
    for (const auto &truck : trucks) {
        text += QStringLiteral(R"(
    DemoTruck {
        address: "%1"
        licensePlate: "%2"
        equipmentId: "%3"
        vendorId: DeviceInfo.%4
        controllerType: DeviceInfo.%5
        structureId: DeviceInfo.%6
    }
)")
                        .arg(truck.address, truck.licensePlate, truck.equipmentId, truck.vendor, truck.controller,
                             truck.structure);
    }
    text += QStringLiteral("}\n");
    return text.toUtf8();
}

class Program
{
public:
    explicit Program(ProgramWindow::Desktop *application)
        : m_application{application}
    {}

    QQuickWindow *window() const { return ProgramWindow::window(m_application); }
    QQuickItem *rootItem(const char *name) const { return WindowTesting::itemProperty(window(), name); }
    int style() const { return m_style; }
    QString language() const { return ValkornMobile::TranslationsModel::get()->selectedLanguageCode(); }

    // The program started on the demo file, beside the stand-in web service with an account
    // of the maker's staff, signed in with it; its screens saved in the folder `shots`.
    bool start(const QByteArray &demo, const QString &shots, const QString &account, const QString &password)
    {
        Detail::earlierHandler = qInstallMessageHandler(Detail::countWarnings);
        ProgramWindow::useProgramNames();
        QSettings settings;
        ProgramWindow::startAfresh(settings);
        ProgramWindow::trustStandIn(settings);
        const auto demoFolder = ValkornMobile::PlatformService::externalDataLocation();
        QFile demoFile{demoFolder.filePath(QStringLiteral("DemoData.qml"))};
        if (demo.isEmpty() || !QDir{}.mkpath(demoFolder.path())
            || !demoFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text) || demoFile.write(demo) != demo.size()) {
            qWarning("the demo file was not written");
            return false;
        }
        demoFile.close();
        if (!m_service.start({QStringLiteral("--demo")})) {
            qWarning("the stand-in web service did not start: %s", qPrintable(m_service.errorOutput()));
            return false;
        }
        m_service.command(WebServiceTesting::account(account, password, QStringLiteral("valkorn"), {QStringLiteral("valkorn")}));
        if (!m_service.sync())
            return false;
        WebServiceTesting::installNetworkAccessManager();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        if (!ProgramWindow::open(m_application, m_engine.get(),
                                 [this] { OrvoControl::AbstractWebServiceRequest::setBaseUrl(m_service.baseUrl()); }))
            return false;
        ProgramWindow::hideLanguageDialog(window());
        OrvoControl::ProfileService::get()->acceptPrivacyStatement();
        if (!ProgramWindow::signIn(window(), account, password))
            return false;
        const auto profile = OrvoControl::ProfileService::get();
        if (!QTest::qWaitFor([profile] { return !profile->isAuthenticating() && !navigator()->transitionActive(); },
                             ProgramWindow::WaitMs))
            return false;
        m_shots = ProgramWindow::screenshotFolder(shots);
        m_defaultSize = window()->size();
        // A connected truck's query cycle keeps a timer running for good, which is no animation.
        QmlAnimations::leaveOutTimers();
        if (!readCatalogues(QStringLiteral(VALKORN_TRANSLATIONS), m_catalogues)) {
            qWarning("the catalogues were not read");
            return false;
        }
        return useStyle(0);
    }

    void stop()
    {
        OrvoControl::DtsClient::get()->stopClient();
        ValkornMobile::DeveloperService::get()->stopDeveloperMode();
        // The handler in place before: the warnings check puts itself in front again at the
        // end of the run, and must not find this one in between.
        qInstallMessageHandler(Detail::earlierHandler);
    }

    // The style changed in place, as the settings screen changes it. The window turns its
    // colour over a moment: what is judged is where the turn ends, so the animations run
    // twenty times as fast meanwhile, sparing the frames between.
    bool useStyle(int style)
    {
        m_style = style;
        QmlAnimations::slowDown(0.05);
        ValkornMobile::SettingsService::get()->setInterfaceStyleId(QLatin1String(Styles[style]));
        const auto look = window()->property("interfaceStyle").value<QObject *>();
        const auto turned = QTest::qWaitFor([&] {
            return window()->color() == look->property("windowBackgroundColor").value<QColor>();
        }, ProgramWindow::WaitMs);
        QmlAnimations::waitUntilStill();
        QmlAnimations::slowDown(1);
        return turned;
    }

    bool useLanguage(const QString &language)
    {
        const auto translations = ValkornMobile::TranslationsModel::get();
        translations->setSelectedLanguageCode(language);
        // The screens take the language once the event loop runs.
        QCoreApplication::processEvents();
        QmlAnimations::waitUntilStill();
        return translations->selectedLanguageCode() == language;
    }

    // The window at its default size, or smaller than the program's least size, as a small
    // screen makes it.
    bool useSize(QSize size = {})
    {
        if (!size.isValid())
            size = m_defaultSize;
        if (window()->size() == size)
            return true;
        window()->setMinimumSize(size.boundedTo(m_defaultSize));
        window()->resize(size);
        return QTest::qWaitFor([this, size] { return window()->size() == size; }, ProgramWindow::WaitMs);
    }

    QSize defaultSize() const { return m_defaultSize; }

    // Picks the truck in the vehicle list of the diagnostics mode, as a user does, and waits
    // for its structure overview.
    bool connectTruck(const QString &address)
    {
        const auto client = OrvoControl::DtsClient::get();
        const auto data = ValkornDevices::Demo::DemoService::get()->data();
        const auto truck = data ? data->truckForDeviceId(address) : nullptr;
        if (!truck) {
            qWarning("the demo file has no truck %s", qPrintable(address));
            return false;
        }
        if (!ProgramWindow::clickEntry(window(), QStringLiteral("menuVehicleSelection"), Diagnostics::ScreenId::VehicleSelection))
            return false;
        // The list keeps the mode it was left in.
        const auto inDiagnostics = navigator()->currentScreenDetails().value(QStringLiteral("application")).toInt()
                == int(DeviceInfo::DiagnosticsProtocol);
        if (!inDiagnostics && !ProgramWindow::clickMode(window(), 0, DeviceInfo::DiagnosticsProtocol))
            return false;
        const auto device = truck->deviceInfo();
        const auto picked = [&device, client] { return client->deviceId().compare(device.id(), Qt::CaseInsensitive) == 0; };
        // The truck before stays connected: a click on another truck's row lets it go and
        // connects the new one, as a workshop goes from truck to truck.
        const auto view = rootItem("vehicleSelection");
        // A click while the list still signs in or connects is not taken: the row is clicked
        // once the list takes clicks, once; a click the list drops then fails.
        const auto takesClicks = [view] {
            return !view->property("applicationStateAuthenticating").toBool()
                    && !view->property("applicationStateConnecting").toBool();
        };
        if (!picked()) {
            if (!QTest::qWaitFor(takesClicks, ConnectMs) || !ProgramWindow::clickVehicleRow(window(), device.id(), takesClicks))
                return false;
            if (!QTest::qWaitFor(picked, ConnectMs)) {
                qWarning("the click on the row of %s was not taken: the client serves %s", qPrintable(address),
                         qPrintable(client->deviceId()));
                return false;
            }
        }
        // The vehicle selection connects it, reads it once and hands it over to its screen.
        if (!QTest::qWaitFor([&picked, client] {
                return picked() && client->state() >= OrvoControl::DtsClient::StateReady
                        && ProgramWindow::screenShown(Diagnostics::ScreenId::StructureOverview);
            }, ConnectMs)) {
            qWarning("%s did not open its structure overview: client of %s in state %d, screen %d", qPrintable(address),
                     qPrintable(client->deviceId()), int(client->state()), navigator()->currentScreen());
            return false;
        }
        return true;
    }

    // Whether every judged frame is saved, or only those with faults.
    void keepEveryFrame(bool keep) { m_keepEveryFrame = keep; }
    // Whether the lists of a judged screen are scrolled to their ends by the wheel and the
    // keyboard (ScreenAudit::unscrollableLists).
    void judgeLists(bool judge) { m_judgeLists = judge; }

    // The window judged as it is drawn once it has come to rest, saved as `name` with the
    // language and style; one line per fault, each beginning with them.
    QStringList judge(const QString &name)
    {
        // The pointer rests outside the window: where the last click left it, it would show
        // a control's hover state that the judged screen does not have.
        QTest::mouseMove(window(), QPoint{-1, -1});
        const auto changing = [] {
            return navigator()->transitionActive() ? QStringLiteral("the screens change over") : QString{};
        };
        const auto moving = ScreenAudit::waitForRest(window(), changing);
        QStringList faults;
        if (!moving.isEmpty())
            faults.append(QStringLiteral("the window does not come to rest: ") + moving);
        const auto frame = window()->grabWindow();
        faults += ScreenAudit::audit(window(), frame) + ScreenAudit::sideBarFaults(ProgramWindow::sideBar(window()));
        faults += ScreenAudit::unreadableCutTexts(window(), [this, &changing, &faults] {
            const auto still = ScreenAudit::waitForRest(window(), changing);
            if (!still.isEmpty())
                faults.append(QStringLiteral("the window does not come to rest after a click on a cut text: ") + still);
        });
        // The side bar's entries stand in view without scrolling (sideBarFaults), and its keys
        // move between them.
        if (m_judgeLists) {
            faults += ScreenAudit::unscrollableLists(
                    window(),
                    [this, &changing, &faults] {
                        const auto still = ScreenAudit::waitForRest(window(), changing);
                        if (!still.isEmpty())
                            faults.append(QStringLiteral("the window does not come to rest after a list scrolled: ") + still);
                    },
                    ProgramWindow::sideBar(window()), &m_triedLists);
        }
        const auto shownLanguage = language();
        if (shownLanguage != QLatin1String("en_US")) {
            for (const auto &text : foreignTexts(window(), m_catalogues, shownLanguage))
                faults.append(QStringLiteral("\"%1\" is not in %2").arg(text, shownLanguage));
            faults += englishTexts(window(), m_catalogues, shownLanguage);
        }
        const QString look = shownLanguage + QLatin1Char('-') + QLatin1String(Styles[m_style])
                + (window()->size() == m_defaultSize ? QString{} : QStringLiteral("-small"));
        // Saved quickly rather than small: many of these a run.
        if (m_keepEveryFrame || !faults.isEmpty())
            frame.save(m_shots.filePath(name + QLatin1Char('-') + look + QStringLiteral(".png")), nullptr, 90);
        for (auto &fault : faults) {
            fault.prepend(look + QStringLiteral(": "));
            qWarning("%s: %s", qPrintable(name), qPrintable(fault));
        }
        return faults;
    }

private:
    ProgramWindow::Desktop *m_application;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    WebServiceProcess m_service;
    CatalogueTexts m_catalogues;
    QDir m_shots;
    // The lists whose wheel and keys have been tried, each once at each size.
    QSet<QString> m_triedLists;
    bool m_judgeLists = true;
    QSize m_defaultSize;
    int m_style = 0;
    bool m_keepEveryFrame = false;
};

} // namespace ProgramAudit
