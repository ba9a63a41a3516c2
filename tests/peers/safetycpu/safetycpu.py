#!/usr/bin/python3
"""Simulated safety CPUs A and B of an Orvo3 body on a virtual CAN channel, for the tests
of the safety-CPU programming tool and the identification tool: see README.md beside this
file.

Reads commands as JSON lines on standard input and reports events as JSON lines on
standard output; ends when standard input closes.
"""

import argparse
import json
import os
import struct
import sys
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "simecu"))

import links  # noqa: E402

# The fixed values of the protocol that the bootloaders check.
REQUEST_MAGIC = struct.pack("<I", 0x5AFEB007)
RESET_PAYLOADS = {"A": b"SCURST-A", "B": b"SCURST-B"}
MAX_WORDS = 53248 // 4
ERROR_WORDCOUNT_EXCEEDED = 2
ERROR_CHECKSUM = 5


def identifiers(selector, answer):
    """The CPU's frames: it listens on 0x1E<selector><kind>2A and answers on 0x1E2A<kind><answer>."""
    return {
        "request": 0x1E00012A | selector << 16,
        "data": 0x1E00022A | selector << 16,
        "host-timeout": 0x1E00032A | selector << 16,
        "checksum": 0x1E00042A | selector << 16,
        "checksum-only": 0x1E00062A | selector << 16,
        "version-request": 0x1E00FC2A | selector << 16,
        "reset": 0x1E00FD2A | selector << 16,
        "ack": 0x1E2A0100 | answer,
        "error": 0x1E2A0200 | answer,
        "version": 0x1E2AFC00 | answer,
    }


emit_lock = threading.Lock()


def emit(event, **fields):
    fields["event"] = event
    with emit_lock:
        sys.stdout.write(json.dumps(fields, separators=(",", ":")) + "\n")
        sys.stdout.flush()


def word_sum(data):
    return sum(struct.unpack("<%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


class Cpu:
    """One safety CPU: its application, which answers the version request, and its
    bootloader, which takes an image frame by frame."""

    def __init__(self, name, send):
        self.name = name
        self.ids = identifiers(0x08 if name == "A" else 0x09, 0x08 if name == "A" else 0x09)
        self.send = send
        self.mode = "application"
        self.version = [1, 2, 3, ord(name.lower())]
        self.image = b""
        self.session = None
        self.faults = {}

    def listens_to(self, can_id):
        return can_id in self.ids.values()

    def answer(self, kind, data=b""):
        self.send(self.ids[kind], data)

    def error(self, number):
        self.answer("error", struct.pack("<I", number))
        emit("error-sent", cpu=self.name, number=number)

    def handle(self, can_id, data):
        if self.faults.get("silent"):
            return
        kind = next(key for key, value in self.ids.items() if value == can_id)
        if self.mode == "application":
            self.in_application(kind, data)
        else:
            self.in_bootloader(kind, data)

    def in_application(self, kind, data):
        if kind == "version-request":
            self.answer("version", bytes(value & 0xFF for value in self.version))
        elif kind == "reset":
            if data != RESET_PAYLOADS[self.name]:
                emit("reset-ignored", cpu=self.name, data=data.hex())
                return
            self.mode = "bootloader"
            emit("bootloader", cpu=self.name)

    def in_bootloader(self, kind, data):
        if kind == "version-request":
            # The bootloader has no version to tell: it reports that it waits for a request.
            if self.session is None:
                self.answer("error", struct.pack("<I", 0))
        elif kind == "request":
            if data != REQUEST_MAGIC:
                emit("request-ignored", cpu=self.name, data=data.hex())
            elif self.session is None:
                self.session = bytearray()
                emit("connected", cpu=self.name)
                self.answer("ack")
        elif kind == "data" and self.session is not None:
            self.receive_data(data)
        elif kind == "checksum" and self.session is not None and len(data) == 4:
            self.check(struct.unpack("<I", data)[0])
        elif kind == "checksum-only" and len(data) == 8:
            expected, words = struct.unpack("<II", data)
            same = words * 4 == len(self.image) and word_sum(self.image) == expected
            emit("compared", cpu=self.name, matches=same)
            if same:
                self.answer("ack")
            else:
                self.error(ERROR_CHECKSUM)
        elif kind == "host-timeout":
            emit("host-timeout", cpu=self.name)
            self.session = None
            if not self.faults.get("ignore_host_timeout"):
                self.answer("ack")

    def receive_data(self, data):
        frames = len(self.session) // 8
        error_after = self.faults.get("error_after_frames")
        if error_after is not None and frames >= error_after:
            self.session = None
            self.error(int(self.faults.get("error_number", ERROR_CHECKSUM)))
            return
        acks_left = self.faults.get("ack_frames")
        if acks_left is not None and frames >= acks_left:
            self.session.extend(data)
            return
        if len(data) != 8 or len(self.session) // 4 + 2 > MAX_WORDS:
            self.session = None
            self.error(ERROR_WORDCOUNT_EXCEEDED)
            return
        self.session.extend(data)
        self.answer("ack")

    def check(self, checksum):
        received = bytes(self.session)
        self.session = None
        if word_sum(received) != checksum:
            self.error(ERROR_CHECKSUM)
            return
        self.image = received
        self.mode = "application"
        # Acknowledged first: a test that reads the events only after the tool ended must
        # not hold the answer back behind a full pipe.
        self.answer("ack")
        emit("programmed", cpu=self.name, data=received.hex(), checksum=checksum)


class Bus:
    def __init__(self, library, channel):
        self.link = links.VirtualCanLink(library, channel, lambda *args, **kwargs: None)
        self.lock = threading.Lock()
        self.cpus = {name: Cpu(name, self.send) for name in ("A", "B")}
        self.stopped = threading.Event()

    def send(self, can_id, data):
        self.link.send(can_id, True, data)

    def run(self):
        while not self.stopped.is_set():
            for can_id, extended, data in self.link.poll(0.05):
                if not extended:
                    continue
                with self.lock:
                    for cpu in self.cpus.values():
                        if cpu.listens_to(can_id):
                            cpu.handle(can_id, bytes(data))

    def command(self, command):
        name = command.get("cmd")
        with self.lock:
            cpu = self.cpus.get(command.get("cpu", "A"))
            if name == "ping":
                emit("pong", id=command.get("id"))
            elif name == "mode":
                cpu.mode = command["mode"]
                cpu.session = None
            elif name == "fault":
                cpu.faults.update(command.get("faults", {}))
            elif name == "version":
                cpu.version = command["version"]
            elif name == "image":
                cpu.image = bytes.fromhex(command["data"])
            else:
                emit("error", message="unknown command %r" % name)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--can", type=int, required=True, metavar="CHANNEL")
    parser.add_argument("--canlib", required=True, help="path of libcanlib.so")
    arguments = parser.parse_args()

    bus = Bus(arguments.canlib, arguments.can)
    thread = threading.Thread(target=bus.run, daemon=True)
    thread.start()
    emit("ready", channel=arguments.can)
    for line in sys.stdin:
        line = line.strip()
        if line:
            bus.command(json.loads(line))
    bus.stopped.set()
    thread.join()
    bus.link.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
