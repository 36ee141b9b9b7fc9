// The window's translations, built into the Windows program from the same
// .ts files as the Linux window's (tools/ts2cpp.py makes the table).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace skelmar::win32 {

struct TranslatedText {
    std::string_view context;  // "Caption", "Name", "Tooltip", "About"
    std::string_view source;   // the English text
    std::string_view text;
};

struct Translation {
    std::string_view language;  // as in the file names: "de", "pt_BR"
    bool rightToLeft;
    std::span<const TranslatedText> texts;  // sorted by context, then source
};

// Every translation built in.
std::span<const Translation> Translations();

// The translation for the user's display languages (most wanted first), by
// the core's choice; nullptr for English.
const Translation* ChooseTranslation(const std::vector<std::string>& languages);

// `english` of `context` in `translation`, or `english` itself where it has
// none (or for English, a null translation).
std::string_view Translate(const Translation* translation, std::string_view context,
                           std::string_view english);

}  // namespace skelmar::win32
