import QtQml 2.15
import QtQuick 2.15
import Valkorn.Devices 1.0
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0

// The configuration provider that is always there: the structure model and picture of every
// body the program knows, and the names of structures and truck vendors.
VehicleConfigurationProvider {
    id: provider

    // A "|" separates the truck maker from its interface generation.
    readonly property var vendorNames: ({
        "1": _(qsTr("Analog")),
        "2": "Scania",
        "3": "Volvo, Renault|V3",
        "4": "Daimler",
        "5": "MAN",
        "6": "IVECO",
        "7": "DAF",
        "8": "Scania|2017+",
        "9": "Volvo, Renault|V1/V2",
        "10": "DAF|NGD 2022"
    })

    function _(value) {
        return TranslationsModel.emptyString !== "" ? TranslationsModel.emptyString : value
    }

    function structureInfo(id, name) {
        for (let i = 0; i < configurations.length; ++i) {
            if (configurations[i].structureId === id)
                return configurations[i][name]
        }
        return null
    }

    modelBaseUrl: "qrc:///config/structures/"
    imageBaseUrl: "qrc:///assets/fallback/structures/"
    translationUrls: []

    // Vendor, equipment number and firmware do not matter: the structure id alone picks the model.
    modelUrlFunction: function(truckVendor, structureId, equipmentNumber, firmwareVersion) {
        const url = structureInfo(structureId, "modelUrl")
        if (url)
            return url
        console.warn(fallbackLog, "Unsupported structure id, using fallback vehicle model:", structureId)
        return "EmptyModel.qml"
    }
    imageUrlFunction: function(truckVendor, structureId) {
        return structureInfo(structureId, "imageUrl") || ""
    }
    structureNameFunction: function(structureId) {
        return structureInfo(structureId, "displayName") || ""
    }
    vendorNameFunction: function(truckVendor) {
        return vendorNames[String(truckVendor)] || ""
    }

    LoggingCategory {
        id: fallbackLog
        name: "valkorn.config.provider.fallback"
    }

    VehicleConfiguration {
        structureId: DeviceInfo.SkipHandler
        displayName: _(qsTr("Skip Handler"))
        imageUrl: resolvedUrl(provider.imageBaseUrl, "skip-handlers.png")
        modelUrl: resolvedUrl(provider.modelBaseUrl, "SkipHandler.qml")
    }

    VehicleConfiguration {
        structureId: DeviceInfo.RollTipper
        displayName: _(qsTr("HLQ"))
        imageUrl: resolvedUrl(provider.imageBaseUrl, "roll-off-tippers.png")
        modelUrl: resolvedUrl(provider.modelBaseUrl, "RollOffTipper.qml")
    }

    VehicleConfiguration {
        structureId: DeviceInfo.RollTipperFaceLift
        displayName: _(qsTr("HLW / HLZ"))
        imageUrl: resolvedUrl(provider.imageBaseUrl, "roll-off-tippers.png")
        modelUrl: resolvedUrl(provider.modelBaseUrl, "RollOffTipperFacelift.qml")
    }

    VehicleConfiguration {
        structureId: DeviceInfo.Tipper
        displayName: _(qsTr("Tipper"))
        imageUrl: resolvedUrl(provider.imageBaseUrl, "three-way-tippers.png")
        modelUrl: resolvedUrl(provider.modelBaseUrl, "Tipper.qml")
    }

    VehicleConfiguration {
        structureId: DeviceInfo.AsphaltTipper
        displayName: _(qsTr("Asphalt Tipper"))
        imageUrl: resolvedUrl(provider.imageBaseUrl, "asphalt-tipper-bodies.png")
        modelUrl: resolvedUrl(provider.modelBaseUrl, "AsphaltTipper.qml")
    }

    VehicleConfiguration {
        structureId: DeviceInfo.StoneTipper
        displayName: _(qsTr("Rear Tipper"))
        imageUrl: resolvedUrl(provider.imageBaseUrl, "rock-tippers.png")
        modelUrl: resolvedUrl(provider.modelBaseUrl, "Tipper.qml")
    }

    VehicleConfiguration {
        structureId: DeviceInfo.SkipHandlerSKX1216
        displayName: _(qsTr("Skip Handler SKX 12/16"))
        imageUrl: resolvedUrl(provider.imageBaseUrl, "skip-handlers.png")
        modelUrl: resolvedUrl(provider.modelBaseUrl, "SkipHandlerSKX1216.qml")
    }

    VehicleConfiguration {
        structureId: DeviceInfo.SkipHandlerSKX710
        displayName: _(qsTr("Skip Handler SKX 7/10"))
        imageUrl: resolvedUrl(provider.imageBaseUrl, "skip-handlers.png")
        modelUrl: resolvedUrl(provider.modelBaseUrl, "SkipHandlerSKX710.qml")
    }

    VehicleConfiguration {
        structureId: DeviceInfo.SkipHandlerSKX1418
        displayName: _(qsTr("Skip Handler SKX 14/18"))
        imageUrl: resolvedUrl(provider.imageBaseUrl, "skip-handlers.png")
        modelUrl: resolvedUrl(provider.modelBaseUrl, "SkipHandlerSKX1418.qml")
    }

    VehicleConfiguration {
        structureId: DeviceInfo.TipperVYQ
        displayName: _(qsTr("Tipper VYQ"))
        imageUrl: resolvedUrl(provider.imageBaseUrl, "three-way-tippers.png")
        modelUrl: resolvedUrl(provider.modelBaseUrl, "Tipper.qml")
    }

    VehicleConfiguration {
        structureId: DeviceInfo.TipperZNT
        displayName: _(qsTr("Tipper ZNT"))
        imageUrl: resolvedUrl(provider.imageBaseUrl, "three-way-tippers.png")
        modelUrl: resolvedUrl(provider.modelBaseUrl, "Tipper.qml")
    }

    VehicleConfiguration {
        structureId: DeviceInfo.RearTipper
        displayName: _(qsTr("Rear Tipper"))
        imageUrl: resolvedUrl(provider.imageBaseUrl, "three-way-tippers.png")
        modelUrl: resolvedUrl(provider.modelBaseUrl, "Tipper.qml")
    }

    VehicleConfiguration {
        structureId: DeviceInfo.MunicipalEquipment
        displayName: _(qsTr("Municipal Equipment"))
        imageUrl: resolvedUrl(provider.imageBaseUrl, "municipal-equipment.png")
        modelUrl: resolvedUrl(provider.modelBaseUrl, "Municipal.qml")
    }

    VehicleConfiguration {
        structureId: DeviceInfo.UntypedStructure
        displayName: _(qsTr("O.R.V.O. Control without initial configuration"))
        imageUrl: resolvedUrl(provider.imageBaseUrl, "other-bootloader.png")
    }

    VehicleConfiguration {
        structureId: DeviceInfo.BootLoadingControlUnit
        displayName: _(qsTr("O.R.V.O. Control in boot loader mode"))
        imageUrl: resolvedUrl(provider.imageBaseUrl, "other-bootloader.png")
    }

    VehicleConfiguration {
        structureId: DeviceInfo.BootLoadingRemoteControl
        displayName: _(qsTr("O.R.V.O. Remote Control in boot loader mode"))
        imageUrl: resolvedUrl(provider.imageBaseUrl, "other-bootloader.png")
    }

    VehicleConfiguration {
        structureId: DeviceInfo.TimeLockedStructure
        displayName: _(qsTr("O.R.V.O. Control with connection interval expired"))
        imageUrl: resolvedUrl(provider.imageBaseUrl, "other-bootloader.png")
    }

    VehicleConfiguration {
        structureId: DeviceInfo.RemoteControl
        displayName: _(qsTr("O.R.V.O. Remote Control"))
        imageUrl: resolvedUrl(provider.imageBaseUrl, "other-orvocontrol.png")
    }

    VehicleConfiguration {
        structureId: DeviceInfo.CanInterface
        displayName: _(qsTr("CAN Interface"))
        imageUrl: resolvedUrl(provider.imageBaseUrl, "../connectingBT/list_canbus.png")
    }

    VehicleConfiguration {
        structureId: DeviceInfo.SafetyMonitorA
        displayName: _(qsTr("O.R.V.O. safety monitor A"))
        imageUrl: resolvedUrl(provider.imageBaseUrl, "other-safetymonitor-a.png")
    }

    VehicleConfiguration {
        structureId: DeviceInfo.SafetyMonitorB
        displayName: _(qsTr("O.R.V.O. safety monitor B"))
        imageUrl: resolvedUrl(provider.imageBaseUrl, "other-safetymonitor-b.png")
    }
}
