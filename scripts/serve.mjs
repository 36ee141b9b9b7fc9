#!/usr/bin/env node
// Serves a folder of static files (Skelmar's site) on 127.0.0.1 only, with the
// types browsers need (application/wasm for the calculator), gzip where the
// browser takes it, validators (ETag) and the site's Content-Security-Policy
// as a header.
// Usage: node scripts/serve.mjs FOLDER [--port N]   (port 0: any free port)
// Prints "Skelmar: http://127.0.0.1:PORT/" once it listens.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { createHash } from "node:crypto";
import { gzipSync } from "node:zlib";

const kTypes = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".txt": "text/plain; charset=utf-8",
};
const kCompressible = new Set([".html", ".js", ".mjs", ".css", ".wasm", ".webmanifest", ".json", ".svg", ".txt"]);
const kPolicy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; " +
                "img-src 'self'; connect-src 'self'; manifest-src 'self'; worker-src 'self'; " +
                "object-src 'none'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

function parseArguments(argv) {
    let folder;
    let port = 8080;
    for (let i = 0; i < argv.length; ++i) {
        if (argv[i] === "--port" && i + 1 < argv.length) {
            port = Number(argv[++i]);
        } else if (argv[i].startsWith("--port=")) {
            port = Number(argv[i].slice("--port=".length));
        } else if (folder === undefined) {
            folder = argv[i];
        } else {
            return null;
        }
    }
    if (folder === undefined || !Number.isInteger(port) || port < 0 || port > 65535) {
        return null;
    }
    return { folder: resolve(folder), port };
}

// The file a request path names inside `root`, or null for one outside it.
function fileFor(root, pathname) {
    let decoded;
    try {
        decoded = decodeURIComponent(pathname);
    } catch {
        return null;
    }
    if (decoded.includes("\0")) {
        return null;
    }
    const file = normalize(join(root, decoded));
    return file === root || file.startsWith(root + sep) ? file : null;
}

export function startServer(root, port, host = "127.0.0.1") {
    const compressed = new Map();
    const server = createServer(async (request, response) => {
        const send = (status, headers, body) => {
            response.writeHead(status, { "X-Content-Type-Options": "nosniff", ...headers });
            response.end(request.method === "HEAD" ? undefined : body);
        };
        if (request.method !== "GET" && request.method !== "HEAD") {
            send(405, { Allow: "GET, HEAD", "Content-Type": "text/plain" }, "Method not allowed\n");
            return;
        }
        const url = new URL(request.url, "http://localhost");
        let file = fileFor(root, url.pathname);
        if (file === null) {
            send(404, { "Content-Type": "text/plain" }, "Not found\n");
            return;
        }
        try {
            if ((await stat(file)).isDirectory()) {
                file = join(file, "index.html");
            }
            let body = await readFile(file);
            const type = kTypes[extname(file)] || "application/octet-stream";
            // Asked again each time, answered "not modified" while the file
            // is the same: the service worker's first caching costs no second
            // download of what the page has just loaded.
            const tag = `"${createHash("sha1").update(body).digest("base64url")}"`;
            const headers = { "Content-Type": type, "Cache-Control": "no-cache", ETag: tag };
            if (request.headers["if-none-match"] === tag) {
                send(304, { ETag: tag, "Cache-Control": "no-cache" });
                return;
            }
            if (type.startsWith("text/html")) {
                headers["Content-Security-Policy"] = kPolicy;
            }
            const gzip = /\bgzip\b/.test(request.headers["accept-encoding"] || "");
            if (gzip && kCompressible.has(extname(file))) {
                const key = `${file}:${body.length}`;
                if (!compressed.has(key)) {
                    compressed.set(key, gzipSync(body, { level: 9 }));
                }
                body = compressed.get(key);
                headers["Content-Encoding"] = "gzip";
                headers.Vary = "Accept-Encoding";
            }
            headers["Content-Length"] = String(body.length);
            send(200, headers, body);
        } catch {
            send(404, { "Content-Type": "text/plain" }, "Not found\n");
        }
    });
    return new Promise((resolvePromise, reject) => {
        server.once("error", reject);
        server.listen(port, host, () => resolvePromise(server));
    });
}

const isMain = process.argv[1] && resolve(process.argv[1]) === resolve(new URL(import.meta.url).pathname);
if (isMain) {
    const options = parseArguments(process.argv.slice(2));
    if (options === null) {
        console.error("usage: node scripts/serve.mjs FOLDER [--port N]");
        process.exit(2);
    }
    try {
        const server = await startServer(options.folder, options.port);
        console.log(`Skelmar: http://127.0.0.1:${server.address().port}/`);
    } catch (error) {
        console.error(`serve.mjs: cannot listen on 127.0.0.1:${options.port}: ${error.message}`);
        process.exit(1);
    }
}
