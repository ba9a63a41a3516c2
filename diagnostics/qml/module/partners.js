.pragma library

// What the partner screens make of a partner's category and distance, the same for the map,
// its pins and the partner list.

// By category in lower case: the style's colour of its pins and its caption.
const Categories = {
    "valkorn": {color: "valkornPartnerColor", text: ""},
    "sales, cooperation": {color: "cooperationPartnerColor",
                           text: QT_TRANSLATE_NOOP("PartnerDetails", "VALKORN Cooperation Partner")},
    "cooperationpartner": {color: "cooperationPartnerColor", text: ""},
    "sales": {color: "salesPartnerColor", text: QT_TRANSLATE_NOOP("PartnerDetails", "VALKORN Sales Partner")},
    "service": {color: "servicePartnerColor", text: QT_TRANSLATE_NOOP("PartnerDetails", "VALKORN Service Partner")},
    "servicepartner": {color: "servicePartnerColor", text: QT_TRANSLATE_NOOP("PartnerDetails", "VALKORN Service Partner")},
    "salesandservicepartner": {color: "servicePartnerColor", text: ""}
}

// A category the list may bring one day is shown as a service partner; its user says so.
function isKnown(category) {
    return Categories.hasOwnProperty(String(category || "").toLowerCase())
}

function _entry(category) {
    const key = String(category || "").toLowerCase()
    return Categories.hasOwnProperty(key) ? Categories[key] : Categories["service"]
}

function pinColor(style, category) {
    return style[_entry(category).color]
}

// Untranslated; the caller translates it in the context "PartnerDetails".
function caption(category) {
    return _entry(category).text
}

function isPremium(category) {
    return String(category || "").toLowerCase().indexOf("premium") >= 0
}

function _number(value, decimals) {
    const locale = Qt.locale()
    const text = value.toLocaleString(locale, "f", decimals)
    return locale.groupSeparator ? text.split(locale.groupSeparator).join("") : text
}

// A distance in metres as {format, value}: whole kilometres above 10 km, one decimal above
// 1 km, else whole metres. The format is untranslated, in the context "PartnerMap".
function distance(metres) {
    if (metres > 10000)
        return {format: QT_TRANSLATE_NOOP("PartnerMap", "%1 km"), value: _number(Math.round(metres / 1000), 0)}
    if (metres > 1000)
        return {format: QT_TRANSLATE_NOOP("PartnerMap", "%1 km"), value: _number(metres / 1000, 1)}
    return {format: QT_TRANSLATE_NOOP("PartnerMap", "%1 m"), value: _number(Math.round(metres), 0)}
}
