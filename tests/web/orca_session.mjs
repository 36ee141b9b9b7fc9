// The browser half of orca_xvfb.sh, run inside its session: opens the page in
// Firefox and Chromium on the virtual X server, comes into it each way a user
// does, types with xdotool (real key events, which Orca sees first), reads
// the display back, and at the end checks what Orca said.
//   node orca_session.mjs SITE-FOLDER
import { execFileSync } from "node:child_process";
import { copyFileSync, readFileSync } from "node:fs";

import puppeteer from "puppeteer-core";

import { startServer } from "../../scripts/serve.mjs";

const site = process.argv[2];
const heard = process.env.SKELMAR_ORCA_HEARD;
const orca = Number(process.env.SKELMAR_ORCA_PID);
const firefoxPath = process.env.SKELMAR_FIREFOX || "/usr/bin/firefox-esr";
const chromiumPath = process.env.SKELMAR_CHROMIUM || "/usr/bin/chromium";
const pause = (ms) => new Promise((done) => setTimeout(done, ms));
const xdotool = (...args) => execFileSync("xdotool", args, { encoding: "utf8" });

// A key at a time, each given time to reach Orca, the page and back.
async function keys(...names) {
    for (const name of names) {
        xdotool("key", name);
        await pause(400);
    }
}

const shown = (page) => page.evaluate(() => document.querySelector("[role=tabpanel]:not([hidden]) .display").textContent);

// The screen point of the centre of what `selector` names, or of a point of
// the page's background under the sheet.
async function screenPoint(page, selector) {
    return page.evaluate((selector) => {
        // Firefox knows where its content starts on the screen; Chromium's
        // content is at the bottom of its window, centred.
        const left = window.mozInnerScreenX ?? window.screenX + (window.outerWidth - window.innerWidth) / 2;
        const top = window.mozInnerScreenY ?? window.screenY + window.outerHeight - window.innerHeight;
        if (selector === null) {
            const sheet = document.getElementById("sheet").getBoundingClientRect();
            return [Math.round(left + 20), Math.round(top + Math.min(sheet.bottom + 40, window.innerHeight - 10))];
        }
        const box = document.querySelector(selector).getBoundingClientRect();
        return [Math.round(left + box.x + box.width / 2), Math.round(top + box.y + box.height / 2)];
    }, selector);
}

async function click(page, selector) {
    const [x, y] = await screenPoint(page, selector);
    xdotool("mousemove", String(x), String(y));
    await pause(200);
    xdotool("click", "1");
    await pause(600);
}

const panel = "[role=tabpanel]:not([hidden])";
// Each way into the page, after the page is opened anew. Each leaves an
// empty display, as Escape (Clear) then makes it.
const waysIn = [
    ["a click on a key", (page) => click(page, `${panel} [data-name=IDC_CLEAR]`)],
    ["a click on Store", (page) => click(page, `${panel} [data-name=IDC_STORE_TEMPERATURE]`)],
    ["a click on a unit", (page) => click(page, `${panel} [data-name=IDC_FAHRENHEIT]`)],
    ["a click on the display", (page) => click(page, `${panel} [data-name=IDC_DISPLAY]`)],
    ["a click on the page's background", (page) => click(page, null)],
    ["Tab from the address bar", (page) => fromAddressBar(page, "Tab")],
    ["F6 from the address bar", (page) => fromAddressBar(page, "F6")],
];

// After a result, each way the focus comes to the display, which must then
// be heard with its number.
const toTheDisplay = [
    ["the display focused by a click", (page) => click(page, `${panel} [data-name=IDC_DISPLAY]`)],
    ["the display focused by Tab", (page) => tabTo(page, `${panel} [data-name=IDC_DISPLAY]`)],
];

// Tab pressed until what `selector` names has the focus.
async function tabTo(page, selector) {
    for (let presses = 0; presses < 12; ++presses) {
        await keys("Tab");
        if (await page.evaluate((selector) => document.activeElement === document.querySelector(selector), selector)) {
            return;
        }
    }
    throw new Error(`Tab never reached ${selector}`);
}

// The address bar focused, then KEY pressed until the page has the focus
// (past the bar's own buttons), as often as a user presses it.
async function fromAddressBar(page, key) {
    await keys("ctrl+l");
    for (let presses = 0; presses < 12; ++presses) {
        await keys(key);
        if (await page.evaluate(() => document.hasFocus())) {
            return;
        }
    }
    throw new Error(`${key} from the address bar never reached the page`);
}

// The page opened anew, its tab shown, and time for Orca to read it.
async function openAfresh(page, url) {
    await page.goto(url);
    await page.waitForSelector("#sheet [role=tab][aria-selected=true]");
    await pause(1500);
}

