#!/usr/bin/env node
// Skelmar's page, measured in headless Chromium (not a test: numbers for a
// person to read). Needs the site (scripts/web.sh build), the native driver
// (build/bin/skelmar-script) and the test packages (tests/web/run.sh installs
// them).
//   1. the compressed bytes of a first visit, the service worker's caching
//      included;
//   2. navigation to the first command handled, cold and from the service
//      worker;
//   3. a click to the updated display, median over 1,000 clicks;
//   4. a 100,000-command session in the page against the module alone, the
//      same events dispatched to listeners that do nothing, and the native
//      driver (in rounds: --runs of them, at least 3);
//   5. a tab change with a 10,000-line tape.
// Usage: node bench/web/bench.mjs [--runs N] [--only 4,5]
import { execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const repo = resolve(here, "../..");
const require = createRequire(`${repo}/tests/web/package.json`);
const { chromium } = require("playwright-core");
const { startServer } = await import(`${repo}/scripts/serve.mjs`);

const site = resolve(process.env.SKELMAR_SITE || `${repo}/build-web/site`);
const driver = resolve(process.env.SKELMAR_SCRIPT || `${repo}/build/bin/skelmar-script`);
const runsArg = process.argv.indexOf("--runs");
const runs = runsArg > 0 ? Number(process.argv[runsArg + 1]) : 7;
// --only 4,5: only those of the numbered measurements below.
const onlyArg = process.argv.indexOf("--only");
const only = onlyArg > 0 ? process.argv[onlyArg + 1].split(",").map(Number) : [1, 2, 3, 4, 5];

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const mid = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};
const ms = (value) => `${value.toFixed(2)} ms`;

// Marks the first command handled: as soon as the page says it handles
// commands, a click on "7", and the time once the page shows its result.
function firstCommandProbe() {
    new PerformanceObserver((list) => {
        if (list.getEntries().some((entry) => entry.name === "skelmar-ready")) {
            const ready = performance.now();
            document.querySelector("[role=tabpanel]:not([hidden]) [data-name=IDC_DIGIT7]").click();
            const handled = performance.now();
            // Shown at the next frame.
            requestAnimationFrame(() => {
                const shown = document.querySelector("[role=tabpanel]:not([hidden]) .display").textContent === "7";
                window.skelmarBench = { ready, handled, shown };
            });
        }
    }).observe({ type: "mark", buffered: true });
}

// Every byte the server has written, on closed connections and open ones.
let closedBytes = 0;
const openSockets = new Set();
function countBytes(server) {
    server.on("connection", (socket) => {
        openSockets.add(socket);
        socket.on("close", () => {
            openSockets.delete(socket);
            closedBytes += socket.bytesWritten;
        });
    });
}
function bytesSent() {
    let sum = closedBytes;
    for (const socket of openSockets) {
        sum += socket.bytesWritten;
    }
    return sum;
}

