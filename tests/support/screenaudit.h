#pragma once

// What a user sees of a window, judged on the window as it is drawn rather than on lists of
// colours, once it has come to rest: every shown text against what is drawn behind it (its
// colour and effective opacity over the rendered frame's pixels under it), texts cut short
// with an ellipsis, texts that another item is drawn over, and controls whose clicks another
// part of the window takes. The window's items are walked in the order the scene graph
// paints them, so "behind" and "over" mean what they mean on the screen.

#include <QtQuick/private/qquickwindow_p.h>

#include <QColor>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

#include "qmlanimations.h"
#include "windowtesting.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace ScreenAudit {

// WCAG 2.1 AA: text, and marks (icons, window buttons, status marks).
constexpr double TextContrast = 4.5;
constexpr double MarkContrast = 3.0;

inline double luminance(const QColor &colour)
{
    const auto channel = [](double value) { return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// Contrast of two opaque colours.
inline double contrast(const QColor &first, const QColor &second)
{
    const auto a = luminance(first);
    const auto b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The colour at `alpha` drawn over an opaque one.
inline QColor over(const QColor &top, double alpha, const QColor &below)
{
    const auto mix = [alpha](double a, double b) { return a * alpha + b * (1 - alpha); };
    return QColor::fromRgbF(mix(top.redF(), below.redF()), mix(top.greenF(), below.greenF()), mix(top.blueF(), below.blueF()));
}

inline bool isText(const QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

inline QString shownText(const QQuickItem *item)
{
    return isText(item) ? item->property("text").toString().trimmed() : QString{};
}

// Icons are glyphs of the symbol fonts (or of the private use area of any font); a tinted
// picture is a mark too.
inline bool isMark(const QQuickItem *item)
{
    if (QByteArray{item->metaObject()->className()}.startsWith("ColorizedImage"))
        return true;
    if (!isText(item))
        return false;
    const auto family = item->property("font").value<QFont>().family();
    for (const auto symbols : {"Font Awesome", "Marlett", "Segoe MDL2", "mobileqv", "MobileQv", "dingbats"}) {
        if (family.contains(QLatin1String(symbols), Qt::CaseInsensitive))
            return true;
    }
    const auto text = shownText(item);
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0xe000 && c.unicode() <= 0xf8ff; });
}

// The product of the item's and its ancestors' opacities.
inline double effectiveOpacity(const QQuickItem *item)
{
    double opacity = 1;
    for (auto current = item; current; current = current->parentItem())
        opacity *= current->isVisible() ? current->opacity() : 0;
    return opacity;
}

// The part of the item's rectangle (in its own coordinates) that the window shows: inside
// every clipping ancestor and inside the window.
inline QRectF visibleRect(const QQuickItem *item, const QRectF &local)
{
    auto rect = item->mapRectToScene(local);
    for (auto current = item; current; current = current->parentItem()) {
        if (current->clip())
            rect &= current->mapRectToScene(QRectF{0, 0, current->width(), current->height()});
    }
    const auto window = item->window();
    if (window)
        rect &= QRectF{QPointF{}, window->size()};
    return rect;
}

// Where a text's letters stand (the laid-out text, not the whole item), or the whole item.
inline QRectF drawnRect(const QQuickItem *item)
{
    return visibleRect(item, isText(item) ? item->boundingRect() : QRectF{0, 0, item->width(), item->height()});
}

// The items in the order the scene graph paints them: a parent before its children, children
// by their z (those below zero before their parent), hidden and transparent branches left out.
inline void paintOrder(QQuickItem *item, QVector<QQuickItem *> &order)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    auto children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](QQuickItem *a, QQuickItem *b) { return a->z() < b->z(); });
    for (const auto child : std::as_const(children)) {
        if (child->z() < 0)
            paintOrder(child, order);
    }
    order.append(item);
    for (const auto child : std::as_const(children)) {
        if (child->z() >= 0)
            paintOrder(child, order);
    }
}

