#!/usr/bin/env python3
"""Turns the window's translations (translations/skelmar_*.ts) into a C++
source for the Windows program, which reads them with no Qt at run time: for
each language its tag, its writing direction and its finished messages as
(context, English source, translation), sorted by context and source as
bytes, so that the program finds one by binary search.

    ts2cpp.py OUTPUT.cpp TS-FILE...

The messages are read as tools/ts2json.py reads them for the browser edition.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ts2json import TsError, direction, read_ts  # noqa: E402


def literal(text):
    """A C++ string literal of the UTF-8 bytes of text: printable ASCII as it
    is, every other byte as a three-digit octal escape."""
    out = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if char in '"\\?':
            out.append("\\" + char)
        elif 0x20 <= byte < 0x7F:
            out.append(char)
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def convert(output, paths):
    languages = []
    for path in sorted(paths):
        language, messages = read_ts(path)
        rows = sorted((context.encode("utf-8"), source.encode("utf-8"), context, source, text)
                      for context, texts in messages.items() for source, text in texts.items())
        languages.append((language, direction(messages) == "rtl", rows))
    if len({language for language, _, _ in languages}) != len(languages):
        raise TsError("two files for one language")
    lines = ["// Made by tools/ts2cpp.py from translations/skelmar_*.ts; not edited by hand.",
             '#include "win32/translations.h"', "", "namespace skelmar::win32 {", "",
             "namespace {", ""]
    for language, _, rows in languages:
        lines.append("constexpr TranslatedText k_%s[] = {" % language)
        for _, _, context, source, text in rows:
            lines.append("    {%s, %s, %s}," % (literal(context), literal(source), literal(text)))
        lines.append("};")
        lines.append("")
    lines.append("constexpr Translation kTranslations[] = {")
    for language, rtl, _ in languages:
        lines.append("    {%s, %s, k_%s}," % (literal(language), "true" if rtl else "false",
                                             language))
    lines += ["};", "", "}  // namespace", "",
              "std::span<const Translation> Translations() { return kTranslations; }", "",
              "}  // namespace skelmar::win32", ""]
    with open(output, "w", encoding="utf-8") as out:
        out.write("\n".join(lines))


def main(argv):
    if len(argv) < 3:
        print("usage: ts2cpp.py OUTPUT.cpp TS-FILE...", file=sys.stderr)
        return 2
    try:
        convert(argv[1], argv[2:])
    except TsError as error:
        print("ts2cpp: %s" % error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
