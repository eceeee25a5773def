#pragma once

// The player's rooms on hook: rooms that left preparation and run their timed waves, whose heroes stay bound to them
// until the boss is beaten or given up. A room that leaves the list waits in ShowRoomReports for its report.

#include "base/Callback.h"
#include "base/Dict.h"
#include "base/Event.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "base/Task.h"
#include "records/dungeon/ChallengeRoomData.h"

namespace game::dungeon {

/// Whether the room's current wave is over (or its boss ready) at that second; a room that waits never is. False for
/// a running wave whose stage row is missing.
bool IsRoomReady(const ChallengeRoomData& room, int now);

struct offstage_ITEM;

/// Seconds since the room's first wave started (the stage's row is not read).
int GetCurHookTime(const ChallengeRoomData& room, const offstage_ITEM* offstage, int now);
/// The wave that runs `allTime` seconds after the first wave started, and in `leavePerson` the part of it that has
/// passed; the last wave, in full, once all are over. 0 without a row.
int GetWaveIndexByTime(const ChallengeRoomData& room, const offstage_ITEM* offstage, int allTime, float& leavePerson);

class ChallengeRoomsSet : public Object {
public:
    /// `roomsChanged` runs when a room comes or goes.
    explicit ChallengeRoomsSet(Action<> roomsChanged = {}) : roomsChanged(std::move(roomsChanged)) {}

    Ref<ChallengeRoomData> GetChallengeRoomByID(Guid guid) const;
    /// The tutorial room stands for its reference stage.
    Ref<ChallengeRoomData> GetChallengeRoomByResID(int res_id) const;
    int GetChallengeRoomCount() const { return AllChallengeRooms.Count(); }
    bool IsContainsRoom(Guid roomGuid) const;
    /// A room already on hook stays as it is.
    void AddChallengeRoom(const Ref<ChallengeRoomData>& room);
    /// Queues the room's report whatever `showReport` says.
    void RemoveChallengeRoomByID(Guid roomId, bool showReport = true);
    void ResetChallengeRoom(Guid roomGuid, const Ref<ChallengeRoomData>& roomData);
    /// The own player's new heroes by slot, once the server accepted them.
    void ChangeRoomHeros(Guid roomGuid, const Dict<int, Ref<hero::HeroBattleDataExt>>& heros, Guid own);
    /// The first room that lists the hero decides; it does not count when it is `exceptRoomGuid`.
    bool IsHeroInChallenge(Guid heroGuid, Guid exceptRoomGuid) const;
    bool isStageOnHook(int stageID) const;
    Ref<WaveInfo> GetRoomWaveInfoByID(Guid guid) const;

    void StartOnHook(Guid roomGuid, const Ref<WaveInfo>& waveInfo);
    /// Checks only.
    void FinishOnHook(Guid roomGuid, int waveIndex);
    void ReadyChallengeBoss(Guid roomGuid);
    /// Checks only.
    void ChallengeBoss(Guid roomGuid);
    bool IsSomeRoomCanFatchRewardOrChallengeBoss() const;
    /// Opens the room's report; ends once it is open.
    Task<> ShowReport(Ref<ChallengeRoomData> report);

    List<Ref<ChallengeRoomData>> AllChallengeRooms;
    List<Ref<ChallengeRoomData>> ShowRoomReports;
    Event<const Ref<ChallengeRoomData>&> onUpdateWave;

private:
    Action<> roomsChanged;
};

} // namespace game::dungeon
