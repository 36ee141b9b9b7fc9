// What a screen reader hears from the page after a command, in both browsers:
// the core's words, once each, from the page's one live region (the display
// is none), in the page's language, a paragraph a frame; and the tape's menu,
// whose one item puts every tape line on the clipboard.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";

import {
    browserMissing, checkPrerequisites, drawn, launchChromium, launchFirefox, sendKeyDown, serveSite,
} from "./lib.mjs";

checkPrerequisites();
const browsers = (process.env.SKELMAR_WEB_BROWSERS || "chromium,firefox").split(",");

// Each: the steps (a control's name to click, keys to type, or a list of
// controls clicked within one frame), a frame apart, then what the live
// region said: a list of lines for each paragraph added, in order.
const kEnglishCases = [
    {
        name: "typed digits are the number alone, a Store the core's words",
        steps: ["8", "6", "IDC_STORE_TEMPERATURE"],
        said: [["8"], ["86"], ["Temperature stored, 86 degrees Fahrenheit"]],
    },
    {
        name: "a Calculate: the quantity, value and unit, the bare result not said as well",
        steps: ["8", "6", "IDC_STORE_TEMPERATURE", "6", "0", "IDC_STORE_HUMIDITY", "IDC_CALC_HEAT_INDEX"],
        said: [["8"], ["86"], ["Temperature stored, 86 degrees Fahrenheit"], ["6"], ["60"],
               ["Relative humidity stored, 60 percent"], ["Heat index 91.0977 degrees Fahrenheit"]],
    },
    {
        name: "a unit change: the unit and the converted value",
        steps: ["2", "1", "2", "IDC_CELSIUS"],
        said: [["2"], ["21"], ["212"], ["degrees Celsius, 100"]],
    },
    {
        name: "a Recall after a unit change",
        steps: ["5", "0", "IDC_STORE_TEMPERATURE", "IDC_CLEAR", "IDC_CELSIUS", "IDC_RECALL_TEMPERATURE"],
        // C empties the display, which says nothing.
        said: [["5"], ["50"], ["Temperature stored, 50 degrees Fahrenheit"], ["degrees Celsius"],
               ["Temperature recalled, 10 degrees Celsius"]],
    },
    {
        name: "two commands within one frame: one paragraph, a line each, in order",
        steps: ["8", "6", ["IDC_STORE_TEMPERATURE", "IDC_CELSIUS"]],
        said: [["8"], ["86"], ["Temperature stored, 86 degrees Fahrenheit", "degrees Celsius, 30"]],
    },
    {
        name: "a Store and a digit within one frame: the core's words, then the number",
        steps: ["8", "6", ["IDC_STORE_TEMPERATURE", "IDC_DIGIT5"]],
        said: [["8"], ["86"], ["Temperature stored, 86 degrees Fahrenheit", "5"]],
    },
    {
        name: "two digits within one frame, then the same result twice: each said",
        steps: [["IDC_DIGIT8", "IDC_DIGIT6"], ["IDC_MULTIPLY", "IDC_DIGIT1", "IDC_EQUALS"], "Enter"],
        said: [["8", "86"], ["1", "86"], ["86"]],
    },
    {
        name: "a typed number, then = giving the same number: both said",
        steps: ["8", "6", "=", "="],
        said: [["8"], ["86"], ["86"], ["86"]],
    },
];

const kGermanCases = [
    {
        name: "German: a Store and a Calculate in the page's language",
        steps: ["8", "6", "IDC_STORE_TEMPERATURE", "6", "0", "IDC_STORE_HUMIDITY", "IDC_CALC_HEAT_INDEX"],
        said: [["8"], ["86"], ["Temperatur gespeichert, 86 Grad Fahrenheit"], ["6"], ["60"],
               ["Relative Luftfeuchte gespeichert, 60 Prozent"], ["Hitzeindex 91.0977 Grad Fahrenheit"]],
    },
];

// The browser's clipboard, used as a user does: a text box in a page of its
// own, its text copied with Ctrl+C or pasted into it with Ctrl+V. (Chromium
// would also let a page read the clipboard given the permission; Firefox's
// automation grants none.)
async function inTextBox(browser, key, text = "") {
    const other = await browser.newPage();
    try {
        await other.page.setContent("<textarea></textarea>");
        await other.evaluate((text) => {
            const box = document.querySelector("textarea");
            box.value = text;
            box.focus();
            box.select();
        }, text);
        await other.page.keyboard.down("Control");
        await other.page.keyboard.press(key);
        await other.page.keyboard.up("Control");
        return await other.evaluate(() => document.querySelector("textarea").value);
    } finally {
        await other.close();
    }
}

const clipboardText = (browser) => inTextBox(browser, "v");

// Shift+F10 as both automation libraries press it.
async function shiftF10(tab) {
    await tab.page.keyboard.down("Shift");
    await tab.page.keyboard.press("F10");
    await tab.page.keyboard.up("Shift");
}

