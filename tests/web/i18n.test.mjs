// The page in the user's language: the core's texts looked up as the window
// looks them up, and the page in each language (chosen by the core's rule,
// tests/app) in Chromium (its locale) and Firefox (its accepted languages):
// lang and dir, tab labels, names and tooltips, numbers as the calculator
// writes them, the arrow keys moving as the rows are seen, axe-core with no
// violations.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { after, before, describe, it } from "node:test";

import { kEnglish, translateTexts } from "../../web/i18n.js";
import { browserMissing, checkPrerequisites, drawn, pageInLanguages } from "./lib.mjs";

const require = createRequire(import.meta.url);
const axeSource = readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");

describe("the core's texts looked up", () => {
    const translation = {
        lang: "fr",
        dir: "ltr",
        messages: {
            Caption: { Temperature: "Température", "Dew Point": "Pt rosée", Store: "Mémoriser",
                       "Température": "Température (deux fois)" },
            Name: { "Dew Point, store dew point": "Mémoriser le point de rosée", Add: "Additionner",
                    "Additionner": "Additionner (deux fois)" },
            Tooltip: { "Keep the shown number as the dew point": "Garder le nombre comme point de rosée" },
            About: { "by the Skelmar project": "par le projet Skelmar" },
        },
    };
    // As the binding gives them for this translation: the names for screen
    // readers already in French (the core's rule, tests/res).
    const texts = {
        caption: "Skelmar",
        version: "1.0.0",
        tabs: [{
            caption: "Temperature",
            controls: [
                { kind: "button", caption: "Dew Point", accessibleName: "Mémoriser le point de rosée",
                  help: "Keep the shown number as the dew point" },
                { kind: "button", caption: "Temperature", accessibleName: "Température", help: "" },
                { kind: "button", caption: "+", accessibleName: "Additionner", help: "" },
                { kind: "group", caption: "Store", accessibleName: "Mémoriser", help: "" },
                { kind: "text", caption: "Skelmar v1.0\rby the Skelmar project\r", accessibleName: "", help: "",
                  lines: ["Skelmar v1.0", "by the Skelmar project", ""] },
            ],
        }],
    };

    it("translates captions and tooltips; keeps the core's names and the rest as they are", () => {
        const shown = translateTexts(texts, translation);
        assert.equal(shown.caption, "Skelmar");
        assert.equal(shown.tabs[0].caption, "Température");
        const [dewPoint, temperature, add, store, about] = shown.tabs[0].controls;
        assert.deepEqual([dewPoint.caption, dewPoint.accessibleName, dewPoint.help],
                         ["Pt rosée", "Mémoriser le point de rosée", "Garder le nombre comme point de rosée"]);
        // A name is looked up once, by the core: not again here.
        assert.deepEqual([temperature.caption, temperature.accessibleName], ["Température", "Température"]);
        assert.deepEqual([add.caption, add.accessibleName], ["+", "Additionner"]);
        assert.deepEqual([store.caption, store.accessibleName], ["Mémoriser", "Mémoriser"]);
        // The About text's lines stay the core's: the page translates each
        // where it draws it, and a second translation here would look up a
        // line that is already French.
        assert.deepEqual(about.lines, ["Skelmar v1.0", "by the Skelmar project", ""]);
        // The core's own texts are left as they were.
        assert.equal(texts.tabs[0].controls[0].caption, "Dew Point");
    });

    it("English is the core's texts themselves", () => {
        assert.equal(translateTexts(texts, kEnglish), texts);
    });
});

checkPrerequisites();

