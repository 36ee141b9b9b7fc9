/*
 * Turns button clicks and key messages into calculator commands and runs them on one page's
 * display, tape and engine. A key passes from PreTranslateMessage through KeypadCommandFor to
 * OnCommand, the same entry a click uses, and from there to a handler in the keypad table. The
 * current value and the entry and pending flags are globals, while display, tape and engine belong
 * to one page; OnKillActive therefore saves the page's part into the g_saved stores and
 * OnSetActive loads it into the next page. Handlers that change the display must also end the
 * digit-by-digit reading that OnDigit keeps, which SetDisplayText does for them.
 */
#include "calc/basepage.h"

#include <array>
#include <string_view>
#include <utility>

#include "calc/calcstate.h"
#include "res/resource.h"

namespace skelmar {

using pagekit::Message;

std::unique_ptr<std::string> g_savedDisplay;
std::unique_ptr<std::deque<std::string>> g_savedTape;
std::unique_ptr<PendingOperation> g_savedOperation;

namespace {

// The cast is unchecked. It holds because the keypad table is registered for this class, so a page
// that runs one of its entries is of this class or derived from it.
CSkelmarBasePropertyPage& Self(pagekit::Page& page) {
    return static_cast<CSkelmarBasePropertyPage&>(page);
}

// A table entry is a plain function pointer and carries no argument, so the character is part of
// the instantiation: Digit<'7'> calls OnDigit('7').
template <char Ch>
void Digit(pagekit::Page& page) {
    Self(page).OnDigit(Ch);
}

template <int Op>
void Operator(pagekit::Page& page) {
    Self(page).OnOperator(Op);
}

template <void (CSkelmarBasePropertyPage::*Command)()>
void Run(pagekit::Page& page) {
    (Self(page).*Command)();
}

using B = CSkelmarBasePropertyPage;

// Each keypad button has its own entry.
constexpr pagekit::CommandEntry kKeypadEntries[] = {
    {IDC_DIGIT0, &Digit<'0'>},
    {IDC_DIGIT1, &Digit<'1'>},
    {IDC_DIGIT2, &Digit<'2'>},
    {IDC_DIGIT3, &Digit<'3'>},
    {IDC_DIGIT4, &Digit<'4'>},
    {IDC_DIGIT5, &Digit<'5'>},
    {IDC_DIGIT6, &Digit<'6'>},
    {IDC_DIGIT7, &Digit<'7'>},
    {IDC_DIGIT8, &Digit<'8'>},
    {IDC_DIGIT9, &Digit<'9'>},
    {IDC_POINT, &Digit<'.'>},
    {IDC_CLEAR, &Run<&B::OnClear>},
    {IDC_CLEAR_ENTRY, &Run<&B::OnClearEntry>},
    {IDC_BACKSPACE, &Run<&B::OnBackspace>},
    {IDC_MULTIPLY, &Operator<OP_MULTIPLY>},
    {IDC_SUBTRACT, &Operator<OP_SUBTRACT>},
    {IDC_ADD, &Operator<OP_ADD>},
    {IDC_DIVIDE, &Operator<OP_DIVIDE>},
    {IDC_SIGN, &Run<&B::OnChangeSign>},
    {IDC_EQUALS, &Run<&B::OnEquals>},
    {IDC_MEMORY_CLEAR, &Run<&B::OnMemoryClear>},
    {IDC_MEMORY_RECALL, &Run<&B::OnMemoryRecall>},
    {IDC_MEMORY_STORE, &Run<&B::OnMemoryStore>},
};

struct KeyBinding {
    unsigned code;
    int command;
};

// Keys of the numeric keypad and the editing keys, by virtual-key code. The
// main keyboard's digits and operators arrive as characters instead.
constexpr KeyBinding kKeyDownBindings[] = {
    {pagekit::VK_BACK, IDC_BACKSPACE},    {pagekit::VK_RETURN, IDC_EQUALS},
    {pagekit::VK_ESCAPE, IDC_CLEAR},      {pagekit::VK_DELETE, IDC_CLEAR_ENTRY},
    {pagekit::VK_MULTIPLY, IDC_MULTIPLY}, {pagekit::VK_ADD, IDC_ADD},
    {pagekit::VK_SUBTRACT, IDC_SUBTRACT}, {pagekit::VK_DECIMAL, IDC_POINT},
    {pagekit::VK_DIVIDE, IDC_DIVIDE},
};

// Character codes need a table of their own because they overlap the virtual-key codes: '.' is
// 0x2E, which is the Delete key in the Windows numbering.
constexpr KeyBinding kCharBindings[] = {
    {'*', IDC_MULTIPLY}, {'+', IDC_ADD},    {'-', IDC_SUBTRACT},
    {'.', IDC_POINT},    {'/', IDC_DIVIDE}, {'=', IDC_EQUALS},
};

bool IsOperatorButton(int id) {
    return id == IDC_ADD || id == IDC_SUBTRACT || id == IDC_MULTIPLY || id == IDC_DIVIDE;
}

}  // namespace

PAGEKIT_IMPLEMENT_PAGE(CSkelmarBasePropertyPage, pagekit::Page, kKeypadEntries)

int KeypadCommandFor(const Message& msg) {
    if (msg.message == pagekit::WM_KEYDOWN) {
        if (msg.wParam >= pagekit::VK_NUMPAD0 && msg.wParam <= pagekit::VK_NUMPAD9) {
            // Relies on IDC_DIGIT0 to IDC_DIGIT9 being consecutive: keypad 7 gives IDC_DIGIT0 + 7.
            // The character branch below has the same need.
            return IDC_DIGIT0 + static_cast<int>(msg.wParam - pagekit::VK_NUMPAD0);
        }
        for (const KeyBinding& b : kKeyDownBindings) {
            if (b.code == msg.wParam) {
                return b.command;
            }
        }
    } else if (msg.message == pagekit::WM_CHAR) {
        if (msg.wParam >= '0' && msg.wParam <= '9') {
            return IDC_DIGIT0 + static_cast<int>(msg.wParam - '0');
        }
        for (const KeyBinding& b : kCharBindings) {
            if (b.code == msg.wParam) {
                return b.command;
            }
        }
    }
    return 0;
}

CSkelmarBasePropertyPage::CSkelmarBasePropertyPage() : pagekit::Page(IDD_BASE) {}

// Each store is made when missing, so later pages share the first one's. The engine is not made
// here: a derived page has to set m_pCalc before commands run, since OnOperator, OnClear and
// ShowCalculated use it without a test.
CSkelmarBasePropertyPage::CSkelmarBasePropertyPage(int templateId) : pagekit::Page(templateId) {
    if (!g_savedTape) {
        g_savedTape = std::make_unique<std::deque<std::string>>();
    }
    if (!g_savedDisplay) {
        g_savedDisplay = std::make_unique<std::string>();
    }
    if (!g_savedOperation) {
        g_savedOperation = std::make_unique<PendingOperation>();
    }
}

// The stores go with the first page destroyed. Resetting an empty pointer does nothing, so later
// destructors pass through harmlessly, and the activation methods skip a store that is null.
CSkelmarBasePropertyPage::~CSkelmarBasePropertyPage() {
    m_pCalc.reset();
    g_savedTape.reset();
    g_savedDisplay.reset();
    g_savedOperation.reset();
}

void CSkelmarBasePropertyPage::DoDataExchange(pagekit::DataExchange& dx) {
    pagekit::Page::DoDataExchange(dx);
    pagekit::DDX_Control(dx, IDC_DISPLAY, m_display);
    pagekit::DDX_Control(dx, IDC_TAPE, m_tape);
}

bool CSkelmarBasePropertyPage::OnSetActive() {
    // The line may have changed on another page since this one read it. g_entering is shared and
    // can still be 1, in which case the next OnDigit rebuilds m_entry from the text loaded here.
    ForgetEntry();
    m_display.ResetContent();
    m_display.AddString(g_savedDisplay ? *g_savedDisplay : std::string());
    if (g_savedTape) {
        m_tape.Assign(*g_savedTape);
    } else {
        m_tape.ResetContent();
    }
    // An operation pending on the page that was left continues here.
    if (g_pending == 1 && g_savedOperation && g_savedOperation->saved && m_pCalc) {
        m_pCalc->m_operation = g_savedOperation->operation;
        // The left operand belongs in m_operand2, because the next Push shifts it to the left.
        // With 12 + typed on one page and 30 = on the next, Push(30) makes the operands 12 and 30,
        // and the result is 42.
        m_pCalc->m_operand2 = g_savedOperation->operand;
    }
    return pagekit::Page::OnSetActive();
}

bool CSkelmarBasePropertyPage::OnKillActive() {
    if (g_savedDisplay) {
        GetDisplayText(*g_savedDisplay);
    }
    if (g_savedTape) {
        *g_savedTape = m_tape.Lines();
    }
    if (g_savedOperation) {
        // Written on each departure, also as false, so an operation finished since the last change
        // of page is not resumed.
        g_savedOperation->saved = g_pending == 1 && m_pCalc != nullptr;
        if (g_savedOperation->saved) {
            g_savedOperation->operation = m_pCalc->m_operation;
            g_savedOperation->operand = m_pCalc->m_operand2;
        }
    }
    return pagekit::Page::OnKillActive();
}

bool CSkelmarBasePropertyPage::PreTranslateMessage(const Message& msg) {
    const int command = KeypadCommandFor(msg);
    if (command == 0) {
        return false;
    }
    // A key that maps to a button counts as handled whatever OnCommand returns.
    OnCommand(command, pagekit::BN_CLICKED);
    return true;
}

bool CSkelmarBasePropertyPage::OnCommand(int id, int notifyCode) {
    // The handler runs before the flag below is set, so OnOperator still sees what the previous
    // command left. In 5 + * the first operator sets the flag and the second finds it. A command
    // that was not handled leaves the flag alone.
    if (!pagekit::Page::OnCommand(id, notifyCode)) {
        return false;
    }
    // Every command a page runs, keypad or not, decides whether an operator
    // key that follows it replaces the pending operation.
    g_afterOperator = IsOperatorButton(id) ? 1 : 0;
    return true;
}

void CSkelmarBasePropertyPage::GetDisplayText(std::string& text) const {
    if (m_display.GetCount() > 0) {
        text = m_display.GetText(0);
    } else {
        text.clear();
    }
}

// Leaves g_value and g_entering to the caller. Without ForgetEntry, ReadDisplay would go on
// returning the value of the old line. The text must not refer to the display's own line, which is
// removed before the new one is added.
void CSkelmarBasePropertyPage::SetDisplayText(const std::string& text) {
    ForgetEntry();
    m_display.ResetContent();
    m_display.AddString(text);
}

void CSkelmarBasePropertyPage::OnDigit(char ch) {
    // The first character replaces whatever is shown, such as a result or the left operand. An
    // empty display also starts a new line, even when g_entering is still 1 after a clear.
    if (g_entering != 1 || m_display.GetCount() == 0) {
        SetDisplayText(std::string(1, ch));
        g_value = ReadDisplay();
        g_entering = 1;
        return;
    }
    // The entry goes on: the digit is added to the line in place and read on
    // from where the reading stood, so that a long entry costs no more per
    // digit than a short one.
    if (!m_entryRead) {
        // The line may come from a paste, a backspace or another page, so both the point flag and
        // the reader are rebuilt from its text. If DecimalReader does not follow the text,
        // m_entryRead stays false, and this step and a full ReadNumber are repeated for each
        // digit.
        const std::string& text = m_display.GetText(0);
        m_entryHasPoint = text.find('.') != std::string::npos;
        m_entry.Reset();
        if (DecimalReader::Follows(text)) {
            for (const char c : text) {
                m_entry.Feed(c);
            }
            m_entryRead = true;
        }
    }
    // One point per number: a second one is ignored.
    if (ch == '.' && m_entryHasPoint) {
        return;
    }
    m_display.AppendToTop(std::string_view(&ch, 1));
    m_entryHasPoint = m_entryHasPoint || ch == '.';
    if (m_entryRead) {
        // The reader must get exactly the characters the line gets, or g_value drifts from what is
        // shown.
        m_entry.Feed(ch);
    }
    g_value = ReadDisplay();
}

double CSkelmarBasePropertyPage::ReadDisplay() {
    if (m_entryRead) {
        return m_entry.Value();
    }
    return m_display.GetCount() > 0 ? ReadNumber(m_display.GetText(0)) : 0.0;
}

// Works strictly left to right. For 2 + 3 * 4 =, the + pushes 2; the * pushes 3, evaluates to 5,
// shows it and pushes it as the new left operand; the = then gives 20.
void CSkelmarBasePropertyPage::OnOperator(int op) {
    if (g_pending == 1 && g_afterOperator == 1) {
        // Straight after another operator key: the user changed their mind
        // about the operation, so the new key takes its place and nothing
        // else moves.
        m_pCalc->m_operation = op;
        g_lastResult = g_value;
        return;
    }
    std::string text;
    GetDisplayText(text);
    m_tape.InsertAtTop(text);
    if (g_pending == 1) {
        // Complete the waiting operation first, left to right. The result
        // keeps its digits as the current value, as after "="; the next
        // operation starts from it as the display shows it.
        m_pCalc->Push(ReadNumber(text));
        m_pCalc->Evaluate();
        g_lastResult = m_pCalc->m_result;
        g_value = m_pCalc->m_result;
        const std::string shown = FormatValue(g_value);
        SetDisplayText(shown);
        m_pCalc->Push(ReadNumber(shown));
    } else {
        g_value = ReadNumber(text);
        m_pCalc->Push(g_value);
    }
    // Set after Evaluate, which still needs the operation that was waiting.
    m_pCalc->m_operation = op;
    // The operand stays on the display, and the next digit starts a new line.
    g_entering = 0;
    g_pending = 1;
}

// The tape receives the number shown before the evaluation, not the result. Pressed straight after
// an operator, the display still holds the left operand, so 5 + = gives 10. A further = has
// nothing pending and takes the shown number.
void CSkelmarBasePropertyPage::OnEquals() {
    std::string text;
    GetDisplayText(text);
    m_tape.InsertAtTop(text);
    double result = 0;
    if (g_pending == 1) {
        m_pCalc->Push(ReadNumber(text));
        m_pCalc->Evaluate();
        result = m_pCalc->m_result;
    } else {
        // Nothing waits: the shown number is the result.
        result = ReadNumber(text);
    }
    g_lastResult = result;
    g_value = result;
    SetDisplayText(FormatValue(result));
    g_entering = 0;
    g_pending = 0;
}

// Memory and g_pending are left alone. Reset leaves an addition with zero operands, so an
// operation still pending completes to the next number: 0 + 5 is 5.
void CSkelmarBasePropertyPage::OnClear() {
    m_pCalc->Reset();
    ForgetEntry();
    m_display.ResetContent();
    m_tape.ResetContent();
    g_value = 0;
    g_lastResult = 0;
}

// Tape, engine and pending operation survive, so 5 + 3, clear entry, 4 = gives 9.
void CSkelmarBasePropertyPage::OnClearEntry() {
    ForgetEntry();
    m_display.ResetContent();
    g_value = 0;
}

void CSkelmarBasePropertyPage::OnBackspace() {
    if (g_entering != 1) {
        return;  // a shown result is not edited
    }
    std::string text;
    GetDisplayText(text);
    if (!text.empty()) {
        text.pop_back();
        // Makes the next OnDigit examine the line afresh, so a point just removed from "12." can
        // be typed again.
        SetDisplayText(text);
    }
    g_value = ReadNumber(text);
}

void CSkelmarBasePropertyPage::OnChangeSign() {
    std::string text;
    // An entry is edited as text, which keeps its digits as typed: 2.50 becomes -2.50 and back.
    if (g_entering == 1) {
        GetDisplayText(text);
        if (text.empty()) {
            text.push_back('-');  // the entry goes on from a lone minus
        } else if (text.front() == '-') {
            text.erase(0, 1);
        } else {
            std::string negated(1, '-');
            negated += text;
            text = std::move(negated);
        }
    } else {
        // The product with -1, written as the change of sign every compiler
        // makes of it, so that a NaN's sign turns over too, on every machine.
        g_value = -g_value;
        text = FormatValue(g_value);
    }
    SetDisplayText(text);
    g_value = ReadNumber(text);
}

void CSkelmarBasePropertyPage::OnMemoryClear() {
    g_memory = 0;
}

void CSkelmarBasePropertyPage::OnMemoryRecall() {
    g_value = g_memory;
    SetDisplayText(FormatValue(g_memory));
}

// Stores g_value and not the shown text, so a result keeps digits the display may not show.
void CSkelmarBasePropertyPage::OnMemoryStore() {
    g_memory = g_value;
}

std::string CSkelmarBasePropertyPage::CopyText() const {
    std::string text;
    GetDisplayText(text);
    return text;
}

std::string CSkelmarBasePropertyPage::TapeText() const {
    std::string text;
    for (const std::string& line : m_tape.Lines()) {
        text += line;
        text += '\n';
    }
    return text;
}

namespace {

// A plain decimal number: sign, digits with at most one point, an optional
// exponent. Words such as "inf" or "nan" and hexadecimal are not numbers here.
bool IsDecimalNumber(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i;
            ++digits;
        }
    }
    // Digits on either side of the point count, so "5." and ".5" pass, while "." and a lone sign
    // fail here.
    if (digits == 0) {
        return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            ++i;
        }
        size_t exponentDigits = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return false;
        }
    }
    // Rejects anything left over, such as the second point in "1.2.3".
    return i == s.size();
}

}  // namespace

