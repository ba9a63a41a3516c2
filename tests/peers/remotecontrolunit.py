#!/usr/bin/python3
"""A control unit in remote-control mode on a pseudo-terminal.

Written from the link protocol alone, with checksums from independent code: the Orvo2
frames carry the STM32 CRC unit's CRC-32 (CRC-32/MPEG-2 fed little-endian 32-bit words,
computed with crcmod), the Orvo3 link frames CRC-32/JAMCRC (the inverse of zlib's CRC-32).

Prints {"pty": path} once the terminal is open. Then, one JSON object per line:
- on stdin, what to send as the unit:
    {"cmd": "noise", "data": hex}
    {"cmd": "s1", "main": n, "buttons": n}
    {"cmd": "s2", "data": hex}                       a diagnostics frame; "broken": true leaves out its 'E'
    {"cmd": "s3", "main", "aux", "buttons", "sensors": [1..26], "pto": bool,
                  "flags": [0..31], "currents": [mA, 21 of them]}
    {"cmd": "hdlc", "type": n, "pairing": n, "payload": hex, "badCrc": bool,
                    "noise": hex, "openFlag": bool}     openFlag false shares the previous closing flag
    {"cmd": "answer", "to": "request" | "menu", "frame": one of the frames above, or null}
                                                    answers every request (Orvo2) or menu frame
                                                    (Orvo3) received from then on with that frame
    {"cmd": "quit"}
- on stdout, every frame the other side sent, decoded, with "t" the monotonic time in seconds
  at which it was read:
    {"kind": "request", "crcOk", "sender", "main", "aux", "buttons", "wheel", "marker"}
    {"kind": "hdlc", "crcOk", "lengthOk", "pairing", "type", "payload", and for a safety
     frame "counter", for a menu frame "x", "y", "flags", "version"}
    {"kind": "noise", "data": hex}
"""
import json
import os
import selectors
import struct
import sys
import time
import tty
import zlib

import crcmod

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "simecu"))
from framing import FLAG, escape, unescape  # noqa: E402  (the shared unit's byte stuffing)

mpeg2 = crcmod.mkCrcFun(0x104C11DB7, initCrc=0xFFFFFFFF, rev=False, xorOut=0)


def stm32_crc(data):
    """The STM32 CRC unit reads each 32-bit word little-endian and shifts it in MSB first."""
    return mpeg2(b"".join(data[i:i + 4][::-1] for i in range(0, len(data), 4)))


def jamcrc(data):
    return ~zlib.crc32(data) & 0xFFFFFFFF


def bits(numbers, offset, width):
    value = 0
    for number in numbers:
        value |= 1 << (number - offset)
    return value.to_bytes(width, "little")


