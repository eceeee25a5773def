#pragma once

// The rooms that the client knows in detail (watched, entered, created, opened for a boss), with their players, nine
// slots and readiness. The servers push every change; the set mirrors them. Slot s lies in lane s mod 3, and the
// player at position p owns lane p. A missing room, player or slot makes a query give null, 0, -1 or the empty GUID
// and an update do nothing.

#include "base/Event.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/dungeon/RoomData.h"

#include <cstdint>
#include <functional>

namespace game::hero {
class IHeroPublicLogic;
}

namespace game::dungeon {

/// The room's slots of the own player take the current snapshots of his heroes; other slots stay.
void RefreshHeros(RoomData& room, ObjectNetGuid ownId, const Ref<hero::IHeroPublicLogic>& heroLogic);

class RoomsSet : public Object {
public:
    /// `self` gives the own player's network id.
    RoomsSet(Weak<hero::IHeroPublicLogic> heroLogic, std::function<ObjectNetGuid()> self);

    Ref<RoomData> GetRoomByID(Guid roomGuid) const;
    /// A room already known stays.
    void AddRoom(const Ref<RoomData>& rm);
    void AddOrReplaceRoom(const Ref<RoomData>& rm);
    void RemoveRoomByID(Guid guid);
    int GetStageIDByRoom(Guid roomGuid) const;
    int GetPlayersCountInRoom(Guid roomGuid) const;
    Ref<PlayerRoomData> GetPlayer(Guid roomid, Guid plyGuid) const;
    Guid GetPlayerAtPosInRoom(Guid roomGuid, int pos) const;
    /// Appends without looking for the player first.
    Ref<RoomData> EnterRoom(Guid guid, const Ref<PlayerRoomData>& plyData);
    /// A system room lets a player go only while he has not applied; a created room also after he confirmed.
    void ExitRoom(Guid guid, Guid plyGuid);
    void Apply(Guid roomGuid, Guid plyGuid, int second = 0);
    void Confirm(Guid roomGuid, Guid plyGuid);
    void CancelConfirm(Guid roomGuid, Guid plyGuid);
    /// A full room whose every player applied or confirmed.
    bool isAllPlayerReady(Guid roomGuid) const;
    void AddHero(Guid roomGuid, ObjectNetGuid plyGuid, const Ref<hero::HeroBattleDataExt>& hero, int pos);
    void UpdateHero(Guid roomGuid, int pos, const Ref<hero::HeroBattleDataExt>& hero);
    void RemoveHero(Guid roomGuid, int pos);
    void ChangeHeroPos(Guid roomGuid, int from_pos, int to_pos);
    void RemoveHeroByPlayerID(Guid roomGuid, Guid plyGuid);
    void SetHerosInRoom(Guid roomGuid, const List<RoomData::Slot>& heros);
    /// The slots, the own heroes refreshed first; null when the room is missing.
    const List<RoomData::Slot>* GetHerosInRoom(Guid roomGuid, ObjectNetGuid id);
    bool isHeroUsed(Guid roomGuid, Guid heroGuid) const;
    int GetMyHerosCount(Guid roomGuid) const;
    int64_t GetAllBattleValueByRoomID(Guid roomGuid);
    /// -1 without hero logic.
    int64_t GetBattleValueForPlayerInRoom(Guid roomGuid, Guid plyGuid, ObjectNetGuid ownId,
                                          const Ref<hero::IHeroPublicLogic>& heroLogic);

    List<Ref<RoomData>> AllRooms;
    Weak<hero::IHeroPublicLogic> heroLogic;

private:
    std::function<ObjectNetGuid()> self;
};

} // namespace game::dungeon
