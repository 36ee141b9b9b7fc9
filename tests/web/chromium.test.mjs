// What needs Chromium's control of the network and the clipboard: copy and
// paste, offline use through the service worker, the site's own requests
// only, nothing kept, and the messages for a browser or server that cannot
// run the page.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import { after, before, describe, it } from "node:test";

import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { startServer } from "../../scripts/serve.mjs";
import { browserMissing, checkPrerequisites, launchChromium, repo, serveSite, shown, siteDir, version } from "./lib.mjs";

const require = createRequire(import.meta.url);
checkPrerequisites();

const skip = browserMissing("chromium");
describe("the page in chromium, with its network and clipboard", { skip }, () => {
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
        // display shows after Ctrl+V (the core's paste rule, with the
        // browser's symbols of the language; its table is
        // tests/calc/locale_number_test.cpp).
        const pastes = [
            { text: "1.5", locale: "en-US", display: "1.5" },
            { text: "  -2.5e3\n", locale: "en-US", display: "-2.5e3" },
            { text: "1.5", locale: "de-DE", display: "1.5" },
            { text: "1.234,5", locale: "de-DE", display: "1234.5" },
            { text: "+1,5", locale: "de-DE", display: "+1.5" },
            { text: "1,23,4", locale: "de-DE", display: "7" },
            { text: "inf", locale: "en-US", display: "7" },
            { text: "\uff11\uff12\uff0e\uff15", locale: "ja-JP", display: "12.5" },
            { text: "\u22125", locale: "en-US", display: "-5" },
            { text: "1\u202f234,5", locale: "fr-FR", display: "1234.5" },
            { text: "1 234,5", locale: "fr-FR", display: "7" },
            { text: "\u0661\u0662\u0663\u0664\u066b\u0665", locale: "ar-EG", display: "1234.5" },
            { text: "1,00,000.5", locale: "en-IN", display: "100000.5" },
            { text: "1'234.5", locale: "de-CH", display: "1234.5" },
            { text: "1\u2019234.5", locale: "de-CH", display: "1234.5" },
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

    it("is installable: a manifest with its id, names, start, display, icons and screenshots of the sizes it gives", async () => {
        const tab = await ready();
        const manifest = await tab.evaluate(async () => {
            const link = document.querySelector("link[rel=manifest]");
            const data = await (await fetch(link.href)).json();
            const sizes = [];
            for (const image of [...data.icons, ...data.screenshots].filter((entry) => entry.type === "image/png")) {
                const picture = new Image();
                picture.src = new URL(image.src, link.href);
                await picture.decode();
                sizes.push(`${image.purpose || image.form_factor} ${image.sizes}=${picture.naturalWidth}x${picture.naturalHeight}`);
            }
            return { id: new URL(data.id, new URL(data.start_url, link.href)).href === new URL("./", link.href).href,
                     name: data.name, short: data.short_name, start: data.start_url, display: data.display, sizes };
        });
        assert.deepEqual(manifest, { id: true, name: "Skelmar", short: "Skelmar", start: "./", display: "standalone",
                                     sizes: ["any 192x192=192x192", "any 512x512=512x512", "maskable 512x512=512x512",
                                             "narrow 720x1280=720x1280", "wide 1280x800=1280x800"] });
    });

    // The cache the site's worker names, and what the manifest names that the
    // worker must keep: every icon.
    const workerCache = (folder) => /const CACHE = "([^"]+)"/.exec(readFileSync(join(folder, "sw.js"), "utf8"))[1];
    const manifestIcons = () => JSON.parse(readFileSync(join(siteDir, "manifest.webmanifest"), "utf8"))
        .icons.map((icon) => `./${icon.src}`);

    it("after one visit it loads and calculates offline, from the cache, icons included", async () => {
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
        const icons = await tab.evaluate(async (names) => {
            const found = [];
            for (const name of names) {
                const answer = await fetch(name);
                found.push(`${name} ${answer.ok}`);
            }
            return found;
        }, manifestIcons());
        assert.deepEqual({ display: (await shown(tab)).display, caches, about, icons },
                         { display: "42", caches: [workerCache(siteDir)], about: `Version ${version}`,
                           icons: manifestIcons().map((name) => `${name} true`) });
        await tab.context.setOffline(false);
    });

    it("a rebuild with the same version reaches a returning visitor, without reloading the open page", async () => {
        // The same site rebuilt after an edit of the style sheet that keeps
        // its size: the build's own step writes the worker anew.
        const later = mkdtempSync(join(tmpdir(), "skelmar-site-"));
        cpSync(siteDir, later, { recursive: true });
        const sheet = readFileSync(join(later, "skelmar.css"), "utf8");
        const edited = sheet.replace("Skelmar's page:", "Skelmar's page;");
        assert.notEqual(edited, sheet);
        writeFileSync(join(later, "skelmar.css"), edited);
        execFileSync("cmake", [`-DTEMPLATE=${repo}/web/sw.js.in`, `-DOUTPUT=${join(later, "sw.js")}`, `-DSITE=${later}`,
                               `-DLISTS=${siteDir}/../web/sw_files.cmake`, "-P", `${repo}/web/service_worker.cmake`]);
        const [oldCache, newCache] = [workerCache(siteDir), workerCache(later)];
        assert.notEqual(newCache, oldCache);
        const first = await serveSite();
        const port = first.server.address().port;
        try {
            const tab = await open({ serviceWorkers: "allow" });
            await tab.goto(first.url);
            await tab.ready();
            await tab.page.evaluate(() => navigator.serviceWorker.ready);
            await tab.page.waitForFunction(() => navigator.serviceWorker.controller !== null);
            const before = await tab.evaluate(() => caches.keys());
            // A calculation under way, and a mark that a reload would lose.
            await tab.type("12+");
            await tab.evaluate(() => { window.skelmarStillHere = true; });
            await new Promise((done) => first.server.close(done));
            first.server.closeAllConnections?.();
            const second = await startServer(later, port);
            try {
                await tab.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
                // The new worker installs, takes over and drops the old cache.
                for (let tries = 0; tries < 100; ++tries) {
                    const names = await tab.evaluate(() => caches.keys());
                    if (names.length === 1 && names[0] === newCache) {
                        break;
                    }
                    await new Promise((done) => setTimeout(done, 50));
                }
                await tab.page.waitForTimeout(300);
                const kept = await tab.evaluate(() => window.skelmarStillHere === true);
                await tab.type("3=");
                const calculated = (await shown(tab)).display;
                const after = await tab.evaluate(() => caches.keys());
                // Opened again, the page comes with the rebuilt files.
                await tab.page.reload();
                await tab.ready();
                const style = await tab.evaluate(async () => (await (await fetch("skelmar.css")).text()).includes("Skelmar's page;"));
                assert.deepEqual({ before, after, kept, calculated, style },
                                 { before: [oldCache], after: [newCache], kept: true, calculated: "15", style: true });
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
                // As in the other colour schemes: the letter keys' names in words.
                const run = await window.axe.run(document, {
                    resultTypes: ["violations"], rules: { "label-content-name-mismatch": { enabled: false } } });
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
