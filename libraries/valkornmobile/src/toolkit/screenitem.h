#pragma once

#include "valkornmobile_global.h"

#include <QQuickItem>

namespace ValkornMobile {

// The item one screen (or a group of screens sharing an item) is drawn in. QML registers it
// with the screen navigator under its screen id. Lives in the GUI thread.
class VALKORNMOBILE_EXPORT ScreenItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int screenId READ screenId WRITE setScreenId NOTIFY screenIdChanged)

public:
    enum ScreenId {
        InvalidScreenId = 0,
    };
    Q_ENUM(ScreenId)

    explicit ScreenItem(QQuickItem *parent = nullptr);

    int screenId() const { return m_screenId; }
    void setScreenId(int screenId);

signals:
    void screenIdChanged(int screenId);

private:
    int m_screenId = InvalidScreenId;
};

} // namespace ValkornMobile
