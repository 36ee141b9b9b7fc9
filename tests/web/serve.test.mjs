// scripts/serve.mjs as a program, met by requests no browser sends: each is
// answered with a status, nothing outside the folder is served, and the site
// is still served after them.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { connect } from "node:net";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, describe, it } from "node:test";
import { gunzipSync } from "node:zlib";

const serveScript = resolve(dirname(fileURLToPath(import.meta.url)), "../../scripts/serve.mjs");

// One raw request on its own connection: the status line's code, the headers
// and the body, exactly as sent.
function rawRequest(port, head) {
    return new Promise((done, fail) => {
        const socket = connect(port, "127.0.0.1");
        const chunks = [];
        socket.on("data", (chunk) => chunks.push(chunk));
        socket.on("error", fail);
        socket.on("end", () => {
            const all = Buffer.concat(chunks);
            const split = all.indexOf("\r\n\r\n");
            const lines = all.subarray(0, split).toString("latin1").split("\r\n");
            const headers = {};
            for (const line of lines.slice(1)) {
                const colon = line.indexOf(":");
                headers[line.slice(0, colon).toLowerCase()] = line.slice(colon + 1).trim();
            }
            done({ status: Number(lines[0].split(" ")[1]), headers, body: all.subarray(split + 4) });
        });
        socket.write(head + "Host: 127.0.0.1\r\nConnection: close\r\n\r\n");
    });
}
const get = (port, target, extra = "") => rawRequest(port, `GET ${target} HTTP/1.1\r\n${extra}`);

describe("serve.mjs", () => {
    let base;
    let server;
    let port;
    const logged = [];

    before(async () => {
        // The site, beside a file that must never be served, and a link from
        // inside the site to it.
        base = mkdtempSync(join(tmpdir(), "skelmar-serve-"));
        const site = join(base, "site");
        mkdirSync(join(site, "icons"), { recursive: true });
        writeFileSync(join(site, "index.html"), "<!doctype html><title>site</title>\n");
        writeFileSync(join(site, "icons", "a.svg"), "<svg/>");
        writeFileSync(join(site, "note.txt"), "first text\n");
        writeFileSync(join(base, "secret.txt"), "outside\n");
        symlinkSync(join(base, "secret.txt"), join(site, "link.txt"));
        server = spawn(process.execPath, [serveScript, site, "--port", "0"], { stdio: ["ignore", "pipe", "pipe"] });
        let pending = "";
        port = await new Promise((done, fail) => {
            server.on("exit", (code) => fail(new Error(`serve.mjs ended with ${code}`)));
            server.stdout.on("data", (chunk) => {
                pending += chunk;
                const lines = pending.split("\n");
                pending = lines.pop();
                for (const line of lines) {
                    const listening = /^Skelmar: http:\/\/127\.0\.0\.1:(\d+)\/$/.exec(line);
                    listening ? done(Number(listening[1])) : logged.push(line);
                }
            });
        });
    });

    after(() => {
        server.kill();
        rmSync(base, { recursive: true, force: true });
    });

    it("answers every odd request with a status and goes on serving the site", async () => {
        const cases = [
            ["two slashes", "//", 400],
            ["another host's address by two slashes", "//example.com/index.html", 400],
            ["an absolute address", "http://example.com/index.html", 400],
            ["no leading slash", "index.html", 400],
            ["an asterisk", "*", 400],
            ["an encoded NUL", "/index.html%00.txt", 400],
            ["an encoded control character", "/%0aindex.html", 400],
            ["bad percent encoding", "/%E0%A4%A", 400],
            ["a lone percent sign", "/%", 400],
            ["invalid UTF-8", "/%ff%fe", 400],
            ["overlong", `/${"a".repeat(5000)}`, 400],
            ["a header too long for the parser", `/${"b".repeat(20000)}`, 400],
            ["up by dots", "/../secret.txt", 403],
            ["up by encoded dots and slash", "/..%2fsecret.txt", 403],
            ["up by encoded dots", "/%2e%2e/secret.txt", 403],
            ["up from a folder", "/icons/../../secret.txt", 403],
            ["an encoded backslash", "/..%5csecret.txt", 403],
            ["a link leading out of the folder", "/link.txt", 403],
            ["an empty segment", "/icons//a.svg", 404],
            ["a missing file", "/nothing.js", 404],
            ["a name too long for the file system", `/${"c".repeat(1000)}`, 400],
        ];
        const got = [];
        for (const [what, target] of cases) {
            const answer = await get(port, target);
            const site = await get(port, "/");
            got.push({ what, status: answer.status, leaked: answer.body.includes("outside"),
                       site: site.status, page: site.body.includes("<title>site</title>") });
        }
        assert.deepEqual(got, cases.map(([what, , status]) => ({ what, status, leaked: false, site: 200, page: true })));
        assert.equal(server.exitCode, null);
    });

    it("serves the site's files with query strings and folder addresses", async () => {
        const answers = await Promise.all(["/?x=1", "/index.html#top", "/icons/a.svg", "/note.txt?v=2"]
            .map(async (target) => (await get(port, target)).status));
        assert.deepEqual(answers, [200, 200, 200, 200]);
    });

    it("compresses a file anew when it changes, also to the same size", async () => {
        const read = async () => {
            const answer = await get(port, "/note.txt", "Accept-Encoding: gzip\r\n");
            assert.equal(answer.headers["content-encoding"], "gzip");
            return gunzipSync(answer.body).toString();
        };
        const first = await read();
        writeFileSync(join(base, "site", "note.txt"), "other text\n");
        assert.deepEqual([first, await read()], ["first text\n", "other text\n"]);
    });

    it("logs one line for every request, with its status", async () => {
        logged.length = 0;
        const targets = ["/", "/nothing", "//", "/..%2f", "/%"];
        for (const target of targets) {
            await get(port, target);
        }
        await new Promise((done) => setTimeout(done, 100));
        assert.deepEqual(logged.map((line) => line.split(" ").slice(1)),
                         [["GET", '"/"', "200", "35"], ["GET", '"/nothing"', "404", "10"],
                          ["GET", '"//"', "400", "12"], ["GET", '"/..%2f"', "403", "10"],
                          ["GET", '"/%"', "400", "12"]]);
    });
});