def unit_frame(command):
    kind = command["cmd"]
    if kind == "noise":
        return bytes.fromhex(command["data"])
    if kind == "s1":
        return b"S1" + bytes([command["main"], 0]) + struct.pack(">H", command["buttons"]) + b"\0"
    if kind == "s2":
        data = bytes.fromhex(command["data"])
        body = b"S2" + bytes([len(data)]) + data.ljust(8, b"\0")
        body += b"\0" if command.get("broken") else b"E"
        return body + struct.pack("<I", stm32_crc(body[:12]))
    if kind == "s3":
        sensors = bytearray(bits(command["sensors"], 1, 4))
        if command["pto"]:
            sensors[3] |= 0x04
        currents = bytes(current // 10 for current in command["currents"])
        return (b"S3" + bytes([command["main"], command["aux"]]) + struct.pack(">H", command["buttons"])
                + bytes(sensors) + bits(command["flags"], 0, 4) + currents)
    if kind == "hdlc":
        payload = bytes.fromhex(command["payload"])
        frame = struct.pack("<I", command.get("pairing", 0))[:3] + bytes([command["type"]])
        frame += struct.pack("<H", len(payload)) + payload
        crc = jamcrc(frame) ^ (1 if command.get("badCrc") else 0)
        frame += struct.pack("<I", crc)
        opening = bytes([FLAG]) if command.get("openFlag", True) else b""
        return bytes.fromhex(command.get("noise", "")) + opening + escape(frame) + bytes([FLAG])
    raise ValueError(kind)


MENU_TYPE = 0x0B
SAFETY_TYPE = 0x00

# What the unit sends back for each kind of frame it receives ("request", "menu").
answers = {}


def report(**fields):
    print(json.dumps(fields), flush=True)


def report_request(frame, received):
    sender, index, main, aux, buttons, wheel, marker, crc = struct.unpack("<ccBBHHcI", frame)
    report(kind="request", crcOk=(crc == stm32_crc(frame[:8])), sender=(sender + index).decode(), main=main,
           aux=aux, buttons=buttons, wheel=wheel, marker=marker.decode(), t=received)
    return "request"


def report_hdlc(escaped, received):
    frame = unescape(escaped)
    if len(frame) < 10:
        report(kind="hdlc", crcOk=False, lengthOk=False, payload=frame.hex(), t=received)
        return None
    pairing = int.from_bytes(frame[0:3], "little")
    length = int.from_bytes(frame[4:6], "little")
    payload = frame[6:-4]
    fields = dict(kind="hdlc", crcOk=(jamcrc(frame[:-4]) == int.from_bytes(frame[-4:], "little")),
                  lengthOk=(length == len(payload)), pairing=pairing, type=frame[3], payload=payload.hex(),
                  t=received)
    if frame[3] == SAFETY_TYPE and len(payload) == 8:
        fields["counter"] = payload[0]
    if frame[3] == MENU_TYPE and len(payload) == 5:
        fields.update(version=payload[0], x=payload[1], y=int.from_bytes(payload[2:4], "little"), flags=payload[4])
    report(**fields)
    return "menu" if frame[3] == MENU_TYPE else None


def take_frames(buffer, received, answer):
    """Reports every complete frame at the front of the received bytes, and answers those
    the test asked for; returns the rest."""
    while buffer:
        if buffer[0] == ord("M"):
            if len(buffer) < 13:
                break
            answer(report_request(bytes(buffer[:13]), received))
            del buffer[:13]
        elif buffer[0] == FLAG:
            end = buffer.find(FLAG, 1)
            if end < 0:
                break
            if end > 1:
                answer(report_hdlc(bytes(buffer[1:end]), received))
            del buffer[:end + 1]
        else:
            end = next((i for i, b in enumerate(buffer) if b in (ord("M"), FLAG)), len(buffer))
            report(kind="noise", data=bytes(buffer[:end]).hex(), t=received)
            del buffer[:end]
    return buffer


def main():
    master, slave = os.openpty()
    tty.setraw(slave)  # no echo, no line editing, no CR/LF translation before the reader opens it
    report(pty=os.ttyname(slave))

    # Raw reads on both: a buffered stdin would keep lines that select() no longer sees.
    stdin = sys.stdin.fileno()
    selector = selectors.DefaultSelector()
    selector.register(stdin, selectors.EVENT_READ)
    selector.register(master, selectors.EVENT_READ)
    def answer(kind):
        frame = answers.get(kind)
        if frame:
            os.write(master, unit_frame(frame))

    received, commands = bytearray(), b""
    while True:
        for key, _ in selector.select(timeout=60):
            if key.fd == master:
                try:
                    received += os.read(master, 4096)
                except OSError:
                    # The other side closed the terminal; it may open it again.
                    time.sleep(0.05)
                    continue
                received = take_frames(received, time.monotonic(), answer)
                continue
            chunk = os.read(stdin, 4096)
            if not chunk:
                return
            *lines, commands = (commands + chunk).split(b"\n")
            for line in lines:
                command = json.loads(line)
                if command["cmd"] == "quit":
                    return
                if command["cmd"] == "answer":
                    answers[command["to"]] = command.get("frame")
                    continue
                os.write(master, unit_frame(command))


if __name__ == "__main__":
    main()
