#!/usr/bin/python3
"""Simulated bootloaders of a control unit and of a remote control, for the tests of the
flashing tool: see README.md beside this file.

Reads commands as JSON lines on standard input and reports events as JSON lines on
standard output; ends when standard input closes.
"""

import argparse
import json
import os
import pty
import queue
import select
import sys
import threading
import time
import tty

import crcmod.predefined

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "simecu"))

import links  # noqa: E402

SOH, STX, EOT, ACK, NAK, CA, CRC_REQUEST, PAD = 0x01, 0x02, 0x04, 0x06, 0x15, 0x18, 0x43, 0x1A
AUTHENTICATION_ERROR = 0xFFFFFFFE
READ_NOT_ALLOWED = 2
AUTHORIZATION_SECTOR = 98
FLASH_BASE = 0x08000000
# The application checks these 8 bytes before it resets; the same for both units.
RESET_PAYLOAD = b"RSTAPPLZ"
PARAMETER_NAMES = {1: "INIT_BT", 2: "BOOTLOADER_ACTIVE", 3: "CANLOG_ACTIVE", 4: "HW_VERSION"}
PARAMETER_VALUES = {1: (0, 1), 2: (0, 1), 3: (0, 1), 4: (4, 8, 16)}
# Sectors whose erase, read and verify need an accepted access key.
PROTECTED_SECTORS = {1, 22, 23}
BYTE_TIMEOUT = 10.0
START_WINDOW = 2.0

UNITS = {
    "ecu": {"request": 0x1F280C07, "reset": 0x1F280D07, "response": 0x1F070C28},
    "remotecontrol": {"request": 0x1F280C19, "reset": 0x1F280D19, "response": 0x1F190C28},
}

crc16 = crcmod.predefined.mkCrcFun("xmodem")
crc32_mpeg = crcmod.predefined.mkCrcFun("crc-32-mpeg")
emit_lock = threading.Lock()


def emit(event, **fields):
    fields["event"] = event
    with emit_lock:
        sys.stdout.write(json.dumps(fields, separators=(",", ":")) + "\n")
        sys.stdout.flush()


def stm32_crc(data):
    """The STM32 CRC unit: MPEG-2 CRC-32 over little-endian words, short data padded
    with 0xFF."""
    data = bytes(data) + b"\xff" * (-len(data) % 4)
    swapped = b"".join(data[i:i + 4][::-1] for i in range(0, len(data), 4))
    return crc32_mpeg(swapped)


class Cancelled(Exception):
    pass


