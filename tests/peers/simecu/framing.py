"""The byte-stream framings of the control unit's serial and Bluetooth link, and their
checksums, written from the protocol (not shared with the tester library).

Orvo2: 16-byte frames, 'M','2' towards the unit and 'S','2' from it: the two letters, the
length n of the CAN data, 8 data bytes, 'E', and the STM32-style CRC-32 of the first 12
bytes (least significant byte first).

Orvo3: the same frame inside an HDLC frame: 0x7E, pairing information (3 bytes), message
type 0xFE, payload length (2 bytes), payload, CRC-32/JAMCRC of everything from the
pairing information on, 0x7E; 0x7D and 0x7E inside are sent as 0x7D, byte ^ 0x20.
"""

import binascii

FLAG = 0x7E
ESCAPE = 0x7D
DIAGNOSTICS_TYPE = 0xFE
PAIRING = bytes([0x00, 0x01, 0x00])


def stm_crc32(data):
    """CRC-32 (polynomial 0x04C11DB7, MSB first, no final XOR) over little-endian words."""
    crc = 0xFFFFFFFF
    for offset in range(0, len(data) - len(data) % 4, 4):
        crc ^= int.from_bytes(data[offset:offset + 4], "little")
        for _ in range(32):
            crc = ((crc << 1) ^ 0x04C11DB7) if crc & 0x80000000 else (crc << 1)
            crc &= 0xFFFFFFFF
    return crc


def jamcrc(data):
    """CRC-32 of ISO-HDLC without its final inversion."""
    return binascii.crc32(bytes(data)) ^ 0xFFFFFFFF


def orvo2_frame(letter, data):
    body = bytes([ord(letter), ord("2"), len(data)]) + bytes(data).ljust(8, b"\0") + b"E"
    return body + stm_crc32(body).to_bytes(4, "little")


def escape(data):
    out = bytearray()
    for byte in data:
        if byte in (FLAG, ESCAPE):
            out += bytes([ESCAPE, byte ^ 0x20])
        else:
            out.append(byte)
    return bytes(out)


def unescape(data):
    out = bytearray()
    it = iter(data)
    for byte in it:
        if byte == ESCAPE:
            following = next(it, None)
            if following is not None:
                out.append(following ^ 0x20)
        else:
            out.append(byte)
    return bytes(out)


def orvo3_frame(data):
    payload = orvo2_frame("S", data)
    header = PAIRING + bytes([DIAGNOSTICS_TYPE]) + len(payload).to_bytes(2, "little")
    body = header + payload
    return bytes([FLAG]) + escape(body + jamcrc(body).to_bytes(4, "little")) + bytes([FLAG])


class _Reader:
    """Collects received bytes; feed() returns the CAN data of every complete frame."""

    def __init__(self, on_bad):
        self.buffer = bytearray()
        self.on_bad = on_bad

    def feed(self, data):
        self.buffer += data
        return self._frames()


class Orvo2Reader(_Reader):
    """Cuts 'M','2' frames out of received bytes; frames with a wrong checksum are
    reported through on_bad and skipped."""

    def _frames(self):
        frames = []
        while True:
            start = self._find()
            if start < 0:
                return frames
            frame = bytes(self.buffer[start:start + 16])
            if stm_crc32(frame[:12]) != int.from_bytes(frame[12:16], "little"):
                self.on_bad("orvo2", frame)
                del self.buffer[:start + 1]
                continue
            del self.buffer[:start + 16]
            frames.append(frame[3:3 + min(frame[2], 8)])

    def _find(self):
        for start in range(0, len(self.buffer) - 15):
            if self.buffer[start] == ord("M") and self.buffer[start + 1] == ord("2") \
                    and self.buffer[start + 11] == ord("E"):
                return start
        return -1


class Orvo3Reader(_Reader):
    """Cuts HDLC frames out of received bytes and takes the 'M','2' frame out of each whose
    checksum holds. The tester's length field reads 16 for its 12-byte inner frame, so the
    inner frame is found by its letters, not by the length."""

    def _frames(self):
        frames = []
        while True:
            first = self.buffer.find(bytes([FLAG]))
            if first < 0:
                self.buffer.clear()
                return frames
            del self.buffer[:first]
            last = self.buffer.find(bytes([FLAG]), 1)
            if last < 0:
                return frames
            if last == 1:
                del self.buffer[:1]
                continue
            body = unescape(self.buffer[1:last])
            del self.buffer[:last + 1]
            if len(body) < 10 or jamcrc(body) != 0:
                self.on_bad("orvo3", body)
                continue
            position = body.find(b"M2")
            if position >= 0 and position + 12 <= len(body) - 4 and body[position + 11] == ord("E"):
                frames.append(body[position + 3:position + 3 + min(body[position + 2], 8)])
