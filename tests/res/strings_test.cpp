/*
 * Checks that LoadString gives the two known texts exactly and an empty string for six other
 * numbers, page and control identifiers among them.
 */
#include "res/strings.h"

#include <gtest/gtest.h>

#include "res/resource.h"

namespace skelmar {
namespace {

TEST(StringTable, HoldsTheAboutEntryAndTheSheetCaption) {
    EXPECT_EQ(LoadString(IDS_ABOUTBOX), "&About Skelmar...");
    EXPECT_EQ(LoadString(IDS_CAPTION), "Skelmar");
    for (int unknown : {0, -1, 100, 103, IDD_ABOUT, IDC_DIGIT0}) {
        EXPECT_TRUE(LoadString(unknown).empty()) << unknown;
    }
}

}  // namespace
}  // namespace skelmar
