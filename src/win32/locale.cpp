#include "win32/locale.h"

#include "win32/text.h"

#include <windows.h>

#include <utility>

namespace skelmar::win32 {

namespace {

std::wstring LocaleText(LCTYPE what) {
    wchar_t text[LOCALE_NAME_MAX_LENGTH] = {};
    const int length =
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, what, text, LOCALE_NAME_MAX_LENGTH);
    return length > 1 ? std::wstring(text, static_cast<size_t>(length - 1)) : std::wstring();
}

}  // namespace

NumberSymbols UserNumberSymbols() {
    NumberSymbols symbols;
    symbols.decimal = Utf8(LocaleText(LOCALE_SDECIMAL));
    symbols.group = Utf8(LocaleText(LOCALE_STHOUSAND));
    symbols.minus = Utf8(LocaleText(LOCALE_SNEGATIVESIGN));
    // Windows leaves the plus sign empty where it is the plain one.
    if (std::string plus = Utf8(LocaleText(LOCALE_SPOSITIVESIGN)); !plus.empty()) {
        symbols.plus = std::move(plus);
    }
    // Windows gives the groups from the decimal separator leftwards, as
    // "3;0" (thousands) or "3;2;0" (lakh and crore).
    const std::wstring grouping = LocaleText(LOCALE_SGROUPING);
    if (!grouping.empty() && grouping[0] >= L'1' && grouping[0] <= L'9') {
        symbols.primaryGroup = grouping[0] - L'0';
        symbols.secondaryGroup = symbols.primaryGroup;
        if (grouping.size() >= 3 && grouping[1] == L';' && grouping[2] >= L'1' &&
            grouping[2] <= L'9') {
            symbols.secondaryGroup = grouping[2] - L'0';
        }
    }
    // The locale's own ten digits, zero first.
    const std::wstring digits = LocaleText(LOCALE_SNATIVEDIGITS);
    if (!digits.empty()) {
        symbols.zero = Utf8(digits.substr(0, 1));
    }
    return symbols;
}

std::vector<std::string> UserLanguages() {
    ULONG count = 0;
    ULONG size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) {
        return {};
    }
    std::wstring names(size, L'\0');
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) {
        return {};
    }
    // One name after another, each ended by a null, the list by a second.
    std::vector<std::string> languages;
    for (size_t start = 0; start < names.size() && names[start] != L'\0';) {
        const size_t end = names.find(L'\0', start);
        languages.push_back(Utf8(std::wstring_view(names).substr(start, end - start)));
        start = end + 1;
    }
    return languages;
}

}  // namespace skelmar::win32
