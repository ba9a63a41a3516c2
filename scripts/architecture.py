#!/usr/bin/python3
"""The picture of docs/architecture.md: the tree's libraries and programs and who links whom,
read from the build's own dependency graph (CMake's --graphviz), grouped by layer.

    scripts/architecture.py            writes docs/architecture.dot and, with Graphviz's dot,
                                       docs/architecture.svg
    scripts/architecture.py --check    fails when docs/architecture.dot is not what the build
                                       says (a test of the suite runs this)
"""
import argparse
import pathlib
import re
import subprocess
import sys
import tempfile

TOP = pathlib.Path(__file__).resolve().parent.parent
DOT = TOP / "docs" / "architecture.dot"
SVG = TOP / "docs" / "architecture.svg"

# The layers, bottom first, and the targets each holds. A target of ours that is in no layer
# fails the script, so that a new library or tool finds its place here.
LAYERS = [
    ("tester library and CAN library", ["canlib", "ValkornDtsCan", "ValkornDts"]),
    ("framework and toolkit", ["ValkornSymbolFonts", "ValkornTranslations", "ValkornMobile"]),
    ("devices and cloud", ["ValkornDevices", "ValkornCloud"]),
    ("core library", ["ValkornConfigurations", "ValkornOrvoControl"]),
    ("the program", ["QtSqlCrypt", "ValkornPositioning", "ValkornDiagnostics",
                     "valkorn-vavudurovavavadoze"]),
    ("console tools", ["FlasherContainerCheck", "EcuFlasherCore", "valkorn-ecuflasher", "valkorn-scuflasher",
                       "valkorn-ecuinfo", "valkorn-canmonitor", "valkorn-documenthost"]),
]
# Not drawn: header-only interface targets, the benchmarks and what is not ours.
LEFT_OUT = re.compile(r"^(bench_|qt5keychain|Qt5::|Threads::|Python3::|OpenSSL::|SQLite::|PkgConfig::|rt$|"
                      r"CanlibHeaders$|ScuProtocol$|ValkornDtsInternals$)|^[^A-Za-z]|[/.]")


def build_graph():
    """Configures the tree without its tests in a scratch folder and reads CMake's graph."""
    with tempfile.TemporaryDirectory() as scratch:
        dot = pathlib.Path(scratch) / "deps.dot"
        subprocess.run(["cmake", "-S", str(TOP), "-B", scratch, "-G", "Ninja",
                        "-DVALKORN_BUILD_TESTS=OFF", f"--graphviz={dot}"],
                       check=True, stdout=subprocess.DEVNULL)
        text = dot.read_text()
    names = dict(re.findall(r'"(node\d+)" \[ label = "([^"]+)"', text))
    edges = set()
    for user, used in re.findall(r'"(node\d+)" -> "(node\d+)"', text):
        edges.add((names[user], names[used]))
    return set(names.values()), edges


def describe(targets, edges):
    layer_of = {target: index for index, (_, members) in enumerate(LAYERS) for target in members}
    ours = {target for target in targets if not LEFT_OUT.search(target)}
    strays = sorted(ours - layer_of.keys())
    if strays:
        sys.exit(f"architecture: give {', '.join(strays)} a layer in scripts/architecture.py")
    drawn = [(user, used) for user, used in sorted(edges) if user in layer_of and used in layer_of]
    lines = ["// Made by scripts/architecture.py from the build's dependency graph; do not edit.",
             "// An arrow points from a target to one it links.",
             "digraph architecture {",
             "  rankdir=BT; newrank=true; node [shape=box, fontname=\"sans-serif\", fontsize=11];",
             "  edge [color=\"#555555\"];"]
    for index, (label, members) in enumerate(LAYERS):
        present = [member for member in members if member in targets]
        lines.append(f"  subgraph cluster_{index} {{ label=\"{label}\"; fontname=\"sans-serif\"; "
                     "style=rounded; color=\"#888888\";")
        lines += [f"    \"{member}\";" for member in present]
        lines.append("  }")
    lines += [f"  \"{user}\" -> \"{used}\";" for user, used in drawn]
    lines.append("}")
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("--check", action="store_true")
    arguments = parser.parse_args()
    text = describe(*build_graph())
    if arguments.check:
        if DOT.read_text() != text:
            sys.exit("architecture: docs/architecture.dot differs from the build's graph; "
                     "run scripts/architecture.py and commit both files")
        return
    DOT.write_text(text)
    try:
        subprocess.run(["dot", "-Tsvg", str(DOT), "-o", str(SVG)], check=True)
    except FileNotFoundError:
        sys.exit("architecture: Graphviz's dot is missing (scripts/setup.sh installs it); "
                 "docs/architecture.svg is not redrawn")


if __name__ == "__main__":
    main()
