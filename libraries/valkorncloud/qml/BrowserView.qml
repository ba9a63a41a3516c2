import QtQuick 2.15
import QtWebView 1.15
import Valkorn.Mobile 1.0

// A web view for the identity platform's pages. The platform's own web view is not part
// of this system: the placeholder stands in and the view shows a notice instead.
WebView {
    id: view

    readonly property bool available: !view.isDummyWebView
    // The page that asks whether to stay signed in is answered for the user.
    readonly property string kmsiUrl: "https://login.microsoftonline.com/kmsi"

    signal navigateComplete(url url)

    onLoadingChanged: {
        var request = arguments[0]
        if (request.status !== WebView.LoadSucceededStatus)
            return
        view.runJavaScript("document.forms[0] && document.forms[0].action", function (action) {
            if (action === view.kmsiUrl)
                view.runJavaScript("document.forms[0].submit()")
            else
                view.navigateComplete(request.url)
        })
    }

    Rectangle {
        anchors.fill: parent
        visible: !view.available

        Text {
            anchors.fill: parent
            anchors.margins: 16
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            text: qsTr("The embedded web view is not available on this platform.") + TranslationsModel.emptyString
        }
    }
}
