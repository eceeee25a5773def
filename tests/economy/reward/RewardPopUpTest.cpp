#include "economy/money/api/IMoneyLogic.h"
#include "economy/reward/api/Windows.h"
#include "engine/canvas/CanvasGroup.h"
#include "standin/reward/RewardAnswers.h"
#include "tests/economy/reward/RewardTest.h"
#include "ui/windows/UIMgr.h"

namespace game::reward {

using enum eRewardDisplayType;

class RewardPopUpTest : public RewardTest {
protected:
    RewardPopUpTest() {
        logic()->onAllRewardShowCloseEvent.Add(handlers, [this] { ++allClosed; });
    }

    void Push(eRewardDisplayType kind, List<Reward> rewards) {
        server.Get<standin::RewardAnswers>()->Grant(rewards, kind);
    }

    void PushGroup(eRewardGroupType group, List<Reward> rewards) {
        const auto data = New<RewardGroupData>();
        data->rewards->AddRewardSet(group, SetOf(rewards));
        gate.Push(IRewardClient::ShowRewardListGroup, data);
    }

    /// Makes the pushes while a pop-up of the test's own is open, then closes it: the queue takes all of them at the
    /// one check that the closing starts. Pushes made together may reach the client frames apart, on a busy machine as
    /// on a quiet one, and a check may come between them.
    void WhileOneIsOpen(const std::function<void()>& pushes) {
        UIMgr::singleton()->Open(RewardUIName, Value(New<RewardGroupData>()));
        StepUntil([] { return IsOpen(RewardUIName); });
        pushes();
        Settle();
        Collect();
    }

    /// The title, and then the count of each cell.
    Texts Shown() {
        Settle();
        StepSeconds(1);
        // An empty result means that no pop-up is open; one without cells still gives its title,
        // as in {"Rewards"}.
        if (!IsOpen(RewardUIName))
            return {};
        Texts texts = TextsOf("RewardUI/GridTarget");
        texts.insert(texts.begin(), TextOf("RewardUI/title"));
        return texts;
    }

    void Collect() { Tap("RewardUI/Close"); }

