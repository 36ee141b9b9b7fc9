// Pasting a number as the user writes it, as the window does: the
// calculator's own form first ("1.5"), then the browser's locale form
// ("1.234,5" in German), rewritten with a point and without grouping.
function localeSymbols(locale) {
    const parts = new Intl.NumberFormat(locale, { useGrouping: true }).formatToParts(-12345.6);
    const find = (type) => (parts.find((part) => part.type === type) || { value: "" }).value;
    return { group: find("group"), decimal: find("decimal"), minus: find("minusSign") };
}

function escape(text) {
    return text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
}

// The number of `text` written in `locale`, in the calculator's form, or
// undefined when the locale does not read one number in it.
export function localeNumber(text, locale) {
    const { group, decimal, minus } = localeSymbols(locale);
    // Group separators that are blanks come as no-break or narrow no-break
    // spaces; a pasted text may have plain ones.
    const groups = /^\s$/u.test(group) ? "[\\s\\u00a0\\u202f]" : escape(group);
    const sign = `(?<sign>[+\\-${escape(minus)}]?)`;
    const whole = group ? `(?<whole>\\d{1,3}(?:${groups}\\d{3})+|\\d+)` : "(?<whole>\\d+)";
    const fraction = `(?:${escape(decimal)}(?<fraction>\\d*))?`;
    const exponent = "(?<exponent>[eE][+\\-]?\\d+)?";
    const match = new RegExp(`^${sign}${whole}${fraction}${exponent}$`, "u").exec(text.trim());
    if (match === null) {
        return undefined;
    }
    const { groups: found } = match;
    const negative = found.sign !== "" && found.sign !== "+";
    const digits = found.whole.replace(/\D/gu, "");
    const fractionPart = found.fraction !== undefined ? `.${found.fraction}` : "";
    return `${negative ? "-" : ""}${digits}${fractionPart}${found.exponent || ""}`;
}

// Offers `text` to the core's paste, then its locale reading; returns whether
// a number was entered. The core refuses what is not exactly one number.
export function pasteNumber(core, text, locale) {
    if (core.paste(text)) {
        return true;
    }
    const rewritten = localeNumber(text, locale);
    return rewritten !== undefined && rewritten !== text && core.paste(rewritten);
}
