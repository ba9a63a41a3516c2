/*
 * Filters the events of one target window so that it can be resized at its border and dragged by a
 * title-bar rectangle. A left press is hit-tested, and the window system is asked first to take
 * over the move or resize. When it declines, the press position and starting geometry are stored,
 * the object turns active, and mouse moves recompute the window's geometry from those two until a
 * button release. Mouse moves without a button held only adjust the cursor. One table ties border
 * regions to hit codes, edges and cursors, which keeps the static helpers consistent with each
 * other.
 */
#include "framelesswindowsupport.h"

#include <QCursor>
#include <QLoggingCategory>
#include <QMouseEvent>

#include <array>

namespace ValkornMobile {

namespace {

// Debug messages of this category are off unless a logging rule enables them, because its
// threshold is info.
Q_LOGGING_CATEGORY(lcFrameless, "valkorn.frameless", QtInfoMsg)

struct RegionInfo
{
    FramelessWindowSupport::FrameRegion region;
    FramelessWindowSupport::HitCode hitCode;
    Qt::Edges edges;
    Qt::CursorShape cursor;
};

using Support = FramelessWindowSupport;
constexpr std::array<RegionInfo, 8> s_regions{{
        {Support::TopEdge, Support::Top, Qt::TopEdge, Qt::SizeVerCursor},
        {Support::LeftEdge, Support::Left, Qt::LeftEdge, Qt::SizeHorCursor},
        {Support::TopLeftCorner, Support::TopLeft, Qt::TopEdge | Qt::LeftEdge, Qt::SizeFDiagCursor},
        {Support::RightEdge, Support::Right, Qt::RightEdge, Qt::SizeHorCursor},
        {Support::TopRightCorner, Support::TopRight, Qt::TopEdge | Qt::RightEdge, Qt::SizeBDiagCursor},
        {Support::BottomEdge, Support::Bottom, Qt::BottomEdge, Qt::SizeVerCursor},
        {Support::BottomLeftCorner, Support::BottomLeft, Qt::BottomEdge | Qt::LeftEdge, Qt::SizeBDiagCursor},
        {Support::BottomRightCorner, Support::BottomRight, Qt::BottomEdge | Qt::RightEdge, Qt::SizeFDiagCursor},
}};

// Null for None, which has no row in the table; callers take that to mean the position is not on
// the border.
const RegionInfo *regionInfo(FramelessWindowSupport::FrameRegion region)
{
    for (const auto &info : s_regions) {
        if (info.region == region)
            return &info;
    }
    return nullptr;
}

} // namespace

FramelessWindowSupport::FramelessWindowSupport(QObject *parent)
    : QObject{parent}
{
    if (const auto window = qobject_cast<QWindow *>(parent))
        setTarget(window);
}

void FramelessWindowSupport::setTarget(QWindow *target)
{
    if (m_target == target)
        return;

    // The filter has to come off while m_target still names the old window.
    if (m_target)
        m_target->removeEventFilter(this);
    // Ends a mouse-driven drag, so the new window is not moved by the old one's press position and
    // geometry.
    setActive(false);
    m_activeRegion = None;
    m_target = target;
    if (m_target)
        m_target->installEventFilter(this);
    emit targetChanged(m_target);
    updateWindowStyle();
}

void FramelessWindowSupport::setTitleBarArea(const QRectF &titleBarArea)
{
    if (m_titleBarArea == titleBarArea)
        return;

    m_titleBarArea = titleBarArea;
    emit titleBarAreaChanged(m_titleBarArea);
}

// Each axis picks at most one edge, so opposite edges never combine. In a 100 by 100 window, x
// from 0 to 7 is left and from 92 on is right; (3, 95) gives LeftEdge | BottomEdge, 2 | 8 = 10,
// the bottom left corner.
FramelessWindowSupport::FrameRegion FramelessWindowSupport::frameRegion(QPoint position, QSize windowSize, bool maximized)
{
    if (maximized)
        return None;

    int region = None;
    if (position.x() < ResizeBorder)
        region |= LeftEdge;
    else if (position.x() >= windowSize.width() - ResizeBorder)
        region |= RightEdge;
    if (position.y() < ResizeBorder)
        region |= TopEdge;
    else if (position.y() >= windowSize.height() - ResizeBorder)
        region |= BottomEdge;
    return FrameRegion(region);
}

// The border is tested before the title bar, so a title bar reaching the top still leaves 8 pixels
// for resizing. With a title bar of 800 by 40 in an 800 by 600 window, (400, 5) is Top, (400, 20)
// Caption and (400, 100) Client; when maximised, (400, 5) is Caption too.
FramelessWindowSupport::HitCode FramelessWindowSupport::hitTest(QPoint position, QSize windowSize, bool maximized,
                                                                const QRectF &titleBarArea)
{
    if (!QRect{QPoint{0, 0}, windowSize}.contains(position))
        return Nowhere;
    if (const auto info = regionInfo(frameRegion(position, windowSize, maximized)))
        return info->hitCode;
    return titleBarArea.contains(position) ? Caption : Client;
}

Qt::Edges FramelessWindowSupport::edges(FrameRegion region)
{
    const auto info = regionInfo(region);
    return info ? info->edges : Qt::Edges{};
}

Qt::CursorShape FramelessWindowSupport::cursorShape(FrameRegion region)
{
    const auto info = regionInfo(region);
    return info ? info->cursor : Qt::ArrowCursor;
}

bool FramelessWindowSupport::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_target)
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto mouse = static_cast<QMouseEvent *>(event);
        // A press that starts a move or resize is swallowed; any other goes on to the window's
        // content.
        return mouse->button() == Qt::LeftButton && press(mouse->pos(), mouse->globalPos());
    }
    case QEvent::MouseMove: {
        const auto mouse = static_cast<QMouseEvent *>(event);
        if (m_isActive) {
            follow(mouse->globalPos());
            return true;
        }
        // With a button held the pointer may be dragging something in the content, so the cursor
        // is left alone.
        if (mouse->buttons() == Qt::NoButton)
            updateTargetCursor(frameRegion(mouse->pos(), m_target->size(), isTargetMaximized()));
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (!m_isActive)
            return false;
        setActive(false);
        return true;
    default:
        return false;
    }
}

