"""ISO 15765-2 transport for the simulated control unit: one channel per pair of CAN
identifiers, normal addressing, every frame 8 bytes padded with 0xAA.

Receiving: single frames are delivered at once; a first frame is answered with a flow
control frame (block size and separation time configurable) and the consecutive frames
are collected. Sending: a single frame, or a first frame followed by consecutive frames
paced by the tester's flow control (block size, STmin, wait and overflow).
"""

import collections

PADDING = 0xAA
N_BS = 1.0
N_CR = 1.0


def separation_seconds(value):
    if value <= 0x7F:
        return value / 1000.0
    if 0xF1 <= value <= 0xF9:
        return (value - 0xF0) / 10000.0
    return 0.127


def pad(data):
    return bytes(data) + bytes([PADDING]) * (8 - len(data))


class Channel:
    def __init__(self, name, link, rx_id, tx_id, extended, on_message, events, flow):
        self.name = name
        self.link = link
        self.rx_id = rx_id
        self.tx_id = tx_id
        self.extended = extended
        self.on_message = on_message
        self.events = events
        # {"bs": ..., "stmin": ...}: what we announce when receiving; "n_bs": how long we
        # wait for the tester's flow control when sending
        self.flow = flow
        self.queue = collections.deque()
        self.sending = None
        self.receiving = None

    # Sending ------------------------------------------------------------------------

    def send(self, payload, drop=None):
        """Queues a message; `drop` is the number of a consecutive frame (1 the first) that is lost."""
        self.queue.append((bytes(payload), drop))

    def _frame(self, data):
        self.link.send(self.tx_id, self.extended, pad(data))

    def _start(self, payload, drop, now):
        if len(payload) <= 7:
            self._frame(bytes([len(payload)]) + payload)
            self.events("sent", channel=self.name, length=len(payload))
            return
        self._frame(bytes([0x10 | (len(payload) >> 8), len(payload) & 0xFF]) + payload[:6])
        self.sending = {"payload": payload, "index": 6, "sequence": 0, "state": "wait-fc",
                        "deadline": now + self.flow.get("n_bs", N_BS), "block": 0, "stmin": 0.0, "next": now,
                        "drop": drop, "frame": 0}

    def _send_consecutive(self, now):
        s = self.sending
        s["sequence"] = (s["sequence"] + 1) & 0x0F
        chunk = s["payload"][s["index"]:s["index"] + 7]
        s["index"] += len(chunk)
        s["frame"] += 1
        if s["frame"] == s["drop"]:
            self.events("frame-dropped", channel=self.name, sequence=s["sequence"])
        else:
            self._frame(bytes([0x20 | s["sequence"]]) + chunk)
        if s["index"] >= len(s["payload"]):
            self.events("sent", channel=self.name, length=len(s["payload"]))
            self.sending = None
            return
        s["next"] = now + s["stmin"]
        if s["block_size"]:
            s["block"] += 1
            if s["block"] >= s["block_size"]:
                s["block"] = 0
                s["state"] = "wait-fc"
                s["deadline"] = now + self.flow.get("n_bs", N_BS)

    def _flow_control(self, data, now):
        s = self.sending
        status = data[0] & 0x0F
        self.events("fc-received", channel=self.name, status=status, bs=data[1], stmin=data[2])
        if s is None or s["state"] != "wait-fc":
            return
        if status == 0:
            s.update(state="send-cf", block_size=data[1], block=0,
                     stmin=separation_seconds(data[2]), next=now)
        elif status == 1:
            s["deadline"] = now + self.flow.get("n_bs", N_BS)
        else:
            self.events("transfer-aborted", channel=self.name, reason="overflow",
                        length=len(s["payload"]))
            self.sending = None

    # Receiving ----------------------------------------------------------------------

    def _send_flow_control(self):
        self._frame(bytes([0x30, self.flow["bs"], self.flow["stmin"]]))

    def on_frame(self, data, now):
        if len(data) < 1:
            return
        kind = data[0] >> 4
        if kind == 0:
            length = data[0] & 0x0F
            if 1 <= length <= 7 and len(data) > length:
                self.on_message(bytes(data[1:1 + length]))
        elif kind == 1 and len(data) >= 8:
            length = ((data[0] & 0x0F) << 8) | data[1]
            self.receiving = {"length": length, "data": bytearray(data[2:8]), "sequence": 0,
                              "block": 0, "deadline": now + N_CR}
            self._send_flow_control()
        elif kind == 2 and self.receiving:
            r = self.receiving
            r["sequence"] = (r["sequence"] + 1) & 0x0F
            if (data[0] & 0x0F) != r["sequence"]:
                self.events("isotp-error", channel=self.name, reason="wrong sequence")
                self.receiving = None
                return
            r["data"] += data[1:8]
            r["deadline"] = now + N_CR
            if len(r["data"]) >= r["length"]:
                self.receiving = None
                self.on_message(bytes(r["data"][:r["length"]]))
                return
            r["block"] += 1
            if self.flow["bs"] and r["block"] >= self.flow["bs"]:
                r["block"] = 0
                self._send_flow_control()
        elif kind == 3:
            self._flow_control(data, now)

    # Time ---------------------------------------------------------------------------

    def tick(self, now):
        if self.receiving and now > self.receiving["deadline"]:
            self.events("isotp-error", channel=self.name, reason="N_Cr timeout")
            self.receiving = None
        s = self.sending
        if s and s["state"] == "wait-fc" and now > s["deadline"]:
            self.events("isotp-error", channel=self.name, reason="N_Bs timeout")
            self.sending = None
        elif s and s["state"] == "send-cf" and now >= s["next"]:
            self._send_consecutive(now)
        if self.sending is None and self.queue:
            self._start(*self.queue.popleft(), now)
