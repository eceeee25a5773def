#include "battle/replay/api/IBattleField.h"
#include "battle/replay/fighter/PlaceRoleAIData.h"
#include "battle/replay/idle/OnHookFightManager.h"
#include "battle/replay/idle/SeatShowFight.h"
#include "battle/stage/fighters/Role.h"
#include "battle/team/api/Windows.h"
#include "battle/team/ui/preview/PreviewWarUI.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/DrawList.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/input/Autopilot.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "framework/calendar/ResTimerMgr.h"
#include "framework/time/TimeInfo.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "modes/main_line/api/Windows.h"
#include "modes/rift/Values.h"
#include "modes/rift/api/RiftRules.h"
#include "modes/rift/api/ValueRows.h"
#include "modes/rift/ui/ShiKongLieXiRoomUI.h"
#include "records/hero/DBHero.h"
#include "social/guide/ui/GuideUI.h"
#include "standin/friends/FriendAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/privilege/PrivilegeAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/server/SampleTable.h"
#include "tests/modes/rift/RiftTest.h"
#include "tests/shell/support/FrameCheck.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/social/game_wrapper/TeamCard.h"
#include "tests/ui/support/Drawn.h"
#include "ui/effects/UIEffect.h"
#include "ui/scenes/SceneMgr.h"
#include "ui/widgets/layout/UIBind3D.h"
#include "ui/windows/UIMgr.h"

