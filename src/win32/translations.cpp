/*
 * Picks one of the built-in translations for the user's languages and looks single texts up in it
 * by binary search. A null translation stands for English in both steps: the choice returns null
 * when no table has the chosen language, and the lookup then hands back the English text it was
 * given.
 */
#include "win32/translations.h"

#include "app/language_choice.h"

#include <algorithm>

namespace skelmar::win32 {

const Translation* ChooseTranslation(const std::vector<std::string>& languages) {
    std::vector<std::string> available;
    for (const Translation& translation : Translations()) {
        available.emplace_back(translation.language);
    }
    const std::string chosen = ChooseLanguage(languages, available);
    for (const Translation& translation : Translations()) {
        if (translation.language == chosen) {
            return &translation;
        }
    }
    return nullptr;
}

std::string_view Translate(const Translation* translation, std::string_view context,
                           std::string_view english) {
    if (translation == nullptr) {
        return english;
    }
    const auto key = [](const TranslatedText& entry) {
        return std::pair(entry.context, entry.source);
    };
    const auto wanted = std::pair(context, english);
    // The search needs the table sorted by context, then source; out of order, entries would be
    // missed and shown in English.
    const auto found = std::lower_bound(
        translation->texts.begin(), translation->texts.end(), wanted,
        [&key](const TranslatedText& entry, const auto& value) { return key(entry) < value; });
    // lower_bound may stop at the end or at a later text, so both are ruled out before the entry
    // is used.
    return found != translation->texts.end() && key(*found) == wanted ? found->text : english;
}

}  // namespace skelmar::win32
