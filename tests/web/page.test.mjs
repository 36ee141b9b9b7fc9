// The page in both browsers: sessions against skelmar-script, keys, names for
// screen readers, the tab list, axe-core, small screens.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { after, before, describe, it } from "node:test";

import {
    browserMissing, checkPrerequisites, drawn, launchChromium, launchFirefox, playInDriver, playInPage,
    random, randomSession, sendKeyDown, serveSite, shown, tabNames,
} from "./lib.mjs";
import { kSessions } from "./sessions.mjs";

const require = createRequire(import.meta.url);
const axeSource = readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
const seed = Number(process.env.SKELMAR_WEB_SEED || 20261231);
const randomCount = Number(process.env.SKELMAR_WEB_RANDOM || 6);
const randomLength = 60;

checkPrerequisites();
const browsers = (process.env.SKELMAR_WEB_BROWSERS || "chromium,firefox").split(",");
const launchers = { chromium: launchChromium, firefox: launchFirefox };

for (const browserName of browsers) {
    describe(`the page in ${browserName}`, { skip: browserMissing(browserName) }, () => {
        let site;
        let browser;
        let tab;

        before(async () => {
            site = await serveSite();
            browser = await launchers[browserName]();
        });
        after(async () => {
            await browser?.close();
            site?.server.close();
        });

        // A fresh page for each case: nothing survives a reload.
        async function open(options) {
            await tab?.close();
            tab = await browser.newPage(options);
            await tab.goto(site.url);
            await tab.ready();
            return tab;
        }

        describe("sessions give skelmar-script's display, tape and units", () => {
            for (const { name, session } of kSessions) {
                it(name, async () => {
                    await open();
                    assert.deepEqual(await playInPage(tab, session), playInDriver(session));
                });
            }
        });

        it(`a seeded random set: ${randomCount} sessions of ${randomLength} commands (seed ${seed})`, async () => {
            await open();
            const controls = await tab.evaluate(() =>
                [...document.querySelectorAll("[role=tabpanel]")].map((panel) =>
                    [...panel.querySelectorAll("button[data-name], input[data-name]")].map(
                        (control) => control.dataset.name)));
            const next = random(seed);
            for (let i = 0; i < randomCount; ++i) {
                const session = randomSession(next, controls, randomLength);
                await open();
                assert.deepEqual(await playInPage(tab, session), playInDriver(session), `session:\n${session}`);
            }
        });

        describe("keys", () => {
            // Each: what to do, then what the display shows.
            const cases = [
                {
                    name: "the keypad's decimal key gives the point when it types a comma",
                    act: async () => {
                        await tab.type("1");
                        await sendKeyDown(tab, { code: "NumpadDecimal", key: "," });
                        await tab.type("5");
                    },
                    display: "1.5",
                },
                {
                    name: "Enter on a focused button is = and does not press the button",
                    act: async () => {
                        await tab.type("2+3");
                        await tab.focus("[role=tabpanel]:not([hidden]) [data-name=IDC_DIGIT7]");
                        await tab.press("Enter");
                    },
                    display: "5",
                },
                {
                    name: "Space on a focused button presses it once",
                    act: async () => {
                        await tab.focus("[role=tabpanel]:not([hidden]) [data-name=IDC_DIGIT7]");
                        await tab.press(" ");
                    },
                    display: "7",
                },
                {
                    name: "keys reach the shown page while the tab list has the focus",
                    act: async () => {
                        await tab.focus("#tab-0");
                        await tab.type("4*5");
                        await tab.press("Enter");
                    },
                    display: "20",
                },
                {
                    name: "Num Lock off: the keypad's keys move, they do not type",
                    act: async () => {
                        await tab.type("8");
                        await sendKeyDown(tab, { code: "Numpad7", key: "Home" });
                    },
                    display: "8",
                },
                {
                    name: "an arrow key in a unit group changes the unit, converting once",
                    act: async () => {
                        await tab.type("212");
                        await tab.focus("#panel-0 [data-name=IDC_FAHRENHEIT]");
                        await tab.press("ArrowRight");
                    },
                    display: "100",
                },
                {
                    name: "with Ctrl a digit is no digit",
                    act: async () => {
                        await tab.type("6");
                        await sendKeyDown(tab, { code: "Digit9", key: "9", ctrlKey: true });
                    },
                    display: "6",
                },
            ];
            for (const { name, act, display } of cases) {
                it(name, async () => {
                    await open();
                    await act();
                    assert.equal((await shown(tab)).display, display);
                });
            }
        });

        it("Tab goes through the groups in the template's order, each group once", async () => {
            await open();
            await tab.focus("#tab-0");
            const order = [];
            for (let i = 0; i < 9; ++i) {
                await tab.press("Tab");
                order.push(await tab.evaluate(() => document.activeElement.dataset.name || document.activeElement.id));
            }
            assert.deepEqual(order, ["IDC_FAHRENHEIT", "IDC_STORE_TEMPERATURE", "IDC_RECALL_TEMPERATURE",
                                     "IDC_CALC_HEAT_INDEX", "IDC_CLEAR", "IDC_MEMORY_CLEAR", "IDC_DIGIT7", "IDC_TAPE",
                                     "IDC_DISPLAY"]);
        });

        it("each frame is a named toolbar: the arrow keys, Home and End move in it, Tab comes back to the last", async () => {
            await open();
            const toolbars = await tab.evaluate(() => [...document.querySelectorAll("#panel-0 [role=toolbar]")].map((bar) => {
                const label = bar.getAttribute("aria-labelledby");
                return label ? document.getElementById(label).textContent : bar.getAttribute("aria-label");
            }));
            assert.deepEqual(toolbars, ["Units", "Store", "Recall", "Calculate", "Clear", "Memory",
                                        "Keypad"]);
            await tab.focus("#panel-0 [data-name=IDC_DIGIT7]");
            const at = [];
            const focused = () => tab.evaluate(() => document.activeElement.dataset.name);
            for (const key of ["ArrowRight", "ArrowDown", "ArrowLeft", "End", "ArrowRight", "ArrowLeft", "Home", "ArrowLeft"]) {
                await tab.press(key);
                at.push(await focused());
            }
            // Out of the keypad and back: to the key last focused.
            await tab.press("ArrowLeft");
            await tab.press("Tab");
            await tab.page.keyboard.down("Shift");
            await tab.press("Tab");
            await tab.page.keyboard.up("Shift");
            at.push(await focused());
            assert.deepEqual(at, ["IDC_DIGIT8", "IDC_DIGIT9", "IDC_DIGIT8", "IDC_EQUALS", "IDC_DIGIT7", "IDC_EQUALS",
                                  "IDC_DIGIT7", "IDC_EQUALS", "IDC_DIVIDE"]);
            // The arrow keys type nothing: the display is still empty.
            assert.equal((await shown(tab)).display, "");
        });

        it("the tab list: arrow keys, Home and End move and show a tab", async () => {
            await open();
            await tab.focus("#tab-0");
            const seen = [];
            for (const key of ["ArrowRight", "ArrowRight", "End", "ArrowRight", "ArrowLeft", "Home", "ArrowLeft"]) {
                await tab.press(key);
                await drawn(tab);
                seen.push(await tab.evaluate(() => ({
                    focus: document.activeElement.id,
                    selected: document.querySelector("[role=tab][aria-selected=true]").id,
                    shown: document.querySelector("[role=tabpanel]:not([hidden])").id,
                })));
            }
            const expect = [1, 2, 4, 0, 4, 0, 4].map((i) => ({ focus: `tab-${i}`, selected: `tab-${i}`, shown: `panel-${i}` }));
            assert.deepEqual(seen, expect);
            // Presses faster than the page draws (a held key) each move a tab.
            await tab.press("Home");
            await tab.evaluate(() => {
                for (let i = 0; i < 3; ++i) {
                    document.activeElement.dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowRight", bubbles: true }));
                }
            });
            await drawn(tab);
            assert.equal(await tab.evaluate(() => document.querySelector("[role=tabpanel]:not([hidden])").id), "panel-3");
        });

        it("controls are named as the desktop names them, with the string table's tooltips", async () => {
            await open();
            const names = await tab.evaluate(() => {
                const out = {};
                for (const panel of document.querySelectorAll("[role=tabpanel]")) {
                    panel.hidden = false;
                }
                for (const control of document.querySelectorAll("#panel-0 [data-name], #panel-2 [data-name]")) {
                    const label = control.getAttribute("aria-label") ||
                                  (control.closest("label") || control).textContent.trim();
                    out[`${control.closest("[role=tabpanel]").id} ${control.dataset.name}`] = {
                        label,
                        title: (control.closest("label") || control).title,
                        role: control.getAttribute("role") || control.localName,
                    };
                }
                return out;
            });
            const cases = [
                ["panel-0 IDC_ADD", "Add", "button"],
                ["panel-0 IDC_BACKSPACE", "Backspace", "button"],
                ["panel-0 IDC_MEMORY_RECALL", "MR, memory recall", "button"],
                ["panel-0 IDC_SIGN", "Change sign", "button"],
                ["panel-0 IDC_DIGIT7", "7", "button"],
                ["panel-0 IDC_STORE_TEMPERATURE", "Temperature, store temperature", "button"],
                ["panel-0 IDC_RECALL_TEMPERATURE", "Temperature, recall temperature", "button"],
                ["panel-0 IDC_CALC_HEAT_INDEX", "Heat Index", "button"],
                ["panel-0 IDC_CELSIUS", "Celsius", "input"],
                ["panel-2 IDC_CALC_ALTITUDE", "Altitude, calculate altitude", "button"],
                ["panel-0 IDC_DISPLAY", "Display", "textbox"],
                ["panel-0 IDC_TAPE", "Tape", "list"],
            ];
            for (const [key, label, role] of cases) {
                assert.equal(names[key]?.label, label, key);
                assert.equal(names[key]?.role, role, key);
            }
            assert.equal(names["panel-0 IDC_MEMORY_RECALL"].title, "Show the number kept in the memory");
            assert.equal(names["panel-0 IDC_CELSIUS"].title,
                         "Show temperatures in degrees Celsius, converting the shown number");
            assert.equal(await tab.evaluate(() => [document.title, document.documentElement.lang].join(" ")),
                         "Skelmar en");
        });

        it("radio buttons: one name per group, the group named by its frame", async () => {
            await open();
            const groups = await tab.evaluate(() => [...document.querySelectorAll("#panel-1 [role=toolbar]")]
                .filter((frame) => frame.querySelector("input"))
                .map((frame) => ({
                    legend: document.getElementById(frame.getAttribute("aria-labelledby")).textContent,
                    names: [...new Set([...frame.querySelectorAll("input")].map((input) => input.name))].length,
                    count: frame.querySelectorAll("input").length,
                })));
            assert.deepEqual(groups, [
                { legend: "Wind Speed Units", names: 1, count: 4 },
                { legend: "Temperature Units", names: 1, count: 3 },
            ]);
        });

        it("the display is a read-only text box, no live region (the announcer says its numbers), written for every result, a repeated one too", async () => {
            await open();
            await tab.evaluate(() => {
                window.displayChanges = [];
                const display = document.querySelector("#panel-0 .display");
                new MutationObserver(() => window.displayChanges.push(display.textContent))
                    .observe(display, { childList: true, characterData: true, subtree: true });
            });
            // A key at a time, a frame apart at least, as a person types:
            // the page shows each frame's last text.
            for (const key of [..."2+2=", "Enter"]) {
                await tab.press(key);
                await drawn(tab);
            }
            await tab.click("#panel-0 [data-name=IDC_MEMORY_STORE]");
            await drawn(tab);
            const live = await tab.evaluate(() => {
                const display = document.querySelector("#panel-0 .display");
                return { changes: window.displayChanges, live: display.getAttribute("aria-live"),
                         role: display.getAttribute("role"), readOnly: display.getAttribute("aria-readonly") };
            });
            // "2"; "2" again after "+"; then "=" and Enter each give 4 (MS shows nothing new).
            assert.deepEqual(live, { changes: ["2", "2", "4", "4"], live: null, role: "textbox",
                                     readOnly: "true" });
        });

        it("a long entry shows the digit just typed, and keeps the whole number as its text", async () => {
            await open();
            const digits = "1234567890".repeat(4) + "7";
            await tab.type(digits);
            await drawn(tab);
            const seen = await tab.evaluate(() => {
                const display = document.querySelector("#panel-0 .display");
                return { text: display.textContent, overflows: display.scrollWidth > display.clientWidth,
                         endInView: display.scrollLeft + display.clientWidth >= display.scrollWidth - 1 };
            });
            assert.deepEqual(seen, { text: digits, overflows: true, endInView: true });
            await tab.press("Backspace");
            await drawn(tab);
            assert.equal(await tab.evaluate(() => {
                const display = document.querySelector("#panel-0 .display");
                return display.scrollLeft + display.clientWidth >= display.scrollWidth - 1;
            }), true);
        });

        it("the tape is newest on top", async () => {
            await open();
            await tab.type("1+2+3=");
            assert.deepEqual((await shown(tab)).tape, ["3", "2", "1"]);
        });

        it("a long tape: only the lines in view are drawn, each with its place, and the keys reach every line", async () => {
            await open();
            const count = 150;
            // 1+2+...+150: the tape holds 150, 149, ..., 1, newest on top.
            await tab.evaluate((n) => {
                const typed = Array.from({ length: n }, (_, i) => `${i + 1}+`).join("");
                for (const key of typed) {
                    document.body.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true }));
                }
            }, count);
            await drawn(tab);
            const expected = Array.from({ length: count }, (_, i) => String(count - i));
            const drawnLines = () => tab.evaluate(() => [...document.querySelectorAll("#panel-0 .tape li")].map((li) => ({
                text: li.textContent, size: Number(li.getAttribute("aria-setsize")),
                place: Number(li.getAttribute("aria-posinset")) })));
            const first = await drawnLines();
            assert.ok(first.length > 5 && first.length < 60, `${first.length} lines drawn`);
            for (const [i, line] of first.entries()) {
                assert.deepEqual(line, { text: expected[i], size: count, place: i + 1 });
            }
            // The keys that move through the list bring each line into view
            // and give it the focus.
            const focused = () => tab.evaluate(() => {
                const line = document.activeElement;
                const tape = document.querySelector("#panel-0 .tape");
                const box = line.getBoundingClientRect();
                const view = tape.getBoundingClientRect();
                return { text: line.textContent, place: Number(line.getAttribute("aria-posinset")),
                         inView: box.top >= view.top - 1 && box.bottom <= view.bottom + 1 };
            });
            await tab.focus("#panel-0 .tape");
            const walked = [];
            for (let i = 0; i < count; ++i) {
                await tab.press("ArrowDown");
                const line = await focused();
                assert.ok(line.inView, `line ${line.place} out of view`);
                walked.push(line.text);
                assert.equal(line.place, i + 1);
            }
            assert.deepEqual(walked, expected);
            await tab.press("Home");
            assert.deepEqual(await focused(), { text: String(count), place: 1, inView: true });
            await tab.press("End");
            assert.deepEqual(await focused(), { text: "1", place: count, inView: true });
            await tab.press("PageUp");
            const up = await focused();
            assert.ok(up.place < count && up.inView, JSON.stringify(up));
            // Scrolled to the end, the lines there are drawn.
            const last = await drawnLines();
            assert.ok(last.length < 60 && last.at(-1).place === count && last.at(-1).text === "1");
            // Another tab shows the same tape, drawn by window too.
            await tab.click("#tab-1");
            await drawn(tab);
            const wind = await tab.evaluate(() => [...document.querySelectorAll("#panel-1 .tape li")].map((li) =>
                [li.textContent, li.getAttribute("aria-setsize")]));
            assert.ok(wind.length < 60);
            assert.deepEqual(wind[0], [String(count), String(count)]);
        });

        it("the browser's copy and paste events copy the display and enter one number", async () => {
            await open();
            // What the page gives the copy event (Firefox keeps a script's
            // event data from changing, so the page's call is what is seen).
            const copy = () => tab.evaluate(() => {
                const given = [];
                const data = new DataTransfer();
                data.setData = (type, text) => given.push(`${type} ${text}`);
                const event = new ClipboardEvent("copy", { clipboardData: data, bubbles: true, cancelable: true });
                Object.defineProperty(event, "clipboardData", { value: data });
                document.body.dispatchEvent(event);
                return { given, taken: event.defaultPrevented };
            });
            const paste = (text) => tab.evaluate((clip) => {
                const data = new DataTransfer();
                data.getData = (type) => (type === "text/plain" ? clip : "");
                const event = new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true });
                Object.defineProperty(event, "clipboardData", { value: data });
                document.body.dispatchEvent(event);
            }, text);
            const empty = await copy();
            await tab.type("8*");
            await paste("1,5");
            const refused = (await shown(tab)).display;
            await paste(" 2.5 ");
            await tab.press("Enter");
            assert.deepEqual({ empty, refused, copied: await copy(), shown: await shown(tab) },
                             { empty: { given: [], taken: false }, refused: "8",
                               copied: { given: ["text/plain 20"], taken: true },
                               shown: { page: "Temperature", display: "20", tape: ["2.5", "8"], checked: [1029] } });
        });

        // Text is axe-core's; frames, borders, focus rings and radio marks
        // need 3:1 against the page behind them.
        for (const colorScheme of ["light", "dark"]) {
            it(`frames, borders, focus and radio marks stand out at 3:1, ${colorScheme}`, async () => {
                await open({ colorScheme });
                await tab.focus("#panel-0 [data-name=IDC_DIGIT7]");
                await tab.press("Tab");
                const pairs = await tab.evaluate(() => {
                    const rgb = (text) => text.match(/[\d.]+/g).slice(0, 3).map(Number);
                    const luminance = (text) => {
                        const [r, g, b] = rgb(text).map((v) => {
                            const c = v / 255;
                            return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
                        });
                        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
                    };
                    const ratio = (a, b) => {
                        const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
                        return (hi + 0.05) / (lo + 0.05);
                    };
                    const style = (selector) => getComputedStyle(document.querySelector(selector));
                    const page = style("#panel-0").backgroundColor;
                    const checked = document.querySelector("#panel-0 input:checked");
                    return {
                        frame: ratio(style("#panel-0 .frame-line").borderTopColor, page),
                        button: ratio(style("#panel-0 .push").borderTopColor, page),
                        display: ratio(style("#panel-0 .display").borderTopColor, page),
                        focus: ratio(getComputedStyle(document.activeElement).outlineColor, page),
                        radio: ratio(style("#panel-0 input:not(:checked)").borderTopColor, page),
                        checkedMark: ratio(getComputedStyle(checked, "::before").backgroundColor, page),
                        tab: ratio(style(".tabs").borderBottomColor, style("body").backgroundColor),
                    };
                });
                const weak = Object.entries(pairs).filter(([, value]) => !(value >= 3)).map(([name, value]) => `${name} ${value.toFixed(2)}`);
                assert.deepEqual(weak, []);
            });
        }

        for (const colorScheme of ["light", "dark"]) {
            it(`axe-core finds nothing on any tab, ${colorScheme}`, async () => {
                await open({ colorScheme });
                assert.equal(await tab.evaluate(() => matchMedia("(prefers-color-scheme: dark)").matches),
                             colorScheme === "dark");
                await tab.evaluate(axeSource);
                const found = [];
                for (let i = 0; i < tabNames.length; ++i) {
                    await tab.click(`#tab-${i}`);
                    if (i < 4) {
                        await tab.type("12.5+3=");
                    }
                    const result = await tab.evaluate(async () => {
                        // Every rule: each name begins with the caption shown.
                        const run = await window.axe.run(document, { resultTypes: ["violations"] });
                        return run.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
                    });
                    found.push(...result.map((line) => `${tabNames[i]}: ${line}`));
                }
                assert.deepEqual(found, []);
            });
        }

        // WCAG 2.2's target size: at least 24 x 24 CSS pixels, or, for a
        // smaller target, a 24-pixel circle around its centre that meets no
        // other target nor another such circle. (A desktop browser's scroll
        // bar takes from the 360 pixels what a phone's does not.)
        for (const [width, height, what] of [[360, 640, "a small phone"], [640, 360, "200 % zoom"], [1280, 720, "a desktop"]]) {
            it(`${what} (${width} x ${height}): no horizontal scrolling, the tabs in one row, every control inside and large enough`, async () => {
                await open({ width, height });
                const problems = [];
                for (let i = 0; i < tabNames.length; ++i) {
                    await tab.click(`#tab-${i}`);
                    problems.push(...await tab.evaluate((name) => {
                        const out = [];
                        const width = document.documentElement.clientWidth;
                        if (document.documentElement.scrollWidth > width) {
                            out.push(`${name}: scrolls sideways (${document.documentElement.scrollWidth} > ${width})`);
                        }
                        const targets = [...document.querySelectorAll(
                            "[role=tab], [role=tabpanel]:not([hidden]) button, [role=tabpanel]:not([hidden]) label.radio")]
                            .map((node) => ({ node, box: node.getBoundingClientRect(),
                                              label: node.dataset.name || node.textContent.trim() }));
                        const small = (t) => t.box.width < 23.5 || t.box.height < 23.5;
                        const centre = (t) => [t.box.left + t.box.width / 2, t.box.top + t.box.height / 2];
                        const distanceToBox = ([x, y], box) => Math.hypot(Math.max(box.left - x, 0, x - box.right),
                                                                          Math.max(box.top - y, 0, y - box.bottom));
                        // The tabs in one row, which scrolls sideways: each
                        // scrolled to comes whole into view.
                        const tabs = targets.filter((t) => t.node.getAttribute("role") === "tab");
                        if (new Set(tabs.map((t) => Math.round(t.box.top))).size !== 1) {
                            out.push(`${name}: the tabs take more than one row`);
                        }
                        for (const target of tabs) {
                            target.node.scrollIntoView({ block: "nearest", inline: "nearest" });
                            target.box = target.node.getBoundingClientRect();
                        }
                        for (const target of targets) {
                            const { box, label } = target;
                            if (box.left < 0 || box.right > width + 0.5) {
                                out.push(`${name}: ${label} outside (${box.left}..${box.right})`);
                            }
                            if (small(target)) {
                                const c = centre(target);
                                const crowded = targets.find((other) => other !== target &&
                                    (distanceToBox(c, other.box) < 12 ||
                                     (small(other) && Math.hypot(c[0] - centre(other)[0], c[1] - centre(other)[1]) < 24)));
                                if (crowded) {
                                    out.push(`${name}: ${label} is ${box.width} x ${box.height}, too near ${crowded.label}`);
                                }
                            }
                            const caption = target.node.querySelector(".caption");
                            if (caption && caption.scrollWidth > caption.clientWidth + 1) {
                                out.push(`${name}: ${label}'s caption is cut`);
                            }
                        }
                        return out;
                    }, tabNames[i]));
                }
                assert.deepEqual(problems, []);
            });
        }
    });
}