bool CSkelmarBasePropertyPage::PasteText(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return false;
    }
    const size_t last = text.find_last_not_of(kBlanks);
    const std::string_view number = text.substr(first, last - first + 1);
    // Every check comes before the first change, so a refused text leaves display and state as
    // they were.
    if (number.size() > kLongestPaste || !IsDecimalNumber(number)) {
        return false;
    }
    SetDisplayText(std::string(number));
    g_value = ReadNumber(number);
    g_entering = 1;
    // A paste does not pass through OnCommand, so the flag is cleared here. Otherwise, after 5 +
    // and a pasted 3, a following * would replace the + instead of completing 5 + 3.
    g_afterOperator = 0;  // a paste is a command like any other
    return true;
}

void CSkelmarBasePropertyPage::ChangeUnit(const UnitGroup& group, int& currentCode) {
    std::string text;
    GetDisplayText(text);
    const int checked = GetCheckedRadioButton(group.firstId, group.lastId);
    if (checked == 0) {
        return;
    }
    const int newCode = group.CodeOfButton(checked);
    // An unchanged unit leaves the line and g_entering alone, so typing can go on. With an empty
    // display only the code changes.
    if (!text.empty() && newCode != currentCode) {
        g_value = group.Convert(ReadNumber(text), currentCode, newCode);
        SetDisplayText(FormatValue(g_value));
        g_entering = 0;
    }
    // Assigned last, because Convert needs the old code.
    currentCode = newCode;
}

// The field is kept in the group's canonical unit, so a later change of unit does not touch it;
// RecallQuantity converts it to the unit then selected.
void CSkelmarBasePropertyPage::StoreQuantity(double& field, const UnitGroup* group,
                                             int currentCode) {
    field = group != nullptr ? group->ToCanonical(g_value, currentCode) : g_value;
    g_entering = 0;
}

void CSkelmarBasePropertyPage::RecallQuantity(double field, const UnitGroup* group,
                                              int currentCode) {
    g_value = group != nullptr ? group->FromCanonical(field, currentCode) : field;
    SetDisplayText(FormatValue(g_value));
    g_entering = 0;
}

// The formula's m_result is taken as canonical and stays so; the conversion is made on the copy in
// g_lastResult.
void CSkelmarBasePropertyPage::ShowCalculated(const UnitGroup* group, int currentCode) {
    g_lastResult = m_pCalc->m_result;
    if (group != nullptr) {
        g_lastResult = group->FromCanonical(g_lastResult, currentCode);
    }
    SetDisplayText(FormatValue(g_lastResult));
    g_value = g_lastResult;
    g_entering = 0;
}

}  // namespace skelmar
