#!/usr/bin/python3
"""The control unit's version texts shortened with Python's re module, as an oracle
written apart from the C++ functions.

Reads a JSON list of version texts from stdin and prints a JSON list of
{"pretty": ..., "options": ..., "hardware": ...}, one per text, in the same order.
Python spells named groups (?P<name>...); the patterns are otherwise the same.
"""
import json
import re
import sys

FLAGS = re.IGNORECASE

PRETTY = [
    re.compile(r".*\bSW Rev\s+(?P<swrev>\S+\s+\/\s+\S+)\b.*\((?P<date>[^)]+)\).*", FLAGS),
    re.compile(r"^(?:LTP|ZP)\s+(?P<swrev>\S+)\b.*\((?P<date>[^)]+)\).*", FLAGS),
]
OPTIONS = re.compile(r".*\b(COM:\S+)\b[^)]+\)(.*)\s*", FLAGS)
HARDWARE_ORVO2 = re.compile(r".*\bHW Rev\s+(?P<rev>\S+)\s+(?P<type>\S+)\b.*", FLAGS)
HARDWARE_ORVO25 = re.compile(r"^(?:LTP|ZP)\s+\S+\s+(?P<type>\S+)\b.*", FLAGS)
HARDWARE_CIVRA = re.compile(r"^CIVRA_.*\.o3Rev\d+\.*", FLAGS)
HARDWARE_ORVO3 = re.compile(r"^ECU_.*\.REV\.\d+\.*", FLAGS)


def pretty(text):
    for pattern in PRETTY:
        match = pattern.search(text)
        if match:
            return "%s (%s)" % (match.group("swrev"), match.group("date"))
    return re.sub(r"\s+", "\n", text)


def options(text):
    match = OPTIONS.search(text)
    if not match:
        return ""
    return " ".join((match.group(1) + " " + match.group(2)).split())


def hardware(text):
    match = HARDWARE_ORVO2.search(text)
    if match:
        return "ORVO 2 / %s / %s" % (match.group("rev"), match.group("type"))
    match = HARDWARE_ORVO25.search(text)
    if match:
        return "ORVO 2.5 / %s" % match.group("type")
    if HARDWARE_CIVRA.search(text):
        return "ORVO 2.5 / CIVRA"
    if HARDWARE_ORVO3.search(text):
        return "ORVO 3"
    return ""


def main():
    texts = json.load(sys.stdin)
    json.dump([{"pretty": pretty(t), "options": options(t), "hardware": hardware(t)} for t in texts], sys.stdout)


if __name__ == "__main__":
    main()