namespace game::rift {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// No reward waits, answered once the test lets it.
Task<Ref<RewardSet>> NothingWaitingOnce(Task<> release) {
    co_await release;
    co_return New<RewardSet>();
}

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
    /// Takes the empty seat 3 of the first small room through the stand-in's battle, up to its victory window.
    /// `duringTheBattle` runs once the battle scene is in.
    void WinSeatThroughTheBattle(const std::function<void()>& duringTheBattle = {}) {
        EnterRoomAt(1);
        Tap("ShiKongLieXiRoomUI/heads/seat3");
        StepUntil([] { return SceneMgr::IsIn(SceneMgr::SceneType::BattleScene); });
        if (duringTheBattle)
            duringTheBattle();
        for (int i = 0; i < 6 && !IsOpen("BattleVictoryUI"); ++i)
            StepSeconds(20);
        ASSERT_TRUE(IsOpen("BattleVictoryUI"));
        // Until the window lets itself be tapped away.
        StepSeconds(2);
    }
    /// Back from the victory window to the room.
    void LeaveTheBattle() {
        Tap("BattleVictoryUI/shade");
        StepUntil([] { return IsOpen(ShiKongLieXiRoomName) && !SceneMgr::IsIn(SceneMgr::SceneType::BattleScene); });
        Settle();
    }
    /// Closes the first small room and enters it again, which asks afresh for what waits; the main line, whose idle
    /// earnings the hours would bring, stays shut.
    void ReenterTheRoom() {
        UIMgr::singleton()->Close(ShiKongLieXiRoomName);
        StepUntil([] { return !IsOpen(ShiKongLieXiRoomName); });
        Logic()->EnterRoom(Room(1), false);
        StepUntil([] { return IsOpen(ShiKongLieXiRoomName); });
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
        answers->Wait(server.Get<standin::RewardAnswers>()->RewardsOf(3701));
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

// A holder's seat shows the battle value of the team that holds it, which is the one that the holder's card shows.
TEST_F(RiftRoomTest, AHeldSeatShowsTheBattleValueOfTheHoldersOwnTeamAsItsCardDoes) {
    EnterRoomAt(1);
    const std::string shown = TextOf("ShiKongLieXiRoomUI/heads/seat1/otherBattle");
    const Ref<PlayerInfo> corvin = answers->rooms.Find(Room(1))->seats[1]->player;
    game_wrapper::ShowTeamOf(corvin);
    StepUntil([] { return IsOpen(game_wrapper::PlayerUserTeamInfoUIName); });
    Step(10);
    EXPECT_THAT(game_wrapper::TeamCardFigures(), testing::Contains("Battle value=" + shown));
    EXPECT_EQ(shown, std::to_string(corvin->battleValue));
}

TEST_F(RiftRoomTest, AHeldSeatAsksForItsHeroesAndOpensTheirPreviewWithoutTheRoom) {
    EnterRoomAt(1);
    Tap("ShiKongLieXiRoomUI/heads/seat1");
    StepUntil([] { return IsOpen("PreviewWarUI") || IsOpen("BattlePreview"); });
    EXPECT_THAT(gate.CallsOf(IShiKongLieXiCenterPlayer::GetSlotHerosData), ElementsAre(std::tuple(Room(1), 1)));
    Settle();
    EXPECT_FALSE(IsOpen(ShiKongLieXiRoomName));
    Screenshot("RiftPreview");

    // Backing out shows the room again as it was.
    Tap("PreviewWarUI/Back");
    StepUntil([] { return IsOpen(ShiKongLieXiRoomName) && !IsOpen(team::BattlePreviewName); });
    Settle();
    EXPECT_EQ(TextOf("ShiKongLieXiRoomUI/heads/seat1/otherName"), "Corvin");

    // The seat changed hands while the preview was open: the tip, and the room anew.
    gate.On(IShiKongLieXiServer::Challenge, [](int, int, Guid, ObjectNetGuid, int, Guid, bool) {
        const auto changed = New<ChallengeResult>();
        changed->state = eShiKongLieXiResult::Change;
        return changed;
    });
    const int rooms = gate.CountOf(IShiKongLieXiCenterPlayer::EnterRoom);
    Tap("ShiKongLieXiRoomUI/heads/seat1");
    StepUntil([] { return IsOpen(team::BattlePreviewName); });
    Settle();
    Tap("PreviewWarUI/FightBtn");
    // The rift team is not full: fight as it is.
    StepUntil([] { return BoxShown() != 0 || !Tips().empty(); });
    if (BoxShown() != 0)
        Tap("MessageBox/Cancel");
    StepUntil([] { return !Tips().empty(); });
    EXPECT_THAT(Tips(), ElementsAre("The seat changed hands: the room is shown anew."));
    const Guid holder = answers->rooms.Find(Room(1))->seats[1]->player->guid;
    EXPECT_THAT(gate.CallsOf(IShiKongLieXiServer::Challenge),
                ElementsAre(std::tuple(1, 1, Room(1), ObjectNetGuid::empty(), 1, holder, true)));
    StepUntil([&] { return gate.CountOf(IShiKongLieXiCenterPlayer::EnterRoom) == rooms + 1; });
}

TEST_F(RiftRoomTest, NoHoursLeftRefusesEveryChallenge) {
    EnterRoomAt(1);
    Logic()->dbData->alreadyUseTime = 8 * 3600;
    Tap("ShiKongLieXiRoomUI/heads/seat3");
    EXPECT_THAT(Tips(), ElementsAre("No on-hook time is left today."));
    EXPECT_EQ(gate.CountOf(IShiKongLieXiServer::Challenge), 0);
}

TEST_F(RiftRoomTest, OutsideTheRiftsPeriodEveryChallengeIsRefused) {
    EnterRoomAt(1);
    ResTimerMgr::singleton()->Remove(Values::Get().ShiKongLieXiPeriodID);
    Tap("ShiKongLieXiRoomUI/heads/seat3");
    EXPECT_THAT(Tips(), ElementsAre("The rift is closed now."));
    WaitOutTips();
    Logic()->Challenge(1, Room(1), 3, Guid(), false);
    Settle();
    EXPECT_THAT(Tips(), ElementsAre("The rift is closed now."));
    EXPECT_EQ(gate.CountOf(IShiKongLieXiServer::Challenge), 0);
}

TEST_F(RiftRoomTest, AHolderWhoseTimeHasPassedLeavesHisSeatEmpty) {
    EnterRoomAt(1);
    StepSeconds(standin::RiftAnswers::FirstHolderSeconds + 1);
    Await(Logic()->RefreshRoom(Room(1)));
    Step(5);
    EXPECT_TRUE(IsShown("ShiKongLieXiRoomUI/heads/seat1/empty"));
}

// No push tells an open room that another player's hold is over: it learns its seats from the answers to its entries
// and refreshes. A seat still drawn as his is asked for its heroes when it is tapped, and, with none left, challenged
// as an empty one: fought against the room's monsters and taken.
TEST_F(RiftRoomTest, ASeatStillDrawnAfterItsHoldersEndIsFoughtAsAnEmptyOne) {
    EnterRoomAt(1);
    StepSeconds(standin::RiftAnswers::FirstHolderSeconds + 1);
    EXPECT_EQ(TextOf("ShiKongLieXiRoomUI/heads/seat1/otherName"), "Corvin");
    Tap("ShiKongLieXiRoomUI/heads/seat1");
    StepUntil([] { return SceneMgr::IsIn(SceneMgr::SceneType::BattleScene); });
    EXPECT_THAT(gate.CallsOf(IShiKongLieXiCenterPlayer::GetSlotHerosData), ElementsAre(std::tuple(Room(1), 1)));
    EXPECT_THAT(gate.CallsOf(IShiKongLieXiServer::Challenge),
                ElementsAre(std::tuple(1, 1, Room(1), ObjectNetGuid::empty(), 1, Guid(), false)));
    EXPECT_FALSE(IsOpen(team::BattlePreviewName)) << "nobody's heroes to show";
    for (int i = 0; i < 6 && !IsOpen("BattleVictoryUI"); ++i)
        StepSeconds(20);
    ASSERT_TRUE(IsOpen("BattleVictoryUI"));
    StepSeconds(2);
    LeaveTheBattle();
    EXPECT_TRUE(IsShown("ShiKongLieXiRoomUI/heads/seat1/own"));
    EXPECT_EQ(Logic()->dbData->rewardItem->pos, 1);
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Screenshot(Format("ShiKongLieXiRoomUI.heldAfterItsHolder{0}", size.x));
    }
    backend.size = {1280, 720};
}

TEST_F(RiftRoomTest, TimeCardsAreCheckedAndTheMissingOnesOfferedForDiamonds) {
    WinSeatWithoutBattle();
    Ref<ShiKongLieXiRewardItem> held = Logic()->dbData->rewardItem;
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
    // The seat's record as the server sent it with the card.
    held = Logic()->dbData->rewardItem;
    EXPECT_EQ(held->safeTime, held->startTime + 7200);

    // A seat that was attacked, the daily cap, and the seat's end all refuse without a request.
    WaitOutTips();
    held->offlineType = EOfflineType::Attack;
    Tap("ShiKongLieXiRoomUI/TimeCard");
    EXPECT_THAT(Tips(), ElementsAre(HasSubstr("taken")));
    WaitOutTips();
    held->offlineType = EOfflineType::None;
    Logic()->dbData->alreadyUseTime = 7 * 3600;
    Tap("ShiKongLieXiRoomUI/TimeCard");
    EXPECT_THAT(Tips(), ElementsAre(HasSubstr("on-hook time")));
    WaitOutTips();
    Logic()->dbData->alreadyUseTime = 0;
    UIMgr::singleton()->FindView<ShiKongLieXiRoomUI>()->EndTime = Now() + 9000;
    Tap("ShiKongLieXiRoomUI/TimeCard");
    EXPECT_THAT(Tips(), ElementsAre(HasSubstr("Too little")));
    EXPECT_EQ(gate.CountOf(IShiKongLieXiServer::UseTimeCard), 1);
}

TEST_F(RiftRoomTest, AFallenMonstersDropFliesToTheRewardsAndThePanelCollectsThem) {
    WinSeatWithoutBattle();
    SetClock(clock.LocalNow().AddSeconds(DropSeconds));
    UIMgr::singleton()->FindView<ShiKongLieXiRoomUI>()->PlayRewardAni();
    StepUntil([this] { return gate.CountOf(IShiKongLieXiServer::GetDropReward) == 1; });
    // The drops that fly show their icons with their counts.
    StepSeconds(1);
    ASSERT_TRUE(IsShown("ShiKongLieXiRoomUI/flyFrom"));
    const std::vector<std::string> counts = TextsOf("ShiKongLieXiRoomUI/flyFrom");
    EXPECT_FALSE(counts.empty());
    Screenshot("RiftDropsFlying");
    StepSeconds(3);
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

// A fallen monster drops once a minute, however often the room asks: the first a minute after the seat was taken, none
// asked again at once, and the next a minute after the last. A drop waits for the panel and is paid as it shows; the
// time of the last drop is the seat's and stands over a relogin.
TEST_F(RiftRoomTest, AMonsterDropsOnceAMinuteHoweverOftenItIsAsked) {
    WinSeatWithoutBattle();
    Ledger ledger(*this);
    const int taken = answers->db->rewardItem->startTime;
    const standin::SampleTable& kinds = server.Table("fracture");
    const standin::SampleTable& incomes = server.Table("income");
    const auto row = New<RewardSet>();
    row->AddRewardList(server.Get<standin::RewardAnswers>()->RewardsOf(
        incomes.Int(kinds.Int(answers->db->rewardItem->fractureID, "IncomeId"), "Dropid2")));
    const Ledger::Changes oneDrop = Ledger::Of(*row);
    ASSERT_FALSE(oneDrop.empty());
    // The drop that the room's falling monster asks for at that second after the seat was taken.
    const auto fallsAt = [&](int second) {
        SetClock(TimeInfo::FromSecond(taken + second).Now);
        Settle();
        const Ref<RewardSet> drop = Await(Logic()->GetBossDieDropReward());
        Settle();
        return drop ? Ledger::Of(*drop) : Ledger::Changes{};
    };
    // What waits: the victory's, and then two drops.
    const auto waits = New<RewardSet>();
    waits->AddRewardList(server.Get<standin::RewardAnswers>()->RewardsOf(3701));
    waits->AddRewardSet(row);
    waits->AddRewardSet(row);
    const Ledger::Changes twoDrops = Ledger::Of(*waits);

    EXPECT_TRUE(fallsAt(0).empty()) << "as the seat is taken";
    EXPECT_TRUE(fallsAt(DropSeconds - 1).empty()) << "a second before its time";
    EXPECT_EQ(fallsAt(DropSeconds), oneDrop);
    EXPECT_EQ(Logic()->dbData->rewardItem->lastDropRewardTime->dropTime, taken + DropSeconds) << "the drop pushed";
    EXPECT_TRUE(fallsAt(DropSeconds).empty()) << "asked again at once";
    EXPECT_TRUE(fallsAt(2 * DropSeconds - 1).empty());
    EXPECT_EQ(fallsAt(2 * DropSeconds), oneDrop);
    EXPECT_EQ(Ledger::Of(*answers->waiting), twoDrops);
    ledger.ExpectChanged();

    Tap("ShiKongLieXiRoomUI/RewardBtn");
    StepUntil([this] { return gate.CountOf(IShiKongLieXiServer::OpenUIGetNowAllReward) == 1; });
    Settle();
    Tap("ShiKongLieXiRoomUI/Collect");
    StepUntil([] { return IsOpen("RewardUI"); });
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), twoDrops);
    ledger.ExpectChanged(twoDrops);
    StepUntil([] { return CanTap("RewardUI/Close"); });
    Tap("RewardUI/Close");
    StepUntil([] { return !IsOpen("RewardUI"); });
    log.TakeWarnings();
    ledger.ExpectSameAfterRelogin();
    ASSERT_TRUE(Logic()->IsOnHook());
    EXPECT_EQ(Logic()->dbData->rewardItem->lastDropRewardTime->dropTime, taken + 2 * DropSeconds);
    EXPECT_TRUE(Await(Logic()->GetBossDieDropReward())->rewards.IsEmpty()) << "after the relogin, at once";
    Settle();
    // A clock set back behind the last drop brings none, until it has passed that drop's time again.
    EXPECT_TRUE(fallsAt(DropSeconds + 1).empty());
    EXPECT_TRUE(fallsAt(3 * DropSeconds - 1).empty());
    EXPECT_EQ(fallsAt(3 * DropSeconds), oneDrop);
    ledger.ExpectChanged();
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

TEST_F(RiftRoomTest, ASeatPaysItsVictoryItsCollectedRewardsAndAtTheEndOnlyWhatWasLeft) {
    EnterRoomAt(1);
    Ledger ledger(*this);
    Tap("ShiKongLieXiRoomUI/heads/seat3");
    ledger.ExpectChanged(ledger.ShownIn("BattleVictoryUI", "BattleVictoryUI/items"));
    StepSeconds(2);
    LeaveTheBattle();
    // An hour held earns the room's income, which waits to be collected; the room asks for it when it opens.
    SetClock(clock.LocalNow().AddHours(1));
    Settle();
    ReenterTheRoom();
    ledger.ExpectChanged();

    Tap("ShiKongLieXiRoomUI/RewardBtn");
    StepUntil([this] { return gate.CountOf(IShiKongLieXiServer::OpenUIGetNowAllReward) == 1; });
    Settle();
    const Ledger::Changes waiting = Ledger::Shown("ShiKongLieXiRoomUI/rewards");
    ASSERT_FALSE(waiting.empty());
    Tap("ShiKongLieXiRoomUI/Collect");
    StepUntil([this] { return gate.CountOf(IShiKongLieXiServer::FetchAwaitReward) == 1; });
    StepUntil([] { return IsOpen("RewardUI"); });
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), waiting);
    ledger.ExpectChanged(waiting);
    StepUntil([] { return CanTap("RewardUI/Close"); });
    Tap("RewardUI/Close");
    StepUntil([] { return !IsOpen("RewardUI"); });

    // A monster's drop waits to be collected; the end of the hold pays that, and not again what was collected.
    UIMgr::singleton()->FindView<ShiKongLieXiRoomUI>()->PlayRewardAni();
    StepUntil([this] { return gate.CountOf(IShiKongLieXiServer::GetDropReward) == 1; });
    StepSeconds(4);
    const Ledger::Changes drop = Ledger::Of(*answers->waiting);
    ASSERT_FALSE(drop.empty());
    ledger.ExpectChanged();
    answers->EndHoldNow();
    StepUntil([this] { return gate.CountOf(IShiKongLieXiServer::FetchLeftReward) == 1; });
    StepUntil([] { return IsOpen("RewardUI"); });
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), drop);
    ledger.ExpectChanged(drop);
    log.TakeWarnings();
    ledger.ExpectSameAfterRelogin();
}