inline QString describe(const QQuickItem *item)
{
    const auto text = shownText(item);
    if (!text.isEmpty() && !isMark(item))
        return QLatin1Char('"') + text.left(60).replace(QLatin1Char('\n'), QLatin1Char(' ')) + QLatin1Char('"');
    QString path;
    for (auto current = item; current && path.count(QLatin1Char('/')) < 3; current = current->parentItem()) {
        const auto name = current->objectName();
        if (!name.isEmpty() || current == item)
            path.prepend(QLatin1Char('/') + (name.isEmpty() ? QString::fromLatin1(current->metaObject()->className()).section(QLatin1Char('_'), 0, 0) : name));
    }
    return QStringLiteral("mark %1").arg(path);
}

// The logo is no text to read (a logotype has no contrast to keep), and the network
// indicator pulses over it: neither is judged.
inline bool isDecorationRoot(const QQuickItem *item)
{
    const QByteArray type{item->metaObject()->className()};
    return type.startsWith("ValkornLogo") || type.startsWith("CloudIndicator");
}

inline bool isDecoration(const QQuickItem *item)
{
    for (auto current = item; current; current = current->parentItem()) {
        if (isDecorationRoot(current))
            return true;
    }
    return false;
}

namespace Detail {

// What a judge of the window reads of each shown item: where it stands and how much of it
// shows, its opacity, its text and its colour. Equal states, read apart in time, mean that
// nothing the judge sees has moved in between.
inline void addState(const QQuickItem *item, QRectF clip, double opacity, QDataStream &out)
{
    if (!item->isVisible() || item->opacity() <= 0 || isDecorationRoot(item))
        return;
    opacity *= item->opacity();
    const auto rect = item->mapRectToScene(QRectF{0, 0, item->width(), item->height()});
    if (item->clip())
        clip &= rect;
    const auto round = [](qreal value) { return qRound(value * 4); };
    out << quintptr(item) << round(rect.x()) << round(rect.y()) << round(rect.width()) << round(rect.height())
        << round(clip.x()) << round(clip.y()) << round(clip.width()) << round(clip.height()) << qRound(opacity * 100);
    for (const auto property : {"text", "color"}) {
        const auto value = item->property(property);
        if (value.isValid())
            out << value.toString();
    }
    for (const auto child : item->childItems())
        addState(child, clip, opacity, out);
}

inline QByteArray windowState(const QQuickWindow *window)
{
    QByteArray state;
    QDataStream out{&state, QIODevice::WriteOnly};
    addState(window->contentItem(), QRectF{QPointF{}, window->size()}, 1, out);
    return state;
}

// Why the window is not at rest, apart from its items moving (empty when nothing is
// pending), and how many of its timers run.
inline QString pending(QQuickWindow *window, int *runningTimers)
{
    *runningTimers = 0;
    if (!QQuickWindowPrivate::get(window)->itemsToPolish.isEmpty())
        return QStringLiteral("items wait to be laid out");
    QString why;
    for (const auto object : window->findChildren<QObject *>()) {
        // A picture or a component still loading: 2 is Image.Loading and Loader.Loading.
        if ((object->inherits("QQuickImageBase") || object->inherits("QQuickLoader"))
            && object->property("status").toInt() == 2 && why.isEmpty()) {
            why = QStringLiteral("%1 is loading").arg(object->property("source").toString());
        } else if (object->inherits("QQmlTimer") && object->property("running").toBool()) {
            ++*runningTimers;
            // A single-shot timer of a fraction of a second is the next step of a change under
            // way (a list that shows once the drawing has zoomed). A repeating or long one is
            // no transition, nor is a quicker one: that asks the unit again (the readings).
            const auto interval = object->property("interval").toInt();
            if (!object->property("repeat").toBool() && interval >= 100 && interval <= 1000 && why.isEmpty())
                why = QStringLiteral("a timer of %1 ms runs").arg(interval);
        }
    }
    return why;
}

} // namespace Detail

