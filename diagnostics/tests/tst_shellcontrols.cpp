// The window's controls in the program's real window under Xvfb, driven by clicks and keys:
// the first start's dialogs answered from the keyboard, the settings screen with developer
// mode (its end, its logging switches above the status area, the issue report reached by
// Tab) and the developer CAN monitor over the screens. Nothing reaches a host: every
// address is a closed port on this machine. Every state is saved as a screenshot in the
// folder "controls" beside the test.
#include "programwindow.h"
#include "abstractwebservicerequest.h"
#include "desktopapplication.h"
#include "diagnosticsinitialization.h"
#include "screenid.h"
#include "screennavigator.h"

#include "assetprovider.h"
#include "canmessagemodel.h"
#include "canmonitorservice.h"
#include "developerservice.h"
#include "profileservice.h"

#include "childhome.h"
#include "windowtesting.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>
#include <QtPlugin>

#include <memory>

Q_IMPORT_PLUGIN(QSqlcryptDriverPlugin)

using Diagnostics::ScreenId;
using OrvoControl::ProfileService;
using Desktop = Diagnostics::Desktop::Application;
using namespace WindowTesting;

namespace {

constexpr int WaitMs = 15000;

ProfileService *profile()
{
    return ProfileService::get();
}

ValkornMobile::DeveloperService *developer()
{
    return ValkornMobile::DeveloperService::get();
}

// The lowest edge, in the item's coordinates, of what its children show.
qreal shownBottom(QQuickItem *item)
{
    qreal bottom = 0;
    for (const auto child : item->childItems()) {
        if (child->isVisible() && child->height() > 0)
            bottom = std::max(bottom, child->y() + child->height());
    }
    return bottom;
}

} // namespace

class ShellControlsTest : public QObject
{
    Q_OBJECT

public:
    explicit ShellControlsTest(Desktop *application)
        : m_application{application}
    {}

private slots:
    void initTestCase();
    void cleanupTestCase();

    void firstStartDialogsAnswerTheKeyboard();
    void settingsScreenEndsWithItsContent();
    void lastLoggingSwitchTakesClicksAboveTheStatusArea();
    void reportDialogSendsFromTheKeyboard();
    void canMonitorButtonsAndColumns();

private:
    QQuickWindow *window() const { return qobject_cast<QQuickWindow *>(m_application->userInterface()); }
    QQuickItem *rootItem(const char *name) const { return itemProperty(window(), name); }
    QQuickItem *settingsScreen() const { return rootItem("settings"); }
    QQuickItem *developerGrid() const { return itemProperty(settingsScreen(), "developerOptionsGrid"); }
    QQuickItem *settingsFlickable() const { return developerGrid()->parentItem()->parentItem(); }

    void click(QQuickItem *item) const;
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    bool openSettings(bool developerMode);
    void screenshot(const QString &name) const;

    Desktop *m_application;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QDir m_shots;
};

void ShellControlsTest::initTestCase()
{
    qunsetenv("QT_QTESTLIB_RUNNING");
    qputenv("QVV_BLUETOOTH_DISABLED", "");
    ProgramWindow::useProgramNames();
    QSettings settings;
    ProgramWindow::startAfresh(settings);
    pointCloudAtClosedPort(settings);
    settings.sync();

    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(ProgramWindow::open(m_application, m_engine.get(),
                                [] { OrvoControl::AbstractWebServiceRequest::setBaseUrl(closedPortUrl()); }));

    m_shots = ProgramWindow::screenshotFolder(QStringLiteral("controls"));
}

void ShellControlsTest::cleanupTestCase()
{
    developer()->stopDeveloperMode();
}

void ShellControlsTest::click(QQuickItem *item) const
{
    const auto centre = item->mapToScene(QPointF{item->width() / 2, item->height() / 2}).toPoint();
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centre);
}

void ShellControlsTest::key(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    QTest::keyClick(window(), key, modifiers);
}