// What waits is collected part by part: a monster's drop that cannot be booked whole (its gold made moonpetals that
// would take the 21 held past the largest int) keeps waiting on both ends, and holds back none of the hour's earnings,
// which are paid as their pop-up shows them.
TEST_F(RiftRoomTest, ADropThatCannotBeBookedKeepsWaitingAndTheHoursEarningsAreCollected) {
    SetTable("reward", SampleWith("reward", {{3703, {{"r1", "2"}, {"r1_p1", "2003"}, {"r1_p2", "2147483647"}}}}));
    EnterRoomAt(1);
    Ledger ledger(*this);
    for (const char* count : {"CityWalkActionPoint", "ExplorePoint"})
        ledger.Ignore(count);
    Tap("ShiKongLieXiRoomUI/heads/seat3");
    StepUntil([] { return IsOpen("BattleVictoryUI"); });
    StepSeconds(2);
    LeaveTheBattle();
    SetClock(TimeInfo::FromSecond(answers->db->rewardItem->startTime + DropSeconds).Now);
    Settle();
    UIMgr::singleton()->FindView<ShiKongLieXiRoomUI>()->PlayRewardAni();
    StepUntil([this] { return gate.CountOf(IShiKongLieXiServer::GetDropReward) == 1; });
    StepSeconds(4);
    const Ledger::Changes drop = Ledger::Of(*answers->waiting);
    ASSERT_FALSE(drop.empty());
    ledger.ExpectChanged();

    SetClock(TimeInfo::FromSecond(answers->db->rewardItem->startTime + 3600).Now);
    Settle();
    ReenterTheRoom();
    Tap("ShiKongLieXiRoomUI/RewardBtn");
    StepUntil([this] { return gate.CountOf(IShiKongLieXiServer::OpenUIGetNowAllReward) == 1; });
    Settle();
    Tap("ShiKongLieXiRoomUI/Collect");
    StepUntil([this] { return gate.CountOf(IShiKongLieXiServer::FetchAwaitReward) == 1; });
    StepUntil([] { return IsOpen("RewardUI"); });
    const Ledger::Changes hour = Ledger::Shown("RewardUI/GridTarget");
    EXPECT_FALSE(hour.empty());
    ledger.ExpectChanged(hour);
    EXPECT_EQ(Ledger::Of(*answers->waiting), drop);
    Settle();
    ASSERT_TRUE(Logic()->waitReward);
    EXPECT_EQ(Ledger::Of(*Logic()->waitReward), drop) << "the client keeps the drop waiting";
    EXPECT_TRUE(Logic()->HasAwaitFetchReward());
    StepUntil([] { return CanTap("RewardUI/Close"); });
    Tap("RewardUI/Close");
    StepUntil([] { return !IsOpen("RewardUI"); });
    log.TakeWarnings();
    ledger.ExpectSameAfterRelogin();
    EXPECT_EQ(Ledger::Of(*answers->waiting), drop);
}

// A held seat earns by the hour what the room promises: of the small room's kind, its income row's two rewards at the
// counts that the room shows beside their icons, 20 of the first's gold and 3 to 5 of the second's diamonds an hour.
// Nothing comes before the first whole hour; the panel then holds an hour's, which it pays as it shows; the end of the
// three hours' hold pays the two hours left, and the settlement lists all three.
TEST_F(RiftRoomTest, AHeldSeatEarnsTheIncomeThatTheRoomShowsByTheHour) {
    EnterRoomAt(1);
    EXPECT_EQ(TextOf("ShiKongLieXiRoomUI/hourText0"), "20/H");
    EXPECT_EQ(TextOf("ShiKongLieXiRoomUI/hourText1"), "3-5/H");
    const Ledger::Changes firstIcon = Ledger::Shown("ShiKongLieXiRoomUI/hourIcon0");
    const Ledger::Changes secondIcon = Ledger::Shown("ShiKongLieXiRoomUI/hourIcon1");
    ASSERT_EQ(firstIcon.size(), 1);
    ASSERT_EQ(secondIcon.size(), 1);
    const std::string gold = firstIcon.begin()->first;
    const std::string diamonds = secondIcon.begin()->first;
    // Within the room's range per hour, for so many hours.
    const auto earned = [&](const Ledger::Changes& paid, int hours) {
        EXPECT_EQ(paid.size(), 2) << paid.ToString();
        EXPECT_EQ(paid.contains(gold) ? paid.at(gold) : 0, 20 * hours) << paid.ToString();
        const int64_t shown = paid.contains(diamonds) ? paid.at(diamonds) : 0;
        EXPECT_TRUE(shown >= 3 * hours && shown <= 5 * hours) << paid.ToString();
    };

    Ledger ledger(*this);
    // What fills up of itself over the hours.
    for (const char* count : {"CityWalkActionPoint", "ExplorePoint"})
        ledger.Ignore(count);
    Tap("ShiKongLieXiRoomUI/heads/seat3");
    ledger.ExpectChanged(ledger.ShownIn("BattleVictoryUI", "BattleVictoryUI/items"));
    StepSeconds(2);
    LeaveTheBattle();
    const int taken = answers->db->rewardItem->startTime;
    SetClock(clock.LocalNow().AddMinutes(59));
    Settle();
    EXPECT_EQ(answers->waiting->Count(), 0) << "before the first hour";
    SetClock(TimeInfo::FromSecond(taken + 3600).Now);
    Settle();
    EXPECT_EQ(Logic()->dbData->rewardItem->lastDropRewardTime->rewardTime, taken + 3600) << "the hour pushed";
    ReenterTheRoom();

    Tap("ShiKongLieXiRoomUI/RewardBtn");
    StepUntil([this] { return gate.CountOf(IShiKongLieXiServer::OpenUIGetNowAllReward) == 1; });
    Settle();
    const Ledger::Changes hour = Ledger::Shown("ShiKongLieXiRoomUI/rewards");
    earned(hour, 1);
    Tap("ShiKongLieXiRoomUI/Collect");
    StepUntil([] { return IsOpen("RewardUI"); });
    ledger.ExpectChanged(hour);
    StepUntil([] { return CanTap("RewardUI/Close"); });
    Tap("RewardUI/Close");
    StepUntil([] { return !IsOpen("RewardUI"); });

    // A clock far past the hold's end pays its three hours and no more.
    SetClock(TimeInfo::FromSecond(taken + 10 * 3600).Now);
    StepUntil([this] { return gate.CountOf(IShiKongLieXiServer::FetchLeftReward) == 1; });
    StepUntil([] { return IsOpen("RewardUI"); });
    const Ledger::Changes rest = Ledger::Shown("RewardUI/GridTarget");
    earned(rest, 2);
    ledger.ExpectChanged(rest);
    for (int i = 0; i < 5 && IsOpen("RewardUI"); ++i) {
        StepUntil([] { return CanTap("RewardUI/Close") || !IsOpen("RewardUI"); });
        if (IsOpen("RewardUI"))
            Tap("RewardUI/Close");
        Settle();
    }
    StepUntil([] { return IsOpen(ShiKongLieXiRewardPanelName); });
    Settle();
    Screenshot("RiftSettlementOfThreeHours");
    earned(Ledger::Shown("ShiKongLieXiRewardPanel"), 3);
    log.TakeWarnings();
    ledger.ExpectSameAfterRelogin();
}

