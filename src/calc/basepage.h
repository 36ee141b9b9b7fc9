// The calculator page: the common base of the four quantity pages. It binds the
// display and tape, owns the page's engine record, runs the keypad commands,
// carries display, tape and a pending operation from tab to tab, turns keys
// into keypad commands, and runs the unit and quantity-button protocols.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "calc/engine.h"
#include "calc/number_text.h"
#include "calc/units.h"
#include "pagekit/page.h"

namespace skelmar {

// An operation waiting for its right operand, as it travels between pages.
struct PendingOperation {
    bool saved = false;
    int operation = OP_ADD;
    double operand = 0;  // the left operand the operator key pushed
};

// The stores that carry the display, the tape and a pending operation from the
// page that is left to the page that is shown. Made by the first calculator
// page constructed, freed by the first one destroyed.
extern std::unique_ptr<std::string> g_savedDisplay;
extern std::unique_ptr<std::deque<std::string>> g_savedTape;
extern std::unique_ptr<PendingOperation> g_savedOperation;

// The keypad button that a key-down or character message stands for, or 0.
int KeypadCommandFor(const pagekit::Message& msg);

class CSkelmarBasePropertyPage : public pagekit::Page {
    PAGEKIT_DECLARE_PAGE(CSkelmarBasePropertyPage)

  public:
    CSkelmarBasePropertyPage();  // the base template; for dynamic creation only
    explicit CSkelmarBasePropertyPage(int templateId);
    ~CSkelmarBasePropertyPage() override;

    CCalcEngine* GetCalc() const { return m_pCalc.get(); }

    void DoDataExchange(pagekit::DataExchange& dx) override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool PreTranslateMessage(const pagekit::Message& msg) override;
    // Runs the command and notes whether it was an operator key.
    bool OnCommand(int id, int notifyCode = pagekit::BN_CLICKED) override;

    // Display operations.
    void GetDisplayText(std::string& text) const;
    void SetDisplayText(const std::string& text);

    // Keypad commands.
    void OnDigit(char ch);
    void OnOperator(int op);
    void OnEquals();
    void OnClear();
    void OnClearEntry();
    void OnBackspace();
    void OnChangeSign();
    void OnMemoryClear();
    void OnMemoryRecall();
    void OnMemoryStore();

    // Clipboard: the text a copy takes (empty: nothing to copy), and a paste
    // that enters a number as if it had been typed. Anything but exactly one
    // number (blanks around it aside) of at most kLongestPaste characters is
    // refused and changes nothing.
    std::string CopyText() const;
    // Every line of the tape as it is shown, top to bottom, one a line (each
    // ended by a newline); empty for an empty tape. The tape itself takes
    // no selection: this is all of it or nothing.
    std::string TapeText() const;
    bool PasteText(std::string_view text);

    // The longest number a paste takes. Every double can be written out in
    // full as a plain decimal of at most 1077 characters ("-0." and the 1074
    // fraction digits of the smallest), so no number a person or a program
    // means to paste is longer; a longer text is refused at once, before a
    // window has to show it.
    static constexpr std::size_t kLongestPaste = 1100;

    const pagekit::ListBox& Display() const { return m_display; }
    const pagekit::ListBox& Tape() const { return m_tape; }

  protected:
    // The protocols behind unit groups and Store, Recall and Calculate buttons.
    // A null group means the quantity has no unit (relative humidity).
    void ChangeUnit(const UnitGroup& group, int& currentCode);
    void StoreQuantity(double& field, const UnitGroup* group, int currentCode);
    void RecallQuantity(double field, const UnitGroup* group, int currentCode);
    // Shows the result a formula has just left in the record's m_result.
    void ShowCalculated(const UnitGroup* group, int currentCode);

    std::unique_ptr<CCalcEngine> m_pCalc;

  private:
    // The display's text as a number; for an entry being typed, read a digit
    // at a time.
    double ReadDisplay();
    void ForgetEntry() { m_entryRead = false; }

    pagekit::ListBox m_display;
    pagekit::ListBox m_tape;
    // The display's one line as it is read while it is typed: valid while
    // m_entryRead, for a line that DecimalReader::Follows.
    DecimalReader m_entry;
    bool m_entryRead = false;
    bool m_entryHasPoint = false;
};

}  // namespace skelmar
