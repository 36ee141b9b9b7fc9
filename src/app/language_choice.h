// Which translation the program is shown in, the same for every front end:
// the window passes the languages Qt reads from the user's locale, the page
// those of its browser (navigator.languages).
#pragma once

#include <string>
#include <vector>

namespace skelmar {

// The translation for a user who wants `wanted` (language tags, most wanted
// first: "de-AT", "pt-BR", "de_AT.UTF-8"), out of `available` (as each front
// end names its translations: "pt_BR", "pt-BR"): the first wanted language
// with a translation of its own tag, of its language and region without a
// script ("de-Latn-CH" finds "de-CH"), or of its language alone ("de-AT"
// finds "de"; "pt-PT" does not find "pt_BR"). Case, "-" and "_" do not
// count. English ("en", "en-US"), the program's own language, ends the
// search, as do "C" and "POSIX". Returns the entry of `available` as written
// there, or an empty text for English.
std::string ChooseLanguage(const std::vector<std::string>& wanted,
                           const std::vector<std::string>& available);

}  // namespace skelmar
