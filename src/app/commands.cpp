/*
 * Passes clicks, keys, pastes and tab changes to the active page and reads its state back. Click,
 * KeyDown, Char and Key first record the display's change count; when the page reports a finished
 * command, CommandDone compares that count with the new one and composes the announcement. The
 * readers ask the sheet for its active page anew at each call, so their results follow the shown
 * tab. Where the About page is shown there is no calculator page, and the display and tape readers
 * give 0 or an empty text.
 */
#include "app/commands.h"

#include <utility>

#include "pagekit/messages.h"
#include "res/templates.h"

namespace skelmar {

Commands::Commands() : m_lookup([](std::string_view english) { return std::string(english); }) {
    m_app.Start();
    pagekit::Sheet& sheet = m_app.Sheet();
    // CommandDone is reached through this pointer, so a page left out would run its commands
    // without an announcement. The pages keep the address of this object.
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        sheet.GetPage(i)->SetCommandView(this);
    }
}

void Commands::SetSpokenLookup(SpokenLookup lookup) {
    m_lookup = std::move(lookup);
}

// Has to run before the page gets the input; afterwards the count would already include the
// command's own writing.
void Commands::NoteDisplay() {
    const CSkelmarBasePropertyPage* calc = m_app.ActiveCalculatorPage();
    m_displayBefore = calc != nullptr ? calc->Display().Changes() : 0;
}

void Commands::CommandDone(int id) {
    const CSkelmarBasePropertyPage* calc = m_app.ActiveCalculatorPage();
    if (calc == nullptr) {
        return;
    }
    const unsigned now = calc->Display().Changes();
    std::string said = Announcement(*calc, id, now != m_displayBefore, m_lookup);
    // One key press may carry several characters and so run several commands. Moving the mark here
    // measures the next one from the end of this one.
    m_displayBefore = now;
    // A silent command leaves both the last text and the count as they were, so a reader sees no
    // new announcement.
    if (!said.empty()) {
        m_announced = std::move(said);
        ++m_announcements;
    }
}

bool Commands::Click(int id) {
    pagekit::Page& page = *m_app.Sheet().GetActivePage();
    // Checked against the template first, so that an identifier from another page is never passed
    // on as a click.
    if (FindControl(page.Template(), id) == nullptr) {
        return false;
    }
    NoteDisplay();
    page.Click(id);
    return true;
}

bool Commands::KeyDown(unsigned code) {
    NoteDisplay();
    return m_app.Sheet().GetActivePage()->PreTranslateMessage({pagekit::WM_KEYDOWN, code});
}

bool Commands::Char(unsigned ch) {
    NoteDisplay();
    return m_app.Sheet().GetActivePage()->PreTranslateMessage({pagekit::WM_CHAR, ch});
}

bool Commands::Key(const KeyPress& key) {
    // Noted once for the whole press, however many messages OfferKey makes of it.
    NoteDisplay();
    pagekit::Page& page = *m_app.Sheet().GetActivePage();
    return OfferKey(key,
                    [&page](const pagekit::Message& msg) { return page.PreTranslateMessage(msg); });
}

bool Commands::ShowTab(int index) {
    pagekit::Sheet& sheet = m_app.Sheet();
    // The range is tested first, so SetActivePage sees only valid indexes.
    return index >= 0 && index < sheet.GetPageCount() && sheet.SetActivePage(index);
}

std::string Commands::CopyText() const {
    const CSkelmarBasePropertyPage* calc = m_app.ActiveCalculatorPage();
    return calc != nullptr ? calc->CopyText() : std::string();
}

bool Commands::Paste(std::string_view text) {
    CSkelmarBasePropertyPage* calc = m_app.ActiveCalculatorPage();
    return calc != nullptr && calc->PasteText(text);
}

int Commands::Tab() const {
    return m_app.Sheet().GetActiveIndex();
}

unsigned Commands::DisplayChanges() const {
    const CSkelmarBasePropertyPage* calc = m_app.ActiveCalculatorPage();
    return calc != nullptr ? calc->Display().Changes() : 0;
}

unsigned Commands::TapeChanges() const {
    const CSkelmarBasePropertyPage* calc = m_app.ActiveCalculatorPage();
    return calc != nullptr ? calc->Tape().Changes() : 0;
}

unsigned Commands::CheckChanges() const {
    // Asks the page itself, not a calculator page, so this also works on the About page.
    return m_app.Sheet().GetActivePage()->CheckChanges();
}

std::string Commands::DisplayText() const {
    std::string text;
    if (const CSkelmarBasePropertyPage* calc = m_app.ActiveCalculatorPage()) {
        const pagekit::ListBox& display = calc->Display();
        for (int i = 0; i < display.GetCount(); ++i) {
            // Blanks go between lines only: "12" and "34" give "12 34".
            if (i > 0) {
                text += ' ';
            }
            text += display.GetText(i);
        }
    }
    return text;
}

int Commands::TapeLength() const {
    const CSkelmarBasePropertyPage* calc = m_app.ActiveCalculatorPage();
    return calc != nullptr ? calc->Tape().GetCount() : 0;
}

std::string Commands::TapeLine(int index) const {
    const CSkelmarBasePropertyPage* calc = m_app.ActiveCalculatorPage();
    // Index 0 is valid only if the tape has a line; an empty tape gives an empty text for every
    // index.
    if (calc == nullptr || index < 0 || index >= calc->Tape().GetCount()) {
        return std::string();
    }
    return calc->Tape().GetText(index);
}

std::string Commands::TapeText() const {
    const CSkelmarBasePropertyPage* calc = m_app.ActiveCalculatorPage();
    return calc != nullptr ? calc->TapeText() : std::string();
}

std::vector<int> Commands::Checked() const {
    return m_app.Sheet().GetActivePage()->CheckedRadioButtons();
}

}  // namespace skelmar
