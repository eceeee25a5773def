/*
 * Logs in, opens the backpack window, and checks that the four sample gifts are listed and that
 * the wild posy's tip has one function line, which offers to give it.
 */
#include "economy/backpack/api/Windows.h"
#include "tests/social/city_walk/CityWalkTest.h"

namespace game::city_walk {
namespace {

using GiftsInBagTest = CityWalkTest;

TEST_F(GiftsInBagTest, TheSampleGiftsAreInTheBagWithTheirSecondLine) {
    EnterGame();
    Open(backpack::BackPackUIName);
    const std::vector<std::string> listed = TextsOf("BackPackUI/nameText");
    for (const char* gift : {"Wild posy", "Silk ribbon", "Book of tales", "Music box"})
        EXPECT_THAT(listed, testing::Contains(gift));
    // The name's place in the list serves as the cell's index.
    const auto posy = std::find(listed.begin(), listed.end(), "Wild posy") - listed.begin();
    Tap(Format("BackPackUI/item{0}/ItemGrid", posy));
    Screenshot("GiftTip");
    EXPECT_THAT(TextsOf("funcMsg"), testing::ElementsAre(testing::HasSubstr("Give")));
}

} // namespace
} // namespace game::city_walk
