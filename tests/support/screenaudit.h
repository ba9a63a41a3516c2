#pragma once

// What a user sees of a window, judged on the window as it is drawn rather than on lists of
// colours, once it has come to rest: every shown text and mark against what is drawn right
// beside it, on the pixels the frame holds for it; texts cut short with an ellipsis that a
// click does not show whole, cut at the edge of their view or hidden in part, broken inside a
// word or a number, and different texts that read the same so cut;
// texts that another item is drawn over, typed texts that run out of their field, views that
// hide content without a scroll indicator, and controls whose clicks another part of the
// window takes. The window's items are walked in the order the scene graph paints them, so
// "behind" and "over" mean what they mean on the screen; what a dialog's veil lies over is
// left out.

#include <QtQuick/private/qquickrectangle_p.h>
#include <QtQuick/private/qquicktextdocument_p.h>
#include <QtQuick/private/qquicktext_p_p.h>
#include <QtQuick/private/qquickwindow_p.h>

#include <QColor>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QQuickItem>
#include <QPointer>
#include <QQuickWindow>
#include <QWheelEvent>
#include <QTest>
#include <QRegularExpression>
#include <QAbstractTextDocumentLayout>
#include <QSet>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include "qmlanimations.h"
#include "windowtesting.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>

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

// A status dot: a small filled circle with no text in it, whose colour says what it marks.
inline bool isDot(const QQuickItem *item)
{
    if (!item->inherits("QQuickRectangle") || item->property("color").value<QColor>().alphaF() < 0.05)
        return false;
    const auto size = std::min(item->width(), item->height());
    if (size < 4 || std::max(item->width(), item->height()) > 48 || std::abs(item->width() - item->height()) > 1
        || item->property("radius").toReal() < size / 2 - 0.5 || item->property("gradient").value<QObject *>())
        return false;
    const auto children = item->childItems();
    if (std::any_of(children.cbegin(), children.cend(), [](const QQuickItem *child) { return child->isVisible(); }))
        return false;
    // A disc behind a picture of its own (a pin's, an icon's) is the picture's ground, which
    // the picture is judged against; a tinted picture draws through an item of its own, so it
    // counts by what it is. A disc in a ring of its own (a button's) is no ground: the ring
    // draws the button, and a fill inside it says the button's state.
    // A pen that was never set has a width all the same: only one set is drawn.
    const auto parent = item->parentItem();
    const auto rectangle = qobject_cast<const QQuickRectangle *>(item);
    const auto border = rectangle ? const_cast<QQuickRectangle *>(rectangle)->border() : nullptr;
    if (!parent || (border && border->isValid() && border->width() > 0))
        return true;
    const auto siblings = parent->childItems();
    const auto middle = item->mapToScene(QPointF{item->width() / 2, item->height() / 2});
    return std::none_of(siblings.cbegin() + siblings.indexOf(const_cast<QQuickItem *>(item)) + 1, siblings.cend(),
                        [&middle](const QQuickItem *sibling) {
                            const auto picture = (sibling->flags() & QQuickItem::ItemHasContents)
                                    || QByteArray{sibling->metaObject()->className()}.startsWith("ColorizedImage");
                            return sibling->isVisible() && picture
                                    && sibling->mapRectToScene(QRectF{0, 0, sibling->width(), sibling->height()}).contains(middle);
                        });
}

// The handle of a scroll indicator, which says that a view scrolls and how far.
inline bool isScrollHandle(const QQuickItem *item)
{
    const auto indicator = item->parentItem();
    return indicator && indicator->property("flickable").isValid()
            && indicator->property("dragHandle").value<QQuickItem *>() == item;
}

