/*
 * Keeps the rooms whose timed waves are running and works out which wave runs, whether a room
 * waits for the player, and which heroes are bound. Updates look a room up by its GUID in
 * AllChallengeRooms, so a room has to be added before its wave, heroes or boss state can change.
 * Adding and removing a room run roomsChanged and StartOnHook raises onUpdateWave; the other
 * updates notify nobody. A removed room moves on to ShowRoomReports.
 */
#include "modes/dungeon/rooms/ChallengeRoomsSet.h"

#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/Values.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/ui/boss/BossWindows.h"
#include "records/hero/DBHero.h"
#include "ui/windows/UIMgr.h"

namespace game::dungeon {
namespace {

// Without a time manager the clock reads 0, so a wave with a real start time does not count as
// over.
int Now() {
    const Ref<TimeMgr> time = TimeMgr::singleton();
    return time ? time->totalSecond() : 0;
}

} // namespace

// The end second itself counts as over: a wave that started at 1000 and lasts 600 seconds is ready
// from 1600 on.
bool IsRoomReady(const ChallengeRoomData& room, int now) {
    if (!room.wave || !room.room)
        return false;
    // The boss state is tested before the stage's row is looked up, so it needs neither the row
    // nor a valid wave index.
    if (room.wave->state == eChallengeState::ChallengeBoss)
        return true;
    if (room.wave->state != eChallengeState::Offline)
        return false;
    const Ref<offstage_ITEM> row = OffStageTable::Find(room.room->tid);
    if (!row || !row->Wellens.HasIndex(room.wave->wave_index))
        return false;
    return now >=
           room.wave->start_wave_time + row->Wellens[room.wave->wave_index].GetLastTime(room.room->isCreateRoom());
}

int GetCurHookTime(const ChallengeRoomData& room, const offstage_ITEM*, int now) {
    return now - room.firstWaveTime;
}

// Adds up wave lengths until they reach allTime. With lengths 100 and 200 and allTime 150, the
// first wave ends at 100, so the second one runs: the result is 1 and leavePerson is 50 / 200 =
// 0.25.
int GetWaveIndexByTime(const ChallengeRoomData& room, const offstage_ITEM* offstage, int allTime, float& leavePerson) {
    leavePerson = 1.0f;
    if (!offstage)
        return 0;
    const bool created = room.room && room.room->isCreateRoom();
    int acc = 0;
    for (int i = 0; i < offstage->Wellens.Count(); ++i) {
        const int len = offstage->Wellens[i].GetLastTime(created);
        // A time exactly on a boundary still belongs to the wave that ends there, with a part of
        // 1. The test on len keeps a wave of length 0 from dividing by zero.
        if (acc + len >= allTime) {
            leavePerson = len > 0 ? static_cast<float>(allTime - acc) / static_cast<float>(len) : 1.0f;
            return i;
        }
        acc += len;
    }
    // leavePerson still holds the 1 set at the start. A row without waves gives -1 here, unlike a
    // missing row, which gives 0.
    return offstage->Wellens.Count() - 1;
}

Ref<ChallengeRoomData> ChallengeRoomsSet::GetChallengeRoomByID(Guid guid) const {
    return AllChallengeRooms.Find(
        [&](const Ref<ChallengeRoomData>& room) { return room && room->room && room->room->netGuid.guid == guid; });
}

Ref<ChallengeRoomData> ChallengeRoomsSet::GetChallengeRoomByResID(int res_id) const {
    const auto ofStage = [&](int stage) {
        return AllChallengeRooms.Find(
            [&](const Ref<ChallengeRoomData>& room) { return room && room->room && room->room->tid == stage; });
    };
    // A room of the asked stage itself comes first; the tutorial room is only tried when there is
    // none.
    const Ref<ChallengeRoomData> found = ofStage(res_id);
    if (!found && res_id == Values::Get().guideRoomRefStageID)
        return ofStage(Values::Get().guideRoomResID);
    return found;
}

bool ChallengeRoomsSet::IsContainsRoom(Guid roomGuid) const {
    return GetChallengeRoomByID(roomGuid) != nullptr;
}

void ChallengeRoomsSet::AddChallengeRoom(const Ref<ChallengeRoomData>& room) {
    if (!room || !room->room) {
        MyLog::LogError("addChallengeRoom is null");
        return;
    }
    // A duplicate leaves before the callback, so roomsChanged runs only when the list really grew.
    if (GetChallengeRoomByID(room->room->netGuid.guid))
        return;
    AllChallengeRooms.Add(room);
    if (roomsChanged)
        roomsChanged();
}

void ChallengeRoomsSet::RemoveChallengeRoomByID(Guid roomId, bool) {
    MyLog::Log("----remove room,before,AllChallengeRooms.Count:{0}", AllChallengeRooms.Count());
    if (const Ref<ChallengeRoomData> room = GetChallengeRoomByID(roomId)) {
        // The report is queued and the room taken off the list before roomsChanged runs, so the
        // callback sees both lists in their final state.
        ShowRoomReports.Add(room);
        AllChallengeRooms.Remove(room);
        if (roomsChanged)
            roomsChanged();
    }
    MyLog::Log("----remove room,after,AllChallengeRooms.Count:{0}", AllChallengeRooms.Count());
}

void ChallengeRoomsSet::ResetChallengeRoom(Guid roomGuid, const Ref<ChallengeRoomData>& roomData) {
    if (!roomData) {
        MyLog::LogError("ChallenegeRoomsSet-ResetChallenegeRoom-roomData is null");
        return;
    }
    const Ref<ChallengeRoomData> room = GetChallengeRoomByID(roomGuid);
    if (!room)
        return;
    // The values are copied into the existing RoomData, so holders of that object see them too.
    // The wave below is replaced as a whole, even by null, and myHeros is not touched.
    if (roomData->room)
        room->room->CopyValue(*roomData->room);
    room->wave = roomData->wave;
}

// Checks the count and every slot before writing anything, so a rejected change leaves the room
// exactly as it was. Each slot must exist and already belong to the own player.
void ChallengeRoomsSet::ChangeRoomHeros(Guid roomGuid, const Dict<int, Ref<hero::HeroBattleDataExt>>& heros, Guid own) {
    const Ref<ChallengeRoomData> room = GetChallengeRoomByID(roomGuid);
    if (!room || !room->room)
        return;
    if (heros.Count() != Values::OnePlayerMaxHeroCount) {
        MyLog::LogError("ChallengeRoomSet-ChangeRoomHeros,hero count invalidate");
        return;
    }
    List<RoomData::Slot>& slots = room->room->heroes;
    for (const auto& [pos, hero] : heros)
        if (!slots.HasIndex(pos) || slots[pos].plyGuid.guid != own) {
            MyLog::LogError("ChallengeRoomSet-ChangeRoomHeros,hero index invalidate");
            return;
        }
    // myHeros has to change together with the slots, because IsHeroInChallenge reads that list and
    // not the slots.
    for (const auto& [pos, hero] : heros) {
        RoomData::Slot& slot = slots[pos];
        if (slot.hero && slot.hero->dbHero)
            room->myHeros.Remove(slot.hero->guid());
        slot.hero = hero;
        if (hero && hero->dbHero)
            room->myHeros.Add(hero->guid());
    }
}

bool ChallengeRoomsSet::IsHeroInChallenge(Guid heroGuid, Guid exceptRoomGuid) const {
    for (const Ref<ChallengeRoomData>& room : AllChallengeRooms)
        if (room && room->myHeros.Contains(heroGuid))
            return !(room->room && room->room->netGuid.guid == exceptRoomGuid);
    return false;
}

bool ChallengeRoomsSet::isStageOnHook(int stageID) const {
    const Values& values = Values::Get();
    return AllChallengeRooms.Exists([&](const Ref<ChallengeRoomData>& room) {
        return room && room->room &&
               (room->room->tid == stageID ||
                (room->room->tid == values.guideRoomResID && stageID == values.guideRoomRefStageID));
    });
}

Ref<WaveInfo> ChallengeRoomsSet::GetRoomWaveInfoByID(Guid guid) const {
    const Ref<ChallengeRoomData> room = GetChallengeRoomByID(guid);
    return room ? room->wave : nullptr;
}

void ChallengeRoomsSet::StartOnHook(Guid roomGuid, const Ref<WaveInfo>& waveInfo) {
    const Ref<ChallengeRoomData> room = GetChallengeRoomByID(roomGuid);
    if (!room)
        return;
    // The wave is stored before the event is raised, so listeners already find the new one in the
    // room.
    room->wave = waveInfo;
    onUpdateWave.Raise(room);
}

void ChallengeRoomsSet::FinishOnHook(Guid roomGuid, int) {
    const Ref<ChallengeRoomData> room = GetChallengeRoomByID(roomGuid);
    if (!room || !room->room)
        MyLog::LogError("ChallengeRoomsSet-challengeRoom/.room is null");
    else if (!room->wave)
        MyLog::LogError("ChallengeRoomsSet-challengeRoom.wave is null");
}

void ChallengeRoomsSet::ReadyChallengeBoss(Guid roomGuid) {
    const Ref<ChallengeRoomData> room = GetChallengeRoomByID(roomGuid);
    if (!room) {
        MyLog::LogError("房间不存在；room：{0}", roomGuid);
        return;
    }
    // From here on IsRoomReady holds for this room, whatever time its wave has left.
    if (room->wave)
        room->wave->state = eChallengeState::ChallengeBoss;
}

void ChallengeRoomsSet::ChallengeBoss(Guid roomGuid) {
    if (!GetChallengeRoomByID(roomGuid))
        MyLog::LogError("不存在该房间;guid:{0}", roomGuid);
}

Task<> ChallengeRoomsSet::ShowReport(Ref<ChallengeRoomData> report) {
    const Ref<DiXiaChengReportController::CreateData> data = New<DiXiaChengReportController::CreateData>();
    data->roomData = std::move(report);
    co_await UIMgr::singleton()->OpenAsync(DiXiaChengReportName, data);
}

bool ChallengeRoomsSet::IsSomeRoomCanFatchRewardOrChallengeBoss() const {
    // The clock is read once, so all rooms are judged at the same second.
    const int now = Now();
    for (const Ref<ChallengeRoomData>& room : AllChallengeRooms) {
        if (!room || !room->wave || !room->room)
            continue;
        // IsRoomReady would only answer false for a missing row; the check here also puts the
        // stage into the log.
        if (room->wave->state == eChallengeState::Offline && !OffStageTable::Find(room->room->tid)) {
            MyLog::LogError("ChallengeRoomsSet.GetCanFatchRewardRoomCounts offStageItem is null; 副本id:{0}",
                            room->room->tid);
            continue;
        }
        if (IsRoomReady(*room, now))
            return true;
    }
    return false;
}

} // namespace game::dungeon
