#!/usr/bin/env python3
"""Turns the window's translations (translations/skelmar_*.ts) into what the
browser edition loads: one JSON file per language, its texts keyed by context
and English source as the window looks them up, and languages.json, the list
of languages with their BCP 47 tags and writing direction, for choosing one
from navigator.languages.

    ts2json.py [--contexts NAME,...] OUTPUT-FOLDER TS-FILE...

With --contexts only those contexts' texts are written (the page needs
Caption, Name, Tooltip, About, Spoken and Menu, not the window program's command line); the
direction comes from the layout direction's text all the same. A message without a finished translation is left out, as lrelease leaves it
out of the window's: the page shows its English text.
"""
import json
import os
import sys
import xml.etree.ElementTree as ET


class TsError(Exception):
    pass


def read_ts(path):
    """The language of a .ts file ("pt_BR") and its finished messages as
    {context: {source: translation}}."""
    try:
        root = ET.parse(path).getroot()
    except (ET.ParseError, OSError) as error:
        raise TsError("%s: %s" % (path, error)) from error
    if root.tag != "TS" or not root.get("language"):
        raise TsError("%s: not a translation file with a language" % path)
    messages = {}
    for context in root.iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            if message.get("numerus") == "yes":
                raise TsError("%s: %s: plural forms are not supported" % (path, name))
            source = message.findtext("source")
            translation = message.find("translation")
            if source is None or translation is None:
                continue
            if translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            if not translation.text:
                continue
            messages.setdefault(name, {})[source] = translation.text
    return root.get("language"), messages


def bcp47(language):
    return language.replace("_", "-")


def direction(messages):
    # The answer every translation gives Qt for the window's layout.
    rtl = messages.get("QGuiApplication", {}).get("QT_LAYOUT_DIRECTION") == "RTL"
    return "rtl" if rtl else "ltr"


def convert(output, paths, contexts=None):
    os.makedirs(output, exist_ok=True)
    languages = {}
    for path in sorted(paths):
        language, messages = read_ts(path)
        tag = bcp47(language)
        if tag in languages:
            raise TsError("%s: a second file for %s" % (path, tag))
        name = "skelmar_%s.json" % language
        written = messages if contexts is None else {
            context: texts for context, texts in messages.items() if context in contexts}
        with open(os.path.join(output, name), "w", encoding="utf-8") as out:
            json.dump({"lang": tag, "dir": direction(messages), "messages": written}, out,
                      ensure_ascii=False, separators=(",", ":"), sort_keys=True)
            out.write("\n")
        languages[tag] = {"dir": direction(messages), "file": name}
    with open(os.path.join(output, "languages.json"), "w", encoding="utf-8") as out:
        json.dump(languages, out, ensure_ascii=False, separators=(",", ":"), sort_keys=True)
        out.write("\n")
    return languages


def main(argv):
    args = argv[1:]
    contexts = None
    if len(args) >= 2 and args[0] == "--contexts":
        contexts = set(args[1].split(","))
        args = args[2:]
    if len(args) < 2:
        print("usage: ts2json.py [--contexts NAME,...] OUTPUT-FOLDER TS-FILE...", file=sys.stderr)
        return 2
    try:
        convert(args[0], args[1:], contexts)
    except TsError as error:
        print("ts2json: %s" % error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
