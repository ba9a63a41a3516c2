// The screen navigator: history, transitions, the checks of the program and of the screen
// being left, and the attached property Navigator as QML sees it.
#include "initialization.h"
#include "toolkit/abstractscreennavigator.h"
#include "toolkit/screenitem.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace ValkornMobile;

namespace {

// A program's navigator: Detail is drawn in the item of List, Secret needs a permission.
class TestNavigator : public AbstractScreenNavigator, public Service<TestNavigator>
{
    Q_OBJECT

public:
    // The QML snippets below use the plain numbers, such as screenId 2 for List, so the values
    // must stay in step with them.
    enum Screen {
        Home = 1,
        List = 2,
        Detail = 3,
        Secret = 4,
        Settings = 5,
    };
    // Makes the key names available to the meta-object system. The tests expect these names in
    // currentScreenName and in the warnings.
    Q_ENUM(Screen)

    explicit TestNavigator(QObject *parent = nullptr)
        : AbstractScreenNavigator{{Home, {}}, parent}
    {}

    bool backButtonRequired() const override { return currentScreen() != Home; }
    // Secret is the one screen that depends on the flag; other ids are always permitted, even
    // unknown ones.
    bool accessPermitted(int screenId) const override { return screenId != Secret || secretAllowed; }
    // Maps Detail to List, so an item registered for screen 2 also serves screen 3. Other ids
    // stand for themselves.
    int mainScreenId(int screenId) const override { return screenId == Detail ? List : screenId; }

    // The flag is set before the signal is emitted, because bindings that call accessPermitted()
    // are evaluated again during the signal and must read the new value.
    void allowSecret(bool allowed)
    {
        secretAllowed = allowed;
        emit accessPermittedChanged();
    }

    // Drops the details from the steps and keeps the ids, oldest first, with the current screen
    // last.
    QList<int> historyIds() const
    {
        QList<int> ids;
        for (const auto &step : history())
            ids.append(step.first);
        return ids;
    }

    bool secretAllowed = false;
};

// Builds details that differ for each n. Selecting the current screen again counts as a step only
// if the details differ.
QVariantMap number(int n)
{
    return {{QStringLiteral("n"), n}};
}

} // namespace

