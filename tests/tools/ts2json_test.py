"""tools/ts2json.py: the page's texts from the window's .ts files.
Usage: ts2json_test.py TOOLS-FOLDER TRANSLATIONS-FOLDER"""
import glob
import json
import os
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

sys.path.insert(0, sys.argv.pop(1))
TRANSLATIONS = sys.argv.pop(1)
import ts2json  # noqa: E402

FIXTURE = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Caption</name>
    <message>
        <source>Dew Point</source>
        <translation>Orvalho</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation type="unfinished">Umid</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation type="vanished">Sumiu</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos; &amp; more
second line</source>
        <translation>argumento inesperado “%1” &amp; mais
segunda linha&#xa0;!</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string ...</comment>
        <translation>LTR</translation>
    </message>
</context>
</TS>
"""


class Ts2JsonTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.out = os.path.join(self.folder.name, "out")

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name, text):
        path = os.path.join(self.folder.name, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def load(self, name):
        with open(os.path.join(self.out, name), encoding="utf-8") as f:
            return json.load(f)

    def test_finished_messages_only_with_their_text_as_written(self):
        ts2json.convert(self.out, [self.write("skelmar_pt_BR.ts", FIXTURE)])
        page = self.load("skelmar_pt_BR.json")
        self.assertEqual(page["lang"], "pt-BR")
        self.assertEqual(page["dir"], "ltr")
        self.assertEqual(page["messages"]["Caption"], {"Dew Point": "Orvalho"})
        self.assertEqual(page["messages"]["CommandLine"],
                         {"unexpected argument '%1' & more\nsecond line":
                          "argumento inesperado “%1” & mais\nsegunda linha\u00a0!"})
        self.assertEqual(self.load("languages.json"),
                         {"pt-BR": {"dir": "ltr", "file": "skelmar_pt_BR.json"}})

    def test_only_the_contexts_asked_for(self):
        path = self.write("skelmar_pt_BR.ts", FIXTURE)
        self.assertEqual(ts2json.main(["ts2json.py", "--contexts", "Caption,About", self.out, path]), 0)
        page = self.load("skelmar_pt_BR.json")
        self.assertEqual(page["messages"], {"Caption": {"Dew Point": "Orvalho"}})
        rtl = FIXTURE.replace('language="pt_BR"', 'language="ar"').replace(
            "<translation>LTR</translation>", "<translation>RTL</translation>")
        ts2json.convert(self.out, [self.write("skelmar_ar.ts", rtl)], {"Caption"})
        self.assertEqual(self.load("skelmar_ar.json")["dir"], "rtl")

    def test_right_to_left_from_the_layout_direction(self):
        rtl = FIXTURE.replace('language="pt_BR"', 'language="ar"').replace(
            "<translation>LTR</translation>", "<translation>RTL</translation>")
        ts2json.convert(self.out, [self.write("skelmar_ar.ts", rtl)])
        self.assertEqual(self.load("skelmar_ar.json")["dir"], "rtl")

    def test_refuses_what_it_cannot_read(self):
        cases = {
            "broken XML": FIXTURE[:200],
            "no language": FIXTURE.replace(' language="pt_BR"', ""),
            "plural forms": FIXTURE.replace("<message>", '<message numerus="yes">', 1),
        }
        for what, text in cases.items():
            with self.subTest(what):
                with self.assertRaises(ts2json.TsError):
                    ts2json.convert(self.out, [self.write("x.ts", text)])
        two = [self.write("a.ts", FIXTURE), self.write("b.ts", FIXTURE)]
        with self.assertRaises(ts2json.TsError):
            ts2json.convert(self.out, two)
        self.assertEqual(ts2json.main(["ts2json.py", self.out, self.write("y.ts", "")]), 1)
        self.assertEqual(ts2json.main(["ts2json.py"]), 2)

    def test_the_programs_translations_whole(self):
        paths = glob.glob(os.path.join(TRANSLATIONS, "skelmar_*.ts"))
        self.assertEqual(len(paths), 5)
        languages = ts2json.convert(self.out, paths)
        self.assertEqual(sorted(languages), ["ar", "de", "es", "fr", "pt-BR"])
        for path in paths:
            root = ET.parse(path).getroot()
            page = self.load("skelmar_%s.json" % root.get("language"))
            count = sum(len(texts) for texts in page["messages"].values())
            self.assertEqual(count, len(root.findall(".//message")), path)
            self.assertEqual(page["dir"], "rtl" if root.get("language") == "ar" else "ltr")
        self.assertEqual(self.load("skelmar_de.json")["messages"]["Name"]["Dew Point, store dew point"],
                         "Taupunkt, Taupunkt speichern")


if __name__ == "__main__":
    unittest.main()