// The page opened anew, a click on a key (which brings focus mode), then
// Escape (Clear) and KEYS typed.
async function typeAfresh(page, url, ...typed) {
    await openAfresh(page, url);
    await click(page, `${panel} [data-name=IDC_CLEAR]`);
    await keys("Escape", ...typed);
    await pause(1200);
}

let sequences = 0;
let displayFocused = 0;
let twoInOneFrame = 0;
let calculations = 0;
async function play(name, launch) {
    const server = await startServer(site, 0);
    const url = `http://127.0.0.1:${server.address().port}/`;
    const browser = await launch();
    const problems = [];
    try {
        const [page] = await browser.pages();
        // SKELMAR_ORCA_WAYS: only the ways whose words it names (a pattern).
        const only = new RegExp(process.env.SKELMAR_ORCA_WAYS || ".");
        for (let round = 1; round <= 2; ++round) {
            for (const [way, enter] of waysIn.filter(([words]) => only.test(words))) {
                await openAfresh(page, url);
                await enter(page);
                const focused = await page.evaluate(() => {
                    const at = document.activeElement;
                    return at ? `${at.tagName.toLowerCase()}${at.id ? `#${at.id}` : ""}${at.dataset?.name ? ` ${at.dataset.name}` : ""}` : "none";
                });
                // Each last display given time to be spoken before the next key,
                // which would cut it short.
                await keys("Escape", "8", "6", "equal");
                await pause(1200);
                const sum = await shown(page);
                await keys("Escape", "1", "2", "3", "4", "5", "6");
                await pause(1200);
                const entry = await shown(page);
                ++sequences;
                const line = `${name}, ${way} (focus on ${focused}), round ${round}: "8 6 =" showed ${sum}, "123456" showed ${entry}`;
                console.log(line);
                if (sum !== "86" || entry !== "123456") {
                    problems.push(line);
                }
            }
            for (const [way, focus] of toTheDisplay.filter(([words]) => only.test(words))) {
                await typeAfresh(page, url, "8", "6", "equal");
                await focus(page);
                // Time for Orca to say what it says of the focused display.
                await pause(1500);
                const [sum, onDisplay] = await page.evaluate((selector) => {
                    const display = document.querySelector(selector);
                    return [display.textContent, document.activeElement === display];
                }, `${panel} [data-name=IDC_DISPLAY]`);
                ++displayFocused;
                const line = `${name}, "8 6 =" then ${way}, round ${round}: showed ${sum}, display focused: ${onDisplay}`;
                console.log(line);
                if (sum !== "86" || !onDisplay) {
                    problems.push(line);
                }
            }
            // Two commands within one frame (Store, then a unit): both said.
            if (only.test("two commands in one frame")) {
                await typeAfresh(page, url, "8", "6");
                const sum = await page.evaluate((panel) => {
                    for (const name of ["IDC_STORE_TEMPERATURE", "IDC_CELSIUS"]) {
                        document.querySelector(`${panel} [data-name=${name}]`).click();
                    }
                    return new Promise((done) => requestAnimationFrame(() => {
                        done(document.querySelector(`${panel} .display`).textContent);
                    }));
                }, panel);
                await pause(2500);
                ++twoInOneFrame;
                const line = `${name}, two commands in one frame, round ${round}: showed ${sum}`;
                console.log(line);
                if (sum !== "30") {
                    problems.push(line);
                }
            }
            // A Calculate, each control clicked a frame apart: its result
            // heard once, in the core's words, and never again as a bare
            // number.
            if (only.test("a Calculate")) {
                await typeAfresh(page, url, "8", "6");
                for (const name of ["IDC_STORE_TEMPERATURE", "6", "0", "IDC_STORE_HUMIDITY", "IDC_CALC_HEAT_INDEX"]) {
                    if (name.startsWith("IDC_")) {
                        await page.evaluate((selector) => document.querySelector(selector).click(),
                                            `${panel} [data-name=${name}]`);
                        await pause(1500);
                    } else {
                        await keys(name);
                    }
                }
                await pause(1200);
                const result = await shown(page);
                ++calculations;
                const line = `${name}, a Calculate, round ${round}: showed ${result}`;
                console.log(line);
                if (result !== "91.0977") {
                    problems.push(line);
                }
            }
        }
        // Orca writes its log in blocks and loses the last one as it is
        // ended: a last load of the page pushes what the last trial heard
        // out to the file.
        await openAfresh(page, url);
    } finally {
        await browser.close();
        server.close();
    }
    return problems;
}

