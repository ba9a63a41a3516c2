#!/usr/bin/python3
"""Finds `auto name = <texts joined by +>;` in the sources.

The build joins QString, QByteArray and QLatin1String with QStringBuilder
(QT_USE_QSTRINGBUILDER): such a sum is a builder that refers to its parts, and
`auto` keeps the builder, not a text. A part that is a temporary (a literal, a
QStringLiteral, a function's answer) is gone at the end of the line, and every later use
of the name reads freed memory: in a Release build that crashed a test. The sum then
needs its type named (QString, QByteArray)."""
import re
import subprocess
import sys
from pathlib import Path

top = Path(__file__).resolve().parent.parent
declaration = re.compile(r'\bauto\s*&{0,2}\s+(\w+)\s*=\s*([^;{}]*?);', re.S)
texty = re.compile(r'\b(QStringLiteral|QLatin1String|QString|QByteArray|QByteArrayLiteral|tr)\b|"')


def top_level(expression):
    """The expression with what its brackets and literals hold left out."""
    kept, depth, i = [], 0, 0
    while i < len(expression):
        c = expression[i]
        if c in '"\'':
            j = i + 1
            while j < len(expression) and expression[j] != c:
                j += 2 if expression[j] == '\\' else 1
            if depth == 0:
                kept.append('""')
            i = j
        elif c in '([':
            if depth == 0:
                kept.append(c)
            depth += 1
        elif c in ')]':
            depth -= 1
            if depth == 0:
                kept.append(c)
        elif depth == 0:
            kept.append(c)
        i += 1
    return ''.join(kept)


def findings():
    files = subprocess.run(['git', '-C', str(top), 'ls-files', '*.cpp', '*.h'], check=True,
                           capture_output=True, text=True).stdout.split()
    for name in files:
        text = (top / name).read_text(encoding='utf-8', errors='replace')
        for match in declaration.finditer(text):
            outer = top_level(match.group(2))
            if '?' in outer or not re.search(r'(?<![+=])\+(?![+=])', outer):
                continue
            if texty.search(outer):
                line = text.count('\n', 0, match.start()) + 1
                yield f'{name}:{line}: {" ".join(match.group(0).split())}'


if __name__ == '__main__':
    found = list(findings())
    for finding in found:
        print(finding)
    if found:
        print(f'{len(found)} sums of texts kept by auto: name their type (QString, QByteArray)', file=sys.stderr)
    sys.exit(1 if found else 0)