class Unit:
    """One bootloader: its byte stream, its sectors, its parameters and its faults."""

    def __init__(self, name, send_bytes):
        self.name = name
        self.send_bytes = send_bytes
        self.inbox = queue.Queue()
        self.sectors = {}
        self.parameters = {1: 0, 2: 1, 3: 0, 4: 16}
        self.software_version = 1234
        self.key = b""
        self.authorised = False
        self.faults = {}
        self.mode = "bootloader"
        self.window_until = 0.0
        self.lock = threading.Lock()
        threading.Thread(target=self.run, daemon=True).start()

    # The byte stream
    def feed(self, data):
        for byte in data:
            self.inbox.put(byte)

    def get(self, timeout=BYTE_TIMEOUT):
        try:
            return self.inbox.get(timeout=timeout)
        except queue.Empty:
            return None

    def get_bytes(self, count):
        data = bytearray()
        for _ in range(count):
            byte = self.get()
            if byte is None:
                raise Cancelled("stream ended after %d of %d bytes" % (len(data), count))
            data.append(byte)
        return bytes(data)

    def send(self, data):
        self.send_bytes(self, bytes(data))

    def word(self):
        return int.from_bytes(self.get_bytes(4), "big")

    def reply_word(self, value):
        self.send(value.to_bytes(4, "big"))

    def fault(self, name, default=None):
        with self.lock:
            return self.faults.get(name, default)

    def take_fault(self, name):
        """A counted fault: true while its count lasts, one less each time."""
        with self.lock:
            count = self.faults.get(name, 0)
            if count <= 0:
                return False
            self.faults[name] = count - 1
            return True

    # Modes
    def listening(self):
        return self.mode == "bootloader" or time.monotonic() < self.window_until

    def restart(self, reason):
        self.mode = "bootloader" if self.parameters[2] == 1 else "application"
        self.window_until = time.monotonic() + START_WINDOW
        while not self.inbox.empty():
            self.inbox.get_nowait()
        emit("restarted", unit=self.name, reason=reason, mode=self.mode)

    def on_reset_frame(self, data):
        if bytes(data) != RESET_PAYLOAD:
            emit("reset-ignored", unit=self.name, data=bytes(data).hex())
            return
        emit("reset", unit=self.name)
        if self.mode == "application":
            self.restart("reset")

    def power_on(self):
        self.mode = "application"
        self.window_until = time.monotonic() + START_WINDOW
        emit("powered-on", unit=self.name)

    # Commands
    def run(self):
        handlers = {0x31: self.do_read, 0x32: self.do_write, 0x33: self.do_erase, 0x34: self.do_verify,
                    0x35: self.do_configure, 0x36: self.do_reboot, 0x37: self.do_version}
        while True:
            byte = self.inbox.get()
            if self.fault("silent") or not self.listening():
                emit("ignored", unit=self.name, byte=byte)
                continue
            handler = handlers.get(byte)
            if not handler:
                emit("unknown", unit=self.name, byte=byte)
                continue
            emit("command", unit=self.name, command=chr(byte))
            try:
                handler()
            except Cancelled as reason:
                emit("cancelled", unit=self.name, command=chr(byte), reason=str(reason))

    def locked_sector(self, sector):
        return sector in PROTECTED_SECTORS and not self.authorised

    def do_erase(self):
        self.send(b"c")
        start = self.word()
        self.reply_word(0)
        end = self.word()
        time.sleep(float(self.fault("erase_delay", 0)))
        span = range(start, end + 1)
        if self.fault("auth_error") or any(self.locked_sector(sector) for sector in span):
            self.reply_word(AUTHENTICATION_ERROR)
            emit("erase-refused", unit=self.name, start=start, end=end)
            return
        for sector in span:
            self.sectors.pop(sector, None)
        self.reply_word(0)
        emit("erased", unit=self.name, start=start, end=end)

    def do_verify(self):
        self.send(b"d")
        sector = self.word()
        self.reply_word(0)
        size = self.word()
        self.reply_word(0)
        crc = self.word()
        if self.fault("auth_error") or self.locked_sector(sector):
            self.reply_word(AUTHENTICATION_ERROR)
            return
        stored = self.sectors.get(sector)
        same = stored is not None and stored["unencrypted_size"] == size and stored["unencrypted_crc"] == crc
        self.reply_word(0 if same else 1)
        emit("verified", unit=self.name, sector=sector, identical=same)

    def do_configure(self):
        self.send(b"e")
        word = self.word()
        identifier, value = word >> 16, word & 0xFFFF
        if self.take_fault("refuse_config") or value not in PARAMETER_VALUES.get(identifier, ()):
            self.reply_word(1)
            emit("configure-refused", unit=self.name, word=word)
            return
        self.parameters[identifier] = value
        self.reply_word(0)
        emit("configured", unit=self.name, parameter=PARAMETER_NAMES[identifier], value=value)

    def do_reboot(self):
        self.send(b"f")
        self.restart("reboot")

    def do_version(self):
        self.send(b"g")
        self.word()
        version = self.fault("version")
        if version is None:
            version = self.parameters[4] << 24 | self.software_version
        self.reply_word(int(version))

    # YMODEM: the unit receives a container's data into a sector
    def read_block(self, first):
        size = 1024 if first == STX else 128
        number, complement = self.get_bytes(2)
        data = self.get_bytes(size)
        crc = int.from_bytes(self.get_bytes(2), "big")
        good = number ^ complement == 0xFF and crc16(data) == crc
        return number, data, good

    def do_write(self):
        self.send(b"b")
        header = self.receive_header()
        received = self.receive_blocks()
        data = received[:header["size"]]
        encrypted_crc = stm32_crc(data)
        sector = header["sector"]
        stored = {"data": data, "unencrypted_size": header["unencrypted_size"],
                  "unencrypted_crc": header["unencrypted_crc"], "iv": header["iv"]}
        if sector == AUTHORIZATION_SECTOR:
            self.authorised = bool(self.key) and data == self.key
            emit("authorisation", unit=self.name, accepted=self.authorised)
        else:
            self.sectors[sector] = stored
        emit("stored", unit=self.name, sector=sector, size=header["size"], received=len(received),
             unencrypted_size=header["unencrypted_size"], unencrypted_crc=header["unencrypted_crc"],
             encrypted_crc=header["encrypted_crc"], crc_matches=encrypted_crc == header["encrypted_crc"],
             erase=header["erase"], iv=header["iv"].hex(), data=data.hex())

    def receive_header(self):
        while True:
            first = self.get()
            if first is None:
                raise Cancelled("no header block")
            if first != SOH:
                continue
            number, data, good = self.read_block(first)
            if not good or number != 0:
                self.send(bytes([NAK, CRC_REQUEST]))
                continue
            self.send(bytes([ACK, CRC_REQUEST]))
            return {"sector": data[0], "size": int.from_bytes(data[1:5], "big"),
                    "unencrypted_size": int.from_bytes(data[5:9], "big"),
                    "unencrypted_crc": int.from_bytes(data[9:13], "big"),
                    "encrypted_crc": int.from_bytes(data[13:17], "big"), "erase": data[17],
                    "iv": bytes(data[18:34])}

    def receive_blocks(self):
        received = bytearray()
        expected = 1
        endings = 0
        while endings < 2:
            first = self.get()
            if first is None:
                raise Cancelled("sender went quiet")
            if first == EOT:
                self.send(bytes([ACK]))
                endings += 1
                continue
            if first not in (SOH, STX):
                continue
            number, data, good = self.read_block(first)
            if not good or self.take_fault("nak"):
                emit("nak", unit=self.name, block=number)
                self.send(bytes([NAK]))
                continue
            if number == expected & 0xFF:
                received += data
                expected += 1
            stall = self.fault("stall_after_blocks")
            if stall is not None and expected - 1 > stall:
                self.stall()
            self.send(bytes([ACK]))
        return bytes(received)

    def stall(self):
        """Answers nothing while the fault lasts, dropping whatever arrives; then gives up
        the transfer with an empty stream."""
        emit("stalled", unit=self.name)
        while self.fault("stall_after_blocks") is not None:
            time.sleep(0.05)
            while not self.inbox.empty():
                self.inbox.get_nowait()
        raise Cancelled("stalled")

    # YMODEM: the unit sends a sector
    def do_read(self):
        self.send(b"a")
        sector = self.word()
        if self.locked_sector(sector):
            self.reply_word(READ_NOT_ALLOWED)
            return
        stored = self.sectors.get(sector)
        if stored is None:
            self.reply_word(1)
            return
        self.reply_word(0)
        data = stored["data"]
        header = bytearray(128)
        header[0:4] = (FLASH_BASE + sector * 0x4000).to_bytes(4, "big")
        header[4:8] = int(self.fault("download_size", len(data))).to_bytes(4, "big")
        header[8:12] = stored["unencrypted_size"].to_bytes(4, "big")
        header[12:16] = stored["unencrypted_crc"].to_bytes(4, "big")
        header[16:32] = stored["iv"]
        if not self.send_block(0, bytes(header)):
            return
        if self.get() != CRC_REQUEST:
            raise Cancelled("no 'C' after the header")
        number = 1
        offset = 0
        while offset < len(data):
            if number - 1 == self.fault("abort_after_blocks"):
                self.send(bytes([CA, CA]))
                self.get()
                emit("download-aborted", unit=self.name, block=number)
                return
            size = 1024 if len(data) - offset >= 1024 else 128
            chunk = data[offset:offset + size]
            chunk += bytes([PAD]) * (size - len(chunk))
            if not self.send_block(number & 0xFF, chunk):
                return
            offset += size
            number += 1
        for _ in range(2):
            for _attempt in range(10):
                self.send(bytes([EOT]))
                if self.get() == ACK:
                    break
            else:
                raise Cancelled("EOT not acknowledged")
        emit("sent", unit=self.name, sector=sector, size=len(data))

    def send_block(self, number, data):
        for _attempt in range(10):
            crc = crc16(data)
            if number > 0 and self.take_fault("corrupt_blocks"):
                crc ^= 0xFFFF
            first = SOH if len(data) == 128 else STX
            self.send(bytes([first, number, 0xFF - number]) + data + crc.to_bytes(2, "big"))
            answer = self.get()
            if answer == ACK:
                return True
            if answer == CA:
                emit("read-cancelled", unit=self.name, block=number)
                return False
            emit("block-repeated", unit=self.name, block=number, answer=answer)
        raise Cancelled("block %d not accepted" % number)

    def state(self):
        return {"mode": self.mode, "authorised": self.authorised,
                "parameters": {PARAMETER_NAMES[k]: v for k, v in self.parameters.items()},
                "sectors": {str(number): {"data": sector["data"].hex(),
                                          "unencrypted_size": sector["unencrypted_size"],
                                          "unencrypted_crc": sector["unencrypted_crc"],
                                          "iv": sector["iv"].hex()}
                            for number, sector in self.sectors.items()}}


