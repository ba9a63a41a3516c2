#pragma once

// The desktop program's window in a test process, as its run makes it: the program's names,
// its start-up and root window, the side bar's entries, the screens, the demo trucks' file
// and screenshots. The stand-in web service's part is in programsignin.h.

#include "desktopapplication.h"
#include "diagnosticsinitialization.h"
#include "screenid.h"
#include "screennavigator.h"

#include "assetprovider.h"
#include "platformservice.h"

#include "qmlanimations.h"
#include "qmlwarnings.h"
#include "windowtesting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <functional>

namespace ProgramWindow {

using Desktop = Diagnostics::Desktop::Application;

constexpr int WaitMs = 15000;

// The names the program runs under, so that settings and secrets land where its libraries
// read them.
inline void useProgramNames()
{
    QCoreApplication::setOrganizationName(QLatin1String{Diagnostics::Application::OrganizationName});
    QCoreApplication::setApplicationName(QLatin1String{Desktop::ApplicationName});
}

// A first start in the test's home: no settings, and none of the program's local files. The
// local databases' keys are settings, so an earlier run's files would no longer open, and the
// window would say so in a dialog over the walk.
inline void startAfresh(QSettings &settings)
{
    settings.clear();
    settings.sync();
    for (auto folder : {ValkornMobile::PlatformService::cacheLocation(), ValkornMobile::PlatformService::appDataLocation()}) {
        folder.removeRecursively();
        QDir{}.mkpath(folder.path());
    }
}

inline QQuickWindow *window(Desktop *application)
{
    return qobject_cast<QQuickWindow *>(application->userInterface());
}

// The program's start-up and its root window, shown and active. `beforeLoad` runs between
// the start-up and the window's load (a web-service address, a discovery plug-in).
inline bool open(Desktop *application, QQmlApplicationEngine *engine, const std::function<void()> &beforeLoad = {})
{
    if (!application->initialize(engine, QLatin1String{Desktop::PlatformId}, QLatin1String{Desktop::ApplicationName})) {
        qWarning("the program's start-up failed");
        return false;
    }
    if (beforeLoad)
        beforeLoad();
    ValkornMobile::AssetProvider::get()->setTextScale(Desktop::TextScale);
    if (!application->loadUserInterface(engine, QUrl{QLatin1String{Desktop::RootQml}}) || !window(application)) {
        qWarning("the program's window did not load");
        return false;
    }
    if (!QTest::qWaitForWindowExposed(window(application))) {
        qWarning("the program's window was not shown");
        return false;
    }
    window(application)->requestActivate();
    if (!QTest::qWaitForWindowActive(window(application))) {
        qWarning("the program's window did not become active");
        return false;
    }
    return true;
}

// The first start's language dialog lies over everything; the language is chosen by the
// test. The dialog, or null where the window has none.
inline QQuickItem *hideLanguageDialog(QQuickWindow *window)
{
    const auto dialog = window->findChild<QQuickItem *>(QStringLiteral("languageSelectionDialog"));
    if (dialog && dialog->isEnabled())
        QMetaObject::invokeMethod(dialog, "hide", Q_ARG(QVariant, QStringLiteral("test")));
    return dialog;
}

// The demo trucks' file where the program reads it, a copy of `source`.
inline bool installDemoData(const QString &source)
{
    const auto folder = ValkornMobile::PlatformService::externalDataLocation();
    const auto target = folder.filePath(QStringLiteral("DemoData.qml"));
    QFile::remove(target);
    return QDir{}.mkpath(folder.path()) && QFile::copy(source, target);
}

inline Diagnostics::ScreenNavigator *navigator()
{
    return Diagnostics::ScreenNavigator::get();
}

// The screen is current, its change has ended and it has faded in.
inline bool screenShown(int screenId)
{
    const auto item = navigator()->currentScreenItem();
    return navigator()->currentScreen() == screenId && !navigator()->transitionActive() && item && item->opacity() == 1;
}

// The screen as the program selects it, once its change has ended.
inline bool selectScreen(int screenId, const QVariantMap &details = {})
{
    navigator()->selectScreen(screenId, details, 0);
    return QTest::qWaitFor([screenId] { return navigator()->currentScreen() == screenId && !navigator()->transitionActive(); },
                           WaitMs);
}

inline void click(QQuickWindow *window, QQuickItem *item, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(window, button, {}, item->mapToScene({item->width() / 2, item->height() / 2}).toPoint());
}

inline QQuickItem *sideBar(QQuickWindow *window)
{
    return WindowTesting::itemProperty(window, "sideBar");
}

// The side bar's entry of the action, or null.
inline QQuickItem *sideBarEntry(QQuickWindow *window, const QString &actionName)
{
    const auto bar = sideBar(window);
    const auto count = WindowTesting::call(bar, "actionCount").toInt();
    for (int i = 0; i < count; ++i) {
        const auto item = WindowTesting::call(bar, "itemAt", {i}).value<QQuickItem *>();
        if (item && WindowTesting::itemProperty<QObject>(item, "action")->objectName() == actionName)
            return item;
    }
    return nullptr;
}

// The side bar's action names whose entries are enabled, top to bottom.
inline QStringList enabledEntries(QQuickWindow *window)
{
    QStringList names;
    const auto bar = sideBar(window);
    const auto count = WindowTesting::call(bar, "actionCount").toInt();
    for (int i = 0; i < count; ++i) {
        const auto item = WindowTesting::call(bar, "itemAt", {i}).value<QQuickItem *>();
        if (item && item->property("isEnabled").toBool())
            names.append(WindowTesting::itemProperty<QObject>(item, "action")->objectName());
    }
    return names;
}

// A click on the side bar's entry, as a user makes it once the entry has come to rest in
// view, and the screen it leads to, shown.
inline bool clickEntry(QQuickWindow *window, const QString &actionName, int screenId)
{
    const auto bar = sideBar(window);
    const auto item = sideBarEntry(window, actionName);
    // Entries above it grow and shrink as the connection changes what they offer.
    const auto sideBarAtRest = [bar] {
        const auto count = WindowTesting::call(bar, "actionCount").toInt();
        for (int i = 0; i < count; ++i) {
            const auto other = WindowTesting::call(bar, "itemAt", {i}).value<QQuickItem *>();
            const auto enabled = other->property("isEnabled").toBool();
            if (other->opacity() != (enabled ? 1 : 0)
                || other->height() != (enabled ? other->property("_fullHeight").toReal() : 0))
                return false;
        }
        return true;
    };
    if (!item || !QTest::qWaitFor([&] { return item->property("isEnabled").toBool() && sideBarAtRest(); }, WaitMs)) {
        qWarning("the side bar's entry %s is not there or not enabled", qPrintable(actionName));
        return false;
    }
    // The upper list scrolls the current entry into view, clear of the lower entries' fade.
    bar->setProperty("currentIndex", WindowTesting::call(bar, "indexOf", {QVariant::fromValue<QObject *>(item)}));
    const auto list = WindowTesting::findItem(bar, QStringLiteral("upperList"));
    // The fade over the list's lower end goes once the list is scrolled to its end.
    const auto fade = WindowTesting::findItem(bar, QStringLiteral("upperListFade"));
    const auto inView = [list, fade, item] {
        if (!list->isAncestorOf(item))
            return true;
        const auto top = item->mapToItem(list, {}).y();
        const auto covered = fade && fade->isVisible() ? fade->height() : 0.0;
        return top >= 0 && top + item->height() <= list->height() - covered;
    };
    // The list's scroll to the current entry runs as an animation: a click while it runs lands
    // on whatever entry passes under it, on a loaded machine a neighbour.
    const auto listAtRest = [list] {
        return !list || qAbs(list->property("contentY").toReal() - list->property("scrollTarget").toReal()) < 0.5;
    };
    // A dialog on its way out still blocks the window.
    const auto open = [window, &listAtRest] {
        return listAtRest() && !WindowTesting::call(window, "isContentBlocked").toBool();
    };
    // A snack with an action blocks the window for its stay (9.5 s) and its slide.
    if (!list || !QTest::qWaitFor([&] { return inView() && open(); }, 2 * WaitMs)) {
        qWarning("the side bar's entry %s does not come into view, or a dialog blocks the window", qPrintable(actionName));
        return false;
    }
    // A screen change of the program's own that was on its way (the hand-over of a vehicle
    // just identified, on a busy machine seconds late) may come after the click and take
    // its place: only when the click's screen was reached and then left is it clicked again,
    // once, and said so. A click that leads nowhere fails.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt > 0 && !QTest::qWaitFor([&] { return inView() && open() && !navigator()->transitionActive(); }, WaitMs))
            break;
        bool reached = false;
        const auto watch = QObject::connect(navigator(), &Diagnostics::ScreenNavigator::currentScreenChanged,
                                            [&reached, screenId] { reached = reached || navigator()->currentScreen() == screenId; });
        click(window, item);
        const auto shown = QTest::qWaitFor([screenId] { return screenShown(screenId); }, WaitMs);
        QObject::disconnect(watch);
        if (shown)
            return true;
        if (!reached)
            break;
        qWarning("the entry %s led to screen %d, which the program left for screen %d: clicked again",
                 qPrintable(actionName), screenId, navigator()->currentScreen());
    }
    qWarning("the entry %s did not lead to screen %d (the current one is %d)", qPrintable(actionName), screenId,
             navigator()->currentScreen());
    return false;
}

