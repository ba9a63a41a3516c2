#pragma once

#include <QLoggingCategory>

namespace OrvoControl {

// The raw-data model and its XML writer log in one category.
const QLoggingCategory &lcRawData();

} // namespace OrvoControl
