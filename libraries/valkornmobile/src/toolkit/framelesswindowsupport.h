#pragma once

#include "valkornmobile_global.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QWindow>

namespace ValkornMobile {

// Gives a window that draws its own title area and window buttons back what the system
// frame provided: resizing at the edges and corners and dragging by a title-bar area
// that QML declares. The window system moves and resizes the window where it can (and
// snaps it, as it does for framed windows); without a window manager that offers this,
// the object moves and resizes the window itself, following the mouse. GUI thread only.
class VALKORNMOBILE_EXPORT FramelessWindowSupport : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isActive READ isActive NOTIFY isActiveChanged)
    Q_PROPERTY(QWindow *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QRectF titleBarArea READ titleBarArea WRITE setTitleBarArea NOTIFY titleBarAreaChanged)

public:
    // A bit per edge; corners combine two edges.
    enum FrameRegion {
        None = 0,
        TopEdge = 1,
        LeftEdge = 2,
        RightEdge = 4,
        BottomEdge = 8,
        TopLeftCorner = TopEdge | LeftEdge,
        TopRightCorner = TopEdge | RightEdge,
        BottomLeftCorner = BottomEdge | LeftEdge,
        BottomRightCorner = BottomEdge | RightEdge,
    };
    Q_ENUM(FrameRegion)

    // What a point of the window is, with the numbers desktop window systems use for it.
    enum HitCode {
        Nowhere = 0,
        Client = 1,
        Caption = 2,
        Left = 10,
        Right = 11,
        Top = 12,
        TopLeft = 13,
        TopRight = 14,
        Bottom = 15,
        BottomLeft = 16,
        BottomRight = 17,
    };
    Q_ENUM(HitCode)

    static constexpr int ResizeBorder = 8;

    explicit FramelessWindowSupport(QObject *parent = nullptr);

    bool isActive() const { return m_isActive; }
    QWindow *target() const { return m_target; }
    void setTarget(QWindow *target);
    QRectF titleBarArea() const { return m_titleBarArea; }
    void setTitleBarArea(const QRectF &titleBarArea);

    // The resize border a window-relative position lies in; none for a maximised window.
    static FrameRegion frameRegion(QPoint position, QSize windowSize, bool maximized);
    static HitCode hitTest(QPoint position, QSize windowSize, bool maximized, const QRectF &titleBarArea);
    static Qt::Edges edges(FrameRegion region);
    static Qt::CursorShape cursorShape(FrameRegion region);

signals:
    void isActiveChanged(bool isActive);
    void targetChanged(QWindow *target);
    void titleBarAreaChanged(const QRectF &titleBarArea);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateWindowStyle();
    void updateTargetCursor(FrameRegion region);
    bool isTargetMaximized() const;
    bool press(const QPoint &position, const QPoint &globalPosition);
    void follow(const QPoint &globalPosition);
    void setActive(bool active);

    QPointer<QWindow> m_target;
    WId m_targetId = 0;
    QRectF m_titleBarArea;
    // The mouse-driven move (region None) or resize, from the press on.
    FrameRegion m_activeRegion = None;
    bool m_isActive = false;
    QPoint m_pressPosition;
    QRect m_startGeometry;
};

} // namespace ValkornMobile