// Developer mode by its gesture (or none), an offline profile that is not expired, then the
// settings screen by its side-bar entry.
bool ShellControlsTest::openSettings(bool developerMode)
{
    // A profile that never signed in has expired; the developer options make it valid.
    if (profile()->offlineProfileExpiryStatus() != ProfileService::ExpiryNone) {
        if (!enterDeveloperMode())
            return false;
        profile()->enforceOfflineProfileExpiryStatus(ProfileService::ExpiryNone,
                                                     ProfileService::minimumDaysForExpiryStatus(ProfileService::ExpiryNone));
    }
    if (!developerMode)
        developer()->stopDeveloperMode();
    else if (!enterDeveloperMode())
        return false;
    QMetaObject::invokeMethod(window(), "closeSnackBar");
    const auto entry = findItem(rootItem("sideBar"), [](QQuickItem *item) {
        const auto action = item->property("action").value<QObject *>();
        return action && action->objectName() == QLatin1String{"menuSettings"} && item->property("isEnabled").isValid();
    });
    if (!entry || !QTest::qWaitFor([this] { return !evaluate(window(), QStringLiteral("isContentBlocked()")).toBool()
                                                && !window()->property("hasToasts").toBool(); }, WaitMs))
        return false;
    click(entry);
    return QTest::qWaitFor([this] {
        const auto navigator = Diagnostics::ScreenNavigator::get();
        return navigator->currentScreen() == ScreenId::Settings && !navigator->transitionActive()
               && settingsScreen()->property("enableAnimationValue").toReal() == 1;
    }, WaitMs);
}

void ShellControlsTest::screenshot(const QString &name) const
{
    ProgramWindow::screenshot(window(), m_shots, name);
}

// Tab reaches the dialog's action, Return or Space presses it, with the focus bar on it.
void ShellControlsTest::firstStartDialogsAnswerTheKeyboard()
{
    const auto language = rootItem("languageSelectionDialog");
    const auto privacy = rootItem("privacyStatementDialog");
    QTRY_VERIFY(language->isEnabled());
    QTRY_COMPARE(language->opacity(), 1.0);
    QTRY_VERIFY(language->hasActiveFocus());
    key(Qt::Key_Tab);
    const auto done = window()->activeFocusItem();
    QVERIFY(done && done->property("action").value<QObject *>());
    QCOMPARE(done->property("action").value<QObject *>()->property("text").toString(), QStringLiteral("DONE"));
    screenshot(QStringLiteral("language-done-focused"));
    key(Qt::Key_Space);
    QTRY_VERIFY(!language->isEnabled());

    QTRY_VERIFY(privacy->isEnabled());
    QTRY_COMPARE(privacy->opacity(), 1.0);
    QTRY_VERIFY(privacy->hasActiveFocus());
    key(Qt::Key_Tab);
    const auto accept = window()->activeFocusItem();
    QVERIFY(accept && accept->property("action").value<QObject *>());
    QCOMPARE(accept->property("action").value<QObject *>()->objectName(), QStringLiteral("acceptAction"));
    const auto bar = findItem(accept, [](QQuickItem *item) { return QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String{"FocusIndicator"}); });
    QVERIFY2(bar && bar->isVisible(), "no focus bar on the focused action");
    screenshot(QStringLiteral("privacy-accept-focused"));
    key(Qt::Key_Return);
    QTRY_VERIFY(profile()->privacyStatementAccepted());
    QTRY_VERIFY(!privacy->isEnabled());
}

