/*
 * Carries a challenge for a seat from the tap to the return from its battle. RunChallenge refuses
 * what it can judge locally, sends the rest to the server and, on success, writes the new seat
 * into dbData and playerRoomData. If the answer brings a battle, the battle logic plays it and
 * comes back through FightOver and ChangeScene, which rely on placeFightData, dropNetData and
 * preRoomGuid set beforehand; otherwise the room screen is refreshed at once.
 */
#include "battle/replay/api/BattleRoundTrip.h"
#include "framework/time/TimeMgr.h"
#include "modes/rift/ShiKongLieXiLogic.h"
#include "modes/rift/api/RiftRules.h"
#include "records/battle/record/PlaceFightData.h"
#include "shell/platform/device/SingleTouchManger.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/text/ClientString.h"

namespace game::rift {
namespace {

constexpr int ClosedMsg = 430;
constexpr int HelperIsEnemyMsg = 415;
constexpr int FightingMsg = 401;
constexpr int HeldSeatChangedMsg = 435;
constexpr int EmptySeatChangedMsg = 437;
constexpr int NoTimeMsg = 434;
constexpr int StateMsgBase = 400;
constexpr int LostFightText = 9208;

} // namespace

void ShiKongLieXiLogic::ShowChallengeState(eShiKongLieXiResult state) {
    const int message = StateMsgBase + static_cast<int>(state);
    // The tip of a lost fight shares its message with the period's end, whose words it takes as an argument.
    if (state == eShiKongLieXiResult::FightDefeat)
        ShowTip(message, ClientText(LostFightText));
    else
        ShowTip(message);
}

void ShiKongLieXiLogic::Challenge(int fractureid, Guid roomGuid, int pos, Guid enemyGuid, bool hasEnemyPlayer) {
    RunChallenge(fractureid, roomGuid, pos, enemyGuid, hasEnemyPlayer);
}

Task<> ShiKongLieXiLogic::RunChallenge(int fractureid, Guid roomGuid, int pos, Guid enemyGuid, bool hasEnemyPlayer) {
    // The touch is marked before the first co_await, so a second tap in the same frame ends here
    // and cannot send another challenge.
    if (const Ref<SingleTouchManger> touch = SingleTouchManger::singleton()) {
        if (touch->ThisFrameTouch()) {
            MyLog::Log("ShiKongLieXi  Challenge ThisFrameTouch=true");
            co_return;
        }
        touch->SetTouch();
    }
    const ObjectNetGuid helper = dbData->helpData ? dbData->helpData->helpMePly : ObjectNetGuid::empty();
    // These checks spare a request that is bound to be refused. The server's answer is still
    // checked for the same reasons below, because the local time, period or helper may be out of
    // date. Tapping one's own seat ends without a tip.
    switch (RefusalOf(SeatChallenge{.open = ActivityIsOpen(),
                                    .hoursLeft = GetLeftTime(),
                                    .holding = IsOnHook(),
                                    .holder = enemyGuid,
                                    .me = guid(),
                                    .helper = helper.guid})) {
    case ChallengeRefusal::None:
        break;
    case ChallengeRefusal::Closed:
        ShowTip(ClosedMsg);
        co_return;
    case ChallengeRefusal::NoTime:
        ShowTip(NoTimeMsg);
        co_return;
    case ChallengeRefusal::OwnSeat:
        co_return;
    case ChallengeRefusal::Holding:
        ShowTip(FightingMsg);
        co_return;
    case ChallengeRefusal::HelperHolds:
        ShowTip(HelperIsEnemyMsg);
        co_return;
    }
    const Ref<ChallengeResult> answer = co_await SendAsync(IShiKongLieXiServer::Challenge, CurMapID(), fractureid,
                                                           roomGuid, helper, pos, enemyGuid, hasEnemyPlayer);
    if (!answer) {
        MyLog::LogError("Challenge data is null");
        co_return;
    }
    switch (answer->state) {
    case eShiKongLieXiResult::Fighting:
        ShowTip(FightingMsg);
        break;
    case eShiKongLieXiResult::Success: {
        if (answer->isFirstChallenge)
            TriggerGuide();
        dbData->privilegeStartTime = TimeMgr::singleton()->totalSecond();
        dbData->IsFirstChallenge = answer->isFirstChallenge;
        // The helper serves for one successful challenge; a refused one keeps the helper for the
        // next try.
        if (dbData->helpData)
            dbData->helpData->helpMePly = ObjectNetGuid::empty();
        // The seat is stored before the broadcast, so screens that refresh on it read the new seat
        // and not the previous one.
        dbData->rewardItem = answer->shiKongLieXiReward;
        BroadcastRefresh();
        dropNetData = answer->dropData;
        // ChangeScene enters this room again after the battle, so the guid must be set before the
        // battle starts.
        preRoomGuid = roomGuid;
        // The room may be null after an earlier missing answer. A fresh one gives the position and
        // times below a place to go, and its slot is filled only if the index exists.
        if (!playerRoomData)
            playerRoomData = New<PlayerRoomData>();
        playerRoomData->pos = pos;
        playerRoomData->state = eShiKongLieXiResult::Success;
        playerRoomData->safeTime = answer->safeTime;
        playerRoomData->endTime = answer->endTime;
        if (playerRoomData->roomData && playerRoomData->roomData->roomSlotDatas.HasIndex(pos))
            playerRoomData->roomData->roomSlotDatas[pos] = answer->roomSlotData;
        const Ref<replay::IBattleClientLogic> battle = battleClientLogic.Lock();
        // With a battle to show, the room is not refreshed here: ChangeScene enters it anew
        // afterwards. Without one, or without the battle logic, the event updates the open room
        // directly.
        if (answer->placeFightData && battle) {
            placeFightData = answer->placeFightData;
            replay::BattleRoundTrip::Enter(
                battle, this, placeFightData,
                replay::RoundTripSteps::Of<&ShiKongLieXiLogic::FightOver, &ShiKongLieXiLogic::ChangeScene>(
                    this, battle::PlaceSceneType::SKLX));
        } else {
            EnterOrRefreshRoomEvent.Raise(true, playerRoomData);
        }
        RefreshGuideBubble();
        break;
    }
    // Someone changed the seat in the meantime. The tip depends on whether the player saw it held
    // or empty, and the room is then fetched again so the next tap works on current slots.
    case eShiKongLieXiResult::Change:
        ShowTip(hasEnemyPlayer ? HeldSeatChangedMsg : EmptySeatChangedMsg);
        co_await RefreshRoom(roomGuid);
        break;
    case eShiKongLieXiResult::EndingActivity:
        ShowTip(ClosedMsg);
        break;
    case eShiKongLieXiResult::NoEnoughTime:
        ShowTip(NoTimeMsg);
        break;
    case eShiKongLieXiResult::HelpSameEnemy:
        ShowTip(HelperIsEnemyMsg);
        break;
    default:
        ChallengeResultEvent.Raise(answer);
        // A held seat is challenged from its pre-battle window, which closed the room that tells the answer.
        if (!shiKongLieXiRoomUIIsOpen)
            ShowChallengeState(answer->state);
        break;
    }
}

// Runs as a step of the round trip and reads what RunChallenge stored. Missing drops are replaced
// by an empty set, so the result screen gets a set in either case.
void ShiKongLieXiLogic::FightOver() {
    if (const Ref<replay::IBattleClientLogic> battle = battleClientLogic.Lock())
        battle->ShowBattleOverUI(placeFightData, dropNetData ? dropNetData : New<RewardSet>());
}

void ShiKongLieXiLogic::ChangeScene() {
    // bFirst is off, so the map of the challenge is kept instead of the highest open one. The two
    // true values lead straight into the room and play the effect of taking the seat.
    Enter(false, CurMapID(), true, true);
}

} // namespace game::rift