async function firstVisits(browser, url) {
    const transfers = [];
    const cold = [];
    const fromWorker = [];
    const breakdown = [];
    for (let run = 0; run < runs; ++run) {
        const context = await browser.newContext();
        await context.addInitScript(firstCommandProbe);
        // The bytes on the wire, as the server counts them (compressed
        // bodies and headers; a service worker's revalidations answered 304),
        // and which files were asked for.
        const before = bytesSent();
        const asked = [];
        context.on("requestfinished", (request) => {
            asked.push(`${request.serviceWorker() !== null ? "worker" : "page"} ${request.url().replace(url, "") || "(page)"}`);
        });
        const page = await context.newPage();
        await page.goto(url);
        await page.waitForFunction(() => window.skelmarBench !== undefined);
        const first = await page.evaluate(() => ({ ...window.skelmarBench,
            nav: performance.getEntriesByType("navigation")[0].toJSON(),
            marks: performance.getEntriesByType("mark").map((m) => `${m.name} ${m.startTime.toFixed(1)} ms`),
            resources: performance.getEntriesByType("resource").map((r) => ({ name: r.name.split("/").pop(), start: r.startTime, end: r.responseEnd })) }));
        cold.push(first.handled);
        breakdown.push(first);
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        await page.waitForTimeout(200);
        transfers.push(bytesSent() - before);
        if (run === 0) {
            console.log(`  first visit asks for: ${asked.join(", ")}`);
        }
        context.removeAllListeners("requestfinished");
        await page.reload();
        await page.waitForFunction(() => window.skelmarBench !== undefined);
        fromWorker.push(await page.evaluate(() => window.skelmarBench.handled));
        await context.close();
    }
    const last = breakdown[breakdown.length - 1];
    console.log(`1. first visit transfer: ${(median(transfers) / 1024).toFixed(1)} KiB (${median(transfers)} bytes, median of ${runs})`);
    console.log(`2. navigation to first command handled: cold ${ms(median(cold))}, from the service worker ${ms(median(fromWorker))} (medians of ${runs})`);
    console.log(`   cold, one run: response end ${ms(last.nav.responseEnd)}, DOM content loaded ${ms(last.nav.domContentLoadedEventEnd)}, ready ${ms(last.ready)}`);
    console.log(`   marks: ${last.marks.join(", ")}`);
    for (const resource of last.resources) {
        console.log(`     ${resource.name}: ${ms(resource.start)} .. ${ms(resource.end)}`);
    }
}

async function clicks(browser, url) {
    const page = await browser.newPage({ viewport: { width: 1024, height: 600 } });
    await page.goto(url);
    await page.waitForSelector("[role=tab][aria-selected=true]");
    await page.evaluate(() => {
        window.latencies = [];
        window.frames = [];
        let down = 0;
        document.addEventListener("click", (event) => { down = event.timeStamp; }, true);
        const display = document.querySelector("#panel-0 .display");
        new MutationObserver(() => {
            const handled = performance.now();
            window.latencies.push(handled - down);
            requestAnimationFrame(() => setTimeout(() => window.frames.push(performance.now() - down)));
        }).observe(display, { childList: true });
    });
    const names = ["IDC_DIGIT1", "IDC_DIGIT2", "IDC_DIGIT3", "IDC_CLEAR_ENTRY"];
    const centres = [];
    for (const name of names) {
        const box = await page.locator(`#panel-0 [data-name=${name}]`).boundingBox();
        centres.push([box.x + box.width / 2, box.y + box.height / 2]);
    }
    // A click a frame, as a person clicks: each shown on its own.
    for (let i = 0; i < 300; ++i) {
        const [x, y] = centres[i % centres.length];
        await page.mouse.click(x, y);
        await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done))));
    }
    await page.waitForTimeout(100);
    const { latencies, frames } = await page.evaluate(() => ({ latencies: window.latencies, frames: window.frames }));
    console.log(`3. click to updated display (input event to display changed), median of ${latencies.length}: ${ms(median(latencies))}; ` +
                `to the next frame: ${ms(median(frames))}`);
    await page.close();
}

