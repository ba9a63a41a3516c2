import QtQuick 2.15
import Valkorn.Cloud 1.0
import Valkorn.Mobile 1.0

// The browser view laid over a screen, lifted off it by the toolkit's shadow.
ElevatedItem {
    id: overlay

    readonly property alias available: view.available
    property alias url: view.url

    signal navigateComplete(url url)

    enabled: false

    BrowserView {
        id: view
        anchors.fill: parent
        onNavigateComplete: overlay.navigateComplete(url)
    }
}
