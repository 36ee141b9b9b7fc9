// The translation the user's languages choose, the same for the window
// (languages as Qt reads them from the locale, translations named as their
// files) and the page (navigator.languages, translations by BCP 47 tag).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/language_choice.h"

namespace skelmar {
namespace {

struct Case {
    std::vector<std::string> wanted;
    std::string chosen;  // empty: English
};

const std::vector<std::string> kWindow = {"ar", "de", "es", "fr", "pt_BR"};
const std::vector<std::string> kPage = {"ar", "de", "es", "fr", "pt-BR"};

std::string Shown(const std::vector<std::string>& wanted) {
    std::string shown;
    for (const std::string& tag : wanted) {
        shown += (shown.empty() ? "" : ",") + tag;
    }
    return "[" + shown + "]";
}

TEST(ChooseLanguage, TheFirstWantedLanguageWithATranslation) {
    const Case window[] = {
        {{"de-DE", "de"}, "de"},
        {{"de_AT"}, "de"},
        {{"de-Latn-AT", "de-AT"}, "de"},
        {{"de-Latn-CH", "de-CH"}, "de"},
        {{"de_AT.UTF-8"}, "de"},
        {{"FR-ca"}, "fr"},
        {{"pt-BR"}, "pt_BR"},
        {{"pt-Latn-BR", "pt-BR", "pt"}, "pt_BR"},
        {{"pt_PT"}, ""},
        {{"pt-PT", "pt"}, ""},
        {{"pt"}, ""},
        {{"pt", "de"}, "de"},
        {{"it-IT", "es-MX"}, "es"},
        {{"en-US", "de"}, ""},
        {{"en"}, ""},
        {{"C", "de"}, ""},
        {{"POSIX"}, ""},
        {{"ar-EG"}, "ar"},
        {{"", "fr"}, "fr"},
        {{}, ""},
    };
    for (const Case& c : window) {
        EXPECT_EQ(ChooseLanguage(c.wanted, kWindow), c.chosen) << Shown(c.wanted);
    }
    // The page names Brazilian Portuguese by its tag; the choice is the same.
    const Case page[] = {
        {{"pt-BR"}, "pt-BR"},
        {{"pt_br"}, "pt-BR"},
        {{"pt-PT", "pt"}, ""},
        {{"de-AT"}, "de"},
    };
    for (const Case& c : page) {
        EXPECT_EQ(ChooseLanguage(c.wanted, kPage), c.chosen) << Shown(c.wanted);
    }
}

}  // namespace
}  // namespace skelmar
