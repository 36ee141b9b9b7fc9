// Where the page takes its texts. The program's own texts (captions, tab
// labels, names for screen readers, tooltips, the About text) come from the
// core's string table and templates through the binding's layout(); the few
// texts that only the browser edition has are here, in one place.
import { kEnglish, lookUp } from "./i18n.js";

export const pageTexts = {
    versionLine: (version) => `Version ${version}`,
    noWebAssembly:
        "Skelmar cannot start: this browser does not run WebAssembly, which Skelmar's " +
        "calculator is built as. Use a current Firefox, Chrome, Edge or Safari, or turn " +
        "WebAssembly on in this browser's settings.",
    wasmMissing: (file, status) =>
        `Skelmar cannot start: its calculator, ${file}, is not on the server ` +
        `(the server answered ${status}). The site was copied without it; copy the whole site folder.`,
    wasmUnreachable: (file, error) =>
        `Skelmar cannot start: its calculator, ${file}, could not be fetched (${error}). ` +
        "Check the connection and load the page again.",
    wasmWrongType: (file, type) =>
        `Skelmar cannot start: the server sends its calculator, ${file}, as "${type || "no type"}", ` +
        "and browsers run WebAssembly only when it comes as application/wasm. " +
        "Configure the server to send .wasm files as application/wasm.",
    wasmBroken: (file, error) =>
        `Skelmar cannot start: its calculator, ${file}, is damaged (${error}). ` +
        "Copy the site folder again.",
    moduleBroken: (error) => `Skelmar cannot start: ${error}`,
};

// The program's texts and layout, read once from the binding: every control
// placed for the translation's direction, the names for screen readers
// already in its language (the core names them from its texts).
export function programTexts(core, translation = kEnglish) {
    return JSON.parse(core.layout(translation.dir === "rtl",
                                  (context, english) => lookUp(translation, context, english)));
}
