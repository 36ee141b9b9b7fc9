// The Windows program's translations: the table tools/ts2cpp.py makes of the
// .ts files, looked up as the program looks its texts up, and the language
// chosen for the user's Windows display languages.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "win32/translations.h"

namespace skelmar::win32 {
namespace {

const Translation* Find(std::string_view language) {
    for (const Translation& translation : Translations()) {
        if (translation.language == language) {
            return &translation;
        }
    }
    return nullptr;
}

TEST(Translations, EveryLanguageOfTheTsFilesWithItsDirection) {
    std::vector<std::string> languages;
    for (const Translation& translation : Translations()) {
        languages.emplace_back(translation.language);
        EXPECT_EQ(translation.rightToLeft, translation.language == "ar") << translation.language;
        EXPECT_FALSE(translation.texts.empty()) << translation.language;
    }
    EXPECT_EQ(languages, (std::vector<std::string>{"ar", "de", "es", "fr", "pt_BR"}));
}

// Every text of the table is found by its own context and source: the
// binary search holds for the table's order, non-ASCII sources included.
TEST(Translations, EveryTextIsFoundByItsContextAndSource) {
    for (const Translation& translation : Translations()) {
        for (const TranslatedText& text : translation.texts) {
            EXPECT_EQ(Translate(&translation, text.context, text.source), text.text)
                << translation.language << " " << text.context << " " << text.source;
        }
    }
}

TEST(Translations, LookUps) {
    struct Case {
        const char* language;  // nullptr: English
        const char* context;
        const char* english;
        const char* shown;
    };
    const Case cases[] = {
        {"de", "Caption", "Temperature", "Temperatur"},
        {"de", "Caption", "Store", "Speichern"},
        {"fr", "Caption", "Temperature", "Température"},
        {"de", "Caption", "+/-", "+/-"},                  // no translation: as it is
        {"de", "Tooltip", "Temperature", "Temperature"},  // another context's text
        {nullptr, "Caption", "Temperature", "Temperature"},
    };
    for (const Case& c : cases) {
        const Translation* translation = c.language != nullptr ? Find(c.language) : nullptr;
        EXPECT_EQ(Translate(translation, c.context, c.english), c.shown)
            << (c.language != nullptr ? c.language : "en") << " " << c.english;
    }
}

// The table holds what the .ts file says, byte for byte: the Arabic tab label
// read from the file itself.
TEST(Translations, TheTextsOfTheTsFile) {
    std::ifstream file(SKELMAR_SOURCE_DIR "/translations/skelmar_ar.ts");
    std::stringstream content;
    content << file.rdbuf();
    const std::regex about("<source>About</source>\\s*<translation>([^<]+)</translation>");
    std::smatch match;
    const std::string text = content.str();
    ASSERT_TRUE(std::regex_search(text, match, about));
    EXPECT_EQ(Translate(Find("ar"), "Caption", "About"), match[1].str());
}

TEST(Translations, ChosenForTheUsersDisplayLanguages) {
    struct Case {
        std::vector<std::string> wanted;
        const char* chosen;  // nullptr: English
    };
    const Case cases[] = {
        {{"de-AT", "en-US"}, "de"}, {{"pt-BR"}, "pt_BR"},
        {{"ar-EG"}, "ar"},          {{"en-GB", "de-DE"}, nullptr},  // English comes first
        {{"ja-JP", "fr-CA"}, "fr"}, {{}, nullptr},
    };
    for (const Case& c : cases) {
        const Translation* chosen = ChooseTranslation(c.wanted);
        if (c.chosen == nullptr) {
            EXPECT_EQ(chosen, nullptr);
        } else {
            ASSERT_NE(chosen, nullptr) << c.chosen;
            EXPECT_EQ(chosen->language, c.chosen);
        }
    }
}

}  // namespace
}  // namespace skelmar::win32
