#!/usr/bin/env node
// Takes docs/web-phone.png anew: the whole page on a small phone (360 CSS
// pixels wide at twice the density), after the README's heat-index example, in
// headless Chromium; with --wide docs/web-wide.png, the same in a desktop
// browser's window of 1280 x 800. The manifest names both with their sizes.
// Needs the site (scripts/web.sh build) and the test packages
// (tests/web/run.sh installs them).
// Usage: node docs/web-screenshot.mjs [--wide] [OUT.png]
import { createRequire } from "node:module";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const repo = resolve(dirname(fileURLToPath(import.meta.url)), "..");
const { chromium } = createRequire(`${repo}/tests/web/package.json`)("playwright-core");
const { startServer } = await import(`${repo}/scripts/serve.mjs`);

const wide = process.argv.includes("--wide");
const named = process.argv.slice(2).filter((argument) => argument !== "--wide")[0];
const out = resolve(named || `${repo}/docs/${wide ? "web-wide" : "web-phone"}.png`);
const server = await startServer(resolve(process.env.SKELMAR_SITE || `${repo}/build-web/site`), 0);
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", headless: true,
                                        args: process.getuid?.() === 0 ? ["--no-sandbox"] : [] });
try {
    const page = await browser.newPage(wide ? { viewport: { width: 1280, height: 800 } }
                                            : { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2,
                                                isMobile: true, hasTouch: true });
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await page.waitForSelector("[role=tab][aria-selected=true]");
    const click = (name) => page.click(`#panel-0 [data-name=${name}]`);
    await page.keyboard.type("86");
    await click("IDC_STORE_TEMPERATURE");
    await page.keyboard.type("60");
    await click("IDC_STORE_HUMIDITY");
    await click("IDC_CALC_HEAT_INDEX");
    await page.evaluate(() => document.activeElement.blur());
    await page.mouse.move(0, 0);
    await page.screenshot({ path: out, fullPage: !wide });
    console.log(out);
} finally {
    await browser.close();
    server.close();
}
