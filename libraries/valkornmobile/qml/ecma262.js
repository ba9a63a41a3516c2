.pragma library

// Object.assign and Object.values as the published ECMAScript defines them, for engines
// that lack them; the functions are exported too, so that they can be checked on any engine.

function assign(target) {
    if (target === null || target === undefined)
        throw new TypeError("Object.assign cannot be called with null or undefined")
    const to = Object(target)
    for (let i = 1; i < arguments.length; ++i) {
        const source = arguments[i]
        if (source === null || source === undefined)
            continue
        const from = Object(source)
        const keys = Object.getOwnPropertyNames(from)
        const symbols = typeof Object.getOwnPropertySymbols === "function" ? Object.getOwnPropertySymbols(from) : []
        for (const key of keys.concat(symbols)) {
            const descriptor = Object.getOwnPropertyDescriptor(from, key)
            if (descriptor !== undefined && descriptor.enumerable)
                to[key] = from[key]
        }
    }
    return to
}

function values(object) {
    if (object === null || object === undefined)
        throw new TypeError("Object.values cannot be called with null or undefined")
    const from = Object(object)
    const result = []
    for (const key of Object.getOwnPropertyNames(from)) {
        const descriptor = Object.getOwnPropertyDescriptor(from, key)
        if (descriptor !== undefined && descriptor.enumerable)
            result.push(from[key])
    }
    return result
}

if (typeof Object.assign !== "function")
    Object.defineProperty(Object, "assign", {value: assign, writable: true, configurable: true})
if (typeof Object.values !== "function")
    Object.defineProperty(Object, "values", {value: function (object) { return values(object) }, writable: true, configurable: true})
