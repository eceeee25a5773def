#include "battle/replay/api/BattleRoundTrip.h"
#include "modes/arena/ArenaLogic.h"
#include "modes/arena/api/Windows.h"
#include "records/arena/Remote.h"
#include "records/codec/Serializer.h"
#include "ui/windows/UIMgr.h"

namespace game::arena {

void BattleRecordMgr::SetAllSimpleRecordData(const Ref<ClientBattleRecordSimpleData>& datas) {
    if (!datas) {
        MyLog::LogError("BattleRecordMgr-SetAllSimpleRecordData- datas is null");
        return;
    }
    simpleRecordData = datas->simpleDatas;
    recordData.Clear();
}

Ref<DBBattleRecordSimpleData> BattleRecordMgr::GetSimpleRecordDta(Guid recordID) const {
    for (const Ref<DBBattleRecordSimpleData>& summary : simpleRecordData)
        if (summary && summary->guid == recordID)
            return summary;
    return nullptr;
}

Ref<DBBattleRecordData> BattleRecordMgr::GetRecordData(Guid recordId) const {
    for (const Ref<DBBattleRecordData>& record : recordData)
        if (record && record->guid == recordId)
            return record;
    return nullptr;
}

void BattleRecordMgr::AddRecordData(const Ref<DBBattleRecordData>& record) {
    if (!record) {
        MyLog::LogError("BattleRecordMgr-AddRecordData-record is null");
        return;
    }
    if (!GetRecordData(record->guid))
        recordData.Add(record);
}

Task<> ArenaLogic::HandleRecordDatas() {
    const Ref<ClientBattleRecordSimpleData> ret = co_await SendAsync(IArenaServer::GetBattleRecordDatas);
    if (!ret) {
        LogError("ArenaLogic-GetBattleRecordDatas-ret is null");
        co_return;
    }
    recordMgr->SetAllSimpleRecordData(ret);
    recordMgr->SetSimpleRecordElementDic(ret->simpleDataStateDic);
    UpdateBattleSimpleRecordEvent.Raise(ret->simpleDatas);
}

Task<> ArenaLogic::HandleRecord(Guid recordGuid) {
    const Ref<DBBattleRecordData> held = recordMgr->GetRecordData(recordGuid);
    const Ref<DBBattleRecordSimpleData> summary = recordMgr->GetSimpleRecordDta(recordGuid);
    if (!summary) {
        LogError("simpleRecordData is null,id:{0}", recordGuid);
        co_return;
    }
    currentBattleRecordData = summary;
    if (held) {
        ViewBattle(held->fightData);
        co_return;
    }
    const Ref<DBBattleRecordVideoData> video = co_await SendAsync(IArenaServer::ViewBattle, recordGuid);
    if (!video)
        co_return;
    const Ref<DBBattleRecordData> record =
        video->buffer ? Serializer::FromBuff<DBBattleRecordData>(*video->buffer) : nullptr;
    if (!record) {
        LogError("BattleRecordMgr-AddRecordData-record is null");
        co_return;
    }
    recordMgr->AddRecordData(record);
    ViewBattle(record->fightData);
}

void ArenaLogic::ViewBattle(const Ref<battle::PlaceFightData>& fightData) {
    if (!fightData) {
        LogError("fightData is null");
        return;
    }
    // A watched fight skips freely, and ends without a result window.
    auto steps = replay::RoundTripSteps::Of<&ArenaLogic::OnReplayOver, &ArenaLogic::OnReplaySceneLoaded>(
        this, battle::PlaceSceneType::JJC);
    steps.jump = replay::JumpFree;
    replay::BattleRoundTrip::Enter(GetPlayerLogic<replay::IBattleClientLogic>(), this, fightData, std::move(steps));
}

void ArenaLogic::OnReplayOver() {
    GetPlayerLogic<replay::IBattleClientLogic>()->OverBattleScene();
}

void ArenaLogic::OnReplaySceneLoaded() {
    UIMgr::singleton()->OpenAsync(
        ArenaMainName, {}, [self = Ref<ArenaLogic>(this)](const Ref<View>&) { self->OpenRecordUIEvent.Raise(); });
}

} // namespace game::arena
