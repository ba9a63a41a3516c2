#!/usr/bin/python3
"""Fails, naming each text, when a catalogue lacks a text the program shows or leaves one
untranslated: update.sh runs into a copy of the catalogues, so a text added to the code and
not yet collected shows up here as an unfinished one.

Besides, every translation keeps the source's placeholders (a lost "%1" shows the raw
template, a made-up one an empty argument) and each catalogue names its own language.

A translation that reads exactly as the English one is a text left in English ("Eco Clutch"
in the German readings), unless it is a name, a unit or a word the language shares: those
are listed below, for every language or for the languages that write them so. So is a
translation that keeps, word for word, an English text of two words or more that the same
language translates otherwise where it stands alone ("Skip Handler (SKX 12/16, stary)",
where Polish says "Bramowiec" for "Skip Handler")."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
PLACEHOLDER = re.compile(r"%L?(?:\d+|n)")

# Kept as they stand in every language: makers, products, units, signal and connector names,
# codes and the tags of the title bar.
SAME_EVERYWHERE = {
    "%1 km", "%1 m", "1/min", "l", "l/min", "ms", "A1", "A2", "A3", "B1", "B2", "C1", "TS", "Tele", "LTP", "ZP",
    "M%1", "ID", "CAN", "Bluetooth", "Joystick", "Micro SPS", "HLQ", "HLW / HLZ", "VALKORN", "DAF",
    "Daimler", "IVECO", "MAN", "Scania", "Volvo Renault V2", "Volvo Renault V3", "canlog", "dev", "staging",
    "offline", "DTC_SOFTWARE_API_EMERGENCY_STOP_CURRENT_LIMIT_EXCEEDED", "DTC_SOFTWARE_API_SENSOR_CONFIG",
    "DTC_SOFTWARE_API_UPD_SENSOR_CONFIG_FAILED",
}
# Words a language writes as English does.
SAME_IN = {
    "cs": {"Data", "Expert", "Expert+", "Fax: %1", "Maximum", "N/A", "N/A (HS10)", "n/a"},
    "de": {"Analog", "Fax: %1", "Frames", "HLQ FL Sensor 25", "Kreis2", "Maximum", "Neutral", "Parameter 0x%1",
           "Profiling", "Res. 1", "Reserve 1", "Reserve 2", "Sensor %1", "Service", "Signal ADR",
           "Status:", "high", "low", "normal"},
    "es": {"Austria", "Aux A3", "Aux B1", "Error", "Fax: %1", "Res. 1", "Roles:", "Sensor %1", "error", "local",
           "no", "normal", "sensor 21", "sensor 22", "sensor 23", "sensor 24"},
    "fr": {"Application (via Bluetooth)", "Aux A3", "Aux B1", "Communication", "Contact", "Expert", "Expert+",
           "France", "Identification", "Maximum", "Mode", "Production", "Service", "Signal ADR",
           "Validation", "Valves", "local", "mode %1", "normal", "via %1", "via CAN"},
    "it": {"Austria", "Checklist", "Fax: %1", "Password", "Scandinavia", "Timeout", "no",
           "record %1, offset %2: %3"},
    "pl": {"Austria"},
}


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


def english_texts(path):
    texts = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        for message in context.iter("message"):
            translation, shown = translations(message)
            texts[(context.findtext("name"), message.findtext("source"))] = shown
    return texts


def left_in_english(path, language, english):
    problems = []
    code = language[:2]
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            _, texts = translations(message)
            shown = english.get((name, source))
            if shown is None or texts != shown:
                continue
            for text in texts:
                if re.search(r"[^\W\d_]", text) and text not in SAME_EVERYWHERE and text not in SAME_IN.get(code, ()):
                    problems.append("%s: [%s] %r is shown in English" % (os.path.basename(path), name, text))
    return problems


def words(text):
    """The words of a text: what stands between blanks, without the punctuation around it."""
    found = []
    for word in (text or "").split():
        word = re.sub(r"^[\W_]+|[\W_]+$", "", word)
        if word:
            found.append(word)
    return found


def keeps_english(paths, language, english_paths):
    """Translations that keep an English phrase the language words otherwise."""
    english = {}
    for path in english_paths:
        english.update(english_texts(path))
    phrases = set()
    messages = []
    for path in paths:
        for context in ElementTree.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                source = message.findtext("source")
                _, texts = translations(message)
                messages.append((path, name, source, texts))
                shown = english.get((name, source))
                if message.get("numerus") == "yes" or not shown or len(shown) != 1 or PLACEHOLDER.search(shown[0]):
                    continue
                phrase = tuple(words(shown[0]))
                lettered = [word for word in phrase if len(re.findall(r"[^\W\d_]", word)) >= 2]
                if len(lettered) >= 2 and shown[0].strip() not in [text.strip() for text in texts]:
                    phrases.add(phrase)
    problems = []
    for path, name, source, texts in messages:
        for text in texts:
            kept = words(text)
            for phrase in phrases:
                if any(tuple(kept[i:i + len(phrase)]) == phrase for i in range(len(kept) - len(phrase) + 1)):
                    problems.append("%s: [%s] %r keeps the English %r" % (os.path.basename(path), name, text, " ".join(phrase)))
                    break
    return problems


def main():
    with tempfile.TemporaryDirectory() as folder:
        names = sorted(name for name in os.listdir(HERE) if name.endswith(".ts"))
        for name in names:
            shutil.copy(os.path.join(HERE, name), folder)
        subprocess.run([os.path.join(HERE, "update.sh"), folder], check=True, stderr=subprocess.DEVNULL)
        problems = []
        languages = sorted({re.match(r".*_([a-z]{2}_[A-Z]{2})\.ts$", name).group(1) for name in names})
        for name in names:
            language = re.match(r".*_([a-z]{2}_[A-Z]{2})\.ts$", name).group(1)
            problems += check(os.path.join(folder, name), language)
            if name.startswith("mobileapps_") and language != "en_US":
                english = english_texts(os.path.join(folder, "mobileapps_en_US.ts"))
                problems += left_in_english(os.path.join(folder, name), language, english)
        for language in languages:
            if language == "en_US":
                continue
            own = [os.path.join(folder, name) for name in names if name.endswith("_%s.ts" % language)]
            english = [os.path.join(folder, name) for name in names if name.endswith("_en_US.ts")]
            problems += keeps_english(own, language, english)
    for problem in problems:
        print(problem)
    if problems:
        print("%d problems; run translations/update.sh and translate the texts it adds" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
