"""The simulated control unit: answers UDS requests on the diagnostics channel (requests on
0x7E0, answers on 0x7E8) from a table of identifiers, keeps what is written, and serves the
event-logger channels (current: 0x1F071028 -> 0x1F281007, legacy: 0x1F071019 ->
0x1F191007) from a table of replies or, once configured, from its event logger.

Rules change the answer to a request: a negative answer, silence, response-pending answers
before the real one, a fixed reply, a delay, a frame of the answer lost on the way. Each UDS service is one method in SERVICES, so
a new service is one method and one table line.
"""

import eventlogger
import isotp

SESSIONS = (1, 2, 3)
NRC_SERVICE_NOT_SUPPORTED = 0x11
NRC_SUBFUNCTION_NOT_SUPPORTED = 0x12
NRC_INCORRECT_LENGTH = 0x13
NRC_REQUEST_OUT_OF_RANGE = 0x31
NRC_RESPONSE_PENDING = 0x78
PARAMETER_SET = 0x1050
PARAMETER_BLOCK_BASE = 0x1010
# A trouble-code record of the read answer: active, module, the 3-byte code, count.
DTC_RECORD_SIZE = 6
DTC_CODE_OFFSET = 2
ALL_DTC_GROUPS = b"\xff\xff\xff"

EVENT_LOGGER_CHANNELS = {
    "current": (0x1F071028, 0x1F281007),
    "legacy": (0x1F071019, 0x1F191007),
}


class NegativeAnswer(Exception):
    def __init__(self, code):
        super().__init__(code)
        self.code = code


def unit_bytes(text):
    """Table values are hexadecimal, or "pattern:N" for the N bytes 0, 1, 2, ..."""
    if text.startswith("pattern:"):
        return bytes(i & 0xFF for i in range(int(text.split(":", 1)[1])))
    return bytes.fromhex(text)


