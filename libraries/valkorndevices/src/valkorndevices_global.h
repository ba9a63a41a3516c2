/*
 * Exports the marked symbols while the library itself is built and imports them elsewhere.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(VALKORNDEVICES_LIBRARY)
#define VALKORNDEVICES_EXPORT Q_DECL_EXPORT
#else
#define VALKORNDEVICES_EXPORT Q_DECL_IMPORT
#endif
