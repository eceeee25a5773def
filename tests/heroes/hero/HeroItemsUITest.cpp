/*
 * Drives the backpack window through its widgets: the bag is opened, an item is picked by its
 * displayed name, and the tip that the tap brings up is compared with the item's texts. OpenBag
 * has to run before TapItem, which looks names up among the labels on screen at that moment.
 */
#include "base/Format.h"
#include "economy/backpack/api/Windows.h"
#include "tests/heroes/hero/HeroTest.h"

namespace game::hero {
namespace {

/// The stand-in's starting bag, with its exp cards and fragments.
class HeroItemsUITest : public GameTest {
protected:
    void OpenBag() {
        EnterGame();
        Open(backpack::BackPackUIName, New<backpack::BackPackWindowData>());
    }

    /// Taps the cell that shows the item of that name.
    void TapItem(const std::string& name) {
        const std::vector<std::string> listed = TextsOf("BackPackUI/nameText");
        const auto at = std::ranges::find(listed, name);
        ASSERT_NE(at, listed.end()) << name;
        // The name's place among the labels is also the cell's number, counted from 0: a name
        // found third taps item2.
        Tap(Format("BackPackUI/item{0}/ItemGrid", at - listed.begin()));
    }
};

TEST_F(HeroItemsUITest, ExpCardsAndFragmentsAreItemsWithTheirTexts) {
    OpenBag();
    const std::vector<std::string> listed = TextsOf("BackPackUI/nameText");
    for (const char* name : {"Novice Journal", "Field Manual", "Veteran Memoir", "Legend Codex", "Brann Fragment",
                             "Wren Fragment", "Star Stone"})
        EXPECT_NE(std::ranges::find(listed, name), listed.end()) << name;
    Screenshot("BackPackUI");

    TapItem("Field Manual");
    // The tip joins its words with no-break spaces, U+00A0, so an expected text typed with plain
    // spaces would not match.
    EXPECT_EQ(TextOf("ItemGridTip/msg"), "Marked\u00A0up\u00A0by\u00A0a\u00A0patient\u00A0drillmaster.");
    EXPECT_EQ(TextOf("ItemGridTip/funcMsg"), "*Gives\u00A0a\u00A0hero\u00A0500\u00A0experience.*")
        << "on a line of its own";
    Screenshot("ExpCardTip");
    PressBack();
    StepSeconds(1);

    // The divine draw lists itself as a source of every fragment.
    TapItem("Wren Fragment");
    EXPECT_EQ(TextOf("ItemGridTip/msg"), "A\u00A0sliver\u00A0of\u00A0the\u00A0legend\u00A0of\u00A0Wren.");
    Tap("GetSourceBtn");
    StepSeconds(1);
    EXPECT_THAT(TextsOf("ItemGridTip/downTrans"), testing::Contains("Divination"));
    Screenshot("FragmentTip");
}

} // namespace
} // namespace game::hero
