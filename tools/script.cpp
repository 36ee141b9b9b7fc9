/*
 * Reads a session line by line, splits each line into a command and its argument, and plays it on
 * a Commands object that lives for one run. State carries over from line to line, and the shown
 * page decides which controls "click" can reach. A dump only reads the program, either as one JSON
 * line or as indented text. The first unreadable line ends the run, with a message in which
 * unprintable bytes are escaped.
 */
#include "tools/script.h"

#include <cstdio>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "app/commands.h"
#include "app/json.h"
#include "calc/calcstate.h"
#include "res/resource.h"
#include "tools/names.h"

namespace skelmar {

namespace {

// The control of the shown page that `text` names, by name or number.
const ControlTemplate* FindNamedControl(const pagekit::Page& page, std::string_view text) {
    const PageTemplate& tpl = page.Template();
    // A word that reads wholly as a decimal is taken as a control number and is not tried as a
    // name afterwards.
    if (const auto n = ParseDecimal(text)) {
        return *n > 0 ? FindControl(tpl, static_cast<int>(*n)) : nullptr;
    }
    for (const ControlTemplate& control : tpl.controls) {
        // Controls numbered IDC_STATIC are passed over because a click is sent by number, and that
        // number does not tell them apart.
        if (control.id != IDC_STATIC && control.name == text) {
            return &control;
        }
    }
    return nullptr;
}

// Why `click word` finds no control on the shown page: the tabs that have
// one of that name or number, or that none has.
std::string WhyNoControl(const pagekit::Page& page, std::string_view word) {
    std::vector<std::string_view> tabs;
    for (const int id : kTabTemplates) {
        const PageTemplate* tpl = FindPageTemplate(id);
        // The shown page has already been searched without success by FindNamedControl, so only
        // the other tabs are of interest.
        if (tpl == nullptr || tpl->id == page.Template().id) {
            continue;
        }
        const auto number = ParseDecimal(word);
        for (const ControlTemplate& control : tpl->controls) {
            if (control.id != IDC_STATIC &&
                (number ? static_cast<unsigned>(control.id) == *number : control.name == word)) {
                tabs.push_back(tpl->caption);
                // One match is enough; going on could list the same tab twice.
                break;
            }
        }
    }
    if (tabs.empty()) {
        return "no tab has such a control";
    }
    std::string why = "not on the shown ";
    why += page.Caption();
    why += " tab";
    // One tab A gives "; it is on the A tab", with the last word added at the return; three give
    // "; it is on the tabs A, B and C".
    why += tabs.size() == 1 ? "; it is on the " : "; it is on the tabs ";
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (i > 0) {
            why += i + 1 == tabs.size() ? " and " : ", ";
        }
        why += tabs[i];
    }
    return tabs.size() == 1 ? why + " tab" : why;
}

// Length of the UTF-8 sequence of a printable character at the start of
// `text`, or 0: control characters (C0, DEL, C1), the invisible U+FEFF and
// bytes that are not UTF-8 are not printable.
std::size_t PrintableLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Reads the first byte unchecked, so `text` must not be empty; the loop in Printable sees to
    // that.
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return lead >= 0x20 && lead != 0x7f ? 1 : 0;
    }
    std::size_t length = 0;
    std::uint32_t code = 0;
    // The lead byte sets the length and gives the top bits of the code. 0xc0 and 0xc1 are left out
    // since they could only begin overlong forms, and leads above 0xf4 since they would pass
    // 0x10ffff.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, code = lead & 0x1fu;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, code = lead & 0x0fu;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, code = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    // Each following byte must look like 10xxxxxx and adds six bits: for c3 a9 the lead leaves 3,
    // and 3 << 6 | 0x29 is 0xe9.
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0u) != 0x80) {
            return 0;
        }
        code = code << 6 | (byte(i) & 0x3fu);
    }
    // Indexed by length: the smallest code that needs that many bytes. The bytes e0 80 af decode
    // to 0x2f, below 0x800, and are refused as overlong.
    const std::uint32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Besides overlong forms this refuses surrogates, which UTF-8 does not allow, and codes 0x80
    // to 0x9f, the C1 controls.
    if (code < shortest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff) ||
        code < 0xa0 || code == 0xfeff) {
        return 0;
    }
    return length;
}

