/*
 * Marks symbols for export inside the library, for import elsewhere.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(ORVOCONTROL_LIBRARY)
#define ORVOCONTROL_EXPORT Q_DECL_EXPORT
#else
#define ORVOCONTROL_EXPORT Q_DECL_IMPORT
#endif