// Frameless on every platform; the window manager then leaves the whole window to the program.
void FramelessWindowSupport::updateWindowStyle()
{
    if (!m_target)
        return;

    // Asking for the id creates the native window if there is none yet. The id is remembered so
    // that the flag is applied once per native window.
    const auto handle = m_target->winId();
    if (!handle || handle == m_targetId)
        return;

    m_targetId = handle;
    if (!m_target->flags().testFlag(Qt::FramelessWindowHint))
        m_target->setFlags(m_target->flags() | Qt::FramelessWindowHint);
}

void FramelessWindowSupport::updateTargetCursor(FrameRegion region)
{
    if (region == m_activeRegion || !m_target)
        return;

    m_activeRegion = region;
    if (region == None)
        m_target->unsetCursor();
    else
        m_target->setCursor(cursorShape(region));
}

bool FramelessWindowSupport::isTargetMaximized() const
{
    // Full screen counts as maximised: such a window has no resize border.
    return m_target && (m_target->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

bool FramelessWindowSupport::press(const QPoint &position, const QPoint &globalPosition)
{
    const auto maximized = isTargetMaximized();
    const auto hitCode = hitTest(position, m_target->size(), maximized, m_titleBarArea);
    if (hitCode == Nowhere || hitCode == Client)
        return false;

    const auto region = hitCode == Caption ? None : frameRegion(position, m_target->size(), maximized);
    const auto started = region == None ? m_target->startSystemMove() : m_target->startSystemResize(edges(region));
    if (started)
        return true;

    // Only this fallback makes the object active; a move or resize run by the window system leaves
    // isActive false.
    qCDebug(lcFrameless, "The window system does not move windows; following the mouse");
    m_activeRegion = region;
    m_pressPosition = globalPosition;
    m_startGeometry = m_target->geometry();
    setActive(true);
    return true;
}

// Works from the total distance since the press rather than from step to step, so a window held at
// its minimum size lines up with the pointer again once it comes back.
void FramelessWindowSupport::follow(const QPoint &globalPosition)
{
    const auto delta = globalPosition - m_pressPosition;
    if (m_activeRegion == None) {
        m_target->setPosition(m_startGeometry.topLeft() + delta);
        return;
    }

    // The edges being dragged move; the opposite ones stay, and the window keeps its minimum size.
    auto geometry = m_startGeometry;
    // At least 16 by 16, so that the borders on opposite sides never overlap.
    const auto minimum = m_target->minimumSize().expandedTo({2 * ResizeBorder, 2 * ResizeBorder});
    // QRect's right() is left + width - 1, hence the corrections by one. With left 100, right 299
    // and a minimum width of 50, dragging by 180 gives min(280, 250) = 250, and 250 to 299 is
    // exactly 50 wide.
    if (m_activeRegion & LeftEdge)
        geometry.setLeft(std::min(geometry.left() + delta.x(), geometry.right() + 1 - minimum.width()));
    if (m_activeRegion & RightEdge)
        geometry.setRight(std::max(geometry.right() + delta.x(), geometry.left() - 1 + minimum.width()));
    if (m_activeRegion & TopEdge)
        geometry.setTop(std::min(geometry.top() + delta.y(), geometry.bottom() + 1 - minimum.height()));
    if (m_activeRegion & BottomEdge)
        geometry.setBottom(std::max(geometry.bottom() + delta.y(), geometry.top() - 1 + minimum.height()));
    m_target->setGeometry(geometry);
}

void FramelessWindowSupport::setActive(bool active)
{
    if (m_isActive == active)
        return;

    m_isActive = active;
    emit isActiveChanged(m_isActive);
}

} // namespace ValkornMobile
