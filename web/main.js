// Starts Skelmar's page: checks that the browser can run it, fetches and
// compiles the calculator (skelmar.wasm) itself, so that a failure is named,
// then builds the page from the core's templates.
import { fetchLanguages, loadTranslation } from "./i18n.js";
import { buildPage } from "./page.js";
import { pageTexts } from "./texts.js";

const WASM = "skelmar.wasm";

function showProblem(text) {
    document.getElementById("loading").hidden = true;
    document.getElementById("sheet").hidden = true;
    const problem = document.getElementById("problem");
    problem.textContent = text;
    problem.hidden = false;
}

// The compiled module, or a thrown Error whose message is for the user.
async function compileCalculator() {
    const url = new URL(WASM, import.meta.url);
    let response;
    try {
        response = await fetch(url);
    } catch (error) {
        throw new Error(pageTexts.wasmUnreachable(WASM, error.message));
    }
    if (!response.ok) {
        throw new Error(pageTexts.wasmMissing(WASM, `${response.status} ${response.statusText}`.trim()));
    }
    const type = (response.headers.get("Content-Type") || "").split(";")[0].trim();
    if (type !== "application/wasm") {
        throw new Error(pageTexts.wasmWrongType(WASM, type));
    }
    try {
        const compiled = await WebAssembly.compileStreaming(response);
        performance.mark("skelmar-compiled");
        return compiled;
    } catch (error) {
        throw new Error(pageTexts.wasmBroken(WASM, error.message));
    }
}

async function start() {
    if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
        showProblem(pageTexts.noWebAssembly);
        return;
    }
    let core;
    let translation;
    try {
        let compiled;
        let createSkelmar;
        let languages;
        [compiled, { default: createSkelmar }, languages] =
            await Promise.all([compileCalculator(), import("./skelmar.js"), fetchLanguages()]);
        core = await createSkelmar({
            instantiateWasm(imports, done) {
                WebAssembly.instantiate(compiled, imports).then((instance) => done(instance, compiled));
                return {};
            },
        });
        performance.mark("skelmar-instantiated");
        translation = await loadTranslation(core, languages);
    } catch (error) {
        showProblem(error.message.startsWith("Skelmar cannot start") ? error.message
                                                                      : pageTexts.moduleBroken(error.message));
        return;
    }
    buildPage(core, document.getElementById("sheet"), translation);
    document.getElementById("loading").hidden = true;
    // From here on commands are handled (the benchmark measures up to it).
    performance.mark("skelmar-ready");
    if ("serviceWorker" in navigator && window.isSecureContext) {
        navigator.serviceWorker.register("sw.js").catch(() => {
            // Without it the page still works; only offline use is lost.
        });
    }
}

start();