// Icons are glyphs of the symbol fonts (or of the private use area of any font); a tinted
// picture, a status dot and a scroll indicator's handle are marks too.
inline bool isMark(const QQuickItem *item)
{
    if (QByteArray{item->metaObject()->className()}.startsWith("ColorizedImage") || isDot(item) || isScrollHandle(item))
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
    auto text = shownText(item);
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText().trimmed();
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
// shows, its opacity and its colour. Equal states, read apart in time, mean that nothing the
// judge sees has moved in between. Texts are left out: a live reading (the query cycle's own
// timing) changes with every answer and never rests, and a text that changes its place
// moves the item.
inline void addState(const QQuickItem *item, QRectF clip, double opacity, QDataStream &out)
{
    if (!item->isVisible() || item->opacity() <= 0 || isDecorationRoot(item))
        return;
    opacity *= item->opacity();
    const auto rect = item->mapRectToScene(QRectF{0, 0, item->width(), item->height()});
    // What lies out of view (the rows of a list scrolled away) does not count: a live
    // reading there may change its colour with every answer.
    if ((rect & clip).isValid() || rect.isEmpty()) {
        const auto round = [](qreal value) { return qRound(value * 4); };
        out << quintptr(item) << round(rect.x()) << round(rect.y()) << round(rect.width()) << round(rect.height())
            << round(clip.x()) << round(clip.y()) << round(clip.width()) << round(clip.height()) << qRound(opacity * 100);
        const auto colour = item->property("color");
        if (colour.isValid())
            out << colour.toString();
    }
    if (item->clip())
        clip &= rect;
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
    // Counted in the render thread, which may still be in the slot when the wait has ended
    // and disconnected: the count lives as long as the connection's copy of it.
    const auto swapped = std::make_shared<std::atomic<int>>(0);
    const auto counter = QObject::connect(window, &QQuickWindow::frameSwapped, window, [swapped] { ++*swapped; },
                                          Qt::DirectConnection);
    const auto frames = [&swapped] { return swapped->load(); };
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
            framesSince = frames();
            stillChecks = 0;
            return false;
        }
        ++stillChecks;
        const auto timer = QQmlAnimationTimer::instance(false);
        if (!timer || timer->runningAnimationCount() <= runningTimers)
            return stillChecks >= 3;
        why = QStringLiteral("animations run");
        return stillChecks >= 3 && since.elapsed() >= StillMs && frames() - framesSince >= 2;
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

// The window's items in paint order and the texts and marks among them that a user sees,
// found once for every check of a frame.
struct Scene
{
    explicit Scene(QQuickWindow *shownWindow)
        : window{shownWindow}
    {
        paintOrder(window->contentItem(), order);
        // What a dialog's veil lies over (all of the window, dimmed or blurred) is not what
        // the user reads or clicks now: the judge begins at the last such veil.
        const auto whole = QRectF{QPointF{}, window->size()}.adjusted(1, 1, -1, -1);
        for (auto index = order.size() - 1; index > 0; --index) {
            const auto item = order.at(index);
            if (item->isEnabled() && coverAlpha(item) >= 0.05
                && visibleRect(item, QRectF{0, 0, item->width(), item->height()}).contains(whole)) {
                order.remove(0, index);
                break;
            }
        }
        shown = shownTextsAndMarks(order);
    }

    QQuickWindow *window;
    QVector<QQuickItem *> order;
    QVector<QQuickItem *> shown;
};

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

// The colour most often drawn in a ring a few pixels wide around the rectangle: what a solid
// mark (a dot, a scroll indicator's handle) stands on, right beside it.
inline QColor groundAround(const QImage &frame, const QRectF &sceneRect, double scale)
{
    const auto inner = QRectF{sceneRect.topLeft() * scale, sceneRect.size() * scale}.toAlignedRect();
    const auto outer = inner.adjusted(-3, -3, 3, 3) & frame.rect();
    QHash<QRgb, int> counts;
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        const auto line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (!inner.contains(x, y))
                ++counts[line[x] | 0xff000000];
        }
    }
    QRgb most = 0;
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    }
    return QColor{most};
}

// The contrasts of the pixels of `sceneRect` that differ from the ground, in rising order:
// the anti-aliased letters or the mark as drawn.
inline QVector<double> drawnContrasts(const QImage &frame, const QRectF &sceneRect, double scale, const QColor &ground)
{
    const auto rect = QRectF{sceneRect.topLeft() * scale, sceneRect.size() * scale}.toAlignedRect() & frame.rect();
    const auto groundLuminance = luminance(ground);
    QVector<double> ratios;
    // A frame has few colours and many pixels of each.
    static QHash<QRgb, double> luminances;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const auto rgb = line[x] | 0xff000000;
            auto known = luminances.constFind(rgb);
            if (known == luminances.cend())
                known = luminances.insert(rgb, luminance(QColor{rgb}));
            const auto pixel = *known;
            const auto ratio = (std::max(pixel, groundLuminance) + 0.05) / (std::min(pixel, groundLuminance) + 0.05);
            if (ratio > 1.05)
                ratios.append(ratio);
        }
    }
    std::sort(ratios.begin(), ratios.end());
    return ratios;
}

