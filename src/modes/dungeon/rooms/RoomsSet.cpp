/*
 * Mirrors rooms in detail: lookups go by GUID through AllRooms, and updates edit the shared
 * RoomData in place, so its other holders see them. Players and hero slots are separate lists tied
 * together by the player's GUID, which is why leaving has to clear both. Slots hold snapshots of
 * heroes, so GetHerosInRoom and the battle value sums call RefreshHeros first to bring the own
 * ones up to date. The player states Enter, Apply and Confirm decide who may leave and when a room
 * is ready.
 */
#include "modes/dungeon/rooms/RoomsSet.h"

#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "modes/dungeon/Values.h"
#include "records/hero/DBHero.h"

namespace game::dungeon {

// Compares the whole network id, not just its GUID part, so an id that differs in anything
// refreshes nothing. Without hero logic the old snapshots stay.
void RefreshHeros(RoomData& room, ObjectNetGuid ownId, const Ref<hero::IHeroPublicLogic>& heroLogic) {
    if (!heroLogic)
        return;
    for (RoomData::Slot& slot : room.heroes) {
        if (!slot.hero || !slot.hero->dbHero || !(slot.plyGuid == ownId))
            continue;
        const Guid heroGuid = slot.hero->guid();
        const Ref<hero::IHeroPublic> own = heroLogic->GetHeroPublic(heroGuid);
        if (!own) {
            // The server's snapshot stays.
            MyLog::LogError("DiXiaCheng RoomData ownHero==null,id={0},h.hero.guid={1}", ownId, heroGuid);
            continue;
        }
        // A hero that gives no battle data keeps the snapshot already in the slot, so a refresh
        // never empties one.
        if (const Ref<hero::HeroBattleDataExt> now = own->GetHeroBattleDataExt())
            slot.hero = now;
    }
}

RoomsSet::RoomsSet(Weak<hero::IHeroPublicLogic> heroLogic, std::function<ObjectNetGuid()> self)
    : heroLogic(std::move(heroLogic)), self(std::move(self)) {}

Ref<RoomData> RoomsSet::GetRoomByID(Guid roomGuid) const {
    return AllRooms.Find([&](const Ref<RoomData>& room) { return room && room->netGuid.guid == roomGuid; });
}

void RoomsSet::AddRoom(const Ref<RoomData>& rm) {
    if (rm && !GetRoomByID(rm->netGuid.guid))
        AllRooms.Add(rm);
}

// The new room goes to the end of the list, not to the old one's place. Whoever still holds the
// old RoomData keeps an object that this set no longer updates.
void RoomsSet::AddOrReplaceRoom(const Ref<RoomData>& rm) {
    if (!rm)
        return;
    RemoveRoomByID(rm->netGuid.guid);
    AllRooms.Add(rm);
}

void RoomsSet::RemoveRoomByID(Guid guid) {
    const int index = AllRooms.FindIndex([&](const Ref<RoomData>& room) { return room && room->netGuid.guid == guid; });
    if (index >= 0)
        AllRooms.RemoveAt(index);
}

int RoomsSet::GetStageIDByRoom(Guid roomGuid) const {
    const Ref<RoomData> room = GetRoomByID(roomGuid);
    return room ? room->tid : -1;
}

int RoomsSet::GetPlayersCountInRoom(Guid roomGuid) const {
    const Ref<RoomData> room = GetRoomByID(roomGuid);
    return room ? room->players.Count() : 0;
}

Ref<PlayerRoomData> RoomsSet::GetPlayer(Guid roomid, Guid plyGuid) const {
    const Ref<RoomData> room = GetRoomByID(roomid);
    if (!room)
        return nullptr;
    // Entries without plyInfo are passed over before their GUID is asked for.
    return room->players.Find(
        [&](const Ref<PlayerRoomData>& player) { return player && player->plyInfo && player->guid() == plyGuid; });
}

Guid RoomsSet::GetPlayerAtPosInRoom(Guid roomGuid, int pos) const {
    const Ref<RoomData> room = GetRoomByID(roomGuid);
    if (!room)
        return {};
    // The position is the player's own PosInRoom, not his index in the list, which shifts when
    // someone before him leaves.
    const Ref<PlayerRoomData> player =
        room->players.Find([&](const Ref<PlayerRoomData>& p) { return p && p->PosInRoom == pos; });
    return player ? player->guid() : Guid();
}

Ref<RoomData> RoomsSet::EnterRoom(Guid guid, const Ref<PlayerRoomData>& plyData) {
    const Ref<RoomData> room = GetRoomByID(guid);
    if (room)
        room->players.Add(plyData);
    return room;
}

void RoomsSet::ExitRoom(Guid guid, Guid plyGuid) {
    const Ref<RoomData> room = GetRoomByID(guid);
    if (!room)
        return;
    const int index = room->players.FindIndex(
        [&](const Ref<PlayerRoomData>& player) { return player && player->plyInfo && player->guid() == plyGuid; });
    if (index < 0)
        return;
    const eState state = room->players[index]->state;
    // A player in state Enter may leave any room, and one in Confirm only a created room. One in
    // Apply stays in both kinds, and his heroes stay with him.
    const bool leaves = state == eState::Enter || (room->isCreateRoom() && state == eState::Confirm);
    if (!leaves)
        return;
    room->players.RemoveAt(index);
    // Frees his slots as well; otherwise his heroes would still count in isHeroUsed and in the
    // room's battle value.
    RemoveHeroByPlayerID(guid, plyGuid);
}

void RoomsSet::Apply(Guid roomGuid, Guid plyGuid, int second) {
    if (const Ref<PlayerRoomData> player = GetPlayer(roomGuid, plyGuid)) {
        player->state = eState::Apply;
        player->ReadyTime = second;
    }
}

void RoomsSet::Confirm(Guid roomGuid, Guid plyGuid) {
    const Ref<RoomData> room = GetRoomByID(roomGuid);
    if (!room) {
        MyLog::LogError("not find room;roomid:{0}", roomGuid);
        return;
    }
    // Sets the state whatever it was before, so a player who had applied becomes confirmed too.
    for (const Ref<PlayerRoomData>& player : room->players)
        if (player && player->plyInfo && player->guid() == plyGuid)
            player->state = eState::Confirm;
}

void RoomsSet::CancelConfirm(Guid roomGuid, Guid plyGuid) {
    const Ref<RoomData> room = GetRoomByID(roomGuid);
    if (!room) {
        MyLog::LogError("not find room;roomid:{0}", roomGuid);
        return;
    }
    // Only a confirmation is taken back; a player in state Apply keeps it.
    for (const Ref<PlayerRoomData>& player : room->players)
        if (player && player->plyInfo && player->guid() == plyGuid && player->state == eState::Confirm)
            player->state = eState::Enter;
}

bool RoomsSet::isAllPlayerReady(Guid roomGuid) const {
    const Ref<RoomData> room = GetRoomByID(roomGuid);
    // The count is checked first, because a room with free places is not ready even if everyone in
    // it has confirmed.
    if (!room || room->players.Count() != Values::MaxPlayerCountInRoom)
        return false;
    for (const Ref<PlayerRoomData>& player : room->players)
        if (!player || player->state == eState::Enter)
            return false;
    return true;
}

void RoomsSet::AddHero(Guid roomGuid, ObjectNetGuid plyGuid, const Ref<hero::HeroBattleDataExt>& hero, int pos) {
    const Ref<RoomData> room = GetRoomByID(roomGuid);
    // Overwrites owner and hero together, whatever the slot held. UpdateHero changes the hero
    // alone and leaves the owner.
    if (room && room->heroes.HasIndex(pos))
        room->heroes[pos] = {plyGuid, hero};
}

void RoomsSet::UpdateHero(Guid roomGuid, int pos, const Ref<hero::HeroBattleDataExt>& hero) {
    const Ref<RoomData> room = GetRoomByID(roomGuid);
    if (room && room->heroes.HasIndex(pos))
        room->heroes[pos].hero = hero;
}

void RoomsSet::RemoveHero(Guid roomGuid, int pos) {
    // The fixed range catches a wrong position and logs it; HasIndex below also covers a slot list
    // that is shorter than that range.
    if (pos < 0 || pos >= Values::MaxCardInRoom) {
        MyLog::LogError("RoomsSet - removeHero: pos Error:roomGuid:{0}; pos:{1}", roomGuid, pos);
        return;
    }
    const Ref<RoomData> room = GetRoomByID(roomGuid);
    if (room && room->heroes.HasIndex(pos))
        room->heroes[pos] = {};
}

void RoomsSet::ChangeHeroPos(Guid roomGuid, int from_pos, int to_pos) {
    if (from_pos < 0 || from_pos >= Values::MaxCardInRoom || to_pos < 0 || to_pos >= Values::MaxCardInRoom) {
        MyLog::LogError("RoomsSet - changeHeroPos: pos Error:room:{0};from_pos:{1};to_pos:{2}", roomGuid, from_pos,
                        to_pos);
        return;
    }
    const Ref<RoomData> room = GetRoomByID(roomGuid);
    // Whole slots are swapped, so the owner moves with his hero. With a hero in slot 0 and nothing
    // in slot 4, moving 0 to 4 fills slot 4 and leaves slot 0 empty.
    if (room && room->heroes.HasIndex(from_pos) && room->heroes.HasIndex(to_pos))
        std::swap(room->heroes[from_pos], room->heroes[to_pos]);
}

void RoomsSet::RemoveHeroByPlayerID(Guid roomGuid, Guid plyGuid) {
    const Ref<RoomData> room = GetRoomByID(roomGuid);
    if (!room)
        return;
    // Here the GUID part alone decides, and the owner is cleared along with the hero.
    for (RoomData::Slot& slot : room->heroes)
        if (slot.plyGuid.guid == plyGuid)
            slot = {};
}

void RoomsSet::SetHerosInRoom(Guid roomGuid, const List<RoomData::Slot>& heros) {
    // Replaces the complete list, its length included, so later HasIndex checks follow the new
    // length.
    if (const Ref<RoomData> room = GetRoomByID(roomGuid))
        room->heroes = heros;
}

const List<RoomData::Slot>* RoomsSet::GetHerosInRoom(Guid roomGuid, ObjectNetGuid id) {
    const Ref<RoomData> room = GetRoomByID(roomGuid);
    if (!room)
        return nullptr;
    RefreshHeros(*room, id, heroLogic.Lock());
    // The pointer leads into the room itself: later changes show through it, and it holds only as
    // long as something keeps the room alive.
    return &room->heroes;
}

bool RoomsSet::isHeroUsed(Guid roomGuid, Guid heroGuid) const {
    const Ref<RoomData> room = GetRoomByID(roomGuid);
    if (!room)
        return false;
    // Looks at the slots of all players, not only the own ones.
    return room->heroes.Exists(
        [&](const RoomData::Slot& slot) { return slot.hero && slot.hero->dbHero && slot.hero->guid() == heroGuid; });
}

int RoomsSet::GetMyHerosCount(Guid roomGuid) const {
    const Ref<RoomData> room = GetRoomByID(roomGuid);
    if (!room) {
        MyLog::Log("room is null:{0}", roomGuid);
        return 0;
    }
    // Without `self` the own GUID is empty and may equal that of a free slot, so the count also
    // asks for a real hero with a GUID of his own.
    const Guid own = self ? self().guid : Guid();
    int count = 0;
    for (const RoomData::Slot& slot : room->heroes)
        if (slot.plyGuid.guid == own && slot.hero && slot.hero->dbHero && !slot.hero->guid().IsEmpty())
            ++count;
    return count;
}

int64_t RoomsSet::GetAllBattleValueByRoomID(Guid roomGuid) {
    const Ref<RoomData> room = roomGuid.IsEmpty() ? nullptr : GetRoomByID(roomGuid);
    if (!room)
        return 0;
    // Refreshes before summing, so the total uses the own heroes' current values; the other
    // players count with the snapshots last received.
    RefreshHeros(*room, self ? self() : ObjectNetGuid::empty(), heroLogic.Lock());
    int64_t sum = 0;
    for (const RoomData::Slot& slot : room->heroes)
        if (slot.hero)
            sum += slot.hero->battleValue;
    return sum;
}

// Uses the hero logic passed in, not the member. With slots worth 100 and 250 of one player and
// 300 of another, the first player gets 350, while GetAllBattleValueByRoomID gives 650.
int64_t RoomsSet::GetBattleValueForPlayerInRoom(Guid roomGuid, Guid plyGuid, ObjectNetGuid ownId,
                                                const Ref<hero::IHeroPublicLogic>& heroes) {
    if (!heroes) {
        MyLog::LogError("RoomsSet-GetBattleValueForPlayerInRoom-heroLogic is null;RoomGuid:{0};plyGuid:{1}", roomGuid,
                        plyGuid);
        return -1;
    }
    const Ref<RoomData> room = plyGuid.IsEmpty() ? nullptr : GetRoomByID(roomGuid);
    if (!room)
        return 0;
    // The refresh follows ownId and the sum follows plyGuid, so asking about another player still
    // updates the own slots.
    RefreshHeros(*room, ownId, heroes);
    int64_t sum = 0;
    for (const RoomData::Slot& slot : room->heroes)
        if (slot.hero && slot.plyGuid.guid == plyGuid)
            sum += slot.hero->battleValue;
    return sum;
}

} // namespace game::dungeon
