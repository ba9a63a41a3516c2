#!/usr/bin/python3
"""Simulated control unit for the tests: see README.md beside this file.

Reads commands as JSON lines on standard input and reports events as JSON lines on standard
output; ends when standard input closes.
"""

import argparse
import json
import os
import queue
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import ecu as ecu_module  # noqa: E402
import links  # noqa: E402

POLL_SECONDS = 0.001


def emit(event, **fields):
    fields["event"] = event
    sys.stdout.write(json.dumps(fields, separators=(",", ":")) + "\n")
    sys.stdout.flush()


def read_commands(commands):
    for line in sys.stdin:
        line = line.strip()
        if line:
            commands.put(line)
    commands.put(None)


def parse_arguments():
    parser = argparse.ArgumentParser(description="Simulated control unit")
    transport = parser.add_mutually_exclusive_group(required=True)
    transport.add_argument("--can", type=int, metavar="CHANNEL",
                           help="answer on this virtual CAN channel of the CAN library")
    transport.add_argument("--proxy", metavar="HOST:PORT",
                           help="serve as CAN proxy server (port 0: any free port)")
    transport.add_argument("--serial", choices=("orvo2", "orvo3"),
                           help="answer on a pseudo-terminal with this framing")
    parser.add_argument("--canlib", help="path of libcanlib.so (with --can)")
    parser.add_argument("--unit", default=os.path.join(os.path.dirname(__file__), "units",
                                                       "default.json"),
                        help="JSON table of the unit's identifiers")
    parser.add_argument("--fc-bs", type=int, default=0, help="block size of our flow control")
    parser.add_argument("--fc-stmin", type=int, default=0, help="STmin of our flow control")
    parser.add_argument("--n-bs", type=float, default=1.0,
                        help="seconds we wait for the tester's flow control (N_Bs)")
    return parser.parse_args()


def make_link(arguments):
    if arguments.can is not None:
        return links.VirtualCanLink(arguments.canlib, arguments.can, emit)
    if arguments.proxy:
        host, _, port = arguments.proxy.rpartition(":")
        return links.ProxyServerLink(host or "127.0.0.1", int(port), emit)
    return links.SerialLink(arguments.serial == "orvo3", emit)


class Controller:
    """Applies the commands of the test to the unit and its link."""

    def __init__(self, unit, link, flow):
        self.unit = unit
        self.link = link
        self.flow = flow

    def run(self, command):
        name = command.get("cmd")
        handler = getattr(self, "do_" + str(name).replace("-", "_"), None)
        if handler is None:
            emit("error", message="unknown command %r" % name)
            return True
        return handler(command) is not False

    def do_set_did(self, command):
        self.unit.dids[int(command["did"])] = ecu_module.unit_bytes(command["data"])

    def do_rule(self, command):
        self.unit.add_rule({key: value for key, value in command.items() if key != "cmd"})

    def do_reject_parameters(self, command):
        self.unit.parameter_rejections[int(command["block"])] = [int(n) for n in command["parameters"]]

    def do_clear_rules(self, command):
        self.unit.rules.clear()

    def do_el_reply(self, command):
        reply = bytes(i & 0xFF for i in range(command["length"])) if "length" in command \
            else bytes.fromhex(command["data"])
        self.unit.add_event_logger_reply(command.get("channel", "current"),
                                         bytes.fromhex(command.get("match", "")), reply)

    def do_el_unit(self, command):
        self.unit.event_logger.configure(command)
        self.unit.event_logger_configured = True

    def do_el_fault(self, command):
        self.unit.event_logger.add_fault({key: value for key, value in command.items() if key != "cmd"})

    def do_fc(self, command):
        self.flow["bs"] = int(command.get("bs", 0))
        self.flow["stmin"] = int(command.get("stmin", 0))

    def do_corrupt(self, command):
        self.link.corrupt(int(command.get("frames", 1)), bool(command.get("resend", False)))

    def do_proxy_send(self, command):
        self.link.send_line(command["line"])

    def do_send_raw(self, command):
        self.link.send_raw(bytes.fromhex(command["data"]))

    def do_send_frame(self, command):
        self.link.send(int(command["id"]), bool(command.get("extended", False)),
                       bytes.fromhex(command["data"]))

    def do_set_dtc(self, command):
        self.unit.set_dtc(int(command["module"]), int(command["error"]), bool(command.get("active", True)),
                          int(command.get("count", 1)))

    def do_remove_dtc(self, command):
        self.unit.remove_dtc(int(command["module"]), int(command["error"]))

    def do_store(self, command):
        emit("store", dids={"0x%04x" % did: data.hex() for did, data in self.unit.dids.items()})

    def do_ping(self, command):
        emit("pong", id=command.get("id"))

    def do_quit(self, command):
        return False


def main():
    arguments = parse_arguments()
    with open(arguments.unit) as file:
        unit_table = json.load(file)
    flow = {"bs": arguments.fc_bs, "stmin": arguments.fc_stmin, "n_bs": arguments.n_bs}
    link = make_link(arguments)
    unit = ecu_module.Ecu(link, unit_table, emit, flow)
    controller = Controller(unit, link, flow)
    commands = queue.Queue()
    threading.Thread(target=read_commands, args=(commands,), daemon=True).start()
    emit("ready", **link.description)
    running = True
    while running:
        for can_id, extended, data in link.poll(POLL_SECONDS):
            unit.on_frame(can_id, extended, data, time.monotonic())
        while running and not commands.empty():
            line = commands.get()
            if line is None:
                running = False
                break
            try:
                running = controller.run(json.loads(line))
            except (ValueError, KeyError, TypeError) as error:
                emit("error", message="%s: %s" % (type(error).__name__, error))
        unit.tick(time.monotonic())
    link.close()


if __name__ == "__main__":
    main()