// The texts that stand out from what is drawn behind them by less than 4.5:1, and the marks
// by less than 3:1, as declared (their colour at their effective opacity) and as drawn:
// anti-aliased thin letters never reach their colour, so the letters and icons are judged by
// the strongest of their pixels (the third strongest, so that no lone pixel decides), each
// against the ground right beside them. `skip` leaves items out (those found covered, whose ground is another item).
inline QStringList contrastFaults(const Scene &scene, const QImage &frame,
                                  const std::function<bool(const QQuickItem *)> &skip = {})
{
    const auto scale = frame.width() / std::max(1.0, double(scene.window->width()));
    QStringList faults;
    for (const auto item : scene.shown) {
        // A control that is off (a button that cannot send yet) need not stand out.
        bool off = false;
        for (auto current = item; current && !off; current = current->parentItem())
            off = !current->property("enabled").toBool();
        if ((skip && skip(item)) || off)
            continue;
        const auto colour = item->property("color").value<QColor>();
        const auto alpha = colour.alphaF() * effectiveOpacity(item);
        const auto rect = drawnRect(item);
        // A dot or a handle is a solid fill, which anti-aliasing leaves whole: its colour is
        // what it shows, against what lies around it. Another mark fills much of its own
        // rectangle: its ground is looked for a little beyond it too.
        const auto solid = isDot(item) || isScrollHandle(item);
        const auto margin = isMark(item) ? 3 / scale : 0.0;
        const auto ground = solid ? groundAround(frame, rect, scale)
                                  : background(frame, rect.adjusted(-margin, -margin, margin, margin), scale, colour, alpha);
        const auto declared = contrast(over(colour, alpha, ground), ground);
        auto ratio = declared;
        if (!solid) {
            const auto drawn = drawnContrasts(frame, rect, scale, ground);
            if (drawn.size() >= 3)
                ratio = std::min(ratio, drawn.at(drawn.size() - 3));
        }
        const auto least = isMark(item) ? MarkContrast : TextContrast;
        if (ratio < least - 0.005) {
            faults.append(QStringLiteral("%1: %2 at %3 on %4 is drawn at %5:1 (at least %6:1)")
                                  .arg(describe(item), colour.name(), QString::number(alpha, 'f', 2), ground.name(),
                                       QString::number(ratio, 'f', 2), QString::number(least)));
        }
    }
    return faults;
}

// Texts that show a script's word for a value that is not there ("unknown: undefined",
// "NaN %") where the reader should see the value missing in the language shown.
inline QStringList scriptValueTexts(const Scene &scene)
{
    static const QRegularExpression scriptWord{QStringLiteral("\\b(undefined|NaN|null)\\b")};
    QStringList faults;
    for (const auto item : scene.shown) {
        const auto text = shownText(item);
        if (const auto match = scriptWord.match(text); match.hasMatch())
            faults.append(QStringLiteral("%1 shows \"%2\" for a value: \"%3\"").arg(describe(item), match.captured(1), text));
    }
    return faults;
}

// The document a rich text is laid out in, laid out to its end (the document lays its
// blocks out only as far as it was asked to); null for other texts.
inline const QTextDocument *richDocument(QQuickText *text)
{
    const auto d = QQuickTextPrivate::get(text);
    if (!d->richText || !d->extra.isAllocated() || !d->extra->doc)
        return nullptr;
    const QTextDocument *document = d->extra->doc;
    document->documentLayout()->documentSize();
    return document;
}

// The layouts a text's lines are set in, each with its letters: a plain or styled text's
// one, a rich text's one per block (whose layout reads its letters off the block).
struct TextLayout
{
    const QTextLayout *layout;
    QString letters;
};

inline QVector<TextLayout> textLayouts(QQuickText *text)
{
    QVector<TextLayout> layouts;
    if (const auto document = richDocument(text)) {
        for (auto block = document->begin(); block.isValid(); block = block.next()) {
            if (block.layout())
                layouts.append({block.layout(), block.text()});
        }
    } else if (!QQuickTextPrivate::get(text)->richText) {
        const auto &layout = QQuickTextPrivate::get(text)->layout;
        layouts.append({&layout, layout.text()});
    }
    return layouts;
}

// Whether a line that ends at `at` of `letters` splits a word or a number: letters or digits
// on both sides ("installi" | "ert"), or a number's mark between digits ("146/" | "23",
// "20," | "3"). A break after a blank, a hyphen, or a soft hyphen (the hyphenation of a word
// wider than its column) is where a reader expects one.
inline bool splitsWord(const QString &letters, int at)
{
    if (at <= 0 || at >= letters.size())
        return false;
    const auto before = letters.at(at - 1);
    const auto after = letters.at(at);
    if (before.isSpace() || after.isSpace() || before == QChar::SoftHyphen)
        return false;
    if (before.isLetterOrNumber() && after.isLetterOrNumber())
        return true;
    const auto numberMark = [](QChar c) { return QStringLiteral(",./:-").contains(c); };
    const auto digitAt = [&letters](int index) { return index >= 0 && index < letters.size() && letters.at(index).isDigit(); };
    return (numberMark(before) && digitAt(at - 2) && after.isDigit()) || (before.isDigit() && numberMark(after) && digitAt(at + 1));
}

