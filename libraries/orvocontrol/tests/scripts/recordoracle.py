#!/usr/bin/python3
"""Random record descriptions with bytes, decoded by Python's struct module.

Prints a JSON list of cases for the record decoder's test to compare against:
    {"description": {...}, "data": "hex", "offset": n, "size": n or null,
     "result": value or null, "endOffset": n}
A value is {"kind": "simple", "type", "name", "unit", "value"} with the value as text
(decimal for integers, float.hex() for floating point, "true"/"false"), {"kind":
"struct"|"tuple", "name", "fields": [...]}, or {"kind": "null"} for an untyped field.
Usage: recordoracle.py SEED COUNT
"""
import json
import random
import struct
import sys

# kind -> (struct format, byte count); the odd widths are read zero-extended.
KINDS = {
    "bool": ("?", 1), "int8": ("b", 1), "uint8": ("B", 1), "int16": ("h", 2),
    "uint16": ("H", 2), "uint24": (None, 3), "int32": ("i", 4), "uint32": ("I", 4),
    "float": ("f", 4), "uint40": (None, 5), "uint48": (None, 6), "uint56": (None, 7),
    "int64": ("q", 8), "uint64": ("Q", 8), "double": ("d", 8),
}
NAMES = ["event_ID", "Timestamp", "Address", "Counter", "U_WMS", "Ölstand", "p", ""]
UNITS = ["ms", "mV", "°C", ""]


def random_description(rng, depth):
    roll = rng.random()
    if depth < 3 and roll < 0.2:
        description = {"type": rng.choice(["struct", "tuple"]),
                       "fields": [random_description(rng, depth + 1) for _ in range(rng.randint(0, 5))]}
    elif roll < 0.25:
        description = {}
    else:
        description = {"type": rng.choice(sorted(KINDS))}
        if rng.random() < 0.5:
            description["unit"] = rng.choice(UNITS)
    if rng.random() < 0.8:
        description["name"] = rng.choice(NAMES)
    return description


def layout(description):
    """The struct format of the whole description, odd widths as byte strings."""
    kind = description.get("type")
    if kind is None:
        return ""
    if kind in ("struct", "tuple"):
        return "".join(layout(field) for field in description["fields"])
    code, width = KINDS[kind]
    return code or "%ds" % width


def decode_simple(kind, data, offset):
    code, width = KINDS[kind]
    if code is None:
        value = struct.unpack("<Q", data[offset:offset + width] + bytes(8 - width))[0]
    else:
        value = struct.unpack_from("<" + code, data, offset)[0]
    if kind == "bool":
        return "true" if value else "false"
    if kind in ("float", "double"):
        return value.hex()
    return str(value)


def decode(description, data, offset):
    """(value or None, offset after what was decoded)."""
    kind = description.get("type")
    name = description.get("name", "")
    if kind is None:
        return {"kind": "null"}, offset
    if kind in ("struct", "tuple"):
        fields = []
        for field in description["fields"]:
            value, offset = decode(field, data, offset)
            if value is None:
                return None, offset
            fields.append(value)
        return {"kind": kind, "name": name, "fields": fields}, offset
    width = KINDS[kind][1]
    if offset + width > len(data):
        return None, offset
    value = decode_simple(kind, data, offset)
    return {"kind": "simple", "type": kind, "name": name, "unit": description.get("unit", ""),
            "value": value}, offset + width


def main():
    rng = random.Random(int(sys.argv[1]))
    cases = []
    for _ in range(int(sys.argv[2])):
        description = random_description(rng, 0)
        size = struct.calcsize("<" + layout(description))
        offset = rng.randint(0, 3)
        length = offset + size + rng.randint(0, 3)
        if size and rng.random() < 0.25:
            length = rng.randint(offset, offset + size - 1)
        data = bytes(rng.getrandbits(8) for _ in range(length))
        result, end = decode(description, data, offset)
        cases.append({"description": description, "data": data.hex(), "offset": offset, "size": size,
                      "result": result, "endOffset": end})
    json.dump(cases, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
