/*
 * Compares language tags in one normal form, lowercase subtags joined by "-", and tries each
 * wanted tag from its most exact form to its bare language. The result is taken from the caller's
 * own list, so its spelling is kept.
 */
#include "app/language_choice.h"

#include <string_view>

namespace skelmar {

namespace {

// A tag's subtags, lowercase: "de_AT.UTF-8" as {"de", "at"}.
std::vector<std::string> Subtags(std::string_view tag) {
    // Without a '.' or '@' the find gives npos, and substr keeps the whole tag.
    tag = tag.substr(0, tag.find_first_of(".@"));
    // Starts with one empty subtag, so front() and back() are valid even for an empty tag.
    std::vector<std::string> subtags(1);
    for (const char ch : tag) {
        if (ch == '-' || ch == '_') {
            subtags.emplace_back();
        } else {
            subtags.back() += ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
        }
    }
    return subtags;
}

std::string Joined(const std::vector<std::string>& subtags) {
    std::string joined;
    for (const std::string& subtag : subtags) {
        joined += joined.empty() ? "" : "-";
        joined += subtag;
    }
    return joined;
}

}  // namespace

std::string ChooseLanguage(const std::vector<std::string>& wanted,
                           const std::vector<std::string>& available) {
    std::vector<std::string> names;
    names.reserve(available.size());
    for (const std::string& name : available) {
        // Keeps the order of `available`, so that index k means the same entry in both lists.
        names.push_back(Joined(Subtags(name)));
    }
    for (const std::string& tag : wanted) {
        const std::vector<std::string> subtags = Subtags(tag);
        const std::string& language = subtags.front();
        if (language.empty()) {
            continue;
        }
        // English ends the search even if a later wish has a translation: "en", "de" gives an
        // empty text.
        if (language == "en" || language == "c" || language == "posix") {
            return {};
        }
        // "de-Latn-CH" yields "de-latn-ch", "de-ch" and "de", in that order.
        std::vector<std::string> candidates{Joined(subtags)};
        // A script subtag is four letters, a region two letters or three digits.
        if (subtags.size() >= 3 && subtags[1].size() == 4) {
            candidates.push_back(language + "-" + subtags[2]);
        }
        candidates.push_back(language);
        // Candidates form the outer loop, so an exact match wins over the bare language wherever
        // the two stand in `available`.
        for (const std::string& candidate : candidates) {
            for (std::size_t k = 0; k < names.size(); ++k) {
                if (names[k] == candidate) {
                    return available[k];
                }
            }
        }
    }
    return {};
}

}  // namespace skelmar