// Texts whose lines break inside a word or a number, so that one reads as two ("Renau" above
// "lt", "146/2" above "3").
inline QStringList brokenWords(const Scene &scene)
{
    QStringList faults;
    for (const auto item : scene.shown) {
        const auto text = qobject_cast<QQuickText *>(item);
        if (!text || isMark(item))
            continue;
        for (const auto &[layout, letters] : textLayouts(text)) {
            for (int i = 1; i < layout->lineCount(); ++i) {
                const auto at = layout->lineAt(i).textStart();
                if (!splitsWord(letters, at))
                    continue;
                auto wordStart = at - 1;
                while (wordStart > 0 && !letters.at(wordStart - 1).isSpace())
                    --wordStart;
                auto wordEnd = at;
                while (wordEnd < letters.size() && !letters.at(wordEnd).isSpace())
                    ++wordEnd;
                faults.append(QStringLiteral("%1 breaks \"%2\" across its lines after \"%3\"")
                                      .arg(describe(item), letters.mid(wordStart, wordEnd - wordStart),
                                           letters.mid(wordStart, at - wordStart)));
            }
        }
    }
    return faults;
}

// What a reader gets of a text: its whole text, what of it shows, and how it was cut. A text
// shows its lines that stand in view (at least half of their height inside every clipping
// parent and the window), each with the letters that stand in view, and an ellipsis where
// the text was elided.
struct Reading
{
    QString whole;
    QString shown;
    bool elided = false;
    // Letters of a shown line stand beyond the edge of the view, with no ellipsis to say so.
    bool clipped = false;
    // Lines of the text stand outside the view.
    bool hiddenLines = false;
};

inline QString simplified(QString text)
{
    return text.replace(QChar::LineSeparator, QLatin1Char(' ')).replace(QChar::Nbsp, QLatin1Char(' ')).simplified();
}

// The lines of a text item as its scene graph node draws them, read off its layout.
inline Reading reading(QQuickItem *item)
{
    Reading result;
    result.whole = shownText(item);
    const auto text = qobject_cast<QQuickText *>(item);
    if (!text) {
        result.shown = result.whole;
        return result;
    }
    const auto d = QQuickTextPrivate::get(text);
    const auto document = richDocument(text);
    if (d->richText && !document) {
        result.whole = QTextDocumentFragment::fromHtml(result.whole).toPlainText().trimmed();
        result.shown = result.whole;
        return result;
    }
    if (document)
        result.whole = document->toPlainText().trimmed();
    else if (d->styledText)
        result.whole = d->layout.text().trimmed();
    const auto view = visibleRect(item, item->boundingRect());
    // Where the layout's origin stands in the item: the laid-out lines' box is drawn at the
    // item's bounding rectangle.
    const auto itemOrigin = item->boundingRect().topLeft() - d->layedOutTextRect.topLeft();
    QStringList shownLines;
    // A rich text's blocks each lay out their lines apart, at the block's place.
    const auto readLayout = [&](const QTextLayout &layout, const QString &letters, int lines) {
        const auto origin = itemOrigin + layout.position();
        for (int i = 0; i < lines && i < layout.lineCount(); ++i) {
            const auto line = layout.lineAt(i);
            if (line.textLength() <= 0)
                continue;
            const auto natural = line.naturalTextRect().translated(origin);
            const auto scene = item->mapRectToScene(natural);
            const auto inView = scene & view;
            if (inView.height() < 0.5 * scene.height() || inView.width() < 1) {
                result.hiddenLines = true;
                continue;
            }
            // The letters whose middle stands in view.
            int first = line.textStart();
            int end = line.textStart() + line.textLength();
            const auto toScene = [&](int cursor) { return item->mapToScene(QPointF{line.cursorToX(cursor) + origin.x(), natural.center().y()}).x(); };
            while (first < end && toScene(first) + (toScene(first + 1) - toScene(first)) / 2 < view.left())
                ++first;
            while (end > first && toScene(end - 1) + (toScene(end) - toScene(end - 1)) / 2 > view.right())
                --end;
            const auto whole = letters.mid(line.textStart(), line.textLength()).trimmed();
            const auto part = letters.mid(first, end - first).trimmed();
            if (part.size() < whole.size())
                result.clipped = true;
            shownLines.append(part);
        }
    };
    for (const auto &[layout, letters] : textLayouts(text))
        readLayout(*layout, letters, layout->lineCount());
    if (d->elideLayout && d->elideLayout->lineCount() > 0) {
        readLayout(*d->elideLayout, d->elideLayout->text(), d->elideLayout->lineCount());
        result.elided = true;
    }
    result.elided = result.elided || text->truncated();
    result.shown = shownLines.join(QLatin1Char(' ')).trimmed();
    return result;
}

