#pragma once

#include <QLoggingCategory>

namespace OrvoControl {
// The definitions and their model share one category.
Q_DECLARE_LOGGING_CATEGORY(lcStaticParameterModel)
} // namespace OrvoControl