// Without developer mode the screen ends below the privacy statement; with it, below the
// logging switches, whose right column stays inside the window.
void ShellControlsTest::settingsScreenEndsWithItsContent()
{
    for (const bool developerMode : {false, true}) {
        QVERIFY(openSettings(developerMode));
        const auto flickable = settingsFlickable();
        const auto content = itemProperty(flickable, "contentItem");
        QTRY_COMPARE(developerGrid()->isVisible(), developerMode);
        const auto end = shownBottom(content);
        QVERIFY2(flickable->property("contentHeight").toReal() <= std::max(flickable->height(), end + 50),
                 qPrintable(QStringLiteral("content height %1, content ends at %2, view %3")
                                    .arg(flickable->property("contentHeight").toReal()).arg(end).arg(flickable->height())));
        flickable->setProperty("contentY", std::max(0.0, flickable->property("contentHeight").toReal() - flickable->height()));
        screenshot(developerMode ? QStringLiteral("settings-developer-end") : QStringLiteral("settings-end"));
    }
    QList<QQuickItem *> switches;
    findItem(developerGrid(), [&switches](QQuickItem *item) {
        if (item->objectName().startsWith(QLatin1String{"logging:"}) && item->isVisible())
            switches.append(item);
        return false;
    });
    QVERIFY(switches.size() > 4);
    for (const auto item : std::as_const(switches)) {
        const auto right = item->mapToScene(QPointF{item->width(), 0}).x();
        QVERIFY2(right <= window()->width(), qPrintable(item->objectName() + QStringLiteral(" ends at %1 of %2").arg(right).arg(window()->width())));
    }
}

// With the screen at its end, the last logging switch lies over the gesture's strip above
// the status area: the click toggles it and counts nothing for the gesture.
void ShellControlsTest::lastLoggingSwitchTakesClicksAboveTheStatusArea()
{
    developer()->enableDebugCategory(QStringLiteral("valkorn.zz.last"), false);
    QVERIFY(openSettings(true));
    const auto flickable = settingsFlickable();
    const auto statusTop = rootItem("statusArea")->mapToScene(QPointF{}).y();
    // The new category rebuilds the logging switches: the end is taken once they stand.
    QQuickItem *last = nullptr;
    QPointF centre;
    const auto atTheEnd = [&] {
        last = findItem(developerGrid(), QStringLiteral("logging:valkorn.zz.last"));
        flickable->setProperty("contentY", flickable->property("contentHeight").toReal() - flickable->height());
        if (!last)
            return false;
        centre = last->mapToScene(QPointF{last->width() / 2, last->height() / 2});
        return centre.y() < statusTop && centre.y() > statusTop - 100;
    };
    QVERIFY2(QTest::qWaitFor(atTheEnd, WaitMs),
             qPrintable(QStringLiteral("the switch is at %1, the status area from %2").arg(centre.y()).arg(statusTop)));
    QTest::qWait(300);
    QVERIFY(atTheEnd());
    screenshot(QStringLiteral("settings-last-logging-switch"));
    const auto progress = developer()->developerModeProgress();
    click(last);
    QTRY_VERIFY(developer()->debugCategories().value(QStringLiteral("valkorn.zz.last")).toBool());
    QCOMPARE(developer()->developerModeProgress(), progress);
    QVERIFY(developer()->developerModeEnabled());
    click(findItem(developerGrid(), QStringLiteral("logging:valkorn.zz.last")));
    QTRY_VERIFY(!developer()->debugCategories().value(QStringLiteral("valkorn.zz.last")).toBool());
}

