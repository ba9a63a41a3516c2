#!/usr/bin/python3
"""Intel HEX files made by srec_cat and objcopy, with what two independent readers see in them.

  firmwarehexcases.py FOLDER

Writes the cases' files into FOLDER and prints one JSON object: case name -> {"file",
"intelhex": {"segments": [[first, end], ...], "start": N or null, "data": {first: hex}} or
{"error": text, "line": N}, "srecinfo": {"ranges": [[first, last], ...], "start": N or null}
or {"failed": true}}. Segments are Debian's python3-intelhex's (end exclusive), ranges
srec_info's (last inclusive); both merge touching data."""

import json
import os
import random
import re
import subprocess
import sys

import intelhex


def run(*command):
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def write_binary(path, size, seed):
    generator = random.Random(seed)
    with open(path, "wb") as out:
        out.write(bytes(generator.randrange(256) for _ in range(size)))


def read_intelhex(path):
    image = intelhex.IntelHex()
    try:
        image.loadhex(path)
    except intelhex.HexReaderError as error:
        return {"error": type(error).__name__, "line": getattr(error, "line", None)}
    start = image.start_addr or {}
    return {
        "segments": [list(segment) for segment in image.segments()],
        "start": start.get("EIP"),
        "data": {str(first): image.tobinstr(start=first, end=end - 1).hex() for first, end in image.segments()},
    }


def read_srecinfo(path):
    result = subprocess.run(["srec_info", path, "-intel"], capture_output=True, text=True)
    if result.returncode != 0:
        return {"failed": True}
    start = re.search(r"Execution Start Address: ([0-9A-F]+)", result.stdout)
    ranges = [[int(first, 16), int(last, 16)]
              for first, last in re.findall(r"([0-9A-F]{8}) - ([0-9A-F]{8})", result.stdout)]
    return {"ranges": ranges, "start": int(start.group(1), 16) if start else None}


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)

    def path(name):
        return os.path.join(folder, name)

    write_binary(path("main.bin"), 3000, 1)
    write_binary(path("tail.bin"), 700, 2)

    # Crosses a 64 KiB boundary, so a second extended linear address record follows.
    run("srec_cat", path("main.bin"), "-binary", "-offset", "0x0800FF80", "-o", path("srec_cat.hex"), "-intel",
        "-address-length=4", "-execution-start-address=0x08000101")
    run("objcopy", "-I", "binary", "-O", "ihex", "--change-addresses", "0x08010000", "--set-start", "4",
        path("main.bin"), path("objcopy.hex"))
    # Two ranges with a gap; its data records are then shuffled behind the address record.
    run("srec_cat", path("main.bin"), "-binary", "-offset", "0x08000000", path("tail.bin"), "-binary", "-offset",
        "0x08001000", "-o", path("two_ranges.hex"), "-intel", "-address-length=4")
    lines = open(path("two_ranges.hex")).read().splitlines(keepends=True)
    head, data, tail = lines[:1], lines[1:-1], lines[-1:]
    assert all(line[7:9] == "00" for line in data), "one address record expected"
    random.Random(3).shuffle(data)
    open(path("out_of_order.hex"), "w").write("".join(head + data + tail))
    open(path("no_end_record.hex"), "w").write("".join(lines[:-1]))
    # The checksum of the fifth line (a data record) off by one.
    bad = list(lines)
    record = bad[4].rstrip("\r\n")
    bad[4] = record[:-2] + "%02X" % ((int(record[-2:], 16) + 1) & 0xFF) + "\n"
    open(path("bad_checksum.hex"), "w").write("".join(bad))

    cases = {}
    for name in ("srec_cat", "objcopy", "out_of_order", "no_end_record", "bad_checksum"):
        file = path(name + ".hex")
        cases[name] = {"file": file, "intelhex": read_intelhex(file), "srecinfo": read_srecinfo(file)}
    print(json.dumps(cases))


if __name__ == "__main__":
    main()
