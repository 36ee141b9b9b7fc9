// What a screen reader is told after a command, composed here so that the
// window and the page speak the same words. The texts are English; the front
// end gives the lookup of its translations ("Spoken" context), and each text
// is looked up whole, so that a language orders its words as it needs.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "calc/basepage.h"

namespace skelmar {

// The translation context of the spoken texts.
inline constexpr char kSpokenContext[] = "Spoken";

// The text of `english` (one of SpokenTexts()) in the user's language.
using SpokenLookup = std::function<std::string(std::string_view english)>;

// A number as the display shows it, to be spoken: the text itself for a
// finite number, the words for an infinity or NaN ("minus infinity").
std::string SpokenNumber(std::string_view shown, const SpokenLookup& lookup);

// What is said after command `id` ran on `page`, where `displayWritten` tells
// whether the command wrote the display:
// - Calculate: the quantity, the value and its unit ("Heat index 91.0977
//   degrees Fahrenheit");
// - Store and Recall: the quantity stored or recalled, with value and unit;
// - a unit button: the unit, then the value converted into it, if any;
// - any other command that wrote the display: the value alone;
// - else nothing (an empty text).
std::string Announcement(const CSkelmarBasePropertyPage& page, int id, bool displayWritten,
                         const SpokenLookup& lookup);

// What is said as tab `index` (from 0) of `count` is shown, where the focus
// is not on the tab itself: its name (`label`, as shown) and its place
// ("Wind tab, 2 of 5").
std::string TabAnnouncement(std::string_view label, int index, int count,
                            const SpokenLookup& lookup);

// Every English text these functions may look up.
std::span<const std::string_view> SpokenTexts();

}  // namespace skelmar