// Texts cut short with an ellipsis, or at their last line, where they stand in the window
// and what they hold whole.
struct CutText
{
    QString description;
    QString whole;
    QPointF middle;
};

inline QVector<CutText> elidedTexts(const Scene &scene)
{
    QVector<CutText> cut;
    for (const auto item : scene.shown) {
        if (item->property("truncated").toBool())
            cut.append({describe(item), reading(item).whole, drawnRect(item).center()});
    }
    return cut;
}

// Whether the window shows `whole` in one text, with nothing of it cut.
inline bool showsWhole(const Scene &scene, const QString &whole)
{
    const auto wanted = simplified(whole);
    return std::any_of(scene.shown.cbegin(), scene.shown.cend(), [&wanted](QQuickItem *item) {
        if (isMark(item) || item->property("truncated").toBool())
            return false;
        const auto read = reading(item);
        return !read.clipped && !read.hiddenLines && simplified(read.shown).contains(wanted);
    });
}

// Texts cut short with an ellipsis that cannot be read whole: a click on one must show its
// whole text (a row unfolding under it), and a second click puts the window back. `settle`
// waits until the window has come to rest after a click.
inline QStringList unreadableCutTexts(QQuickWindow *window, const std::function<void()> &settle)
{
    QStringList faults;
    QSet<QString> tried;
    for (const auto &cut : elidedTexts(Scene{window})) {
        if (tried.contains(cut.whole))
            continue;
        tried.insert(cut.whole);
        if (!WindowTesting::clickTakerAt(window->contentItem(), cut.middle)) {
            faults.append(QStringLiteral("%1 is cut short, and nothing shows it whole").arg(cut.description));
            continue;
        }
        QTest::mouseClick(window, Qt::LeftButton, {}, cut.middle.toPoint());
        settle();
        const auto shown = showsWhole(Scene{window}, cut.whole);
        QTest::mouseClick(window, Qt::LeftButton, {}, cut.middle.toPoint());
        settle();
        if (!shown)
            faults.append(QStringLiteral("%1 is cut short, and a click on it does not show \"%2\" whole")
                                  .arg(cut.description, cut.whole));
    }
    return faults;
}

// Texts that are cut where nothing says so: letters beyond the edge of their view with no
// ellipsis, or lines out of view that no scrolling brings back (a flickable around the
// text scrolls the rest of it into view).
inline QStringList cutTexts(const Scene &scene)
{
    QStringList faults;
    for (const auto item : scene.order) {
        if (!qobject_cast<QQuickText *>(item) || isMark(item) || shownText(item).isEmpty() || isDecoration(item)
            || item->property("color").value<QColor>().alphaF() * effectiveOpacity(item) < 0.02)
            continue;
        // A text wholly out of view (one slid away) is not seen at all; one partly in view is.
        const auto letters = item->mapRectToScene(item->boundingRect());
        const auto view = visibleRect(item, item->boundingRect());
        if (view.width() < 1 || view.height() < 1 || view.adjusted(-0.5, -0.5, 0.5, 0.5).contains(letters))
            continue;
        const auto read = reading(item);
        if (read.clipped && !read.elided) {
            faults.append(QStringLiteral("%1 is cut at the edge of its view, reading \"%2\"").arg(describe(item), read.shown));
            continue;
        }
        if (!read.hiddenLines && read.shown == read.whole)
            continue;
        bool scrolls = false;
        for (auto ancestor = item->parentItem(); ancestor && !scrolls; ancestor = ancestor->parentItem())
            scrolls = ancestor->inherits("QQuickFlickable");
        if (!scrolls)
            faults.append(QStringLiteral("%1 shows only part of its lines, reading \"%2\"").arg(describe(item), read.shown));
    }
    return faults;
}

// Texts typed into a field that run out of it: drawn past the field's own edges over what
// stands beside it (the row's label, its status mark), where the field neither clips nor
// scrolls them.
inline QStringList overflowingInputs(const Scene &scene)
{
    QStringList faults;
    for (const auto item : scene.shown) {
        if (!item->inherits("QQuickTextInput") && !item->inherits("QQuickTextEdit"))
            continue;
        const auto field = visibleRect(item, QRectF{0, 0, item->width(), item->height()});
        if (!field.adjusted(-1, -1, 1, 1).contains(drawnRect(item)))
            faults.append(QStringLiteral("%1 runs out of its field").arg(describe(item)));
    }
    return faults;
}

