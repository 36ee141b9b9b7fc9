// Pasting a number as the user writes it: the core reads the text (its paste
// rule, the same as the window's) with the symbols of the browser's locale,
// which only the browser knows: Intl.NumberFormat's parts of a few numbers.

function parts(locale, options, number) {
    return new Intl.NumberFormat(locale, options).formatToParts(number);
}

function partOf(list, type) {
    return (list.find((part) => part.type === type) || { value: "" }).value;
}

// How `locale` writes numbers, as the core's paste takes it: decimal and
// group separators, the digits in the group next to the decimal separator
// and in those further left (the groups of a ten-digit number, right to
// left; the leftmost may be cut short), signs, exponent and digit zero.
export function numberSymbols(locale) {
    const grouped = parts(locale, { useGrouping: true }, -1234567890.5);
    const groups = grouped.filter((part) => part.type === "integer")
        .map((part) => [...part.value].length)
        .reverse();
    const primaryGroup = groups.length >= 2 ? groups[0] : 3;
    return {
        decimal: partOf(grouped, "decimal"),
        group: partOf(grouped, "group"),
        primaryGroup,
        secondaryGroup: groups.length >= 3 ? groups[1] : primaryGroup,
        minus: partOf(grouped, "minusSign"),
        plus: partOf(parts(locale, { signDisplay: "always" }, 1), "plusSign"),
        exponent: partOf(parts(locale, { notation: "scientific" }, 1), "exponentSeparator"),
        zero: partOf(parts(locale, {}, 0), "integer"),
    };
}

// Offers `text` to the core's paste in `locale`; returns whether a number
// was entered.
export function pasteNumber(core, text, locale) {
    return core.pasteInLocale(text, numberSymbols(locale));
}
