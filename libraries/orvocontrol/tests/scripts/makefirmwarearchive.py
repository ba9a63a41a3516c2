#!/usr/bin/python3
"""Writes a firmware archive the way the maker's build service lays it out.

  makefirmwarearchive.py SPEC.json ARCHIVE

SPEC: {"schemaVersion": N, "userVersion": N, "hexKey": "32 hex digits" (optional, then
the archive is encrypted with the encrypted-database tests' page tool),
"firmware": [{"productName", "fileName", "lastModified" (ms since 1970), "flags" (number or
null; the column is left out below schema 2019050801), "data" (text) or "dataHex" (bytes in
hexadecimal)}],
"notes": [{"productName", "fileName", "text", "language"}] (the table exists from schema
2025051301 on)}. The data column holds qCompress's layout: the uncompressed length as 4
bytes big-endian, then a zlib stream."""

import json
import os
import sqlite3
import struct
import subprocess
import sys
import tempfile
import zlib

FLAGS_SCHEMA = 2019050801
NOTES_SCHEMA = 2025051301
PAGE_TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "qtsqlcrypt", "tests",
                         "fixtures", "pagereader.py")


def compressed(raw):
    return struct.pack(">I", len(raw)) + zlib.compress(raw)


def file_data(row):
    return bytes.fromhex(row["dataHex"]) if "dataHex" in row else row["data"].encode("utf-8")


def build(spec, path):
    schema = spec["schemaVersion"]
    database = sqlite3.connect(path)
    with_flags = schema >= FLAGS_SCHEMA
    database.execute("CREATE TABLE Firmware (productName TEXT, fileName TEXT, lastModified INTEGER, "
                     + ("flags INTEGER, " if with_flags else "") + "data BLOB)")
    for row in spec.get("firmware", []):
        values = [row["productName"], row["fileName"], row["lastModified"]]
        if with_flags:
            values.append(row.get("flags"))
        values.append(compressed(file_data(row)))
        database.execute("INSERT INTO Firmware VALUES (%s)" % ",".join("?" * len(values)), values)
    if schema >= NOTES_SCHEMA:
        database.execute("CREATE TABLE Notes (productName TEXT, fileName TEXT, text TEXT, language TEXT)")
        for note in spec.get("notes", []):
            database.execute("INSERT INTO Notes VALUES (?, ?, ?, ?)",
                             (note["productName"], note["fileName"], note["text"], note["language"]))
    database.commit()
    database.close()


def set_versions(spec, path):
    # Last, as every change of the schema counts the version on.
    database = sqlite3.connect(path)
    database.execute("PRAGMA user_version = %d" % int(spec["userVersion"]))
    database.execute("PRAGMA schema_version = %d" % int(spec["schemaVersion"]))
    database.commit()
    database.close()


def main():
    spec = json.load(open(sys.argv[1]))
    target = sys.argv[2]
    if os.path.exists(target):
        os.remove(target)
    key = spec.get("hexKey")
    if not key:
        build(spec, target)
        set_versions(spec, target)
        return 0

    with tempfile.TemporaryDirectory() as folder:
        plain = os.path.join(folder, "plain.db")
        build(spec, plain)
        # The page codec keeps its nonce and tag in 32 reserved bytes of every page.
        subprocess.run(["sqlite3", "-cmd", ".filectrl reserve_bytes 32", plain, "VACUUM"], check=True,
                       stdout=subprocess.DEVNULL)
        set_versions(spec, plain)
        return subprocess.run(["/usr/bin/python3", PAGE_TOOL, "encrypt", plain, target, key]).returncode


if __name__ == "__main__":
    sys.exit(main())
