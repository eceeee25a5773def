#include "framework/time/TimeMgr.h"
#include "modes/rift/ui/ShiKongLieXiRoomUI.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "tests/modes/rift/RiftTest.h"
#include "ui/windows/UIMgr.h"

namespace game::rift {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class RiftRoomTest : public RiftTest {
protected:
    static int Now() { return TimeMgr::singleton()->totalSecond(); }
    /// Wins the empty seat 3 of the first small room without a battle to replay.
    void WinSeatWithoutBattle() {
        gate.On(IShiKongLieXiServer::Challenge,
                [this](int map, int kind, Guid room, ObjectNetGuid, int pos, Guid, bool) {
                    const Ref<ChallengeResult> won = Won(map, kind, room, pos);
                    won->placeFightData = nullptr;
                    return won;
                });
        EnterRoomAt(1);
        Tap("ShiKongLieXiRoomUI/heads/seat3");
        StepUntil([] { return Logic()->IsOnHook(); });
        Step(10);
    }
    Ref<ChallengeResult> Won(int map, int kind, Guid room, int pos) {
        const int now = Now();
        const auto won = New<ChallengeResult>();
        won->state = eShiKongLieXiResult::Success;
        won->safeTime = now + 3600;
        won->endTime = now + 180 * 60;
        won->roomSlotData = New<RoomSlotData>();
        won->roomSlotData->playerInfo = Player::Me()->baseInfo();
        const auto item = New<ShiKongLieXiRewardItem>();
        item->roomGuid = room;
        item->fractureID = kind;
        item->startTime = now;
        item->endTime = won->endTime;
        item->safeTime = won->safeTime;
        item->pos = pos;
        item->mapId = map;
        item->lastDropRewardTime->rewardTime = now;
        item->lastDropRewardTime->dropTime = now;
        item->lastDropRewardTime->dropTime2 = now;
        won->shiKongLieXiReward = item;
        item->allRewardSet->AddRewardList(server.Get<standin::RewardAnswers>()->RewardsOf(3701));
        answers->db->rewardItem = item;
        return won;
    }
};

TEST_F(RiftRoomTest, AnEmptySeatIsChallengedAtOnceAndAWinShowsTheTimeBar) {
    WinSeatWithoutBattle();
    EXPECT_THAT(gate.CallsOf(IShiKongLieXiServer::Challenge),
                ElementsAre(std::tuple(1, 1, Room(1), ObjectNetGuid::empty(), 3, Guid(), false)));
    EXPECT_EQ(gate.CountOf(IShiKongLieXiCenterPlayer::GetSlotHerosData), 0);
    EXPECT_TRUE(IsShown("ShiKongLieXiRoomUI/time"));
    EXPECT_TRUE(IsShown("ShiKongLieXiRoomUI/heads/seat3/own"));
    // An hour of three is protected.
    EXPECT_TRUE(IsShown("ShiKongLieXiRoomUI/safe0"));
    EXPECT_FALSE(IsShown("ShiKongLieXiRoomUI/safe1"));
    // A second may tick between the win and the look on a busy machine.
    EXPECT_THAT(TextOf("ShiKongLieXiRoomUI/timeText"), AnyOf("01:00:00", "00:59:59"));
    EXPECT_EQ(TextOf("ShiKongLieXiRoomUI/hours"), "7");
    Screenshot("RiftRoomHeld");

    // Holding a seat, another one is refused.
    Tap("ShiKongLieXiRoomUI/heads/seat2");
    EXPECT_THAT(Tips(), Contains("You already hold a seat."));
    EXPECT_EQ(gate.CountOf(IShiKongLieXiServer::Challenge), 1);
}

TEST_F(RiftRoomTest, APastProtectionIsRoundedUpToWholeHoursAfterTheStart) {
    WinSeatWithoutBattle();
    const Ref<ShiKongLieXiRoomUI> room = UIMgr::singleton()->FindView<ShiKongLieXiRoomUI>();
    room->SafeTime = Logic()->dbData->rewardItem->startTime;
    StepSeconds(1);
    EXPECT_EQ(room->SafeTime, Logic()->dbData->rewardItem->startTime + 3600);
    EXPECT_TRUE(IsShown("ShiKongLieXiRoomUI/safe0"));
    EXPECT_EQ(TextOf("ShiKongLieXiRoomUI/hours"), "7");
}

TEST_F(RiftRoomTest, ASeatThatChangedHandsTipsAndRefreshesTheRoom) {
    EnterRoomAt(1);
    // Someone takes the empty seat 2 after the room was shown.
    answers->rooms.Find(Room(1))->seats[2] = answers->rooms.Find(Room(1))->seats[1];
    Tap("ShiKongLieXiRoomUI/heads/seat2");
    StepUntil([] { return !Tips().empty(); });
    EXPECT_THAT(Tips(), ElementsAre(HasSubstr("Someone took the empty seat first")));
    Settle();
    EXPECT_EQ(gate.CountOf(IShiKongLieXiCenterPlayer::EnterRoom), 2);
    EXPECT_EQ(TextOf("ShiKongLieXiRoomUI/heads/seat2/otherName"), "Corvin");
}

TEST_F(RiftRoomTest, AHeldSeatAsksForItsHeroesAndOpensTheirPreviewWithoutTheRoom) {
    EnterRoomAt(1);
    Tap("ShiKongLieXiRoomUI/heads/seat1");
    StepUntil([] { return IsOpen("PreviewWarUI") || IsOpen("BattlePreview"); });
    EXPECT_THAT(gate.CallsOf(IShiKongLieXiCenterPlayer::GetSlotHerosData), ElementsAre(std::tuple(Room(1), 1)));
    Settle();
    EXPECT_FALSE(IsOpen(ShiKongLieXiRoomName));
    Screenshot("RiftPreview");
}

TEST_F(RiftRoomTest, NoHoursLeftRefusesEveryChallenge) {
    EnterRoomAt(1);
    Logic()->dbData->alreadyUseTime = 8 * 3600;
    Tap("ShiKongLieXiRoomUI/heads/seat3");
    EXPECT_THAT(Tips(), ElementsAre("No on-hook time is left today."));
    EXPECT_EQ(gate.CountOf(IShiKongLieXiServer::Challenge), 0);
}

TEST_F(RiftRoomTest, AHolderWhoseTimeHasPassedLeavesHisSeatEmpty) {
    EnterRoomAt(1);
    StepSeconds(standin::RiftAnswers::FirstHolderSeconds + 1);
    Await(Logic()->RefreshRoom(Room(1)));
    Step(5);
    EXPECT_TRUE(IsShown("ShiKongLieXiRoomUI/heads/seat1/empty"));
}

TEST_F(RiftRoomTest, TimeCardsAreCheckedAndTheMissingOnesOfferedForDiamonds) {
    WinSeatWithoutBattle();
    const Ref<ShiKongLieXiRewardItem> held = Logic()->dbData->rewardItem;
    // One card of the two a use needs: the other costs 50.
    server.Get<standin::MoneyAnswers>()->Spend(standin::MoneyAnswers::Currency::ShiKongLieXiTimeCard, 4);
    Settle();
    Tap("ShiKongLieXiRoomUI/TimeCard");
    EXPECT_EQ(BoxShown(), 429);
    EXPECT_THAT(TextOf("MessageBox/mMsg"), HasSubstr("for 50 diamonds"));
    Screenshot("RiftBuyTimeCard");
    Tap("MessageBox/OK");
    // The price asks once more.
    StepUntil([] { return IsOpen("MoneyBuyUI"); });
    Tap("MoneyBuyUI/Buy");
    StepUntil([] { return !Tips().empty(); });
    EXPECT_EQ(gate.CountOf(IShiKongLieXiServer::UseTimeCard), 1);
    EXPECT_THAT(Tips(), Contains("The protection of your seat is longer now."));
    EXPECT_EQ(held->safeTime, held->startTime + 7200);

    // A seat that was attacked, the daily cap, and the seat's end all refuse without a request.
    held->offlineType = EOfflineType::Attack;
    Tap("ShiKongLieXiRoomUI/TimeCard");
    held->offlineType = EOfflineType::None;
    Logic()->dbData->alreadyUseTime = 7 * 3600;
    Tap("ShiKongLieXiRoomUI/TimeCard");
    Logic()->dbData->alreadyUseTime = 0;
    UIMgr::singleton()->FindView<ShiKongLieXiRoomUI>()->EndTime = Now() + 9000;
    Tap("ShiKongLieXiRoomUI/TimeCard");
    EXPECT_THAT(Tips(),
                testing::IsSupersetOf({HasSubstr("taken"), HasSubstr("on-hook time"), HasSubstr("Too little")}));
    EXPECT_EQ(gate.CountOf(IShiKongLieXiServer::UseTimeCard), 1);
}

TEST_F(RiftRoomTest, AFallenMonstersDropFliesToTheRewardsAndThePanelCollectsThem) {
    WinSeatWithoutBattle();
    UIMgr::singleton()->FindView<ShiKongLieXiRoomUI>()->PlayRewardAni();
    StepUntil([this] { return gate.CountOf(IShiKongLieXiServer::GetDropReward) == 1; });
    StepSeconds(4);
    EXPECT_FALSE(IsShown("ShiKongLieXiRoomUI/flyFrom"));
    Tap("ShiKongLieXiRoomUI/RewardBtn");
    StepUntil([this] { return gate.CountOf(IShiKongLieXiServer::OpenUIGetNowAllReward) == 1; });
    Settle();
    EXPECT_TRUE(IsShown("ShiKongLieXiRoomUI/rewards"));
    Screenshot("RiftRewardsToCollect");
    Tap("ShiKongLieXiRoomUI/Collect");
    StepUntil([this] { return gate.CountOf(IShiKongLieXiServer::FetchAwaitReward) == 1; });
    EXPECT_FALSE(IsShown("ShiKongLieXiRoomUI/rewards"));
}

TEST_F(RiftRoomTest, TheEndOfAHoldShowsItsRewardsAndThenTheSettlement) {
    WinSeatWithoutBattle();
    answers->EndHoldNow();
    StepUntil([this] { return gate.CountOf(IShiKongLieXiServer::FetchLeftReward) == 1; });
    StepUntil([] { return IsOpen("RewardUI") || IsOpen(ShiKongLieXiRewardPanelName); });
    for (int i = 0; i < 5 && IsOpen("RewardUI"); ++i) {
        StepUntil([] { return CanTap("RewardUI/Close") || !IsOpen("RewardUI"); });
        if (IsOpen("RewardUI"))
            Tap("RewardUI/Close");
        Settle();
    }
    StepUntil([] { return IsOpen(ShiKongLieXiRewardPanelName); });
    Settle();
    EXPECT_THAT(TextOf("ShiKongLieXiRewardPanel/why"), HasSubstr("time ran out"));
    Screenshot("RiftSettlement");
    StepUntil([] { return !Logic()->IsOnHook(); });
    EXPECT_EQ(Logic()->playerRoomData->pos, -1);
}

TEST_F(RiftRoomTest, ClosingTheRoomClosesItsPanelsEvenOneAlreadyClosingOrStillLoading) {
    EnterRoomAt(1);
    const Ref<UIMgr> ui = UIMgr::singleton();
    ui->OpenAsync(ShiKongLieXiRewardPanelName);
    StepUntil([] { return IsOpen(ShiKongLieXiRewardPanelName); });
    // The shade tapped and the room closed in the same frame: the panel stays listed until the next one.
    ui->Close(ShiKongLieXiRewardPanelName);
    ui->OpenAsync(ShiKongLieXiRewardPanelName);
    ASSERT_EQ(ui->Finds(ShiKongLieXiRewardPanelName).size(), 2U);
    ui->FindView<ShiKongLieXiRoomUI>()->Close();
    for (const Ref<Window>& panel : ui->Finds(ShiKongLieXiRewardPanelName))
        EXPECT_TRUE(panel->isClosing());
    Step(10);
    EXPECT_FALSE(IsOpen(ShiKongLieXiRewardPanelName));
    EXPECT_FALSE(IsOpen(ShiKongLieXiRoomName));
}

} // namespace
} // namespace game::rift
