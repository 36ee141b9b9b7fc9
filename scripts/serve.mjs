#!/usr/bin/env node
// Serves a folder of static files (Skelmar's site) on 127.0.0.1 only, with the
// types browsers need (application/wasm for the calculator), gzip where the
// browser takes it, validators (ETag) and the site's Content-Security-Policy
// as a header. A request for anything but a file inside the folder gets 400,
// 403 or 404; each request logs one line on the standard output.
// Usage: node scripts/serve.mjs FOLDER [--port N]   (port 0: any free port)
// Prints "Skelmar: http://127.0.0.1:PORT/" once it listens.
import { createServer } from "node:http";
import { readFile, realpath, stat } from "node:fs/promises";
import { extname, join, resolve, sep } from "node:path";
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

// Longer request targets than any of the site's addresses are refused
// before they are looked at.
const kLongestTarget = 1024;

// What a request target names: { file } inside `root`, or { status } when it
// names nothing that may be served. Only the path is read: the target must be
// a path from the root, its query and fragment are dropped, and each segment
// is decoded on its own, so that an encoded "/" or a ".." never leaves the
// folder.
function fileFor(root, target) {
    if (typeof target !== "string" || target.length > kLongestTarget) {
        return { status: 400 };
    }
    const path = target.split(/[?#]/, 1)[0];
    if (!path.startsWith("/") || path.startsWith("//")) {
        return { status: 400 };
    }
    const segments = path.slice(1).split("/");
    const names = [];
    for (const [index, raw] of segments.entries()) {
        let name;
        try {
            name = decodeURIComponent(raw);
        } catch {
            return { status: 400 };
        }
        if (/[\0-\x1f\x7f]/.test(name)) {
            return { status: 400 };
        }
        if (name === ".." || name.includes("/") || name.includes("\\")) {
            return { status: 403 };
        }
        // Only the last segment may be empty (a folder's address).
        if (name === "." || (name === "" && index < segments.length - 1)) {
            return { status: 404 };
        }
        if (name !== "") {
            names.push(name);
        }
    }
    return { file: join(root, ...names) };
}

// The one line a request logs: when, what was asked (quoted, so that no
// character of it can forge a line), the status and the bytes of the body.
function logLine(method, target, status, bytes) {
    return `${new Date().toISOString()} ${method} ${JSON.stringify(String(target).slice(0, kLongestTarget))} ` +
           `${status} ${bytes}`;
}

// Serves `root` on `host`:`port`. `log`, where given, is called with one line
// for every request answered.
export async function startServer(root, port, host = "127.0.0.1", { log } = {}) {
    const realRoot = await realpath(root);
    // The compressed copy of each file, with the hash of the content it was
    // made from: an edited file is compressed anew, whatever its size.
    const compressed = new Map();
    const server = createServer(async (request, response) => {
        const send = (status, headers, body) => {
            response.writeHead(status, { "X-Content-Type-Options": "nosniff", ...headers });
            response.end(request.method === "HEAD" ? undefined : body);
            log?.(logLine(request.method, request.url, status, body === undefined ? 0 : body.length));
        };
        const refuse = (status) => {
            const text = { 400: "Bad request\n", 403: "Forbidden\n", 404: "Not found\n" }[status];
            send(status, { "Content-Type": "text/plain; charset=utf-8" }, text);
        };
        if (request.method !== "GET" && request.method !== "HEAD") {
            send(405, { Allow: "GET, HEAD", "Content-Type": "text/plain" }, "Method not allowed\n");
            return;
        }
        const named = fileFor(realRoot, request.url);
        if (named.status !== undefined) {
            refuse(named.status);
            return;
        }
        try {
            let file = named.file;
            if ((await stat(file)).isDirectory()) {
                file = join(file, "index.html");
            }
            // A link inside the folder that leads out of it serves nothing.
            const real = await realpath(file);
            if (real !== realRoot && !real.startsWith(realRoot + sep)) {
                refuse(403);
                return;
            }
            let body = await readFile(real);
            const type = kTypes[extname(file)] || "application/octet-stream";
            // Asked again each time, answered "not modified" while the file
            // is the same: the service worker's first caching costs no second
            // download of what the page has just loaded.
            const hash = createHash("sha1").update(body).digest("base64url");
            const tag = `"${hash}"`;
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
                let copy = compressed.get(real);
                if (copy === undefined || copy.hash !== hash) {
                    copy = { hash, body: gzipSync(body, { level: 9 }) };
                    compressed.set(real, copy);
                }
                body = copy.body;
                headers["Content-Encoding"] = "gzip";
                headers.Vary = "Accept-Encoding";
            }
            headers["Content-Length"] = String(body.length);
            send(200, headers, body);
        } catch (error) {
            // A name too long for the file system is the request's fault too.
            refuse(error && error.code === "ENAMETOOLONG" ? 400 : 404);
        }
    });
    // A request Node cannot parse (a header too long, a malformed line) is
    // answered and logged, the server goes on.
    server.on("clientError", (error, socket) => {
        if (socket.writable && !socket.destroyed) {
            socket.end("HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
        }
        log?.(logLine("-", error.code || "bad request", 400, 0));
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
        const server = await startServer(options.folder, options.port, "127.0.0.1",
                                         { log: (line) => console.log(line) });
        console.log(`Skelmar: http://127.0.0.1:${server.address().port}/`);
    } catch (error) {
        console.error(`serve.mjs: cannot listen on 127.0.0.1:${options.port}: ${error.message}`);
        process.exit(1);
    }
}
