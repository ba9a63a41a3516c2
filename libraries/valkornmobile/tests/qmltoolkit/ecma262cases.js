// Cases of Object.assign and Object.values, run by Node.js with its own functions and by
// the toolkit's test with the script library's: both must describe the same outcomes.

function describe(value) {
    if (value === null || (typeof value !== "object" && typeof value !== "function"))
        return typeof value + ":" + String(value)
    const keys = Object.getOwnPropertyNames(value).map(function (key) { return key })
    const symbols = Object.getOwnPropertySymbols(value)
    const parts = []
    for (const key of keys)
        parts.push(key + "=" + describe(value[key]))
    for (const symbol of symbols)
        parts.push(String(symbol) + "=" + describe(value[symbol]))
    return "{" + parts.join(",") + "}"
}

function attempt(body) {
    try {
        return describe(body())
    } catch (error) {
        return "throws " + error.name
    }
}

function run(assign, values) {
    const results = []
    const tag = Symbol("tag")
    results.push(["plain sources in order", attempt(function () { return assign({a: 1}, {b: 2}, {a: 3}) })])
    results.push(["returns the target", attempt(function () { const t = {}; return [assign(t, {x: 1}) === t] })])
    results.push(["symbol keys", attempt(function () { const s = {}; s[tag] = "sym"; s.k = 1; return assign({}, s) })])
    results.push(["non-enumerable keys stay", attempt(function () {
        const s = {}
        Object.defineProperty(s, "hidden", {value: 1, enumerable: false})
        Object.defineProperty(s, "shown", {value: 2, enumerable: true})
        return assign({}, s)
    })])
    results.push(["non-enumerable symbols stay", attempt(function () {
        const s = {}
        Object.defineProperty(s, tag, {value: 1, enumerable: false})
        return assign({}, s)
    })])
    results.push(["inherited keys stay", attempt(function () { return assign({}, Object.create({inherited: 1})) })])
    results.push(["getters are read once, in order", attempt(function () {
        const log = []
        const s = {get first() { log.push("first"); return 1 }, get second() { log.push("second"); return 2 }}
        const t = assign({}, s)
        return [t, log.join(" "), typeof Object.getOwnPropertyDescriptor(t, "first").get]
    })])
    results.push(["target setters run", attempt(function () {
        const log = []
        const t = {set v(x) { log.push(x) }}
        assign(t, {v: 5}, {v: 6})
        return log
    })])
    results.push(["null and undefined sources", attempt(function () { return assign({a: 1}, null, undefined, {b: 2}) })])
    results.push(["primitive sources", attempt(function () { return assign({}, "ab", 7, true) })])
    results.push(["null target", attempt(function () { return assign(null, {a: 1}) })])
    results.push(["undefined target", attempt(function () { return assign(undefined) })])
    results.push(["number target", attempt(function () { return typeof assign(3, {a: 1}) })])
    results.push(["integer keys first", attempt(function () { return assign({}, {b: 1, 2: "two", a: 2, 1: "one"}) })])
    results.push(["arrays", attempt(function () { return assign([1, 2, 3], [9]) })])
    results.push(["values of own enumerable keys", attempt(function () {
        const s = Object.create({inherited: 1})
        s.b = 2
        s.a = 1
        Object.defineProperty(s, "hidden", {value: 3, enumerable: false})
        s[tag] = 4
        return values(s)
    })])
    results.push(["values of a string", attempt(function () { return values("xy") })])
    results.push(["values of null", attempt(function () { return values(null) })])
    return results
}
