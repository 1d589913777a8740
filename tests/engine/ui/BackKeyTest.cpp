/*
 * Checks that a press of the back key asks the registered closers newest first and stops at the
 * first that returns true, so one press closes one menu.
 */
#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/ui/BackKey.h"

TEST(BackKey, LatestOpenMenuClosesFirstAndAKeyNobodyUsesIsLeftForPausing) {
    engine::Context context;
    std::vector<std::string> closed;
    bool settingsOpen = true, bagOpen = true;
    auto& back = engine::BackKey::Get();
    // A closed menu fails at the && and returns false, which passes the press on to the next
    // closer.
    back.Add([&] { return settingsOpen && (closed.push_back("settings"), settingsOpen = false, true); });
    const int bag = back.Add([&] { return bagOpen && (closed.push_back("bag"), bagOpen = false, true); });
    EXPECT_TRUE(back.Press());
    EXPECT_TRUE(back.Press());
    EXPECT_FALSE(back.Press()) << "nothing open: the game pauses";
    EXPECT_EQ(closed, (std::vector<std::string>{"bag", "settings"}));
    back.Remove(bag);
    bagOpen = settingsOpen = true;
    EXPECT_TRUE(back.Press());
    EXPECT_EQ(closed.back(), "settings");
    EXPECT_TRUE(bagOpen) << "a removed closer is not asked";
}
