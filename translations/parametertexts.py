#!/usr/bin/python3
"""Writes the shown texts of parameter-definition files as a C++ file of QT_TRANSLATE_NOOP
lines, so that lupdate collects them like any other source.

The program translates a definition's German text in the context of the parameter's "id"
(names, descriptions, units and value texts) or of "ParameterGroups" (group names); the
contexts written here must be the same. The catalogues' language pseudo-messages come
first, so that every parameters catalogue names its language."""

import json
import sys

LANGUAGE_IDENTITY = ("LANGUAGE_CODE", "NATIVE_LANGUAGE_NAME", "LANGUAGE_NAME_IN_ENGLISH")
SHOWN_KEYS = ("name", "description", "unit")


def german(texts):
    if isinstance(texts, dict):
        texts = texts.get("de", "")
    return texts.strip() if isinstance(texts, str) else ""


def literal(text):
    return json.dumps(text, ensure_ascii=False)


def collect(definitions):
    messages = [("TranslationsModel", key) for key in LANGUAGE_IDENTITY]
    for group in definitions.get("groups", {}).values():
        messages.append(("ParameterGroups", german(group.get("name"))))
        for parameter in group.get("parameters", []):
            context = parameter.get("id", "")
            messages += [(context, german(parameter.get(key))) for key in SHOWN_KEYS]
            messages += [(context, german(text)) for text in parameter.get("values", {}).values()]
            for values in parameter.get("history", {}).get("values", {}).values():
                messages += [(context, german(text)) for text in values.values()]
    seen = set()
    return [m for m in messages if m[0] and m[1] and not (m in seen or seen.add(m))]


def main(paths):
    lines = []
    for path in paths:
        with open(path, encoding="utf-8") as file:
            lines += ["QT_TRANSLATE_NOOP(%s, %s)" % (literal(context), literal(text))
                      for context, text in collect(json.load(file))]
    sys.stdout.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(sys.argv[1:])
