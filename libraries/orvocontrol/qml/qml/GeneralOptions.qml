import QtQml 2.15
import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

// The identification of the body that every unit keeps. Orvo3 units pad the texts with
// NUL and take two characters more for the equipment id.
ParameterGroup {
    title: _(qsTr("General Options"))

    TextParameter {
        title: _(qsTr("Equipment Id"))
        description: _(qsTr("Unique identification number of this VALKORN equipment as found in the vehicle papers."))
        requiredRoles: ProfileService.ExpertRole
        readingId: EntryId.ConfigGetEquipmentId
        writingId: EntryId.ConfigSetEquipmentId
        fillCharacter: orvo3Connected ? "\u0000" : " "
        maximumLength: orvo3Connected ? 16 : 14
    }

    TextParameter {
        title: _(qsTr("License Plate"))
        description: _(qsTr("Owner-assigned identification of this vehicle. The vehicle's license plate number is a reasonable choice."))
        requiredRoles: ProfileService.DriverRole
        readingId: EntryId.ConfigGetNumberPlate
        writingId: EntryId.ConfigSetNumberPlate
        fillCharacter: orvo3Connected ? "\u0000" : " "
        maximumLength: 12
    }
}
