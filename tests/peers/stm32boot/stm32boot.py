#!/usr/bin/python3
"""The ROM bootloader of an Orvo2 control unit's microcontroller on a pseudo-terminal: the
USART bootloader protocol of ST's STM32 parts (application note AN3155), the commands the
firmware update and stm32flash send. See README.md beside this file.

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

ACK, NACK, SYNC = 0x79, 0x1F, 0x7F
FLASH_BASE = 0x08000000
FLASH_SIZE = 1024 * 1024
# The sectors of a 1 MiB STM32F2: 4 of 16 KiB, one of 64 KiB, 7 of 128 KiB.
SECTOR_SIZES = [16 * 1024] * 4 + [64 * 1024] + [128 * 1024] * 7
COMMANDS = [0x00, 0x01, 0x02, 0x11, 0x21, 0x31, 0x44, 0x73]
BYTE_TIMEOUT = 2.0

emit_lock = threading.Lock()


def emit(event, **fields):
    fields["event"] = event
    with emit_lock:
        sys.stdout.write(json.dumps(fields, separators=(",", ":")) + "\n")
        sys.stdout.flush()


def xor(data):
    result = 0
    for byte in data:
        result ^= byte
    return result


class Timeout(Exception):
    pass


class Bootloader:
    def __init__(self):
        self.master, slave = pty.openpty()
        tty.setraw(self.master)
        self.slave = slave
        self.path = os.ttyname(slave)
        self.inbox = queue.Queue()
        self.flash = bytearray(b"\xff" * FLASH_SIZE)
        self.faults = {}
        self.lock = threading.Lock()

    def fault(self, name, default=None):
        with self.lock:
            return self.faults.get(name, default)

    # The link.
    def start_pump(self):
        self.pump_thread = threading.Thread(target=self.pump, args=(self.master,), daemon=True)
        self.pump_thread.start()

    def pump(self, master):
        while master == self.master:
            ready, _, _ = select.select([master], [], [], 0.1)
            if not ready:
                continue
            try:
                data = os.read(master, 4096)
            except OSError:
                return
            if not data:
                return
            for byte in data:
                self.inbox.put(byte)

    def cut_link(self):
        """Closes the terminal as an unplugged cable would, and offers a new one."""
        old_master, old_slave = self.master, self.slave
        self.master, self.slave = pty.openpty()
        tty.setraw(self.master)
        self.path = os.ttyname(self.slave)
        self.pump_thread.join()
        os.close(old_master)
        os.close(old_slave)
        while not self.inbox.empty():
            self.inbox.get_nowait()
        self.start_pump()
        emit("link-cut", path=self.path)

    def send(self, data):
        os.write(self.master, bytes(data))

    def byte(self, timeout=None):
        try:
            return self.inbox.get(timeout=timeout)
        except queue.Empty:
            raise Timeout() from None

    def bytes(self, count):
        return bytes(self.byte(BYTE_TIMEOUT) for _ in range(count))

    # The protocol.
    def run(self):
        while True:
            self.wait_for_sync()
            try:
                self.serve()
            except Timeout:
                emit("timeout")

    def wait_for_sync(self):
        while True:
            byte = self.byte()
            if self.fault("silent"):
                emit("ignored", byte=byte)
                continue
            if byte == SYNC:
                emit("sync")
                self.send([ACK])
                return
            emit("ignored", byte=byte)

    def serve(self):
        """Commands until a reset (Write Unprotect) asks for a new synchronisation."""
        while True:
            first = self.byte()
            if self.fault("silent"):
                emit("ignored", byte=first)
                continue
            if first == SYNC:
                emit("sync")
                self.send([ACK])
                continue
            second = self.byte(BYTE_TIMEOUT)
            if first ^ second != 0xFF or first not in COMMANDS:
                emit("unknown", bytes=[first, second])
                self.send([NACK])
                continue
            emit("command", command=first)
            if not getattr(self, "command_%02x" % first)():
                return

    def command_00(self):
        version = self.fault("version", 0x30)
        body = [version] + COMMANDS
        answer = [ACK, len(body) - 1] + body + [ACK]
        cut = self.fault("cut_get")
        if cut is not None:
            self.send(answer[:cut])
            emit("cut", sent=cut)
            return True
        self.send(answer)
        return True

    def command_01(self):
        self.send([ACK, self.fault("version", 0x30), 0x00, 0x00, ACK])
        return True

    def command_02(self):
        product = self.fault("product", 0x0411)
        self.send([ACK, 1, product >> 8, product & 0xFF, ACK])
        return True

    def read_address(self):
        data = self.bytes(5)
        if xor(data[:4]) != data[4]:
            emit("bad-checksum", stage="address")
            self.send([NACK])
            return None
        address = int.from_bytes(data[:4], "big")
        if not FLASH_BASE <= address < FLASH_BASE + FLASH_SIZE:
            emit("bad-address", address=address)
            self.send([NACK])
            return None
        self.send([ACK])
        return address - FLASH_BASE

    def command_11(self):
        self.send([ACK])
        offset = self.read_address()
        if offset is None:
            return True
        count, complement = self.bytes(2)
        if count ^ complement != 0xFF:
            self.send([NACK])
            return True
        self.send([ACK])
        self.send(self.flash[offset:offset + count + 1])
        return True

    def command_21(self):
        self.send([ACK])
        offset = self.read_address()
        if offset is not None:
            emit("go", address=FLASH_BASE + offset)
        return True

    def command_31(self):
        self.send([ACK])
        offset = self.read_address()
        if offset is None:
            return True
        length = self.byte(BYTE_TIMEOUT) + 1
        data = self.bytes(length)
        checksum = self.byte(BYTE_TIMEOUT)
        if checksum != xor(data) ^ (length - 1) or offset + length > FLASH_SIZE:
            emit("bad-checksum", stage="data")
            self.send([NACK])
            return True
        # Programming only clears bits, as on the part itself.
        for index, byte in enumerate(data):
            self.flash[offset + index] &= byte
        emit("written", address=FLASH_BASE + offset, length=length)
        with self.lock:
            cut = self.faults.get("cut_after_blocks")
            if cut is not None:
                self.faults["cut_after_blocks"] = cut - 1
        if cut == 1:
            self.cut_link()
            return False
        self.send([ACK])
        return True

    def command_44(self):
        self.send([ACK])
        count_bytes = self.bytes(2)
        count = int.from_bytes(count_bytes, "big")
        if count >= 0xFFF0:
            checksum = self.byte(BYTE_TIMEOUT)
            if checksum != xor(count_bytes):
                emit("bad-checksum", stage="erase")
                self.send([NACK])
                return True
            sectors = list(range(len(SECTOR_SIZES)))
        else:
            pages = self.bytes(2 * (count + 1))
            checksum = self.byte(BYTE_TIMEOUT)
            if checksum != xor(count_bytes + pages):
                emit("bad-checksum", stage="erase")
                self.send([NACK])
                return True
            sectors = [int.from_bytes(pages[i:i + 2], "big") for i in range(0, len(pages), 2)]
        if self.fault("no_erase_answer"):
            emit("erase-unanswered")
            return True
        delay = self.fault("erase_delay", 0)
        if delay:
            emit("erase-delayed", seconds=delay)
            time.sleep(delay)
        for sector in sectors:
            if sector < len(SECTOR_SIZES):
                start = sum(SECTOR_SIZES[:sector])
                self.flash[start:start + SECTOR_SIZES[sector]] = b"\xff" * SECTOR_SIZES[sector]
        emit("erased", sectors=sectors, mass=count >= 0xFFF0)
        self.send([ACK])
        return True

    def command_73(self):
        self.send([ACK, ACK])
        emit("reset", reason="write-unprotect")
        return False


def read_commands(commands):
    for line in sys.stdin:
        line = line.strip()
        if line:
            commands.put(line)
    commands.put(None)


def run_command(bootloader, command):
    name = command.get("cmd")
    if name == "ping":
        emit("pong", id=command.get("id"))
    elif name == "fault":
        with bootloader.lock:
            bootloader.faults.update(command.get("faults", {}))
    elif name == "dump":
        with open(command["path"], "wb") as dump:
            dump.write(bootloader.flash)
        emit("dumped", path=command["path"])
    else:
        emit("error", message="unknown command %r" % name)


def main():
    parser = argparse.ArgumentParser(description="Simulated STM32 ROM bootloader on a pseudo-terminal")
    parser.parse_args()
    bootloader = Bootloader()
    bootloader.start_pump()
    threading.Thread(target=bootloader.run, daemon=True).start()
    commands = queue.Queue()
    threading.Thread(target=read_commands, args=(commands,), daemon=True).start()
    emit("ready", path=bootloader.path)
    while True:
        line = commands.get()
        if line is None:
            break
        try:
            run_command(bootloader, json.loads(line))
        except (ValueError, KeyError, TypeError, OSError) as error:
            emit("error", message="%s: %s" % (type(error).__name__, error))


if __name__ == "__main__":
    main()