// The server pays an hour by the room's own reading of its show groups: with the second group's lower count missing
// from the table, the room reads it as 0 and shows "0-5/H" of the diamonds, and the first whole hour pays the 20 gold
// and at most 5 diamonds.
TEST_F(RiftRoomTest, AnHourPaysTheShowGroupsAsTheRoomReadsThem) {
    std::string kinds = SampleWith("fracture", {});
    kinds.replace(kinds.find("show_reward_min2"), std::string("show_reward_min2").size(), "show_reward_least2");
    SetTable("fracture", kinds);
    EnterRoomAt(1);
    EXPECT_EQ(TextOf("ShiKongLieXiRoomUI/hourText0"), "20/H");
    EXPECT_EQ(TextOf("ShiKongLieXiRoomUI/hourText1"), "0-5/H");
    const std::string gold = Ledger::Shown("ShiKongLieXiRoomUI/hourIcon0").begin()->first;
    const std::string diamonds = Ledger::Shown("ShiKongLieXiRoomUI/hourIcon1").begin()->first;
    Tap("ShiKongLieXiRoomUI/heads/seat3");
    StepUntil([] { return IsOpen("BattleVictoryUI"); });
    StepSeconds(2);
    LeaveTheBattle();
    SetClock(TimeInfo::FromSecond(answers->db->rewardItem->startTime + 3600).Now);
    Settle();
    ReenterTheRoom();
    Tap("ShiKongLieXiRoomUI/RewardBtn");
    StepUntil([this] { return gate.CountOf(IShiKongLieXiServer::OpenUIGetNowAllReward) == 1; });
    Settle();
    const Ledger::Changes hour = Ledger::Shown("ShiKongLieXiRoomUI/rewards");
    EXPECT_EQ(hour.contains(gold) ? hour.at(gold) : 0, 20) << hour.ToString();
    EXPECT_LE(hour.contains(diamonds) ? hour.at(diamonds) : 0, 5) << hour.ToString();
    log.ExpectError("not find colum:[show_reward_min2]");
    log.TakeWarnings();
}

// A player who holds the rift privilege (row 1: a fifth more) sees its share beside the hourly incomes, "+4/H" of the
// 20 gold and "+0-1/H" of the 3 to 5 diamonds, and a seat that he takes pays it for each hour that the privilege covers
// whole. Here the privilege lasts 90 minutes a day: the first hour pays the share, the second, covered for half an
// hour, pays none and uses the rest of the day's privilege, the third pays none.
TEST_F(RiftRoomTest, AHeldSeatPaysThePrivilegesShareForEachHourThatItCoversWhole) {
    SetTable("value", SampleWith("value", {{rows::privilegeAddTime, {{"value", "90"}}}}));
    server.Get<standin::PrivilegeAnswers>()->Give(1);
    EnterRoomAt(1);
    EXPECT_EQ(TextOf("ShiKongLieXiRoomUI/hourBonus0"), "+4/H");
    EXPECT_EQ(TextOf("ShiKongLieXiRoomUI/hourBonus1"), "+0-1/H");
    Screenshot("ShiKongLieXiRoomUI.privilege");
    const std::string gold = Ledger::Shown("ShiKongLieXiRoomUI/hourIcon0").begin()->first;
    const std::string diamonds = Ledger::Shown("ShiKongLieXiRoomUI/hourIcon1").begin()->first;

    Ledger ledger(*this);
    // What fills up of itself over the hours, and the privilege's week, which runs down with the clock.
    for (const char* count : {"CityWalkActionPoint", "ExplorePoint", "privilege 1"})
        ledger.Ignore(count);
    Tap("ShiKongLieXiRoomUI/heads/seat3");
    ledger.ExpectChanged(ledger.ShownIn("BattleVictoryUI", "BattleVictoryUI/items"));
    StepSeconds(2);
    LeaveTheBattle();
    const int taken = answers->db->rewardItem->startTime;
    // The room that the battle left holds what is left of them since the seat was taken.
    EXPECT_EQ(Logic()->dbData->rewardItem->remainPrivilegeTime, 90 * 60 - (Now() - taken));

    SetClock(TimeInfo::FromSecond(taken + 3600).Now);
    Settle();
    ReenterTheRoom();
    Tap("ShiKongLieXiRoomUI/RewardBtn");
    StepUntil([this] { return gate.CountOf(IShiKongLieXiServer::OpenUIGetNowAllReward) == 1; });
    Settle();
    const Ledger::Changes first = Ledger::Shown("ShiKongLieXiRoomUI/rewards");
    EXPECT_EQ(first.at(gold), 24) << first.ToString();
    EXPECT_TRUE(first.at(diamonds) >= 3 && first.at(diamonds) <= 6) << first.ToString();
    EXPECT_EQ(Logic()->dbData->toDayPrivilegeTime, 3600);
    EXPECT_EQ(Logic()->dbData->rewardItem->remainPrivilegeTime, 30 * 60);
    Tap("ShiKongLieXiRoomUI/Collect");
    StepUntil([] { return IsOpen("RewardUI"); });
    ledger.ExpectChanged(first);
    StepUntil([] { return CanTap("RewardUI/Close"); });
    Tap("RewardUI/Close");
    StepUntil([] { return !IsOpen("RewardUI"); });

    // The two hours left pay the incomes without the share, and the day's privilege is used up.
    SetClock(TimeInfo::FromSecond(taken + 10 * 3600).Now);
    StepUntil([this] { return gate.CountOf(IShiKongLieXiServer::FetchLeftReward) == 1; });
    StepUntil([] { return IsOpen("RewardUI"); });
    const Ledger::Changes rest = Ledger::Shown("RewardUI/GridTarget");
    EXPECT_EQ(rest.at(gold), 40) << rest.ToString();
    EXPECT_TRUE(rest.at(diamonds) >= 6 && rest.at(diamonds) <= 10) << rest.ToString();
    ledger.ExpectChanged(rest);
    EXPECT_EQ(answers->db->toDayPrivilegeTime, 90 * 60);
    for (int i = 0; i < 5 && IsOpen("RewardUI"); ++i) {
        StepUntil([] { return CanTap("RewardUI/Close") || !IsOpen("RewardUI"); });
        if (IsOpen("RewardUI"))
            Tap("RewardUI/Close");
        Settle();
    }
    log.TakeWarnings();
    ledger.ExpectSameAfterRelogin();
    EXPECT_EQ(Logic()->dbData->toDayPrivilegeTime, 90 * 60) << "kept";
    EXPECT_FALSE(Logic()->HavePrivilege()) << "the day's privilege is used";
}