// A line as it can be shown in a message: what is not printable as "\xNN".
std::string Printable(std::string_view line) {
    std::string shown;
    while (!line.empty()) {
        const std::size_t n = PrintableLength(line);
        if (n > 0) {
            shown += line.substr(0, n);
            line.remove_prefix(n);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02x", static_cast<unsigned char>(line[0]));
            shown += buffer;
            // Only one byte is dropped, so decoding starts again at the very next one and valid
            // text after a bad byte is still shown. The bytes c2 85, a C1 control, come out as
            // "\xc2\x85".
            line.remove_prefix(1);
        }
    }
    return shown;
}

// A page without the list gives null, which keeps it distinct from a list that is there but has no
// lines.
void AppendLines(Json& out, const pagekit::ListBox* box) {
    if (box == nullptr) {
        out.Null();
    } else {
        out.Lines(box->Lines());
    }
}

}  // namespace

// Builds one object in a fixed key order; each Open needs its matching Close. The page, display,
// tape and checked buttons follow the shown tab, while the numbers, units and stored records are
// written whichever tab is shown. The result has no newline at its end; RunScript adds it.
std::string DumpState(const CSkelmarApp& app) {
    const pagekit::Page* page = app.Sheet().GetActivePage();
    const CSkelmarBasePropertyPage* calc = app.ActiveCalculatorPage();
    Json out(Json::Style::kSpaced);
    out.Open('{');
    out.Key("page").String(page != nullptr ? page->Caption() : std::string_view());
    out.Key("display");
    AppendLines(out, calc != nullptr ? &calc->Display() : nullptr);
    out.Key("tape");
    AppendLines(out, calc != nullptr ? &calc->Tape() : nullptr);
    // These values are globals shared by the whole program, not members of `app`.
    out.Key("value").Double(g_value);
    out.Key("last").Double(g_lastResult);
    out.Key("memory").Double(g_memory);
    out.Key("entering").Double(g_entering);
    out.Key("pending").Double(g_pending);
    out.Key("units").Open('{');
    out.Key("Temperature").Double(app.Temperature().Units());
    out.Key("Wind.speed").Double(app.Wind().SpeedUnits());
    out.Key("Wind.temperature").Double(app.Wind().TempUnits());
    out.Key("Pressure.pressure").Double(app.Pressure().PressureUnits());
    out.Key("Pressure.altitude").Double(app.Pressure().AltitudeUnits());
    out.Key("Precipitation").Double(app.Precipitation().Units());
    out.Close('}');
    out.Key("stored").Open('{');
    const CTemperatureCalc& t = app.Temperature().Record();
    out.Key("Temperature").Open('{');
    out.Key("temperature").Double(t.m_temperature);
    out.Key("dewPoint").Double(t.m_dewPoint);
    out.Key("humidity").Double(t.m_humidity);
    out.Close('}');
    const CWindCalc& w = app.Wind().Record();
    out.Key("Wind").Open('{');
    out.Key("windSpeed").Double(w.m_windSpeed);
    out.Key("temperature").Double(w.m_temperature);
    out.Close('}');
    const CPressureCalc& p = app.Pressure().Record();
    out.Key("Pressure").Open('{');
    out.Key("seaLevel").Double(p.m_seaLevel);
    out.Key("observed").Double(p.m_observed);
    out.Key("altitude").Double(p.m_altitude);
    out.Close('}');
    out.Close('}');
    out.Key("checked").Open('[');
    if (page != nullptr) {
        // Lists the ids of the checked radio buttons of the shown page alone; without a page the
        // array stays empty.
        for (const int id : page->CheckedRadioButtons()) {
            out.Number(id);
        }
    }
    out.Close(']');
    out.Close('}');
    return out.Text();
}

