// What the page tests share: the site served by scripts/serve.mjs, the two
// browsers behind one small interface, sessions played through the page's DOM
// and the same sessions played by skelmar-script.
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import { startServer } from "../../scripts/serve.mjs";
import { needFile } from "../support/need.mjs";

const here = dirname(fileURLToPath(import.meta.url));
export const repo = resolve(here, "../..");
export const siteDir = resolve(process.env.SKELMAR_SITE || `${repo}/build-web/site`);
export const driverPath = resolve(process.env.SKELMAR_SCRIPT || `${repo}/build/bin/skelmar-script`);
export const chromiumPath = process.env.SKELMAR_CHROMIUM || "/usr/bin/chromium";
export const firefoxPath = process.env.SKELMAR_FIREFOX || "/usr/bin/firefox-esr";
export const version = /project\(Skelmar VERSION ([0-9.]+)/.exec(readFileSync(`${repo}/CMakeLists.txt`, "utf8"))[1];

// node:test's skip option for a describe block that runs BROWSER ("chromium"
// or "firefox"): false where it is installed (tests/support/need.mjs).
export function browserMissing(browser) {
    return browser === "chromium"
        ? needFile(chromiumPath, "Chromium (Debian package chromium)")
        : needFile(firefoxPath, "Firefox ESR (Debian package firefox-esr)");
}

export function checkPrerequisites() {
    for (const [what, path] of [["the site (scripts/web.sh build)", `${siteDir}/index.html`],
                                ["skelmar-script (the native build)", driverPath]]) {
        if (!existsSync(path)) {
            throw new Error(`missing ${what}: ${path}`);
        }
    }
}

export async function serveSite() {
    const server = await startServer(siteDir, 0);
    return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// --- The browsers ------------------------------------------------------------------

// Playwright and Puppeteer pages have nearly the same calls; the few that
// differ are here.
export async function launchChromium() {
    const { chromium } = await import("playwright-core");
    const args = process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [];
    const browser = await chromium.launch({ executablePath: chromiumPath, headless: true, args });
    return {
        name: "chromium",
        browser,
        async newPage({ width = 1024, height = 600, colorScheme = "light", locale = "en-US", ...rest } = {}) {
            const context = await browser.newContext({ viewport: { width, height }, colorScheme, locale, ...rest });
            const page = await context.newPage();
            return wrapPage(page, {
                context,
                setViewport: (size) => page.setViewportSize(size),
                close: () => context.close(),
            });
        },
        close: () => browser.close(),
    };
}

// Firefox takes the colour scheme from a preference, not from an emulation
// (that is CDP's), so a dark page comes from a second Firefox, started when
// first asked for.
export async function launchFirefox({ languages = "en-US" } = {}) {
    const puppeteer = (await import("puppeteer-core")).default;
    const start = (scheme) => puppeteer.launch({
        browser: "firefox",
        executablePath: firefoxPath,
        headless: true,
        protocol: "webDriverBiDi",
        extraPrefsFirefox: {
            // navigator.languages; the browser's own interface stays English.
            "intl.accept_languages": languages,
            "intl.locale.requested": "en-US",
            // 0 dark, 1 light.
            "layout.css.prefers-color-scheme.content-override": scheme === "dark" ? 0 : 1,
        },
    });
    const browsers = { light: await start("light") };
    return {
        name: "firefox",
        browser: browsers.light,
        async newPage({ width = 1024, height = 600, colorScheme = "light" } = {}) {
            browsers[colorScheme] ||= await start(colorScheme);
            const context = await browsers[colorScheme].createBrowserContext();
            const page = await context.newPage();
            await page.setViewport({ width, height });
            return wrapPage(page, {
                context,
                setViewport: (size) => page.setViewport(size),
                close: () => context.close(),
            });
        },
        close: () => Promise.all(Object.values(browsers).map((browser) => browser.close())),
    };
}

// The page in BROWSER ("chromium" or "firefox") in the user's language and at
// a window's size, for the suites that try it in several: `start` (in a
// before) serves the site, `open` opens a fresh page (closing the one opened
// before), `stop` (in an after) closes it all. Chromium takes the language
// from the page's context; Firefox from its accepted languages, so it is
// started again where the language changes.
export function pageInLanguages(browserName) {
    let site;
    let browser;
    let browserLanguage;
    let tab;
    const closeTab = async () => {
        await tab?.close();
        tab = undefined;
    };
    return {
        async start() {
            site = await serveSite();
        },
        async open({ locale = "en-US", width = 1024, height = 600 } = {}) {
            await closeTab();
            if (browserName === "firefox" && browser !== undefined && browserLanguage !== locale) {
                await browser.close();
                browser = undefined;
            }
            if (browser === undefined) {
                browser = browserName === "chromium" ? await launchChromium()
                                                     : await launchFirefox({ languages: `${locale},en-US` });
                browserLanguage = locale;
            }
            tab = await browser.newPage({ width, height, locale, serviceWorkers: "block" });
            await tab.goto(site.url);
            await tab.ready();
            return tab;
        },
        async stop() {
            await closeTab();
            await browser?.close();
            site?.server.close();
        },
    };
}

function wrapPage(page, extra) {
    return {
        page,
        ...extra,
        goto: (url) => page.goto(url),
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        click: (selector) => page.click(selector),
        press: (key) => page.keyboard.press(key),
        type: (text) => page.keyboard.type(text),
        focus: (selector) => page.focus(selector),
        async ready() {
            await page.waitForSelector("#sheet [role=tab][aria-selected=true]");
        },
    };
}

// --- Sessions ------------------------------------------------------------------------

// The key a session's "key VK_..." presses: a key name for the keyboard, or
// the code and key of a numeric keypad key with Num Lock on. The automation
// libraries type the keypad's keys with Num Lock off, so those are sent as
// the browser's keydown events.
export const kKeyOfVirtualKey = {
    VK_RETURN: "Enter",
    VK_ESCAPE: "Escape",
    VK_DELETE: "Delete",
    VK_BACK: "Backspace",
    VK_MULTIPLY: { code: "NumpadMultiply", key: "*" },
    VK_ADD: { code: "NumpadAdd", key: "+" },
    VK_SUBTRACT: { code: "NumpadSubtract", key: "-" },
    VK_DIVIDE: { code: "NumpadDivide", key: "/" },
    VK_DECIMAL: { code: "NumpadDecimal", key: "." },
};
for (let digit = 0; digit <= 9; ++digit) {
    kKeyOfVirtualKey[`VK_NUMPAD${digit}`] = { code: `Numpad${digit}`, key: String(digit) };
}

// Sends a keydown with this code and key to the element with the focus.
export function sendKeyDown(tab, init) {
    return tab.evaluate((options) => {
        const target = document.activeElement || document.body;
        target.dispatchEvent(new KeyboardEvent("keydown", { ...options, bubbles: true, cancelable: true }));
    }, init);
}

// Plays a session (skelmar-script's commands) through the page's DOM: clicks
// on the controls and tabs, key presses. Returns what each "dump" saw.
export async function playInPage(tab, session) {
    const dumps = [];
    for (const raw of session.split("\n")) {
        const line = raw.trim();
        if (line === "" || line.startsWith("#")) {
            continue;
        }
        const space = line.indexOf(" ");
        const command = space < 0 ? line : line.slice(0, space);
        const arg = space < 0 ? "" : raw.trimStart().slice(space + 1);
        if (command === "click") {
            await tab.click(`[role=tabpanel]:not([hidden]) [data-name="${arg.trim()}"]`);
        } else if (command === "key") {
            const key = kKeyOfVirtualKey[arg.trim()];
            if (key === undefined) {
                throw new Error(`no key for ${arg}`);
            }
            await (typeof key === "string" ? tab.press(key) : sendKeyDown(tab, key));
        } else if (command === "char" || command === "type") {
            await tab.type(arg);
        } else if (command === "tab") {
            // The next click goes to the panel the tab shows, once drawn.
            await tab.click(`#tab-${tabIndex(arg.trim())}`);
            await drawn(tab);
        } else if (command === "dump") {
            dumps.push(await shown(tab));
        } else {
            throw new Error(`cannot play: ${line}`);
        }
    }
    return dumps;
}

const kTabs = ["Temperature", "Wind", "Pressure", "Precipitation", "About"];
export function tabIndex(name) {
    const index = kTabs.indexOf(name);
    if (index < 0) {
        throw new Error(`no tab ${name}`);
    }
    return index;
}
export const tabNames = kTabs;

// Waits until the page has drawn what its last commands changed: it draws
// once a frame, and a frame callback asked for now runs after its own.
export function drawn(tab) {
    return tab.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
}

// What the page shows: the shown tab, its display and tape, its checked units.
export async function shown(tab) {
    await drawn(tab);
    return tab.evaluate(() => {
        const selected = document.querySelector("[role=tab][aria-selected=true]");
        const panel = document.getElementById(selected.getAttribute("aria-controls"));
        const display = panel.querySelector(".display");
        const tape = panel.querySelector(".tape");
        return {
            page: selected.textContent,
            display: display ? display.textContent : null,
            tape: tape ? [...tape.children].map((item) => item.textContent) : null,
            checked: [...panel.querySelectorAll("input[type=radio]")]
                .filter((input) => input.checked)
                .map((input) => Number(input.dataset.id))
                .sort((a, b) => a - b),
        };
    });
}

// The same session played by skelmar-script: its dumps, in the page's terms.
export function playInDriver(session) {
    const out = execFileSync(driverPath, [], { input: session, encoding: "utf8" });
    return out.trim().split("\n").filter(Boolean).map((line) => {
        const dump = JSON.parse(line);
        return {
            page: dump.page,
            display: dump.display === null ? null : dump.display.join(" "),
            tape: dump.tape,
            checked: dump.checked,
        };
    });
}

// --- A seeded random session -------------------------------------------------------

export function random(seed) {
    let state = seed >>> 0;
    return () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

// A random session over the controls each tab shows (`controls[tab]`: the
// data-names of its buttons and radio buttons), keys and tab changes, with a
// dump every few commands and at the end.
export function randomSession(next, controls, length) {
    const pick = (list) => list[Math.floor(next() * list.length)];
    const keys = Object.keys(kKeyOfVirtualKey);
    const chars = ["0", "1", "2", "5", "7", "9", ".", "+", "-", "*", "/", "=", ",", "x"];
    let tab = 0;
    const lines = [];
    for (let i = 0; i < length; ++i) {
        const roll = next();
        if (roll < 0.08) {
            tab = Math.floor(next() * kTabs.length);
            lines.push(`tab ${kTabs[tab]}`);
        } else if (tab === 4) {
            lines.push(`type ${pick(chars)}`);
        } else if (roll < 0.6) {
            lines.push(`click ${pick(controls[tab])}`);
        } else if (roll < 0.75) {
            lines.push(`key ${pick(keys)}`);
        } else {
            lines.push(`type ${pick(chars)}${next() < 0.5 ? pick(chars) : ""}`);
        }
        if (i % 10 === 9) {
            lines.push("dump");
        }
    }
    lines.push("dump");
    return lines.join("\n") + "\n";
}
