// What a screen reader hears from the page after a command, in both browsers:
// the core's words, once each (the announcement or the display's own number,
// never both), in the page's language; and the tape's menu, whose one item
// puts every tape line on the clipboard.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";

import {
    browserMissing, checkPrerequisites, drawn, launchChromium, launchFirefox, sendKeyDown, serveSite,
} from "./lib.mjs";

checkPrerequisites();
const browsers = (process.env.SKELMAR_WEB_BROWSERS || "chromium,firefox").split(",");

// Each: the steps (a control's name to click, else keys to type one at a
// time), then what the live regions said, in order.
const kEnglishCases = [
    {
        name: "typed digits are the display's, a Store the core's words",
        steps: ["8", "6", "IDC_STORE_TEMPERATURE"],
        said: ["8", "86", "Temperature stored, 86 degrees Fahrenheit"],
    },
    {
        name: "a Calculate: the quantity, value and unit, the bare result not said as well",
        steps: ["8", "6", "IDC_STORE_TEMPERATURE", "6", "0", "IDC_STORE_HUMIDITY", "IDC_CALC_HEAT_INDEX"],
        said: ["8", "86", "Temperature stored, 86 degrees Fahrenheit", "6", "60",
               "Relative humidity stored, 60 percent", "Heat index 91.0977 degrees Fahrenheit"],
    },
    {
        name: "a unit change: the unit and the converted value",
        steps: ["2", "1", "2", "IDC_CELSIUS"],
        said: ["2", "21", "212", "degrees Celsius, 100"],
    },
    {
        name: "a Recall after a unit change",
        steps: ["5", "0", "IDC_STORE_TEMPERATURE", "IDC_CLEAR", "IDC_CELSIUS", "IDC_RECALL_TEMPERATURE"],
        // C empties the display, which says nothing.
        said: ["5", "50", "Temperature stored, 50 degrees Fahrenheit", "degrees Celsius",
               "Temperature recalled, 10 degrees Celsius"],
    },
];

const kGermanCases = [
    {
        name: "German: a Store and a Calculate in the page's language",
        steps: ["8", "6", "IDC_STORE_TEMPERATURE", "6", "0", "IDC_STORE_HUMIDITY", "IDC_CALC_HEAT_INDEX"],
        said: ["8", "86", "Temperatur gespeichert, 86 Grad Fahrenheit", "6", "60",
               "Relative Luftfeuchte gespeichert, 60 Prozent", "Hitzeindex 91.0977 Grad Fahrenheit"],
    },
];

// Shift+F10 as both automation libraries press it.
async function shiftF10(tab) {
    await tab.page.keyboard.down("Shift");
    await tab.page.keyboard.press("F10");
    await tab.page.keyboard.up("Shift");
}

// Plays the steps a frame apart and returns what the page's polite live
// regions said: each new text of a region that was polite as it changed.
async function heard(tab, steps) {
    await tab.evaluate(() => {
        window.said = [];
        for (const region of document.querySelectorAll("[aria-live]")) {
            new MutationObserver(() => {
                if (region.getAttribute("aria-live") === "polite" && region.textContent !== "") {
                    window.said.push(region.textContent);
                }
            }).observe(region, { childList: true, characterData: true, subtree: true });
        }
    });
    for (const step of steps) {
        if (step.startsWith("IDC_")) {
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
                await tab.evaluate(() => {
                    window.copied = [];
                    navigator.clipboard.writeText = (text) => {
                        window.copied.push(text);
                        return Promise.resolve();
                    };
                });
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
                    copied: window.copied,
                    closed: document.querySelector("[role=menu]").hidden,
                    focus: document.activeElement.dataset.name,
                    selected: document.getSelection().toString(),
                    display: document.querySelector("[role=tabpanel]:not([hidden]) .display").textContent,
                }));
                // Enter copied, and went to no calculator key.
                assert.deepEqual(after, { copied: ["4\n3.5\n12\n"], closed: true, focus: "IDC_TAPE", selected: "",
                                          display: "11.5" });
            });
        }

        it("Escape closes the tape's menu without copying; a German menu item", async () => {
            await open("de-DE");
            await tab.evaluate(() => {
                window.copied = [];
                navigator.clipboard.writeText = (text) => {
                    window.copied.push(text);
                    return Promise.resolve();
                };
            });
            await tab.focus('[role=tabpanel]:not([hidden]) [data-name="IDC_TAPE"]');
            await shiftF10(tab);
            const item = await tab.evaluate(() => [document.activeElement.textContent,
                                                  document.activeElement.getAttribute("aria-disabled")]);
            await tab.press("Escape");
            const closed = await tab.evaluate(() => [document.querySelector("[role=menu]").hidden,
                                                    document.activeElement.dataset.name, window.copied]);
            assert.deepEqual([item, closed], [["Rechenstreifen kopieren", "true"], [true, "IDC_TAPE", []]]);
        });
    });
}