// A long session: typing, operators, memory, units and tab changes.
function longSession(count) {
    const lines = [];
    const digits = "0123456789";
    const tabs = [["Temperature", ["IDC_CELSIUS", "IDC_FAHRENHEIT", "IDC_KELVIN", "IDC_STORE_TEMPERATURE", "IDC_RECALL_TEMPERATURE"]],
                  ["Wind", ["IDC_KMH", "IDC_KNOTS", "IDC_MPH", "IDC_STORE_WIND_SPEED"]],
                  ["Pressure", ["IDC_MILLIBAR", "IDC_INHG", "IDC_STORE_OBSERVED"]],
                  ["Precipitation", ["IDC_MM", "IDC_CM", "IDC_INCHES"]]];
    let state = 12345;
    const next = (n) => { state = (state * 1103515245 + 12345) % 2147483648; return state % n; };
    let tab = 0;
    for (let i = 0; lines.length < count; ++i) {
        const roll = next(100);
        if (roll < 1) {
            tab = next(4);
            lines.push(`tab ${tabs[tab][0]}`);
        } else if (roll < 55) {
            lines.push(`char ${digits[next(10)]}`);
        } else if (roll < 75) {
            lines.push(`char ${"+-*/="[next(5)]}`);
        } else if (roll < 85) {
            lines.push(`click ${tabs[tab][1][next(tabs[tab][1].length)]}`);
        } else if (roll < 90) {
            lines.push(`click ${["IDC_MEMORY_STORE", "IDC_MEMORY_RECALL", "IDC_CLEAR_ENTRY", "IDC_BACKSPACE"][next(4)]}`);
        } else {
            lines.push(`key ${["VK_RETURN", "VK_ESCAPE", "VK_NUMPAD5", "VK_ADD"][next(4)]}`);
        }
    }
    lines.push("dump");
    return lines.join("\n") + "\n";
}

// Plays a session's commands through the document's controls: runs in the
// browser, in the page and in a copy of its document. Each command is the
// event the browser dispatches for a user's input, at the element that input
// reaches: a click at its control (or tab), a key at the control last clicked,
// which a click focuses (at first the shown tab, which the page focuses).
// The events are made before the clock starts: for a user the browser makes
// them from the input itself, whatever the page; only their dispatch, and
// what the listeners do with them, is timed. All in one task (`perFrame` 0:
// the page draws once, after), or `perFrame` commands in each frame.
function playCommands([text, perFrame]) {
    const keys = { VK_RETURN: { key: "Enter", code: "Enter" }, VK_ESCAPE: { key: "Escape", code: "Escape" },
                   VK_NUMPAD5: { code: "Numpad5", key: "5" }, VK_ADD: { code: "NumpadAdd", key: "+" } };
    const tabNames = ["Temperature", "Wind", "Pressure", "Precipitation", "About"];
    const commands = text.split("\n").filter(Boolean).map((line) => line.split(" "));
    const making = performance.now();
    const targets = [];
    const events = [];
    const click = (target) => {
        targets.push(target);
        events.push(new MouseEvent("click", { bubbles: true, cancelable: true, composed: true, view: window, detail: 1 }));
        return target;
    };
    // The panel of the tab last clicked: the page shows it at the next
    // frame, and its buttons take clicks already.
    let tab = 0;
    let focused = document.getElementById("tab-0");
    for (const [command, arg] of commands) {
        if (command === "click") {
            focused = click(document.querySelector(`#panel-${tab} [data-name=${arg}]`));
        } else if (command === "char" || command === "key") {
            targets.push(focused);
            events.push(new KeyboardEvent("keydown", { ...(command === "char" ? { key: arg } : keys[arg]),
                                                       bubbles: true, cancelable: true, composed: true }));
        } else if (command === "tab") {
            tab = tabNames.indexOf(arg);
            focused = click(document.getElementById(`tab-${tab}`));
        }
    }
    const made = performance.now() - making;
    if (perFrame === 0) {
        const start = performance.now();
        for (let i = 0; i < events.length; ++i) {
            targets[i].dispatchEvent(events[i]);
        }
        return { elapsed: performance.now() - start, made };
    }
    // `perFrame` commands in a frame; the next frame runs the page's
    // drawing (its animation-frame callback, between two of ours, and the
    // style and layout it leaves, forced once), then the next commands.
    return new Promise((done) => {
        let elapsed = 0;
        let drawing = 0;
        let next = 0;
        const play = () => {
            let before = 0;
            requestAnimationFrame(() => { before = performance.now(); });
            const start = performance.now();
            const end = Math.min(events.length, next + perFrame);
            for (; next < end; ++next) {
                targets[next].dispatchEvent(events[next]);
            }
            elapsed += performance.now() - start;
            requestAnimationFrame(() => {
                void document.body.offsetHeight;
                drawing += performance.now() - before;
                if (next < events.length) {
                    requestAnimationFrame(play);
                } else {
                    done({ elapsed, drawing, made });
                }
            });
        };
        requestAnimationFrame(play);
    });
}