// Waits until the window has come to rest, so that it is judged as it stays and not in a
// change: nothing waits to be laid out, no picture or component is still loading, no timer
// is about to take a change's next step, `busy` (the program's own transitions) tells of
// none, and what the window shows stands still. Where animations run, it must have stood
// still for a good part of a second with frames drawn in that stretch: on a loaded machine
// the window may go a while without one, and an animation that was not advanced has not
// ended; one that runs for ever (a busy indicator, the network indicator's pulse) changes
// nothing the judge reads. Returns an empty text at rest, else what still moved once
// `limitMs` had passed.
inline QString waitForRest(QQuickWindow *window, const std::function<QString()> &busy = {}, int limitMs = 30000)
{
    constexpr qint64 StillMs = 250;
    int frames = 0;
    const auto counter = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; },
                                          Qt::DirectConnection);
    QByteArray state;
    QString why;
    QElapsedTimer since;
    since.start();
    int framesSince = 0;
    int stillChecks = 0;
    const auto rested = QTest::qWaitFor([&] {
        auto now = Detail::windowState(window);
        int runningTimers = 0;
        why = busy ? busy() : QString{};
        const auto waiting = Detail::pending(window, &runningTimers);
        if (why.isEmpty())
            why = waiting;
        if (why.isEmpty() && now != state)
            why = QStringLiteral("what the window shows changed");
        if (!why.isEmpty()) {
            state = std::move(now);
            since.restart();
            framesSince = frames;
            stillChecks = 0;
            return false;
        }
        ++stillChecks;
        const auto timer = QQmlAnimationTimer::instance(false);
        if (!timer || timer->runningAnimationCount() <= runningTimers)
            return stillChecks >= 3;
        why = QStringLiteral("animations run");
        return stillChecks >= 3 && since.elapsed() >= StillMs && frames - framesSince >= 2;
    }, limitMs);
    QObject::disconnect(counter);
    return rested ? QString{} : why;
}

// The texts and marks a user sees: in the window's bounds, not clipped away, not faded out.
inline QVector<QQuickItem *> shownTextsAndMarks(const QVector<QQuickItem *> &order)
{
    QVector<QQuickItem *> shown;
    for (const auto item : order) {
        if (((!isText(item) || shownText(item).isEmpty()) && !isMark(item)) || isDecoration(item))
            continue;
        const auto colour = item->property("color").value<QColor>();
        const auto rect = drawnRect(item);
        if (colour.alphaF() * effectiveOpacity(item) < 0.02 || rect.width() < 1 || rect.height() < 1)
            continue;
        // A text that shows less than half its lines' height (one sliding in or out past the
        // window's edge) cannot be read at all: what stands behind the sliver says nothing.
        if (isText(item) && rect.height() < 0.5 * item->mapRectToScene(item->boundingRect()).height())
            continue;
        shown.append(item);
    }
    return shown;
}

// What an item draws over what lies below it, as the alpha of its opaque part (0: nothing).
inline double coverAlpha(const QQuickItem *item)
{
    if (!(item->flags() & QQuickItem::ItemHasContents))
        return 0;
    double alpha = 1;
    if (item->inherits("QQuickRectangle")) {
        const auto gradient = item->property("gradient").value<QObject *>();
        const auto border = item->property("border").value<QObject *>();
        const auto bordered = border && border->property("width").toReal() > 0;
        // A frame covers only its edge, which the rectangle's own test does not see.
        alpha = gradient ? 0.5 : item->property("color").value<QColor>().alphaF();
        if (alpha == 0 && bordered)
            return 0;
    } else if (isText(item)) {
        alpha = shownText(item).isEmpty() ? 0 : item->property("color").value<QColor>().alphaF();
    }
    return alpha * effectiveOpacity(item);
}

// The colour most often drawn in the rectangle of the frame: what a text stands on. Where the
// letters themselves fill more of it than the ground does (a bold icon), the ground is the
// colour that comes next and over which the letters' colour gives the first one.
inline QColor background(const QImage &frame, const QRectF &sceneRect, double scale, const QColor &colour, double alpha)
{
    const auto rect = QRectF{sceneRect.topLeft() * scale, sceneRect.size() * scale}.toAlignedRect() & frame.rect();
    QHash<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++counts[line[x] | 0xff000000];
    }
    QRgb first = 0;
    QRgb second = 0;
    int firstCount = -1;
    int secondCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > firstCount) {
            second = first;
            secondCount = firstCount;
            first = it.key();
            firstCount = it.value();
        } else if (it.value() > secondCount) {
            second = it.key();
            secondCount = it.value();
        }
    }
    if (secondCount > 0) {
        const auto letters = over(colour, alpha, QColor{second});
        const auto near = [](const QColor &a, const QColor &b) {
            return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 && std::abs(a.blue() - b.blue()) <= 6;
        };
        if (near(letters, QColor{first}))
            return QColor{second};
    }
    return QColor{first};
}

