#include "economy/goods_source/api/IGoodsSourceLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "economy/reward/api/Windows.h"
#include "economy/summon/ui/GetCardMsg.h"
#include "engine/assets/Assets.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "tests/social/game_wrapper/GameWrapperTest.h"
#include "ui/windows/UIMgr.h"

namespace game::game_wrapper {
namespace {

class RewardsTest : public GameWrapperTest {
protected:
    // The window's layout is added as a file first and then registered under the name that opens
    // it. Children created on the returned node can be found by path, such as "Host/shown".
    Ref<Node> OpenHost() {
        Assets::Get().AddFile("UI/Host.xml",
                              R"(<Node><Canvas/><SimpleView/><Use template="UI/Skin/Backdrop"/></Node>)");
        UIMgr::singleton()->RegUI(UIConfig("Host", "UI/Host"));
        return Open("Host")->node();
    }
};

TEST_F(RewardsTest, ExperienceShowsAsItsItemWithTheCount) {
    EnterGame();
    const Ref<Node> host = OpenHost();
    const auto rewards = GetPlayerLogic<reward::IRewardLogic>();
    const Reward experience{.mainType = eRewardType::PlayerProperty, .id = 1, .count = 250};
    // The last argument decides whether the count is written on the cell: with true the text is
    // "250", with false the cell exists but holds no text.
    const Ref<ICountableGrid> shown = rewards->CreateRewardGrid(experience, Node::Create("shown", host), true);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Count(), 250);
    EXPECT_EQ(TextOf("Host/shown"), "250");
    Screenshot("ExperienceReward");
    const Ref<ICountableGrid> bare = rewards->CreateRewardGrid(experience, Node::Create("bare", host), false);
    ASSERT_TRUE(bare);
    EXPECT_TRUE(TextsOf("Host/bare").empty());
}

TEST_F(RewardsTest, ADiamondRewardGetsNoCellAndNoError) {
    EnterGame();
    const Ref<Node> host = OpenHost();
    const auto rewards = GetPlayerLogic<reward::IRewardLogic>();
    // One wrapper object answers for all three types, so comparing references is enough here.
    EXPECT_EQ(rewards->GetRewardPublic(eRewardType::Diamond), Ref<reward::IRewardPublicClient>(wrapper()));
    EXPECT_EQ(rewards->GetRewardPublic(eRewardType::PlayerProperty), Ref<reward::IRewardPublicClient>(wrapper()));
    EXPECT_EQ(rewards->GetRewardPublic(eRewardType::Hero), Ref<reward::IRewardPublicClient>(wrapper()));
    // Being registered for diamonds does not mean that a cell is made: the result is null even
    // though the wrapper is the type's client.
    EXPECT_FALSE(rewards->CreateRewardGrid(Reward{.mainType = eRewardType::Diamond, .id = 1, .count = 60}, host, true));
    // The id is left out here, unlike the experience reward with id 1, and no data comes back.
    EXPECT_FALSE(wrapper()->GetSimpleRewardData(Reward{.mainType = eRewardType::PlayerProperty, .count = 250}));
}

TEST_F(RewardsTest, AHeroRewardShowsItsHeadAndItsShowWaitsForTheHerosArrival) {
    EnterGame();
    const Ref<Node> host = OpenHost();
    const Reward wren{.mainType = eRewardType::Hero, .id = 1003, .count = 1, .quality = 3};
    const Ref<ICountableGrid> shown = wrapper()->CreateReward(wren, Node::Create("hero", host), true, false);
    ASSERT_TRUE(As<hero_widgets::IHeroHeadCard>(shown));
    EXPECT_TRUE(NodeAt("Host/hero")->GetBelow<hero_widgets::IHeroHeadCard>());
    Screenshot("HeroReward");

    // Nothing has granted hero 1003 yet, so there is no add result to show. The call returns false
    // and logs the id that it looked for.
    EXPECT_FALSE(wrapper()->RewardShow(wren, host, {}, nullptr));
    log.ExpectError("GameWrapperClientLogic RewardShow GetAddRewardRestlt==null,id=1003");
    const Reward gold{.mainType = eRewardType::PlayerProperty, .id = 1, .count = 5};
    EXPECT_FALSE(wrapper()->RewardShow(gold, host, {}, nullptr)) << "only heroes have a show";
}

// 1003 is not owned; the stand-in's 1004 is of quality 3.
TEST_F(RewardsTest, TheRewardPopUpPresentsANewHeroAndARaisedQualityButNotAHeroAlreadyOwned) {
    EnterGame();
    // Sends a single hero from the server side and gives the pop-up a second to appear.
    const auto grant = [this](int hero, int quality) {
        server.Get<standin::RewardAnswers>()->Grant(
            List<Reward>{Reward{.mainType = eRewardType::Hero, .id = hero, .count = 1, .quality = quality}});
        StepSeconds(1);
    };
    grant(1003, 0);
    ASSERT_TRUE(IsOpen(reward::RewardUIName));
    const Ref<summon::GetCardMsg> message = NodeAt("RewardUI")->GetBelow<summon::GetCardMsg>();
    ASSERT_TRUE(message) << "a new hero shows its card message in the pop-up";
    EXPECT_TRUE(GetPlayerLogic<hero::IHeroLogic>()->FindHeroByResID(1003));
    Screenshot("NewHeroReward");
    // The card message refuses to close until its flag is set, so the tap has to wait for it.
    StepUntil([&] { return message->mayClose; });
    Tap("RewardUI/heroCardMsgRoot/m_bgImg");
    StepSeconds(1);
    // Closing the card message leaves the pop-up itself open, which is why it takes a second tap
    // to close.
    EXPECT_FALSE(NodeAt("RewardUI")->GetBelow<summon::GetCardMsg>());
    Tap("RewardUI/Close");
    StepSeconds(1);

    // Hero 1004 already has quality 3. A grant of 3 changes nothing and brings no message, while
    // the later grant of 4 raises the quality and does.
    grant(1004, 3);
    EXPECT_FALSE(IsOpen("MessageBox")) << "the quality stays";
    Tap("RewardUI/Close");
    StepSeconds(1);
    grant(1004, 4);
    EXPECT_TRUE(IsOpen("MessageBox"));
    EXPECT_EQ(GetPlayerLogic<hero::IHeroLogic>()->FindHeroByResID(1004)->dbHero()->quality, 4);
}

TEST_F(RewardsTest, ASourceOfARewardSetIsOfferedForItsItems) {
    using namespace goods_source;
    EnterGame();
    constexpr int WoodenBox = 1;
    const Ref<RewardSet> set = reward::RewardPublicPlugin::GetRewardsByID(WoodenBox);
    const auto sources = GetPlayerLogic<IGoodsSourceLogic>();
    // The source is tied to the reward set by its id, the same one that the set was read with, so
    // the set's own items tell what must be found.
    sources->RegisterSourceTemplate(GoodsType::Reward, SourceType::DiXiaCheng, 900, "Mine", WoodenBox, nullptr);
    int items = 0;
    for (const Reward& item : set->rewards) {
        // Sources are looked up by an item's sub type and id, so entries outside the backpack are
        // passed over.
        if (item.mainType != eRewardType::BackPack)
            continue;
        ++items;
        const Ref<GoodsSourceData> found = sources->GetGoodsSourceData(item.subType, item.id);
        ASSERT_TRUE(found) << item.ToString();
        // The new source is the last of its kind in the list, after any that the item already had.
        EXPECT_EQ(found->items[GoodsType::Reward].Last()->desc, "Mine");
    }
    // Without this, a set with no backpack items would pass with the loop having checked nothing.
    EXPECT_GT(items, 0);
}

} // namespace
} // namespace game::game_wrapper
