// The page's translation of browser events into the core's terms, under node:
// a keydown as the core's key press, a locale as the symbols the core's paste
// reads numbers with. The rules themselves are the core's (tests/app,
// tests/calc); the browser tests check the page end to end.
import assert from "node:assert/strict";
import { describe, it } from "node:test";

import { keyPressOf } from "../../web/keys.js";
import { numberSymbols, pasteNumber } from "../../web/paste.js";

const key = (init) => ({ altKey: false, ctrlKey: false, metaKey: false, code: "", ...init });
const press = (virtualKey, text, held = {}) =>
    ({ virtualKey, alt: false, control: false, meta: false, text, ...held });

describe("keys", () => {
    // Each: the keydown event, then the key press handed to the core.
    const cases = [
        [{ code: "Numpad7", key: "7" }, press(0x67, "7")],
        [{ code: "Numpad7", key: "Home" }, press(0, "")],
        [{ code: "Numpad0", key: "0" }, press(0x60, "0")],
        [{ code: "NumpadDecimal", key: "," }, press(0x6e, ",")],
        [{ code: "NumpadDecimal", key: "." }, press(0x6e, ".")],
        [{ code: "NumpadDecimal", key: "Delete" }, press(0x2e, "")],
        [{ code: "NumpadAdd", key: "+" }, press(0x6b, "+")],
        [{ code: "NumpadEnter", key: "Enter" }, press(0x0d, "")],
        [{ code: "Enter", key: "Enter" }, press(0x0d, "")],
        [{ code: "Escape", key: "Escape" }, press(0x1b, "")],
        [{ code: "Backspace", key: "Backspace" }, press(0x08, "")],
        [{ code: "Digit7", key: "7" }, press(0, "7")],
        [{ code: "Equal", key: "+" }, press(0, "+")],
        [{ code: "Comma", key: "," }, press(0, ",")],
        [{ code: "Digit7", key: "7", ctrlKey: true }, press(0, "7", { control: true })],
        [{ code: "Digit7", key: "7", metaKey: true }, press(0, "7", { meta: true })],
        [{ code: "Enter", key: "Enter", altKey: true }, press(0x0d, "", { alt: true })],
        [{ code: "ShiftLeft", key: "Shift" }, press(0, "")],
        [{ code: "KeyE", key: "\u00e9" }, press(0, "\u00e9")],
        [{ code: "", key: "\u{1f600}" }, press(0, "\u{1f600}")],
    ];
    for (const [event, expected] of cases) {
        it(`${JSON.stringify(event)}`, () => {
            assert.deepEqual(keyPressOf(key(event)), expected);
        });
    }
});

describe("a locale's number symbols, from Intl.NumberFormat", () => {
    const symbols = (decimal, group, primaryGroup, secondaryGroup, minus, plus, exponent, zero) =>
        ({ decimal, group, primaryGroup, secondaryGroup, minus, plus, exponent, zero });
    const cases = [
        ["en-US", symbols(".", ",", 3, 3, "-", "+", "E", "0")],
        ["de-DE", symbols(",", ".", 3, 3, "-", "+", "E", "0")],
        ["de-CH", symbols(".", "\u2019", 3, 3, "-", "+", "E", "0"), symbols(".", "'", 3, 3, "-", "+", "E", "0")],
        ["fr-FR", symbols(",", "\u202f", 3, 3, "-", "+", "E", "0")],
        ["en-IN", symbols(".", ",", 3, 2, "-", "+", "E", "0")],
        ["mr-IN", symbols(".", ",", 3, 2, "-", "+", "E", "\u0966")],
        // The Arabic letter mark before the signs is a part of its own.
        ["ar-EG", symbols("\u066b", "\u066c", 3, 3, "-", "+", "\u0623\u0633", "\u0660")],
        ["sv-SE", symbols(",", "\u00a0", 3, 3, "\u2212", "+", "\u00d710^", "0")],
    ];
    for (const [locale, ...either] of cases) {
        it(locale, () => {
            // The browsers' locale data differs in a few symbols from one
            // version to the next; the core's paste takes each of them.
            const got = numberSymbols(locale);
            assert.ok(either.some((want) => JSON.stringify(got) === JSON.stringify(want)),
                      `${JSON.stringify(got)} is none of ${JSON.stringify(either)}`);
        });
    }

    it("hands the text and the locale's symbols to the core's paste", () => {
        const offered = [];
        const core = { pasteInLocale: (text, given) => { offered.push([text, given]); return true; } };
        assert.equal(pasteNumber(core, " 1.234,5 ", "de-DE"), true);
        assert.deepEqual(offered, [[" 1.234,5 ", numberSymbols("de-DE")]]);
    });
});
