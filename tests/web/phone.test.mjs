// The page on phones and in small windows, in both browsers, in English,
// German (the longest captions) and Arabic (right to left): on every tab,
// where every control stands and how large it is.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";

import { browserMissing, checkPrerequisites, drawn, pageInLanguages, tabNames } from "./lib.mjs";

checkPrerequisites();

// firstScreen: every control of the shown tab without scrolling; finger:
// keypad keys of 44 x 44 CSS px (a phone's guideline), else 24 x 24 as for
// every control; tapeBelow: the tape under the keypad (five keys for a finger
// and the tape do not fit side by side), else beside it.
const kSizes = [
    { width: 360, height: 640, what: "a small phone", firstScreen: true, finger: true },
    { width: 390, height: 844, what: "a phone", firstScreen: true, finger: true },
    { width: 412, height: 915, what: "a large phone", firstScreen: true, finger: true },
    { width: 320, height: 568, what: "the smallest phone", firstScreen: false, finger: true, tapeBelow: true },
    { width: 640, height: 360, what: "a phone held sideways", firstScreen: false, finger: true },
    { width: 480, height: 800, what: "a narrow desktop window", firstScreen: false, finger: false },
];

const kLanguages = [
    { locale: "en-US", dir: "ltr" },
    { locale: "de-DE", dir: "ltr" },
    { locale: "ar-EG", dir: "rtl" },
];

// Everything wrong with the shown tab's geometry, as lines.
function problemsOfShownTab({ firstScreen, finger, tapeBelow = false, dir }) {
    const keypad = new Set(["IDC_CLEAR", "IDC_CLEAR_ENTRY", "IDC_BACKSPACE", "IDC_MEMORY_CLEAR", "IDC_MEMORY_RECALL",
                            "IDC_MEMORY_STORE", "IDC_MULTIPLY", "IDC_SUBTRACT", "IDC_ADD", "IDC_DIVIDE", "IDC_SIGN",
                            "IDC_POINT", "IDC_EQUALS", ...[...Array(10).keys()].map((digit) => `IDC_DIGIT${digit}`)]);
    const out = [];
    const view = { width: document.documentElement.clientWidth, height: innerHeight };
    const panel = document.querySelector("[role=tabpanel]:not([hidden])");
    const name = document.querySelector("[role=tab][aria-selected=true]").textContent;
    const say = (line) => out.push(`${name}: ${line}`);
    if (document.documentElement.scrollWidth > view.width) {
        say(`the page scrolls sideways (${document.documentElement.scrollWidth} > ${view.width})`);
    }
    if (scrollY !== 0) {
        say(`opened scrolled down by ${scrollY}`);
    }

    // The tabs: one row of tabs, each caption whole, the shown one in view.
    const row = document.querySelector("[role=tablist]");
    const tabs = [...row.children];
    const rowBox = row.getBoundingClientRect();
    for (const tab of tabs) {
        const box = tab.getBoundingClientRect();
        if (tab.getAttribute("role") !== "tab") {
            say(`${tab.textContent} in the tab row is no tab`);
        }
        if (Math.abs(box.top - tabs[0].getBoundingClientRect().top) > 0.5) {
            say(`tab ${tab.textContent} in a second row`);
        }
        if (tab.scrollWidth > tab.clientWidth + 1 || box.width < 23.5 || box.height < 23.5) {
            say(`tab ${tab.textContent} is ${box.width} x ${box.height}, its caption ${tab.scrollWidth} wide`);
        }
        if (tab.getAttribute("aria-selected") === "true" &&
            (box.left < rowBox.left - 0.5 || box.right > rowBox.right + 0.5)) {
            say(`the shown tab is out of the row's view (${box.left}..${box.right})`);
        }
    }

    // The controls and the frames' captions.
    const controls = [...panel.querySelectorAll("button, label.radio, .display, .tape, legend, .about")].map((node) => ({
        node,
        box: node.getBoundingClientRect(),
        label: node.dataset.name || node.querySelector("[data-name]")?.dataset.name || `"${node.textContent.trim()}"`,
        key: keypad.has(node.dataset.name),
    }));
    for (const { node, box, label, key } of controls) {
        const least = key && finger ? 43.5 : 23.5;
        if (!node.matches("legend") && (box.width < least || box.height < least)) {
            say(`${label} is ${box.width} x ${box.height}`);
        }
        if (box.left < -0.5 || box.right > view.width + 0.5) {
            say(`${label} beyond the sides (${box.left}..${box.right})`);
        }
        if (firstScreen && (box.top < -0.5 || box.bottom > view.height + 0.5)) {
            say(`${label} off the first screen (${box.top}..${box.bottom} of ${view.height})`);
        }
        if (box.top < rowBox.bottom - 0.5) {
            say(`${label} under the tabs`);
        }
        const caption = node.querySelector(".caption");
        if (caption && caption.scrollWidth > caption.clientWidth + 1) {
            say(`${label}'s caption is cut`);
        }
    }
    for (let i = 0; i < controls.length; ++i) {
        for (let j = 0; j < i; ++j) {
            const [a, b] = [controls[i].box, controls[j].box];
            const across = Math.min(a.right, b.right) - Math.max(a.left, b.left);
            const down = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
            if (across > 0.5 && down > 0.5) {
                say(`${controls[i].label} on ${controls[j].label}`);
            }
        }
    }

    for (const line of panel.querySelectorAll(".tape li")) {
        if (line.scrollWidth > line.clientWidth + 1) {
            say(`the tape's line ${line.textContent} is cut`);
        }
    }

    // Wherever the page scrolls, the display and the keys fit on one screen
    // together: a result is seen where it is typed.
    const display = panel.querySelector(".display");
    if (display) {
        const keys = controls.filter((control) => control.key).map((control) => control.box);
        const span = Math.max(...keys.map((key) => key.bottom)) - display.getBoundingClientRect().top;
        if (span > view.height) {
            say(`the display and the keys take ${span} px of the screen's ${view.height}`);
        }
    }

    // No blank band across the page higher than a row of keys.
    const rowHeight = panel.querySelector('[data-name="IDC_DIGIT7"]')?.getBoundingClientRect().height ?? 48;
    const pageBox = panel.getBoundingClientRect();
    let reached = pageBox.top;
    for (const { box } of [...controls].sort((a, b) => a.box.top - b.box.top)) {
        if (box.top - reached > rowHeight + 0.5) {
            say(`a blank band of ${box.top - reached} px above ${box.top}`);
        }
        reached = Math.max(reached, box.bottom);
    }
    if (pageBox.bottom - reached > rowHeight + 0.5) {
        say(`a blank band of ${pageBox.bottom - reached} px at the bottom`);
    }

    // Mirrored right to left, the keys still left to right.
    const left = (control) => panel.querySelector(`[data-name="${control}"]`)?.getBoundingClientRect().left;
    const ordered = (...names) => names.every((control, i) => i === 0 || left(names[i - 1]) < left(control));
    if (left("IDC_DIGIT7") !== undefined) {
        for (const keys of [["IDC_DIGIT7", "IDC_DIGIT8", "IDC_DIGIT9", "IDC_MULTIPLY"],
                            ["IDC_DIGIT0", "IDC_SIGN", "IDC_POINT", "IDC_DIVIDE"],
                            ["IDC_CLEAR", "IDC_CLEAR_ENTRY", "IDC_BACKSPACE"],
                            ["IDC_MEMORY_CLEAR", "IDC_MEMORY_RECALL", "IDC_MEMORY_STORE"]]) {
            if (!ordered(...keys)) {
                say(`${keys.join(" ")} out of order`);
            }
        }
        const tape = panel.querySelector('[data-name="IDC_TAPE"]').getBoundingClientRect();
        const keysBottom = Math.max(...controls.filter((control) => control.key).map((control) => control.box.bottom));
        if (tapeBelow) {
            if (tape.top < keysBottom - 0.5) {
                say(`the tape (${tape.top}..${tape.bottom}) beside the keypad, not under it (${keysBottom})`);
            }
        } else {
            const tapeFirst = ordered("IDC_TAPE", "IDC_DIGIT7");
            if (tape.top >= keysBottom - 0.5) {
                say("the tape under the keypad, not beside it");
            } else if (tapeFirst !== (dir === "rtl")) {
                say(`the tape on the ${tapeFirst ? "left" : "right"} of the keypad`);
            }
        }
    }
    return out;
}

