import QtQml 2.15
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// The engine speeds the body asks of the truck while it works.
ParameterGroup {
    property int minimumEngineSpeed: 500
    property int maximumEngineSpeed: 1500

    title: _(qsTr("Engine speed"))

    NumberParameter {
        title: _(qsTr("Extended"))
        readingId: EntryId.ConfigGetEngineSpeedWorkingSpeed
        writingId: EntryId.ConfigSetEngineSpeedWorkingSpeed
        minimumValue: minimumEngineSpeed
        maximumValue: maximumEngineSpeed
        unit: _(qsTr("1/min"))
    }

    NumberParameter {
        title: _(qsTr("Maximum"))
        readingId: EntryId.ConfigGetEngineSpeedMaxWorkingSpeed
        writingId: EntryId.ConfigSetEngineSpeedMaxWorkingSpeed
        minimumValue: minimumEngineSpeed
        maximumValue: maximumEngineSpeed
        unit: _(qsTr("1/min"))
    }
}
