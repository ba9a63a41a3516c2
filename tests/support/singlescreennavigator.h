#pragma once

// A toolkit window needs a screen navigator; for tests whose window shows one item and no
// screens, this one knows a single screen. Register it before the first window:
// ValkornMobile::AbstractScreenNavigator::registerImplementation<SingleScreenNavigator>().

#include "service.h"
#include "toolkit/abstractscreennavigator.h"

class SingleScreenNavigator : public ValkornMobile::AbstractScreenNavigator,
                              public ValkornMobile::Service<SingleScreenNavigator>
{
public:
    explicit SingleScreenNavigator(QObject *parent = nullptr)
        : AbstractScreenNavigator{{1, {}}, parent}
    {}

    bool backButtonRequired() const override { return false; }
    bool accessPermitted(int) const override { return true; }
    int mainScreenId(int screenId) const override { return screenId; }
};