// Different texts that read the same once cut: two safety monitors' stops elided to one
// beginning, or one dropping the letter that tells them apart at the edge of its view.
inline QStringList indistinctTexts(const Scene &scene)
{
    QHash<QString, QStringList> wholesByShown;
    for (const auto item : scene.shown) {
        if (isMark(item))
            continue;
        const auto read = reading(item);
        const auto shown = simplified(read.shown);
        const auto whole = simplified(read.whole);
        if (shown.isEmpty())
            continue;
        auto &wholes = wholesByShown[shown];
        if (!wholes.contains(whole))
            wholes.append(whole);
    }
    QStringList faults;
    for (auto it = wholesByShown.cbegin(); it != wholesByShown.cend(); ++it) {
        if (it.value().size() < 2)
            continue;
        QStringList quoted;
        for (const auto &whole : it.value())
            quoted.append(QLatin1Char('"') + whole + QLatin1Char('"'));
        faults.append(QStringLiteral("%1 read the same: \"%2\"").arg(quoted.join(QStringLiteral(" and ")), it.key()));
    }
    faults.sort();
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
// draws less than half of itself over the text (a faint indicator) does not hide it. Some
// covers are the window's design and no fault, but leave the text's ground to another item
// all the same: a scroll view's fade over the content it says goes on, an open popup over
// what lies beside the editor it serves. The text is read where it scrolls to, or once the
// popup has gone.
struct Cover
{
    const QQuickItem *item;
    // Empty for a cover by design.
    QString fault;
};

// The flickable around the item that scrolls its content, or null.
inline QQuickItem *scrollView(const QQuickItem *item)
{
    for (auto ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (ancestor->inherits("QQuickFlickable") && ancestor->property("interactive").toBool()
            && (ancestor->property("contentHeight").toReal() > ancestor->height() + 0.5
                || ancestor->property("contentWidth").toReal() > ancestor->width() + 0.5))
            return ancestor;
    }
    return nullptr;
}

// An item of the scroll view's own that lies over its content (a fade at its end that says
// there is more, its scroll indicator): what it covers scrolls into view.
inline bool overlaysItsScrollView(const QQuickItem *item, const QQuickItem *above)
{
    const auto view = scrollView(item);
    return view && view->parentItem() && view->parentItem()->isAncestorOf(above) && !view->isAncestorOf(above);
}

// A popup that an editor opens beside itself, and that a click anywhere closes: it lies over
// its neighbours for a while by design.
inline bool isPopupRoot(const QQuickItem *item)
{
    return QString::fromLatin1(item->metaObject()->className()).section(QLatin1Char('_'), 0, 0)
            == QLatin1String("VehicleParameterInfo");
}

inline bool inPopup(const QQuickItem *item)
{
    for (auto current = item; current; current = current->parentItem()) {
        if (isPopupRoot(current))
            return true;
    }
    return false;
}

inline QVector<Cover> coveredTexts(const Scene &scene)
{
    constexpr int ControlDepth = 3;
    const auto &order = scene.order;
    QVector<QRectF> rects;
    QVector<double> alphas;
    rects.reserve(order.size());
    alphas.reserve(order.size());
    for (const auto item : std::as_const(order)) {
        alphas.append(coverAlpha(item));
        rects.append(alphas.constLast() < 0.5 ? QRectF{} : drawnRect(item));
    }
    QVector<Cover> covers;
    for (const auto item : scene.shown) {
        const auto rect = drawnRect(item);
        bool designed = false;
        bool fault = false;
        for (auto index = order.indexOf(item) + 1; index < order.size() && !fault; ++index) {
            if (alphas.at(index) < 0.5)
                continue;
            const auto overlap = rect & rects.at(index);
            const auto above = order.at(index);
            if (overlap.width() < 2 || overlap.height() < 2 || item->isAncestorOf(above)
                || levelsToCommonAncestor(item, above) < ControlDepth)
                continue;
            if ((overlaysItsScrollView(item, above) || (inPopup(above) && !inPopup(item)))) {
                designed = true;
                continue;
            }
            covers.append({item, QStringLiteral("%1 lies under %2").arg(describe(item), describe(above))});
            fault = true;
        }
        if (designed && !fault)
            covers.append(Cover{item, QString{}});
    }
    return covers;
}

// The controls a click does not reach: another part of the window lies over them and takes
// it (a panel over a screen's button, even where it draws nothing there; a neighbour's
// wider touch area over a row). The parts of one control meet within a few levels of the
// tree; a layer over the whole of the part both lie in (a dialog's veil, a bar's area that
// takes the keyboard and lets the press through) is that part's own design. With `within`,
// only the controls inside that item are judged.
inline QStringList unreachableControls(const Scene &scene, const QQuickItem *within = nullptr)
{
    constexpr int ControlDepth = 3;
    const auto &order = scene.order;
    const auto window = scene.window;
    const auto sceneRect = [](const QQuickItem *item) { return item->mapRectToScene(QRectF{0, 0, item->width(), item->height()}); };
    QStringList faults;
    for (const auto item : std::as_const(order)) {
        if (!item->inherits("QQuickMouseArea") || !item->isEnabled() || !item->property("enabled").toBool()
            || !(item->acceptedMouseButtons() & Qt::LeftButton) || effectiveOpacity(item) < 0.5 || isDecoration(item)
            || (within && !within->isAncestorOf(item)))
            continue;
        const auto rect = visibleRect(item, QRectF{0, 0, item->width(), item->height()});
        if (rect.width() < 4 || rect.height() < 4)
            continue;
        const auto taker = WindowTesting::clickTakerAt(window->contentItem(), rect.center());
        if (!taker || taker == item || item->isAncestorOf(taker) || (inPopup(taker) && !inPopup(item)))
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

// Scroll views with content out of view that do not say so: no scroll indicator of theirs
// shows (a text hidden below the end of a statement, with nothing telling to scroll).
inline QStringList hiddenContent(const Scene &scene)
{
    const auto &order = scene.order;
    QSet<const QQuickItem *> indicated;
    for (const auto item : std::as_const(order)) {
        const auto flickable = item->property("flickable").value<QQuickItem *>();
        if (flickable && item->width() >= 1 && item->height() >= 1 && effectiveOpacity(item) > 0.2)
            indicated.insert(flickable);
    }
    QStringList faults;
    for (const auto item : std::as_const(order)) {
        if (!item->inherits("QQuickFlickable") || !item->property("interactive").toBool() || indicated.contains(item)
            || visibleRect(item, QRectF{0, 0, item->width(), item->height()}).height() < 8)
            continue;
        const auto hidden = item->property("contentHeight").toReal() - item->height();
        if (hidden <= 1 || item->property("flickableDirection").toInt() == 1 /* horizontal only */)
            continue;
        const auto texts = WindowTesting::findItem(item, [](QQuickItem *child) { return isText(child) && !shownText(child).isEmpty(); });
        faults.append(QStringLiteral("%1 scrolls %2 px of its content out of view and shows no scroll indicator")
                              .arg(texts ? describe(texts) : describe(item)).arg(qRound(hidden)));
    }
    return faults;
}

// Lists with content out of view that a mouse's wheel or the keyboard does not bring to its
// end: notches of the wheel over the list's middle, until it stops moving, must reach the end
// of what it scrolls (down, or sideways where it scrolls only sideways); and so must End with
// the focus in it, or, in a form that follows the focus, Tab from its first field to its last.
// Each list is put back as it was: its place, its current row and the focus. `settle` waits
// until the window has come to rest. Lists inside `except` are left alone, and a list named in
// `tried` (by its place and the window's size) is not tried again: what eats a wheel or a key
// is the screen's build, not its content.
inline QStringList unscrollableLists(QQuickWindow *window, const std::function<void()> &settle,
                                     const QQuickItem *except = nullptr, QSet<QString> *tried = nullptr)
{
    QVector<QPointer<QQuickItem>> lists;
    {
        const Scene scene{window};
        for (const auto item : std::as_const(scene.order)) {
            if (!item->inherits("QQuickFlickable") || !item->property("interactive").toBool() || !item->isEnabled()
                || effectiveOpacity(item) < 0.2 || (except && except->isAncestorOf(item)))
                continue;
            const auto seen = visibleRect(item, QRectF{0, 0, item->width(), item->height()});
            if (seen.width() < 8 || seen.height() < 8)
                continue;
            const auto direction = item->property("flickableDirection").toInt();
            const auto down = direction != 1 /* sideways only */ && item->property("contentHeight").toReal() - item->height() > 1;
            const auto sideways = direction == 1 && item->property("contentWidth").toReal() - item->width() > 1;
            const auto key = QStringLiteral("%1@%2x%3").arg(describe(item)).arg(window->width()).arg(window->height());
            if ((down || sideways) && !(tried && tried->contains(key))) {
                lists.append(item);
                if (tried)
                    tried->insert(key);
            }
        }
    }
    QStringList faults;
    for (const auto &list : std::as_const(lists)) {
        if (!list || !list->isVisible())
            continue;
        const bool down = list->property("flickableDirection").toInt() != 1;
        const char *position = down ? "contentY" : "contentX";
        const auto origin = list->property(down ? "originY" : "originX").toReal();
        const auto end = [&list, down, origin] {
            return origin + (down ? list->property("contentHeight").toReal() - list->height()
                                  : list->property("contentWidth").toReal() - list->width());
        };
        const auto at = [&list, position] { return list->property(position).toReal(); };
        const auto start = at();
        const auto current = list->property("currentIndex");
        const QPointer<QQuickItem> focused = window->activeFocusItem();
        const auto texts = WindowTesting::findItem(list, [](QQuickItem *child) { return isText(child) && !shownText(child).isEmpty(); });
        const auto name = texts ? describe(texts) : describe(list);
        const auto hidden = qRound(end() - origin);

        // The wheel, over the middle of what is seen of the list, a few notches at a time.
        const auto middle = visibleRect(list, QRectF{0, 0, list->width(), list->height()}).center();
        list->setProperty(position, origin);
        settle();
        for (int round = 0; round < 100 && list && at() < end() - 1; ++round) {
            const auto before = at();
            for (int notch = 0; notch < 5 && list; ++notch) {
                QWheelEvent wheel{middle, QPointF{window->mapToGlobal(middle.toPoint())}, QPoint{}, QPoint{0, -120},
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false};
                // As a hand turns it: notches some 20 ms apart, each with its time, as the
                // window system's carry it; a view reads a notch by the time since the last.
                QElapsedTimer now;
                now.start();
                wheel.setTimestamp(ulong(now.msecsSinceReference()));
                QGuiApplication::sendEvent(window, &wheel);
                QTest::qWait(20);
            }
            settle();
            if (!list || at() <= before + 0.5)
                break;
        }
        if (!list)
            continue;
        if (at() < end() - 1)
            faults.append(QStringLiteral("%1 scrolls %2 px out of view, and the wheel over it stops %3 px short of the end")
                                  .arg(name)
                                  .arg(hidden)
                                  .arg(qRound(end() - at())));

        // The keyboard: End, with the focus in the list.
        list->setProperty(position, origin);
        list->forceActiveFocus();
        settle();
        QTest::keyClick(window, Qt::Key_End);
        settle();
        if (!list)
            continue;
        auto furthest = at();
        // A form follows the focus instead: Tab from its first field on, while the focus stays
        // in it.
        const auto first = furthest < end() - 1 ? WindowTesting::findItem(list, [](QQuickItem *child) {
            return (child->activeFocusOnTab() || (child->flags() & QQuickItem::ItemAcceptsInputMethod))
                    && child->isEnabled() && effectiveOpacity(child) > 0.2;
        })
                                                : nullptr;
        if (first) {
            list->setProperty(position, origin);
            first->forceActiveFocus(Qt::TabFocusReason);
            settle();
            for (int press = 0; press < 40 && list && furthest < end() - 1; ++press) {
                furthest = std::max(furthest, at());
                const auto focus = window->activeFocusItem();
                if (!focus || !list->isAncestorOf(focus))
                    break;
                QTest::keyClick(window, Qt::Key_Tab);
                settle();
            }
            if (list)
                furthest = std::max(furthest, at());
        }
        if (!list)
            continue;
        if (furthest < end() - 1)
            faults.append(QStringLiteral("%1 scrolls %2 px out of view, and the keyboard (End with the focus in it%3) stops "
                                         "%4 px short of the end")
                                  .arg(name)
                                  .arg(hidden)
                                  .arg(first ? QStringLiteral(", Tab through its fields") : QString{})
                                  .arg(qRound(end() - furthest)));

        list->setProperty(position, start);
        if (current.isValid())
            list->setProperty("currentIndex", current);
        if (focused)
            focused->forceActiveFocus();
        else
            list->setFocus(false);
        settle();
    }
    return faults;
}

// Every check over the window as drawn in `frame`: one line per fault, none when it reads.
inline QStringList audit(QQuickWindow *window, const QImage &frame)
{
    const Scene scene{window};
    const auto covered = coveredTexts(scene);
    QStringList faults = unreachableControls(scene);
    for (const auto &cover : covered) {
        if (!cover.fault.isEmpty())
            faults.append(cover.fault);
    }
    faults += scriptValueTexts(scene);
    faults += cutTexts(scene);
    faults += brokenWords(scene);
    faults += overflowingInputs(scene);
    faults += indistinctTexts(scene);
    faults += hiddenContent(scene);
    faults += contrastFaults(scene, frame, [&covered](const QQuickItem *item) {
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
        // A list longer than the bar (a small window) scrolls, and shows that it does.
        const auto scrolls = list->property("contentHeight").toReal() > list->height() + 0.5;
        if (list->isAncestorOf(entry) && !view.adjusted(-0.5, -0.5, 0.5, 0.5).contains(place)) {
            if (scrolls)
                continue;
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
