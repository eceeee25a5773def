/*
 * Runs a challenge from the checks on the client to the return to the arena window. The server's
 * answer to the lock leads either to a box about changed opponents, whose OK may ask for the
 * battle again by player, or to HandleBattleResult. From there EnterBattle starts the replay and
 * leaves two callbacks behind: OnChallengeOver shows the rewards and then the result window, and
 * OnChallengeSceneLoaded swaps that window for the arena. The outcome passes between these steps
 * in challengeWon.
 */
#include "battle/replay/api/BattleRoundTrip.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "modes/arena/ArenaLogic.h"
#include "modes/arena/Values.h"
#include "modes/arena/api/ArenaRules.h"
#include "modes/arena/api/Windows.h"
#include "records/arena/Remote.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/reward/RewardData.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::arena {
namespace {

constexpr int OpponentsChangedMsg = 503;
constexpr int NoChallengesMsg = 505;
constexpr int EmptyTeamMsg = 506;
constexpr const char* PreviewName = "BattlePreview";

// Cancel in either box ends here: the preview closes first, then listeners of ChallengeReturm are
// told.
void ReturnFromPreview(const Ref<ArenaLogic>& logic) {
    UIMgr::singleton()->Close(PreviewName);
    logic->ChallengeReturm.Raise();
}

} // namespace

// The checks run from the time limit to the team, and the first that fails ends them. A running
// limit or a challenge to oneself is only logged, while missing challenges or an empty team show
// the player a message.
bool ArenaLogic::CanChallenge(bool checkSelf, Guid ply) const {
    const int now = ClockSecond();
    if (!ChallengeWaitOver(now, challenegLimitSecond)) {
        Log("challeneg Limit Time: challenegLimitSecond:{0},now:{1}", challenegLimitSecond, now);
        return false;
    }
    if (checkSelf && ply == guid()) {
        LogError("can not fight self;me:{0};enemy:{1}", guid(), ply);
        return false;
    }
    if (!HasChallengesLeft(GetPlayerLogic<money::IMoneyLogic>()->GetMoneyCount(money::Currency::ArenaChallengeCount))) {
        MessageBoxMgr::singleton()->ShowSimpleMsgbox(NoChallengesMsg);
        return false;
    }
    if (!IsTeamCanBattle()) {
        MessageBoxMgr::singleton()->ShowSimpleMsgbox(EmptyTeamMsg);
        return false;
    }
    return true;
}

// The answer is read in a fixed order: an error first, then changed opponents, and only then the
// fight. An answer that has none of these is logged and starts nothing.
Task<> ArenaLogic::C_StartBattleLockedPlayer(int pos, Guid ply) {
    if (!CanChallenge(true, ply))
        co_return;
    const StartBattleResult result = co_await SendAsync(IArenaServer::StartBattleLockPlayer, pos, ply);
    if (result.error) {
        LogError("ArenaServer.StartBattleLockPlayer, ret errror;pos:{0};plyGuid:{1}", pos, ply);
    } else if (result.isChange) {
        HandleChangedPlayers(result, pos, ply);
    } else if (result.fightData) {
        HandleBattleResult(result.fightData, result.challengeLimitSecond, result.recordData);
    } else {
        LogError("the placeFightData is null; pos:{0};plyGuid:{1}", pos, ply);
    }
}

void ArenaLogic::HandleChangedPlayers(const StartBattleResult& result, int pos, Guid ply) {
    if (result.changePlayerDatas.IsEmpty()) {
        LogError("AranaLogic client: C_StartBattle - players changed,but result not have msg;pos:{0};plyGuid:{1} ", pos,
                 ply);
        return;
    }
    // The set must be updated before the search, because the choice of box depends on the
    // opponent's new place.
    playersSet->UpdateChangePlayers(result.changePlayerDatas);
    const ArenaPlayerData* chosen = playersSet->Find(ply);
    // An opponent no longer in the set gets 0. For a player at place 12, both 0 and 9 lead to the
    // box that can confirm, while 15 leads to the one that only informs.
    const int place = chosen ? chosen->ranking : 0;
    // The handlers run when the player answers, after this method has returned, so they hold their
    // own reference to the logic.
    const Ref<ArenaLogic> self(this);
    if (place > ranking) {
        // The opponent now stands below the player: OK only closes the box.
        const Ref<MessgeBoxRequest> box =
            MessageBoxMgr::singleton()->ShowReplaceMsgBox(OpponentsChangedMsg, true, place);
        if (box)
            box->MessageBoxEvent.Add(this, [self](eEvent answer) {
                if (answer == eEvent::eEventCancel)
                    ReturnFromPreview(self);
            });
        return;
    }
    const Ref<MessgeBoxRequest> box = MessageBoxMgr::singleton()->ShowReplaceMsgBox(OpponentsChangedMsg, true);
    if (box)
        box->MessageBoxEvent.Add(this, [self, ply](eEvent answer) {
            if (answer == eEvent::eEventOK)
                self->C_StartBattleConfirm(ply);
            else if (answer == eEvent::eEventCancel)
                ReturnFromPreview(self);
        });
}