const kLanguages = [
    { locale: "de-DE", lang: "de", dir: "ltr", tabs: ["Temperatur", "Wind", "Luftdruck", "Niederschlag", "Über"],
      store: "Temperatur, Temperatur speichern", storeHelp: "Die angezeigte Zahl als Temperatur speichern",
      add: "Addieren", display: "Anzeige", tape: "Rechenstreifen" },
    { locale: "fr-FR", lang: "fr", dir: "ltr", tabs: ["Température", "Vent", "Pression", "Précipitations", "À propos"],
      store: "Température, mémoriser la température", storeHelp: "Garder le nombre affiché comme température",
      add: "Additionner", display: "Affichage", tape: "Ruban" },
    { locale: "es-ES", lang: "es", dir: "ltr", tabs: ["Temperatura", "Viento", "Presión", "Precipitación", "Acerca de"],
      store: "Temperatura, guardar temperatura", storeHelp: "Guardar el número mostrado como temperatura",
      add: "Sumar", display: "Pantalla", tape: "Cinta" },
    { locale: "pt-BR", lang: "pt-BR", dir: "ltr", tabs: ["Temperatura", "Vento", "Pressão", "Precipitação", "Sobre"],
      store: "Temperatura, armazenar temperatura", storeHelp: "Armazenar o número mostrado como temperatura",
      add: "Somar", display: "Visor", tape: "Fita" },
    { locale: "ar-EG", lang: "ar", dir: "rtl", tabs: ["درجة الحرارة", "الرياح", "الضغط الجوي", "الهطول", "حول"],
      store: "درجة الحرارة، تخزين درجة الحرارة", storeHelp: "احفظ العدد المعروض على أنه درجة الحرارة",
      add: "جمع", display: "الشاشة", tape: "الشريط" },
    { locale: "en-US", lang: "en", dir: "ltr", tabs: ["Temperature", "Wind", "Pressure", "Precipitation", "About"],
      store: "Temperature, store temperature", storeHelp: "Keep the shown number as the temperature",
      add: "Add", display: "Display", tape: "Tape" },
    // No translation of its own: English, as for Portuguese but Brazil's.
    { locale: "pt-PT", lang: "en", dir: "ltr", tabs: ["Temperature", "Wind", "Pressure", "Precipitation", "About"],
      store: "Temperature, store temperature", storeHelp: "Keep the shown number as the temperature",
      add: "Add", display: "Display", tape: "Tape" },
    { locale: "it-IT", lang: "en", dir: "ltr", tabs: ["Temperature", "Wind", "Pressure", "Precipitation", "About"],
      store: "Temperature, store temperature", storeHelp: "Keep the shown number as the temperature",
      add: "Add", display: "Display", tape: "Tape" },
];

// What the page shows of its language, after 2 + 3.5 = on the first tab.
async function language(tab, dir) {
    await tab.click('[data-name="IDC_DIGIT2"]');
    await tab.click('[data-name="IDC_ADD"]');
    await tab.click('[data-name="IDC_DIGIT3"]');
    await tab.click('[data-name="IDC_POINT"]');
    await tab.click('[data-name="IDC_DIGIT5"]');
    await tab.click('[data-name="IDC_EQUALS"]');
    await drawn(tab);
    return tab.evaluate((want) => {
        const panel = document.querySelector("[role=tabpanel]:not([hidden])");
        const left = (name) => panel.querySelector(`[data-name="${name}"]`).getBoundingClientRect().left;
        const ordered = (...names) => names.every((name, i) => i === 0 || left(names[i - 1]) < left(name));
        const store = panel.querySelector('[data-name="IDC_STORE_TEMPERATURE"]');
        const display = panel.querySelector('[data-name="IDC_DISPLAY"]');
        const tape = panel.querySelector('[data-name="IDC_TAPE"]');
        return {
            lang: document.documentElement.lang,
            dir: document.documentElement.dir,
            title: document.title,
            tabs: [...document.querySelectorAll("[role=tab]")].map((tab) => tab.textContent),
            store: store.getAttribute("aria-label"),
            storeHelp: store.getAttribute("title"),
            add: panel.querySelector('[data-name="IDC_ADD"]').getAttribute("aria-label"),
            display: display.getAttribute("aria-label"),
            tape: tape.getAttribute("aria-label"),
            numbers: [display.dir, tape.dir, display.textContent,
                      [...tape.querySelectorAll("li")].map((line) => line.textContent)],
            backspace: panel.querySelector('[data-name="IDC_BACKSPACE"] .caption').dir,
            sign: panel.querySelector('[data-name="IDC_SIGN"] .caption').dir,
            // Mirrored right to left as the window is: the tape on the left,
            // the units on the right; the keypad's rows still 7 8 9 *.
            placed: {
                tapeFirst: ordered("IDC_TAPE", "IDC_DIGIT7", "IDC_FAHRENHEIT"),
                unitsFirst: ordered("IDC_FAHRENHEIT", "IDC_DIGIT7", "IDC_TAPE"),
                keypadRows: ordered("IDC_DIGIT7", "IDC_DIGIT8", "IDC_DIGIT9", "IDC_MULTIPLY") &&
                            ordered("IDC_DIGIT0", "IDC_SIGN", "IDC_POINT", "IDC_DIVIDE") &&
                            ordered("IDC_CLEAR", "IDC_CLEAR_ENTRY", "IDC_BACKSPACE"),
                unitsInRow: want === "rtl" ? ordered("IDC_KELVIN", "IDC_CELSIUS", "IDC_FAHRENHEIT")
                                           : ordered("IDC_FAHRENHEIT", "IDC_CELSIUS", "IDC_KELVIN"),
            },
        };
    }, dir);
}

