/*
 * Moves the program from screen to screen and keeps the way back. selectScreen() and goBack()
 * decide whether a change may happen and what the history becomes, then pass the change to
 * doTransition(), which applies it, starts the timer and tells the listeners. The last step of the
 * history is the current screen, so the history must not be empty between calls. The timer only
 * measures the animation: the new screen is current from the start of its transition. Screen items
 * are registered separately and looked up by mainScreenId().
 */
#include "abstractscreennavigator.h"
#include "abstractscreennavigator_p.h"

#include "globalaccessors.h"
#include "qmlregistry.h"

#include <QLoggingCategory>
#include <QMetaEnum>
#include <QQmlEngine>
#include <QQmlInfo>

namespace ValkornMobile {

namespace {

// Transitions happen on every click; their log line is for debugging sessions only.
Q_LOGGING_CATEGORY(lcNavigation, "valkorn.navigation", QtInfoMsg)

AbstractScreenNavigator::ScreenNavigatorFactory s_factory = nullptr;

} // namespace

// As a child of the navigator this object is deleted along with it, and the timer along with this
// object.
AbstractScreenNavigatorPrivate::AbstractScreenNavigatorPrivate(AbstractScreenNavigator *navigator)
    : QObject{navigator}
    , q{navigator}
    , m_transitionTimer{new QTimer{this}}
{}

bool AbstractScreenNavigatorPrivate::accessPermitted(int screenId) const
{
    return q->accessPermitted(screenId);
}

AbstractScreenNavigator::AbstractScreenNavigator(const NavigationStep &initialStep, QObject *parent)
    : QObject{parent}
    , d{new AbstractScreenNavigatorPrivate{this}}
{
    // A repeating timer would stay active and the transition would never end.
    d->m_transitionTimer->setSingleShot(true);
    // A coarse timer may end a transition up to 5 % early, cutting the screen's animation.
    d->m_transitionTimer->setTimerType(Qt::PreciseTimer);
    // A single-shot timer is already inactive when it times out, so listeners read
    // transitionActive as false.
    connect(d->m_transitionTimer, &QTimer::timeout, this, &AbstractScreenNavigator::transitionChanged);
    // The first step is taken without a permission check or a transition; currentScreen() relies
    // on it being there.
    d->m_history.append(initialStep);
}

AbstractScreenNavigator::~AbstractScreenNavigator() = default;

bool AbstractScreenNavigator::canGoBack() const
{
    return true;
}

void AbstractScreenNavigator::registerImplementation(ScreenNavigatorFactory factory)
{
    s_factory = factory;
}

AbstractScreenNavigator *AbstractScreenNavigator::qmlAttachedProperties(QObject *object)
{
    // The program's navigator moves its window: not for a confined document.
    if (QmlRegistry::refuseConfined(qmlEngine(object), "Valkorn.Mobile", "Navigator"))
        return nullptr;
    if (s_factory)
        return s_factory();

    qmlWarning(object).nospace() << staticMetaObject.className()
                                 << "::registerImplementation() not called, attached property 'Navigator' not available";
    return nullptr;
}

int AbstractScreenNavigator::previousScreen() const
{
    return d->m_previous;
}

ScreenItem *AbstractScreenNavigator::previousScreenItem() const
{
    // Null when no item is registered under that id or the item has been destroyed, as the map
    // holds guarded pointers.
    return d->m_screenItems.value(mainScreenId(d->m_previous)).data();
}

int AbstractScreenNavigator::currentScreen() const
{
    return d->m_history.constLast().first;
}

QByteArray AbstractScreenNavigator::currentScreenName() const
{
    return screenName(currentScreen());
}

QVariantMap AbstractScreenNavigator::currentScreenDetails() const
{
    return d->m_history.constLast().second;
}

ScreenItem *AbstractScreenNavigator::currentScreenItem() const
{
    return d->m_screenItems.value(mainScreenId(currentScreen())).data();
}

bool AbstractScreenNavigator::transitionActive() const
{
    return d->m_transitionTimer->isActive();
}

int AbstractScreenNavigator::runningTransitionDuration() const
{
    // This is the whole length of the transition, not the time left.
    return d->m_transitionTimer->isActive() ? d->m_transitionTimer->interval() : 0;
}

QList<int> AbstractScreenNavigator::registeredScreenIds() const
{
    return d->m_screenItems.keys();
}

// QML gets the function as the value of a property, so a binding that calls it also depends on
// accessPermittedChanged and is evaluated again when that is emitted.
QJSValue AbstractScreenNavigator::accessPermittedFunction() const
{
    const auto engine = qmlEngine(this);
    if (!engine) {
        qCWarning(lcNavigation, "No QML engine to offer accessPermitted() to");
        return {};
    }

    // The object belongs to the navigator; the engine's garbage collector must not delete it once
    // a script drops its wrapper.
    QQmlEngine::setObjectOwnership(d, QQmlEngine::CppOwnership);
    return engine->newQObject(d).property(QStringLiteral("accessPermitted"));
}

QList<AbstractScreenNavigator::NavigationStep> AbstractScreenNavigator::history() const
{
    return d->m_history;
}

QByteArray AbstractScreenNavigator::screenName(int screenId) const
{
    // metaObject() is virtual, so this finds the Screen enumeration of the derived navigator.
    // Without one, or for an id it does not hold, the name is made of the number, as in "screen
    // 7".
    const auto index = metaObject()->indexOfEnumerator("Screen");
    if (index >= 0) {
        if (const auto key = metaObject()->enumerator(index).valueToKey(screenId))
            return key;
    }
    return "screen " + QByteArray::number(screenId);
}

QByteArray AbstractScreenNavigator::previousScreenName() const
{
    return screenName(d->m_previous);
}

bool AbstractScreenNavigator::leavePermitted(int targetScreenId) const
{
    const auto item = currentScreenItem();
    if (!item)
        return true;

    // A QML function with an untyped parameter is listed under this signature. A screen without it
    // can be left at any time.
    constexpr auto signature = "checkLeavePermitted(QVariant)";
    const auto index = item->metaObject()->indexOfMethod(signature);
    if (index < 0)
        return true;

    QVariant result;
    if (!item->metaObject()->method(index).invoke(item, Qt::DirectConnection, Q_RETURN_ARG(QVariant, result),
                                                  Q_ARG(QVariant, QVariant{targetScreenId}))) {
        qCWarning(lcNavigation, "Could not invoke %s for screen %s", signature, currentScreenName().constData());
        return true;
    }
    // A function that returns nothing leaves an invalid QVariant, which reads as false and keeps
    // the user on the screen.
    return result.toBool();
}

void AbstractScreenNavigator::selectScreen(int screen, const QVariantMap &details, int transitionDuration)
{
    // The same screen with other details is a change like any other and gets its own step.
    if (screen == currentScreen() && details == currentScreenDetails()) {
        qCWarning(lcNavigation) << "already at" << screenName(screen).constData() << "with" << details;
        return;
    }
    // Access is checked first, so the current screen is not asked about a target that is forbidden
    // anyway.
    if (!accessPermitted(screen)) {
        qCWarning(lcNavigation, "access denied for %s", screenName(screen).constData());
        emit accessDenied(screen);
        return;
    }
    if (!leavePermitted(screen)) {
        qCWarning(lcNavigation, "not allowed to leave %s screen for %s", currentScreenName().constData(),
                  screenName(screen).constData());
        return;
    }
    // This only warns: the transition goes ahead, and currentScreenItem() is null until an item is
    // registered.
    if (!d->m_screenItems.value(mainScreenId(screen)))
        qCWarning(lcNavigation) << "no quick item registered for" << screenName(screen).constData();

    // Runs inside doTransition(), after the current screen has been noted as the previous one. The
    // history may be empty for a moment, as when "substitute" removes its only step, but the
    // append below fills it again. At 21 steps the oldest goes, so the size stays at 21.
    doTransition(transitionDuration, [this, screen, details] {
        auto &history = d->m_history;
        if (details.value(QStringLiteral("resetHistory")).toBool())
            history.clear();
        else if (details.value(QStringLiteral("substitute")).toBool())
            history.removeLast();
        else if (history.size() >= MaximumHistorySize)
            history.removeFirst();
        history.append({screen, details});
    });
}

void AbstractScreenNavigator::goBack(BackBehavior behavior, int transitionDuration)
{
    if (d->m_history.size() <= 1 || !canGoBack())
        return;

    // Works on a copy, so giving up further down leaves the real history as it was.
    auto history = d->m_history;
    const auto leaving = history.takeLast().first;
    // With the screens 1, 2, 2, 2 a single step back leaves 1, 2, 2, while LeaveCurrentScreen also
    // drops the other steps of screen 2 and leaves 1.
    if (behavior == LeaveCurrentScreen) {
        while (!history.isEmpty() && history.constLast().first == leaving)
            history.removeLast();
    }
    // Permissions may have changed since a screen was visited. Steps skipped here are gone from
    // the history once the transition runs.
    while (!history.isEmpty() && !accessPermitted(history.constLast().first)) {
        qCWarning(lcNavigation) << "skipping forbidden screen:" << screenName(history.constLast().first).constData();
        history.removeLast();
    }

    // The navigator needs a current screen at all times: with nowhere left to go, stay.
    if (history.isEmpty()) {
        qCWarning(lcNavigation, "no earlier screen to go back to from %s", currentScreenName().constData());
        return;
    }

    doTransition(transitionDuration, [this, history] { d->m_history = history; });
}

void AbstractScreenNavigator::applyAction(Action action, const QVariantMap &details, int transitionDuration)
{
    switch (action) {
    case GoBack:
        goBack(BackOneStep);
        return;
    case CancelSelection:
        // A screen that shares another's item returns to that one: if 12 answers 10 as its main
        // screen, 10 is selected. This passes the checks of selectScreen() and adds a step instead
        // of removing one. An id of 0 counts as no screen.
        if (const auto target = mainScreenId(currentScreen()); target != currentScreen() && target != 0) {
            selectScreen(target, details, transitionDuration);
            return;
        }
        break;
    case InvalidAction:
        break;
    }

    qCWarning(lcNavigation) << "action" << QMetaEnum::fromType<Action>().valueToKey(action) << "does nothing in state"
                            << currentScreenName().constData();
}

void AbstractScreenNavigator::registerScreen(ScreenItem *item)
{
    if (!item)
        return;

    auto &items = d->m_screenItems;
    // An item has at most one entry. Registered again under a new id, it loses the old one; under
    // the same id nothing changes and no signal is sent.
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (it.value() != item)
            continue;
        if (it.key() == item->screenId())
            return;
        items.erase(it);
        break;
    }

    // Another item already registered under this id is replaced.
    items.insert(item->screenId(), item);
    emit registeredScreenIdsChanged();
}

void AbstractScreenNavigator::doTransition(int duration, const std::function<void()> &updateNavigationHistory)
{
    // A transition still running is ended first, so listeners see it stop while the old screen is
    // still current.
    if (d->m_transitionTimer->isActive()) {
        d->m_transitionTimer->stop();
        emit transitionChanged();
    }

    // Has to come before the update, which changes what currentScreen() answers.
    d->m_previous = currentScreen();
    updateNavigationHistory();

    // Zero is kept: such a transition ends as soon as the event loop handles the timer.
    if (duration < 0)
        duration = DefaultTransitionDuration;
    d->m_transitionTimer->start(duration);

    qCDebug(lcNavigation) << "entering" << currentScreenName().constData() << "with" << currentScreenDetails() << "from"
                          << previousScreenName().constData() << "for" << duration << "ms";

    // Sent last, so that handlers find the history, the previous screen and the running timer
    // already up to date.
    emit transitionChanged();
    emit currentScreenChanged(currentScreen(), d->m_previous, currentScreenDetails());
}

} // namespace ValkornMobile