// From the settings screen to "Report Issue", through every field to "Send" and the question
// about the log, by keys.
void ShellControlsTest::reportDialogSendsFromTheKeyboard()
{
    QVERIFY(openSettings(false));
    const auto report = itemProperty(window(), "bugReportDialog");
    QVERIFY(report);
    const auto button = findItem(settingsScreen(), [](QQuickItem *item) {
        return item->property("text").toString() == QLatin1String{"Report Issue"} && item->property("pressed").isValid();
    });
    QVERIFY(button);
    // The screen's own tab order leads from the languages to the button.
    QTRY_VERIFY(settingsScreen()->hasActiveFocus());
    for (int i = 0; i < 4 && !button->hasActiveFocus(); ++i)
        key(Qt::Key_Tab);
    QVERIFY(button->hasActiveFocus());
    key(Qt::Key_Space);
    QTRY_COMPARE(report->opacity(), 1.0);
    const auto form = itemProperty(report, "contentItem");
    QTRY_VERIFY(itemProperty(form, "subjectField")->hasActiveFocus());
    typeText(window(), QStringLiteral("Keyboard report"));
    key(Qt::Key_Tab);
    typeText(window(), QStringLiteral("CUSTOMER1"));
    // The other fields stay as they are; the description gets the rest of its length.
    const auto description = itemProperty(form, "descriptionEdit");
    for (int i = 0; i < 4 && !description->hasActiveFocus(); ++i)
        key(Qt::Key_Tab);
    QVERIFY(description->hasActiveFocus());
    key(Qt::Key_End, Qt::ControlModifier);
    typeText(window(), QStringLiteral(" Tab reaches Send now."));
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    const auto send = window()->activeFocusItem();
    QVERIFY(send && send->property("action").value<QObject *>());
    QCOMPARE(send->property("action").value<QObject *>()->property("text").toString(), QStringLiteral("Send"));
    QVERIFY(send->isEnabled());
    screenshot(QStringLiteral("report-send-focused"));
    key(Qt::Key_Return);
    QTRY_VERIFY(!report->isEnabled());
    const auto question = findItem(window()->contentItem(), [](QQuickItem *item) {
        return item->property("title").toString() == QLatin1String{"Confirmation required"} && item->isEnabled()
               && item->property("actions").isValid();
    });
    QVERIFY(question);
    QTRY_COMPARE(question->opacity(), 1.0);
    screenshot(QStringLiteral("report-question"));
    // Backing out returns to the report as it was.
    key(Qt::Key_Escape);
    QTRY_COMPARE(report->opacity(), 1.0);
    QCOMPARE(itemProperty(form, "subjectField")->property("text").toString(), QStringLiteral("Keyboard report"));
    key(Qt::Key_Escape);
    QTRY_VERIFY(!report->isVisible());
}

// The overlay's buttons work, and a frame with the longest name of our bus and eight data
// bytes shows whole.
void ShellControlsTest::canMonitorButtonsAndColumns()
{
    const auto overlay = rootItem("canMonitorOverlay");
    QVERIFY(overlay);
    const auto model = OrvoControl::CanMonitorService::get()->model();
    model->clear();
    model->addMessage(1, OrvoControl::Can::KvaserClock::time_point{}, 0x18FF5CFE, QByteArray::fromHex("0123456789abcdef"));
    developer()->setCanMonitorVisible(true);
    QTRY_VERIFY(overlay->isVisible());
    QQuickItem *data = nullptr;
    QTRY_VERIFY(data = findItem(overlay, QStringLiteral("canMonitorData")));
    const auto row = data->parentItem();
    for (const auto cell : row->childItems()) {
        if (!cell->property("text").isValid())
            continue;
        QVERIFY2(cell->property("implicitWidth").toReal() <= cell->width() + 0.5,
                 qPrintable(cell->property("text").toString() + QStringLiteral(" is cut")));
    }
    QVERIFY(row->mapToItem(overlay, QPointF{row->width(), 0}).x() <= overlay->width());
    QVERIFY(overlay->mapToScene(QPointF{}).x() >= 0);
    screenshot(QStringLiteral("can-monitor"));

    click(findItem(overlay, QStringLiteral("canMonitorMinimize")));
    QTRY_VERIFY(!overlay->property("expanded").toBool());
    screenshot(QStringLiteral("can-monitor-minimized"));
    click(findItem(overlay, QStringLiteral("canMonitorMinimize")));
    QTRY_VERIFY(overlay->property("expanded").toBool());
    click(findItem(overlay, QStringLiteral("canMonitorClear")));
    QTRY_COMPARE(model->rowCount(), 0);
    click(findItem(overlay, QStringLiteral("canMonitorClose")));
    QTRY_VERIFY(!developer()->canMonitorVisible());
    QTRY_VERIFY(!overlay->isVisible());
}

int main(int argc, char *argv[])
{
    return ProgramWindow::run<ShellControlsTest>(argc, argv);
}

#include "tst_shellcontrols.moc"
