// The page in the user's language: the window's own translations
// (translations/*.ts, made into i18n/*.json by tools/ts2json.py when the site
// is built), chosen by the core from navigator.languages by the rule that
// chooses the window's from the locale, and looked up as the window looks
// them up: by context and English text. English, and every language without
// a translation, is the core's own text unchanged.

const kFolder = "i18n/";

export const kEnglish = Object.freeze({ lang: "en", dir: "ltr", messages: {} });

// The list of translations (tag: file and direction), or none where it cannot
// be fetched (the page then still works, in English).
export async function fetchLanguages() {
    try {
        return await fetchJson(`${kFolder}languages.json`);
    } catch {
        return {};
    }
}

// The translation the user's browser asks for, as the core chooses it out of
// `languages` (fetchLanguages); English where there is none or where it
// cannot be fetched.
export async function loadTranslation(core, languages,
                                      wanted = navigator.languages || [navigator.language]) {
    try {
        const tag = core.chooseLanguage([...wanted], Object.keys(languages));
        if (tag === "") {
            return kEnglish;
        }
        const translation = await fetchJson(kFolder + languages[tag].file);
        return { lang: translation.lang, dir: translation.dir, messages: translation.messages };
    } catch {
        return kEnglish;
    }
}

async function fetchJson(name) {
    const response = await fetch(new URL(name, import.meta.url));
    if (!response.ok) {
        throw new Error(`${name}: ${response.status}`);
    }
    return response.json();
}

// The text `english` of `context` in `translation`, or undefined.
export function lookUp(translation, context, english) {
    const texts = translation.messages[context];
    return texts && Object.hasOwn(texts, english) ? texts[english] : undefined;
}

export function tr(translation, context, english) {
    return lookUp(translation, context, english) ?? english;
}

// The core's texts (from the binding's layout) in `translation`: tab labels,
// captions and tooltips. The names a screen reader speaks come translated
// from the core; the About text's lines (the core's `lines`) are translated
// one by one where the page draws them.
export function translateTexts(texts, translation) {
    if (translation === kEnglish) {
        return texts;
    }
    const control = (item) => {
        const copy = { ...item, caption: tr(translation, "Caption", item.caption) };
        if (item.help) {
            copy.help = tr(translation, "Tooltip", item.help);
        }
        return copy;
    };
    return {
        ...texts,
        tabs: texts.tabs.map((page) => ({
            ...page,
            caption: tr(translation, "Caption", page.caption),
            controls: page.controls.map(control),
        })),
    };
}
