// Keys as the window takes them: first as a key-down with a virtual-key code
// (the numeric keypad by KeyboardEvent.code, and Enter, Escape, Delete,
// Backspace), then, unless that was taken, the character typed.
export const WM_KEYDOWN = 0x0100;
export const WM_CHAR = 0x0102;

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

// The virtual-key code of a key-down, or undefined.
export function virtualKeyOf(event) {
    // The keypad's decimal key is the point whatever it types: a point, a
    // comma (German, Brazilian keypads) or a separator. With Num Lock off it
    // is Delete, which the key table below takes.
    if (event.code === "NumpadDecimal" && event.key !== "Delete") {
        return VK_DECIMAL;
    }
    const keypad = kKeypad.get(event.code);
    if (keypad !== undefined) {
        return event.key === keypad.key ? keypad.vk : undefined;
    }
    return kByKey.get(event.key);
}

// The messages a key press offers the page, in order: each is tried until one
// is taken.
export function messagesOf(event) {
    if (event.altKey) {
        return { keyDown: undefined, chars: [] };
    }
    const keyDown = virtualKeyOf(event);
    // A key's character: KeyboardEvent.key is one character for a key that
    // types, a name ("Shift", "ArrowLeft") for one that does not.
    const typed = [...event.key];
    const chars = event.ctrlKey || event.metaKey || typed.length !== 1
                      ? []
                      : typed.map((ch) => ch.codePointAt(0));
    return { keyDown, chars };
}