// A held seat's room opens before it knows its map, while the rewards that wait are asked for: until then its scene is
// not laid over the screen that it opens from, as a pale veil without its picture, and once it knows the map the scene
// shows.
TEST_F(RiftRoomTest, TheRoomsSceneShowsOnceItsPictureIsLoaded) {
    WinSeatWithoutBattle();
    const TaskSource<> answered;
    gate.On(IShiKongLieXiServer::GetNowAllReward, [&](Guid) { return NothingWaitingOnce(answered.task()); });
    ReenterTheRoom();
    const Ref<Node> scene = NodeAt("ShiKongLieXiRoomUI")->FindBelow("bg", Search::All);
    ASSERT_TRUE(scene);
    EXPECT_FALSE(scene->activeInTree()) << "before the room knows its map";
    EXPECT_FALSE(scene->Get<Image>()->sprite());
    Screenshot("ShiKongLieXiRoomUI.opening");

    answered.SetResult();
    Settle();
    EXPECT_TRUE(scene->activeInTree());
    EXPECT_TRUE(scene->Get<Image>()->sprite());
}

// Each hourly reward's icon stays within its slot, and the slots, texts and bonuses inside the panel's border.
TEST_F(RiftRoomTest, TheHourlyRewardsIconsStayWithinTheirSlotsInsideThePanel) {
    server.Get<standin::PrivilegeAnswers>()->Give(1);
    EnterRoomAt(1);
    // The panel's border and the room it leaves inside, in pixels of a screen 1280 wide.
    constexpr float Border = 8;
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Screenshot(Format("ShiKongLieXiRoomUI.hourly{0}", size.x));
        const Rect panel = ScreenRectOf(*NodeAt("ShiKongLieXiRoomUI/Hourly"));
        const float inset = Border * ScreenRectOf(*NodeAt("ShiKongLieXiRoomUI")).width / 1280;
        const auto inside = [](const Rect& inner, const Rect& outer, float by) {
            return inner.x >= outer.x + by - 0.5f && inner.right() <= outer.right() - by + 0.5f &&
                   inner.y >= outer.y + by - 0.5f && inner.top() <= outer.top() - by + 0.5f;
        };
        for (const char* part : {"hourIcon0", "hourIcon1", "hourText0", "hourText1", "hourBonus0", "hourBonus1"}) {
            const Ref<Node> node = NodeAt(Format("ShiKongLieXiRoomUI/{0}", part));
            const std::optional<Rect> drawn = DrawnRectOf(*node);
            ASSERT_TRUE(drawn) << part;
            EXPECT_TRUE(inside(*drawn, panel, inset))
                << part << " at " << size.x << " drawn " << drawn->x << "," << drawn->y << " " << drawn->width << "x"
                << drawn->height << " slot " << ScreenRectOf(*node).x << "," << ScreenRectOf(*node).y << " "
                << ScreenRectOf(*node).width << " panel " << panel.x << "," << panel.y << " " << panel.width << "x"
                << panel.height << " inset " << inset;
            if (std::string_view(part).starts_with("hourIcon"))
                EXPECT_TRUE(inside(*drawn, ScreenRectOf(*node), 0)) << part << " at " << size.x;
        }
    }
    backend.size = {1280, 720};
}

// A room reopened while the seat taken with the privilege holds, shows the privilege's bonus until the stand-in stops
// paying those seconds and hides it then, though no hour has been paid since it opened. With 90 minutes a day: reopened
// 41 minutes after the seat was taken, for the 49 minutes left; with the clock set back from just past the first hour,
// paid, to half an hour after the seat was taken, for the half hour until the clock comes back to the paid hour's end
// and the half hour of the privilege left after it. With 60 minutes a day, used up by the first hour, not at all.
struct PrivilegeReopened {
    const char* name;
    const char* minutesADay;
    /// Minutes after the seat was taken, to which the clock is set in turn before the room is entered again.
    List<int> clock;
    int secondsShown;
};

class RiftPrivilegeReopenedTest : public RiftRoomTest, public testing::WithParamInterface<PrivilegeReopened> {};

TEST_P(RiftPrivilegeReopenedTest, HidesThePrivilegesBonusWhenThePrivilegeEnds) {
    const PrivilegeReopened& c = GetParam();
    SetTable("value", SampleWith("value", {{rows::privilegeAddTime, {{"value", c.minutesADay}}}}));
    server.Get<standin::PrivilegeAnswers>()->Give(1);
    EnterRoomAt(1);
    Tap("ShiKongLieXiRoomUI/heads/seat3");
    StepUntil([] { return IsOpen("BattleVictoryUI"); });
    StepSeconds(2);
    LeaveTheBattle();
    const int taken = answers->db->rewardItem->startTime;
    for (const int minutes : c.clock) {
        SetClock(TimeInfo::FromSecond(taken + minutes * 60).Now);
        Settle();
    }
    ReenterTheRoom();
    EXPECT_EQ(Logic()->dbData->rewardItem->remainPrivilegeTime, c.secondsShown);
    if (c.secondsShown > 0) {
        EXPECT_TRUE(IsShown("ShiKongLieXiRoomUI/hourBonus0"));
        // The time passes as the room stays open.
        Skip(c.secondsShown - 10);
        EXPECT_TRUE(IsShown("ShiKongLieXiRoomUI/hourBonus0")) << "ten seconds of the privilege left";
        Skip(11);
    }
    EXPECT_FALSE(IsShown("ShiKongLieXiRoomUI/hourBonus0"));
    EXPECT_FALSE(IsShown("ShiKongLieXiRoomUI/hourBonus1"));
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Screenshot(Format("ShiKongLieXiRoomUI.privilegeOver.{0}{1}", c.name, size.x));
    }
    backend.size = {1280, 720};
    log.TakeWarnings();
}

INSTANTIATE_TEST_SUITE_P(Rooms, RiftPrivilegeReopenedTest,
                         testing::Values(PrivilegeReopened{"MidHour", "90", {41}, 49 * 60},
                                         PrivilegeReopened{"AfterAClockSetBack", "90", {61, 30}, 60 * 60},
                                         PrivilegeReopened{"UsedUpBeforeAClockSetBack", "60", {61, 30}, 0}),
                         [](const testing::TestParamInfo<PrivilegeReopened>& info) {
                             return std::string(info.param.name);
                         });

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

