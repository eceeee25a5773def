#include "economy/growth_target/ui/GrowthTargetUI.h"
#include "economy/growth_target/GrowthTargetClientLogic.h"
#include "economy/growth_target/Tables.h"
#include "economy/growth_target/ui/GrowthTargetItems.h"
#include "economy/growth_target/ui/GrowthTargetMainScene.h"
#include "economy/money/api/MoneyTemplates.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "engine/canvas/controls/Slider.h"
#include "records/growth_target/Remote.h"
#include "shell/player/Player.h"
#include "standin/main_line/MainLineAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/statistics/StatisticsAnswers.h"
#include "tests/economy/reward/BadRewardCells.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

#include <map>
#include <ostream>
#include <string>

namespace game::growth_target {
namespace {

using testing::ElementsAre;

class GrowthTargetUITest : public GameTest {
protected:
    void SetUp() override { server.player->baseInfo->createTime = DateTime(2024, 3, 9, 12, 0, 0); }

    /// Ten targets of levels 10 to 100, one a group, so that a player of level 50 has the first open at index 5.
    void SetTenTargets() {
        std::string rows = "ID|order|con_type|con_para|title_icon|title_path|bg_name|bg_path|menuID|rewardID|"
                           "rewardshow|rewardnum\n";
        std::string texts = "ID|title|content|unlock_desc1|unlock_desc2\n";
        for (int id = 1; id <= 10; ++id) {
            rows +=
                Format("{0}|{0}|1|{1}|Up|UI/Skin/Icons|Frame{2}|UI/Skin/Art|-1|11|1|{1}00\n", id, id * 10, id % 5 + 1);
            texts += Format("{0}|Target {0}|Grow on.|Reach level {{0}}|Reach level {{0}}\n", id);
        }
        SetTable("Growthtarget", rows);
        SetTable("en/Growthtarget_s", texts);
    }
    static List<std::string> HubEntries() {
        List<std::string> names;
        for (const Ref<GrowthTargetMainSceneItemUI>& entry :
             NodeAt("MainUI")->GetAllBelow<GrowthTargetMainSceneItemUI>())
            if (entry->node()->activeInTree() && !entry->hasDestroy())
                names.Add(entry->node()->name());
        return names;
    }
    static Ref<GrowthTargetItemUI> Item(int id) {
        return At<GrowthTargetItemUI>(Format("GrowthTargetUI/Target{0}", id));
    }
    static bool Shown(const Ref<Node>& node) { return node && node->active() && node->activeInTree(); }
    /// Redraws the countdowns of C, the day-count target, at that time.
    void ShowAt(DateTime time) {
        SetClock(time - TimeSpan::FromMilliseconds(500));
        Step();
        At<GrowthTargetMainSceneItemUI>("MainUI/Target3")->RefreshTarget();
        if (IsOpen(GrowthTargetUI::UIName))
            Item(3)->currentBGImage->RefreshState();
    }
    static int Badge() {
        RedPointManager::singleton()->Excute();
        return RedPointManager::singleton()->GetRedCount(PointType::GrowthTarget_MainUI);
    }
};

TEST_F(GrowthTargetUITest, TheHubShowsTheNextGroupAndFollowsCompletions) {
    EnterGame();
    EXPECT_THAT(HubEntries(), ElementsAre("Target2", "Target3")) << "A is complete at level 30";
    EXPECT_EQ(Badge(), 1) << "A's reward waits";
    EXPECT_EQ(TextOf("MainUI/Target2/title"), "Seasoned");
    EXPECT_EQ(TextOf("MainUI/Target2/conditionText"), "Reach level 35");
    ShowAt(DateTime(2024, 3, 10, 13, 0, 0));
    EXPECT_EQ(TextOf("MainUI/Target3/conditionText"), "Opens in 11:00:00") << "no day's part";
    StepSeconds(1.1);
    EXPECT_NE(TextOf("MainUI/Target3/conditionText"), "Opens in 11:00:00") << "ticks once a second";
    Screenshot("GrowthTargetHub");

    SetClock({2024, 3, 11, 0, 0, 0});
    StepSeconds(1.5);
    EXPECT_THAT(HubEntries(), ElementsAre("Target2")) << "C is reached and leaves";

    GrowthTargetClientLogic::singleton()->baseInfo()->level = 35;
    FindPlayerLogic<profile::IPlayerUserLogic>()->onLevelUpEvent.Raise(35, 30);
    Step();
    EXPECT_THAT(HubEntries(), ElementsAre("Target4", "Target5")) << "the next group";
    EXPECT_EQ(TextOf("MainUI/Target5/conditionText"), "Share once today") << "E counts today's shares";

    Tap("MainUI/Target4");
    StepUntil([] { return IsOpen(GrowthTargetUI::UIName); });
}

TEST_F(GrowthTargetUITest, ACountdownOfADayAndMoreSplitsItsArgumentsByPlace) {
    EnterGame();
    Open(GrowthTargetUI::UIName);
    Step(10);
    ShowAt(DateTime(2024, 3, 9, 21, 56, 56));
    EXPECT_EQ(TextOf("MainUI/Target3/conditionText"), "Opens in 1d 02:03:04");
    EXPECT_EQ(TextOf("GrowthTargetUI/Target3/daysText"), "Opens in 1d 02:03:04");
}

TEST_F(GrowthTargetUITest, TheChainCentresTheFirstOpenTargetAndBuildsOutwardsOneAFrame) {
    SetTenTargets();
    server.player->baseInfo->level = 50;
    EnterGame();
    UIMgr::singleton()->Open(GrowthTargetUI::UIName);
    List<int> built;
    for (int frame = 0; frame < 60 && built.Count() < 10; ++frame) {
        for (int id = 1; id <= 10; ++id)
            if (!built.Contains(id - 1) && IsShown(Format("GrowthTargetUI/Target{0}", id)))
                built.Add(id - 1);
        StepExactly(1);
    }
    EXPECT_THAT(built, ElementsAre(3, 4, 5, 6, 7, 8, 9, 2, 1, 0));

    for (int i = 0; i < 10; ++i) {
        const Ref<GrowthTargetItemUI> item = Item(i + 1);
        SCOPED_TRACE(i);
        EXPECT_EQ(Shown(item->passPoint), i <= 4);
        EXPECT_EQ(Shown(item->currentPoint), i == 4);
        EXPECT_EQ(item->topSlider->value(), i <= 4 ? 1 : 0);
        EXPECT_EQ(item->bottomSlider->value(), i <= 3 ? 1 : 0);
        EXPECT_EQ(Shown(item->bottomSlider->node()), i != 9);
        EXPECT_EQ(item->currentBGImage->node()->anchoredPosition().x, i % 2 == 0 ? -250 : 250);
        EXPECT_EQ(Shown(item->rightRewardBox->node()), i % 2 == 0);
        EXPECT_EQ(Shown(item->currentBGImage->maskItem), i >= 5);
    }
    const Ref<GrowthTargetUI> window = At<GrowthTargetUI>("GrowthTargetUI");
    const float middle = window->scrollView->position().y;
    EXPECT_NEAR(Item(6)->node()->position().y, middle, 1) << "item 5 in the middle of the view";
    Screenshot("GrowthTargetChain");

    EXPECT_TRUE(IsShown("GrowthTargetUI/above")) << "items 0 to 4 wait above the view";
    EXPECT_FALSE(IsShown("GrowthTargetUI/below"));
}

TEST_F(GrowthTargetUITest, TheBoxFetchesTheRewardAndTheCardLeadsToItsFeature) {
    EnterGame();
    Open(GrowthTargetUI::UIName);
    Step(10);
    Screenshot("GrowthTargetSamples");
    const Ref<GrowthTargetItemUI> first = Item(1);
    EXPECT_TRUE(Shown(first->currentBGImage->goToDetailBtn)) << "A leads to the main line";
    EXPECT_TRUE(Shown(first->currentBGImage->effectRoot));
    EXPECT_FALSE(Shown(Item(2)->currentBGImage->goToDetailBtn));
    const Ref<RewardBoxItemUI> box = first->currentRewardBox;
    EXPECT_TRUE(Shown(box->fatchRewardBtn));
    EXPECT_EQ(box->rewardCountText->text(), "1000");
    EXPECT_FALSE(Shown(Item(2)->currentRewardBox->fatchRewardBtn)) << "B is not complete";

    Tap("GrowthTargetUI/Target1/fetch");
    Settle();
    EXPECT_THAT(gate.CallsOf(IGrowthTargetServer::RequestFatchReward), ElementsAre(std::tuple(1)));
    EXPECT_TRUE(Shown(box->alreadyOpenImage));
    EXPECT_FALSE(Shown(box->fatchRewardBtn));
    EXPECT_EQ(Badge(), 0);
    Tap("RewardUI/Close");

    Tap("GrowthTargetUI/Target1/goTo");
    Settle();
    EXPECT_THAT(gate.CallsOf(IGrowthTargetServer::RequestEnterPage), testing::Contains(std::tuple(1)));
    EXPECT_FALSE(Shown(first->currentBGImage->effectRoot));
    // A, a level to reach, leads where levels are gained: the idle main line with the player's level and bar.
    StepUntil([] { return IsOpen("MainLine"); });
    Settle();
    EXPECT_TRUE(IsShown("MainLineUI/lvTxt"));
    EXPECT_TRUE(IsShown("MainLineUI/expRoot"));
    Screenshot("GrowthTargetGoesToTheMainLine");
}

TEST_F(GrowthTargetUITest, TheBoxPaysTheCurrencyAndCountThatItShowsOnce) {
    EnterGame();
    Open(GrowthTargetUI::UIName);
    Step(10);
    Ledger ledger(*this);
    const Ref<RewardBoxItemUI> box = Item(1)->currentRewardBox;
    // The box draws the icon of its row's currency and its count.
    const auto currency = static_cast<money::Currency>(Growthtarget_Table::Find(1)->showMoneyType);
    const Ledger::Changes shown{{std::string(EnumName(currency)), std::stoi(box->rewardCountText->text())}};
    Tap("GrowthTargetUI/Target1/fetch");
    Settle();
    ASSERT_TRUE(IsOpen("RewardUI"));
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), shown);
    ledger.ExpectChanged(shown);
    Tap("RewardUI/Close");