class ScreenNavigatorTest : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests that load QML. It has to pass through initialize() before the first
    // import of Valkorn.Mobile.
    QQmlEngine m_engine;

    // Puts the imports in front, so callers pass just the ScreenItem. The result is null if the
    // QML has errors or its root is not a ScreenItem; callers check this before use. The caller
    // owns the item, not the navigator it is registered with.
    std::unique_ptr<ScreenItem> createScreen(const QByteArray &qml)
    {
        QQmlComponent component{&m_engine};
        component.setData("import QtQuick 2.15\nimport Valkorn.Mobile 1.0\n" + qml, {});
        std::unique_ptr<ScreenItem> item{qobject_cast<ScreenItem *>(component.create())};
        if (!item)
            qWarning("%s", qPrintable(component.errorString()));
        return item;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(initialize(&m_engine));
    }

    // Has to stay ahead of attachedPropertyInQml(), which registers an implementation for the rest
    // of the process. Test functions run in the order of their declaration.
    void attachedPropertyWithoutFactory()
    {
        // An expected message that doesn't arrive fails the test, so this also proves that the
        // warning is given. The object itself must still be created.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression{"ValkornMobile::AbstractScreenNavigator::registerImplementation\\(\\) not "
                                                "called, attached property 'Navigator' not available$"});
        QQmlComponent component{&m_engine};
        component.setData("import QtQml 2.15\nimport Valkorn.Mobile 1.0\nQtObject { property bool hasNavigator: !!Navigator.currentScreenName }", {});
        std::unique_ptr<QObject> object{component.create()};
        QVERIFY2(object, qPrintable(component.errorString()));
    }

    // Home and 25 selections make 26 steps, of which the latest 21 are kept. Home and the numbers
    // 0 to 3 drop out, so the oldest step left carries 4 and the newest 24.
    void historyKeepsTheLatestSteps()
    {
        TestNavigator navigator;
        for (int i = 0; i < 25; ++i)
            navigator.selectScreen(i % 2 ? TestNavigator::Settings : TestNavigator::List, number(i));

        const auto history = navigator.history();
        QCOMPARE(history.size(), 21);
        QCOMPARE(history.constFirst().second, number(4));
        QCOMPARE(history.constLast().second, number(24));
        QCOMPARE(navigator.currentScreenName(), QByteArray{"List"});
        // An id without an enum key gets a substitute name made from its number.
        QCOMPARE(navigator.screenName(77), QByteArray{"screen 77"});
    }

    // Each row starts from the history 1, 2, 5 and then selects Detail, which is 3. A plain step
    // appends it, "substitute" puts it in place of the 5, and "resetHistory" leaves nothing but
    // the 3.
    void detailsEditTheHistory_data()
    {
        QTest::addColumn<QVariantMap>("details");
        QTest::addColumn<QList<int>>("expectedHistory");

        QTest::newRow("plain step") << QVariantMap{} << QList<int>{1, 2, 5, 3};
        QTest::newRow("substitute") << QVariantMap{{"substitute", true}} << QList<int>{1, 2, 3};
        QTest::newRow("substitute as text") << QVariantMap{{"substitute", "true"}} << QList<int>{1, 2, 3};
        QTest::newRow("substitute off") << QVariantMap{{"substitute", false}} << QList<int>{1, 2, 5, 3};
        QTest::newRow("reset history") << QVariantMap{{"resetHistory", true}} << QList<int>{3};
        QTest::newRow("reset wins over substitute")
                << QVariantMap{{"resetHistory", true}, {"substitute", true}} << QList<int>{3};
    }

    void detailsEditTheHistory()
    {
        QFETCH(QVariantMap, details);
        QFETCH(QList<int>, expectedHistory);

        TestNavigator navigator;
        navigator.selectScreen(TestNavigator::List);
        navigator.selectScreen(TestNavigator::Settings);
        // Attached after the two preparing selections, so that exactly one change is expected
        // however the history is edited.
        QSignalSpy changes{&navigator, &AbstractScreenNavigator::currentScreenChanged};
        navigator.selectScreen(TestNavigator::Detail, details);

        QCOMPARE(navigator.historyIds(), expectedHistory);
        QCOMPARE(changes.size(), 1);
        // The signal carries the new screen, the one before it and the unchanged details,
        // including the keys that control the history. The extra parentheses keep the commas of
        // the braces from splitting the macro arguments.
        QCOMPARE(changes.at(0), (QVariantList{TestNavigator::Detail, TestNavigator::Settings, details}));
        // The previous screen is remembered apart from the history: it is still Settings when a
        // substitution or a reset has removed that step.
        QCOMPARE(navigator.previousScreen(), int(TestNavigator::Settings));
        QCOMPARE(navigator.currentScreenDetails(), details);
    }

    // List with 1 and List with 2 are two steps, which makes three with Home. Repeating List with
    // 2 only gives a warning and leaves history and signals as they are.
    void sameScreenNeedsOtherDetails()
    {
        TestNavigator navigator;
        navigator.selectScreen(TestNavigator::List, number(1));
        QSignalSpy changes{&navigator, &AbstractScreenNavigator::currentScreenChanged};

        navigator.selectScreen(TestNavigator::List, number(2));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(navigator.history().size(), 3);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression{"^already at List with QMap"});
        navigator.selectScreen(TestNavigator::List, number(2));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(navigator.history().size(), 3);
    }

    void transitionLastsItsDuration()
    {
        TestNavigator navigator;
        QCOMPARE(navigator.property("defaultTransitionDuration").toInt(), 800);
        QSignalSpy transitions{&navigator, &AbstractScreenNavigator::transitionChanged};

        QElapsedTimer clock;
        // Started before the selection, so the measured time includes the whole transition and
        // can't fall below its 800 ms.
        clock.start();
        navigator.selectScreen(TestNavigator::List);
        QCOMPARE(transitions.size(), 1);
        QVERIFY(navigator.transitionActive());
        QCOMPARE(navigator.runningTransitionDuration(), 800);

        QVERIFY(transitions.wait(5000));
        QVERIFY2(clock.elapsed() >= 800, qPrintable(QString::number(clock.elapsed())));
        // The signal comes once at the start and once at the end of a transition.
        QCOMPARE(transitions.size(), 2);
        QVERIFY(!navigator.transitionActive());
        QCOMPARE(navigator.runningTransitionDuration(), 0);

        // A new selection during a transition ends the running one first.
        navigator.selectScreen(TestNavigator::Settings, {}, 5000);
        // Counting on from 2: the start of the long transition is 3, its early end 4 and the start
        // of the short one 5. The end of the short one, after 30 ms, makes 6.
        navigator.selectScreen(TestNavigator::Home, {}, 30);
        QCOMPARE(transitions.size(), 5);
        QCOMPARE(navigator.runningTransitionDuration(), 30);
        QVERIFY(transitions.wait(5000));
        QCOMPARE(transitions.size(), 6);
    }

    void programRefusesAccess()
    {
        TestNavigator navigator;
        QSignalSpy denied{&navigator, &AbstractScreenNavigator::accessDenied};
        QSignalSpy changes{&navigator, &AbstractScreenNavigator::currentScreenChanged};

        // A refused selection emits accessDenied with the requested id and touches neither the
        // history nor the current screen.
        QTest::ignoreMessage(QtWarningMsg, "access denied for Secret");
        navigator.selectScreen(TestNavigator::Secret);
        QCOMPARE(denied.size(), 1);
        QCOMPARE(denied.at(0).at(0).toInt(), int(TestNavigator::Secret));
        QCOMPARE(changes.size(), 0);
        QCOMPARE(navigator.historyIds(), QList<int>{TestNavigator::Home});

        navigator.allowSecret(true);
        // A missing item is no reason to refuse. The navigator warns, but the screen becomes
        // current with a null item.
        QTest::ignoreMessage(QtWarningMsg, "no quick item registered for Secret");
        navigator.selectScreen(TestNavigator::Secret);
        QCOMPARE(navigator.currentScreen(), int(TestNavigator::Secret));
        QCOMPARE(navigator.currentScreenItem(), nullptr);
    }

    void screenRefusesToBeLeft()
    {
        TestNavigator navigator;
        // The QML function is called with the id of the target and stores it before it refuses, so
        // the test can see both that it was asked and for which screen.
        const auto list = createScreen("ScreenItem { screenId: 2; property var asked; "
                                       "function checkLeavePermitted(target) { asked = target; return false } }");
        QVERIFY(list);
        // Registered before List is selected, so that the navigator has an item to ask when the
        // screen is to be left.
        navigator.registerScreen(list.get());
        navigator.selectScreen(TestNavigator::List);
        QCOMPARE(navigator.currentScreenItem(), list.get());

        QTest::ignoreMessage(QtWarningMsg, "not allowed to leave List screen for Settings");
        navigator.selectScreen(TestNavigator::Settings);
        QCOMPARE(navigator.currentScreen(), int(TestNavigator::List));
        QCOMPARE(list->property("asked").toInt(), int(TestNavigator::Settings));

        // Detail shares the item of List, so the same screen is asked.
        QTest::ignoreMessage(QtWarningMsg, "not allowed to leave List screen for Detail");
        navigator.selectScreen(TestNavigator::Detail);

        // Going back is not subject to the leave check: the function would still return false, yet
        // Home is reached.
        navigator.goBack();
        QCOMPARE(navigator.currentScreen(), int(TestNavigator::Home));
        QCOMPARE(navigator.previousScreenItem(), list.get());
    }

    // Visits follow the initial Home. From Home, List, Detail, Detail, one step back removes the
    // last Detail, while leaving the current screen removes both and ends at List. In the last row
    // the step before Settings is Secret, forbidden by then, so the way leads on to List. With
    // Home alone there is nothing to remove.
    void goingBack_data()
    {
        QTest::addColumn<QList<int>>("visits");
        QTest::addColumn<int>("behavior");
        QTest::addColumn<QList<int>>("expectedHistory");

        using N = TestNavigator;
        QTest::newRow("single step stays") << QList<int>{} << int(N::BackOneStep) << QList<int>{N::Home};
        QTest::newRow("one step") << QList<int>{N::List, N::Detail, N::Detail} << int(N::BackOneStep)
                                  << QList<int>{N::Home, N::List, N::Detail};
        QTest::newRow("leave the current screen") << QList<int>{N::List, N::Detail, N::Detail} << int(N::LeaveCurrentScreen)
                                                  << QList<int>{N::Home, N::List};
        QTest::newRow("forbidden screen skipped") << QList<int>{N::List, N::Secret, N::Settings} << int(N::BackOneStep)
                                                  << QList<int>{N::Home, N::List};
    }

    void goingBack()
    {
        QFETCH(QList<int>, visits);
        QFETCH(int, behavior);
        QFETCH(QList<int>, expectedHistory);

        TestNavigator navigator;
        // Secret must be open while the visits are made, or its selection would be refused. It is
        // closed again before going back, which gives a history with a step that is no longer
        // permitted.
        navigator.allowSecret(true);
        // Distinct details make repeated visits of one screen real steps.
        for (int i = 0; i < visits.size(); ++i)
            navigator.selectScreen(visits.at(i), number(i), 0);
        navigator.allowSecret(false);

        // The warning is expected just for the row that visits Secret, since an expected message
        // that never comes would fail the other rows.
        if (navigator.historyIds().contains(TestNavigator::Secret))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression{"^skipping forbidden screen: Secret"});

        // The enum travels through the data table as an int and is converted back here.
        navigator.goBack(AbstractScreenNavigator::BackBehavior(behavior), 0);
        QCOMPARE(navigator.historyIds(), expectedHistory);
    }

    void goingBackNeverEmptiesTheHistory()
    {
        TestNavigator navigator;
        navigator.allowSecret(true);
        // The reset removes Home, so the history becomes Secret, Secret, Settings. Once access is
        // withdrawn, no permitted step lies before the current one.
        navigator.selectScreen(TestNavigator::Secret, {{"resetHistory", true}}, 0);
        navigator.selectScreen(TestNavigator::Secret, number(1), 0);
        navigator.selectScreen(TestNavigator::Settings, {}, 0);
        navigator.allowSecret(false);
        QSignalSpy changes{&navigator, &AbstractScreenNavigator::currentScreenChanged};

        // Each ignoreMessage covers one message, and two Secret steps are skipped, so the line is
        // needed twice.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression{"^skipping forbidden screen: Secret"});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression{"^skipping forbidden screen: Secret"});
        QTest::ignoreMessage(QtWarningMsg, "no earlier screen to go back to from Settings");
        navigator.goBack();
        // The search must find a target before anything is removed. As it finds none, the skipped
        // steps stay in place and no change is signalled.
        QCOMPARE(navigator.historyIds(), (QList<int>{TestNavigator::Secret, TestNavigator::Secret, TestNavigator::Settings}));
        QCOMPARE(changes.size(), 0);

        // The same when leaving a screen that fills the whole history.
        navigator.selectScreen(TestNavigator::Settings, {{"resetHistory", true}}, 0);
        // Now both steps are Settings, told apart by their details. Leaving the current screen
        // would have to remove both, so the history is kept as it is.
        navigator.selectScreen(TestNavigator::Settings, number(1), 0);
        QTest::ignoreMessage(QtWarningMsg, "no earlier screen to go back to from Settings");
        navigator.goBack(AbstractScreenNavigator::LeaveCurrentScreen);
        QCOMPARE(navigator.history().size(), 2);
    }

    void actions()
    {
        TestNavigator navigator;
        navigator.selectScreen(TestNavigator::List);
        navigator.selectScreen(TestNavigator::Detail, number(7));

        // Cancelling in Detail leads to its main screen List and passes on the given details, 8,
        // rather than those of the earlier visit.
        navigator.applyAction(AbstractScreenNavigator::CancelSelection, number(8), 0);
        QCOMPARE(navigator.currentScreen(), int(TestNavigator::List));
        QCOMPARE(navigator.currentScreenDetails(), number(8));

        // List is its own main screen, so there is no selection to cancel. Such an action, like an
        // invalid one, gives a warning and no change.
        QTest::ignoreMessage(QtWarningMsg, "action CancelSelection does nothing in state List");
        navigator.applyAction(AbstractScreenNavigator::CancelSelection);
        QTest::ignoreMessage(QtWarningMsg, "action InvalidAction does nothing in state List");
        navigator.applyAction(AbstractScreenNavigator::InvalidAction);

        // Arriving at Detail shows that cancelling had added a step for List instead of removing
        // the one for Detail. The transition runs for the default 800 ms although 0 is passed with
        // the action.
        navigator.applyAction(AbstractScreenNavigator::GoBack, number(9), 0);
        QCOMPARE(navigator.currentScreen(), int(TestNavigator::Detail));
        QCOMPARE(navigator.runningTransitionDuration(), 800);
    }

    void screenRegistration()
    {
        TestNavigator navigator;
        QSignalSpy registered{&navigator, &AbstractScreenNavigator::registeredScreenIdsChanged};
        auto home = createScreen("ScreenItem { screenId: 1 }");
        QVERIFY(home);
        QVERIFY(home->flags() & QQuickItem::ItemIsFocusScope);

        navigator.registerScreen(home.get());
        // Registering the same item under the same id again is no change and emits nothing.
        navigator.registerScreen(home.get());
        QCOMPARE(registered.size(), 1);
        // Home is current from the start, so its item counts as the current one as soon as it is
        // registered.
        QCOMPARE(navigator.currentScreenItem(), home.get());

        // A new id takes effect with the next registration, which moves the item: id 1 disappears
        // from the list and 5 replaces it. Home is still the current screen and is now without an
        // item.
        home->setScreenId(TestNavigator::Settings);
        navigator.registerScreen(home.get());
        QCOMPARE(registered.size(), 2);
        QCOMPARE(navigator.registeredScreenIds(), QList<int>{TestNavigator::Settings});
        QCOMPARE(navigator.currentScreenItem(), nullptr);

        navigator.selectScreen(TestNavigator::Settings);
        QCOMPARE(navigator.currentScreenItem(), home.get());
        // The navigator doesn't own the item. Once the item is destroyed, the navigator must
        // report null instead of a dangling pointer.
        home.reset();
        QCOMPARE(navigator.currentScreenItem(), nullptr);
    }

    void attachedPropertyInQml()
    {
        // From here on the attached property has an implementation. QML and the test work on the
        // same instance, the one returned by get().
        AbstractScreenNavigator::registerImplementation<TestNavigator>();
        const auto navigator = TestNavigator::get();

        QQmlComponent component{&m_engine};
        // The screen registers itself in Component.onCompleted, that is, before create() returns,
        // so the checks below can follow at once. It isn't current yet because the navigator
        // starts at Home.
        component.setData(R"(
            import QtQuick 2.15
            import Valkorn.Mobile 1.0
            ScreenItem {
                id: screen
                screenId: 2
                readonly property bool secretAllowed: Navigator.accessPermitted(4)
                readonly property bool isCurrent: Navigator.currentScreenItem === screen
                readonly property string name: Navigator.currentScreenName
                Component.onCompleted: Navigator.registerScreen(screen)
                function open() { Navigator.selectScreen(2, {"from": "qml"}) }
                function back() { Navigator.goBack(Navigator.LeaveCurrentScreen, 0) }
            })",
                          {});
        std::unique_ptr<QObject> screen{component.create()};
        QVERIFY2(screen, qPrintable(component.errorString()));
        QCOMPARE(navigator->registeredScreenIds(), QList<int>{TestNavigator::List});
        QVERIFY(!screen->property("isCurrent").toBool());
        QVERIFY(!screen->property("secretAllowed").toBool());

        navigator->allowSecret(true);
        // The binding calls a function with a constant argument. It is evaluated again only
        // because the signal sent by allowSecret() notifies it.
        QVERIFY2(screen->property("secretAllowed").toBool(), "bindings follow accessPermittedChanged");

        QMetaObject::invokeMethod(screen.get(), "open");
        QVERIFY(screen->property("isCurrent").toBool());
        QCOMPARE(screen->property("name").toString(), QStringLiteral("List"));
        // The JavaScript object passed from QML arrives as a QVariantMap with the same key and
        // value.
        QCOMPARE(navigator->currentScreenDetails(), (QVariantMap{{"from", "qml"}}));

        QMetaObject::invokeMethod(screen.get(), "back");
        QCOMPARE(navigator->currentScreen(), int(TestNavigator::Home));
        QVERIFY(!screen->property("isCurrent").toBool());
    }
};

// The application object comes first, since the test object already contains a QML engine that
// relies on it.
int main(int argc, char **argv)
{
    QGuiApplication application{argc, argv};
    ScreenNavigatorTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screennavigator.moc"
