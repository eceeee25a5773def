/*
 * Checks a single tab button of the growth window apart from the window itself: the caption and UI
 * name it takes from its type and state, the click action it keeps, and the tab it opens. The
 * button is built in code under a holder. Init must come first, as it sets the type that OpenMenu
 * and Select work with; Select then creates the tab under the root it is given, shows it or hides
 * it.
 */
#include "tests/heroes/grow_up/GrowUpTest.h"

#include "engine/canvas/text/Label.h"
#include "heroes/grow_up/ui/MenuItem.h"
#include "heroes/grow_up/ui/tabs/overview/ZonglanDetail.h"

namespace game::grow_up {
namespace {

using hero::HeroGrowUpMenuType;
using testing::ElementsAre;

/// A button made in code: its two captions, no pictures.
Ref<MenuItem> MakeItem(const Ref<UIItemWidget>& holder) {
    const Ref<Node> node = Node::Create("MenuItem", holder->node());
    const Ref<MenuItem> item = node->Add<MenuItem>();
    item->MenuSelectText = Node::Create("on", node)->Add<Label>();
    item->MenuUnSelectText = Node::Create("off", node)->Add<Label>();
    return item;
}

TEST_F(GrowUpTest, AMenuItemNamesItsTabAndOpensItUnderTheRootItIsGiven) {
    EnterGame();
    const Ref<MenuItem> item = MakeItem(Holder());
    List<HeroGrowUpMenuType> clicked;
    // For a hero not owned, ShuXing is named shuxing; the other test has the same type as shengji
    // in the GrowUp state.
    item->Init(
        HeroGrowUpInfoState::NotOwn, HeroGrowUpMenuType::ShuXing, [&](HeroGrowUpMenuType type) { clicked.Add(type); },
        false);
    EXPECT_EQ(item->MenuSelectText->text(), "Attributes") << "854 for a hero not owned";
    EXPECT_EQ(item->GetUIName(), "shuxing");
    // A second Init changes type and caption but not the action. Had the new action replaced the
    // old, or been added to it, clicked would hold Max.
    item->Init(
        HeroGrowUpInfoState::GrowUp, HeroGrowUpMenuType::ZongLan,
        [&](HeroGrowUpMenuType) { clicked.Add(HeroGrowUpMenuType::Max); }, false);
    EXPECT_EQ(item->MenuUnSelectText->text(), "Overview");
    EXPECT_EQ(item->GetUIName(), "zonglan");
    item->OpenMenu();
    EXPECT_THAT(clicked, ElementsAre(HeroGrowUpMenuType::ZongLan)) << "the first action stays the only one";

    item->Select(true, nullptr, nullptr, nullptr);
    EXPECT_FALSE(item->menuDetail()) << "no root, no tab";
    const Ref<Node> root = Node::Create("root", Holder()->node());
    item->Select(true, nullptr, root, nullptr);
    ASSERT_TRUE(As<ZonglanDetail>(item->menuDetail()));
    EXPECT_TRUE(item->menuDetail()->node()->activeInTree());
    EXPECT_EQ(item->menuDetail()->node()->parent(), root);
    item->RefreshDetail(Brann);
    EXPECT_EQ(item->menuDetail()->heroID, Brann);
    // Deselecting hides the tab but keeps it, so menuDetail can still be read afterwards.
    item->Select(false, nullptr, root, nullptr);
    EXPECT_FALSE(item->menuDetail()->node()->active());
    EXPECT_FALSE(item->bSelect());
}

TEST_F(GrowUpTest, EachMenuTypeHasItsName) {
    EnterGame();
    const Ref<MenuItem> item = MakeItem(Holder());
    const std::pair<HeroGrowUpMenuType, const char*> names[] = {
        {HeroGrowUpMenuType::TuPo, "tupo"},       {HeroGrowUpMenuType::JueXing, "juexing"},
        {HeroGrowUpMenuType::YinZi, "yinzi"},     {HeroGrowUpMenuType::ShengYin, "holymark"},
        {HeroGrowUpMenuType::WuQi, "weapon"},     {HeroGrowUpMenuType::None, ""},
        {HeroGrowUpMenuType::ShuXing, "shengji"},
    };
    for (const auto& [type, name] : names) {
        // One item is initialised again and again, so each name must come from the latest type
        // with nothing left of the one before.
        item->Init(HeroGrowUpInfoState::GrowUp, type, {}, false);
        EXPECT_EQ(item->GetUIName(), name) << ToNumber(type);
    }
}

} // namespace
} // namespace game::grow_up
