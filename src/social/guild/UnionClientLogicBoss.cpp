/*
 * Runs a personal fight against a guild boss, from the request to the windows that follow it.
 * C_StartFight stores the state before the fight in uiData, asks the server for the outcome,
 * writes it into the member's record and registers two follow-up steps before it enters the battle
 * scene. FightOver and ChangeScene later read that same uiData, so it must still belong to this
 * fight when they run.
 */
#include "battle/replay/api/BattleRoundTrip.h"
#include "framework/log/MyLog.h"
#include "records/battle/record/PlaceFightData.h"
#include "social/guild/Tables.h"
#include "social/guild/UnionClientLogic.h"
#include "social/guild/api/Windows.h"
#include "ui/windows/UIMgr.h"

namespace game::guild {

Task<> UnionClientLogic::C_StartFight(int type) {
    if (!selfUnion)
        co_return;
    const Guid me = guid();
    const int level = selfUnion->GetBossLevel(me, type);
    const Ref<UnionMonster_Table> monsters = UnionMonster_Table::singleton();
    if (!monsters || !monsters->GetItem(type, level)) {
        MyLog::LogError("UnionMonster item is null,type:{0},level:{1}", type, level);
        co_return;
    }
    const Ref<UnionPersonBattleData> before = selfUnion->GetMemberBattleData(me);
    const auto data = New<UnionPersonBattleUIData>();
    data->IsJump = true;
    data->oriSumDamage = before ? before->GetSumDamage() : 0;
    data->oriBattleBoss = selfUnion->GetBossData(me, type);
    uiData = data;
    const Ref<PersonBattleResult> result = co_await SendAsync(IUnionServer::StartPersonBattleUnionBoss, type);
    // Looked up again because the guild or the member may have gone while the request was awaited,
    // although selfUnion was tested at the top.
    const Ref<UnionMember> member = selfUnion ? selfUnion->GetUnionMember(me) : nullptr;
    if (!result || !member)
        co_return;
    if (!member->PersonBattleData)
        member->PersonBattleData = New<UnionPersonBattleData>();
    member->PersonBattleData->AllBossBattleData.Set(type, result->bossData);
    data->LevelRewrads = result->RewradLevels;
    data->afterBattleBoss = member->PersonBattleData;
    // Registered before the battle scene is entered, so that both steps are already listening
    // while the battle runs.
    AddEventForBattleOver();
    if (const Ref<replay::IBattleClientLogic> battle = battleClientLogic.Lock())
        battle->InBattleScene(result->fightData);
}

void UnionClientLogic::AddEventForBattleOver() {
    const Ref<replay::IBattleClientLogic> battle = battleClientLogic.Lock();
    if (!battle)
        return;
    replay::BattleRoundTrip::Listen(
        battle, this,
        replay::RoundTripSteps::Of<&UnionClientLogic::FightOver, &UnionClientLogic::ChangeScene>(
            this, battle::PlaceSceneType::UnionPerson));
}

void UnionClientLogic::FightOver() {
    UIMgr::singleton()->OpenAsync(UnionBattleVictroyName, uiData);
}

void UnionClientLogic::ChangeScene() {
    OpenBossOverMain(uiData);
}

Task<> UnionClientLogic::OpenBossOverMain(Ref<UnionPersonBattleUIData> data) {
    // Awaited so that the boss window is opened only after the main window.
    co_await UIMgr::singleton()->OpenAsync(UnionMainUIName);
    UIMgr::singleton()->OpenAsync(UnionPersonBattleBossUIName, data);
}

} // namespace game::guild
