import QtQml 2.15
import Valkorn.Mobile 1.0
import Valkorn.OrvoControl 1.0

// The root of every structure file.
VehicleModelBase {
    // Bindings that wrap a translated text in _() depend on this, so they are evaluated
    // again when the interface language changes.
    property string _retranslationTrigger: TranslationsModel.emptyString

    function _(value) {
        return _retranslationTrigger !== "" ? _retranslationTrigger : value
    }

    function asset(path) {
        return AssetProvider.findAssetForPixelDensity(AssetProvider.pixelDensity, _assetPath, path)
    }

    function disableDynamicTranslations() {
        _retranslationTrigger = ""
    }
}
