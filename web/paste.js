// Pasting a number as the user writes it, as the window does: the
// calculator's own form first ("1.5"), then the browser's locale form
// ("1.234,5" in German, "1 234,5" in French), rewritten with a point and
// without grouping. Full-width digits, point, comma and signs count as their
// plain forms, the minus sign U+2212 as "-", and where the locale groups with
// a no-break space, either no-break space counts as its group separator (and
// where it groups with an apostrophe, either apostrophe).
const kSpaceGroups = /^[\u00a0\u202f]$/u;
// Swiss German groups with an apostrophe, written straight or curly (the
// browser's data has the one, the window's the other).
const kApostropheGroups = /^['\u2019]$/u;

function localeSymbols(locale) {
    const parts = new Intl.NumberFormat(locale, { useGrouping: true }).formatToParts(-12345.6);
    const find = (type) => (parts.find((part) => part.type === type) || { value: "" }).value;
    return { group: find("group"), decimal: find("decimal"), minus: find("minusSign") };
}

function escape(text) {
    return text.replace(/[.*+?^${}()|[\]\\]/gu, "\\$&");
}

// What users write for a number's characters, as the plain characters.
function plain(text) {
    return text.replace(/[\uff10-\uff19\uff0b\uff0c\uff0d\uff0e\uff25\uff45\u2212]/gu, (ch) =>
        ch === "\u2212" ? "-" : String.fromCharCode(ch.charCodeAt(0) - 0xff00 + 0x20));
}

// The number of `text` written in `locale`, in the calculator's form, or
// undefined when the locale does not read one number in it.
export function localeNumber(text, locale) {
    const { group, decimal, minus } = localeSymbols(locale);
    const groups = kSpaceGroups.test(group) ? "[\\u00a0\\u202f]"
                   : kApostropheGroups.test(group) ? "['\\u2019]" : escape(group);
    const sign = `(?<sign>[+\\-${escape(plain(minus))}]?)`;
    const whole = group ? `(?<whole>\\d{1,3}(?:${groups}\\d{3})+|\\d+)` : "(?<whole>\\d+)";
    const fraction = `(?:${escape(decimal)}(?<fraction>\\d*))?`;
    const exponent = "(?<exponent>[eE][+\\-]?\\d+)?";
    const match = new RegExp(`^${sign}${whole}${fraction}${exponent}$`, "u").exec(plain(text).trim());
    if (match === null) {
        return undefined;
    }
    const { groups: found } = match;
    const negative = found.sign !== "" && found.sign !== "+";
    const digits = found.whole.replace(/\D/gu, "");
    const fractionPart = found.fraction !== undefined ? `.${found.fraction}` : "";
    return `${negative ? "-" : ""}${digits}${fractionPart}${found.exponent || ""}`;
}

// Offers `text` to the core's paste (the calculator's form, full-width and
// U+2212 made plain), then its locale reading; returns whether a number was
// entered. The core refuses what is not exactly one number of at most
// `longest` characters; a text more than twice that long is refused unread.
export function pasteNumber(core, text, locale, longest) {
    const trimmed = text.trim();
    if (trimmed.length > 2 * longest) {
        return false;
    }
    if (core.paste(plain(trimmed))) {
        return true;
    }
    const rewritten = localeNumber(trimmed, locale);
    return rewritten !== undefined && core.paste(rewritten);
}
