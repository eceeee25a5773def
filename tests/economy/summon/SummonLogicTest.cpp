#include "economy/summon/GetCardLogic.h"
#include "records/summon/Remote.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/summon/SummonAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/red_points/RedPointManager.h"

#include <gmock/gmock.h>

namespace game::summon {
namespace {

using standin::SummonAnswers;

class SummonLogicTest : public GameTest {
protected:
    // The player has the permanent draw activities of the single and the choosing banners.
    SummonLogicTest() {
        // Set in the constructor so that it is in place before a test body calls EnterGame.
        server.Get<standin::ActivityAnswers>()->activities = standin::ActivityAnswers::PermanentDraws();
    }

    static Ref<GetCardLogic> logic() { return GetCardLogic::singleton(); }
    // Every set has the same type and id, so sets from separate pushes can merge into one entry.
    static Ref<RewardSet> Gems(int count) {
        const Ref<RewardSet> set = New<RewardSet>();
        set->AddReward(Reward{.mainType = eRewardType::Money, .id = 3, .count = count});
        return set;
    }
    // Settles before returning, so the caller can read the outcome at once. What a position means
    // depends on the banner: 0 deals five cards on the Normal banner but makes ten draws on the
    // ten-draw one.
    void Draw(Guid id, int pos) {
        Player::Me()->SendR(IGetCardServer::GetClipData, id, pos);
        Settle();
    }
};

TEST_F(SummonLogicTest, TheWholeStateArrivesWithThreeBannersAndTheirFlags) {
    EnterGame();
    ASSERT_TRUE(logic()->dbData());
    EXPECT_EQ(logic()->dbData()->dayLeftNum, 300) << "none of the day's draws made";
    EXPECT_EQ(logic()->Banners().Count(), 3);
    EXPECT_TRUE(logic()->haveTenFlag);
    EXPECT_TRUE(logic()->haveChooseTenFlag);
    ASSERT_TRUE(logic()->normalItem);
    EXPECT_EQ(logic()->normalItem->record()->id, SummonAnswers::NormalBanner);
    EXPECT_EQ(logic()->GetBanner(SummonAnswers::TenBanner)->record()->orangeNoGetNum, 60);

    const Ref<RedPointManager> points = RedPointManager::singleton();
    // The counts are read only after this run, which works them out from the banners as they now
    // stand.
    points->Excute();
    EXPECT_EQ(points->GetRedCount(RedPointEnum::PointType::GetCardNormalBtn), 1)
        << "nothing dealt on the Normal banner";
    EXPECT_EQ(points->GetRedCount(RedPointEnum::PointType::GetCardChooseTen), 1);
    // Removing a banner must also drop its flag, not just its entry: three banners become two.
    gate.Push(IGetCardClient::RemoveData, SummonAnswers::ChooseTenBanner);
    Settle();
    EXPECT_FALSE(logic()->haveChooseTenFlag);
    EXPECT_EQ(logic()->Banners().Count(), 2);
}

TEST_F(SummonLogicTest, PushesBeforeTheWholeStateChangeNothingButTheRewards) {
    // Must be set before EnterGame; it keeps the whole state from arriving, so dbData stays null
    // while the pushes below are handled.
    server.Get<SummonAnswers>()->pushOnSelection = false;
    EnterGame();
    const Ref<GetCardDataItem> banner = New<GetCardDataItem>();
    banner->id = SummonAnswers::TenBanner;
    banner->tmpID = 2;
    gate.Push(IGetCardClient::UpdateData, banner);
    gate.Push(IGetCardClient::GetClipData, SummonAnswers::TenBanner, 1, 1003, 0);
    gate.Push(IGetCardClient::GiveUpData, SummonAnswers::TenBanner);
    gate.Push(IGetCardClient::UpdateCount, 3);
    gate.Push(IGetCardClient::RemoveData, SummonAnswers::TenBanner);
    // Rewards do not need the whole state, so this set is kept even though the five pushes before
    // it leave no trace.
    gate.Push(IGetCardClient::AddReward, Gems(5));
    Settle();
    EXPECT_FALSE(logic()->dbData());
    EXPECT_EQ(logic()->Banners().Count(), 0);
    EXPECT_FALSE(logic()->haveTenFlag);
    ASSERT_TRUE(logic()->gatheredRewards());
    EXPECT_EQ((*logic()->gatheredRewards())[0].count, 5);
}

TEST_F(SummonLogicTest, RewardsOfSeveralPushesAreShownOnceMerged) {
    EnterGame();
    gate.Push(IGetCardClient::AddReward, Gems(5));
    gate.Push(IGetCardClient::AddReward, Gems(7));
    Settle();
    ASSERT_TRUE(logic()->gatheredRewards());
    EXPECT_EQ(logic()->gatheredRewards()->Count(), 1);
    // Same type and id, so 5 and 7 add up to a single entry of 12.
    EXPECT_EQ((*logic()->gatheredRewards())[0].count, 12);
    logic()->ShowReward();
    // ShowReward empties the gathered set at once, before the pop-up has opened; that is why a
    // second call has nothing to show.
    EXPECT_FALSE(logic()->gatheredRewards());
    Settle();
    EXPECT_TRUE(IsOpen("RewardUI"));
    logic()->ShowReward(); // nothing gathered: no second pop-up
    gate.Push(IGetCardClient::AddReward, Gems(1));
    Settle();
    logic()->ClearReward();
    EXPECT_FALSE(logic()->gatheredRewards());
}

TEST_F(SummonLogicTest, APositionOpensOnlyOnANormalBannerButTheEventAlwaysComes) {
    EnterGame();
    // Deals the five cards first; without them there would be no position 3 to open.
    Draw(SummonAnswers::NormalBanner, 0);
    const Ref<Banner> normal = logic()->GetBanner(SummonAnswers::NormalBanner);
    ASSERT_EQ(normal->record()->chipHeroIDs.Count(), 5);
    std::vector<int> events;
    logic()->GetCardDataEvent.Add(login, [&](const Ref<GetCardDataItem>&, int pos) { events.push_back(pos); });
    int chips = 0;
    logic()->UpdateItemChipEvent.Add(login, [&](const Ref<Banner>&, int) { ++chips; });
    gate.Push(IGetCardClient::GetClipData, SummonAnswers::NormalBanner, 3, 1003, 0);
    gate.Push(IGetCardClient::GetClipData, SummonAnswers::TenBanner, 1, 1003, 0);
    gate.Push(IGetCardClient::GetClipData, SummonAnswers::NormalBanner, 9, 1003, 0);
    // No banner has this id, so there is no record to hand to the listeners and the event list
    // ends at 9.
    gate.Push(IGetCardClient::GetClipData, Guid{"00000000-0000-0000-0000-000000000009"}, 1, 1003, 0);
    Settle();
    EXPECT_THAT(events, testing::ElementsAre(3, 1, 9));
    // Without its week of rounds, the ten-draw banner belongs to no activity of the player's: its draw says so.
    log.ExpectError("抽卡的活动Guid：00000000-0000-0000-0000-000000000000,在活动里不存在");
    // Of the four pushes only position 3 opens a card: 1 is on the ten-draw banner, 9 is past the
    // five cards dealt, and the last names an unknown banner.
    EXPECT_EQ(chips, 1);
    const Ref<ChipData> card = normal->GetChipData(3);
    EXPECT_TRUE(card->isGet);
    EXPECT_EQ(card->heroID, 1003);
    EXPECT_EQ(normal->GetRewardNum(), 1);

    gate.Push(IGetCardClient::GiveUpData, SummonAnswers::NormalBanner);
    // The number pushed is the new remainder, not an amount to subtract.
    gate.Push(IGetCardClient::UpdateCount, 12);
    Settle();
    EXPECT_EQ(normal->record()->chipHeroIDs.Count(), 0);
    EXPECT_EQ(normal->record()->resetSecond, -1);
    EXPECT_EQ(logic()->dbData()->dayLeftNum, 12);
}

TEST_F(SummonLogicTest, AnUpdatedBannerKeepsItsActivity) {
    EnterGame();
    const Ref<Banner> before = logic()->GetBanner(SummonAnswers::TenBanner);
    const Ref<GetCardTenActivity> activity = New<GetCardTenActivity>();
    before->activity(activity);
    const Ref<GetCardDataItem> next = New<GetCardDataItem>();
    next->id = SummonAnswers::TenBanner;
    next->tmpID = 2;
    gate.Push(IGetCardClient::UpdateData, next);
    // An id not yet known adds a banner instead of replacing one, so three become four. Its tmpID
    // of 1 makes it a Normal banner, which moves normalItem to it.
    const Ref<GetCardDataItem> added = New<GetCardDataItem>();
    added->id = Guid{"00000000-0000-0000-0000-000000000042"};
    added->tmpID = 1;
    gate.Push(IGetCardClient::UpdateData, added);
    Settle();
    const Ref<Banner> after = logic()->GetBanner(SummonAnswers::TenBanner);
    // The update puts a new Banner in place of the old one and carries the activity over. A
    // reference taken earlier still shows the old record, so fetch the banner again after an
    // update.
    EXPECT_NE(after->record(), before->record());
    EXPECT_EQ(after->activity(), activity);
    EXPECT_EQ(logic()->Banners().Count(), 4);
    EXPECT_EQ(logic()->normalItem->record()->id, added->id) << "the Normal banner met last";
}

TEST_F(SummonLogicTest, ATenDrawOwnsItsNewHeroesBeforeTheResultArrives) {
    EnterGame();
    Draw(SummonAnswers::TenBanner, 0);
    const Ref<Banner> ten = logic()->GetBanner(SummonAnswers::TenBanner);
    ASSERT_EQ(ten->record()->chipHeroIDs.Count(), 10);
    int top = 0;
    for (const Ref<ChipData>& card : ten->record()->chipHeroIDs) {
        top += card->rarity == 5 ? 1 : 0;
        // Only cards with no item count are checked for a hero on the server's side; the others
        // came as items.
        if (card->itemCount == 0)
            EXPECT_TRUE(server.Get<standin::HeroAnswers>()->Find(card->heroID)) << card->heroID;
    }
    EXPECT_EQ(top, 1);
    EXPECT_TRUE(logic()->gatheredRewards());
    // One request makes all ten draws, so the day's count goes from 300 to 290 while the gate sees
    // a single message.
    EXPECT_EQ(logic()->dbData()->dayLeftNum, 290);
    EXPECT_EQ(gate.CountOf(IGetCardServer::GetClipData), 1);
}

} // namespace
} // namespace game::summon
