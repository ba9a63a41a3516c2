import QtQml 2.15
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// The learned limits of the inclination sensors and the teaching windows that set them.
SensorGroup {
    // Seconds since 1970; the teaching sensors count down against it.
    property int clockSeconds: Math.floor(Date.now() / 1000)

    name: _(qsTr("Calibration"))
    available: orvo3Connected

    TeachingTimeoutSensor {
        id: teachingTimeoutTelescope
        label: _(qsTr("Calibrating hook arm"))
        topic: TeachableTopic.TelescopeParameters
        now: clockSeconds
        available: orvo3Connected && inclinationArmMounted
    }
    Sensor {
        entryId: EntryId.HlwTsInclinationLow
        available: orvo3Connected && inclinationArmMounted
    }
    Sensor {
        entryId: EntryId.HlwTsInclinationHigh
        available: orvo3Connected && inclinationArmMounted
    }

    Sensor {
        id: underrunProtectionType
        entryId: EntryId.ParameterCommonUfsType
        available: false
    }
    TeachingTimeoutSensor {
        id: teachingTimeoutUnderrunProtection
        label: _(qsTr("Calibrating underrun protection"))
        topic: TeachableTopic.UnderrunProtectionParameters
        now: clockSeconds
        available: orvo3Connected && underrunProtectionType.value > 0
    }
    Sensor {
        id: appState_RsUfsInclinationLow
        entryId: EntryId.HlwUfsInclinationLow
        available: orvo3Connected && underrunProtectionType.value > 0
    }
    Sensor {
        id: appState_RsUfsInclinationHigh
        entryId: EntryId.HlwUfsInclinationHigh
        available: orvo3Connected && underrunProtectionType.value > 0
    }

    // Type 5 is the hydraulic rear wall that measures its position.
    Sensor {
        id: rearWallType
        entryId: EntryId.ParameterTwxRueckwandType
        available: false
    }
    TeachingTimeoutSensor {
        id: teachingTimeoutRearWall
        label: _(qsTr("Calibrating rear wall sensor"))
        topic: TeachableTopic.RearWallParameters
        now: clockSeconds
        available: orvo3Connected && isThreeWayTipperVYQ && rearWallType.value === 5
    }
    Sensor {
        entryId: EntryId.TwxRearWallInclinationLow
        available: orvo3Connected && isThreeWayTipperVYQ && rearWallType.value === 5
    }
    Sensor {
        entryId: EntryId.TwxRearWallInclinationHigh
        available: orvo3Connected && isThreeWayTipperVYQ && rearWallType.value === 5
    }

    property Timer clock: Timer {
        interval: 1000
        repeat: true
        running: teachingTimeoutTelescope.isActive() || teachingTimeoutUnderrunProtection.isActive()
                 || teachingTimeoutRearWall.isActive()
        onTriggered: clockSeconds = Math.floor(Date.now() / 1000)
    }
}
