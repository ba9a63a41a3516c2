#pragma once

#include <QtCore/qglobal.h>

#if defined(VALKORNMOBILE_LIBRARY)
#define VALKORNMOBILE_EXPORT Q_DECL_EXPORT
#else
#define VALKORNMOBILE_EXPORT Q_DECL_IMPORT
#endif
