/*
 * Hands the parent to QQuickItem; the constructor does nothing else.
 */
#include "dummywebview.h"

namespace ValkornCloud {

DummyWebView::DummyWebView(QQuickItem *parent)
    : QQuickItem{parent}
{}

} // namespace ValkornCloud