// Shown on screen: there, visible all the way up, and not faded out.
inline bool isShown(const QQuickItem *item)
{
    if (!item)
        return false;
    for (auto current = item; current; current = current->parentItem()) {
        if (!current->isVisible() || current->opacity() <= 0.01)
            return false;
    }
    return true;
}

// The shown texts under the root, for failure messages.
inline QString shownTexts(QQuickItem *root)
{
    QStringList shown;
    static_cast<void>(WindowTesting::findItem(root, [&shown](QQuickItem *item) {
        const auto value = item->property("text");
        if (value.isValid() && !value.toString().isEmpty() && isShown(item))
            shown.append(value.toString());
        return false;
    }));
    return shown.join(QStringLiteral(" | "));
}

// A click on the vehicle selection's mode (0 diagnostics, 1 firmware update, 2 CAN monitor)
// below the side bar's vehicle entry, once the modes have unfolded and come to rest; true
// once the vehicle selection serves the mode's protocol.
inline bool clickMode(QQuickWindow *window, int mode, int protocol)
{
    const auto vehicles = sideBarEntry(window, QStringLiteral("menuVehicleSelection"));
    if (!vehicles)
        return false;
    if (!vehicles->property("modesShown").toBool())
        click(window, vehicles);
    QQuickItem *item = nullptr;
    if (!QTest::qWaitFor([&] {
            item = WindowTesting::call(vehicles, "modeItem", {mode}).value<QQuickItem *>();
            return vehicles->property("modesShown").toBool() && isShown(item) && item->property("isEnabled").toBool();
        }, WaitMs)) {
        qWarning("the vehicle selection's mode %d is not shown", mode);
        return false;
    }
    const auto inMode = [protocol] {
        return navigator()->currentScreen() == Diagnostics::ScreenId::VehicleSelection
                && navigator()->currentScreenDetails().value(QStringLiteral("application")).toInt() == protocol
                && !navigator()->transitionActive();
    };
    // A click while the screens still change over is not taken: it is given once they have
    // come to rest, as a user gives it, and only once.
    QPointF point;
    if (!QTest::qWaitFor([&] {
            point = WindowTesting::stillPoint(item);
            return !navigator()->transitionActive();
        }, WaitMs)) {
        qWarning("the screens do not come to rest for the vehicle selection's mode %d", mode);
        return false;
    }
    QTest::mouseClick(window, Qt::LeftButton, {}, point.toPoint());
    if (QTest::qWaitFor(inMode, WaitMs))
        return true;
    qWarning("the click on the vehicle selection's mode %d was not taken: screen %d", mode, navigator()->currentScreen());
    return false;
}

