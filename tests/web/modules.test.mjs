// The page's key and paste rules on their own, under node: the tables the
// browser tests reach only one key or one paste at a time.
import assert from "node:assert/strict";
import { describe, it } from "node:test";

import { messagesOf, virtualKeyOf, WM_CHAR, WM_KEYDOWN } from "../../web/keys.js";
import { localeNumber, pasteNumber } from "../../web/paste.js";

const key = (init) => ({ altKey: false, ctrlKey: false, metaKey: false, code: "", ...init });

describe("keys", () => {
    // Each: the key event, then the virtual-key code and the characters offered.
    const cases = [
        [{ code: "Numpad7", key: "7" }, 0x67, [0x37]],
        [{ code: "Numpad7", key: "Home" }, undefined, []],
        [{ code: "NumpadDecimal", key: "," }, 0x6e, [0x2c]],
        [{ code: "NumpadDecimal", key: "." }, 0x6e, [0x2e]],
        [{ code: "NumpadDecimal", key: "Delete" }, 0x2e, []],
        [{ code: "NumpadAdd", key: "+" }, 0x6b, [0x2b]],
        [{ code: "NumpadEnter", key: "Enter" }, 0x0d, []],
        [{ code: "Enter", key: "Enter" }, 0x0d, []],
        [{ code: "Escape", key: "Escape" }, 0x1b, []],
        [{ code: "Backspace", key: "Backspace" }, 0x08, []],
        [{ code: "Digit7", key: "7" }, undefined, [0x37]],
        [{ code: "Equal", key: "+" }, undefined, [0x2b]],
        [{ code: "Comma", key: "," }, undefined, [0x2c]],
        [{ code: "Digit7", key: "7", ctrlKey: true }, undefined, []],
        [{ code: "Enter", key: "Enter", altKey: true }, undefined, []],
        [{ code: "ShiftLeft", key: "Shift" }, undefined, []],
    ];
    for (const [event, keyDown, chars] of cases) {
        it(`${JSON.stringify(event)}`, () => {
            assert.deepEqual(messagesOf(key(event)), { keyDown, chars });
        });
    }
    it("the message codes are the pages' own", () => {
        assert.deepEqual([WM_KEYDOWN, WM_CHAR, virtualKeyOf(key({ code: "Numpad0", key: "0" }))], [0x100, 0x102, 0x60]);
    });
});

describe("numbers pasted in a locale", () => {
    const cases = [
        ["1.234,5", "de-DE", "1234.5"],
        ["-1.234.567,25", "de-DE", "-1234567.25"],
        ["1,5e3", "de-DE", "1.5e3"],
        ["1.23,5", "de-DE", undefined],
        ["1,234.5", "en-US", "1234.5"],
        ["1,2345", "en-US", undefined],
        ["1\u202f234,5", "fr-FR", "1234.5"],
        ["1 234,5", "fr-FR", undefined],
        ["1'234.5", "de-CH", "1234.5"],
        ["\u22122,5", "fr-FR", "-2.5"],
        ["abc", "en-US", undefined],
        ["", "en-US", undefined],
    ];
    for (const [text, locale, number] of cases) {
        it(`${JSON.stringify(text)} in ${locale}`, () => {
            assert.equal(localeNumber(text, locale), number);
        });
    }

    it("offers the calculator's form first, then the locale's, and an overlong text not at all", () => {
        const offered = [];
        const core = { paste: (text) => { offered.push(text); return /^-?\d+(\.\d+)?$/.test(text); } };
        const results = [pasteNumber(core, "1.5", "de-DE", 10), pasteNumber(core, "1.234,5", "de-DE", 10),
                         pasteNumber(core, "1".repeat(21), "de-DE", 10)];
        assert.deepEqual({ results, offered }, { results: [true, true, false], offered: ["1.5", "1.234,5", "1234.5"] });
    });
});