const environment = { ...process.env, GNOME_ACCESSIBILITY: "1", ACCESSIBILITY_ENABLED: "1", NO_AT_BRIDGE: "0" };
const problems = [];
const browsers = process.env.SKELMAR_ORCA_BROWSERS || "firefox,chromium";
if (browsers.includes("firefox")) problems.push(...await play("Firefox", () => puppeteer.launch({
    browser: "firefox",
    executablePath: firefoxPath,
    headless: false,
    protocol: "webDriverBiDi",
    defaultViewport: null,
    env: environment,
    args: ["--width=1200", "--height=850"],
    extraPrefsFirefox: { "accessibility.force_disabled": -1, "intl.accept_languages": "en-US" },
})));
if (browsers.includes("chromium")) problems.push(...await play("Chromium", () => puppeteer.launch({
    executablePath: chromiumPath,
    headless: false,
    defaultViewport: null,
    // No "controlled by automated test software" bar, which no user has and
    // which Orca takes for the window's alert.
    ignoreDefaultArgs: ["--enable-automation"],
    env: environment,
    args: ["--force-renderer-accessibility", "--no-first-run", "--window-position=0,0", "--window-size=1200,850",
           "--password-store=basic",
           // As root without the sandbox, and without the bar that warns of it.
           ...(process.getuid?.() === 0 ? ["--no-sandbox", "--test-type"] : [])],
})));

// Orca writes its debug file as it ends.
process.kill(orca);
for (let tries = 0; tries < 100; ++tries) {
    try {
        process.kill(orca, 0);
    } catch {
        break;
    }
    await pause(100);
}
if (process.env.SKELMAR_ORCA_DEBUG_COPY) {
    copyFileSync(heard, process.env.SKELMAR_ORCA_DEBUG_COPY);
}
// A line break in what is said continues the log's line on the next.
const spoken = [...readFileSync(heard, "utf8").matchAll(/SPEECH OUTPUT: '([\s\S]*?)' ?\{'established/g)]
    .map((match) => match[1].replace(/\s+/g, " ").trim());
// A digit Orca took as its own key moved it through the page's headings.
const moves = spoken.filter((line) => /heading|Wrapping to/i.test(line));
const times = (said) => spoken.filter((line) => line === said).length;
// The announcer says each command's number, once: "8 6 =" is "86" as typed
// and "86" again for "=", each heard (the same text twice in a row), and the
// display, no live region, never says it with its name as well.
const heardResults = times("86");
const heardEntries = times("123456");
const sumsTyped = 2 * (sequences + displayFocused) + twoInOneFrame + calculations;
if (heardResults !== sumsTyped || heardEntries !== sequences) {
    problems.push(`Orca said "86" ${heardResults} times and "123456" ${heardEntries} times, not ${sumsTyped} ` +
                  `and ${sequences} (each typed 86, each "=", each 123456 once)`);
}
const byDisplay = spoken.filter((line) => /^Display (86|123456|91\.0977|30)$/.test(line));
if (byDisplay.length > 0) {
    problems.push(`the display spoke as a live region: ${[...new Set(byDisplay)].join(" / ")}`);
}
// The focused display is heard by its name, its role and its number ("Display
// read only entry 86.").
const heardFocused = spoken.filter((line) => /^Display\b.*\b86\.?$/.test(line)).length;
if (heardFocused < displayFocused) {
    problems.push(`Orca said the focused display with its number ${heardFocused} times, ` +
                  `not once for each of the ${displayFocused} times it was focused after a result`);
}
// Each announcement of two commands handled within one frame (said at once,
// a line each).
for (const said of ["Temperature stored, 86 degrees Fahrenheit", "degrees Celsius, 30"]) {
    const count = spoken.filter((line) => line.includes(said)).length;
    if (count < twoInOneFrame) {
        problems.push(`Orca said "${said}" ${count} times, not once for each of the ${twoInOneFrame} times ` +
                      "two commands ran in one frame");
    }
}
// A Calculate's result: once, with its quantity and unit, never as the bare
// number too.
const calculated = times("Heat index 91.0977 degrees Fahrenheit");
const bare = spoken.filter((line) => /(^|\s)91\.0977\.?$/.test(line) && !line.startsWith("Heat index")).length;
if (calculated !== calculations || bare > 0) {
    problems.push(`Orca said "Heat index 91.0977 degrees Fahrenheit" ${calculated} times and the bare 91.0977 ` +
                  `${bare} times, not ${calculations} and none (once for each Calculate)`);
}
if (moves.length > 0) {
    problems.push(`Orca moved through the page instead of passing keys on: ${[...new Set(moves)].join(" / ")}`);
}
if (problems.length > 0) {
    console.log(`Orca said (${spoken.length} lines):`);
    for (const line of spoken) {
        console.log(`    ${line}`);
    }
    for (const problem of problems) {
        console.log(`FAIL: ${problem}`);
    }
    process.exit(1);
}
console.log(`PASS: every key reached the page, each of ${sequences} ways in; Orca said each result and no move of its own, ` +
            `the focused display with its number, each of ${displayFocused} times, ` +
            `both commands of a frame, each of ${twoInOneFrame} times, ` +
            `and each Calculate's result once, each of ${calculations} times`);
