"""The ways the simulated control unit reaches its tester: a virtual CAN channel of our CAN
interface library (through ctypes: the bus, not the code under test), a CAN proxy server
on TCP, or a serial link on a pseudo-terminal with the Orvo2 or Orvo3 framing.

Every link offers send(can_id, extended, data) and poll(timeout) -> [(can_id, extended,
data)], and reports what it sees through the events function.
"""

import ctypes
import json
import os
import select
import socket
import time
import tty

import framing

CAN_MSG_STD = 0x2
CAN_MSG_EXT = 0x4
CAN_OPEN_ACCEPT_VIRTUAL = 0x20
CAN_BITRATE_250K = -3
CAN_ERR_NOMSG = -2
DIAGNOSTICS_REQUEST = 0x7E0


class VirtualCanLink:
    def __init__(self, library_path, channel, events):
        self.events = events
        lib = ctypes.CDLL(library_path)
        lib.canOpenChannel.argtypes = [ctypes.c_int, ctypes.c_int]
        lib.canSetBusParams.argtypes = [ctypes.c_int, ctypes.c_long] + [ctypes.c_uint] * 5
        lib.canBusOn.argtypes = [ctypes.c_int]
        lib.canClose.argtypes = [ctypes.c_int]
        lib.canWrite.argtypes = [ctypes.c_int, ctypes.c_long, ctypes.c_void_p, ctypes.c_uint,
                                 ctypes.c_uint]
        lib.canReadWait.argtypes = [ctypes.c_int, ctypes.POINTER(ctypes.c_long), ctypes.c_void_p,
                                    ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint),
                                    ctypes.POINTER(ctypes.c_ulong), ctypes.c_ulong]
        self.lib = lib
        self.handle = lib.canOpenChannel(channel, CAN_OPEN_ACCEPT_VIRTUAL)
        if self.handle < 0:
            raise RuntimeError("cannot open virtual CAN channel %d: %d" % (channel, self.handle))
        lib.canSetBusParams(self.handle, CAN_BITRATE_250K, 0, 0, 0, 0, 0)
        lib.canBusOn(self.handle)
        self.description = {"transport": "can", "channel": channel}

    def send(self, can_id, extended, data):
        buffer = ctypes.create_string_buffer(bytes(data), 8)
        self.lib.canWrite(self.handle, can_id, buffer, len(data),
                          CAN_MSG_EXT if extended else CAN_MSG_STD)

    def poll(self, timeout):
        frames = []
        wait_ms = max(0, int(timeout * 1000))
        while True:
            can_id, dlc, flags, stamp = ctypes.c_long(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_ulong()
            data = ctypes.create_string_buffer(8)
            status = self.lib.canReadWait(self.handle, ctypes.byref(can_id), data, ctypes.byref(dlc),
                                          ctypes.byref(flags), ctypes.byref(stamp), wait_ms)
            if status != 0:
                return frames
            frames.append((can_id.value, bool(flags.value & CAN_MSG_EXT), data.raw[:dlc.value]))
            wait_ms = 0

    def close(self):
        self.lib.canClose(self.handle)


class ProxyServerLink:
    """A CAN proxy server: the tester's frames arrive as "write" calls, the unit's frames
    leave as "received" lines. Every line a client sends is reported literally."""

    VERSION = 0x050000

    def __init__(self, host, port, events):
        self.events = events
        self.server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.server.bind((host, port))
        self.server.listen()
        self.clients = {}
        self.start = time.monotonic()
        self.description = {"transport": "proxy", "port": self.server.getsockname()[1]}

    def send_line(self, line):
        for client in list(self.clients):
            try:
                client.sendall(line.encode() + b"\n")
            except OSError:
                self._drop(client)

    def send(self, can_id, extended, data):
        message = {"received": {"id": can_id, "data": bytes(data).hex(),
                                "flag": CAN_MSG_EXT if extended else CAN_MSG_STD,
                                "rawtime": int((time.monotonic() - self.start) * 1000)}}
        self.send_line(json.dumps(message, separators=(",", ":")))

    def _drop(self, client):
        self.clients.pop(client, None)
        client.close()
        self.events("proxy-client", connected=False)

    def _answer(self, client, call):
        serial = call.get("serial", 0)
        method = call.get("method")
        arguments = call.get("arguments", {})
        response = {"serial": serial}
        frame = None
        if method == "write":
            data = bytes.fromhex(arguments.get("data", "").replace(" ", ""))
            flag = int(arguments.get("flag", 0))
            frame = (int(arguments.get("id", 0)), bool(flag & CAN_MSG_EXT), data)
            response["status"] = 0
        elif method == "version":
            response["version"] = self.VERSION
        elif method == "channel-data":
            response["status"] = 0
            response["data"] = bytes(int(arguments.get("length", 0))).hex()
        client.sendall(json.dumps({"response": response}, separators=(",", ":")).encode() + b"\n")
        return frame

    def poll(self, timeout):
        readable, _, _ = select.select([self.server] + list(self.clients), [], [], timeout)
        frames = []
        for sock in readable:
            if sock is self.server:
                client, _ = self.server.accept()
                self.clients[client] = bytearray()
                self.events("proxy-client", connected=True)
                continue
            chunk = sock.recv(65536)
            if not chunk:
                self._drop(sock)
                continue
            buffer = self.clients[sock]
            buffer += chunk
            while b"\n" in buffer:
                line, _, rest = bytes(buffer).partition(b"\n")
                buffer[:] = rest
                self.events("proxy-line", line=line.decode(errors="replace"))
                try:
                    call = json.loads(line).get("call")
                except (ValueError, AttributeError):
                    continue
                if isinstance(call, dict) and call:
                    frame = self._answer(sock, call)
                    if frame:
                        frames.append(frame)
        return frames

    def close(self):
        for client in list(self.clients):
            client.close()
        self.server.close()


class SerialLink:
    """The unit's end of a pseudo-terminal pair; the tester opens the other end."""

    def __init__(self, orvo3, events):
        self.events = events
        self.orvo3 = orvo3
        self.master, self.slave = os.openpty()
        tty.setraw(self.slave)
        tty.setraw(self.master)
        os.set_blocking(self.master, False)
        on_bad = lambda kind, frame: events("checksum-error", framing=kind, frame=frame.hex())
        self.reader = framing.Orvo3Reader(on_bad) if orvo3 else framing.Orvo2Reader(on_bad)
        self.corrupt_frames = 0
        self.resend_good = False
        self.description = {"transport": "serial", "framing": "orvo3" if orvo3 else "orvo2",
                            "pty": os.ttyname(self.slave)}

    def corrupt(self, frames, resend_good):
        self.corrupt_frames = frames
        self.resend_good = resend_good

    def _write(self, data):
        view = memoryview(data)
        while view:
            try:
                written = os.write(self.master, view)
                view = view[written:]
            except BlockingIOError:
                select.select([], [self.master], [], 1.0)

    def send(self, can_id, extended, data):
        frame = framing.orvo3_frame(data) if self.orvo3 else framing.orvo2_frame("S", data)
        if self.corrupt_frames > 0:
            self.corrupt_frames -= 1
            # The last checksum byte sits before the closing flag (Orvo3) or at the end.
            index = len(frame) - (2 if self.orvo3 else 1)
            bad = bytearray(frame)
            bad[index] = 0x00 if bad[index] else 0x01
            self._write(bytes(bad))
            if not self.resend_good:
                return
        self._write(frame)

    def poll(self, timeout):
        readable, _, _ = select.select([self.master], [], [], timeout)
        if not readable:
            return []
        try:
            data = os.read(self.master, 4096)
        except (BlockingIOError, OSError):
            return []
        return [(DIAGNOSTICS_REQUEST, False, payload) for payload in self.reader.feed(data)]

    def close(self):
        os.close(self.master)
        os.close(self.slave)
