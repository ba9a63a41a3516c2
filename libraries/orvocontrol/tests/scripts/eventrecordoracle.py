#!/usr/bin/python3
"""Random raw records of every built-in event, decoded with Python's struct module from the
record layouts of the event database (not from the database file).

Prints a JSON list of cases for the event database's test to compare against:
    {"eventId": n, "data": "hex", "valid": bool, "timestamp": ms, "counter": n,
     "fields": [[name, value], ...], "history": null or {"sourceEventId", "sourceTimestamp",
     "sourceAddress", "sourceEventCounter"}}
"valid" is false for records one byte short or long; "history" is set for history records
whose source event the database defines.
Usage: eventrecordoracle.py SEED COUNT_PER_EVENT
"""
import json
import random
import struct
import sys

# type -> (struct format, byte count); the odd widths are read zero-extended.
TYPES = {
    "uint8": ("B", 1), "int8": ("b", 1), "uint16": ("H", 2), "int16": ("h", 2),
    "uint24": (None, 3), "uint32": ("I", 4), "uint40": (None, 5),
}

# event id -> (timestamp: "ms" 5 bytes, "s" 4 bytes; data fields in order; counter bytes)
EVENTS = {
    0: ("s", [], 0),
    1: ("ms", [("event_ID", "uint16"), ("Timestamp", "uint40"), ("Address", "uint24"), ("Counter", "uint32")], 0),
    2: ("ms", [("LOG_UI", "uint8"), ("U_Kl15", "uint16"), ("U_Kl30", "uint16"), ("I_Kl30", "uint16")], 0),
    3: ("ms", [], 0),
    4: ("ms", [("SKX_Manipulation", "uint8")], 0),
    6: ("ms", [("LOG_Inclination", "uint8"), ("Inclination_Arm", "int16"), ("Inclination_TS", "int16")], 0),
    7: ("ms", [("WMS_Error", "uint8"), ("U_WMS", "uint16")], 0),
    10: ("ms", [("Oil_Pressure_1", "uint16"), ("Oil_Pressure_2", "uint16")], 0),
    17: ("ms", [], 0),
    25: ("ms", [("Timestamp", "uint32")], 4),
    26: ("ms", [], 0),
    29: ("ms", [("EEPROM_Error", "uint8")], 0),
    32: ("ms", [("Watchdog_Task", "uint8")], 0),
    33: ("ms", [("Event_Logger_Error", "uint8"), ("event_ID", "uint16"), ("Error_Counter", "uint16")], 0),
    23: ("ms", [("Static_Flash_write_status", "uint16"), ("Parameter_Index", "uint16")], 0),
    24: ("ms", [("SW_Index", "uint32"), ("SW_Revision", "uint32")], 0),
    36: ("ms", [("Schnellgang_Aufnehmen", "uint16"), ("Schnellgang_Senken", "uint16"),
                ("Inclination_Arm", "int16"), ("Oil_Pressure_1", "uint16"), ("Joystick_X_Auslenkung", "int8")], 0),
    53: ("ms", [("Schnellgang_Aufnehmen", "uint8")], 0),
    54: ("ms", [("Schnellgang_Senken", "uint8")], 0),
    55: ("ms", [("Spannung Wegmesssystem", "uint16")], 0),
}
TIMESTAMP_BYTES = {"ms": 5, "s": 4}


def unsigned(data, offset, width):
    return struct.unpack("<Q", data[offset:offset + width] + bytes(8 - width))[0]


def record_size(event_id):
    stamp, fields, counter = EVENTS[event_id]
    return TIMESTAMP_BYTES[stamp] + sum(TYPES[kind][1] for _, kind in fields) + counter


def in_milliseconds(event_id, raw):
    return raw * 1000 if EVENTS[event_id][0] == "s" else raw


def decode(event_id, data):
    stamp, fields, counter_bytes = EVENTS[event_id]
    offset = TIMESTAMP_BYTES[stamp]
    case = {"timestamp": in_milliseconds(event_id, unsigned(data, 0, offset)), "fields": []}
    for name, kind in fields:
        code, width = TYPES[kind]
        value = unsigned(data, offset, width) if code is None else struct.unpack_from("<" + code, data, offset)[0]
        case["fields"].append([name, value])
        offset += width
    case["counter"] = unsigned(data, offset, counter_bytes) if counter_bytes else 0
    assert offset + counter_bytes == len(data)
    return case


def history(case):
    values = dict(case["fields"])
    source = values["event_ID"]
    if source not in EVENTS:
        return None
    return {"sourceEventId": source, "sourceTimestamp": in_milliseconds(source, values["Timestamp"]),
            "sourceAddress": values["Address"], "sourceEventCounter": values["Counter"]}


def main():
    rng = random.Random(int(sys.argv[1]))
    count = int(sys.argv[2])
    cases = []
    for event_id in sorted(EVENTS):
        size = record_size(event_id)
        for _ in range(count):
            data = bytearray(rng.getrandbits(8) for _ in range(size))
            if event_id == 1 and rng.random() < 0.8:
                # Most history records point at a defined event, as the control unit's do.
                struct.pack_into("<H", data, 5, rng.choice(sorted(EVENTS)))
            data = bytes(data)
            case = {"eventId": event_id, "data": data.hex(), "valid": True}
            case.update(decode(event_id, data))
            case["history"] = history(case) if event_id == 1 else None
            cases.append(case)
        for wrong in (data[:-1], data + bytes([rng.getrandbits(8)])):
            cases.append({"eventId": event_id, "data": wrong.hex(), "valid": False, "history": None})
    json.dump(cases, sys.stdout)


if __name__ == "__main__":
    main()
