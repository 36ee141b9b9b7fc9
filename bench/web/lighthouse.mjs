#!/usr/bin/env node
// Lighthouse's four scores for Skelmar's page (performance, accessibility,
// best practices, SEO), as a phone and as a desktop sees it, in Debian's
// Chromium (CHROME_PATH; Lighthouse never downloads one). Not a test: numbers
// for a person to read. Needs the site (scripts/web.sh build) and this
// folder's pinned packages (bench/web/lighthouse.sh installs them).
// Usage: node bench/web/lighthouse.mjs
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import * as chromeLauncher from "chrome-launcher";
import lighthouse from "lighthouse";
import desktopConfig from "lighthouse/core/config/desktop-config.js";

const here = dirname(fileURLToPath(import.meta.url));
const repo = resolve(here, "../..");
const { startServer } = await import(`${repo}/scripts/serve.mjs`);
const site = resolve(process.env.SKELMAR_SITE || `${repo}/build-web/site`);
const chromePath = process.env.CHROME_PATH || "/usr/bin/chromium";

const server = await startServer(site, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const flags = ["--headless=new", "--disable-gpu"];
if (process.getuid?.() === 0) {
    flags.push("--no-sandbox");
}
const chrome = await chromeLauncher.launch({ chromePath, chromeFlags: flags });
let failed = false;
try {
    for (const [form, config] of [["mobile", undefined], ["desktop", desktopConfig]]) {
        const result = await lighthouse(url, { port: chrome.port, output: "json", logLevel: "error" }, config);
        const scores = Object.values(result.lhr.categories)
            .map((category) => `${category.title} ${Math.round(category.score * 100)}`);
        console.log(`${form}: ${scores.join(", ")}`);
        for (const category of Object.values(result.lhr.categories)) {
            for (const ref of category.auditRefs.filter((entry) => entry.weight > 0)) {
                const audit = result.lhr.audits[ref.id];
                if (audit.score !== null && audit.score < 1) {
                    console.log(`  ${category.title}: ${audit.id} ${audit.score} ${audit.displayValue || ""}`.trimEnd());
                }
            }
        }
        failed ||= Object.values(result.lhr.categories).some((category) => category.score === null);
    }
} finally {
    await chrome.kill();
    server.close();
}
process.exitCode = failed ? 1 : 0;
