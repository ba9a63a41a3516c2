#!/usr/bin/python3
"""Checks the simulated STM32 bootloader against Debian's stm32flash, a client written
apart from it: a HEX image written with verify reads back equal (srec_cmp), and the
unprotect and Go commands are understood."""

import json
import os
import random
import subprocess
import sys
import tempfile
import threading

HERE = os.path.dirname(os.path.abspath(__file__))


def run(*command):
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60)
    if result.returncode != 0:
        sys.exit("%s failed:\n%s" % (command[0], result.stdout.decode(errors="replace")))


def main():
    simulator = subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, "stm32boot.py")],
                                 stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    ready = json.loads(simulator.stdout.readline())
    path = ready["path"]
    with tempfile.TemporaryDirectory() as folder:
        image = os.path.join(folder, "image.bin")
        hex_image = os.path.join(folder, "image.hex")
        dump = os.path.join(folder, "dump.bin")
        random.seed(41)
        with open(image, "wb") as file:
            file.write(bytes(random.randrange(256) for _ in range(70000)))
        run("srec_cat", image, "-binary", "-offset", "0x08004000", "-o", hex_image, "-intel")
        # A pseudo-terminal keeps no parity bit: stm32flash checks what it set.
        run("stm32flash", "-m", "8n1", "-b", "57600", "-w", hex_image, "-v", path)
        run("stm32flash", "-m", "8n1", "-u", path)
        run("stm32flash", "-m", "8n1", "-g", "0x08004000", path)
        events = []

        def until(name):
            for line in simulator.stdout:
                events.append(json.loads(line))
                if events[-1]["event"] == name:
                    return True
            return False

        # Only a fault keeps an event away: then the simulator is ended, and its output with it.
        watchdog = threading.Timer(60, simulator.kill)
        watchdog.start()
        # stm32flash may end before the simulator has taken the Go's last bytes from the
        # terminal: the dump is asked for once the Go is seen, not before.
        if not until("go"):
            sys.exit("Go not seen: %s" % sorted(set(event["event"] for event in events)))
        simulator.stdin.write(json.dumps({"cmd": "dump", "path": dump}) + "\n")
        simulator.stdin.flush()
        dumped = until("dumped")
        watchdog.cancel()
        if not dumped:
            sys.exit("no dump: %s" % sorted(set(event["event"] for event in events)))
        run("srec_cmp", hex_image, "-intel", dump, "-binary", "-offset", "0x08000000",
            "-crop", "-within", hex_image, "-intel")
        simulator.stdin.close()
        simulator.wait(10)
    names = [event["event"] for event in events]
    if "reset" not in names or not any(e["event"] == "go" and e["address"] == 0x08004000 for e in events):
        sys.exit("unprotect or Go not seen: %s" % sorted(set(names)))
    print("stm32flash wrote, verified, unprotected and started the simulated bootloader")


if __name__ == "__main__":
    main()