// The second request names only the player, with no position. The checks are repeated because time
// has passed while the box was open; the one for oneself is left out.
Task<> ArenaLogic::C_StartBattleConfirm(Guid plyGuid) {
    if (!CanChallenge(false, plyGuid))
        co_return;
    const StartBattleByPosResult result = co_await SendAsync(IArenaServer::StartBattlePlayerConfirm, plyGuid);
    if (result.error)
        co_return;
    if (!result.fightData) {
        LogError(" C_StartBattleByPos: the placeFightData is null; ply:{0};", plyGuid);
        co_return;
    }
    HandleBattleResult(result.fightData, result.challengeLimitSecond, result.recordData);
}

// Both callers have already checked fightData, which is read here before EnterBattle tests it.
void ArenaLogic::HandleBattleResult(const Ref<battle::PlaceFightData>& fightData, int limitSecond,
                                    const Ref<DBBattleRecordSimpleData>& recordData) {
    currentBattleRecordData = recordData;
    const bool victory = fightData->winCamp == battle::FightResult::Victory;
    // Only a lost battle brings a new time limit; after a win the earlier value stays.
    if (!victory)
        challenegLimitSecond = limitSecond;
    EnterBattle(victory, fightData);
}

void ArenaLogic::EnterBattle(bool victory, const Ref<battle::PlaceFightData>& fightData) {
    if (!fightData) {
        LogError("fightData is null");
        return;
    }
    // OnChallengeOver gets no arguments, so the outcome is stored for it before the replay starts.
    challengeWon = victory;
    replay::BattleRoundTrip::Enter(
        GetPlayerLogic<replay::IBattleClientLogic>(), this, fightData,
        replay::RoundTripSteps::Of<&ArenaLogic::OnChallengeOver, &ArenaLogic::OnChallengeSceneLoaded>(
            this, battle::PlaceSceneType::JJC));
}

void ArenaLogic::OnChallengeOver() {
    const auto rewards = GetPlayerLogic<reward::IRewardLogic>();
    const int rewardId = challengeWon ? Values::Get().ChallengeScussessRewardID : Values::Get().ChallengeFailRewardID;
    const auto data = New<RewardData>();
    data->rewardEnum = eRewardDisplayType::Common;
    data->rewards = rewards->GetRewardSet({rewardId});
    // An empty set only tips and queues nothing, so no end of the pop-ups will come: the result window opens at once.
    if (!data->rewards || data->rewards->Count() == 0) {
        rewards->ShowRewardList(data);
        UIMgr::singleton()->OpenAsync(ArenaFightVictoryName);
        return;
    }
    // Subscribed before the list is shown, so that its closing cannot be missed.
    rewards->onAllRewardShowCloseEvent.Add<&ArenaLogic::OnRewardsClosed>(this);
    rewards->ShowRewardList(data);
}

void ArenaLogic::OnRewardsClosed() {
    // The event belongs to the reward logic and serves other pop-ups too. Without this removal,
    // later rewards from elsewhere would open the arena's result window.
    GetPlayerLogic<reward::IRewardLogic>()->onAllRewardShowCloseEvent.Remove<&ArenaLogic::OnRewardsClosed>(this);
    UIMgr::singleton()->OpenAsync(ArenaFightVictoryName);
}

void ArenaLogic::OnChallengeSceneLoaded() {
    UIMgr::singleton()->Close(ArenaFightVictoryName);
    UIMgr::singleton()->OpenAsync(ArenaMainName);
}

} // namespace game::arena