    // A second fetch of the same box pays nothing, whichever end refuses it.
    Player::Me()->SendR(IGrowthTargetServer::RequestFatchReward, 1);
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

// The window offers no fetch for a target not reached, so these go to the stand-in directly.
TEST_F(GrowthTargetUITest, AFetchOfATargetNotReachedIsRefusedAndPaysNothing) {
    struct Case {
        const char* name;
        int id;
    };
    // The player stands on a stage that the table no longer holds: off the chain, none of its stages is passed.
    server.Get<standin::MainLineAnswers>()->levelID = 1999;
    EnterGame();
    const Ref<GrowthTargetClientLogic> client = GrowthTargetClientLogic::singleton();
    Ledger ledger(*this);
    // The player is at level 30 on the second day of the account.
    for (const Case& c :
         {Case{"level 35", 2}, Case{"the third day", 3}, Case{"a main-line stage, standing off the chain", 9}}) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(client->IsGrowthTargetComplete(c.id)) << "the client shows it so";
        const Task<bool> answer = Player::Me()->SendR(IGrowthTargetServer::RequestFatchReward, c.id);
        EXPECT_FALSE(Await(answer));
        ledger.ExpectChanged();
    }
    ledger.ExpectSameAfterRelogin();
    log.ExpectError("onhook_ITEM is null,id:1999");
}

