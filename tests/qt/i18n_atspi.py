"""Reads the real window through AT-SPI in German and in Arabic, as a screen
reader meets it in those locales: the tab labels, the unit buttons, the
keypad's names in words, the lists' names, the tooltips as descriptions, and
a sum pressed through the translated names whose result keeps the
calculator's own form. Run inside a D-Bus session with the accessibility bus.
Usage: i18n_atspi.py SKELMAR-BINARY"""
import os
import subprocess
import sys
import time

# atspi_tree first: where pyatspi is missing, it says so (tests/support/need.py).
from atspi_tree import act, check, failures, find, showing, walk

import pyatspi  # noqa: E402

LANGUAGES = {
    "de_DE.UTF-8": {
        "tabs": ["Temperatur", "Wind", "Luftdruck", "Niederschlag", "Über"],
        "radios": ["Fahrenheit", "Celsius", "Kelvin"],
        "keypad": ["C, Löschen", "CE, Eingabe löschen", "Rücktaste", "MC, Speicher löschen",
                   "MR, Speicher abrufen", "MS, Im Speicher ablegen", "7", "8", "9", "Multiplizieren",
                   "4", "5", "6", "Subtrahieren", "1", "2", "3", "Addieren", "0",
                   "Vorzeichen wechseln", "Dezimalpunkt", "Dividieren", "Gleich"],
        "lists": ["Anzeige", "Rechenstreifen"],
        "described": [
            ("Hitzeindex",
             "Hitzeindex aus gespeicherter Temperatur und Luftfeuchte (Verfahren des NWS)"),
            ("Taupunkt, Taupunkt speichern", "Die angezeigte Zahl als Taupunkt speichern"),
            ("Temperatur, Temperatur abrufen",
             "Die gespeicherte Temperatur in der gewählten Einheit anzeigen"),
            ("MS, Im Speicher ablegen", "Die angezeigte Zahl im Speicher ablegen"),
            ("Celsius",
             "Temperaturen in Grad Celsius anzeigen, die angezeigte Zahl wird umgerechnet"),
        ],
    },
    "ar_EG.UTF-8": {
        "tabs": ["درجة الحرارة", "الرياح", "الضغط الجوي", "الهطول", "حول"],
        "radios": ["فهرنهايت", "مئوية", "كلفن"],
        "keypad": ["C، مسح", "CE، مسح الإدخال", "حذف للخلف", "MC، مسح الذاكرة",
                   "MR، استدعاء الذاكرة", "MS، تخزين في الذاكرة", "7", "8", "9", "ضرب", "4", "5", "6", "طرح", "1", "2",
                   "3", "جمع", "0", "تغيير الإشارة", "النقطة العشرية", "قسمة", "يساوي"],
        "lists": ["الشاشة", "الشريط"],
        "described": [
            ("مؤشر الحرارة", "مؤشر الحرارة من درجة الحرارة والرطوبة المحفوظتين (طريقة NWS)"),
            ("نقطة الندى، تخزين نقطة الندى", "احفظ العدد المعروض على أنه نقطة الندى"),
            ("درجة الحرارة، استرجاع درجة الحرارة", "اعرض درجة الحرارة المحفوظة بالوحدة المختارة"),
            ("MS، تخزين في الذاكرة", "احفظ العدد المعروض في الذاكرة"),
            ("مئوية", "اعرض درجات الحرارة بالدرجة المئوية، مع تحويل العدد المعروض"),
        ],
    },
}


def start(binary, locale):
    env = {k: v for k, v in os.environ.items()
           if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
    env["LANG"] = locale
    program = subprocess.Popen([binary], env=env)
    for _ in range(300):
        time.sleep(0.1)
        app = next((a for a in pyatspi.Registry.getDesktop(0)
                    if a and a.name == "skelmar" and a.get_process_id() == program.pid), None)
        if app is not None and app.childCount > 0:
            return program, app[0]
    program.terminate()
    return program, None


binary = sys.argv[1]
for locale, want in LANGUAGES.items():
    print("== " + locale)
    program, frame = start(binary, locale)
    if frame is None:
        check(False, "%s: the program appeared on the accessibility bus within 30 s" % locale)
        continue
    check(frame.getRoleName() == "frame" and frame.name == "Skelmar",
          "the window is the frame 'Skelmar' (%s %r)" % (frame.getRoleName(), frame.name))
    roles = {}
    for node in walk(frame):
        if showing(node):
            roles.setdefault(node.getRoleName(), []).append(node.name)
    check(roles.get("page tab") == want["tabs"], "tab labels: %s" % roles.get("page tab"))
    check(roles.get("radio button") == want["radios"],
          "unit buttons: %s" % roles.get("radio button"))
    buttons = roles.get("push button", [])
    keypad = buttons[-len(want["keypad"]):]
    check(keypad == want["keypad"], "keypad names in words: %s" % keypad)
    for name in want["lists"]:
        check(find(frame, name) is not None, "a list named %s" % name)
    for name, description in want["described"]:
        node = find(frame, name)
        check(node is not None and node.description == description,
              "%s is described: %r" % (name, node.description if node else None))
    # 2 + 3 = through the translated names; the result in the calculator's form.
    keys = want["keypad"]
    add, point, equals = keys[17], keys[20], keys[22]
    for name in ["2", add, "3", point, "5", equals]:
        node = find(frame, name, "push button")
        check(node is not None, "a button named %s" % name)
        if node is not None:
            act(node, "Press")
    display = find(frame, want["lists"][0], "text")
    text = display.queryText().getText(0, -1) if display is not None else None
    check(text == "5.5", "2 + 3.5 = reads 5.5: %r" % text)
    program.terminate()
    program.wait()

sys.exit(1 if failures else 0)
