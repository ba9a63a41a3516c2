#pragma once

#include "screenitem.h"
#include "service.h"
#include "valkornmobile_global.h"

#include <QJSValue>
#include <QObject>
#include <QPair>
#include <QQmlEngine>
#include <QVariantMap>

#include <functional>

namespace ValkornMobile {

class AbstractScreenNavigatorPrivate;

// The base of a program's screen navigator: keeps the history of visited screens, runs
// the timed transitions between them, asks the screen being left and the program whether
// a change is allowed, and tells QML which screen item is current. QML reaches the one
// navigator of the program as the attached property Navigator. GUI thread only.
class VALKORNMOBILE_EXPORT AbstractScreenNavigator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int previousScreen READ previousScreen NOTIFY currentScreenChanged)
    Q_PROPERTY(ValkornMobile::ScreenItem *previousScreenItem READ previousScreenItem NOTIFY currentScreenChanged)
    Q_PROPERTY(int currentScreen READ currentScreen NOTIFY currentScreenChanged)
    Q_PROPERTY(QByteArray currentScreenName READ currentScreenName NOTIFY currentScreenChanged)
    Q_PROPERTY(QVariantMap currentScreenDetails READ currentScreenDetails NOTIFY currentScreenChanged)
    Q_PROPERTY(ValkornMobile::ScreenItem *currentScreenItem READ currentScreenItem NOTIFY currentScreenChanged)
    Q_PROPERTY(bool backButtonRequired READ backButtonRequired NOTIFY currentScreenChanged)
    Q_PROPERTY(bool transitionActive READ transitionActive NOTIFY transitionChanged)
    Q_PROPERTY(int runningTransitionDuration READ runningTransitionDuration NOTIFY transitionChanged)
    Q_PROPERTY(int defaultTransitionDuration READ defaultTransitionDuration CONSTANT)
    Q_PROPERTY(QList<int> registeredScreenIds READ registeredScreenIds NOTIFY registeredScreenIdsChanged)
    Q_PROPERTY(QJSValue accessPermitted READ accessPermittedFunction NOTIFY accessPermittedChanged)

public:
    enum Action {
        InvalidAction = 0,
        GoBack = 1,
        CancelSelection = 2,
    };
    Q_ENUM(Action)

    enum BackBehavior {
        BackOneStep = 0,
        LeaveCurrentScreen = 1,
    };
    Q_ENUM(BackBehavior)

    using NavigationStep = QPair<int, QVariantMap>;
    using ScreenNavigatorFactory = AbstractScreenNavigator *(*)();

    static constexpr int DefaultTransitionDuration = 800;
    static constexpr int MaximumHistorySize = 21;

    explicit AbstractScreenNavigator(const NavigationStep &initialStep, QObject *parent = nullptr);
    ~AbstractScreenNavigator() override;

    virtual bool backButtonRequired() const = 0;
    virtual bool accessPermitted(int screenId) const = 0;
    // The id under which the item showing the screen is registered; screens sharing an
    // item answer the id of that item, a screen with an item of its own its own id.
    virtual int mainScreenId(int screenId) const = 0;
    virtual bool canGoBack() const;

    static void registerImplementation(ScreenNavigatorFactory factory);
    // Makes the attached property answer the program's navigator service T.
    template<class T>
    static void registerImplementation()
    {
        registerImplementation([]() -> AbstractScreenNavigator * { return Service<T>::get(ServiceBase::CheckForDestruction); });
    }

    static AbstractScreenNavigator *qmlAttachedProperties(QObject *object);

    int previousScreen() const;
    ScreenItem *previousScreenItem() const;
    int currentScreen() const;
    QByteArray currentScreenName() const;
    QVariantMap currentScreenDetails() const;
    ScreenItem *currentScreenItem() const;
    bool transitionActive() const;
    int runningTransitionDuration() const;
    int defaultTransitionDuration() const { return DefaultTransitionDuration; }
    QList<int> registeredScreenIds() const;
    QJSValue accessPermittedFunction() const;
    QList<NavigationStep> history() const;

    QByteArray screenName(int screenId) const;
    QByteArray previousScreenName() const;

    bool leavePermitted(int targetScreenId) const;

public slots:
    void selectScreen(int screen, const QVariantMap &details = {}, int transitionDuration = -1);
    void goBack(ValkornMobile::AbstractScreenNavigator::BackBehavior behavior = BackOneStep, int transitionDuration = -1);
    void applyAction(ValkornMobile::AbstractScreenNavigator::Action action, const QVariantMap &details = {},
                     int transitionDuration = -1);
    void registerScreen(ValkornMobile::ScreenItem *item);

signals:
    void currentScreenChanged(int currentScreen, int previousScreen, const QVariantMap &details);
    void transitionChanged();
    void accessDenied(int screen);
    void registeredScreenIdsChanged();
    // Emitted by the program's navigator whenever the user's permissions change, so that
    // every binding calling accessPermitted is evaluated again.
    void accessPermittedChanged();

protected:
    void doTransition(int duration, const std::function<void()> &updateNavigationHistory);

private:
    friend class AbstractScreenNavigatorPrivate;
    AbstractScreenNavigatorPrivate *const d;
};

} // namespace ValkornMobile

QML_DECLARE_TYPEINFO(ValkornMobile::AbstractScreenNavigator, QML_HAS_ATTACHED_PROPERTIES)
