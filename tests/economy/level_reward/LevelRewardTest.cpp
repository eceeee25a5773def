/*
 * Drives the level gifts page through the client and checks what it shows, sends and pays. The
 * fixtures write the activities, the player's level, the gift table and the claims in their
 * constructors, so that EnterGame, which each test calls afterwards, logs in to that state. Tests
 * then tap rows or call the logic or the server directly, and compare tips, badge, sent calls and
 * booked rewards. One fixture keeps the sample gifts, and the one derived from it swaps in a small
 * table with known levels.
 */
#include "economy/activity/ActivityClientLogic.h"
#include "economy/level_reward/LevelRewardClientLogic.h"
#include "economy/level_reward/ui/LevelRewardItemUI.h"
#include "framework/time/Clock.h"
#include "records/level_reward/Remote.h"
#include "records/profile/Remote.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/level_reward/LevelRewardAnswers.h"
#include "standin/system_open/SystemOpenAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "ui/red_points/RedPointManager.h"

#include <gmock/gmock.h>

namespace game::level_reward {
namespace {

using activity::ActivityEnum;
using testing::ElementsAre;

/// The sample gifts, of levels 5, 10, 20 and 40, the first claimed, for a player of level 12.
class LevelRewardSampleTest : public GameTest {
protected:
    LevelRewardSampleTest() {
        List<Ref<activity::BaseActivity>> all = standin::ActivityAnswers::Samples(Clock::Current().LocalNow());
        all.RemoveAll([](const Ref<activity::BaseActivity>& activity) {
            return activity->type != ActivityEnum::SignMonth && activity->type != ActivityEnum::LevelGift;
        });
        server.Get<standin::ActivityAnswers>()->activities = all;
        server.player->baseInfo->level = 12;
    }

    void OpenGifts() {
        StepToHome();
        activity::ActivityClientLogic::singleton()->OpenActivity(ActivityEnum::LevelGift);
        StepUntil([] { return IsShown("UIActivity/LevelRewardActivityUI"); });
        Step(2);
    }
    static Ref<LevelRewardClientLogic> logic() { return LevelRewardClientLogic::singleton(); }
    static List<Ref<LevelRewardItemUI>> Items() {
        List<Ref<LevelRewardItemUI>> items =
            NodeAt("UIActivity/LevelRewardActivityUI")->GetAllBelow<LevelRewardItemUI>();
        // The larger y comes first, so index 0 is the top row whatever order the nodes are found
        // in.
        items.Sort([](const Ref<LevelRewardItemUI>& a, const Ref<LevelRewardItemUI>& b) {
            return a->node()->position().y > b->node()->position().y;
        });
        return items;
    }
    static int Badge() {
        const Ref<RedPointManager> points = RedPointManager::singleton();
        // The count is read only after Excute has run, so it reflects the logic's state at this
        // moment.
        points->Excute();
        return points->GetRedCount(PointType::ActivityLevelRewardBtn);
    }

