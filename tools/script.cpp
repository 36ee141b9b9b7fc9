#include "tools/script.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "calc/calcstate.h"
#include "pagekit/keynames.h"
#include "pagekit/messages.h"
#include "res/resource.h"

namespace skelmar {

namespace {

// The control of the shown page that `text` names, by name or number.
const ControlTemplate* FindNamedControl(const pagekit::Page& page, std::string_view text) {
    const PageTemplate& tpl = page.Template();
    if (const auto n = pagekit::ParseDecimal(text)) {
        return *n > 0 ? FindControl(tpl, static_cast<int>(*n)) : nullptr;
    }
    for (const ControlTemplate& control : tpl.controls) {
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
        if (tpl == nullptr || tpl->id == page.Template().id) {
            continue;
        }
        const auto number = pagekit::ParseDecimal(word);
        for (const ControlTemplate& control : tpl->controls) {
            if (control.id != IDC_STATIC &&
                (number ? static_cast<unsigned>(control.id) == *number : control.name == word)) {
                tabs.push_back(tpl->caption);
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
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return lead >= 0x20 && lead != 0x7f ? 1 : 0;
    }
    std::size_t length = 0;
    std::uint32_t code = 0;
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
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0u) != 0x80) {
            return 0;
        }
        code = code << 6 | (byte(i) & 0x3fu);
    }
    const std::uint32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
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
            line.remove_prefix(1);
        }
    }
    return shown;
}

void AppendNumber(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "\"nan\"";
    } else if (std::isinf(value)) {
        out += value > 0 ? "\"inf\"" : "\"-inf\"";
    } else {
        out += FormatExact(value);
    }
}

void AppendString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
                    out += buffer;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void AppendLines(std::string& out, const pagekit::ListBox* box) {
    if (box == nullptr) {
        out += "null";
        return;
    }
    out += '[';
    for (int i = 0; i < box->GetCount(); ++i) {
        if (i > 0) {
            out += ", ";
        }
        AppendString(out, box->GetText(i));
    }
    out += ']';
}

void AppendField(std::string& out, std::string_view key, double value, bool last = false) {
    AppendString(out, key);
    out += ": ";
    AppendNumber(out, value);
    if (!last) {
        out += ", ";
    }
}

}  // namespace

std::string DumpState(const CSkelmarApp& app) {
    const pagekit::Sheet& sheet = app.Sheet();
    const pagekit::Page* page = sheet.GetActivePage();
    const CSkelmarBasePropertyPage* calc = app.ActiveCalculatorPage();

    std::string out = "{\"page\": ";
    AppendString(out, page != nullptr ? page->Caption() : std::string_view());
    out += ", \"display\": ";
    AppendLines(out, calc != nullptr ? &calc->Display() : nullptr);
    out += ", \"tape\": ";
    AppendLines(out, calc != nullptr ? &calc->Tape() : nullptr);
    out += ", ";
    AppendField(out, "value", g_value);
    AppendField(out, "last", g_lastResult);
    AppendField(out, "memory", g_memory);
    AppendField(out, "entering", g_entering);
    AppendField(out, "pending", g_pending);
    out += "\"units\": {";
    AppendField(out, "Temperature", app.Temperature().Units());
    AppendField(out, "Wind.speed", app.Wind().SpeedUnits());
    AppendField(out, "Wind.temperature", app.Wind().TempUnits());
    AppendField(out, "Pressure.pressure", app.Pressure().PressureUnits());
    AppendField(out, "Pressure.altitude", app.Pressure().AltitudeUnits());
    AppendField(out, "Precipitation", app.Precipitation().Units(), true);
    out += "}, \"stored\": {\"Temperature\": {";
    const CTemperatureCalc& t = app.Temperature().Record();
    AppendField(out, "temperature", t.m_temperature);
    AppendField(out, "dewPoint", t.m_dewPoint);
    AppendField(out, "humidity", t.m_humidity, true);
    out += "}, \"Wind\": {";
    const CWindCalc& w = app.Wind().Record();
    AppendField(out, "windSpeed", w.m_windSpeed);
    AppendField(out, "temperature", w.m_temperature, true);
    out += "}, \"Pressure\": {";
    const CPressureCalc& p = app.Pressure().Record();
    AppendField(out, "seaLevel", p.m_seaLevel);
    AppendField(out, "observed", p.m_observed);
    AppendField(out, "altitude", p.m_altitude, true);
    out += "}}, \"checked\": [";
    if (page != nullptr) {
        bool first = true;
        for (const int id : page->CheckedRadioButtons()) {
            if (!first) {
                out += ", ";
            }
            first = false;
            out += std::to_string(id);
        }
    }
    out += "]}";
    return out;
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
    return text.empty() ? "empty" : text;
}

}  // namespace

