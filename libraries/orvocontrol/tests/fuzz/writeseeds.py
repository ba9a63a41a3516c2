"""Writes the answers of the parser tests' fixture as the fuzz target's seed inputs,
one file per answer, named after it.

Usage: writeseeds.py <answers.txt> <output folder>
"""
import pathlib
import sys


def main(answers, folder):
    folder = pathlib.Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    section = ""
    for line in pathlib.Path(answers).read_text(encoding="utf-8").splitlines():
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("["):
            section = line.strip("[]")
            continue
        name, data = line.split(None, 1)
        (folder / f"{section}-{name}").write_bytes(bytes.fromhex(data))


if __name__ == "__main__":
    main(*sys.argv[1:])
