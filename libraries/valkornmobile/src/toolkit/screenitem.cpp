#include "screenitem.h"

namespace ValkornMobile {

ScreenItem::ScreenItem(QQuickItem *parent)
    : QQuickItem{parent}
{
    // Focus moves between screens as a whole; each screen keeps its own focused child.
    setFlag(ItemIsFocusScope);
}

void ScreenItem::setScreenId(int screenId)
{
    if (m_screenId == screenId)
        return;

    m_screenId = screenId;
    emit screenIdChanged(m_screenId);
}

} // namespace ValkornMobile