std::string DescribeState(const CSkelmarApp& app) {
    const pagekit::Page* page = app.Sheet().GetActivePage();
    const CSkelmarBasePropertyPage* calc = app.ActiveCalculatorPage();
    std::string text = "    ";
    text += page != nullptr ? page->Caption() : std::string_view();
    if (calc == nullptr) {
        return text + " tab: no display, no tape\n";
    }
    text += " tab, display: " + JoinLines(calc->Display()) + "\n";
    text += "    tape, newest first: " + JoinLines(calc->Tape()) + "\n";
    return text;
}

int RunScript(std::istream& in, std::ostream& out, std::ostream& err, DumpStyle style) {
    CSkelmarApp app;
    app.Start();

    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // Editors on some systems begin a UTF-8 file with a byte order mark.
        if (lineNumber == 1 && line.compare(0, 3, "\xef\xbb\xbf") == 0) {
            line.erase(0, 3);
        }
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::string_view view(line);
        const size_t start = view.find_first_not_of(" \t");
        if (start == std::string_view::npos) {
            continue;
        }
        if (view[start] == '#') {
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
        const size_t space = rest.find(' ');
        const std::string_view command = rest.substr(0, space);
        // The argument is everything after the one separating blank, so that
        // "char  " means a blank and "type 1 + 2" types the blanks too.
        const std::string_view arg =
            space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
        std::string_view word = arg;
        while (!word.empty() && (word.back() == ' ' || word.back() == '\t')) {
            word.remove_suffix(1);
        }

        pagekit::Page* page = app.Sheet().GetActivePage();
        bool ok = true;
        std::string why;
        if (command == "dump" && arg.find_first_not_of(" \t") == std::string_view::npos) {
            out << (style == DumpStyle::kText ? DescribeState(app) : DumpState(app) + '\n');
        } else if (command == "click" && !word.empty()) {
            const ControlTemplate* control = FindNamedControl(*page, word);
            ok = control != nullptr;
            if (ok) {
                page->Click(control->id);
            } else {
                why = WhyNoControl(*page, word);
            }
        } else if (command == "key" && !word.empty()) {
            const auto code = pagekit::ParseVirtualKey(word);
            ok = code.has_value();
            if (ok) {
                page->PreTranslateMessage({pagekit::WM_KEYDOWN, *code});
            }
        } else if (command == "char" && (arg.size() == 1 || word.size() == 1)) {
            const char c = arg.size() == 1 ? arg.front() : word.front();
            page->PreTranslateMessage({pagekit::WM_CHAR, static_cast<unsigned char>(c)});
        } else if (command == "type" && !arg.empty()) {
            for (const char c : arg) {
                app.Sheet().GetActivePage()->PreTranslateMessage(
                    {pagekit::WM_CHAR, static_cast<unsigned char>(c)});
            }
        } else if (command == "tab" && !word.empty()) {
            const auto tab = TabFromName(word);
            ok = tab.has_value();
            if (ok) {
                app.Sheet().SetActivePage(*tab);
            }
        } else {
            ok = false;
        }
        if (!ok) {
            err << "skelmar-script: line " << lineNumber << ": cannot read: " << Printable(line);
            if (!why.empty()) {
                err << " (" << why << ')';
            }
            err << '\n';
            out.flush();
            return 2;
        }
    }
    out.flush();
    if (in.bad()) {
        err << "skelmar-script: reading the session failed after line " << lineNumber << '\n';
        return 2;
    }
    return 0;
}

}  // namespace skelmar
