#!/usr/bin/python3
"""A CAN proxy client for the tests of the CAN proxy server (valkorn-canmonitor --server).

Connects to 127.0.0.1 at --port. Commands come as JSON lines on standard input:
  {"cmd": "call", "serial": n, "method": m, "arguments": {...}}  sends one call line
  {"cmd": "send", "text": "..."}  sends the text as it stands, in one write
  {"cmd": "close"}                closes the connection
  {"cmd": "ping", "id": n}        answers {"event": "pong", "id": n}
Events go to standard output as JSON lines: "ready" once connected, "line" with each line
the server sends (its text in "line"), "closed" when the server ends the connection.
Ends when standard input closes.
"""

import argparse
import json
import socket
import sys
import threading

lock = threading.Lock()


def emit(event, **fields):
    fields["event"] = event
    with lock:
        sys.stdout.write(json.dumps(fields, separators=(",", ":")) + "\n")
        sys.stdout.flush()


def read_server(connection):
    buffer = b""
    while True:
        try:
            chunk = connection.recv(65536)
        except OSError:
            chunk = b""
        if not chunk:
            emit("closed")
            return
        buffer += chunk
        while b"\n" in buffer:
            line, buffer = buffer.split(b"\n", 1)
            emit("line", line=line.decode("utf-8", "replace"))


def send(connection, data):
    """A server that drops the connection while we send is reported by the reader as
    "closed"; the peer goes on taking commands."""
    try:
        connection.sendall(data)
    except OSError:
        pass


def main():
    parser = argparse.ArgumentParser(description="CAN proxy client")
    parser.add_argument("--port", type=int, required=True)
    arguments = parser.parse_args()

    connection = socket.create_connection(("127.0.0.1", arguments.port), timeout=10)
    connection.settimeout(None)
    connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    threading.Thread(target=read_server, args=(connection,), daemon=True).start()
    emit("ready", port=arguments.port)

    for line in sys.stdin:
        line = line.strip()
        if not line:
            continue
        command = json.loads(line)
        name = command.get("cmd")
        if name == "call":
            call = {"call": {"arguments": command.get("arguments", {}), "method": command["method"],
                             "serial": command["serial"]}}
            send(connection, (json.dumps(call, separators=(",", ":"), sort_keys=True) + "\n").encode())
        elif name == "send":
            send(connection, command["text"].encode())
        elif name == "close":
            connection.shutdown(socket.SHUT_RDWR)
            connection.close()
        elif name == "ping":
            emit("pong", id=command.get("id"))


if __name__ == "__main__":
    main()