// The same commands straight into a fresh instance of the module, with and
// without reading the change counts after each (what a page drawing after
// every command would read): what the page adds to the module.
async function moduleAlone(text) {
    const { default: createSkelmar } = await import("./skelmar.js");
    const bytes = await (await fetch("skelmar.wasm")).arrayBuffer();
    const tabNames = ["Temperature", "Wind", "Pressure", "Precipitation", "About"];
    const ids = {};
    const first = await createSkelmar({ wasmBinary: bytes });
    // Builds from before the layout took the page's direction and its
    // translations have fewer arguments.
    const layout = first.layout.argCount === 0 ? first.layout()
                   : first.layout.argCount === 1 ? first.layout(false) : first.layout(false, () => undefined);
    for (const page of JSON.parse(layout).tabs) {
        for (const control of page.controls) {
            ids[control.name] = control.id;
        }
    }
    const vk = { VK_RETURN: 0x0d, VK_ESCAPE: 0x1b, VK_NUMPAD5: 0x65, VK_ADD: 0x6b };
    const commands = text.split("\n").filter(Boolean).map((line) => line.split(" "));
    const out = {};
    for (const withState of [false, true]) {
        const core = await createSkelmar({ wasmBinary: bytes });
        const start = performance.now();
        for (const [command, arg] of commands) {
            if (command === "click") {
                core.click(ids[arg]);
            } else if (command === "char") {
                core.char(arg.codePointAt(0));
            } else if (command === "key") {
                core.keyDown(vk[arg]);
            } else if (command === "tab") {
                core.showTab(tabNames.indexOf(arg));
            }
            if (withState && core.state) {
                JSON.parse(core.state());  // a build from before the change counts
            } else if (withState) {
                core.tab();
                core.displayChanges();
                core.tapeChanges();
                core.checkChanges();
            }
        }
        out[withState ? "withState" : "commandsOnly"] = performance.now() - start;
    }
    return out;
}

// The commands a frame in the session played a slice a frame.
const kPerFrame = 1000;

