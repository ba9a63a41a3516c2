#pragma once

// What the desktop program's window tests do to its items: find them by name or by a test,
// read their object properties, call their QML functions, evaluate an expression in their
// context, scroll them into view and type into the focused one; and developer mode entered
// by its gesture.

#include "developerservice.h"
#include "qmlanimations.h"

#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QVariant>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace WindowTesting {

// Scrolls the nearest flickable around the item so that the item stands in its middle.
inline void scrollIntoView(QQuickItem *item)
{
    auto flickable = item->parentItem();
    while (flickable && !flickable->property("contentY").isValid())
        flickable = flickable->parentItem();
    if (!flickable)
        return;
    const auto content = flickable->property("contentItem").value<QQuickItem *>();
    // A scroll the screen runs by itself (to its focused item) may still be under way: the
    // place is asked for again until the item stands inside the view.
    const auto inView = [&] {
        const auto top = item->mapToItem(flickable, QPointF{}).y();
        return top >= 0 && top + item->height() <= flickable->height();
    };
    for (int attempt = 0; attempt < 10; ++attempt) {
        const auto y = item->mapToItem(content, QPointF{}).y();
        const auto maximum = std::max(0.0, flickable->property("contentHeight").toReal() - flickable->height());
        flickable->setProperty("contentY", std::clamp(y - flickable->height() / 2, 0.0, maximum));
        QTest::qWait(100);
        if (inView())
            return;
    }
}

// Whether the scene point lies inside every ancestor of the item that clips. An entry that
// unfolds by growing its clipped height leaves its lower rows where they will stand, but
// until it has grown over them the item below it covers them and takes their clicks.
inline bool insideClips(const QQuickItem *item, QPointF scenePoint)
{
    for (auto ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (ancestor->clip() && !ancestor->contains(ancestor->mapFromScene(scenePoint)))
            return false;
    }
    return true;
}

// Where a click on the item lands (its middle, or `at` in its own coordinates) once the item
// has stood still and shown there for a few turns of the event loop and a good part of a
// second: items that came late or whose row changed move into place, and a click at their
// old place, or where a clipping parent does not show them yet, would hit a neighbour. On a
// loaded machine an animation may go a few turns without a frame, so turns alone do not
// tell that it has ended.
inline QPoint stillPoint(QQuickItem *item, QPointF at = {-1, -1}, int timeoutMs = 5000)
{
    constexpr qint64 StillMs = 300;
    const auto place = [item, at] {
        return item->mapToScene(at.x() < 0 ? QPointF{item->width() / 2, item->height() / 2} : at).toPoint();
    };
    auto last = place();
    int still = 0;
    QElapsedTimer since;
    since.start();
    static_cast<void>(QTest::qWaitFor([&] {
        const auto now = place();
        if (now != last || !insideClips(item, now)) {
            still = 0;
            since.restart();
        } else {
            ++still;
        }
        last = now;
        return still >= 3 && since.elapsed() >= StillMs;
    }, timeoutMs)); // a point that never settles is clicked where it is last
    return last;
}

// The topmost shown item under the scene point, and a name for it.
inline QQuickItem *itemAt(QQuickItem *root, QPointF scenePoint)
{
    auto item = root;
    for (;;) {
        const auto local = item->mapFromScene(scenePoint);
        const auto child = item->childAt(local.x(), local.y());
        if (!child)
            return item;
        item = child;
    }
}

// The item a left click at the scene point would reach: the topmost shown and enabled one
// there that takes the button, looked for as the window delivers a press (children before
// their parent, the higher z first, nothing outside a clipping parent). A MouseArea's own
// "enabled" says whether it takes clicks; it is not the item's.
inline QQuickItem *clickTakerAt(QQuickItem *item, QPointF scenePoint)
{
    if (!item || !item->isVisible() || !item->isEnabled() || !item->property("enabled").toBool())
        return nullptr;
    const auto local = item->mapFromScene(scenePoint);
    if (item->clip() && !item->contains(local))
        return nullptr;
    auto children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (const auto taker = clickTakerAt(*child, scenePoint))
            return taker;
    }
    return item->contains(local) && (item->acceptedMouseButtons() & Qt::LeftButton) ? item : nullptr;
}

inline QString describeItem(const QQuickItem *item)
{
    if (!item)
        return QStringLiteral("nothing");
    const auto name = item->objectName();
    return QString::fromLatin1(item->metaObject()->className())
            + (name.isEmpty() ? QString{} : QStringLiteral(" \"") + name + QLatin1Char('"'));
}

