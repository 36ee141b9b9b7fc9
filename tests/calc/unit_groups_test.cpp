// A radio group is written twice: in the page templates, as the buttons from
// one group start to the next, and in the unit groups, as the identifiers
// firstId..lastId that a unit change converts between. Both must name the same
// buttons, or a click checks one group while the page converts in another.
#include "calc/units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "res/resource.h"
#include "res/templates.h"

namespace skelmar {
namespace {

struct PageGroups {
    int pageId;
    std::vector<const UnitGroup*> groups;  // in the page's template order
};

const std::vector<PageGroups>& Pages() {
    static const std::vector<PageGroups> kPages = {
        {IDD_TEMPERATURE, {&kTemperatureUnits}},
        {IDD_WIND, {&kSpeedUnits, &kTemperatureUnits}},
        {IDD_PRESSURE, {&kPressureUnits, &kAltitudeUnits}},
        {IDD_PRECIPITATION, {&kPrecipitationUnits}},
        {IDD_ABOUT, {}},
        {IDD_BASE, {}},
    };
    return kPages;
}

// The radio groups of a template, each as its buttons' identifiers in
// ascending order; a radio before any group start makes a group of its own.
std::vector<std::vector<int>> TemplateGroups(const PageTemplate& page) {
    std::vector<std::vector<int>> groups;
    bool open = false;
    for (const ControlTemplate& c : page.controls) {
        if (c.groupStart) {
            open = false;
        }
        if (c.kind != ControlKind::AutoRadioButton) {
            continue;
        }
        if (!open) {
            groups.emplace_back();
            open = true;
        }
        groups.back().push_back(c.id);
    }
    for (std::vector<int>& group : groups) {
        std::sort(group.begin(), group.end());
    }
    return groups;
}

std::vector<int> Range(const UnitGroup& group) {
    std::vector<int> ids;
    for (int id = group.firstId; id <= group.lastId; ++id) {
        ids.push_back(id);
    }
    return ids;
}

TEST(UnitGroupsTest, EveryPagesTemplateGroupsAreItsUnitGroupsRanges) {
    // Every template is listed, so a page with new radios cannot be missed.
    ASSERT_EQ(AllPageTemplates().size(), Pages().size());
    for (const PageGroups& page : Pages()) {
        const PageTemplate* tmpl = FindPageTemplate(page.pageId);
        ASSERT_NE(tmpl, nullptr) << page.pageId;
        SCOPED_TRACE(std::string(tmpl->caption));
        std::vector<std::vector<int>> expected;
        for (const UnitGroup* group : page.groups) {
            expected.push_back(Range(*group));
        }
        EXPECT_EQ(TemplateGroups(*tmpl), expected);
    }
}

// One unit per button, each code once, and a conversion for every pair of
// different units.
TEST(UnitGroupsTest, EachGroupHasOneCodePerButtonAndAFullMatrix) {
    for (const UnitGroup* group : {&kTemperatureUnits, &kSpeedUnits, &kPressureUnits,
                                   &kAltitudeUnits, &kPrecipitationUnits}) {
        SCOPED_TRACE(group->name);
        const int buttons = group->lastId - group->firstId + 1;
        EXPECT_EQ(group->unitCount, buttons);
        ASSERT_EQ(static_cast<int>(group->buttonCodes.size()), group->unitCount);
        std::vector<int> codes(group->buttonCodes.begin(), group->buttonCodes.end());
        std::sort(codes.begin(), codes.end());
        std::vector<int> all(static_cast<size_t>(group->unitCount));
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(codes, all);
        ASSERT_EQ(group->conversions.size(), static_cast<size_t>(buttons * buttons));
        for (int from = 0; from < buttons; ++from) {
            for (int to = 0; to < buttons; ++to) {
                EXPECT_EQ(group->conversions[static_cast<size_t>(from * buttons + to)] == nullptr,
                          from == to)
                    << from << " to " << to;
            }
        }
        EXPECT_TRUE(group->canonical == UnitGroup::kNoCanonical || group->IsCode(group->canonical));
    }
}

}  // namespace
}  // namespace skelmar
