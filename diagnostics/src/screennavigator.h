#pragma once

#include "abstractscreennavigator.h"
#include "service.h"

namespace Diagnostics {

// The program's navigator: who may enter which screen, which item shows a screen, and
// where the back button shows. A process-wide service of the GUI thread; QML reaches it
// only as the attached property Navigator.
class ScreenNavigator : public ValkornMobile::AbstractScreenNavigator, public ValkornMobile::Service<ScreenNavigator>
{
    Q_OBJECT

public:
    // The role flags (of OrvoControl::ProfileService::Role) a screen needs; 0 for everyone.
    static int requiredRoles(int screenId);

    bool backButtonRequired() const override;
    bool accessPermitted(int screenId) const override;
    int mainScreenId(int screenId) const override;

    static ValkornMobile::AbstractScreenNavigator *qmlAttachedProperties(QObject *object);

protected:
    explicit ScreenNavigator(QObject *parent = nullptr);

private:
    friend class ValkornMobile::Service<ScreenNavigator>;
};

} // namespace Diagnostics

QML_DECLARE_TYPEINFO(Diagnostics::ScreenNavigator, QML_HAS_ATTACHED_PROPERTIES)
