#pragma once

#include <QMetaType>
#include <QObject>

namespace Diagnostics {

// The screens of the program; QML sees the values as ScreenId.<name>, the data-update
// history names recorded screens by them.
class ScreenId
{
    Q_GADGET

public:
    enum Value {
        InvalidScreen = 0,
        CanViewerFrames = 1,
        CanViewerSignals = 2,
        DemoModeOptions = 3,
        DiagnosticsChecklist = 4,
        ErrorGuide = 5,
        ErrorGuideFailure = 6,
        ErrorGuideManualTests = 7,
        ErrorGuideSuccess = 8,
        ErrorGuideSuggestions = 9,
        ErrorGuideWithFeature = 10,
        EventLogger = 11,
        FirmwareUpdate = 12,
        Parameters = 13,
        PartnerMap = 14,
        Profile = 15,
        Readings = 16,
        Settings = 17,
        StructureOverview = 18,
        StructureOverviewWithIssue = 19,
        VehicleSelection = 20,
    };
    Q_ENUM(Value)

    static constexpr int First = InvalidScreen;
    static constexpr int Last = VehicleSelection;
};

} // namespace Diagnostics