class CanBus:
    """Both bootloaders on a virtual CAN channel: a request frame's bytes go into its
    unit's stream; a unit's bytes leave in frames of up to 8 on its response identifier."""

    def __init__(self, library, channel):
        self.link = links.VirtualCanLink(library, channel, lambda *args, **kwargs: None)
        self.send_lock = threading.Lock()
        self.units = {name: Unit(name, self.send_bytes) for name in UNITS}

    def send_bytes(self, unit, data):
        identifiers = UNITS[unit.name]
        other = [UNITS[name]["response"] for name in UNITS if name != unit.name][0]
        with self.send_lock:
            for offset in range(0, len(data), 8):
                frame = data[offset:offset + 8]
                # Another unit answering at the same moment, with bytes that would spoil ours.
                if unit.fault("crosstalk"):
                    self.link.send(other, True, bytes((byte ^ 0x5A) for byte in frame))
                self.link.send(identifiers["response"], True, frame)

    def poll(self, timeout):
        for can_id, extended, data in self.link.poll(timeout):
            if not extended:
                continue
            for name, identifiers in UNITS.items():
                if can_id == identifiers["request"]:
                    self.units[name].feed(data)
                elif can_id == identifiers["reset"]:
                    self.units[name].on_reset_frame(data)

    def description(self):
        return {"transport": "can"}