// The texts whose colour (with its effective opacity) stands out from what is drawn behind
// them by less than 4.5:1, and the marks by less than 3:1. `skip` leaves items out (those
// found covered, whose ground is another item).
inline QStringList contrastFaults(QQuickWindow *window, const QImage &frame,
                                  const std::function<bool(const QQuickItem *)> &skip = {})
{
    QVector<QQuickItem *> order;
    paintOrder(window->contentItem(), order);
    const auto scale = frame.width() / std::max(1.0, double(window->width()));
    QStringList faults;
    for (const auto item : shownTextsAndMarks(order)) {
        if (skip && skip(item))
            continue;
        const auto colour = item->property("color").value<QColor>();
        const auto alpha = colour.alphaF() * effectiveOpacity(item);
        const auto ground = background(frame, drawnRect(item), scale, colour, alpha);
        const auto ratio = contrast(over(colour, alpha, ground), ground);
        const auto least = isMark(item) ? MarkContrast : TextContrast;
        if (ratio < least - 0.005) {
            faults.append(QStringLiteral("%1: %2 at %3 on %4 reads %5:1 (at least %6:1)")
                                  .arg(describe(item), colour.name(), QString::number(alpha, 'f', 2), ground.name(),
                                       QString::number(ratio, 'f', 2), QString::number(least)));
        }
    }
    return faults;
}

// Texts cut short with an ellipsis, or at their last line.
inline QStringList elidedTexts(QQuickWindow *window)
{
    QVector<QQuickItem *> order;
    paintOrder(window->contentItem(), order);
    QStringList faults;
    for (const auto item : shownTextsAndMarks(order)) {
        if (item->property("truncated").toBool())
            faults.append(QStringLiteral("%1 is cut short").arg(describe(item)));
    }
    return faults;
}

// How many levels up the tree the two items meet.
inline int levelsToCommonAncestor(const QQuickItem *item, const QQuickItem *other)
{
    int levels = 0;
    for (auto current = item; current; current = current->parentItem(), ++levels) {
        if (current == other || current->isAncestorOf(other))
            return levels;
    }
    return levels;
}

// Texts and marks over which another item is drawn: a floating button, a scroll bar, a panel
// of another part of the window. The parts of one control (a switch's handle over its
// labels) meet within a few levels of the tree and are left to the control; an item that
// draws less than half of itself over the text (a faint indicator) does not hide it.
struct Cover
{
    const QQuickItem *item;
    QString fault;
};

inline QVector<Cover> coveredTexts(QQuickWindow *window)
{
    constexpr int ControlDepth = 3;
    QVector<QQuickItem *> order;
    paintOrder(window->contentItem(), order);
    QVector<QRectF> rects;
    QVector<double> alphas;
    rects.reserve(order.size());
    alphas.reserve(order.size());
    for (const auto item : std::as_const(order)) {
        alphas.append(coverAlpha(item));
        rects.append(alphas.constLast() < 0.5 ? QRectF{} : drawnRect(item));
    }
    QVector<Cover> faults;
    for (const auto item : shownTextsAndMarks(order)) {
        const auto rect = drawnRect(item);
        for (auto index = order.indexOf(item) + 1; index < order.size(); ++index) {
            if (alphas.at(index) < 0.5)
                continue;
            const auto overlap = rect & rects.at(index);
            const auto above = order.at(index);
            if (overlap.width() < 2 || overlap.height() < 2 || item->isAncestorOf(above)
                || levelsToCommonAncestor(item, above) < ControlDepth)
                continue;
            faults.append({item, QStringLiteral("%1 lies under %2").arg(describe(item), describe(above))});
            break;
        }
    }
    return faults;
}

