// Keys in the core's terms: a keydown event as the key press the core offers
// to the page (its virtual-key code, the modifiers, the text it types). The
// order of offering is the core's, the same as the window's.
const VK_BACK = 0x08;
const VK_RETURN = 0x0d;
const VK_ESCAPE = 0x1b;
const VK_DELETE = 0x2e;
const VK_NUMPAD0 = 0x60;
const VK_MULTIPLY = 0x6a;
const VK_ADD = 0x6b;
const VK_SUBTRACT = 0x6d;
const VK_DECIMAL = 0x6e;
const VK_DIVIDE = 0x6f;

// Keys of the numeric keypad, by code, with the key they must type: with Num
// Lock off the same keys are Home, End, arrows, and stay those.
const kKeypad = new Map([
    ["NumpadMultiply", { key: "*", vk: VK_MULTIPLY }],
    ["NumpadAdd", { key: "+", vk: VK_ADD }],
    ["NumpadSubtract", { key: "-", vk: VK_SUBTRACT }],
    ["NumpadDivide", { key: "/", vk: VK_DIVIDE }],
]);
for (let digit = 0; digit <= 9; ++digit) {
    kKeypad.set(`Numpad${digit}`, { key: String(digit), vk: VK_NUMPAD0 + digit });
}

const kByKey = new Map([
    ["Enter", VK_RETURN],
    ["Escape", VK_ESCAPE],
    ["Delete", VK_DELETE],
    ["Backspace", VK_BACK],
]);

// The virtual-key code of a key-down, or 0 for a key the pages know by none.
export function virtualKeyOf(event) {
    // The keypad's decimal key, whatever it types: a point, a comma (German,
    // Brazilian keypads) or a separator. With Num Lock off it is Delete,
    // which the key table below takes.
    if (event.code === "NumpadDecimal" && event.key !== "Delete") {
        return VK_DECIMAL;
    }
    const keypad = kKeypad.get(event.code);
    if (keypad !== undefined) {
        return event.key === keypad.key ? keypad.vk : 0;
    }
    return kByKey.get(event.key) ?? 0;
}

// The key press of a keydown event, as the core's offerKey takes it.
export function keyPressOf(event) {
    // KeyboardEvent.key is one character for a key that types, a name
    // ("Shift", "ArrowLeft") for one that does not. One character is one
    // UTF-16 unit or a surrogate pair (told without making an array: this
    // runs for every key typed).
    const key = event.key;
    const text = key.length === 1 || (key.length === 2 && key.codePointAt(0) > 0xffff) ? key : "";
    return {
        virtualKey: virtualKeyOf(event),
        alt: event.altKey,
        control: event.ctrlKey,
        meta: event.metaKey,
        text,
    };
}
