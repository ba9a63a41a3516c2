#include "framelesswindowsupport.h"

namespace ValkornMobile {

FramelessWindowSupport::FramelessWindowSupport(QObject *parent)
    : QObject{parent}
{}

} // namespace ValkornMobile
