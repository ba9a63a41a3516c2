#include "screenitem.h"

namespace ValkornMobile {

ScreenItem::ScreenItem(QQuickItem *parent)
    : QQuickItem{parent}
{}

} // namespace ValkornMobile
