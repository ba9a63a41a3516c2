/*
 * Decides which screens the user may enter and which show a back button, from one constant table
 * indexed by screen id. Ids arrive as plain int, so each lookup first checks the range with
 * isKnownScreen(). Access compares a row's roles with those of the profile service, and a change
 * of roles is passed on as accessPermittedChanged, so that callers ask again.
 */
#include "screennavigator.h"

#include "screenid.h"

#include "profileservice.h"

#include <QLoggingCategory>

#include <array>
#include <iterator>

namespace Diagnostics {

namespace {

Q_LOGGING_CATEGORY(lcNavigation, "valkorn.navigation")

using Role = OrvoControl::ProfileService::Role;

struct ScreenRow
{
    ScreenId::Value id;
    int requiredRoles; // 0: everyone
    bool backButton;
};

// Indexed by screen id.
constexpr std::array<ScreenRow, ScreenId::Last + 1> Screens{{
        {ScreenId::InvalidScreen, 0, false},
        {ScreenId::CanViewerFrames, Role::ServiceRole, false},
        {ScreenId::CanViewerSignals, Role::ServiceRole, false},
        {ScreenId::DemoModeOptions, 0, true},
        {ScreenId::DiagnosticsChecklist, Role::ServiceRole, true},
        {ScreenId::ErrorGuide, Role::DriverRole, true},
        {ScreenId::ErrorGuideFailure, Role::DriverRole, true},
        {ScreenId::ErrorGuideManualTests, Role::DriverRole, true},
        {ScreenId::ErrorGuideSuccess, Role::DriverRole, true},
        {ScreenId::ErrorGuideSuggestions, Role::DriverRole, true},
        {ScreenId::ErrorGuideWithFeature, Role::DriverRole, true},
        {ScreenId::EventLogger, Role::ServiceRole, false},
        {ScreenId::FirmwareUpdate, Role::ServiceRole, false},
        {ScreenId::Parameters, Role::DriverRole, true},
        {ScreenId::PartnerMap, Role::DriverRole, true},
        {ScreenId::Profile, Role::DriverRole, true},
        {ScreenId::Readings, Role::DriverRole, true},
        {ScreenId::Settings, 0, true},
        {ScreenId::StructureOverview, 0, false},
        {ScreenId::StructureOverviewWithIssue, 0, true},
        {ScreenId::VehicleSelection, 0, false},
}};

// Compares each row's id with its position at compile time. Swapping the rows for 3 and 4, for
// example, stops the build instead of giving two screens each other's rights.
constexpr bool rowsFollowIds()
{
    for (std::size_t i = 0; i < Screens.size(); ++i) {
        if (Screens[i].id != static_cast<int>(i))
            return false;
    }
    return true;
}
// Also catches a forgotten row: the array's size is fixed, so the last entry would be zero-filled
// and hold id 0 instead of 20.
static_assert(rowsFollowIds(), "one row per screen id, in order");

bool isKnownScreen(int screenId)
{
    return screenId >= ScreenId::First && screenId <= ScreenId::Last;
}

} // namespace

// Starts on the vehicle selection, which needs no role and so is open before any profile is known.
ScreenNavigator::ScreenNavigator(QObject *parent)
    : AbstractScreenNavigator{{ScreenId::VehicleSelection, {}}, parent}
{
    // The profile service has to exist by now for changes of roles to be passed on.
    if (const auto profile = OrvoControl::ProfileService::get())
        connect(profile, &OrvoControl::ProfileService::rolesChanged, this, &ScreenNavigator::accessPermittedChanged);
}

// An unknown id gives 0 just like a screen for everyone, so this value alone does not grant
// access; accessPermitted() refuses unknown ids first.
int ScreenNavigator::requiredRoles(int screenId)
{
    return isKnownScreen(screenId) ? Screens[static_cast<std::size_t>(screenId)].requiredRoles : 0;
}

bool ScreenNavigator::backButtonRequired() const
{
    const auto screen = currentScreen();
    // An unknown current screen gets the button; the range check also keeps the index inside the
    // table.
    return !isKnownScreen(screen) || Screens[static_cast<std::size_t>(screen)].backButton;
}

bool ScreenNavigator::accessPermitted(int screenId) const
{
    if (!isKnownScreen(screenId)) {
        qCWarning(lcNavigation).nospace() << "Unknown screen: " << screenId;
        return false;
    }
    const auto required = requiredRoles(screenId);
    // Screens without required roles open even when there is no profile service; the others are
    // refused then.
    if (!required)
        return true;
    const auto profile = OrvoControl::ProfileService::get();
    return profile && profile->hasRoles(OrvoControl::ProfileService::Roles(required));
}

// Maps a variant to the screen it belongs to, 10 to 5 and 19 to 18; any other id, known or not,
// comes back unchanged.
int ScreenNavigator::mainScreenId(int screenId) const
{
    switch (screenId) {
    case ScreenId::ErrorGuideWithFeature:
        return ScreenId::ErrorGuide;
    case ScreenId::StructureOverviewWithIssue:
        return ScreenId::StructureOverview;
    default:
        return screenId;
    }
}

ValkornMobile::AbstractScreenNavigator *ScreenNavigator::qmlAttachedProperties(QObject *object)
{
    Q_UNUSED(object)
    return get(CheckForDestruction);
}

} // namespace Diagnostics

