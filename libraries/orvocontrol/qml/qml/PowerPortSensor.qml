import QtQml 2.15
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// A power output of the unit: a motor bridge on Orvo2 units, a power port on Orvo3 units.
Sensor {
    property int motorBridgeId: -1
    property int powerPortId: -1
    property int powerPortUsage: PowerPortUsage.BothSides
    property int minimumCurrent: 50
    property int maximumCurrent: 1500
    property bool isAnalog: false
}
