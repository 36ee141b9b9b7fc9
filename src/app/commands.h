// The commands a front end without widgets sends the program (the script
// driver, the browser's binding, the fuzzer), and what it reads back: each
// command on the shown page, as a user gives it, and the shown page's state
// by numbers that change whenever what they count changes, so that a reader
// fetches a text only when it has changed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/skelmar_app.h"

namespace skelmar {

class Commands {
  public:
    // A freshly started program, its first tab shown.
    Commands();
    Commands(const Commands&) = delete;
    Commands& operator=(const Commands&) = delete;

    CSkelmarApp& App() { return m_app; }
    const CSkelmarApp& App() const { return m_app; }

    // A click on control `id` of the shown page: false where the page has
    // no such control.
    bool Click(int id);
    // A key-down with a virtual-key code, and a typed character: whether the
    // shown page took it.
    bool KeyDown(unsigned code);
    bool Char(unsigned ch);
    // Shows tab `index`: false for an index out of range or a page that
    // refuses to be left.
    bool ShowTab(int index);
    // The display's text for the clipboard, empty on the About page.
    std::string CopyText() const;
    // A paste into the display: whether it was taken.
    bool Paste(std::string_view text);

    // --- What the shown page holds ------------------------------------------------

    int Tab() const;
    // Counts of changes: of the shown page's display (each new text, also one
    // equal to the last), its tape, and its radio buttons' checks. A count is
    // the page's own, so a reader compares it together with Tab().
    unsigned DisplayChanges() const;
    unsigned TapeChanges() const;
    unsigned CheckChanges() const;
    // The display's lines joined by blanks; empty on the About page.
    std::string DisplayText() const;
    // The tape, newest line first: its length and one line (empty out of
    // range, and on the About page).
    int TapeLength() const;
    std::string TapeLine(int index) const;
    // The checked radio buttons of the shown page, ascending.
    std::vector<int> Checked() const;

  private:
    CSkelmarApp m_app;
};

}  // namespace skelmar
