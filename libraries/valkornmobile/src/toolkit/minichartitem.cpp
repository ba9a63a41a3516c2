#include "minichartitem.h"

namespace ValkornMobile {

MiniChartItem::MiniChartItem(QQuickItem *parent)
    : QQuickItem{parent}
{}

} // namespace ValkornMobile
