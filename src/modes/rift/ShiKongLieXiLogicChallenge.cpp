#include "battle/replay/api/IBattleClientLogic.h"
#include "framework/time/TimeMgr.h"
#include "modes/rift/ShiKongLieXiLogic.h"
#include "records/battle/record/PlaceFightData.h"
#include "shell/platform/device/SingleTouchManger.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/scenes/SceneBase.h"

namespace game::rift {
namespace {

constexpr int ClosedMsg = 430;
constexpr int HelperIsEnemyMsg = 415;
constexpr int FightingMsg = 401;
constexpr int HeldSeatChangedMsg = 435;
constexpr int EmptySeatChangedMsg = 437;
constexpr int NoTimeMsg = 434;

} // namespace

void ShiKongLieXiLogic::Challenge(int fractureid, Guid roomGuid, int pos, Guid enemyGuid, bool hasEnemyPlayer) {
    RunChallenge(fractureid, roomGuid, pos, enemyGuid, hasEnemyPlayer);
}

Task<> ShiKongLieXiLogic::RunChallenge(int fractureid, Guid roomGuid, int pos, Guid enemyGuid, bool hasEnemyPlayer) {
    if (const Ref<SingleTouchManger> touch = SingleTouchManger::singleton()) {
        if (touch->ThisFrameTouch()) {
            MyLog::Log("ShiKongLieXi  Challenge ThisFrameTouch=true");
            co_return;
        }
        touch->SetTouch();
    }
    if (!ActivityIsOpen()) {
        ShowTip(ClosedMsg);
        co_return;
    }
    const ObjectNetGuid helper = dbData->helpData ? dbData->helpData->helpMePly : ObjectNetGuid::empty();
    if (!helper.guid.IsEmpty() && helper.guid == enemyGuid) {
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
        if (dbData->helpData)
            dbData->helpData->helpMePly = ObjectNetGuid::empty();
        dbData->rewardItem = answer->shiKongLieXiReward;
        BroadcastRefresh();
        dropNetData = answer->dropData;
        preRoomGuid = roomGuid;
        if (!playerRoomData)
            playerRoomData = New<PlayerRoomData>();
        playerRoomData->pos = pos;
        playerRoomData->state = eShiKongLieXiResult::Success;
        playerRoomData->safeTime = answer->safeTime;
        playerRoomData->endTime = answer->endTime;
        if (playerRoomData->roomData && playerRoomData->roomData->roomSlotDatas.HasIndex(pos))
            playerRoomData->roomData->roomSlotDatas[pos] = answer->roomSlotData;
        const Ref<replay::IBattleClientLogic> battle = battleClientLogic.Lock();
        if (answer->placeFightData && battle) {
            placeFightData = answer->placeFightData;
            battle->InBattleScene(placeFightData);
            battle->BattleOverEvent.Add<&ShiKongLieXiLogic::FightOver>(this);
            battle->OnBattleOverSceneHandle.Add<&ShiKongLieXiLogic::HandleScene>(this);
        } else {
            EnterOrRefreshRoomEvent.Raise(true, playerRoomData);
        }
        RefreshGuideBubble();
        break;
    }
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
        break;
    }
}

void ShiKongLieXiLogic::FightOver(battle::PlaceSceneType sceneType) {
    if (sceneType != battle::PlaceSceneType::SKLX)
        return;
    if (const Ref<replay::IBattleClientLogic> battle = battleClientLogic.Lock())
        battle->ShowBattleOverUI(placeFightData, dropNetData ? dropNetData : New<RewardSet>());
}

void ShiKongLieXiLogic::HandleScene(const Ref<SceneBase>& scene) {
    if (!scene)
        return;
    scene->onLoadEnd.Add<&ShiKongLieXiLogic::ChangeScene>(this);
    if (const Ref<replay::IBattleClientLogic> battle = battleClientLogic.Lock())
        battle->BattleOverEvent.Remove<&ShiKongLieXiLogic::FightOver>(this);
}

void ShiKongLieXiLogic::ChangeScene(const Ref<SceneBase>& scene) {
    if (!scene)
        return;
    scene->onLoadEnd.Remove<&ShiKongLieXiLogic::ChangeScene>(this);
    Enter(false, CurMapID(), true, true);
    if (const Ref<replay::IBattleClientLogic> battle = battleClientLogic.Lock())
        battle->OnBattleOverSceneHandle.Remove<&ShiKongLieXiLogic::HandleScene>(this);
}

} // namespace game::rift
