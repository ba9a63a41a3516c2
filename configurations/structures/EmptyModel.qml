import Valkorn.OrvoControl 1.0
import Valkorn.OrvoControl.Protocol 1.0

VehicleModel {
    readonly property bool isEmptyModel: true
    readonly property bool orvo2Connected: DtsClient.diagnosticsProtocol === DiagnosticsProtocol.Orvo2
    readonly property bool orvo3Connected: DtsClient.diagnosticsProtocol === DiagnosticsProtocol.Orvo3

    GeneralOptions {
    }
}