// The controls a click does not reach: another part of the window lies over them and takes
// it (a panel over a screen's button, even where it draws nothing there; a neighbour's
// wider touch area over a row). The parts of one control meet within a few levels of the
// tree; a layer over the whole of the part both lie in (a dialog's veil, a bar's area that
// takes the keyboard and lets the press through) is that part's own design.
inline QStringList unreachableControls(QQuickWindow *window)
{
    constexpr int ControlDepth = 3;
    QVector<QQuickItem *> order;
    paintOrder(window->contentItem(), order);
    const auto sceneRect = [](const QQuickItem *item) { return item->mapRectToScene(QRectF{0, 0, item->width(), item->height()}); };
    QStringList faults;
    for (const auto item : std::as_const(order)) {
        if (!item->inherits("QQuickMouseArea") || !item->isEnabled() || !item->property("enabled").toBool()
            || !(item->acceptedMouseButtons() & Qt::LeftButton) || effectiveOpacity(item) < 0.5 || isDecoration(item))
            continue;
        const auto rect = visibleRect(item, QRectF{0, 0, item->width(), item->height()});
        if (rect.width() < 4 || rect.height() < 4)
            continue;
        const auto taker = WindowTesting::clickTakerAt(window->contentItem(), rect.center());
        if (!taker || taker == item || item->isAncestorOf(taker))
            continue;
        const auto levels = levelsToCommonAncestor(item, taker);
        if (levels < ControlDepth)
            continue;
        auto common = item;
        for (int level = 0; level < levels && common; ++level)
            common = common->parentItem();
        if (!common || sceneRect(taker).adjusted(-1, -1, 1, 1).contains(visibleRect(common, QRectF{0, 0, common->width(), common->height()})))
            continue;
        // The control by what it shows: its own text, or its tree's names.
        const auto control = item->parentItem() ? item->parentItem() : item;
        const auto label = WindowTesting::findItem(control, [](QQuickItem *child) { return isText(child) && !shownText(child).isEmpty(); });
        faults.append(QStringLiteral("%1 takes no click in its middle: %2 lies over it")
                              .arg(label ? describe(label) : describe(item), describe(taker)));
    }
    return faults;
}

// Every check over the window as drawn in `frame`: one line per fault, none when it reads.
inline QStringList audit(QQuickWindow *window, const QImage &frame)
{
    const auto covered = coveredTexts(window);
    QStringList faults = unreachableControls(window);
    for (const auto &cover : covered)
        faults.append(cover.fault);
    faults += elidedTexts(window);
    faults += contrastFaults(window, frame, [&covered](const QQuickItem *item) {
        return std::any_of(covered.cbegin(), covered.cend(), [item](const Cover &cover) { return cover.item == item; });
    });
    return faults;
}

// The window's side bar (its functions `actionCount` and `itemAt`, its list "upperList"):
// every entry the user may use stands in view without scrolling, with its whole label.
inline QStringList sideBarFaults(QQuickItem *bar)
{
    QStringList faults;
    const auto list = WindowTesting::findItem(bar, QStringLiteral("upperList"));
    if (!list)
        return {QStringLiteral("the side bar has no list")};
    const auto view = list->mapRectToScene(QRectF{0, 0, list->width(), list->height()});
    const auto count = WindowTesting::call(bar, "actionCount").toInt();
    for (int i = 0; i < count; ++i) {
        const auto entry = WindowTesting::call(bar, "itemAt", {i}).value<QQuickItem *>();
        if (!entry || !entry->property("isEnabled").toBool())
            continue;
        const auto action = WindowTesting::itemProperty<QObject>(entry, "action");
        const auto name = action ? action->property("text").toString().replace(QLatin1Char('\\'), QString{}) : QString::number(i);
        const auto label = WindowTesting::findItem(entry, [](QQuickItem *item) { return isText(item) && !isMark(item); });
        const auto place = entry->mapRectToScene(QRectF{0, 0, entry->width(), entry->height()});
        if (list->isAncestorOf(entry) && !view.adjusted(-0.5, -0.5, 0.5, 0.5).contains(place)) {
            faults.append(QStringLiteral("the side bar's entry \"%1\" lies out of its view").arg(name));
            continue;
        }
        if (!label || shownText(label).isEmpty() || label->property("truncated").toBool()) {
            faults.append(QStringLiteral("the side bar's entry \"%1\" shows no whole label").arg(name));
            continue;
        }
        const auto letters = label->mapRectToScene(label->boundingRect());
        if (!drawnRect(label).adjusted(-0.5, -0.5, 0.5, 0.5).contains(letters))
            faults.append(QStringLiteral("the side bar's entry \"%1\" shows its label cut").arg(name));
    }
    return faults;
}

} // namespace ScreenAudit