async function checkEveryTab(tab, size, dir) {
    // The widest number the tape holds, on every calculator tab.
    await tab.type("123456*10=");
    await tab.evaluate(() => document.querySelector('#panel-0 [data-name="IDC_SIGN"]').click());
    await tab.type("+");
    const problems = [];
    for (let i = 0; i < tabNames.length; ++i) {
        // As a finger gives it: the tab's own click, the page not scrolled.
        await tab.evaluate((index) => document.getElementById(`tab-${index}`).click(), i);
        await drawn(tab);
        problems.push(...await tab.evaluate(problemsOfShownTab, { ...size, dir }));
    }
    return problems;
}

for (const browserName of ["chromium", "firefox"]) {
    describe(`the page on small screens, in ${browserName}`, { skip: browserMissing(browserName) }, () => {
        const pages = pageInLanguages(browserName);
        before(() => pages.start());
        after(() => pages.stop());

        // A window made taller (or a phone turned) lays the column out as one
        // opened at that size.
        it("a screen that grows taller gets the column of its new height", async () => {
            const heights = async (tab) => {
                await drawn(tab);
                return tab.evaluate(() => [...document.querySelectorAll("[role=tabpanel]")].map(
                    (panel) => panel.style.height));
            };
            const grownTab = await pages.open({ width: 390, height: 600 });
            await grownTab.setViewport({ width: 390, height: 844 });
            const grown = await heights(grownTab);
            assert.deepEqual(grown, await heights(await pages.open({ width: 390, height: 844 })));
        });

        for (const { locale, dir } of kLanguages) {
            for (const size of kSizes) {
                it(`${locale}, ${size.what} (${size.width} x ${size.height})`, async () => {
                    const tab = await pages.open({ locale, width: size.width, height: size.height });
                    assert.equal(await tab.evaluate(() => document.documentElement.dir), dir);
                    assert.deepEqual(await checkEveryTab(tab, size, dir), []);
                });
            }
        }
    });
}
