/*
 * Plays the server side of the dungeon mode: rooms of nine hero slots that fill up, go on hook and
 * then alternate waves waited out with boss fights. The constructor seeds sample players and rooms
 * and binds the handlers. A waiting room lives in `rooms`; GoOnHook moves it to `startedRooms` and
 * adds its summary to `started`, and EndRoom drops it there. FetchOfflineRewards turns a finished
 * wave over to its boss, and FightBoss starts the next wave or ends the room. The poll drives the
 * rest: it values heroes placed before the battle rules were ready and plays a short script of
 * room changes.
 */
#include "standin/dungeon/DungeonAnswers.h"

#include "base/Format.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeInfo.h"
#include "modes/dungeon/api/DungeonRules.h"
#include "modes/dungeon/api/ValueRows.h"
#include "records/dungeon/Remote.h"
#include "records/hero/DBHero.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/players/OtherPlayers.h"
#include "standin/profile/ProfileAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/server/SampleTable.h"
#include "standin/system_open/SystemOpenAnswers.h"

namespace game::standin {
namespace {

using namespace dungeon;

// Slots lie in three lanes of three: `pos % 3` is the lane of the player seated at that place,
// `pos / 3` the step along it. Slot 7 is thus the last of lane 1.
constexpr int Slots = 9;
// Watching this stage starts the clock of OnClock, and its sample rooms are the ones that the
// script changes.
constexpr int Mine = 1;
constexpr int AshGate = 3;
// GoOnHook spends one of these as a room starts; EnterRoom and Apply only look at the count
// beforehand.
constexpr MoneyAnswers::Currency Challenges = MoneyAnswers::Currency::DiXiaChengChallengeCount;
/// The system that opens the second stage, at a level the sample player has not reached.
constexpr int VaultSystem = 42;

// The others' heroes, in rooms and in their teams.
constexpr int HeroLevel = 30;
constexpr int HeroStar = 2;
constexpr int HeroQuality = 3;

// The number is padded to twelve digits, so 1 ends in 000000000001. The fourth group, a000 here
// and b000 for rooms, keeps a player and a room of the same number apart.
Guid PlayerGuid(int n) {
    return Guid::Parse(Format("00000044-0000-4000-a000-{0:D12}", n));
}

// The guid follows from the room id alone, so an id used twice would give two rooms that ByGuid
// cannot tell apart.
Guid RoomGuid(int roomId) {
    return Guid::Parse(Format("00000044-0000-4000-b000-{0:D12}", roomId));
}

/// A drop of a won wave or boss, a row of the drop table rolled as the battles roll a stage's drops: the fight stands,
/// and a drop that would not be booked whole is not booked and shows none. Its numbers follow the battles' seed, the
/// stage, the wave and whether it is the boss's, so that a scripted play rolls the same again.
Ref<RewardSet> BookWhole(GameServer& server, int dropId, int stage, int wave, bool boss) {
    // Without either of the two the set comes back empty rather than null, so callers add it to
    // their reply unchecked.
    const Ref<RewardAnswers> grants = server.Get<RewardAnswers>();
    const Ref<BattleAnswers> battles = server.Get<BattleAnswers>();
    if (!grants || !battles)
        return New<RewardSet>();
    // Stage 1, wave index 0 gives 7919 + 131 = 8050, and its boss 8051; the next wave starts at
    // 8181, so the boss's 1 cannot run into it. The battles' seed is read here, not moved on.
    const int seed = battles->nextSeed ^ (stage * 7919 + (wave + 1) * 131 + (boss ? 1 : 0));
    const List<Reward> drop = battles->RollDrop(dropId, seed);
    // The whole drop is weighed before any of it is booked, so that a bag short of room never ends
    // up with a part.
    return grants->Fits(drop) ? grants->Book(drop) : New<RewardSet>();
}

} // namespace

// The order counts: players come before the rooms that seat them by name, and their guids,
// portraits and displays follow from their position in the list, so a name put in the middle
// changes all those behind it.
DungeonAnswers::DungeonAnswers(GameServer& server) : Answers(server) {
    if (const Ref<SystemOpenAnswers> systems = server.Get<SystemOpenAnswers>())
        systems->Lock(VaultSystem);
    const Ref<PlayerInfo> nia = AddPlayer("Nia", true);
    for (const char* name : {"Oren", "Lio", "Tamsin", "Mara", "Guard Bot", "Bram", "Cora", "Dax", "Edda", "Finn"})
        AddPlayer(name, true);
    // The guard is a robot that sits in rooms, no player of the server.
    server.Get<OtherPlayers>()->MarkRobot(Player("Guard Bot")->guid);

    // Those who sit in a room have placed their heroes in their lane, so that its power is theirs.
    const Ref<RoomData> full = AddRoom(101, Mine, {});
    // One seat is readied and two are not, but all three are taken, so an entry is answered with
    // RoomFill.
    Seat(*full, Player("Bram"), 0, eState::Apply, false);
    Seat(*full, Player("Cora"), 1, eState::Enter, false);
    Seat(*full, Player("Dax"), 2, eState::Enter, false);
    // `pos % 3` finds the owner of the slot's lane: slot 4 goes to Cora with card 1005. This
    // relies on the three having been seated in the order of their places.
    for (int pos = 0; pos < Slots; ++pos)
        Place(*full, full->players[pos % 3]->plyInfo, pos, 1001 + pos);
    // AfterFirstHero knows this room by its id 102 and brings Tamsin to place 2, which leaves
    // place 1 to the player.
    const Ref<RoomData> oren = AddRoom(102, Mine, {});
    Seat(*oren, Player("Oren"), 0, eState::Apply, false);
    // Lane 0 is slots 0, 3 and 6, and `pos / 3` counts them 0, 1, 2, which gives cards 1001, 1002
    // and 1003.
    for (int pos : {0, 3, 6})
        Place(*oren, Player("Oren"), pos, 1001 + pos / 3);
    // Place 1 stays free here: OnClock seats Edda there and later takes this room, 103, off the
    // list.
    const Ref<RoomData> pair = AddRoom(103, Mine, {});
    Seat(*pair, Player("Guard Bot"), 0, eState::Enter, true);
    Seat(*pair, Player("Lio"), 2, eState::Enter, false);
    for (int pos : {0, 3, 6})
        Place(*pair, Player("Guard Bot"), pos, 1007 + pos / 3);
    // Lane 2: slots 2, 5 and 8 take cards 1004, 1005 and 1006.
    for (int pos : {2, 5, 8})
        Place(*pair, Player("Lio"), pos, 1004 + pos / 3);
    // These two carry an owner, unlike those above. Room 202 is the one that RefreshWatchRooms
    // invites the player to.
    const Ref<RoomData> niaMine = AddRoom(201, Mine, nia->guid);
    Seat(*niaMine, nia, 0, eState::Enter, false);
    const Ref<RoomData> niaGate = AddRoom(202, AshGate, nia->guid);
    Seat(*niaGate, nia, 0, eState::Enter, false);
    for (const Ref<RoomData>& own : {niaMine, niaGate})
        for (int pos : {0, 3, 6})
            Place(*own, nia, pos, 1002 + pos / 3);

    // The lambda is called on the spot, so the gate is handed one finished answer and no handler.
    gate.Answer(IDiXiaChengService::RequestGetEnterOffstageInfo, [] {
        const Ref<EnterOffstageInfo> info = New<EnterOffstageInfo>();
        info->isShowTeamCountTips = true;
        return info;
    }());
    // The handlers from here on hold a bare `this`, so this object has to live as long as the gate
    // may call them.
    gate.On(IDiXiaChengService::WatchRooms, std::bind_front(&DungeonAnswers::WatchRooms, this));
    // The clock's changes are pushed to watchers only.
    gate.On(IRoomCenter::ExitAllWatchRooms, [this] { watchStart = -1; });
    gate.On(IDiXiaChengService::GetGuideWatchRooms, std::bind_front(&DungeonAnswers::StageRooms, this));
    gate.On(IDiXiaChengService::RefreshWatchRooms, std::bind_front(&DungeonAnswers::RefreshWatchRooms, this));
    gate.On(IDiXiaChengService::EnterRoom, std::bind_front(&DungeonAnswers::EnterRoom, this));
    gate.On(IDiXiaChengService::CreateRoom, std::bind_front(&DungeonAnswers::CreateRoom, this));
    gate.On(IDiXiaChengService::AddHero, std::bind_front(&DungeonAnswers::AddHero, this));
    gate.On(IDiXiaChengService::Applay, std::bind_front(&DungeonAnswers::Apply, this));
    // An invitation is allowed whoever is asked, and nobody is seated by it; the members of a
    // created room come through AfterFirstHero.
    gate.On(IDiXiaChengService::InviteFriend, [](Guid, ObjectNetGuid) {
        const Ref<RoomInviteData> reply = New<RoomInviteData>();
        reply->state = InvitedPlayerState::Allow;
        return reply;
    });
    gate.On(IDiXiaChengService::AcceptAndEnterInviteRoom, std::bind_front(&DungeonAnswers::AcceptInvite, this));
    gate.On(IRoomCenter::ChangeCardPos, std::bind_front(&DungeonAnswers::MoveCard, this));
    gate.On(IRoomCenter::RemoveCard, std::bind_front(&DungeonAnswers::RemoveCard, this));
    gate.On(IRoomCenter::Kickout, std::bind_front(&DungeonAnswers::Kickout, this));
    gate.On(IDiXiaChengService::ExitRoom, std::bind_front(&DungeonAnswers::ExitRoom, this));
    gate.On(IDiXiaChengService::FetchOfflineRewards, std::bind_front(&DungeonAnswers::FetchOfflineRewards, this));
    gate.On(IDiXiaChengService::RequestFatchAcievementReward,
            std::bind_front(&DungeonAnswers::FetchAchievementReward, this));
    gate.On(IDiXiaChengService::EnterChallengeRoom, std::bind_front(&DungeonAnswers::EnterChallengeRoom, this));
    gate.On(IDiXiaChengService::ExchangeTeamRow, std::bind_front(&DungeonAnswers::ExchangeTeamRow, this));
    gate.On(IDiXiaChengService::ChangeHeroPos, std::bind_front(&DungeonAnswers::ChangeHeroPos, this));
    gate.On(IDiXiaChengService::UpdateRoomHeroData, std::bind_front(&DungeonAnswers::UpdateRoomHeroes, this));
    gate.On(IDiXiaChengService::StartChallengeBoss, std::bind_front(&DungeonAnswers::FightBoss, this));
    gate.On(IDiXiaChengService::GiveUpChallengeBoss, std::bind_front(&DungeonAnswers::GiveUpBoss, this));
    // The first boss of this stage counts as beaten from the start, so that there is an
    // achievement reward to fetch.
    achievements->Complete(Mine, 0);
    // Each poll tries again to value the heroes that still wait for the battle rules, before the
    // script pushes rooms and heroes to the client.
    gate.onPoll.Add(this, [this] {
        ValueSnapshots();
        OnClock();
    });
}

// A second watch while the clock runs does not restart it. After ExitAllWatchRooms the seconds
// count from 0 again, but `clockStep` stays, so steps already played do not come back.
List<Ref<RoomData>> DungeonAnswers::WatchRooms(int stage) {
    if (stage == Mine && watchStart < 0)
        watchStart = Now();
    return StageRooms(stage);
}

// The first refresh of any stage also brings Nia's invitation; `invited` is not taken back in this
// code, so later refreshes only list the rooms.
Ref<RefreshRoomData> DungeonAnswers::RefreshWatchRooms(int stage) {
    const Ref<RefreshRoomData> reply = New<RefreshRoomData>();
    reply->rooms = StageRooms(stage);
    if (!invited) {
        invited = true;
        const Ref<RoomData> room = Room(202);
        gate.Push(IDiXiaChengClient::Invited, room->netGuid, Player("Nia")->netID(), std::string("Nia"), AshGate,
                  Now());
    }
    return reply;
}

// The refusals are tested in a fixed order, room gone, room full, no challenge, punished, and the
// first that holds is the one shown. Nothing is changed until they have all passed.
Ref<EnterWatchRoomData> DungeonAnswers::EnterRoom(Guid roomGuid) {
    const Ref<EnterWatchRoomData> reply = New<EnterWatchRoomData>();
    const Ref<RoomData> room = ByGuid(roomGuid);
    if (!room) {
        reply->state = EnterWatchRoomAlert::RoomDestroy;
        return reply;
    }
    if (RoomFull(room->players.Count())) {
        reply->state = EnterWatchRoomAlert::RoomFill;
        return reply;
    }
    // Only with a challenge left, as the stages let the player in; a refused entry is not counted.
    if (!HasChallengesLeft(static_cast<int>(server.Get<MoneyAnswers>()->Record(Challenges)->count))) {
        reply->state = EnterWatchRoomAlert::ChallengeCountNotEnough;
        return reply;
    }
    // One reading of the clock serves the whole entry, so that the test of the punishment and the
    // new times written below cannot disagree.
    const int now = Now();
    // A room that a player created is open even during a punishment, and entering it is not
    // counted below either.
    if (!room->isCreateRoom() && EntryPunished(now, punishUntil)) {
        reply->state = EnterWatchRoomAlert::Punish;
        reply->punishSecond = punishUntil;
        reply->EnterRoomCount = entries;
        return reply;
    }
    // The count starts again once the punishment has passed, and so long after the last counted entry, as the
    // client counts them.
    if ((punishUntil >= 0 && !EntryPunished(now, punishUntil)) ||
        (lastEntry >= 0 &&
         EntriesLapsed(now, lastEntry, server.Value(rows::ExitWatchRoomLimitTime, rows::EntryLapseOtherwise)))) {
        // -1 stands for no punishment; the test above needs it, as it takes any value from 0 up
        // for a second of the clock.
        punishUntil = -1;
        entries = 0;
    }
    // Takes the lowest free place: with 0 and 2 taken, the player gets 1. The place also decides
    // which lane he may fill.
    int pos = 0;
    while (room->players.Exists([&](const Ref<PlayerRoomData>& p) { return p->PosInRoom == pos; }))
        ++pos;
    Seat(*room, server.player->baseInfo, pos, eState::Enter, false);
    reply->heros = room->heroes;
    reply->PosInRoom = pos;
    reply->punishSecond = -1;
    // The count is the one before this entry: with two entries counted, the third is answered with
    // 2, and only then does `entries` become 3.
    reply->EnterRoomCount = room->isCreateRoom() ? 0 : entries;
    if (room->isCreateRoom())
        return reply;
    lastEntry = now;
    // The seat is already taken here, so the entry that brings the punishment on still succeeds;
    // it is the next one that is refused.
    if (EntryPunishes(++entries, server.Value(rows::ExitWatchRoomCountLimit, rows::EntriesOtherwise)))
        punishUntil = now + server.Value(rows::PunishEnterWatchRoomTimes, rows::PunishmentOtherwise);
    return reply;
}

// The new room is empty: its creator is not seated here but by a later EnterRoom, which lets him
// in uncounted. A refusal is a null room.
Ref<RoomData> DungeonAnswers::CreateRoom(int stage) {
    // A room of a stage that the player has opened, as the stage list offers them; a system below 1 is none.
    const SampleTable& stages = server.Table("offstage");
    if (!stages.HasRow(stage))
        return Ref<RoomData>();
    if (const int system = stages.Int(stage, "Condition");
        !StageOpen(system, server.Get<SystemOpenAnswers>()->IsUnlocked(system)))
        return Ref<RoomData>();
    // The id is used up with each room, and since the room's guid is made from it, no two created
    // rooms share one.
    const Ref<RoomData> room = AddRoom(nextRoomId++, stage, server.player->baseInfo->guid);
    return room;
}

// Every refusal returns the reply as it was made, without a hero and without the success flag; the
// room is changed only after all the tests.
Ref<AddHeroData> DungeonAnswers::AddHero(ObjectNetGuid roomNetID, Guid heroGuid, int pos) {
    const Ref<AddHeroData> reply = New<AddHeroData>();
    const Ref<RoomData> room = ByGuid(roomNetID.guid);
    const Ref<HeroAnswers> heroes = server.Get<HeroAnswers>();
    const Ref<hero::DBHeroData> owned = heroes ? heroes->heroes->allHeroData.Get(heroGuid) : nullptr;
    if (!room || !owned || !room->heroes.HasIndex(pos))
        return reply;
    // The room editor's rules, for the player who sits in the room, and a hero of the player's own that is in no other
    // slot of the room.
    const Guid me = server.player->baseInfo->guid;
    const Ref<PlayerRoomData> seat =
        room->players.Find([&](const Ref<PlayerRoomData>& p) { return p->plyInfo->guid == me; });
    // Sending a hero again to the slot it already stands in is no conflict, hence the second half;
    // it refuses only a hero that stands in another slot of this room.
    const bool elsewhere = room->heroes.Exists([&](const RoomData::Slot& slot) {
        return slot.hero && slot.hero->guid() == heroGuid;
    }) && !(room->heroes[pos].hero && room->heroes[pos].hero->guid() == heroGuid);
    // A hero counts as away while `myHeros` of any room on hook lists it, so that list has to
    // follow every change of such a room's team.
    const bool onHook =
        started.Exists([&](const Ref<ChallengeRoomSimpleData>& each) { return each->myHeros.Contains(heroGuid); });
    if (!seat || elsewhere ||
        RefusalOf(HeroPlacing{.pos = pos,
                              .seat = seat->PosInRoom,
                              .confirmed = seat->state == eState::Confirm,
                              .onHookElsewhere = onHook}) != PlaceRefusal::None)
        return reply;
    // The snapshot points at the player's own hero record, while its battle value is worked out
    // once, at the placing.
    const Ref<hero::HeroBattleDataExt> snapshot = New<hero::HeroBattleDataExt>();
    snapshot->dbHero = owned->dbhero;
    snapshot->battleValue = OwnValue(snapshot->dbHero->guid);
    // This overwrites what the slot held, so a hero may be exchanged for another without a
    // RemoveCard first.
    room->heroes[pos] = {server.player->baseInfo->netID(), snapshot};
    reply->isScuss = true;
    reply->battleHero = snapshot;
    // The other players react only now, after the slot is filled; a refused placing does not bring
    // them.
    AfterFirstHero(*room);
    return reply;
}

// Readies the player's team, and starts the room through GoOnHook if that was the last thing it
// waited for. A reply with `result` unset means that nothing was changed.
Ref<ApplyResult> DungeonAnswers::Apply(ObjectNetGuid roomNetID) {
    const Ref<ApplyResult> reply = New<ApplyResult>();
    const Ref<RoomData> room = ByGuid(roomNetID.guid);
    const Guid me = server.player->baseInfo->guid;
    if (!room)
        return reply;
    // A player readies a team only with a challenge left beyond those promised to the other rooms where he waits
    // readied, as each room spends one as it goes on hook.
    int promised = 0;
    // With two challenges and the player readied in two other rooms, 2 - 2 = 0 are left for this
    // one. This room is passed over, so that readying again is not counted against itself.
    for (const Ref<RoomData>& other : rooms)
        if (other != room && other->players.Exists([&](const Ref<PlayerRoomData>& p) {
                return p->plyInfo->guid == me && p->state != eState::Enter;
            }))
            ++promised;
    if (!HasChallengesLeft(static_cast<int>(server.Get<MoneyAnswers>()->Record(Challenges)->count) - promised))
        return reply;
    const bool owner = room->owner == me;
    // In a created room the others confirm and the owner applies; in a room without an owner
    // everyone applies.
    const eState state = room->isCreateRoom() && !owner ? eState::Confirm : eState::Apply;
    const Ref<PlayerRoomData> seat =
        room->players.Find([&](const Ref<PlayerRoomData>& p) { return p->plyInfo->guid == me; });
    // The owner of a room that he created starts it only once enough of the others have readied their teams.
    if (room->isCreateRoom() && owner &&
        !EnoughReadied(room->applyCount() - (seat && seat->state != eState::Enter ? 1 : 0),
                       server.Value(rows::CreateRoomStartOnHookPlayerCountLimit, rows::StartPlayersOtherwise)))
        return reply;
    // Kept so that the seat can be put back if the challenge cannot be spent further down.
    const eState before = seat ? seat->state : state;
    if (seat)
        seat->state = state;
    // The player's own new state is already set, so his readying can be the one that completes the
    // three. Both Apply and Confirm count as ready, as only Enter is looked for.
    const bool allReady = room->players.Count() == 3 &&
                          !room->players.Exists([](const Ref<PlayerRoomData>& p) { return p->state == eState::Enter; });
    // A room whose challenge cannot be spent does not start, and the player stays as he was.
    if ((allReady || (room->isCreateRoom() && owner)) && !GoOnHook(*room)) {
        if (seat)
            seat->state = before;
        return reply;
    }
    reply->result = true;
    reply->applyState = state;
    return reply;
}

// Entering by invitation goes past the tests and the entry count of EnterRoom. In room 202 the
// owner holds place 0, and the player gets place 1.
Ref<EnterInviteRoomData> DungeonAnswers::AcceptInvite(ObjectNetGuid roomNetID) {
    const Ref<EnterInviteRoomData> reply = New<EnterInviteRoomData>();
    const Ref<RoomData> room = ByGuid(roomNetID.guid);
    if (!room) {
        reply->state = EnterWatchRoomAlert::RoomDestroy;
        return reply;
    }
    Seat(*room, server.player->baseInfo, 1, eState::Enter, false);
    reply->room = room;
    return reply;
}

// A player moves and takes back only the heroes of the row of its place, and only the owner of a room sends
// another player out.
bool DungeonAnswers::MoveCard(Guid roomGuid, int from, int to) {
    const Ref<RoomData> room = ByGuid(roomGuid);
    if (!room || !room->heroes.HasIndex(from) || !room->heroes.HasIndex(to) || !OwnRow(*room, from) ||
        !OwnRow(*room, to))
        return false;
    // Whole slots change places, the player's id with the hero, so a move to an empty slot works
    // the same way and leaves an empty one behind.
    std::swap(room->heroes[from], room->heroes[to]);
    return true;
}

// A refused removal does nothing and tells nobody, as the call has no answer.
void DungeonAnswers::RemoveCard(Guid roomGuid, int pos) {
    if (const Ref<RoomData> room = ByGuid(roomGuid); room && room->heroes.HasIndex(pos) && OwnRow(*room, pos))
        room->heroes[pos] = {};
}

bool DungeonAnswers::Kickout(Guid roomGuid, ObjectNetGuid member) {
    const Ref<RoomData> room = ByGuid(roomGuid);
    const Guid me = server.player->baseInfo->guid;
    // The member must be seated in this room, or the push below would announce the leaving of
    // someone who was never there.
    if (!room || !MaySendOut(room->owner == me, member.guid == me) ||
        !room->players.Exists([&](const Ref<PlayerRoomData>& p) { return p->plyInfo->guid == member.guid; }))
        return false;
    room->players.RemoveAll([&](const Ref<PlayerRoomData>& p) { return p->plyInfo->guid == member.guid; });
    // The heroes go with the seat; left behind, they would still stand in the lane of whoever
    // takes the free place next.
    for (RoomData::Slot& slot : room->heroes)
        if (slot.plyGuid.guid == member.guid)
            slot = {};
    gate.Push(IDiXiaChengClient::ExitRoom, roomGuid, member.guid, ExitRoomType::KickOutByOwner);
    return true;
}

// Takes the player's seat and heroes out. The room itself stays listed, even with nobody left in
// it.
void DungeonAnswers::ExitRoom(ObjectNetGuid roomNetID) {
    if (const Ref<RoomData> room = ByGuid(roomNetID.guid)) {
        const Guid me = server.player->baseInfo->guid;
        room->players.RemoveAll([&](const Ref<PlayerRoomData>& p) { return p->plyInfo->guid == me; });
        for (RoomData::Slot& slot : room->heroes)
            if (slot.plyGuid.guid == me)
                slot = {};
    }
}

// Closes the waiting part of a wave: pays its drop and opens the boss. An unknown room, a wave in
// another state or one still running gets a reply without `fetchState`.
Ref<OffLineRewardData> DungeonAnswers::FetchOfflineRewards(Guid roomGuid) {
    const Ref<OffLineRewardData> reply = New<OffLineRewardData>();
    const Ref<ChallengeRoomSimpleData> room =
        started.Find([&](const Ref<ChallengeRoomSimpleData>& each) { return each->netGuid.guid == roomGuid; });
    if (!room || !room->wave || room->wave->state != eChallengeState::Offline)
        return reply;
    const int index = room->wave->wave_index;
    // A wave begun at second 1000 that lasts 600 can be fetched from second 1600 on.
    if (Now() < room->wave->start_wave_time + WaveTime(*room, index))
        return reply;
    const SampleTable& stages = server.Table("offstage");
    // Waves count from 0 and the columns from 1: wave 0 reads `normal_drop1`. A missing row or
    // column leaves drop id 0.
    const std::string drop = Format("normal_drop{0}", index + 1);
    const int dropId = stages.HasRow(room->tid) && stages.HasColumn(drop) ? stages.Int(room->tid, drop) : 0;
    reply->rewards = New<RewardGroupSet>();
    // The set may be empty if the drop does not fit; the fetch still succeeds and the room moves
    // on to its boss.
    reply->rewards->AddRewardSet(eRewardGroupType::Default, BookWhole(server, dropId, room->tid, index, false));
    reply->fetchState = true;
    // This is the state that FightBoss asks for, and it also refuses a second fetch of the same
    // wave.
    room->wave->state = eChallengeState::ChallengeBoss;
    return reply;
}

// Pays a completed achievement once. Boss index 0 reads the column `reward1`; with no such row or
// column the achievement is marked fetched and pays nothing.
bool DungeonAnswers::FetchAchievementReward(int stage, int bossIndex) {
    const SampleTable& stages = server.Table("offstage");
    const std::string column = Format("reward{0}", bossIndex + 1);
    const Ref<RewardAnswers> grants = server.Get<RewardAnswers>();
    const bool rewarded = grants && stages.HasRow(stage) && stages.HasColumn(column);
    if (!achievements->IsComplete(stage, bossIndex) || achievements->IsFatchReward(stage, bossIndex))
        return false;
    // Worked out once, so that the list weighed by Fits is the very one that is granted.
    const List<Reward> given = rewarded ? grants->RewardsAtTurn(stages.Int(stage, column)) : List<Reward>();
    // Refused before the mark is set, so the reward can be fetched later, when there is room for
    // it.
    if (rewarded && !grants->Fits(given))
        return false;
    achievements->FatchReward(stage, bossIndex);
    if (rewarded)
        grants->Grant(given);
    return true;
}

// Joins the two halves kept of a room on hook: the seats and slots from `startedRooms`, the wave,
// times and own heroes from `started`. Null unless both know the room.
Ref<ChallengeRoomData> DungeonAnswers::EnterChallengeRoom(Guid roomGuid) {
    const Ref<ChallengeRoomSimpleData> simple = Started(roomGuid);
    const Ref<RoomData>* room = startedRooms.Find(roomGuid);
    if (!simple || !room)
        return Ref<ChallengeRoomData>();
    const Ref<ChallengeRoomData> reply = New<ChallengeRoomData>();
    reply->room = *room;
    reply->wave = simple->wave;
    reply->myHeros = simple->myHeros;
    reply->firstWaveTime = simple->firstWaveTime;
    return reply;
}

// Rows count from 1 to 3 here, unlike slots and places, which count from 0.
bool DungeonAnswers::ExchangeTeamRow(Guid roomGuid, int row1, int row2) {
    const Ref<RoomData>* room = startedRooms.Find(roomGuid);
    if (!room || row1 < 1 || row1 > 3 || row2 < 1 || row2 > 3)
        return false;
    // The record is only a wrapper to reach its exchange: it refers to the stored room, so the
    // change outlives it.
    ChallengeRoomData swapped;
    swapped.room = *room;
    swapped.ExchangeTeamRow(row1, row2);
    return true;
}

// A swap in a room on hook moves one of the player's own heroes; two others' stay where they are.
bool DungeonAnswers::ChangeHeroPos(Guid roomGuid, int from, int to) {
    const Ref<RoomData>* room = startedRooms.Find(roomGuid);
    if (!room || !(*room)->heroes.HasIndex(from) || !(*room)->heroes.HasIndex(to))
        return false;
    // A reference, not a copy, so the swap below reaches the stored room. `myHeros` needs no
    // change, as the room still holds the same heroes.
    List<RoomData::Slot>& slots = (*room)->heroes;
    const Guid me = server.player->baseInfo->guid;
    // Both slots must hold a hero: on hook a hero changes places with another but does not move to
    // an empty slot.
    if (!slots[from].hero || !slots[to].hero || (slots[from].plyGuid.guid != me && slots[to].plyGuid.guid != me))
        return false;
    std::swap(slots[from], slots[to]);
    return true;
}

// Puts new heroes into the player's slots of a room on hook. Everything sent is tested before the
// first slot is written, so a refusal leaves the whole team as it was.
DiXiaChengUpdateRoomHerosState DungeonAnswers::UpdateRoomHeroes(Guid roomGuid,
                                                                const Dict<int, Ref<hero::HeroBattleDataExt>>& heros) {
    const Ref<RoomData>* room = startedRooms.Find(roomGuid);
    if (!room)
        return DiXiaChengUpdateRoomHerosState::RoomNotFound;
    const ObjectNetGuid me = server.player->baseInfo->netID();
    // Each slot named must already be the player's; a slot that is empty of any player is refused
    // like another's.
    for (const auto& [pos, hero] : heros)
        if (!(*room)->heroes.HasIndex(pos) || (*room)->heroes[pos].plyGuid.guid != me.guid)
            return DiXiaChengUpdateRoomHerosState::HeroPositionInvalidate;
    // The player's own heroes, each in one slot, and none on hook in another room.
    const Ref<HeroAnswers> owned = server.Get<HeroAnswers>();
    List<Guid> sent;
    for (const auto& [pos, hero] : heros) {
        // An entry without a hero or a hero record gets the empty guid, which the next test
        // refuses with DataError.
        const Guid guid = hero && hero->dbHero ? hero->guid() : Guid();
        if (guid.IsEmpty() || !owned || !owned->heroes->allHeroData.ContainsKey(guid) || sent.Contains(guid) ||
            started.Exists([&](const Ref<ChallengeRoomSimpleData>& each) {
                // This room is left out of the search, as a new order of the team sends the same
                // heroes that it already has on hook here.
                return each->netGuid.guid != roomGuid && each->myHeros.Contains(guid);
            }))
            return DiXiaChengUpdateRoomHerosState::DataError;
        sent.Add(guid);
    }
    const Ref<ChallengeRoomSimpleData> simple = Started(roomGuid);
    // Only the hero is replaced; the slot keeps its player's id, by which the slots are told apart
    // below and in RoomTeam.
    for (const auto& [pos, hero] : heros)
        (*room)->heroes[pos].hero = hero;
    if (simple) {
        // Built anew from all the slots, since the request may name just some of them; heroes
        // taken off are free for other rooms from here on.
        simple->myHeros.Clear();
        for (const RoomData::Slot& slot : (*room)->heroes)
            if (slot.plyGuid.guid == me.guid && slot.hero && slot.hero->dbHero)
                simple->myHeros.Add(slot.hero->guid());
    }
    return DiXiaChengUpdateRoomHerosState::Success;
}

// Gives the room up in any state of its wave, with no reward. The challenge spent on it is not
// paid back.
bool DungeonAnswers::GiveUpBoss(Guid roomGuid) {
    if (!Started(roomGuid))
        return false;
    EndRoom(roomGuid);
    return true;
}

Ref<ChallengeRoomSimpleData> DungeonAnswers::Started(Guid roomGuid) const {
    return started.Find([&](const Ref<ChallengeRoomSimpleData>& each) { return each->netGuid.guid == roomGuid; });
}

// The three collections are keyed by the same room and have to lose it together. Leaving `started`
// is what frees the player's heroes for other rooms.
void DungeonAnswers::EndRoom(Guid roomGuid) {
    started.RemoveAll([&](const Ref<ChallengeRoomSimpleData>& each) { return each->netGuid.guid == roomGuid; });
    startedRooms.Remove(roomGuid);
    bossTries.Remove(roomGuid);
}

// Fights the boss of the current wave with the team as it stands. Null means no such room; a lost
// fight returns its record without rewards and leaves the wave as it is, to be tried again within
// the limit.
Ref<BossFightData> DungeonAnswers::FightBoss(Guid roomGuid) {
    const Ref<ChallengeRoomSimpleData> room = Started(roomGuid);
    if (!room || !room->wave)
        return nullptr;
    const Ref<BossFightData> reply = New<BossFightData>();
    const Ref<BattleAnswers> battles = server.Get<BattleAnswers>();
    // Before its time, and past the challenges that the wave allows, the boss is not fought.
    if (room->wave->state != eChallengeState::ChallengeBoss ||
        bossTries.Get(roomGuid) >= server.Value(rows::ChallenegeBossTimesLimit, rows::BossChallengesOtherwise)) {
        reply->fightState = DiXiaChengBossBattleState::NotAllow;
        return reply;
    }
    const SampleTable& stages = server.Table("offstage");
    const int index = room->wave->wave_index;
    const std::string stageColumn = Format("stage{0}", index + 1);
    // Wave index 0 reads `stage1`. Without the row or the column the id is 0, and HasStage decides
    // below whether there is such a fight.
    const int stageID =
        stages.HasRow(room->tid) && stages.HasColumn(stageColumn) ? stages.Int(room->tid, stageColumn) : 0;
    const Ref<RoomData>* seated = startedRooms.Find(roomGuid);
    // A missing BattleAnswers is turned into a refusal here, which ends the test below before it
    // would use the null pointer.
    const PlayerTeam team = seated && battles ? RoomTeam(**seated) : PlayerTeam{TeamRefusal::NoHero, {}};
    if (team.refusal != TeamRefusal::None || !battles->HasStage(stageID)) {
        reply->fightState = DiXiaChengBossBattleState::DataError;
        return reply;
    }
    // Counted only now, so an attempt refused with NotAllow or DataError costs no try, while a
    // lost fight does.
    ++bossTries.GetOrAdd(roomGuid);
    const StageFight fight = battles->FightStage(team, stageID, battle::PlaceSceneType::Main);
    reply->fightData = fight.record;
    if (!fight.won)
        return reply;
    reply->fightState = DiXiaChengBossBattleState::Victory;
    const std::string drop = Format("boss_drop{0}", index + 1);
    const int dropId = stages.HasRow(room->tid) && stages.HasColumn(drop) ? stages.Int(room->tid, drop) : 0;
    reply->rewards = New<RewardGroupSet>();
    reply->rewards->AddRewardSet(eRewardGroupType::Default, BookWhole(server, dropId, room->tid, index, true));
    // The limit holds for one wave's boss: a win gives the next boss its full number of tries.
    bossTries.Set(roomGuid, 0);
    // The next wave, index + 1, is timed by column `Time` index + 2: after wave 0 that is `Time2`.
    // No such column, or no time in it, means that the boss just beaten was the last.
    if (!stages.HasColumn(Format("Time{0}", index + 2)) || WaveTime(*room, index + 1) <= 0) {
        reply->stageOver = New<StageOver>();
        reply->stageOver->stage = room->tid;
        reply->stageOver->isVictory = true;
        // The local `room` still holds the record, but it is gone from the collections, and its
        // tries with it.
        EndRoom(roomGuid);
        return reply;
    }
    const Ref<WaveInfo> next = New<WaveInfo>();
    next->wave_index = index + 1;
    next->state = eChallengeState::Offline;
    // The next wave starts at the victory, not at the planned end of the last one, so time spent
    // before the boss is not made up.
    next->start_wave_time = Now();
    room->wave = next;
    gate.Push(IDiXiaChengClient::StartOnhook, roomGuid, next);
    return reply;
}

// Sets up a room already on hook, with the first wave ending in `waveLeft` seconds. No challenge
// is spent and nothing is pushed: the client gets it with the list in PushOnSelection. The others
// take the lanes from 0 on and the player the next, so there is room for two others at most.
Ref<ChallengeRoomSimpleData> DungeonAnswers::AddStartedRoom(int roomId, int stage, const List<std::string>& others,
                                                            const List<Guid>& myHeros, int waveLeft) {
    const Ref<RoomData> room = AddRoom(roomId, stage, {});
    // AddRoom lists every room as a waiting one, and a room on hook must not be offered or
    // entered.
    rooms.Remove(room);
    startedRooms.Set(room->netGuid.guid, room);
    int lane = 0;
    for (const std::string& name : others) {
        Seat(*room, Player(name), lane, eState::Apply, name == "Guard Bot");
        // Steps of 3 stay in the lane: lane 1 fills slots 1, 4 and 7 with cards 1002, 1005 and
        // 1008.
        for (int slot = lane; slot < Slots; slot += 3)
            Place(*room, Player(name), slot, 1001 + slot);
        ++lane;
    }
    Seat(*room, server.player->baseInfo, lane, eState::Apply, false);
    const Ref<HeroAnswers> heroes = server.Get<HeroAnswers>();
    // The bound keeps the heroes in the lane: in lane 2 they go to 2, 5 and 8, and a fourth would
    // need slot 11. A hero that is not owned leaves its slot empty, and the next does not move up.
    for (int i = 0; i < myHeros.Count() && lane + 3 * i < Slots; ++i) {
        const Ref<hero::DBHeroData> owned = heroes ? heroes->heroes->allHeroData.Get(myHeros[i]) : nullptr;
        if (!owned)
            continue;
        const Ref<hero::HeroBattleDataExt> snapshot = New<hero::HeroBattleDataExt>();
        snapshot->dbHero = owned->dbhero;
        // `true` marks a hero of the player's own, valued by OwnValue. If the rules are not ready
        // yet, the entry waits for a later poll.
        unvalued.Add({snapshot, true});
        ValueSnapshots();
        room->heroes[lane + 3 * i] = {server.player->baseInfo->netID(), snapshot};
    }
    const Ref<ChallengeRoomSimpleData> simple = New<ChallengeRoomSimpleData>();
    simple->netGuid = room->netGuid;
    simple->tid = stage;
    simple->createTime = Now();
    int pos = 0;
    for (const std::string& name : others)
        simple->players.Set(pos++, Player(name));
    simple->players.Set(pos, server.player->baseInfo);
    simple->myHeros = myHeros;
    const Ref<WaveInfo> wave = New<WaveInfo>();
    wave->state = eChallengeState::Offline;
    simple->wave = wave;
    // Dated back so that the wave ends in `waveLeft` seconds: at second 5000, with a wave of 600
    // and 5 left, it starts at 4405 and ends at 5005. WaveTime reads `tid`, which therefore has to
    // be set before.
    wave->start_wave_time = Now() - WaveTime(*simple, 0) + waveLeft;
    simple->firstWaveTime = wave->start_wave_time;
    simple->startTime = wave->start_wave_time;
    started.Add(simple);
    return simple;
}

void DungeonAnswers::AddSampleStartedRoom(int waveLeft, bool alone) {
    // Alone: the player's three least grown heroes, at the last wave.
    constexpr int Weakest[] = {1005, 1008, 1004};
    // Counted from 0, so this is the third wave, timed by `Time3`.
    constexpr int LastWave = 2;
    const Ref<HeroAnswers> owned = server.Get<HeroAnswers>();
    List<Guid> heroes;
    if (alone && owned) {
        for (const int id : Weakest)
            if (const Ref<hero::DBHeroData> hero = owned->Find(id))
                heroes.Add(hero->dbhero->guid);
    } else if (owned) {
        // Takes the first three in the order of the collection, whichever heroes those are.
        for (const auto& [guid, hero] : owned->heroes->allHeroData)
            if (heroes.Count() < 3)
                heroes.Add(guid);
    }
    const Ref<ChallengeRoomSimpleData> room = AddStartedRoom(
        105, Mine, alone ? List<std::string>{} : List<std::string>{"Oren", "Guard Bot"}, heroes, waveLeft);
    // AddStartedRoom dated the start for wave 0, so moving to another wave needs the start worked
    // out again from that wave's own time.
    if (alone) {
        room->wave->wave_index = LastWave;
        room->wave->start_wave_time = Now() - WaveTime(*room, LastWave) + waveLeft;
    }
}

// The seconds a wave lasts; 0 where the table has no such stage or wave, which FightBoss reads as
// the end of the stage.
int DungeonAnswers::WaveTime(const ChallengeRoomSimpleData& room, int waveIndex) {
    const SampleTable& stages = server.Table("offstage");
    const std::string column = Format("Time{0}", waveIndex + 1);
    if (!stages.HasRow(room.tid) || !stages.HasColumn(column))
        return 0;
    const int time = stages.Int(room.tid, column);
    // A room with an owner waits half as long, rounded down: 601 becomes 300. The rooms set up by
    // AddStartedRoom have no owner and so take the full time.
    return room.roomOwnerGuid.IsEmpty() ? time : time / 2;
}

void DungeonAnswers::OnRefresh(int refreshId) {
    // Dropping the counts gives every room on hook its full number of boss tries again, in the
    // middle of a wave too.
    if (refreshId == server.Value(rows::Refresh_id, rows::BossRefreshOtherwise))
        bossTries.Clear();
}

// The achievement completed in the constructor goes as well, so a new character starts with none.
void DungeonAnswers::OnNewCharacter(DateTime) {
    achievements = New<dungeon::AchievementData>();
    entries = 0;
}

void DungeonAnswers::PushOnSelection() {
    gate.Push(IDiXiaChengClient::SetCenterServer, CenterApp);
    const Ref<LoginInitData> init = New<LoginInitData>();
    init->achievementData = achievements;
    // Collects the heroes away in all the rooms on hook, the same lists that AddHero tests
    // against.
    for (const Ref<ChallengeRoomSimpleData>& room : started)
        init->myUsedHeros.AddRange(room->myHeros);
    gate.Push(IDiXiaChengClient::LoginInitData, init);
    gate.Push(IDiXiaChengClient::SetAllChallengeRooms, started);
}

// All the times kept here, starts of waves, entries, punishments and the watch, are whole seconds
// of this one clock, so they can be compared and subtracted directly.
int DungeonAnswers::Now() {
    return TimeInfo(Clock::Current().LocalNow()).totalSecond;
}

// Looks only among the waiting rooms; a room that has gone on hook or was taken off the list gives
// null.
Ref<RoomData> DungeonAnswers::Room(int roomId) const {
    return rooms.Find([&](const Ref<RoomData>& room) { return room->room_id == roomId; });
}

Ref<PlayerInfo> DungeonAnswers::Player(const std::string& name) const {
    return players.Get(name);
}

// The first player, with `n` 0, gets guid number 1, portrait 26 and display 1001; the eleventh,
// with `n` 10, portrait 26 again and display 1005. The second argument is not read.
Ref<PlayerInfo> DungeonAnswers::AddPlayer(const std::string& name, bool) {
    const int n = players.Count();
    // Each plays with three heroes like those it places in rooms, which make its battle value.
    const Ref<PlayerInfo> info = server.Get<OtherPlayers>()->Placed(
        PlayerGuid(n + 1), name,
        {.appId = 1,
         .level = HeroLevel,
         .headImage = 26 + n % 10,
         .display = 1001 + n % 6,
         .heroes = {.count = 3, .level = HeroLevel, .star = HeroStar, .quality = HeroQuality}});
    players.Add(name, info);
    return info;
}

// Lists the new room as a waiting one, with all nine slots present but empty, so that HasIndex
// accepts 0 to 8 and a slot can be assigned directly. An empty `owner` makes it a room that nobody
// created.
Ref<RoomData> DungeonAnswers::AddRoom(int roomId, int stage, Guid owner) {
    const Ref<RoomData> room = New<RoomData>();
    room->netGuid = ObjectNetGuid::make(CenterApp, RoomGuid(roomId));
    room->tid = stage;
    room->room_id = roomId;
    room->owner = owner;
    room->createTime = Now();
    for (int i = 0; i < Slots; ++i)
        room->heroes.Add({});
    rooms.Add(room);
    return room;
}

// The seat goes to the end of the list; OnClock and AfterFirstHero count on this when they push
// `players.Last()`. The place is taken as given, so the caller picks it.
void DungeonAnswers::Seat(RoomData& room, const Ref<PlayerInfo>& player, int pos, eState state, bool robot) {
    const Ref<PlayerRoomData> seat = New<PlayerRoomData>();
    seat->plyInfo = player;
    seat->PosInRoom = pos;
    seat->state = state;
    seat->isRobot = robot;
    room.players.Add(seat);
}

// Makes up a hero for another player. Its guid is new each time, so two of the same card stay
// distinct and RoomTeam does not find it among the player's heroes.
Ref<hero::HeroBattleDataExt> DungeonAnswers::Snapshot(int cardId) {
    const Ref<hero::HeroBattleDataExt> hero = New<hero::HeroBattleDataExt>();
    hero->dbHero = New<hero::DBHero>();
    hero->dbHero->guid = Guid::NewGuid();
    hero->dbHero->cardId = cardId;
    hero->dbHero->level = HeroLevel;
    hero->dbHero->starLevel = HeroStar;
    hero->dbHero->quality = HeroQuality;
    unvalued.Add({hero, false});
    ValueSnapshots();
    return hero;
}

void DungeonAnswers::ValueSnapshots() {
    // The heroes placed before the rules were ready: each with its battle value as the shared rules count it, as the
    // client values a hero of the player's own.
    const Ref<BattleAnswers> battles = server.Get<BattleAnswers>();
    // Returning early keeps the list, so the same heroes are tried again at the next poll or
    // placing.
    if (unvalued.IsEmpty() || !battles || !battles->RulesReady())
        return;
    for (const auto& [hero, own] : unvalued)
        hero->battleValue = own ? OwnValue(hero->dbHero->guid) : battles->Power(*hero);
    // Emptied once all are valued, so no hero's value is worked out again by a later poll.
    unvalued.Clear();
}

// Values one hero as a team of one; 0 without a profile to ask.
int64_t DungeonAnswers::OwnValue(Guid hero) const {
    const Ref<ProfileAnswers> profile = server.Get<ProfileAnswers>();
    return profile ? profile->TeamBattleValue({hero}) : 0;
}

void DungeonAnswers::Place(RoomData& room, const Ref<PlayerInfo>& player, int pos, int cardId) {
    room.heroes[pos] = {player->netID(), Snapshot(cardId)};
}

// Builds the fighters for FightBoss, which has made sure that there is a BattleAnswers before it
// calls.
PlayerTeam DungeonAnswers::RoomTeam(const RoomData& room) const {
    const auto battles = server.Get<BattleAnswers>();
    const Ref<HeroAnswers> heroes = server.Get<HeroAnswers>();
    PlayerTeam team;
    for (int pos = 0; pos < std::min(room.heroes.Count(), Slots); ++pos) {
        const Ref<hero::HeroBattleDataExt>& hero = room.heroes[pos].hero;
        if (!hero || !hero->dbHero)
            continue;
        // The player's own heroes fight as the player has them; the others' as their players placed them.
        const bool mine = room.heroes[pos].plyGuid.guid == server.player->baseInfo->guid;
        // Found by the hero's guid, so the fight uses the hero's present growth and not the
        // snapshot taken when it was placed.
        const Ref<hero::DBHeroData>* owned = heroes ? heroes->heroes->allHeroData.Find(hero->guid()) : nullptr;
        // One hero that the player no longer owns refuses the whole team, rather than sending a
        // smaller one to fight.
        if (mine && !owned)
            return {TeamRefusal::NotOwned, {}};
        // Fighters count their positions from 1, slots from 0: slot 8 fights at position 9.
        team.fighters.Add(owned ? battles->Fighter(**owned, pos + 1) : battles->Fighter(*hero, pos + 1));
    }
    if (team.fighters.IsEmpty())
        team.refusal = TeamRefusal::NoHero;
    return team;
}

// False for a player without a seat in the room, so he can neither move nor remove anything there.
bool DungeonAnswers::OwnRow(const RoomData& room, int pos) const {
    const Guid me = server.player->baseInfo->guid;
    return room.players.Exists(
        [&](const Ref<PlayerRoomData>& p) { return p->plyInfo->guid == me && InOwnLane(pos, p->PosInRoom); });
}

// Searches the waiting rooms alone. Once a room is on hook, the requests that come through here,
// such as EnterRoom, AddHero and MoveCard, no longer find it.
Ref<RoomData> DungeonAnswers::ByGuid(Guid guid) const {
    return rooms.Find([&](const Ref<RoomData>& room) { return room->netGuid.guid == guid; });
}

List<Ref<RoomData>> DungeonAnswers::StageRooms(int stage) const {
    // Rooms with an id of 300 or more are kept out of the public list, though ByGuid still finds
    // them.
    return rooms.FindAll([&](const Ref<RoomData>& room) { return room->tid == stage && room->room_id < 300; });
}

// Plays three changes at 5, 10 and 15 seconds of watching. `clockStep` lets each happen once, and
// as the tests follow one another, a poll that comes late, say at 20 seconds, plays all that are
// due in their order.
void DungeonAnswers::OnClock() {
    if (watchStart < 0)
        return;
    const int elapsed = Now() - watchStart;
    if (clockStep == 0 && elapsed >= 5) {
        clockStep = 1;
        const Ref<RoomData> pair = Room(103);
        const Ref<PlayerInfo> edda = Player("Edda");
        Seat(*pair, edda, 1, eState::Enter, false);
        gate.Push(IDiXiaChengClient::EnterRoom, pair->netGuid.guid, pair->players.Last());
        // The lane of place 1: slots 1, 4 and 7 take cards 1010, 1011 and 1012. Each hero is
        // placed before it is pushed, as the push reads it from the slot.
        for (int pos : {1, 4, 7}) {
            Place(*pair, edda, pos, 1010 + pos / 3);
            gate.Push(IDiXiaChengClient::AddCard, pair->netGuid.guid, edda->netID(), pair->heroes[pos].hero, pos);
        }
    }
    if (clockStep == 1 && elapsed >= 10) {
        clockStep = 2;
        const Ref<RoomData> fresh = AddRoom(104, Mine, {});
        const Ref<PlayerInfo> finn = Player("Finn");
        Seat(*fresh, finn, 0, eState::Enter, false);
        for (int pos : {0, 3, 6})
            Place(*fresh, finn, pos, 1005 + pos / 3);
        gate.Push(IDiXiaChengClient::AddWatchRoom, fresh);
    }
    if (clockStep == 2 && elapsed >= 15) {
        clockStep = 3;
        const Ref<RoomData> pair = Room(103);
        // The local `pair` keeps the room alive after it leaves the list, so its guid can still be
        // read for the push.
        rooms.Remove(pair);
        gate.Push(IDiXiaChengClient::ExitWatch, pair->netGuid.guid);
    }
}

// Lets the other players join in once the player has placed a hero. A room is served once:
// removing the hero and placing it again brings nobody new.
void DungeonAnswers::AfterFirstHero(RoomData& room) {
    if (filled.Contains(room.netGuid.guid))
        return;
    filled.Add(room.netGuid.guid);
    const Guid id = room.netGuid.guid;
    if (room.room_id == 102) {
        const Ref<PlayerInfo> tamsin = Player("Tamsin");
        Seat(room, tamsin, 2, eState::Enter, false);
        // The entry is pushed before the cards and the cards before the readying, so each push
        // speaks of a member already announced.
        gate.Push(IDiXiaChengClient::EnterRoom, id, room.players.Last());
        for (int pos : {2, 5, 8}) {
            Place(room, tamsin, pos, 1003 + pos / 3);
            gate.Push(IDiXiaChengClient::AddCard, id, tamsin->netID(), room.heroes[pos].hero, pos);
        }
        // With Oren readied from the start and now Tamsin, the player's own Apply is the last that
        // a full room waits for.
        room.players.Last()->state = eState::Apply;
        gate.Push(IDiXiaChengClient::Apply, id, tamsin->guid, Now());
        return;
    }
    if (room.isCreateRoom()) {
        int pos = 1;
        // They take places 1 and 2, beside a creator at place 0. Both end up confirmed, which is
        // what the owner's Apply counts before it may start the room.
        for (const char* name : {"Mara", "Guard Bot"}) {
            const Ref<PlayerInfo> member = Player(name);
            Seat(room, member, pos, eState::Enter, std::string(name) == "Guard Bot");
            gate.Push(IDiXiaChengClient::EnterRoom, id, room.players.Last());
            // Mara's lane takes cards 1002, 1005 and 1008, the guard's 1003, 1006 and 1009.
            for (int slot = pos; slot < Slots; slot += 3) {
                Place(room, member, slot, 1001 + slot);
                gate.Push(IDiXiaChengClient::AddCard, id, member->netID(), room.heroes[slot].hero, slot);
            }
            room.players.Last()->state = eState::Confirm;
            gate.Push(IDiXiaChengClient::Confirm, id, member->guid);
            ++pos;
        }
    }
}

// Turns a waiting room into one on hook. The challenge is spent before anything else is touched,
// so on false the room still waits unchanged and Apply only has to restore the seat.
bool DungeonAnswers::GoOnHook(RoomData& room) {
    // Its waves start with one of the player's challenges, and without one they do not.
    if (!server.Get<MoneyAnswers>()->Spend(Challenges, 1))
        return false;
    const Ref<ChallengeRoomSimpleData> simple = New<ChallengeRoomSimpleData>();
    simple->netGuid = room.netGuid;
    simple->tid = room.tid;
    simple->createTime = room.createTime;
    // The owner goes along because WaveTime halves the waves of a room that has one.
    simple->roomOwnerGuid = room.owner;
    simple->startTime = Now();
    simple->firstWaveTime = Now();
    const Guid me = server.player->baseInfo->guid;
    for (const Ref<PlayerRoomData>& player : room.players)
        simple->players.Set(player->PosInRoom, player->plyInfo);
    // Only the player's own heroes are noted; this list is what keeps them out of other rooms
    // while this one runs.
    for (const RoomData::Slot& slot : room.heroes)
        if (slot.plyGuid.guid == me && slot.hero)
            simple->myHeros.Add(slot.hero->guid());
    const Ref<WaveInfo> wave = New<WaveInfo>();
    wave->state = eChallengeState::Offline;
    wave->start_wave_time = Now();
    simple->wave = wave;
    started.Add(simple);
    // The same room object moves over, not a copy, so its seats and slots carry on as they were
    // set while it waited.
    startedRooms.Set(room.netGuid.guid, Ref<RoomData>(&room));
    // The client is told of the room first and of its times and wave after, as the later pushes
    // name the room only by its guid.
    gate.Push(IDiXiaChengClient::AddChallengeRoom, simple);
    gate.Push(IDiXiaChengClient::SetFirstTime, room.netGuid.guid, Now());
    gate.Push(IDiXiaChengClient::StartOnhook, room.netGuid.guid, wave);
    if (room.isCreateRoom())
        gate.Push(IDiXiaChengClient::ExitRoom, room.netGuid.guid, me, ExitRoomType::Normal);
    // From here on ByGuid no longer finds the room, which closes it to entries, placings and
    // kicks.
    rooms.Remove(Ref<RoomData>(&room));
    return true;
}

} // namespace game::standin