// Plays the steps a frame apart and returns what the page's live regions
// said, in the order they changed: the lines of each node added. The page has
// one, the announcer: the display is a text box that is no live region.
async function heard(tab, steps) {
    const regions = await tab.evaluate(() => {
        window.said = [];
        // (The page's alert for a failure to start is hidden.)
        const regions = [...document.querySelectorAll("[aria-live], [role=status], [role=alert], [role=log]")]
            .filter((region) => region.closest("[hidden]") === null);
        const observer = new MutationObserver((records) => {
            for (const record of records) {
                for (const node of record.addedNodes) {
                    window.said.push([...node.childNodes].filter((line) => line.nodeType === Node.TEXT_NODE)
                                         .map((line) => line.textContent));
                }
            }
        });
        for (const region of regions) {
            observer.observe(region, { childList: true, characterData: true, subtree: true });
        }
        return regions.map((region) => [region.getAttribute("role"), region.getAttribute("aria-live")]);
    });
    assert.deepEqual(regions, [["status", "polite"]]);
    for (const step of steps) {
        if (Array.isArray(step)) {
            await tab.evaluate((names) => {
                for (const name of names) {
                    document.querySelector(`[role=tabpanel]:not([hidden]) [data-name="${name}"]`).click();
                }
            }, step);
        } else if (step.startsWith("IDC_")) {
            await tab.click(`[role=tabpanel]:not([hidden]) [data-name="${step}"]`);
        } else {
            await tab.press(step);
        }
        await drawn(tab);
    }
    return tab.evaluate(() => window.said);
}

for (const browserName of browsers) {
    describe(`what the page says in ${browserName}`, { skip: browserMissing(browserName) }, () => {
        let site;
        const launched = {};
        let tab;

        // One browser per language: Firefox takes it from a preference.
        async function open(language) {
            await tab?.close();
            if (!launched[language]) {
                launched[language] = browserName === "chromium" ? await launchChromium()
                                                                : await launchFirefox({ languages: language });
            }
            tab = await launched[language].newPage({ locale: language, serviceWorkers: "block" });
            await tab.goto(site.url);
            await tab.ready();
            return tab;
        }

        // A text the page did not write, on the clipboard before a test.
        async function fillClipboard(language) {
            await inTextBox(launched[language], "c", "before");
            assert.equal(await clipboardText(launched[language]), "before");
        }

        before(async () => {
            site = await serveSite();
        });
        after(async () => {
            await tab?.close();
            await Promise.all(Object.values(launched).map((browser) => browser.close()));
            site?.server.close();
        });

        for (const [language, cases] of [["en-US", kEnglishCases], ["de-DE", kGermanCases]]) {
            for (const { name, steps, said } of cases) {
                it(name, async () => {
                    await open(language);
                    assert.deepEqual(await heard(tab, steps), said);
                });
            }
        }

        // Each: how the menu is opened on the tape.
        const openings = [
            ["a right click", async () => tab.page.click('[role=tabpanel]:not([hidden]) [data-name="IDC_TAPE"]',
                                                          { button: "right" })],
            ["Shift+F10", async () => {
                await tab.focus('[role=tabpanel]:not([hidden]) [data-name="IDC_TAPE"]');
                await shiftF10(tab);
            }],
            ["the Menu key", async () => {
                await tab.focus('[role=tabpanel]:not([hidden]) [data-name="IDC_TAPE"]');
                // Firefox's automation has no Menu key: sent as the
                // browser's keydown.
                await sendKeyDown(tab, { key: "ContextMenu", code: "ContextMenu" });
            }],
        ];
        for (const [how, openMenu] of openings) {
            it(`Copy tape, opened by ${how}, puts every line on the clipboard, one a line`, async () => {
                await open("en-US");
                await fillClipboard("en-US");
                for (const key of [..."12+3.5-4="]) {
                    await tab.press(key);
                }
                await drawn(tab);
                await openMenu();
                const menu = await tab.evaluate(() => {
                    const node = document.querySelector("[role=menu]");
                    const items = [...node.querySelectorAll("[role=menuitem]")];
                    return { shown: !node.hidden, name: node.getAttribute("aria-label"),
                             items: items.map((item) => item.textContent),
                             focused: document.activeElement === items[0] };
                });
                assert.deepEqual(menu, { shown: true, name: "Tape", items: ["Copy tape"], focused: true });
                await tab.press("Enter");
                await drawn(tab);
                const after = await tab.evaluate(() => ({
                    closed: document.querySelector("[role=menu]").hidden,
                    focus: document.activeElement.dataset.name,
                    selected: document.getSelection().toString(),
                    display: document.querySelector("[role=tabpanel]:not([hidden]) .display").textContent,
                }));
                after.copied = await clipboardText(launched["en-US"]);
                // Enter copied, and went to no calculator key.
                assert.deepEqual(after, { copied: "4\n3.5\n12\n", closed: true, focus: "IDC_TAPE", selected: "",
                                          display: "11.5" });
            });
        }

        it("Escape closes the tape's menu without copying; a German menu item", async () => {
            await open("de-DE");
            await tab.type("12+");
            await fillClipboard("de-DE");
            await tab.focus('[role=tabpanel]:not([hidden]) [data-name="IDC_TAPE"]');
            await shiftF10(tab);
            const item = await tab.evaluate(() => [document.activeElement.textContent,
                                                  document.activeElement.getAttribute("aria-disabled")]);
            await tab.press("Escape");
            const closed = await tab.evaluate(() => [document.querySelector("[role=menu]").hidden,
                                                    document.activeElement.dataset.name]);
            closed.push(await clipboardText(launched["de-DE"]));
            assert.deepEqual([item, closed], [["Rechenstreifen kopieren", "false"], [true, "IDC_TAPE", "before"]]);
        });
    });
}
