#pragma once

#include "valkornmobile_global.h"

class QNetworkAccessManager;

namespace ValkornMobile {

// The accessibility switch of a network access manager, which Qt 5.15 keeps only as a
// deprecated interface: the online monitor and the offline mode drive it, and the
// framework's managers answer from their cache alone while it is off. A manager whose
// switch was never set counts as accessible, whatever Qt's bearer management thinks.
VALKORNMOBILE_EXPORT bool isNetworkNotAccessible(const QNetworkAccessManager *manager);
VALKORNMOBILE_EXPORT void setNetworkAccessible(QNetworkAccessManager *manager, bool accessible);

} // namespace ValkornMobile
