/*
 * Exports the symbols while the library is built and imports them elsewhere.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(SYMBOLFONTS_LIBRARY)
#define SYMBOLFONTS_EXPORT Q_DECL_EXPORT
#else
#define SYMBOLFONTS_EXPORT Q_DECL_IMPORT
#endif