// The session through the page, the same events with listeners that do
// nothing or only call the module, and the module alone, in rounds (each on
// fresh pages and a fresh module), so that a busy machine weighs on all alike:
// medians and ranges of the rounds.
async function longSessions(browser, url) {
    const count = 100000;
    const session = longSession(count);
    const nativeTimes = [];
    let nativeDump;
    for (let run = 0; run < 3; ++run) {
        const start = process.hrtime.bigint();
        nativeDump = execFileSync(driver, [], { input: session, encoding: "utf8", maxBuffer: 1 << 28 });
        nativeTimes.push(Number(process.hrtime.bigint() - start) / 1e6);
    }
    const dump = JSON.parse(nativeDump.trim().split("\n").pop());
    const rounds = { page: [], floor: [], bare: [], module: [], withState: [], made: [], framed: [], drawing: [] };
    let same = true;
    let shown;
    for (let round = 0; round < Math.max(3, runs); ++round) {
        const page = await browser.newPage();
        await page.goto(url);
        await page.waitForSelector("[role=tab][aria-selected=true]");
        // Played through the page's DOM: clicks on its buttons and tabs,
        // keydown events for keys and characters, each command handled (and
        // shown at the next frame).
        const inPage = await page.evaluate(playCommands, [session, 0]);
        shown = await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => {
            const shownPanel = document.querySelector("[role=tabpanel]:not([hidden])");
            const lines = [...shownPanel.querySelectorAll(".tape li")];
            done({ display: shownPanel.querySelector(".display").textContent,
                   tape: lines.map((li) => li.textContent),
                   tapeLength: lines.length > 0 ? Number(lines[0].getAttribute("aria-setsize") || lines.length) : 0 });
        })));
        // The page draws the tape's lines in view: those must be the dump's first.
        same = same && dump.display.join(" ") === shown.display && dump.tape.length === shown.tapeLength &&
               JSON.stringify(dump.tape.slice(0, shown.tape.length)) === JSON.stringify(shown.tape);
        rounds.page.push(inPage.elapsed);
        rounds.made.push(inPage.made);
        // The same events in a copy of the page's document whose listeners, at
        // the same places, do nothing: what the browser's event dispatch costs by
        // itself, which no page can go below.
        const sheetHtml = await page.evaluate(() => document.getElementById("sheet").outerHTML);
        const direct = await page.evaluate(moduleAlone, session);
        rounds.module.push(direct.commandsOnly);
        rounds.withState.push(direct.withState);
        await page.close();
        // The site itself, with its style sheet, but without its script:
        // the copy of the document with listeners that do nothing, and with
        // listeners that only hand each event to a module of their own (a
        // character to `char`, Enter and Escape to `keyDown`, a click to
        // `click` or `showTab`): the least any page of these controls costs.
        for (const bare of ["floor", "bare"]) {
            const floorPage = await browser.newPage();
            await floorPage.route("**/main.js", (route) => route.fulfill({ contentType: "text/javascript", body: "" }));
            await floorPage.goto(url);
            await floorPage.evaluate(async ([html, withModule]) => {
                document.getElementById("sheet").outerHTML = html;
                const nothing = () => {};
                let core = null;
                if (withModule) {
                    const { default: createSkelmar } = await import("./skelmar.js");
                    core = await createSkelmar({ wasmBinary: await (await fetch("skelmar.wasm")).arrayBuffer() });
                }
                const vk = { Enter: 0x0d, Escape: 0x1b };
                document.addEventListener("keydown", core === null ? nothing : (event) => {
                    const key = event.key;
                    if (key.length === 1 ? core.char(key.codePointAt(0)) : core.keyDown(vk[key] ?? 0)) {
                        event.preventDefault();
                    }
                });
                for (const group of document.querySelectorAll("[role=tablist], [role=toolbar]")) {
                    group.addEventListener("keydown", nothing);
                }
                document.querySelectorAll("[role=tab]").forEach((tab, index) => {
                    tab.addEventListener("click", core === null ? nothing : () => core.showTab(index));
                });
                for (const control of document.querySelectorAll("[role=tabpanel] button, [role=tabpanel] input")) {
                    const id = Number(control.dataset.id);
                    control.addEventListener("click", core === null ? nothing : () => core.click(id));
                    control.addEventListener("change", nothing);
                }
            }, [sheetHtml, bare === "bare"]);
            rounds[bare].push((await floorPage.evaluate(playCommands, [session, 0])).elapsed);
            await floorPage.close();
        }
        // The session again, a slice of it a frame, each frame's drawing
        // counted too.
        const framedPage = await browser.newPage();
        await framedPage.goto(url);
        await framedPage.waitForSelector("[role=tab][aria-selected=true]");
        const framed = await framedPage.evaluate(playCommands, [session, kPerFrame]);
        rounds.framed.push(framed.elapsed);
        rounds.drawing.push(framed.drawing);
        const framedDisplay = await framedPage.evaluate(
            () => document.querySelector("[role=tabpanel]:not([hidden]) .display").textContent);
        same = same && framedDisplay === shown.display;
        await framedPage.close();
    }
    const range = (values) => `${ms(median(values))} (${Math.min(...values).toFixed(0)}-${Math.max(...values).toFixed(0)})`;
    const page = median(rounds.page);
    const floor = median(rounds.floor);
    const module = median(rounds.module);
    const native = median(nativeTimes);
    const own = rounds.page.map((value, i) => value - rounds.floor[i]);
    const perCommand = (value) => `${(value * 1000 / count).toFixed(2)} us a command`;
    console.log(`4. ${count.toLocaleString("en")} commands, medians (and ranges) of ${rounds.page.length} rounds: ` +
                `page ${range(rounds.page)}, ${(page / module).toFixed(2)} x the module alone (${range(rounds.module)}); ` +
                `${(page / native).toFixed(1)} x the native driver (${ms(native)}, median of 3, process start included); ` +
                `same display and tape: ${same} (tape ${dump.tape.length} lines, ${shown.tape.length} drawn)`);
    console.log(`   the browser's event dispatch alone (the same events, listeners doing nothing): ${range(rounds.floor)}, ` +
                `${(floor / module).toFixed(2)} x the module alone; the page's own share (page - dispatch, each round) ` +
                `${range(own)}, ${(median(own) / module).toFixed(2)} x the module alone, ${perCommand(median(own))} ` +
                `(the module's own ${perCommand(module)})`);
    console.log(`   a bare page, each listener only handing its event to the module: ${range(rounds.bare)}, ` +
                `${(median(rounds.bare) / module).toFixed(2)} x the module alone`);
    const framedTotal = rounds.framed.map((value, i) => value + rounds.drawing[i]);
    console.log(`   ${kPerFrame.toLocaleString("en")} commands a frame, each frame drawn (${Math.ceil(count / kPerFrame)} frames): ` +
                `commands ${range(rounds.framed)}, drawing ${range(rounds.drawing)}, together ${range(framedTotal)}, ` +
                `${(median(framedTotal) / module).toFixed(2)} x the module alone`);
    console.log(`   module with the change counts read after each command: ${range(rounds.withState)}; ` +
                `making the events in script, not timed above (the browser makes them for a user's input): ${range(rounds.made)}`);
}

