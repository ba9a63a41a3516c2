#pragma once

#include "instructable.h"

namespace OrvoControl {

// One piece of advice that a manual test's answer leads to ("check valve!").
// Threads: created by the QML engine in the GUI thread and used only there.
class ORVOCONTROL_EXPORT Suggestion : public Instructable
{
    Q_OBJECT

public:
    using Instructable::Instructable;
};

} // namespace OrvoControl