TEST_F(RiftRoomTest, AnAgreedHelperIsAnnouncedOnceAndFightsAHeldSeatWithHisOwnHeroes) {
    const Ref<PlayerInfo> aster = server.Get<standin::FriendAnswers>()->Player("Aster");
    const ObjectNetGuid helper = ObjectNetGuid::make(aster->app_id, aster->guid);
    EnterRoomAt(1);
    answers->PushAgreed(helper);
    StepUntil([] { return !Tips().empty(); });
    Settle();
    EXPECT_THAT(Tips(), ElementsAre("Aster agreed to help you."));
    EXPECT_TRUE(IsShown("ShiKongLieXiRoomUI/helper"));
    EXPECT_FALSE(Logic()->isNeedHelpTip);
    // A later refresh of the room shows the helper again without a second tip.
    Logic()->OnBeAgreeHelpEvent.Raise();
    Settle();
    EXPECT_EQ(Tips().size(), 1U);

    const Guid holder = answers->rooms.Find(Room(1))->seats[1]->player->guid;
    Tap("ShiKongLieXiRoomUI/heads/seat1");
    StepUntil([] { return IsOpen(team::BattlePreviewName); });
    Settle();
    EXPECT_THAT(gate.CallsOf(IShiKongLieXiGameService::GetHelpHerosData), ElementsAre(std::tuple(aster->guid)));
    for (const standin::Gate::ReceivedCall& call : gate.calls)
        if (call.call->Is(IShiKongLieXiGameService::GetHelpHerosData))
            EXPECT_EQ(call.appId, aster->app_id) << "the helper's own server";
    const Ref<team::BattlePreviewLogic> preview =
        UIMgr::singleton()->FindView<team::PreviewWarUI>(team::BattlePreviewName)->previewLogic();
    EXPECT_EQ(preview->battleType, team::BattlePreviewType::Special_PVP);
    EXPECT_FALSE(preview->CanEditTeam());
    EXPECT_TRUE(IsShown("PreviewWarUI/FightBtn"));
    EXPECT_FALSE(IsShown("PreviewWarUI/EditTeamBtn"));
    EXPECT_EQ(TextOf("PreviewWarUI/FightEdditionTxt"), "Aster helps you in this fight");
    Screenshot("RiftHelpedPreview");
    Tap("PreviewWarUI/FightBtn");
    StepUntil([this] { return gate.CountOf(IShiKongLieXiServer::Challenge) == 1; });
    EXPECT_THAT(gate.CallsOf(IShiKongLieXiServer::Challenge),
                ElementsAre(std::tuple(1, 1, Room(1), helper, 1, holder, true)));
}

/// A hero as the windows show it: its card, level, star and quality.
std::string Described(const hero::DBHero& hero) {
    return Format("{0} L{1} S{2} Q{3}", hero.cardId, hero.level, hero.starLevel, hero.quality);
}

// The heroes a helper lends are his own: those of his team, place by place, that his card shows.
TEST_F(RiftRoomTest, AHelperLendsTheHeroesThatHisCardShows) {
    const Ref<PlayerInfo> aster = server.Get<standin::FriendAnswers>()->Player("Aster");
    EnterRoomAt(1);
    answers->PushAgreed(ObjectNetGuid::make(aster->app_id, aster->guid));
    StepUntil([] { return !Tips().empty(); });
    Settle();
    Tap("ShiKongLieXiRoomUI/heads/seat1");
    StepUntil([] { return IsOpen(team::BattlePreviewName); });
    Settle();
    std::map<int, std::string> lent;
    const Ref<team::BattlePreviewLogic> preview =
        UIMgr::singleton()->FindView<team::PreviewWarUI>(team::BattlePreviewName)->previewLogic();
    for (int place = 0; place < preview->attackerTeamData.Count(); ++place)
        if (const auto& hero = preview->attackerTeamData[place])
            lent[place + 1] = Described(*hero->dbHero);
    UIMgr::singleton()->Close(team::BattlePreviewName);
    StepUntil([] { return !IsOpen(team::BattlePreviewName); });

    game_wrapper::ShowTeamOf(aster);
    StepUntil([] { return IsOpen(game_wrapper::PlayerUserTeamInfoUIName); });
    Step(10);
    std::map<int, std::string> card;
    for (int slot = 1; slot <= 9; ++slot)
        if (const auto head = NodeAt(Format("{0}/slot{1}", game_wrapper::PlayerUserTeamInfoUIName, slot))
                                  ->GetBelow<hero_widgets::IHeroHeadCard>())
            card[slot] = Described(*head->hero()->dbHero());
    EXPECT_FALSE(lent.empty());
    EXPECT_EQ(lent, card);
    EXPECT_THAT(lent, Contains(testing::Pair(1, testing::HasSubstr(Format(" L{0} ", aster->level)))))
        << "heroes of the helper's own level";
}

TEST_F(RiftRoomTest, TheHelpersMenuDismissesHimAfterTheBox) {
    const Ref<PlayerInfo> aster = server.Get<standin::FriendAnswers>()->Player("Aster");
    EnterRoomAt(1);
    answers->PushAgreed(ObjectNetGuid::make(aster->app_id, aster->guid));
    StepUntil([] { return IsShown("ShiKongLieXiRoomUI/helper"); });
    Settle();
    for (const bool ok : {false, true}) {
        Tap("ShiKongLieXiRoomUI/helperHead/imgPhoto");
        Step(2);
        EXPECT_THAT(TextsOf("actionRoot"), Contains("Dismiss helper"));
        TapAt(*autopilot::TapPoint(autopilot::FindAll("actionRoot/Danger").Last()));
        StepUntil([] { return BoxShown() == 442; });
        Tap(ok ? "MessageBox/OK" : "MessageBox/Cancel");
        Settle();
        EXPECT_EQ(gate.CountOf(IShiKongLieXiServer::CancelHelp), ok ? 1 : 0);
        EXPECT_EQ(Logic()->dbData->helpData->helpMePly.guid.IsEmpty(), ok);
        EXPECT_EQ(IsShown("ShiKongLieXiRoomUI/helper"), !ok);
    }
}

TEST_F(RiftRoomTest, AWonBattleShowsItsDropsAndComesBackToTheRoomWithTheSeatTaken) {
    WinSeatThroughTheBattle();
    // The room went with its scene, which is not leaving it: nothing of the main line lies over the battle.
    EXPECT_FALSE(IsOpen(main_line::MainLineName));
    EXPECT_FALSE(IsOpen(ShiKongLieXiName));
    EXPECT_EQ(NodeAt("BattleVictoryUI/items")->childCount(),
              server.Get<standin::RewardAnswers>()->RewardsOf(3703).Count());
    Screenshot("RiftBattleWon");
    const int groups = gate.CountOf(IShiKongLieXiCenterPlayer::EnterGroup);
    const int rooms = gate.CountOf(IShiKongLieXiCenterPlayer::EnterRoom);
    LeaveTheBattle();
    EXPECT_EQ(gate.CountOf(IShiKongLieXiCenterPlayer::EnterGroup), groups + 1);
    EXPECT_EQ(std::get<1>(gate.CallsOf(IShiKongLieXiCenterPlayer::EnterGroup).Last()), Room(1));
    EXPECT_EQ(gate.CountOf(IShiKongLieXiCenterPlayer::EnterRoom), rooms + 1);
    EXPECT_TRUE(IsShown("ShiKongLieXiRoomUI/heads/seat3/own"));
    std::vector<std::string> effects;
    for (const Ref<UIEffect>& effect : NodeAt("ShiKongLieXiRoomUI")->GetAllBelow<UIEffect>(Search::All))
        effects.push_back(effect->node()->name());
    EXPECT_THAT(effects, Contains(HasSubstr("Ui_JiBanGuang_Ty_02")));
    EXPECT_THAT(effects, Contains(HasSubstr("Ui_tihuan_01")));
    // The portal's glow and the taken seat's stand in the show's field, and keep to a glow's size there: none washes
    // the room out as it comes.
    const Ref<Node> room = NodeAt("ShiKongLieXiRoomUI");
    const float pixelsPerUnit = ScreenRectOf(*room).width / (1280 * room->worldScale().x);
    for (const char* name : {"chuansong_radada_03", "Ui_JiBanGuang_Ty_02"}) {
        std::vector<Ref<ParticleSystem>> bursts;
        for (const Ref<UIEffect>& effect : room->GetAllBelow<UIEffect>(Search::All))
            if (effect->node()->name().find(name) != std::string::npos)
                for (const Ref<ParticleSystem>& burst : effect->node()->GetAllBelow<ParticleSystem>(Search::All))
                    bursts.push_back(burst);
        ASSERT_FALSE(bursts.empty()) << name;
        for (const Ref<ParticleSystem>& burst : bursts)
            EXPECT_LT(burst->startSize * burst->node()->worldScale().x * pixelsPerUnit, 320) << name;
    }
    Screenshot("RiftSeatTaken");
}