namespace {

// The lines joined with ", ", or "empty" (a display whose one line is empty
// reads as empty, as it does to the keypad).
std::string JoinLines(const pagekit::ListBox& box) {
    std::string text;
    for (int i = 0; i < box.GetCount(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += box.GetText(i);
    }
    // A box with no lines also reads as "empty", but two empty lines give ", " because the
    // separator is already in the text.
    return text.empty() ? "empty" : text;
}

}  // namespace

std::string DescribeState(const CSkelmarApp& app) {
    const pagekit::Page* page = app.Sheet().GetActivePage();
    const CSkelmarBasePropertyPage* calc = app.ActiveCalculatorPage();
    std::string text = "    ";
    text += page != nullptr ? page->Caption() : std::string_view();
    // Some tabs are no calculator pages; for these the text ends after one line, since there is no
    // list to read.
    if (calc == nullptr) {
        return text + " tab: no display, no tape\n";
    }
    text += " tab, display: " + JoinLines(calc->Display()) + "\n";
    text += "    tape, newest first: " + JoinLines(calc->Tape()) + "\n";
    return text;
}

int RunScript(std::istream& in, std::ostream& out, std::ostream& err, DumpStyle style) {
    // Made anew in each call, so no input carries over from an earlier session through this
    // object; `app` refers into it and is valid only as long as it is.
    Commands commands;
    const CSkelmarApp& app = commands.App();

    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // Editors on some systems begin a UTF-8 file with a byte order mark.
        if (lineNumber == 1 && line.compare(0, 3, "\xef\xbb\xbf") == 0) {
            line.erase(0, 3);
        }
        // getline removes only the '\n', so a CRLF file leaves a '\r' here. It has to go before
        // the split, as "char" and "type" would otherwise take it as input.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::string_view view(line);
        const size_t start = view.find_first_not_of(" \t");
        if (start == std::string_view::npos) {
            continue;
        }
        if (view[start] == '#') {
            // Comments go to `out` in the text style only; in the JSON style they would break up
            // the run of one JSON object a line.
            if (style == DumpStyle::kText) {
                std::string_view comment = view.substr(start + 1);
                if (!comment.empty() && comment.front() == ' ') {
                    comment.remove_prefix(1);
                }
                out << comment << '\n';
            }
            continue;
        }
        const std::string_view rest = view.substr(start);
        // Only a blank ends the command. A tab after it stays part of the command word, which then
        // matches nothing and is refused.
        const size_t space = rest.find(' ');
        const std::string_view command = rest.substr(0, space);
        // The argument is everything after the one separating blank, so that
        // "char  " means a blank and "type 1 + 2" types the blanks too.
        const std::string_view arg =
            space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
        // Trailing blanks are dropped for commands that take a name or number. Leading ones stay,
        // so "tab  Wind" with two blanks looks up " Wind" and fails.
        std::string_view word = arg;
        while (!word.empty() && (word.back() == ' ' || word.back() == '\t')) {
            word.remove_suffix(1);
        }

        // Fetched again for each line, because an earlier "tab" may have changed the shown page.
        const pagekit::Page* page = app.Sheet().GetActivePage();
        bool ok = true;
        std::string why;
        if (command == "dump" && arg.find_first_not_of(" \t") == std::string_view::npos) {
            // DescribeState ends its own lines, while the JSON text needs the newline added.
            out << (style == DumpStyle::kText ? DescribeState(app) : DumpState(app) + '\n');
        } else if (command == "click" && !word.empty()) {
            const ControlTemplate* control = FindNamedControl(*page, word);
            ok = control != nullptr;
            if (ok) {
                commands.Click(control->id);
            } else {
                why = WhyNoControl(*page, word);
            }
        } else if (command == "key" && !word.empty()) {
            const auto code = ParseVirtualKey(word);
            ok = code.has_value();
            if (ok) {
                commands.KeyDown(*code);
            }
        } else if (command == "char" && (arg.size() == 1 || word.size() == 1)) {
            const char c = arg.size() == 1 ? arg.front() : word.front();
            // Without the cast a byte from 0x80 up would be passed as a negative number where char
            // is signed.
            commands.Char(static_cast<unsigned char>(c));
        } else if (command == "type" && !arg.empty()) {
            // Sent byte by byte, so a character of several UTF-8 bytes arrives as several Char
            // calls.
            for (const char c : arg) {
                commands.Char(static_cast<unsigned char>(c));
            }
        } else if (command == "tab" && !word.empty()) {
            const auto tab = TabFromName(word);
            ok = tab.has_value();
            if (ok) {
                commands.ShowTab(*tab);
            }
        } else {
            // Unknown commands end here, and so do known ones whose argument is missing or has the
            // wrong form, such as "dump x" or a bare "click".
            ok = false;
        }
        if (!ok) {
            // Shows the whole line, without its byte order mark and '\r'. Only a failed "click"
            // adds a reason in brackets.
            err << "skelmar-script: line " << lineNumber << ": cannot read: " << Printable(line);
            if (!why.empty()) {
                err << " (" << why << ')';
            }
            err << '\n';
            // What earlier lines wrote is pushed out before the run stops, so dumps made up to the
            // bad line are kept.
            out.flush();
            return 2;
        }
    }
    out.flush();
    // getline ends the loop both at the end of input and on a read error; bad() tells the second
    // apart, so a session cut short does not count as complete.
    if (in.bad()) {
        err << "skelmar-script: reading the session failed after line " << lineNumber << '\n';
        return 2;
    }
    return 0;
}

}  // namespace skelmar
