// The page in the user's language: the window's own translations
// (translations/*.ts, made into i18n/*.json by tools/ts2json.py when the site
// is built), chosen from navigator.languages as the window chooses from the
// locale, and looked up as the window looks them up: by context and English
// text. English, and every language without a translation, is the core's own
// text unchanged.

const kFolder = "i18n/";

export const kEnglish = Object.freeze({ lang: "en", dir: "ltr", messages: {} });

// The tag of the first wanted language that has a translation ("de-AT" finds
// "de", "pt-BR" itself), or null: English, which also ends the search where
// it comes first.
export function chooseLanguage(wanted, available) {
    const byLower = new Map(available.map((tag) => [tag.toLowerCase(), tag]));
    for (const tag of wanted) {
        const lower = String(tag).toLowerCase();
        const primary = lower.split("-")[0];
        if (primary === "en") {
            return null;
        }
        const found = byLower.get(lower) || byLower.get(primary);
        if (found) {
            return found;
        }
    }
    return null;
}

// The translation the user's browser asks for; English where there is none
// or where it cannot be fetched (the page then still works, in English).
export async function loadTranslation(wanted = navigator.languages || [navigator.language]) {
    try {
        const list = await fetchJson(`${kFolder}languages.json`);
        const tag = chooseLanguage(wanted, Object.keys(list));
        if (tag === null) {
            return kEnglish;
        }
        const translation = await fetchJson(kFolder + list[tag].file);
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

// The core's texts (from the binding's layout) in `translation`: tab labels
// and captions, the names a screen reader speaks (a name of its own
// translated whole, else the translated caption), tooltips, and the About
// text line by line. A caption kept as it is (a keypad symbol, a digit) is
// marked to stay left to right.
export function translateTexts(texts, translation) {
    if (translation === kEnglish) {
        return texts;
    }
    const control = (item) => {
        const caption = lookUp(translation, "Caption", item.caption);
        const copy = { ...item, caption: caption ?? item.caption, keptCaption: caption === undefined };
        if (item.accessibleName) {
            const own = lookUp(translation, "Name", item.accessibleName);
            copy.accessibleName = own ?? (item.accessibleName === item.caption ? copy.caption
                                                                              : item.accessibleName);
        }
        if (item.help) {
            copy.help = tr(translation, "Tooltip", item.help);
        }
        if (item.kind === "text") {
            copy.caption = item.caption.split("\r")
                .map((line) => (line ? tr(translation, "About", line) : line))
                .join("\r");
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