// The vehicle list's shown row of the device, or null.
inline QQuickItem *vehicleRow(QQuickWindow *window, const QString &deviceId)
{
    return WindowTesting::findItem(WindowTesting::itemProperty(window, "vehicleSelection"), [&deviceId](QQuickItem *item) {
        return item->property("deviceId").toString() == deviceId && item->property("entry").isValid() && isShown(item);
    });
}

// A click on the top of the device's row in the vehicle list (below it the row may hold
// its identification fields) once the row has been scrolled into view and come to rest, and
// the list takes clicks (`takesClicks`, checked at the moment of the click).
inline bool clickVehicleRow(QQuickWindow *window, const QString &deviceId, const std::function<bool()> &takesClicks = {})
{
    QQuickItem *row = nullptr;
    if (!QTest::qWaitFor([&] { return (row = vehicleRow(window, deviceId)) != nullptr; }, WaitMs)) {
        qWarning("the row of %s is not shown; shown are: %s", qPrintable(deviceId),
                 qPrintable(shownTexts(WindowTesting::itemProperty(window, "vehicleSelection"))));
        return false;
    }
    // A new order (by signal, by last connection) leaves the rows in place and gives them
    // other vehicles: the row is looked for again until it still shows the device once it
    // stands still. The click itself then takes the vehicle it was pressed on.
    for (int attempt = 0; attempt < 10; ++attempt) {
        QPointer<QQuickItem> shown = row;
        WindowTesting::scrollIntoView(row);
        const auto point = WindowTesting::stillPoint(row, QPointF{row->width() / 2, 12});
        const auto ready = !takesClicks || takesClicks();
        if (shown && shown->property("deviceId").toString() == deviceId && ready) {
            QTest::mouseClick(window, Qt::LeftButton, {}, point);
            return true;
        }
        if (!QTest::qWaitFor([&] { return (row = vehicleRow(window, deviceId)) != nullptr && (!takesClicks || takesClicks()); },
                             WaitMs))
            break;
    }
    qWarning("the row of %s did not stand still, or the list took no clicks", qPrintable(deviceId));
    return false;
}

// The folder `name` beside the test for its screenshots.
inline QDir screenshotFolder(const QString &name)
{
    QDir folder{QCoreApplication::applicationDirPath()};
    folder.mkpath(name);
    folder.cd(name);
    return folder;
}

// The window once its animations have run out, as `name`.png in the folder.
inline bool screenshot(QQuickWindow *window, const QDir &folder, const QString &name)
{
    QmlAnimations::waitUntilStill();
    const auto path = folder.filePath(name + QStringLiteral(".png"));
    QFile::remove(path);
    return window->grabWindow().save(path);
}

// A window test's run: the program's preparation and application, then the test object's
// functions, failing on unannounced QML warnings.
template<class Test>
int run(int argc, char *argv[])
{
    Diagnostics::Application::prepare();
    Desktop application{argc, argv};
    Test test{&application};
    return QmlWarnings::exec(&test, argc, argv);
}

} // namespace ProgramWindow