class SerialLine:
    """The control unit's bootloader alone on a pseudo-terminal."""

    def __init__(self):
        self.master, slave = pty.openpty()
        tty.setraw(self.master)
        self.path = os.ttyname(slave)
        self.slave = slave
        self.units = {"ecu": Unit("ecu", self.send_bytes)}

    def send_bytes(self, unit, data):
        os.write(self.master, data)

    def poll(self, timeout):
        readable, _, _ = select.select([self.master], [], [], timeout)
        if readable:
            try:
                self.units["ecu"].feed(os.read(self.master, 4096))
            except OSError:
                time.sleep(timeout)

    def description(self):
        return {"transport": "serial", "path": self.path}


def read_commands(commands):
    for line in sys.stdin:
        line = line.strip()
        if line:
            commands.put(line)
    commands.put(None)


def run_command(bus, command):
    name = command.get("cmd")
    if name == "ping":
        emit("pong", id=command.get("id"))
        return True
    if name == "quit":
        return False
    unit = bus.units[command.get("unit", "ecu")]
    if name == "sector":
        unit.sectors[int(command["sector"])] = {
            "data": bytes.fromhex(command["data"]), "unencrypted_size": int(command["unencrypted_size"]),
            "unencrypted_crc": int(command["unencrypted_crc"]), "iv": bytes.fromhex(command["iv"])}
    elif name == "key":
        unit.key = bytes.fromhex(command["data"])
    elif name == "fault":
        with unit.lock:
            unit.faults.update(command.get("faults", {}))
    elif name == "mode":
        unit.mode = command["mode"]
        unit.window_until = 0.0
    elif name == "parameter":
        unit.parameters[int(command["id"])] = int(command["value"])
    elif name == "power-on":
        unit.power_on()
    elif name == "state":
        emit("state", unit=unit.name, **unit.state())
    else:
        emit("error", message="unknown command %r" % name)
    return True


def main():
    parser = argparse.ArgumentParser(description="Simulated bootloaders")
    transport = parser.add_mutually_exclusive_group(required=True)
    transport.add_argument("--can", type=int, metavar="CHANNEL", help="virtual CAN channel of our CAN library")
    transport.add_argument("--serial", action="store_true", help="a pseudo-terminal; its path is in 'ready'")
    parser.add_argument("--canlib", help="path of libcanlib.so (with --can)")
    arguments = parser.parse_args()
    bus = SerialLine() if arguments.serial else CanBus(arguments.canlib, arguments.can)
    commands = queue.Queue()
    threading.Thread(target=read_commands, args=(commands,), daemon=True).start()
    emit("ready", **bus.description())
    running = True
    while running:
        bus.poll(0.001)
        while running and not commands.empty():
            line = commands.get()
            if line is None:
                running = False
                break
            try:
                running = run_command(bus, json.loads(line))
            except (ValueError, KeyError, TypeError) as error:
                emit("error", message="%s: %s" % (type(error).__name__, error))


if __name__ == "__main__":
    main()
