#include "qtglue/key_filter.h"

#include <QKeyEvent>
#include <QString>

namespace skelmar::qtglue {

namespace {

struct KeyRow {
    Qt::Key key;
    bool keypadOnly;  // only with Qt::KeypadModifier (numeric keypad keys)
    unsigned code;
};

// The one table between Qt's keys and the virtual-key codes of the pages.
// Every other key reaches a page only through its characters, so the main
// keyboard's digits and operators arrive as characters, and the numeric
// keypad's as key-downs (and then never again as characters).
constexpr KeyRow kKeyTable[] = {
    {Qt::Key_0, true, pagekit::VK_NUMPAD0},         {Qt::Key_1, true, pagekit::VK_NUMPAD0 + 1},
    {Qt::Key_2, true, pagekit::VK_NUMPAD0 + 2},     {Qt::Key_3, true, pagekit::VK_NUMPAD0 + 3},
    {Qt::Key_4, true, pagekit::VK_NUMPAD0 + 4},     {Qt::Key_5, true, pagekit::VK_NUMPAD0 + 5},
    {Qt::Key_6, true, pagekit::VK_NUMPAD0 + 6},     {Qt::Key_7, true, pagekit::VK_NUMPAD0 + 7},
    {Qt::Key_8, true, pagekit::VK_NUMPAD0 + 8},     {Qt::Key_9, true, pagekit::VK_NUMPAD9},
    {Qt::Key_Asterisk, true, pagekit::VK_MULTIPLY}, {Qt::Key_Plus, true, pagekit::VK_ADD},
    {Qt::Key_Minus, true, pagekit::VK_SUBTRACT},    {Qt::Key_Period, true, pagekit::VK_DECIMAL},
    {Qt::Key_Slash, true, pagekit::VK_DIVIDE},      {Qt::Key_Return, false, pagekit::VK_RETURN},
    {Qt::Key_Enter, false, pagekit::VK_RETURN},     {Qt::Key_Escape, false, pagekit::VK_ESCAPE},
    {Qt::Key_Delete, false, pagekit::VK_DELETE},    {Qt::Key_Backspace, false, pagekit::VK_BACK},
};

// The numeric keypad's decimal key (the one that is Delete with Num Lock
// off), by its key code: X's and Wayland's keyboards number it 91 whatever the
// layout. It is the keypad's point whether the layout gives it a point, a
// comma (German, Brazilian) or KP_Separator; a separate keypad comma key has
// another code and stays a comma.
constexpr quint32 kKeypadDecimalKeyCode = 91;

bool IsKeypadDecimalKey(const QKeyEvent& event) {
    return (event.key() == Qt::Key_Period || event.key() == Qt::Key_Comma) &&
           event.nativeScanCode() == kKeypadDecimalKeyCode;
}

}  // namespace

std::optional<unsigned> VirtualKeyOf(const QKeyEvent& event) {
    if (IsKeypadDecimalKey(event)) {
        return pagekit::VK_DECIMAL;
    }
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    for (const KeyRow& row : kKeyTable) {
        if (row.key == event.key() && (keypad || !row.keypadOnly)) {
            return row.code;
        }
    }
    return std::nullopt;
}

KeyPress KeyPressOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    KeyPress key;
    key.virtualKey = VirtualKeyOf(event).value_or(0);
    key.alt = modifiers.testFlag(Qt::AltModifier);
    key.control = modifiers.testFlag(Qt::ControlModifier);
    key.meta = modifiers.testFlag(Qt::MetaModifier);
    key.text = event.text().toStdString();
    return key;
}

}  // namespace skelmar::qtglue
