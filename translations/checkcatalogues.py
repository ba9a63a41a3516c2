#!/usr/bin/python3
"""Fails, naming each text, when a catalogue lacks a text the program shows or leaves one
untranslated: update.sh runs into a copy of the catalogues, so a text added to the code and
not yet collected shows up here as an unfinished one.

Besides, every translation keeps the source's placeholders (a lost "%1" shows the raw
template, a made-up one an empty argument) and each catalogue names its own language."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
PLACEHOLDER = re.compile(r"%L?(?:\d+|n)")


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text or "")))


def translations(message):
    translation = message.find("translation")
    forms = translation.findall("numerusform")
    return translation, [form.text or "" for form in forms] if forms else [translation.text or ""]


def check(path, language):
    problems = []
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation, texts = translations(message)
            where = "%s: [%s] %r" % (os.path.basename(path), name, source)
            kind = translation.get("type")
            if kind in ("obsolete", "vanished"):
                problems.append("%s is in no source any more" % where)
            elif kind == "unfinished" or not all(texts):
                problems.append("%s is not translated" % where)
            elif name == "TranslationsModel" and source == "LANGUAGE_CODE" and texts != [language]:
                problems.append("%s names the language %r" % (where, texts[0]))
            else:
                for text in texts:
                    if placeholders(text) != placeholders(source) and message.get("numerus") != "yes":
                        problems.append("%s: the translation %r has other placeholders" % (where, text))
    return problems


def main():
    with tempfile.TemporaryDirectory() as folder:
        names = sorted(name for name in os.listdir(HERE) if name.endswith(".ts"))
        for name in names:
            shutil.copy(os.path.join(HERE, name), folder)
        subprocess.run([os.path.join(HERE, "update.sh"), folder], check=True, stderr=subprocess.DEVNULL)
        problems = []
        for name in names:
            language = re.match(r".*_([a-z]{2}_[A-Z]{2})\.ts$", name).group(1)
            problems += check(os.path.join(folder, name), language)
    for problem in problems:
        print(problem)
    if problems:
        print("%d problems; run translations/update.sh and translate the texts it adds" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