class Ecu:
    def __init__(self, link, unit, events, flow):
        self.link = link
        self.events = events
        self.dids = {int(key, 0): unit_bytes(value) for key, value in unit.get("dids", {}).items()}
        self.dtcs = unit_bytes(unit.get("dtcs", ""))
        self.refusals = {int(key, 0): int(code) for key, code in unit.get("refuse", {}).items()}
        self.readbacks = {int(key, 0): int(value, 0) for key, value in unit.get("readback", {}).items()}
        self.parameter_rejections = {}
        self.session = 1
        self.rules = []
        self.event_logger_replies = []
        self.event_logger = eventlogger.EventLogger(events)
        self.event_logger_configured = False
        self.scheduled = []
        self.now = 0.0
        self.diagnostics = isotp.Channel("diagnostics", link, 0x7E0, 0x7E8, False,
                                         self.on_request, events, flow)
        self.channels = {0x7E0: self.diagnostics}
        for name, (rx_id, tx_id) in EVENT_LOGGER_CHANNELS.items():
            self.channels[rx_id] = isotp.Channel(
                name, link, rx_id, tx_id, True,
                lambda payload, name=name: self.on_event_logger_request(name, payload), events, flow)

    # Scripting ----------------------------------------------------------------------

    def add_rule(self, rule):
        self.rules.append(dict(rule))

    def add_event_logger_reply(self, channel, match, reply):
        self.event_logger_replies.append((channel, bytes(match), bytes(reply)))

    def later(self, delay, action):
        self.scheduled.append((self.now + delay, action))

    # Frames and time ----------------------------------------------------------------

    def on_frame(self, can_id, extended, data, now):
        self.now = now
        channel = self.channels.get(can_id)
        if channel and len(data) == 8 and extended == (can_id > 0x7FF):
            channel.on_frame(data, now)

    def tick(self, now):
        self.now = now
        due = [entry for entry in self.scheduled if entry[0] <= now]
        self.scheduled = [entry for entry in self.scheduled if entry[0] > now]
        for _, action in due:
            action()
        for channel in self.channels.values():
            channel.tick(now)

    # UDS ----------------------------------------------------------------------------

    def answer(self, payload, drop=None):
        self.events("uds-response", data=payload.hex())
        self.diagnostics.send(payload, drop)

    def _matching_rule(self, request):
        for rule in self.rules:
            if rule.get("service") != request[0]:
                continue
            if "did" in rule and (len(request) < 3 or int.from_bytes(request[1:3], "big") != rule["did"]):
                continue
            if "prefix" in rule and not request.startswith(bytes.fromhex(rule["prefix"])):
                continue
            if "times" in rule:
                rule["times"] -= 1
                if rule["times"] <= 0:
                    self.rules.remove(rule)
            return rule
        return None

    def normal_answer(self, request):
        handler = SERVICES.get(request[0])
        try:
            if handler is None:
                raise NegativeAnswer(NRC_SERVICE_NOT_SUPPORTED)
            return bytes([request[0] + 0x40]) + handler(self, request)
        except NegativeAnswer as negative:
            return bytes([0x7F, request[0], negative.code])

    def on_request(self, request):
        self.events("uds-request", data=request.hex())
        rule = self._matching_rule(request)
        action = rule.get("action") if rule else None
        if action == "silence":
            return
        if action == "nrc":
            self.answer(bytes([0x7F, request[0], rule["nrc"]]))
        elif action == "reply":
            self.answer(bytes.fromhex(rule["data"]))
        elif action == "drop-frame":
            self.answer(self.normal_answer(request), rule.get("frame", 1))
        elif action == "delay":
            self.later(rule.get("delay_ms", 0) / 1000.0, lambda: self.answer(self.normal_answer(request)))
        elif action == "pending":
            interval = rule.get("interval_ms", 1000) / 1000.0
            count = rule.get("count", 1)
            for index in range(count):
                self.later(interval * index,
                           lambda: self.answer(bytes([0x7F, request[0], NRC_RESPONSE_PENDING])))
            self.later(interval * count, lambda: self.answer(self.normal_answer(request)))
        else:
            self.answer(self.normal_answer(request))

    def session_control(self, request):
        if len(request) != 2:
            raise NegativeAnswer(NRC_INCORRECT_LENGTH)
        if request[1] not in SESSIONS:
            raise NegativeAnswer(NRC_SUBFUNCTION_NOT_SUPPORTED)
        self.session = request[1]
        return bytes([request[1], 0x00, 0x32, 0x01, 0xF4])

    def ecu_reset(self, request):
        self.session = 1
        return bytes(request[1:2])

    def clear_diagnostic_information(self, request):
        if len(request) != 4:
            raise NegativeAnswer(NRC_INCORRECT_LENGTH)
        group = bytes(request[1:4])
        kept = [] if group == ALL_DTC_GROUPS else [record for record in self.dtc_records()
                                                     if record[DTC_CODE_OFFSET:DTC_CODE_OFFSET + 3] != group]
        self.dtcs = b"".join(kept)
        self.events("dtc-cleared", group=group.hex(), remaining=len(kept))
        return b""

    def dtc_records(self):
        return [self.dtcs[i:i + DTC_RECORD_SIZE] for i in range(0, len(self.dtcs), DTC_RECORD_SIZE)]

    @staticmethod
    def dtc_code(error):
        # Three bytes, high byte first; the codes of the system are 16 bits wide.
        return error.to_bytes(3, "big")

    def set_dtc(self, module, error, active, count):
        """Replaces the record of that module and code, or adds one at the end."""
        if not 0 <= module <= 0xFF or not 0 <= error <= 0xFFFF or not 0 <= count <= 0xFF:
            self.events("error", message="set-dtc: module, error or count out of range")
            return
        record = bytes([1 if active else 0, module]) + self.dtc_code(error) + bytes([count])
        records = self.dtc_records()
        for index, existing in enumerate(records):
            if existing[1] == module and existing[DTC_CODE_OFFSET:DTC_CODE_OFFSET + 3] == self.dtc_code(error):
                records[index] = record
                break
        else:
            records.append(record)
        self.dtcs = b"".join(records)

    def remove_dtc(self, module, error):
        code = self.dtc_code(error) if 0 <= error <= 0xFFFF else None
        self.dtcs = b"".join(record for record in self.dtc_records()
                             if record[1] != module or record[DTC_CODE_OFFSET:DTC_CODE_OFFSET + 3] != code)

    def read_dtc_information(self, request):
        if len(request) < 3:
            raise NegativeAnswer(NRC_INCORRECT_LENGTH)
        return bytes(request[1:3]) + self.dtcs

    def read_data_by_identifier(self, request):
        if len(request) != 3:
            raise NegativeAnswer(NRC_INCORRECT_LENGTH)
        did = int.from_bytes(request[1:3], "big")
        if did in self.refusals:
            raise NegativeAnswer(self.refusals[did])
        if did not in self.dids:
            raise NegativeAnswer(NRC_REQUEST_OUT_OF_RANGE)
        return bytes(request[1:3]) + self.dids[did]

    def write_data_by_identifier(self, request):
        if len(request) < 4:
            raise NegativeAnswer(NRC_INCORRECT_LENGTH)
        did = int.from_bytes(request[1:3], "big")
        data = bytes(request[3:])
        self.dids[did] = data
        self.events("stored", did=did, data=data.hex())
        if did == PARAMETER_SET:
            return self.write_parameter_block(data)
        if did in self.readbacks:
            self.dids[self.readbacks[did]] = data
        return bytes(request[1:3])

    def write_parameter_block(self, data):
        """A parameter block: its number, then its data, which its read answers from now on
        (without the number: a block reads as its 50 words).
        The answer carries a 64-bit mask of the refused parameters, bit n for parameter n+1."""
        if len(data) < 2:
            raise NegativeAnswer(NRC_INCORRECT_LENGTH)
        block = data[0]
        self.dids[PARAMETER_BLOCK_BASE + block] = data[1:]
        mask = 0
        for parameter in self.parameter_rejections.get(block, ()):
            mask |= 1 << (parameter - 1)
        return PARAMETER_SET.to_bytes(2, "big") + mask.to_bytes(8, "little")

    def routine_control(self, request):
        if len(request) < 4:
            raise NegativeAnswer(NRC_INCORRECT_LENGTH)
        return bytes(request[1:4]) + b"\x00"

    def request_download(self, request):
        return bytes([0x20, 0x01, 0x02])

    def transfer_data(self, request):
        return bytes(request[1:2])

    def transfer_exit(self, request):
        return b""

    def tester_present(self, request):
        return b""

    # Event logger -------------------------------------------------------------------

    def on_event_logger_request(self, channel, payload):
        self.events("el-request", channel=channel, data=payload.hex())
        for reply_channel, match, reply in self.event_logger_replies:
            if reply_channel == channel and payload.startswith(match):
                self.events("el-response", channel=channel, length=len(reply))
                self.channels[EVENT_LOGGER_CHANNELS[channel][0]].send(reply)
                return
        if not self.event_logger_configured:
            return
        for reply in self.event_logger.answer(payload) or []:
            self.events("el-response", channel=channel, length=len(reply))
            self.channels[EVENT_LOGGER_CHANNELS[channel][0]].send(reply)


SERVICES = {
    0x10: Ecu.session_control,
    0x11: Ecu.ecu_reset,
    0x14: Ecu.clear_diagnostic_information,
    0x19: Ecu.read_dtc_information,
    0x22: Ecu.read_data_by_identifier,
    0x2E: Ecu.write_data_by_identifier,
    0x31: Ecu.routine_control,
    0x34: Ecu.request_download,
    0x36: Ecu.transfer_data,
    0x37: Ecu.transfer_exit,
    0x3E: Ecu.tester_present,
}