    const Ref<standin::LevelRewardAnswers> answers = server.Get<standin::LevelRewardAnswers>();
};

// Three gifts against level 12: gift 1 (level 10) can be claimed, gift 2 (level 20) is out of
// reach and gift 3 (level 5) is already claimed.
class LevelRewardTest : public LevelRewardSampleTest {
protected:
    LevelRewardTest() {
        SetTable("LevelGift", "ID|level|reward\n1|10|350\n2|20|351\n3|5|352\n");
        // The sample claims go first, so that gift 3 is the only one claimed.
        answers->db->fatchRewardDic.Clear();
        answers->db->fatchRewardDic.Set(3, true);
    }
};

TEST_F(LevelRewardTest, TheGiftsListUnclaimedByLevelAndAGreyOneTellsWhy) {
    EnterGame();
    OpenGifts();
    const List<Ref<LevelRewardItemUI>> items = Items();
    ASSERT_EQ(items.Count(), 3);
    // By level alone gift 3 would lead with 5; it comes last because claimed gifts go behind the
    // unclaimed ones, which run 10, 20.
    EXPECT_EQ(items[0]->mLevelRewardID, 1);
    EXPECT_EQ(items[1]->mLevelRewardID, 2);
    EXPECT_EQ(items[2]->mLevelRewardID, 3);
    EXPECT_TRUE(items[0]->fatchRewardBtn->active());
    EXPECT_TRUE(items[2]->alreadyFatchTag->active());
    EXPECT_FALSE(items[2]->fatchRewardBtn->active());
    EXPECT_EQ(items[1]->currentLevelText->text(), "Your level: 12 / 20");
    EXPECT_EQ(items[1]->currentLevelText->color(), items[1]->unreachLevelColor);
    EXPECT_EQ(items[0]->currentLevelText->color(), items[0]->reachLevelColor);
    EXPECT_EQ(items[0]->titleText->text(), "A first step");
    EXPECT_TRUE(logic()->isCanFatchReward);
    EXPECT_EQ(Badge(), 1);
    Screenshot("LevelRewardActivityUI");

    const auto tap = [this](const Ref<LevelRewardItemUI>& item) {
        WaitOutClickBlock();
        TapAt(*autopilot::TapPoint(item->fatchRewardBtn));
        Settle();
    };
    tap(items[1]);
    EXPECT_THAT(Tips(), ElementsAre("Your level is too low for this gift."));
    // The client refuses by itself: the tip appears and no request leaves.
    EXPECT_EQ(gate.CountOf(ILevelRewardServer::RequestFatchLevelReward), 0);

    tap(items[0]);
    EXPECT_THAT(gate.CallsOf(ILevelRewardServer::RequestFatchLevelReward), ElementsAre(std::tuple(1)));
    EXPECT_TRUE(items[0]->alreadyFatchTag->active());
    EXPECT_FALSE(items[0]->fatchRewardBtn->active());
    // Gift 1 is now claimed but stays on top, in the same row object; claiming does not re-sort
    // the open page.
    EXPECT_EQ(Items()[0], items[0]) << "the list keeps its order";
    EXPECT_FALSE(logic()->isCanFatchReward);
    EXPECT_EQ(Badge(), 0);

    // Gifts 1 and 3 are claimed, so only gift 2 can light the badge again. Level 20 equals its
    // requirement, which shows that reaching the level exactly is enough.
    gate.Push(profile::IPlayerUserClient::OnLevelChange, 20, 12);
    Settle();
    EXPECT_TRUE(logic()->isCanFatchReward);
    EXPECT_EQ(Badge(), 1);
}

TEST_F(LevelRewardSampleTest, AGiftPaysWhatItsRowShowsOnceAndOnlyAtItsLevel) {
    EnterGame();
    OpenGifts();
    const Ref<LevelRewardItemUI> gift =
        Items().Find([](const Ref<LevelRewardItemUI>& item) { return item->mLevelRewardID == 2; });
    ASSERT_TRUE(gift);
    // Read before the claim, as the row's own promise, to be held against both the pop-up and the
    // booking.
    const Ledger::Changes shown = Ledger::Shown(gift->rewardRoot);
    // With nothing shown, the comparisons below would pass without proving a payment.
    ASSERT_FALSE(shown.empty());
    Ledger ledger(*this);
    WaitOutClickBlock();
    TapAt(*autopilot::TapPoint(gift->fatchRewardBtn));
    Settle();
    StepUntil([] { return IsOpen("RewardUI"); });
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), shown);
    ledger.ExpectChanged(shown);
    Tap("RewardUI/Close");

    // These requests skip the page and its checks, so the refusal is the server's own: gift 2 was
    // just paid, and gift 3 needs more than level 12.
    for (const auto& [name, id] : {std::pair("claimed", 2), std::pair("its level is ahead", 3)}) {
        EXPECT_FALSE(Await(Player::Me()->SendR(ILevelRewardServer::RequestFatchLevelReward, id).task())) << name;
        ledger.ExpectChanged();
    }
    ledger.ExpectSameAfterRelogin();
}

TEST_F(LevelRewardTest, AClaimedOrUnknownGiftTipsAndTheBadgeWaitsForItsSystem) {
    server.Get<standin::SystemOpenAnswers>()->Lock(21);
    EnterGame();
    StepToHome();
    // Gift 1 is still claimable, so the flag is true while the badge stays at 0: the lock holds
    // back the badge, not the logic's state.
    EXPECT_TRUE(logic()->isCanFatchReward);
    EXPECT_EQ(Badge(), 0);
    for (const auto& [gift, tip] :
         {std::pair(3, "This gift has been claimed."), std::pair(9, "There is no such gift.")}) {
        // Gift 3 is claimed and 9 has no row in the table. The logic is called directly, and its
        // task has to finish within Settle before Result is read.
        const Task<bool> sent = logic()->RequestFatchLevelRewardAsync(gift);
        Settle();
        EXPECT_FALSE(sent.Result());
        EXPECT_THAT(Tips(), ElementsAre(tip)) << gift;
        // The first tip must be gone before the next round, since ElementsAre accepts exactly one.
        WaitOutTips();
    }
    EXPECT_EQ(gate.CountOf(ILevelRewardServer::RequestFatchLevelReward), 0);
}

} // namespace
} // namespace game::level_reward
