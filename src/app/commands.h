// The commands a front end without widgets sends the program (the script
// driver, the browser's binding, the fuzzer), and what it reads back: each
// command on the shown page, as a user gives it, and the shown page's state
// by numbers that change whenever what they count changes, so that a reader
// fetches a text only when it has changed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/announcement.h"
#include "app/key_offer.h"
#include "app/skelmar_app.h"
#include "pagekit/page.h"

namespace skelmar {

class Commands final : private pagekit::CommandView {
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
    // A key press as a front end reads it from its toolkit, offered to the
    // shown page by OfferKey: whether the page took it.
    bool Key(const KeyPress& key);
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
    // The whole tape, newest line first, each ended by a newline, as the window's Copy
    // tape gives it; empty on the About page.
    std::string TapeText() const;

    // --- What a screen reader is told ---------------------------------------------

    // The lookup of the user's "Spoken" texts; English until one is given.
    void SetSpokenLookup(SpokenLookup lookup);
    // How many commands have had something to say, and what the last said,
    // composed when it ended (see Announcement()).
    unsigned Announcements() const { return m_announcements; }
    const std::string& Announced() const { return m_announced; }

  private:
    void CommandDone(int id) override;
    // The shown page's display count as a command starts, to tell whether
    // the command wrote the display.
    void NoteDisplay();

    CSkelmarApp m_app;
    SpokenLookup m_lookup;
    unsigned m_displayBefore = 0;
    unsigned m_announcements = 0;
    std::string m_announced;
};

}  // namespace skelmar