// Where the arrow keys move, as the user sees the row: in the tab list (each
// press also showing its tab) and in the Store frame's buttons, Left to the
// neighbour on the left and Right to the one on the right, round at the
// ends; so right to left, Left goes to the next tab. The keypad's keys keep
// their order in every language, and so do its arrow keys. Returns what each
// press reached and what it should have, by the places seen before it.
async function arrowMoves(tab) {
    const out = [];
    const rows = [
        { start: "#tab-0", items: "[role=tab]", keys: ["ArrowLeft", "ArrowLeft", "ArrowRight", "ArrowRight", "ArrowRight"] },
        { start: '#panel-0 [data-name="IDC_STORE_TEMPERATURE"]', items: '#panel-0 [data-name^="IDC_STORE_"]',
          keys: ["ArrowLeft", "ArrowRight", "ArrowRight", "ArrowRight"] },
        { start: '#panel-0 [data-name="IDC_DIGIT8"]', items: '#panel-0 [data-name="IDC_DIGIT7"], ' +
          '#panel-0 [data-name="IDC_DIGIT8"], #panel-0 [data-name="IDC_DIGIT9"]', keys: ["ArrowRight", "ArrowLeft", "ArrowLeft"] },
    ];
    for (const { start, items, keys } of rows) {
        await tab.evaluate(() => document.getElementById("tab-0").click());
        await drawn(tab);
        await tab.focus(start);
        for (const key of keys) {
            const want = await tab.evaluate(({ items, key }) => {
                const name = (node) => node.dataset.name || node.id;
                const row = [...document.querySelectorAll(items)]
                    .sort((a, b) => a.getBoundingClientRect().left - b.getBoundingClientRect().left);
                const at = row.indexOf(document.activeElement);
                const to = (at + (key === "ArrowLeft" ? -1 : 1) + row.length) % row.length;
                return `${key} from ${name(row[at])} to ${name(row[to])}`;
            }, { items, key });
            const from = want.split(" to ")[0];
            await tab.press(key);
            await drawn(tab);
            out.push({
                want,
                got: await tab.evaluate((from) => {
                    const focused = document.activeElement;
                    const shown = document.querySelector("[role=tab][aria-selected=true]").id;
                    const name = focused.dataset.name || focused.id;
                    return `${from} to ${name}${focused.matches("[role=tab]") && shown !== name ? ` (${shown} shown)` : ""}`;
                }, from),
            });
        }
    }
    return out;
}

async function axeViolations(tab) {
    await tab.evaluate(axeSource);
    const found = [];
    for (let i = 0; i < 5; ++i) {
        await tab.click(`#tab-${i}`);
        const result = await tab.evaluate(async () => {
            // Every rule, in every language: each name begins with the caption shown.
            const run = await window.axe.run(document, { resultTypes: ["violations"] });
            return run.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
        });
        found.push(...result.map((line) => `tab ${i}: ${line}`));
    }
    return found;
}

function expectLanguage(shown, want) {
    const { locale, ...expected } = want;
    assert.deepEqual(shown, {
        ...expected,
        title: "Skelmar",
        numbers: ["ltr", "ltr", "5.5", ["3.5", "2"]],
        // A keypad symbol keeps its left-to-right form ("<-", not "->").
        backspace: "ltr",
        sign: "ltr",
        placed: { tapeFirst: want.dir === "rtl", unitsFirst: want.dir === "ltr", keypadRows: true, unitsInRow: true },
    }, locale);
}

// Chromium in every language, Firefox (which is started again for each) in
// the longest and the right-to-left one, and German as Austria asks for it.
const german = kLanguages.find((w) => w.locale === "de-DE");
const kTried = [
    { browserName: "chromium", title: "the page in each language, in chromium", languages: kLanguages },
    { browserName: "firefox", title: "the page in firefox, from its accepted languages",
      languages: [...kLanguages.filter((w) => ["de-DE", "ar-EG"].includes(w.locale)), { ...german, locale: "de-AT" }] },
];
for (const { browserName, title, languages } of kTried) {
    describe(title, { skip: browserMissing(browserName) }, () => {
        const pages = pageInLanguages(browserName);
        before(() => pages.start());
        after(() => pages.stop());

        for (const want of languages) {
            it(`${want.locale}: lang, dir, texts, numbers, arrow keys, axe-core`, async () => {
                const tab = await pages.open({ locale: want.locale });
                expectLanguage(await language(tab, want.dir), want);
                const moves = await arrowMoves(tab);
                assert.deepEqual(moves.map((move) => move.got), moves.map((move) => move.want));
                assert.deepEqual(await axeViolations(tab), []);
            });
        }
    });
}
