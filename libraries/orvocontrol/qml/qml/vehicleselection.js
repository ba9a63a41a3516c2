.pragma library

// What the vehicle selection makes of texts and versions, apart from the screen, so that
// it can be checked without a connection.

// Titles, ids and values of parameters come from definitions downloaded from the cloud;
// in a rich-text dialog they must stay text, never become markup or remote images.
function escapeHtml(text) {
    return String(text === undefined || text === null ? "" : text)
            .replace(/&/g, "&amp;")
            .replace(/</g, "&lt;")
            .replace(/>/g, "&gt;")
            .replace(/"/g, "&quot;")
            .replace(/'/g, "&#39;")
}

// Fills %1…%9 in one pass: an argument that itself holds "%2" stays as it is, which
// chained arg() calls would replace again.
function format(template, args) {
    return String(template).replace(/%([1-9])/g, function (placeholder, digit) {
        const index = parseInt(digit, 10) - 1
        return index < args.length ? String(args[index]) : placeholder
    })
}

// The revision of a firmware text such as "ORVO3.REV.1100.B"; 0 without one.
function firmwareRevision(firmwareVersion) {
    const match = /\.REV\.(\d+)\./.exec(String(firmwareVersion || ""))
    return match ? parseInt(match[1], 10) : 0
}

// `kinds`: {bluetoothProtocols: [...], unknownStructure: 99}. Generation-3 units of the
// first releases report no firmware revision at all.
function hasRecentFirmware(vehicle, latestRevision, kinds) {
    if (!vehicle)
        return true
    const firmwareVersion = vehicle.firmwareVersion ? String(vehicle.firmwareVersion) : ""
    if (firmwareVersion === "") {
        if (kinds.bluetoothProtocols.indexOf(vehicle.transportProtocol) >= 0)
            return true
        if (vehicle.structureId !== undefined && vehicle.structureId < kinds.unknownStructure)
            return false
        return true
    }
    const revision = firmwareRevision(firmwareVersion)
    const latest = latestRevision === undefined || latestRevision === null ? 0 : Number(latestRevision)
    return !(revision > 0 && revision < latest)
}

// `texts`: {header, unknown}; `warn` is told of every id without a parameter.
function rejectedParametersText(parameterIds, parameterById, texts, warn) {
    let html = "<p>" + escapeHtml(texts.header) + "</p><ul>\n"
    for (let i = 0; i < parameterIds.length; ++i) {
        const id = parameterIds[i]
        const parameter = parameterById(id)
        html += "<li>"
        if (parameter) {
            html += format("%1 (%2)", [escapeHtml(parameter.title), escapeHtml(parameter.idStr)])
        } else {
            warn(id)
            html += format(texts.unknown, [Number(id).toString(16).toLowerCase()])
        }
        html += "</li>\n"
    }
    return html + "</ul>\n"
}

// The value as the editor shows it; "undefined" (in italics) for none, quoted unless it
// is a number followed by a dash, as in "4-2".
function displayValue(parameter, value, undefinedText) {
    if (value === undefined || value === null)
        return "<i>" + escapeHtml(undefinedText) + "</i>"
    const text = String(parameter.displayValue(value))
    return /^\d-/.test(text) ? escapeHtml(text) : "\"" + escapeHtml(text) + "\""
}

// `texts`: {intro, verify, changed, unknown, undefinedValue}; `intro` and `verify` are the
// program's own and may carry markup.
function modifiedParametersText(changes, parameterById, texts, warn) {
    let html = format("<p>%1</p><p>%2</p><ul>\n", [texts.intro, texts.verify])
    for (let i = 0; i < changes.length; ++i) {
        const change = changes[i]
        const parameter = parameterById(change.readEntry)
        html += "<li>"
        if (parameter) {
            html += format(texts.changed, [escapeHtml(parameter.title), escapeHtml(parameter.idStr),
                                           displayValue(parameter, change.oldValue, texts.undefinedValue),
                                           displayValue(parameter, change.newValue, texts.undefinedValue)])
        } else {
            warn(change.readEntry)
            html += format(texts.unknown, [Number(change.readEntry).toString(16).toLowerCase()])
        }
        html += "</li>\n"
    }
    return html + "</ul>\n"
}

// "enter this code|as equipment id": the bar breaks the line when the label is narrower
// than the text on one line.
function hintLabel(text, fitsOnOneLine) {
    return String(text).replace("|", fitsOnOneLine ? " " : "\n")
}

// Screen details compared as JSON text, as the navigator hands them around.
function sameDetails(a, b) {
    return JSON.stringify(a || {}) === JSON.stringify(b || {})
}