// A tab change with a long tape: the click's own handling, then the frame
// that draws it (from the first frame callback to one after the page's,
// with style and layout forced), median of 21 changes.
async function tabChange(browser, url) {
    const page = await browser.newPage({ viewport: { width: 1024, height: 600 } });
    await page.goto(url);
    await page.waitForSelector("[role=tab][aria-selected=true]");
    const lines = 10000;
    const result = await page.evaluate(async (n) => {
        for (let i = 0; i < n; ++i) {
            for (const key of `${i % 97}+`) {
                document.body.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true }));
            }
        }
        const frame = () => new Promise((done) => requestAnimationFrame(done));
        await frame();
        const costs = [];
        for (let i = 0; i < 21; ++i) {
            await frame();
            let frameStart = 0;
            requestAnimationFrame(() => { frameStart = performance.now(); });
            const start = performance.now();
            document.getElementById(`tab-${(i + 1) % 4}`).click();
            const handled = performance.now();
            const drawn = await new Promise((done) => requestAnimationFrame(() => {
                void document.body.offsetHeight;
                done(performance.now());
            }));
            costs.push(handled - start + (drawn - frameStart));
        }
        const tape = document.querySelector("[role=tabpanel]:not([hidden]) .tape");
        costs.sort((a, b) => a - b);
        return { median: costs[10], max: costs[20], items: tape.children.length };
    }, lines);
    console.log(`5. a tab change with a ${lines.toLocaleString("en")}-line tape: median ${ms(result.median)}, ` +
                `slowest ${ms(result.max)} of 21; ${result.items} tape lines in the document`);
    await page.close();
}

const server = await startServer(site, 0);
countBytes(server);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({ executablePath: process.env.SKELMAR_CHROMIUM || "/usr/bin/chromium", headless: true,
                                        args: process.getuid?.() === 0 ? ["--no-sandbox"] : [] });
try {
    console.log(`Skelmar's page in ${browser.version()}, served from ${site}`);
    if (only.includes(1) || only.includes(2)) {
        await firstVisits(browser, url);
    }
    if (only.includes(3)) {
        await clicks(browser, url);
    }
    if (only.includes(4)) {
        await longSessions(browser, url);
    }
    if (only.includes(5)) {
        await tabChange(browser, url);
    }
} finally {
    await browser.close();
    server.close();
}
