#pragma once

#include "valkornmobile_global.h"

#include <QQuickItem>

namespace ValkornMobile {

// The item each screen of a program registers with the screen navigator.
class VALKORNMOBILE_EXPORT ScreenItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit ScreenItem(QQuickItem *parent = nullptr);
};

} // namespace ValkornMobile
