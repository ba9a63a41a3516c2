/*
 * Exports the marked symbols while building the library and imports them elsewhere.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(VALKORNCLOUD_LIBRARY)
#define VALKORNCLOUD_EXPORT Q_DECL_EXPORT
#else
#define VALKORNCLOUD_EXPORT Q_DECL_IMPORT
#endif