    int allClosed = 0;
};

TEST_F(RewardPopUpTest, MergesOneKindThenShowsTheNextThenAnnouncesTheEnd) {
    WhileOneIsOpen([this] {
        // The two Common pushes merge although a Shop push lies between them: 10 + 5 = 15 for coin
        // 1, while coin 2 keeps its 3. Unseen gets no cell.
        Push(Common, {Of(Coins, 1, 10), Of(Coins, 2, 3)});
        Push(Shop, {Of(Coins, 1, 7)});
        Push(Common, {Of(Coins, 1, 5), Of(Unseen, 1)});
    });
    EXPECT_EQ(Shown(), (Texts{"Rewards", "15", "3"}));
    EXPECT_FALSE(IsShown("emptyText"));
    Collect();
    EXPECT_EQ(Shown(), (Texts{"Purchase complete", "7"}));
    // Two pop-ups have closed by now, but each time something still waited, so the end is not
    // announced yet.
    EXPECT_EQ(allClosed, 0);
    PressBack();
    EXPECT_EQ(Shown(), Texts{});
    EXPECT_EQ(allClosed, 1);
}

TEST_F(RewardPopUpTest, ShowsWhatTheStandInGrantsWithTheCellsOfItsOwners) {
    constexpr int GoldenChest = 3;
    const auto purse = GetPlayerLogic<money::IMoneyLogic>();
    const int64_t gold = purse->GetMoneyCount(money::Currency::Gold);
    const auto granted =
        server.Get<standin::RewardAnswers>()->Grant(server.Get<standin::RewardAnswers>()->RewardsOf(GoldenChest));
    EXPECT_EQ(Listed(granted), Listed(RewardPublicPlugin::GetRewardsByID(GoldenChest)));
    PushGroup(eRewardGroupType::Default, granted->rewards);
    PushGroup(eRewardGroupType::Privilege, granted->rewards);
    Shown();
    Screenshot();
    // This first pop-up is the grant's own, with the chest's 5 cells; the groups come after it.
    EXPECT_EQ(NodeAt("GridTarget")->childCount(), 5);
    // The gold rises by the one grant; the two PushGroup calls only show the rewards again.
    EXPECT_EQ(purse->GetMoneyCount(money::Currency::Gold), gold + 8000);

    Collect();
    Shown();
    Screenshot("PrivilegeRewards");
    const auto isMarked = [](const Ref<Node>& cell) {
        return cell->GetAllBelow<Image>().Exists(
            [](const auto& image) { return image->node()->name() == "privilegeTip"; });
    };
    // Each group has 5 cells and the Default group comes first, so index 4 is its last cell and
    // index 5 the first of the Privilege group.
    EXPECT_FALSE(isMarked(NodeAt("GridTarget")->children()[4]));
    EXPECT_TRUE(isMarked(NodeAt("GridTarget")->children()[5]));
}

TEST_F(RewardPopUpTest, GroupsWaitForPlainOnesAndKeepEveryGroup) {
    WhileOneIsOpen([this] {
        PushGroup(eRewardGroupType::Default, {Of(Coins, 1, 1)});
        PushGroup(eRewardGroupType::Privilege, {Of(Coins, 1, 2)});
        PushGroup(eRewardGroupType::Default, {Of(Coins, 1, 4)});
        Push(Fenjie, {Of(Coins, 1, 9)});
    });
    // The plain push is shown first although it was made last.
    EXPECT_EQ(Shown(), (Texts{"Salvaged", "9"}));
    Collect();
    // Groups of one type merge, 1 + 4 = 5, and different types stay apart within the same pop-up,
    // so the 2 has its own cell.
    EXPECT_EQ(Shown(), (Texts{"Rewards", "5", "2"}));
}

TEST_F(RewardPopUpTest, LosesNothingWhicheverFrameOfAChangeOverAPushArrivesIn) {
    // Each pass lets the third push come a frame later after the closing, from 8 to 19 frames, to
    // cover the change from one pop-up to the next.
    for (int frames = 8; frames < 20; ++frames) {
        SCOPED_TRACE(frames);
        allClosed = 0;
        Push(Common, {Of(Coins, 1, 1)});
        Push(Shop, {Of(Coins, 1, 2)});
        Texts counts{Shown().back()};
        Collect();
        Step(frames);
        Push(Fenjie, {Of(Coins, 1, 3)});
        // A kind takes the place in the queue that was freed last, so their order varies.
        for (; Shown() != Texts{}; Collect()) {
            // While a pop-up is still to be collected the end must not have been announced; after
            // the last it is announced once.
            EXPECT_EQ(allClosed, 0);
            counts.push_back(TextOf("GridTarget"));
        }
        EXPECT_THAT(counts, testing::UnorderedElementsAre("1", "2", "3"));
        EXPECT_EQ(allClosed, 1);
    }
}

TEST_F(RewardPopUpTest, NothingIsATipUnlessItComesInGroups) {
    Push(Shop, {});
    // An empty plain push opens no pop-up, and its title becomes a tip instead. An empty group
    // does open one, with emptyText in place of cells.
    EXPECT_EQ(Shown(), Texts{});
    EXPECT_EQ(Tips(), Texts{"Purchase complete"});

    PushGroup(eRewardGroupType::Default, {});
    EXPECT_EQ(Shown(), Texts{"Rewards"});
    EXPECT_EQ(TextOf("emptyText"), "Nothing this time.");
}

TEST_F(RewardPopUpTest, AShowHoldsUpTheCellsBehindItAndComesOnce) {
    Push(Common, {Of(Coins, 1), Of(Cards, 1), Of(Coins, 2)});
    Shown();
    const auto alphaOf = [](int cell) { return NodeAt("GridTarget")->children()[cell]->Get<CanvasGroup>()->alpha(); };
    EXPECT_TRUE(IsShown("heroCardMsgRoot/card"));
    // The card in cell 1 is being shown, so cell 2 behind it stays invisible until the tap ends
    // the show.
    EXPECT_EQ(alphaOf(2), 0);

    Tap("card");
    Shown();
    EXPECT_FALSE(IsShown("card"));
    EXPECT_EQ(handlers->shows, 1);
    for (const int cell : {0, 1, 2})
        EXPECT_EQ(alphaOf(cell), 1) << cell;
}

TEST_F(RewardPopUpTest, AReloginDropsWhatIsShownAndWhatWaits) {
    Push(Common, {Of(Cards, 1)});
    Push(Shop, {Of(Coins, 1)});
    // One kind has to be open and the other waiting before the relogin, so that both are dropped.
    Shown();
    Relogin();
    EnterGame();
    EXPECT_EQ(Shown(), Texts{});
}

} // namespace game::reward