// Clicks the item (asked for anew each time, so that one rebuilt in its place is clicked)
// where it stands still, until it has the keyboard focus. A click that something else lay
// under (a snack or a dialog on its way out) never reached the item: it is made again, as a
// user would, and said so. A click the item, or what holds it, took without giving the
// focus fails. Without the focus, `why` tells what had it and what lay under the last click.
inline bool clickForFocus(QQuickWindow *window, const std::function<QQuickItem *()> &item, QString *why = nullptr)
{
    constexpr int Attempts = 3;
    QPoint point;
    int clicks = 0;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const auto target = item();
        if (!target)
            break;
        point = stillPoint(target);
        const auto taker = clickTakerAt(window->contentItem(), point);
        QTest::mouseClick(window, Qt::LeftButton, {}, point);
        ++clicks;
        if (QTest::qWaitFor([&] {
                const auto now = item();
                return now && now->hasActiveFocus();
            }, 5000))
            return true;
        if (taker && (taker == target || target->isAncestorOf(taker) || taker->isAncestorOf(target)))
            break;
        qWarning("the click for the focus of %s went to %s: clicked again", qPrintable(describeItem(target)),
                 qPrintable(describeItem(taker)));
    }
    if (why) {
        *why = QStringLiteral("no focus for %1 after %2 clicks at (%3, %4): under the click %5, the focus on %6, window %7")
                       .arg(describeItem(item()))
                       .arg(clicks)
                       .arg(point.x())
                       .arg(point.y())
                       .arg(describeItem(itemAt(window->contentItem(), point)))
                       .arg(describeItem(window->activeFocusItem()))
                       .arg(window->isActive() ? QStringLiteral("active") : QStringLiteral("not active"));
    }
    return false;
}

// A QML function of the object, with up to three arguments.
inline QVariant call(QObject *object, const char *function, const QVariantList &arguments = {})
{
    QVariant result;
    QGenericArgument args[3];
    for (int i = 0; i < arguments.size() && i < 3; ++i)
        args[i] = Q_ARG(QVariant, arguments.at(i));
    QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result), args[0], args[1], args[2]);
    return result;
}

// An expression in the object's own context; a failing one is logged and gives no value.
inline QVariant evaluate(QObject *scope, const QString &script)
{
    QQmlExpression expression{qmlContext(scope), scope, script};
    const auto result = expression.evaluate();
    if (expression.hasError())
        qWarning("%s: %s", qPrintable(script), qPrintable(expression.error().toString()));
    return result;
}

template<class T = QQuickItem>
T *itemProperty(QObject *object, const char *name)
{
    return object ? qobject_cast<T *>(object->property(name).value<QObject *>()) : nullptr;
}

// The first item of the tree, depth first, that passes the test.
inline QQuickItem *findItem(QQuickItem *root, const std::function<bool(QQuickItem *)> &matches)
{
    if (!root)
        return nullptr;
    if (matches(root))
        return root;
    for (const auto child : root->childItems()) {
        if (const auto found = findItem(child, matches))
            return found;
    }
    return nullptr;
}

inline QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    return findItem(root, [&name](QQuickItem *item) { return item->objectName() == name; });
}

inline QList<QQuickItem *> findItems(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    if (!root)
        return found;
    if (root->objectName() == name)
        found.append(root);
    for (const auto child : root->childItems())
        found.append(findItems(child, name));
    return found;
}

// Key by key, as QTest types only into widgets.
inline void typeText(QWindow *window, const QString &text)
{
    for (const auto c : text)
        QTest::keyClick(window, c.toLatin1());
}

// Developer mode by its gesture's steps, alternating sides, as the status area passes them
// on (the gesture's clicks are the toolkit's own and checked there).
inline bool enterDeveloperMode()
{
    const auto developer = ValkornMobile::DeveloperService::get();
    if (developer->developerModeEnabled())
        return true;
    developer->stopDeveloperMode();
    constexpr int steps[] = {3, 1, 4, 1, 6, 2};
    for (int step = 0; step < 6; ++step) {
        for (int i = 0; i < steps[step]; ++i)
            developer->triggerDeveloperMode(step % 2 == 0 ? 1 : 2);
    }
    return developer->developerModeEnabled();
}

} // namespace WindowTesting
