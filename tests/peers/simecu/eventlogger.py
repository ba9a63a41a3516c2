"""The control unit's event logger, written from its protocol: one byte job id, every reply
job id and job state first, little-endian fields.

  2C                          status: 2C 02 version memory-state cycle-log-mode waiting-jobs
  0E event(2) last-n(2)       the last n entries of an event (0: all), one entry a part:
                              0E state event(2) total(4) index(4) entry; none: 0E 02
  0C event(2)                 every entry of an event, in parts as above
  02 address(3) size(4)       the bytes of the event memory there: 02 02 bytes

Records are laid out by the event database the unit is built with (the product's built-in
one): a time stamp (5 bytes of milliseconds, 4 of seconds, or none), the data fields in
order (flat tuples of whole-byte integers, as the built-in events are), then the event
counter of the definition's length. Faults are one-shot and apply to
the next answer of their kind.
"""

import json
import os
import struct

DATABASE = os.path.join(os.path.dirname(__file__), "..", "..", "..", "configurations", "eventlogger",
                        "FallbackEventDatabase.json")
HISTORY = 1
RUNNING, FINISHED, WRONG_REQUEST = 1, 2, 3
TIMESTAMP_LENGTHS = {"5B_ms": 5, "4B_s": 4, "None": 0}


def little(value, length):
    return (value & ((1 << (8 * length)) - 1)).to_bytes(length, "little")


def field_length(field_type):
    """uint8 ... uint64, int8 ... int64: whole bytes only."""
    digits = field_type.lstrip("uint")
    return int(digits) // 8


class Definitions:
    def __init__(self, path=DATABASE):
        with open(path, encoding="utf-8") as file:
            document = json.load(file)
        self.events = {event["id"]: event for category in document["categories"] for event in category["events"]}

    def record(self, event_id, stamp, fields, counter):
        """The raw record of the event: stamp, fields by name (0 when absent), counter."""
        event = self.events[event_id]
        record = little(stamp, TIMESTAMP_LENGTHS[event.get("timestampType", "5B_ms")])
        for field in event.get("data", {}).get("fields", []):
            record += little(int(fields.get(field["name"], 0)), field_length(field["type"]))
        return record + little(counter, event.get("eventCounterLength", 0))


class EventLogger:
    def __init__(self, events):
        self.events = events
        self.definitions = None
        self.version = 1
        self.entries = {}      # event id -> raw records, oldest first
        self.memory = {}       # address -> raw record
        self.faults = []

    def configure(self, command):
        if self.definitions is None:
            self.definitions = Definitions()
        self.version = int(command.get("version", self.version))
        for item in command.get("history", []):
            record = self.definitions.record(HISTORY, int(item.get("stamp", 0)), {
                "event_ID": item["source"], "Timestamp": item.get("timestamp", 0),
                "Address": item["address"], "Counter": item.get("counter", 0)}, 0)
            self.entries.setdefault(HISTORY, []).append(record)
        for item in command.get("events", []):
            record = self.definitions.record(int(item["id"]), int(item.get("stamp", 0)), item.get("fields", {}),
                                             int(item.get("counter", 0)))
            self.entries.setdefault(int(item["id"]), []).append(record)
            if "address" in item:
                self.memory[int(item["address"])] = record
        for raw in command.get("raw-history", []):
            self.entries.setdefault(HISTORY, []).append(bytes.fromhex(raw))

    def add_fault(self, command):
        self.faults.append(dict(command))

    def take_fault(self, kinds):
        for fault in self.faults:
            if fault["kind"] in kinds:
                self.faults.remove(fault)
                return fault
        return None

    def answer(self, request):
        """The replies to a request, in order; None when this unit has nothing to say."""
        if not request:
            return None
        job = request[0]
        if job == 0x2C and len(request) == 1:
            if self.take_fault({"silence"}):
                return []
            return [bytes([0x2C, FINISHED, self.version & 0xFF, 0, 0, 0])]
        if job == 0x0E and len(request) == 5:
            event_id, last_n = struct.unpack("<HH", request[1:5])
            records = self.entries.get(event_id, [])
            return self.readout(job, event_id, records[-last_n:] if last_n else records)
        if job == 0x0C and len(request) == 3:
            event_id, = struct.unpack("<H", request[1:3])
            return self.readout(job, event_id, self.entries.get(event_id, []))
        if job == 0x02 and len(request) == 8:
            address = int.from_bytes(request[1:4], "little")
            size, = struct.unpack("<I", request[4:8])
            if self.take_fault({"silence"}):
                return []
            data = self.memory.get(address, b"") + bytes(size)
            data = data[:size]
            if self.take_fault({"short-memory"}):
                data = data[:-1]
            return [bytes([0x02, FINISHED]) + data]
        return [bytes([job, WRONG_REQUEST])]

    def readout(self, job, event_id, records):
        if not records:
            return [bytes([job, FINISHED])]
        total = len(records)
        parts = []
        for index, record in enumerate(records):
            state = FINISHED if index + 1 == total else RUNNING
            parts.append(bytes([job, state]) + struct.pack("<HII", event_id, total, index) + record)
        fault = self.take_fault({"drop", "corrupt", "order", "stall", "total"})
        if fault:
            at = int(fault.get("part", 0))
            if fault["kind"] == "drop":
                del parts[at]
            elif fault["kind"] == "corrupt":
                parts[at] = parts[at][:7]
            elif fault["kind"] == "order" and at + 1 < len(parts):
                parts[at], parts[at + 1] = parts[at + 1], parts[at]
            elif fault["kind"] == "stall":
                parts = parts[:at]
            elif fault["kind"] == "total":
                announced = struct.pack("<I", int(fault["total"]) & 0xFFFFFFFF)
                parts = [part[:4] + announced + part[8:] for part in parts[:int(fault.get("parts", len(parts)))]]
            self.events("el-fault", kind=fault["kind"], part=at)
        return parts
