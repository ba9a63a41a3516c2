#pragma once

#include <QLoggingCategory>

// Shared by the service's sources: its web API, caches, read-ahead and definitions.
Q_DECLARE_LOGGING_CATEGORY(lcParameterService)
