// What needs Chromium's control of the network and the clipboard: copy and
// paste, offline use through the service worker, the site's own requests
// only, nothing kept, and the messages for a browser or server that cannot
// run the page.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { after, before, describe, it } from "node:test";

import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { startServer } from "../../scripts/serve.mjs";
import { checkPrerequisites, launchChromium, serveSite, shown, siteDir, version } from "./lib.mjs";

const require = createRequire(import.meta.url);
checkPrerequisites();

describe("the page in chromium, with its network and clipboard", () => {
    let site;
    let chromium;
    const opened = [];

    before(async () => {
        site = await serveSite();
        chromium = await launchChromium();
    });
    after(async () => {
        await chromium?.close();
        site?.server.close();
    });

    async function open(options = {}) {
        const tab = await chromium.newPage({ serviceWorkers: "block", ...options });
        opened.push(tab);
        return tab;
    }

    async function ready(options) {
        const tab = await open(options);
        await tab.goto(site.url);
        await tab.ready();
        return tab;
    }

    describe("copy and paste", () => {
        // Each: the clipboard's text, the browser's language, then what the
        // display shows after Ctrl+V (the calculator's form first, then the
        // locale's, anything else refused).
        const pastes = [
            { text: "1.5", locale: "en-US", display: "1.5" },
            { text: "  -2.5e3\n", locale: "en-US", display: "-2.5e3" },
            { text: "1,234.5", locale: "en-US", display: "1234.5" },
            { text: "1.5", locale: "de-DE", display: "1.5" },
            { text: "1.234,5", locale: "de-DE", display: "1234.5" },
            { text: "-0,25", locale: "de-DE", display: "-0.25" },
            { text: "12 + 3", locale: "en-US", display: "7" },
            { text: "inf", locale: "en-US", display: "7" },
            { text: "1,23,4", locale: "de-DE", display: "7" },
            { text: "\uff11\uff12\uff0e\uff15", locale: "ja-JP", display: "12.5" },
            { text: "\u22125", locale: "en-US", display: "-5" },
            { text: "1\u202f234,5", locale: "fr-FR", display: "1234.5" },
            { text: "1\u00a0234,5", locale: "fr-FR", display: "1234.5" },
            { text: "1 234,5", locale: "fr-FR", display: "7" },
            // As the window's table has them (tests/qt/access_test.cpp).
            { text: "1.23,5", locale: "de-DE", display: "7" },
            { text: "1,5 2,5", locale: "de-DE", display: "7" },
            { text: "1,5 kg", locale: "de-DE", display: "7" },
            { text: "1,234.5", locale: "de-DE", display: "7" },
            { text: "1,5", locale: "en-US", display: "7" },
            { text: "2,75", locale: "fr-FR", display: "2.75" },
            { text: "1\u2019234.5", locale: "de-CH", display: "1234.5" },
            { text: "1\u00a0234\u00a0567,5", locale: "fr-FR", display: "1234567.5" },
            { text: "1\u202f234,5", locale: "ru-RU", display: "1234.5" },
            { text: "\u22122,5", locale: "fr-FR", display: "-2.5" },
            { text: "\u22121,234.5", locale: "en-US", display: "-1234.5" },
            { text: "\uff0d\uff11\uff0c\uff12\uff13\uff14\uff0e\uff15", locale: "ja-JP", display: "-1234.5" },
            { text: "1\u00a0234", locale: "en-US", display: "7" },
            { text: "1\u00a02", locale: "fr-FR", display: "7" },
            { text: "\uff11 \uff12", locale: "en-US", display: "7" },
        ];
        for (const { text, locale, display } of pastes) {
            it(`Ctrl+V of ${JSON.stringify(text)} in ${locale} shows ${display}`, async () => {
                const tab = await ready({ locale, permissions: ["clipboard-read", "clipboard-write"] });
                await tab.type("7");
                await tab.evaluate((clip) => navigator.clipboard.writeText(clip), text);
                await tab.press("Control+V");
                assert.equal((await shown(tab)).display, display);
            });
        }

        it("Ctrl+C copies the display; an empty display leaves the clipboard alone", async () => {
            const tab = await ready({ permissions: ["clipboard-read", "clipboard-write"] });
            await tab.evaluate(() => navigator.clipboard.writeText("before"));
            await tab.press("Control+C");
            const untouched = await tab.evaluate(() => navigator.clipboard.readText());
            await tab.type("6*7=");
            await tab.press("Control+C");
            const copied = await tab.evaluate(() => navigator.clipboard.readText());
            assert.deepEqual([untouched, copied], ["before", "42"]);
        });

        it("a paste is one command: the browser's paste event enters the number once", async () => {
            const tab = await ready();
            await tab.type("1+");
            await tab.evaluate(() => {
                const data = new DataTransfer();
                data.setData("text/plain", "2");
                document.activeElement.dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true }));
            });
            await tab.press("Enter");
            assert.deepEqual(await shown(tab), { page: "Temperature", display: "3", tape: ["2", "1"], checked: [1029] });
        });
    });

    it("is installable: a manifest with its names, start, display and both icons", async () => {
        const tab = await ready();
        const manifest = await tab.evaluate(async () => {
            const link = document.querySelector("link[rel=manifest]");
            const data = await (await fetch(link.href)).json();
            const sizes = [];
            for (const icon of data.icons.filter((entry) => entry.type === "image/png")) {
                const image = new Image();
                image.src = new URL(icon.src, link.href);
                await image.decode();
                sizes.push(`${icon.sizes}=${image.naturalWidth}x${image.naturalHeight}`);
            }
            return { name: data.name, short: data.short_name, start: data.start_url, display: data.display, sizes };
        });
        assert.deepEqual(manifest, { name: "Skelmar", short: "Skelmar", start: "./", display: "standalone",
                                     sizes: ["192x192=192x192", "512x512=512x512"] });
    });

    it("after one visit it loads and calculates offline, from the version's cache", async () => {
        const tab = await open({ serviceWorkers: "allow" });
        await tab.goto(site.url);
        await tab.ready();
        await tab.page.evaluate(() => navigator.serviceWorker.ready);
        await tab.page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        await tab.context.setOffline(true);
        await tab.page.reload();
        await tab.ready();
        await tab.type("2*21=");
        const caches = await tab.evaluate(() => window.caches.keys());
        const about = await tab.evaluate(() => document.querySelector("#panel-4 .version").textContent);
        assert.deepEqual({ display: (await shown(tab)).display, caches, about },
                         { display: "42", caches: [`skelmar-${version}`], about: `Version ${version}` });
        await tab.context.setOffline(false);
    });

    it("a new version's service worker replaces the old cache whole", async () => {
        // The same site as a later version, served at the same address.
        const later = mkdtempSync(join(tmpdir(), "skelmar-site-"));
        cpSync(siteDir, later, { recursive: true });
        const worker = readFileSync(join(later, "sw.js"), "utf8");
        writeFileSync(join(later, "sw.js"), worker.replace(`"skelmar-${version}"`, '"skelmar-99.0.0"'));
        const first = await serveSite();
        const port = first.server.address().port;
        try {
            const tab = await open({ serviceWorkers: "allow" });
            await tab.goto(first.url);
            await tab.ready();
            await tab.page.evaluate(() => navigator.serviceWorker.ready);
            const before = await tab.evaluate(() => caches.keys());
            await new Promise((done) => first.server.close(done));
            first.server.closeAllConnections?.();
            const second = await startServer(later, port);
            try {
                await tab.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
                // The new worker installs, takes over and drops the old cache.
                for (let tries = 0; tries < 100; ++tries) {
                    const names = await tab.evaluate(() => caches.keys());
                    if (names.length === 1 && names[0] === "skelmar-99.0.0") {
                        break;
                    }
                    await new Promise((done) => setTimeout(done, 50));
                }
                await tab.page.reload();
                await tab.ready();
                await tab.type("1+1=");
                assert.deepEqual({ before, after: await tab.evaluate(() => caches.keys()), display: (await shown(tab)).display },
                                 { before: [`skelmar-${version}`], after: ["skelmar-99.0.0"], display: "2" });
            } finally {
                second.close();
            }
        } finally {
            rmSync(later, { recursive: true, force: true });
        }
    });

    it("asks for nothing but the site's own files, keeps nothing, and breaks no policy", async () => {
        const tab = await open();
        const requests = [];
        tab.page.on("request", (request) => requests.push(request.url()));
        const violations = [];
        tab.page.on("console", (message) => {
            if (/Content.Security.Policy|Refused to/i.test(message.text())) {
                violations.push(message.text());
            }
        });
        await tab.goto(site.url);
        await tab.ready();
        await tab.type("5+5=");
        await tab.click("#tab-1");
        await tab.click("#tab-4");
        await tab.page.reload();
        await tab.ready();
        const kept = await tab.evaluate(async () => ({
            local: localStorage.length,
            session: sessionStorage.length,
            cookies: document.cookie,
            databases: indexedDB.databases ? (await indexedDB.databases()).length : 0,
        }));
        const foreign = requests.filter((url) => !url.startsWith(site.url));
        assert.deepEqual({ foreign, kept, violations, display: (await shown(tab)).display },
                         { foreign: [], kept: { local: 0, session: 0, cookies: "", databases: 0 },
                           violations: [], display: "" });
        const policy = await tab.evaluate(() =>
            document.querySelector("meta[http-equiv=Content-Security-Policy]").content);
        assert.match(policy, /default-src 'self'/);
        assert.match(policy, /script-src 'self' 'wasm-unsafe-eval'(;|$)/);
    });

    it("forced colours (high contrast): axe-core finds nothing on any tab", async () => {
        const tab = await ready({ forcedColors: "active" });
        await tab.evaluate(readFileSync(require.resolve("axe-core/axe.min.js"), "utf8"));
        const found = [];
        for (let i = 0; i < 5; ++i) {
            await tab.click(`#tab-${i}`);
            const result = await tab.evaluate(async () => {
                // Every rule, as in the other colour schemes.
                const run = await window.axe.run(document, { resultTypes: ["violations"] });
                return run.violations.map((v) => v.id);
            });
            found.push(...result);
        }
        assert.equal(await tab.evaluate(() => matchMedia("(forced-colors: active)").matches), true);
        assert.deepEqual(found, []);
    });

    describe("a clear message where the page cannot run", () => {
        const cases = [
            {
                name: "JavaScript off",
                options: { javaScriptEnabled: false },
                expect: /Skelmar needs JavaScript/,
                selector: "noscript",
            },
            {
                name: "a browser without WebAssembly",
                prepare: (tab) => tab.page.addInitScript(() => { delete window.WebAssembly; }),
                expect: /does not run WebAssembly/,
            },
            {
                name: "skelmar.wasm missing",
                prepare: (tab) => tab.page.route("**/skelmar.wasm", (route) => route.fulfill({ status: 404, body: "Not found" })),
                expect: /skelmar\.wasm, is not on the server \(the server answered 404/,
            },
            {
                name: "skelmar.wasm with the wrong type",
                prepare: (tab) => tab.page.route("**/skelmar.wasm", async (route) => {
                    const response = await route.fetch();
                    await route.fulfill({ response, headers: { ...response.headers(), "content-type": "application/octet-stream" } });
                }),
                expect: /as "application\/octet-stream".*application\/wasm/,
            },
            {
                name: "skelmar.wasm damaged",
                prepare: (tab) => tab.page.route("**/skelmar.wasm", (route) =>
                    route.fulfill({ status: 200, contentType: "application/wasm", body: "not a module" })),
                expect: /skelmar\.wasm, is damaged/,
            },
        ];
        for (const { name, options, prepare, expect, selector } of cases) {
            it(name, async () => {
                const tab = await open(options);
                await prepare?.(tab);
                await tab.goto(site.url);
                if (selector) {
                    // Without scripts the noscript element's text is shown.
                    const visible = await tab.page.locator("main").innerText();
                    assert.match(visible, expect);
                    return;
                }
                await tab.page.waitForSelector("#problem:not([hidden])");
                const state = await tab.evaluate(() => ({
                    problem: document.getElementById("problem").textContent,
                    loading: document.getElementById("loading").hidden,
                    sheet: document.getElementById("sheet").hidden,
                }));
                assert.match(state.problem, expect);
                assert.deepEqual([state.loading, state.sheet], [true, true]);
            });
        }
    });
});