// The main line opens the held room before it closes, so the room meets the main line's show on the field while that
// one goes: the room's own show comes once it has gone, and stays.
TEST_F(RiftRoomTest, TheHeldRoomEnteredAgainFromTheMainLineShowsItsFighters) {
    EnterGame();
    StepSeconds(2);
    const auto enterFromTheMainLine = [this] {
        StepUntil([] { return IsOpen(main_line::MainLineName); });
        StepSeconds(3);
        ASSERT_TRUE(As<replay::OnHookFightManager>(replay::IBattleField::singleton())) << "the main line's show runs";
        Tap("MainLineUI/Rift");
    };
    Open(main_line::MainLineName);
    enterFromTheMainLine();
    StepUntil([] { return IsOpen(ShiKongLieXiName) && !IsOpen(main_line::MainLineName); });
    Step(10);
    Tap("ShiKongLieXiUI/room1");
    StepUntil([] { return IsOpen(ShiKongLieXiRoomName); });
    Step(10);
    Tap("ShiKongLieXiRoomUI/heads/seat3");
    StepUntil([] { return IsOpen("BattleVictoryUI"); });
    StepSeconds(2);
    LeaveTheBattle();
    Tap("ShiKongLieXiRoomUI/Back");
    enterFromTheMainLine();
    StepUntil([] { return IsOpen(ShiKongLieXiRoomName) && !IsOpen(main_line::MainLineName); });
    const auto expectTheRoomsShow = [this] {
        for (const double wait : {1.0, 3.0, 4.0}) {
            StepSeconds(wait);
            const Ref<replay::SeatShowFight> show = As<replay::SeatShowFight>(replay::IBattleField::singleton());
            ASSERT_TRUE(show) << "the room's own show, after " << wait << " s more";
            const Ref<replay::PlaceRoleAIData> own = show->FindFighter(replay::seat::RoleIdOf(3, 4));
            ASSERT_TRUE(own && own->role()) << "the player's hero on his seat";
            EXPECT_TRUE(show->FindFighter(replay::seat::MonsterRoleID));
            const Ref<UIBind3D> plate =
                NodeAt("ShiKongLieXiRoomUI")->FindBelow("plate3", Search::All)->GetBelow<UIBind3D>(Search::All);
            EXPECT_EQ(plate->m_trans_3D, own->role()->node()) << "the name plate floats over him";
        }
    };
    expectTheRoomsShow();
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Screenshot(Format("RiftHeldRoomAgain{0}", size.x));
    }
    backend.size = {1280, 720};

    // A main line that goes only a while after the room opened over it.
    Tap("ShiKongLieXiRoomUI/Back");
    StepUntil([] { return IsOpen(main_line::MainLineName); });
    StepSeconds(3);
    Logic()->EnterRoom(Room(1), false);
    StepUntil([] { return IsOpen(ShiKongLieXiRoomName); });
    StepSeconds(1);
    ASSERT_TRUE(As<replay::OnHookFightManager>(replay::IBattleField::singleton()));
    UIMgr::singleton()->Close(main_line::MainLineName);
    expectTheRoomsShow();
}

TEST_F(RiftRoomTest, AnInvitationDuringABattleIsAskedOnlyIfTheNextSceneLoadsWithinSixSeconds) {
    // One that arrives as the battle starts has lapsed by the time it is over.
    int arrived = 0;
    WinSeatThroughTheBattle([&] {
        arrived = Now();
        answers->PushInvitation("Briar");
        Settle();
    });
    EXPECT_TRUE(log.Saw("ShiKongliexi BeInviteHelp scene SceneMgr.SceneType.BattleScene"));
    EXPECT_GT(Now() - arrived, 6);
    // One that arrives at the victory window waits for the room's scene.
    answers->PushInvitation("Clove");
    Settle();
    EXPECT_EQ(BoxShown(), 0) << "not inside the battle";
    LeaveTheBattle();
    StepUntil([] { return BoxShown() == 443; });
    EXPECT_THAT(TextOf("MessageBox/mMsg"), HasSubstr("Clove asks for your help"));
    Tap("MessageBox/OK");
    Settle();
    EXPECT_EQ(BoxShown(), 0) << "the lapsed one is never asked";
    EXPECT_EQ(gate.CountOf(IShiKongLieXiServer::AgreeInvite), 1);
}

/// Whether a running camera that the view brought clears the whole screen in its colour under the view's canvas, with
/// no camera of another window drawn between the two.
bool AFieldOfItsOwnCovers(const View& view, const List<Ref<Camera>>& drawn, int canvasAt) {
    for (int i = canvasAt - 1; i >= 0; --i) {
        const Ref<Camera>& camera = drawn[i];
        if (!view.cameraOrders().Contains(camera))
            return false;
        if (camera->clearMode == ClearMode::Color && !camera->target && camera->viewport == Rect{0, 0, 1, 1})
            return true;
    }
    return false;
}

/// Whether the canvas draws, anywhere in its list, an opaque batch whose triangles span the whole canvas.
bool AnOpaqueBatchCovers(Canvas& canvas) {
    const DrawList& list = canvas.drawList();
    const Rect whole = canvas.node()->rect();
    for (const DrawBatch& batch : list.batches) {
        if (!batch.opaque || batch.step != DrawStep::Draw || batch.maskDepth > 0 || batch.indexCount == 0)
            continue;
        Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
        Vector2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
        for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
            const Vector3& at = list.vertices[list.indices[i]].position;
            low = {std::min(low.x, at.x), std::min(low.y, at.y)};
            high = {std::max(high.x, at.x), std::max(high.y, at.y)};
        }
        Rect box = Rect::FromCorners(low, high);
        if (batch.clip)
            box = box.Intersection(*batch.clip);
        if (box.x <= whole.x + 1 && box.y <= whole.y + 1 && box.right() >= whole.right() - 1 &&
            box.top() >= whole.top() - 1)
            return true;
    }
    return false;
}

/// The rift room opened over each screen that leads to it, at both sizes of screen.
class RiftRoomCoverTest : public RiftRoomTest, public testing::WithParamInterface<Vector2> {
protected:
    RiftRoomCoverTest() { backend.size = GetParam(); }
    // The fixture's teardown still lays frames out, after this part of it is gone.
    ~RiftRoomCoverTest() override {
        engine.onLayout.Remove(watch);
        backend.onDrawn.Remove(bubbles);
    }

    /// From now on every frame is looked at as it is drawn, those that the steps run to settle too.
    void WatchEveryFrame() {
        watch = engine.onLayout.Add(login, [this] { LookThroughTheRoom(); });
    }
    EventToken watch;
    /// The look at the bubbles of a test, whose locals it reads.
    EventToken bubbles;
    /// Until the room stands whole, its map's scene and its show's field drawn, for ten frames: each frame on which
    /// something under the room showed, by its number from the room's first, with the windows below whose cameras
    /// still drew.
    std::vector<std::string> FramesSeenThroughTheRoom() {
        StepUntil([this] { return whole >= 10; });
        const Ref<ShiKongLieXiRoomUI> room = UIMgr::singleton()->FindView<ShiKongLieXiRoomUI>();
        EXPECT_FALSE(AnOpaqueBatchCovers(*room->canvas())) << "the show's field shows under the room's scene";
        return std::exchange(seen, {});
    }

private:
    void LookThroughTheRoom() {
        const Ref<ShiKongLieXiRoomUI> room =
            UIMgr::singleton() ? UIMgr::singleton()->FindView<ShiKongLieXiRoomUI>() : nullptr;
        if (!room) {
            frame = whole = 0;
            return;
        }
        const Ref<Camera> own = room->canvas() ? room->canvas()->camera() : nullptr;
        const List<Ref<Camera>>& drawn = Engine::Current().cameras();
        const int canvasAt = own && own->running() ? drawn.IndexOf(own) : -1;
        if (canvasAt < 0) {
            if (frame > 0)
                seen.push_back(Format("{0}: the room is not drawn", ++frame));
            return;
        }
        ++frame;
        if (!AnOpaqueBatchCovers(*room->canvas()) && !AFieldOfItsOwnCovers(*room, drawn, canvasAt)) {
            std::string below;
            for (const Ref<Window>& window : UIMgr::singleton()->windows())
                if (const Ref<View> view = window->view(); view && view != room && view->canvas())
                    if (const Ref<Camera> camera = view->canvas()->camera();
                        camera && camera->running() && drawn.IndexOf(camera) < canvasAt)
                        below += " " + window->name();
            seen.push_back(Format("{0}:{1}", frame, below));
        }
        const Ref<Node> scene = room->node()->FindBelow("bg", Search::All);
        const bool pictured = scene && scene->activeInTree() && scene->Get<Image>()->sprite();
        whole = pictured && AFieldOfItsOwnCovers(*room, drawn, canvasAt) ? whole + 1 : 0;
    }

