import QtQuick 2.15
import QtTest 1.15
import Valkorn.OrvoControl 1.0

TestCase {
    name: "VehicleParameterService"

    // Calls `start` with a function that collects its results, and checks that exactly
    // one came and that the service is idle again.
    function resultOf(start) {
        var results = []
        start(function (result) { results.push(result) })
        tryVerify(function () { return results.length > 0 }, 15000)
        wait(100)
        compare(results.length, 1, "each result comes once")
        tryCompare(VehicleParameterService, "state", VehicleParameterService.Idle, 5000)
        return results[0]
    }

    function test_currentParameters() {
        var result = resultOf(function (done) { VehicleParameterService.fetchParameters("4711", "", done) })
        compare(result.equipmentId, "4711")
        compare(result.parameters["17826049"].name, "Lock")
        compare(result.parameters["17826049"].data, 1)
    }

    function test_oneSet() {
        var result = resultOf(function (done) { VehicleParameterService.fetchParameters("4711", "S2", done) })
        compare(result.parameters["1053188"].data, 512)
    }

    function test_history() {
        var result = resultOf(function (done) { VehicleParameterService.fetchParameterHistory("4711", done) })
        compare(result.equipmentId, "4711")
        compare(result.history.length, 2)
        compare(result.history[1].id, "S2")
        compare(result.history[1].username, "ben")
    }

    function test_unknownBody() {
        var result = resultOf(function (done) { VehicleParameterService.fetchParameterHistory("9999", done) })
        compare(result.errorCode, VehicleParameterService.AuthorizationError)
        compare(result.errorString, "The parametrizations of the body could not be requested from VALKORN. "
                + "No such VALKORN body found, please verify the equipment id used.")
        compare(result.equipmentId, "9999")
        verify(result.history === undefined)
    }

    SignalSpy {
        id: accepted
        target: VehicleParameterService
        signalName: "parametersAccepted"
    }

    // The write overlay gives no function; a refusal reaches a function given.
    function test_upload() {
        var change = { valueOrigin: 5, readEntry: 0x101103, writeEntry: 0x101103, newValue: 1500 }
        VehicleParameterService.uploadParameters([change])
        accepted.wait(15000)
        compare(accepted.signalArguments[0][0][0].newValue, 1500)

        change.newValue = 70000
        var result = resultOf(function (done) {
            VehicleParameterService.uploadParameters([change], function (text, code, ids) {
                done({ text: text, code: code, ids: ids })
            })
        })
        compare(result.code, VehicleParameterService.ValidationError)
        compare(result.ids, [0x101103])
        compare(ValidationError.ValueTooSmall, 2)
    }

    function test_readAhead() {
        VehicleParameterService.readParametersFromCloud(["4711", "4711"])
        tryVerify(function () {
            var record = VehicleParameterService.prefetchProgress["4711"]
            return record !== undefined && record.isFinished
        }, 15000)
        var record = VehicleParameterService.prefetchProgress["4711"]
        compare(record.total, 2)
        compare(record.finished, 2)
        compare(record.error, PrefetchProgress.NoError)
        tryCompare(VehicleParameterService, "state", VehicleParameterService.Idle, 5000)
        compare(VehicleParameterService.recentlyUsedEquipmentIds(), ["4711"])
        compare(VehicleParameterService.recentlyUsedEquipmentIds("47", 1), ["4711"])
    }

    // The vehicle selection hands over null for no number plate; a refused id still
    // answers, and an id the service does not know is not written.
    function test_identificationAnswers() {
        var refused = []
        verify(!VehicleParameterService.writeIdentification(" EQUIPMENT_ID ", null, function (text, code, ids) {
            refused.push({text: text, code: code})
        }))
        compare(refused.length, 1)
        compare(refused[0].code, VehicleParameterService.InvalidArgumentsError)

        var unknown = resultOf(function (done) {
            verify(VehicleParameterService.writeIdentification("9999", null, function (text, code, ids) {
                done({text: text, code: code, ids: ids})
            }))
        })
        compare(unknown.code, VehicleParameterService.NetworkError)
        compare(unknown.text, "Could not verify this equipment id: The parametrizations of the body could not be requested "
                + "from VALKORN. No such VALKORN body found, please verify the equipment id used.")
        compare(unknown.ids.length, 0)
    }
}