// On the second day of the account at noon on a Sunday the player is at level 30, stands on stage 1003 of the main
// line, has passed no board chapter and has shared nothing today; the weekend's evening is still to come. The server
// judges each kind by its own records, and agrees with what the client shows.
TEST_F(GrowthTargetUITest, EachKindOfTargetIsPaidOnlyOnceTheServersOwnRecordsShowItReached) {
    struct Case {
        const char* name;
        int id;
        bool reached;
    };
    server.Get<standin::MainLineAnswers>()->levelID = 1003;
    EnterGame();
    const Ref<GrowthTargetClientLogic> client = GrowthTargetClientLogic::singleton();
    const Ref<standin::RewardAnswers> rewards = server.Get<standin::RewardAnswers>();
    const auto paid = [&](int id) {
        const auto row = New<RewardSet>();
        row->AddRewardList(rewards->RewardsOf(Growthtarget_Table::Find(id)->rewardID));
        return Ledger::Of(*row);
    };
    const auto fetch = [this](int id) {
        return Await(Player::Me()->SendR(IGrowthTargetServer::RequestFatchReward, id).task());
    };
    Ledger ledger(*this);
    for (const Case& c :
         {Case{"a level reached", 1, true}, Case{"a level not reached", 2, false}, Case{"a day to come", 3, false},
          Case{"a share not made", 5, false}, Case{"a period to come", 6, false},
          Case{"a main-line stage behind", 9, true}, Case{"a board chapter not passed", 10, false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(client->IsGrowthTargetComplete(c.id), c.reached) << "the client shows it so";
        EXPECT_EQ(fetch(c.id), c.reached);
        ledger.ExpectChanged(c.reached ? paid(c.id) : Ledger::Changes{});
        if (c.reached)
            Tap("RewardUI/Close");
    }

    // The game is shared, and the weekend's evening begins and ends: a period once open stays reached, as the client
    // holds it until the next login.
    // The evening passes the city walk's recovery of action points, which is that feature's own.
    ledger.Ignore("CityWalkActionPoint");
    server.Get<standin::StatisticsAnswers>()->Add(3);
    SetClock(DateTime(2024, 3, 10, 19, 30, 0));
    StepSeconds(2);
    SetClock(DateTime(2024, 3, 10, 21, 30, 0));
    StepSeconds(2);
    for (const int id : {5, 6}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(client->IsGrowthTargetComplete(id));
        EXPECT_TRUE(fetch(id));
        ledger.ExpectChanged(paid(id));
        Tap("RewardUI/Close");
    }
    ledger.ExpectSameAfterRelogin();
}

TEST_F(GrowthTargetUITest, OpeningACompleteTargetsWindowEntersItsPageOnEveryVisit) {
    EnterGame();
    for (int visit = 1; visit <= 2; ++visit) {
        Open("MainLine");
        StepUntil([] { return IsOpen("MainLine"); });
        Settle();
        EXPECT_EQ(gate.CountOf(IGrowthTargetServer::RequestEnterPage), visit) << "A leads to the main line";
        UIMgr::singleton()->Close("MainLine");
        StepUntil([] { return !IsOpen("MainLine"); });
    }
    EXPECT_THAT(gate.CallsOf(IGrowthTargetServer::RequestEnterPage), ElementsAre(std::tuple(1), std::tuple(1)));
    EXPECT_TRUE(GrowthTargetClientLogic::singleton()->IsEnterPage(1));
}

// A target whose reward row cannot be booked whole (a currency that the purse keeps no amount of, a stack past the
// largest int) is refused before it is marked: nothing is given, the window shows nothing new, and the box stays to
// be fetched, on both ends and after a new login. Target 1 gives reward 11, gold 1000; the bag holds 21 moonpetals.
struct Unbookable {
    const char* name;
    std::map<int, std::map<std::string, std::string>> rewardCells;
};

void PrintTo(const Unbookable& c, std::ostream* out) {
    *out << c.name;
}

class GrowthTargetUnbookableTest : public GrowthTargetUITest, public testing::WithParamInterface<Unbookable> {};

TEST_P(GrowthTargetUnbookableTest, IsRefusedAndTheBoxStaysToBeFetched) {
    SetTable("reward", SampleWith("reward", GetParam().rewardCells));
    EnterGame();
    Open(GrowthTargetUI::UIName);
    Step(10);
    const Ref<RewardBoxItemUI> box = Item(1)->currentRewardBox;
    ASSERT_TRUE(Shown(box->fatchRewardBtn));
    Ledger ledger(*this);
    Tap("GrowthTargetUI/Target1/fetch");
    Settle();
    EXPECT_EQ(gate.CountOf(IGrowthTargetServer::RequestFatchReward), 1);
    // A refusal of the server shows nothing.
    EXPECT_FALSE(IsOpen("RewardUI"));
    EXPECT_THAT(Tips(), testing::IsEmpty());
    EXPECT_TRUE(Shown(box->fatchRewardBtn));
    EXPECT_FALSE(Shown(box->alreadyOpenImage));
    ledger.ExpectChanged();

    EXPECT_FALSE(Await(Player::Me()->SendR(IGrowthTargetServer::RequestFatchReward, 1).task())) << "asked again";
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
    EXPECT_FALSE(GrowthTargetClientLogic::singleton()->IsFatchReward(1));
}

INSTANTIATE_TEST_SUITE_P(Rows, GrowthTargetUnbookableTest,
                         testing::Values(Unbookable{"MoonpetalsPastTheLargestInt",
                                                    {{11, {{"r2", "2"}, {"r2_p1", "2003"}, {"r2_p2", "2147483647"}}}}}),
                         [](const testing::TestParamInfo<Unbookable>& info) { return std::string(info.param.name); });

// A claim is a grant: a cell that no table can book is left out with a line naming it, and the rest is paid and shown.
class GrowthTargetPastABadCellTest : public GrowthTargetUITest,
                                     public testing::WithParamInterface<const BadRewardCell*> {};

TEST_P(GrowthTargetPastABadCellTest, PaysTheRest) {
    const BadRewardCell& cell = *GetParam();
    const Ledger::Changes good = BreakServerRow(server, 11, cell);
    EnterGame();
    Open(GrowthTargetUI::UIName);
    Step(10);
    Ledger ledger(*this);
    Tap("GrowthTargetUI/Target1/fetch");
    Settle();
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), good);
    ledger.ExpectChanged(good);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(cell.Line(11)));
    ledger.ExpectSameAfterRelogin();
    EXPECT_TRUE(GrowthTargetClientLogic::singleton()->IsFatchReward(1));
}

INSTANTIATE_TEST_SUITE_P(Cells, GrowthTargetPastABadCellTest, testing::ValuesIn(ClaimBadCells),
                         [](const testing::TestParamInfo<const BadRewardCell*>& info) {
                             return std::string(info.param->name);
                         });

} // namespace
} // namespace game::growth_target