    std::vector<std::string> seen;
    int frame = 0;
    int whole = 0;
};

// The room is opaque from its first frame, while it waits for what rewards wait and for its map, and until its show
// draws the field: neither the hub nor the guide bubbles drawn with it, nor the rift's map or the main line that it
// opens from, show through, whichever way it is entered.
TEST_P(RiftRoomCoverTest, TheRoomCoversWhatLiesUnderItFromItsFirstFrame) {
    EnterGame();
    StepSeconds(2);
    Open(main_line::MainLineName);
    StepSeconds(3);
    Tap("MainLineUI/Rift");
    StepUntil([] { return IsOpen(ShiKongLieXiName) && !IsOpen(main_line::MainLineName); });
    Step(10);
    WatchEveryFrame();
    Tap("ShiKongLieXiUI/room1");
    EXPECT_THAT(FramesSeenThroughTheRoom(), testing::IsEmpty()) << "from the rift's map";

    Tap("ShiKongLieXiRoomUI/heads/seat3");
    StepUntil([] { return SceneMgr::IsIn(SceneMgr::SceneType::BattleScene); });
    for (int i = 0; i < 6 && !IsOpen("BattleVictoryUI"); ++i)
        StepSeconds(20);
    ASSERT_TRUE(IsOpen("BattleVictoryUI"));
    StepSeconds(2);
    Tap("BattleVictoryUI/shade");
    EXPECT_THAT(FramesSeenThroughTheRoom(), testing::IsEmpty()) << "back from the seat's battle";

    // Held, the room is entered from the main line again, and the rewards that wait are a while in coming.
    Tap("ShiKongLieXiRoomUI/Back");
    StepUntil([] { return IsOpen(main_line::MainLineName); });
    StepSeconds(3);
    const TaskSource<> answered;
    gate.On(IShiKongLieXiServer::GetNowAllReward, [&](Guid) { return NothingWaitingOnce(answered.task()); });
    Tap("MainLineUI/Rift");
    Step(30);
    answered.SetResult();
    EXPECT_THAT(FramesSeenThroughTheRoom(), testing::IsEmpty()) << "from the main line";

    // From the hub, with its guide bubbles.
    UIMgr::singleton()->Close(ShiKongLieXiRoomName);
    StepUntil([] { return !IsOpen(ShiKongLieXiRoomName) && !IsOpen(main_line::MainLineName); });
    const TaskSource<> again;
    gate.On(IShiKongLieXiServer::GetNowAllReward, [&](Guid) { return NothingWaitingOnce(again.task()); });
    Logic()->EnterRoom(Room(1), false);
    Step(30);
    again.SetResult();
    EXPECT_THAT(FramesSeenThroughTheRoom(), testing::IsEmpty()) << "from the hub";
}

/// The guide bubbles that a frame draws over a full-screen window standing above their target, or with their target's
/// window gone.
std::vector<std::string> BubblesOverTheirCovers() {
    std::vector<std::string> faults;
    const List<Ref<Camera>>& drawn = Engine::Current().cameras();
    const auto drawnAt = [&](const Ref<View>& view) {
        const Ref<Camera> camera =
            view && view->canvas() && view->canvas()->running() ? view->canvas()->camera() : nullptr;
        return camera && camera->running() ? drawn.IndexOf(camera) : -1;
    };
    for (const Ref<Window>& window : UIMgr::singleton()->windows()) {
        const Ref<guide::GuideUI> bubble = As<guide::GuideUI>(window->view());
        const int bubbleAt = window->name() == guide::GuideUI::BubbleUIName ? drawnAt(bubble) : -1;
        if (bubbleAt < 0)
            continue;
        const Ref<Node> target = bubble->Target();
        const Ref<View> owner = target ? target->GetAbove<View>() : nullptr;
        if (!owner || !owner->canvas() || !owner->canvas()->running() || !owner->canvas()->camera()) {
            faults.push_back("a bubble drawn with its target's window gone");
            continue;
        }
        const float ownerDepth = owner->canvas()->camera()->depth();
        for (const Ref<Window>& cover : UIMgr::singleton()->windows())
            if (const int coverAt = drawnAt(cover->view());
                cover->IsFullScreen() && !cover->isClosing() && cover->view() != owner && coverAt >= 0 &&
                cover->view()->canvas()->camera()->depth() > ownerDepth && coverAt < bubbleAt)
                faults.push_back(
                    Format("a bubble of {0} drawn over the full-screen {1}", owner->window()->name(), cover->name()));
    }
    return faults;
}

// A bubble is drawn with its target's window, at its depth, and not once the window is gone: the main line's are not
// drawn over the room in the frame the main line closes for it, nor the hub's over the main line that the room's Back
// opens over the hub.
TEST_P(RiftRoomCoverTest, NoGuideBubbleIsDrawnOverAWindowThatCoversItsTarget) {
    EnterGame();
    StepSeconds(2);
    Open(main_line::MainLineName);
    StepSeconds(3);
    Tap("MainLineUI/Rift");
    StepUntil([] { return IsOpen(ShiKongLieXiName) && !IsOpen(main_line::MainLineName); });
    Tap("ShiKongLieXiUI/room1");
    StepUntil([] { return IsOpen(ShiKongLieXiRoomName); });
    StepSeconds(2);
    // A seat held, the main line leads to the room and the room's Back to the main line.
    Tap("ShiKongLieXiRoomUI/heads/seat3");
    StepUntil([] { return SceneMgr::IsIn(SceneMgr::SceneType::BattleScene); });
    for (int i = 0; i < 6 && !IsOpen("BattleVictoryUI"); ++i)
        StepSeconds(20);
    ASSERT_TRUE(IsOpen("BattleVictoryUI"));
    StepSeconds(2);
    Tap("BattleVictoryUI/shade");
    StepUntil([] { return IsOpen(ShiKongLieXiRoomName); });
    StepSeconds(3);

    std::vector<std::string> seen;
    int frame = 0;
    bubbles = backend.onDrawn.Add(login, [&] {
        ++frame;
        for (const std::string& fault : BubblesOverTheirCovers())
            if (seen.size() < 20)
                seen.push_back(Format("frame {0}: {1}", frame, fault));
    });
    Tap("ShiKongLieXiRoomUI/Back");
    for (int i = 0; i < 300 && !IsOpen(main_line::MainLineName); ++i)
        StepExactly(1);
    StepExactly(180);
    EXPECT_THAT(seen, testing::IsEmpty()) << "back to the main line";

    seen.clear();
    const Ref<FrameCheck> in = New<FrameCheck>(backend);
    Tap("MainLineUI/Rift");
    for (int i = 0; i < 300 && !IsOpen(ShiKongLieXiRoomName); ++i)
        StepExactly(1);
    StepExactly(180);
    EXPECT_THAT(seen, testing::IsEmpty()) << "from the main line";
    EXPECT_THAT(in->faults(), testing::Each(testing::Not(HasSubstr(guide::GuideUI::BubbleUIName))))
        << "from the main line";
    backend.onDrawn.Remove(std::exchange(bubbles, {})); // it reads this body's locals
}

INSTANTIATE_TEST_SUITE_P(Screens, RiftRoomCoverTest, testing::Values(Vector2{1280, 720}, Vector2{1024, 768}),
                         [](const testing::TestParamInfo<Vector2>& info) {
                             return Format("{0}x{1}", static_cast<int>(info.param.x), static_cast<int>(info.param.y));
                         });

} // namespace
} // namespace game::rift
