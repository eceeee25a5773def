#include "standin/rift/RiftAnswers.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Numeric.h"
#include "framework/BaseRandom.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeInfo.h"
#include "modes/rift/api/FractureRows.h"
#include "modes/rift/api/IShiKongLieXiLogic.h"
#include "modes/rift/api/PrivilegeHours.h"
#include "modes/rift/api/RiftRules.h"
#include "modes/rift/api/ValueRows.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/hero/AllHeroDatasInfo.h"
#include "records/hero/DBHero.h"
#include "records/money/Enums.h"
#include "records/rift/Remote.h"
#include "records/team/DBTeam.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/battle/TeamFights.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/players/OtherPlayers.h"
#include "standin/privilege/PrivilegeAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/server/Calendar.h"
#include "standin/server/ClientRows.h"
#include "standin/system_open/SystemOpenAnswers.h"
#include "standin/team/TeamAnswers.h"

#include <algorithm>

namespace game::standin {
namespace {

using namespace rift;

constexpr int Places = 9;
constexpr int MonsterColumns = 5;
constexpr int ProtectionSeconds = 3600;
constexpr int HourSeconds = 3600;

Guid RoomGuid(int map, int index) {
    return Guid::Parse(Format("5C1A0000-0000-4000-8000-{0:D6}{1:D6}", map, index));
}

/// The heroes in the first places of a whole team of nine, the empty places none, as a stored team is sent.
List<Ref<hero::HeroBattleDataExt>> AsTeam(List<Ref<hero::HeroBattleDataExt>> heroes) {
    while (heroes.Count() < Places)
        heroes.Add(nullptr);
    return heroes;
}

/// Of the `length` seconds from `begin`, those at or after `from`.
int SecondsSince(int begin, int length, int from) {
    const int64_t end = int64_t{begin} + length;
    return static_cast<int>(std::clamp<int64_t>(end - std::max<int64_t>(begin, from), 0, length));
}

// The simulated holders' heroes.
constexpr int HolderLevel = 30;
constexpr int HolderGrade = 3;

} // namespace

int RiftAnswers::Now() {
    return static_cast<int>(TimeInfo(Clock::Current().LocalNow()).totalSecondL);
}

RiftAnswers::RiftAnswers(GameServer& server) : Answers(server), db(Save<ShiKongLieXiData>(ShiKongLieXiLogicId)) {
    db->ShiKongLieXiCenterServer_ID = CentreId;
    WorkOutDay();
    // The rift's day that runs at the start began at its latest time: a seat held from before it, as one held while
    // the player was away, charges this day only with what falls in it.
    const DateTime now = Clock::Current().LocalNow();
    if (const std::optional<DateTime> began = dayRow ? server.LastRefresh(*dayRow, now) : now.date())
        dayBegan = static_cast<int>(TimeInfo(*began).totalSecondL);
    WorkOutPeriod();
    // The rift plays with a team of its own, at first the main line's heroes.
    AddModeTeam(server, TeamID, team::TeamMapType::ShiKongLieXi);
    for (int map = 1; map <= 2; ++map) {
        MakeRoom(map, 3, false);
        MakeRoom(map, 1, true);
        MakeRoom(map, 1, true);
        MakeRoom(map, 2, true);
    }
    if (Room* first = rooms.Find(RoomGuid(1, 2)); first && first->seats.HasIndex(1))
        first->seats[1] = Simulated("Corvin", FirstHolderSeconds, 1003);
    if (Room* middle = rooms.Find(RoomGuid(1, 4)); middle && !middle->seats.IsEmpty())
        middle->seats[0] = Simulated("Ysolde", SecondHolderSeconds, 1006);

    gate.On(IShiKongLieXiCenterPlayer::EnterGroup, [this](int map, Guid held, bool) {
        // A map whose system is closed is shown from its row, and its first entry waits.
        if (!MapOpen(map)) {
            const auto result = New<AllRoomDataResult>();
            result->newRoomId = held;
            result->isFirstEnterShiKongLieXi = db->IsFirstEnterShiKongLieXi;
            result->roomData->state = eShiKongLieXiResult::UnopenedActivity;
            return result;
        }
        db->IsFirstEnterShiKongLieXi = false;
        return Group(map, held);
    });
    // The room that opens hides the privilege's bonus once the seat's privilege seconds are over, counted from the seat
    // record that the client holds: each room that the player enters, or that opens and asks what waits, is told
    // them as they stand before its answer.
    gate.On(IShiKongLieXiCenterPlayer::EnterRoom, [this](Guid room, bool) {
        PushSeatRecord();
        return RoomOf(room);
    });
    gate.On(IShiKongLieXiCenterPlayer::EnterSimpleRoom, [this](int, int, Guid room, bool) {
        PushSeatRecord();
        return RoomOf(room);
    });
    gate.On(IShiKongLieXiCenterPlayer::GetSlotHerosData, [this](Guid room, int pos) {
        const auto result = New<SlotHerosDataResult>();
        const Room* found = rooms.Find(room);
        if (!found || !found->seats.HasIndex(pos)) {
            result->state = eShiKongLieXiResult::NoRoom;
            return result;
        }
        result->state = eShiKongLieXiResult::Success;
        if (Alive(found->seats[pos]))
            result->enemys = AsTeam(found->seats[pos]->heroes);
        return result;
    });
    gate.On(IShiKongLieXiServer::Challenge,
            [this](int map, int kind, Guid room, ObjectNetGuid helper, int pos, Guid enemy, bool hasPlayer) {
                return Challenge(map, kind, room, helper, pos, enemy, hasPlayer);
            });
    gate.On(IShiKongLieXiServer::UseTimeCard, [this](Guid room) {
        // The room shows itself again after a card.
        const Ref<UseTimeCardResult> result = UseTimeCard(room);
        PushSeatRecord();
        return result;
    });
    gate.On(IShiKongLieXiServer::GetNowAllReward, [this](Guid) {
        Earn();
        PushSeatRecord();
        return waiting;
    });
    gate.On(IShiKongLieXiServer::OpenUIGetNowAllReward, [](Guid) {});
    gate.On(IShiKongLieXiServer::GetDropReward, [this](Guid room) {
        const auto drop = New<RewardSet>();
        // Only a seat held now drops, and only into its own room's rewards.
        const Ref<ShiKongLieXiRewardItem> held = db->rewardItem;
        const int now = Now();
        if (!Holding() || held->roomGuid != room || held->endTime <= now)
            return drop;
        // A monster drops once its time has come since the last drop, and a request before then gets nothing: asking
        // again and again collects no more.
        if (!DropDue(held->lastDropRewardTime->dropTime, now))
            return drop;
        // A fall is a grant: a cell that no table can book is left out with a line, and the rest drops.
        const Ref<RewardAnswers> rewards = this->server.Get<RewardAnswers>();
        rewards->Combine(*drop, rewards->RewardsAtTurn(IncomeOf(held->fractureID, "Dropid2")));
        Wait(drop->rewards);
        held->lastDropRewardTime->dropTime = now;
        if (selected)
            gate.Push(IShiKongLieXiClient::SyncToDayPrivilegeTime, db->toDayPrivilegeTime, db->privilegeStartTime,
                      held->lastDropRewardTime);
        return drop;
    });
    gate.On(IShiKongLieXiServer::FetchAwaitReward, [this](Guid) {
        Earn();
        CollectWaiting();
        // What still waits, which the client keeps as waiting: nothing once collected.
        return waiting;
    });
    gate.On(IShiKongLieXiServer::FetchLeftReward, [this] {
        const Ref<ShiKongLieXiRewardItem> held = db->rewardItem;
        if (!held || held->roomGuid.IsEmpty())
            return Ref<ShiKongLieXiRewardItem>();
        Earn();
        // What the seat earned and was not collected yet; the settlement then shows the whole hold's.
        CollectWaiting();
        usedTimePending = held->roomGuid;
        return held;
    });
    gate.On(IShiKongLieXiServer::InviteHelp, [this](ObjectNetGuid invited) {
        // Only a player with a help left to give, as his entry shows it.
        return MayHelp(HelpsLeftOf(invited.guid)) ? InvitedPlayerState::Succeed : InvitedPlayerState::CountNotEnough;
    });
    gate.On(IShiKongLieXiServer::AgreeInvite, [this](ObjectNetGuid) {
        // A player gives so many helps a day and no more, as the invitation says.
        const int helps = this->server.Value(rows::HelpMaxCount, rows::HelpsOtherwise);
        if (!MayHelp(rift::HelpsLeft(helps, db->helpData->helpCount)))
            return false;
        ++db->helpData->helpCount;
        return true;
    });
    gate.On(IShiKongLieXiServer::CancelHelp, [this] {
        db->helpData->helpMePly = ObjectNetGuid::empty();
        return true;
    });
    gate.On(IShiKongLieXiGameService::GetShiKongLieXiPlayer, [this](Guid guid) {
        const auto state = New<ShiKongLieXiPlayerInfoState>();
        state->playerInfoState.info = this->server.Get<OtherPlayers>()->Find(guid);
        if (!state->playerInfoState.info) {
            state->playerInfoState.info = New<PlayerInfo>();
            state->playerInfoState.info->guid = guid;
        }
        state->playerInfoState.isOnLine = true;
        state->helpNum = HelpsLeftOf(guid);
        return state;
    });
    gate.On(IShiKongLieXiGameService::GetHelpHerosData, [this](Guid helper) {
        const auto team = New<SlotBattleHeroData>();
        team->battleHeroDatas = AsTeam(HelperHeroes(helper));
        return team;
    });
    gate.onPoll.Add(this, [this] { Tick(); });
}

void RiftAnswers::OnRefresh(int refreshId) {
    if (dayRow && refreshId == *dayRow)
        TurnDay();
}

void RiftAnswers::OnNewDay(DateTime) {
    if (!dayRow)
        TurnDay();
}

void RiftAnswers::WorkOutDay() {
    const int row = server.Value(rows::ClearDataRefreshId, rows::DayRefreshOtherwise);
    dayRow = row;
    if (server.Table("refresh").HasRow(row))
        return;
    dayRow.reset();
    console::Error(Format("value {0}: the rift's day names refresh row {1}, which the refresh table lacks; the day "
                          "turns at midnight",
                          rows::ClearDataRefreshId, row));
}

void RiftAnswers::TurnDay() {
    // The rift's day gives back the on-hook time and the helps, and forgets the helper and the invitations. A seat held
    // over it charges the new day only with its time from now on.
    dayBegan = static_cast<int>(TimeInfo(server.Telling()).totalSecondL);
    db->alreadyUseTime = 0;
    // The day's privilege seconds start again; a seat held over it keeps what it carries.
    db->toDayPrivilegeTime = 0;
    db->helpData = New<HelpData>();
    helpsGiven.Clear();
    gate.Push(IShiKongLieXiClient::OnRefreshData);
    if (selected) {
        gate.Push(IShiKongLieXiClient::SyncToDayPrivilegeTime, 0, db->privilegeStartTime, Ref<DropRewardTime>());
        // The client takes a fall of the day's privilege time off the held seat's: the seat's record says what it
        // carries.
        PushSeatRecord();
    }
}

void RiftAnswers::PushOnSelection() {
    // The client reads the period's state at its login; its turns from now on are pushed.
    selected = true;
    hoursDueAt = Now() + 2;
    periodTurns = {};
    periodTurns.Follow(period, Clock::Current().LocalNow());
}

void RiftAnswers::OnTableSet(const std::string& name) {
    if (name == "value" || name == "period")
        WorkOutPeriod();
    if (name == "value" || name == "refresh")
        WorkOutDay();
}

void RiftAnswers::WorkOutPeriod() {
    period = PeriodSchedule::Of(server, server.Value(rows::ShiKongLieXiPeriodID, rows::PeriodOtherwise));
}

bool RiftAnswers::Open() const {
    return period && period->IsOpen(Clock::Current().LocalNow());
}

bool RiftAnswers::Holding() const {
    return db->rewardItem && !db->rewardItem->roomGuid.IsEmpty();
}

bool RiftAnswers::MapOpen(int map) const {
    const SampleTable& table = server.Table("rift");
    const int system = table.HasRow(map) ? table.Int(map, "Condition") : 0;
    return rift::MapOpen(system, server.Get<SystemOpenAnswers>()->IsUnlocked(system));
}

int RiftAnswers::HelpsLeftOf(Guid player) const {
    return rift::HelpsLeft(server.Value(rows::HelpMaxCount, rows::HelpsOtherwise), helpsGiven.Get(player, 0));
}

int RiftAnswers::HoursLeft() const {
    return rift::HoursLeft(server.Value(rows::EverydayMaxTime, rows::DailyMinutesOtherwise), db->alreadyUseTime);
}

void RiftAnswers::MakeRoom(int map, int kind, bool pvp) {
    List<Guid>& list = maps.GetOrAdd(map);
    Room room;
    room.guid = RoomGuid(map, list.Count() + 1);
    room.kind = kind;
    room.pvp = pvp;
    const SampleTable& kinds = server.Table("fracture");
    const int seats = kinds.HasRow(kind) ? kinds.Int(kind, "Seat") : 0;
    for (int i = 0; i < seats; ++i)
        room.seats.Add(std::nullopt);
    list.Add(room.guid);
    rooms.Add(room.guid, room);
}

RiftAnswers::Holder RiftAnswers::Simulated(const std::string& name, int seconds, int firstCard) {
    Holder holder;
    // The holder holds the seat with its own team, led by its figure, whose battle value is its.
    const Ref<OtherPlayers> others = server.Get<OtherPlayers>();
    holder.player =
        others->Placed(Guid::NewGuid(), name,
                       {.appId = 2,
                        .level = HolderLevel,
                        .headImage = 27,
                        .display = firstCard,
                        .heroes = {.count = 3, .level = HolderLevel, .star = HolderGrade, .quality = HolderGrade}});
    for (const Ref<hero::HeroBattleDataExt>& hero : others->TeamOf(holder.player->guid))
        if (hero)
            holder.heroes.Add(hero);
    holder.endTime = Now() + seconds;
    holder.safeTime = Now();
    return holder;
}

Ref<RoomSlotData> RiftAnswers::SlotOf(const std::optional<Holder>& holder) const {
    const auto slot = New<RoomSlotData>();
    if (!Alive(holder))
        return slot;
    slot->playerInfo = holder->player;
    server.Get<OtherPlayers>()->ValueTeams(); // of holders seated before the rules were ready
    slot->hero = holder->heroes.IsEmpty() ? nullptr : holder->heroes[0];
    for (const Ref<hero::HeroBattleDataExt>& hero : holder->heroes)
        slot->teamBattleValue += hero->battleValue;
    slot->maxBattleValue = slot->teamBattleValue;
    return slot;
}

Ref<AllRoomDataResult> RiftAnswers::Group(int map, Guid held) {
    const auto result = New<AllRoomDataResult>();
    result->newRoomId = held;
    result->isFirstEnterShiKongLieXi = false;
    const Ref<AllRoomData> all = result->roomData;
    all->state = eShiKongLieXiResult::Success;
    all->group = New<RoomGroupData>();
    all->group->guid = RoomGuid(map, 0);
    for (const Guid& guid : maps.Get(map)) {
        const Room& room = rooms[guid];
        const auto simple = New<RoomSimpleData>();
        simple->guid = guid;
        simple->res_id = room.kind;
        simple->isPVP = room.pvp;
        for (const std::optional<Holder>& seat : room.seats)
            simple->playerNum += Alive(seat) ? 1 : 0;
        (room.pvp ? all->group->rooms : all->lowRooms).Add(simple);
    }
    return result;
}

Ref<PlayerRoomData> RiftAnswers::RoomOf(Guid guid) {
    const auto result = New<PlayerRoomData>();
    const Room* room = rooms.Find(guid);
    if (!room) {
        result->state = eShiKongLieXiResult::Failed;
        return result;
    }
    result->state = eShiKongLieXiResult::Success;
    result->pos = -1;
    result->isFirstEnterRoom = false;
    db->IsFirstEnterRoom = false;
    result->roomData = New<RoomData>();
    result->roomData->simpleData = New<RoomSimpleData>();
    result->roomData->simpleData->guid = guid;
    result->roomData->simpleData->res_id = room->kind;
    result->roomData->simpleData->isPVP = room->pvp;
    const Guid me = server.player->baseInfo->guid;
    for (int i = 0; i < room->seats.Count(); ++i) {
        const std::optional<Holder>& seat = room->seats[i];
        result->roomData->roomSlotDatas.Add(SlotOf(seat));
        if (Alive(seat)) {
            ++result->roomData->simpleData->playerNum;
            if (seat->player->guid == me) {
                result->pos = i;
                result->safeTime = seat->safeTime;
                result->endTime = seat->endTime;
            }
        }
    }
    return result;
}

List<Ref<hero::HeroBattleDataExt>> RiftAnswers::OwnTeam() const {
    List<Ref<hero::HeroBattleDataExt>> heroes;
    const Ref<TeamAnswers> teams = server.Get<TeamAnswers>();
    const Ref<team::DBTeam> stored = teams ? teams->Find(TeamID) : nullptr;
    for (const Guid& place : stored ? stored->TeamHero : List<Guid>())
        if (const Ref<hero::DBHeroData>* owned = server.Get<HeroAnswers>()->heroes->allHeroData.Find(place)) {
            const auto shown = New<hero::HeroBattleDataExt>();
            shown->dbHero = (*owned)->dbhero;
            heroes.Add(shown);
        }
    return heroes;
}

List<Ref<hero::HeroBattleDataExt>> RiftAnswers::HelperHeroes(Guid helper) const {
    return server.Get<OtherPlayers>()->TeamOf(helper);
}

Ref<ChallengeResult> RiftAnswers::Challenge(int map, int kind, Guid roomGuid, ObjectNetGuid helper, int pos, Guid enemy,
                                            bool) {
    const auto result = New<ChallengeResult>();
    // The seat's rules, as the seat and the rift's logic ask them.
    switch (RefusalOf(SeatChallenge{.open = Open(),
                                    .hoursLeft = HoursLeft(),
                                    .holding = Holding(),
                                    .holder = enemy,
                                    .me = server.player->baseInfo->guid,
                                    .helper = helper.guid})) {
    case ChallengeRefusal::None:
        break;
    case ChallengeRefusal::Closed:
        result->state = eShiKongLieXiResult::EndingActivity;
        return result;
    case ChallengeRefusal::NoTime:
        result->state = eShiKongLieXiResult::NoEnoughTime;
        return result;
    case ChallengeRefusal::OwnSeat:
    case ChallengeRefusal::Holding:
        result->state = eShiKongLieXiResult::Fighting;
        return result;
    case ChallengeRefusal::HelperHolds:
        result->state = eShiKongLieXiResult::HelpSameEnemy;
        return result;
    }
    // Only the friend who agreed to help fights for the player.
    const bool helped = !helper.guid.IsEmpty();
    if (helped && helper.guid != db->helpData->helpMePly.guid) {
        result->state = eShiKongLieXiResult::Failed;
        return result;
    }
    // Only a seat of a map whose system is open.
    if (!MapOpen(map)) {
        result->state = eShiKongLieXiResult::UnopenedActivity;
        return result;
    }
    Room* room = rooms.Find(roomGuid);
    if (!room || !room->seats.HasIndex(pos)) {
        result->state = eShiKongLieXiResult::NoRoom;
        return result;
    }
    std::optional<Holder>& seat = room->seats[pos];
    const Guid holder = Alive(seat) ? seat->player->guid : Guid();
    if (holder != enemy) {
        result->state = eShiKongLieXiResult::Change;
        return result;
    }
    // A held seat stands protected against challenges until its protection ends.
    if (Alive(seat) && seat->safeTime > Now()) {
        result->state = eShiKongLieXiResult::Failed;
        return result;
    }
    // The fight: the rift team, or the helper's heroes as the pre-battle window showed them, against the seat's
    // holder, or against the room's monsters for an empty seat.
    const Ref<BattleAnswers> battles = server.Get<BattleAnswers>();
    const PlayerTeam team = helped ? PlayerTeam{.fighters = ShownTeam(*battles, HelperHeroes(helper.guid))}
                                   : battles->Team(team::TeamMapType::ShiKongLieXi);
    if (team.refusal != TeamRefusal::None || team.fighters.IsEmpty()) {
        result->state = eShiKongLieXiResult::NoTeam;
        return result;
    }
    FightSetup setup;
    setup.stageID = server.Value(rows::ChallengeStageID, rows::StageOtherwise);
    setup.sceneType = battle::PlaceSceneType::SKLX;
    setup.team = team.fighters;
    if (Alive(seat)) {
        setup.opponents = ShownTeam(*battles, seat->heroes);
    } else {
        const SampleTable& kinds = server.Table("fracture");
        List<FighterSetup> monsters;
        for (int column = 1; column <= MonsterColumns && kinds.HasRow(kind); ++column)
            if (const int card = kinds.Int(kind, Format("Monster{0:D2}", column)); card > 0)
                monsters.Add({.slot = monsters.Count() + 1, .card = card});
        if (!monsters.IsEmpty())
            setup.waves.Add({.monsters = monsters}); // its row gives no start: the wave's own 1
    }
    if (setup.opponents.IsEmpty() && setup.waves.IsEmpty()) {
        result->state = eShiKongLieXiResult::FightError;
        return result;
    }
    const Ref<battle::PlaceFightData> record = battles->Fight(setup);
    lastFight = record;
    if (!Won(*record)) {
        result->state = eShiKongLieXiResult::FightDefeat;
        return result;
    }

    const Ref<ShiKongLieXiRewardItem> item = TakeSeat(map, *room, pos);
    db->helpData->helpMePly = ObjectNetGuid::empty();

    result->state = eShiKongLieXiResult::Success;
    result->safeTime = item->safeTime;
    result->endTime = item->endTime;
    result->roomSlotData = SlotOf(seat);
    result->shiKongLieXiReward = item;
    result->isFirstChallenge = false;
    // The seat is won whatever the drop: a drop that would not be booked whole is not booked, and the answer shows
    // none.
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    // The seat is taken by now: a reward of no type in the drop is left out, with a line, rather than the answer.
    const List<Reward> drop = rewards->RewardsAtTurn(IncomeOf(kind, "Dropid2"));
    result->dropData = rewards->Fits(drop) ? rewards->Book(drop) : New<RewardSet>();
    result->placeFightData = record;
    return result;
}

Ref<ShiKongLieXiRewardItem> RiftAnswers::TakeSeat(int map, Room& room, int pos) {
    const SampleTable& maps = server.Table("rift");
    const int now = Now();
    const int total = (maps.HasRow(map) ? maps.Int(map, "Total_time") : 180) * 60;
    Holder own;
    own.player = server.player->baseInfo->Clone();
    own.heroes = OwnTeam();
    own.endTime = now + total;
    own.safeTime = now + ProtectionSeconds;
    room.seats[pos] = own;

    const auto item = New<ShiKongLieXiRewardItem>();
    item->fractureID = room.kind;
    item->startTime = now;
    item->endTime = own.endTime;
    item->roomGuid = room.guid;
    item->totalTime = total;
    item->safeTime = own.safeTime;
    item->pos = pos;
    item->mapId = map;
    item->offlineType = EOfflineType::None;
    item->heroBattleData = own.heroes.IsEmpty() ? nullptr : own.heroes[0];
    item->lastDropRewardTime->rewardTime = now;
    item->lastDropRewardTime->dropTime = now;
    item->lastDropRewardTime->dropTime2 = now;
    item->allRewardSet = New<RewardSet>();
    // The privilege seconds left today go with the seat.
    item->remainPrivilegeTime =
        PrivilegeSecondsForASeat(PrivilegeRate() > 0, PrivilegeSecondsADay(), db->toDayPrivilegeTime);
    db->privilegeStartTime = now;
    db->rewardItem = item;
    db->IsFirstChallenge = false;
    hookEndPushed = false;
    return item;
}

void RiftAnswers::HoldAtStart(int roomIndex, int pos, int secondsAgo) {
    Room* room = maps.Get(1).HasIndex(roomIndex) ? rooms.Find(maps.Get(1)[roomIndex]) : nullptr;
    if (!room || !room->seats.HasIndex(pos))
        return;
    const Ref<ShiKongLieXiRewardItem> item = TakeSeat(1, *room, pos);
    // Taken so long ago: its times are as early, and what it has earned since waits.
    for (int* time : {&item->startTime, &item->endTime, &item->safeTime, &item->lastDropRewardTime->rewardTime,
                      &item->lastDropRewardTime->dropTime, &item->lastDropRewardTime->dropTime2})
        *time -= secondsAgo;
    room->seats[pos]->endTime = item->endTime;
    room->seats[pos]->safeTime = item->safeTime;
}

Ref<UseTimeCardResult> RiftAnswers::UseTimeCard(Guid room) {
    const auto result = New<UseTimeCardResult>();
    const Ref<ShiKongLieXiRewardItem> held = db->rewardItem;
    result->state = eShiKongLieXiResult::Failed;
    result->safeTime = held ? held->safeTime : 0;
    // Only the seat held, as the room that asks shows it.
    if (!Holding() || held->roomGuid != room)
        return result;
    const int now = Now();
    const TimeCardUse use{.open = Open(),
                          .attacked = held->offlineType == EOfflineType::Attack,
                          .safeTime = CountedSafeTime(held->safeTime, held->startTime, held->endTime, now),
                          .startTime = held->startTime,
                          .endTime = held->endTime,
                          .usedSeconds = db->alreadyUseTime,
                          .now = now,
                          .addMinutes = server.Value(rows::UseTimeCardAddSafemTime, rows::CardMinutesOtherwise),
                          .everydayMaxMinutes = server.Value(rows::EverydayMaxTime, rows::DailyMinutesOtherwise),
                          .leastMinutes = server.Value(rows::MinAddTime, rows::LeastMinutesOtherwise)};
    if (const TimeCardRefusal refusal = RefusalOf(use); refusal != TimeCardRefusal::None) {
        if (refusal == TimeCardRefusal::Closed)
            result->state = eShiKongLieXiResult::EndingActivity;
        return result;
    }
    if (!server.Get<MoneyAnswers>()->Spend(MoneyAnswers::Currency::ShiKongLieXiTimeCard,
                                           server.Value(rows::UseTimeCardNum, rows::CardsOtherwise)))
        return result;
    held->safeTime = SafeTimeAfterCards(use);
    // The seat in its room is protected as long, as the room shows it to whoever enters.
    if (Room* seats = rooms.Find(room); seats && seats->seats.HasIndex(held->pos) && seats->seats[held->pos])
        seats->seats[held->pos]->safeTime = held->safeTime;
    result->state = eShiKongLieXiResult::Success;
    result->safeTime = held->safeTime;
    return result;
}

void RiftAnswers::EndHoldNow() {
    const Ref<ShiKongLieXiRewardItem> held = db->rewardItem;
    if (!held || held->roomGuid.IsEmpty())
        return;
    held->endTime = Now() - 1;
    held->offlineType = EOfflineType::NoTime;
    if (Room* room = rooms.Find(held->roomGuid); room && room->seats.HasIndex(held->pos))
        if (room->seats[held->pos])
            room->seats[held->pos]->endTime = held->endTime;
    hookEndPushed = true;
    gate.Push(IShiKongLieXiClient::ShiKongLieXiHookEnd);
}

int RiftAnswers::IncomeOf(int kind, const char* column) const {
    const SampleTable& kinds = server.Table("fracture");
    const SampleTable& incomes = server.Table("income");
    const int income = kinds.HasRow(kind) ? kinds.Int(kind, "IncomeId") : 0;
    return incomes.HasRow(income) ? incomes.Int(income, column) : 0;
}

float RiftAnswers::PrivilegeRate() const {
    return server.Get<PrivilegeAnswers>()->Addition(privilege::PrivilegeEnum::ShiKongLieXiReward, 1.0f);
}

int RiftAnswers::PrivilegeSecondsADay() const {
    return std::max(server.Value(rows::privilegeAddTime, rows::PrivilegeMinutesOtherwise), 0) * 60;
}

List<Reward> RiftAnswers::HourOfIncome(int kind, float shareRate) const {
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    // The room's rewards as the room reads them, by the client's own binding of the show groups.
    const Ref<fracture_ITEM> room = ClientRow<fracture_ITEM>(server.Table("fracture"), kind);
    List<Reward> hour;
    for (const char* column : {"rewardID", "Dropid1"}) {
        const int reward = IncomeOf(kind, column);
        if (reward <= 0)
            continue;
        // The count that the room shows for it, of each thing that the reward gives.
        std::optional<std::pair<int, int>> shown;
        for (const ShowReward& show : room ? room->showRewards : List<ShowReward>())
            if (!shown && show.rewardId == reward)
                shown = std::minmax(show.rewardCountMin, show.rewardCountMax);
        // The hour is a turn that pays: a reward of no type is left out, with a line, and the rest is paid.
        for (Reward each : rewards->RewardsAtTurn(reward)) {
            if (shown)
                each.count = std::max(
                    BaseRandom::Next(shown->first, shown->second == INT32_MAX ? shown->second : shown->second + 1), 0);
            hour.Add(each);
            // The privilege's share of an income that the room shows, as it shows it.
            if (Reward share = each;
                shown && shareRate > 0 && (share.count = PrivilegeShareOf(shareRate, each.count)) > 0)
                hour.Add(share);
        }
    }
    return hour;
}

void RiftAnswers::Earn() {
    const Ref<ShiKongLieXiRewardItem> held = db->rewardItem;
    if (!Holding())
        return;
    // Whole hours since the last that was paid, up to the hold's end; a clock set back pays none.
    const int until = std::min(Now(), held->endTime);
    const int paidUntil = std::max(held->lastDropRewardTime->rewardTime, held->startTime);
    const int hours = until > paidUntil ? (until - paidUntil) / HourSeconds : 0;
    if (hours <= 0)
        return;
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    const float rate = PrivilegeRate();
    const int privilegeBefore = db->toDayPrivilegeTime;
    for (int i = 0; i < hours; ++i) {
        const int hourBegan = paidUntil + i * HourSeconds;
        const int hourEnds = hourBegan + HourSeconds;
        // Each hour uses the privilege seconds that fall in it, and pays the share where they cover it. They are the
        // hour's first, and each counts to the day in which it falls: those before the rift's day began were the day
        // before's, which is over (the day is told at its time before any hour is paid after it).
        const PrivilegeHour privileged = HourUnderPrivilege(held->remainPrivilegeTime);
        held->remainPrivilegeTime -= privileged.secondsUsed;
        db->toDayPrivilegeTime =
            SaturatingAdd(db->toDayPrivilegeTime, SecondsSince(hourBegan, privileged.secondsUsed, dayBegan));
        // Each hour's counts are drawn from the hold and the hour, so that a hold comes out the same again.
        const BaseRandom::Seeded seeded(static_cast<uint64_t>(held->startTime) * 7919 + hourEnds);
        const List<Reward> hour = HourOfIncome(held->fractureID, privileged.paysShare ? rate : 0);
        Wait(hour);
        rewards->Combine(*held->allRewardSet, hour);
    }
    held->lastDropRewardTime->rewardTime = paidUntil + hours * HourSeconds;
    // Before the selection the saved record carries it.
    if (selected && db->toDayPrivilegeTime != privilegeBefore)
        gate.Push(IShiKongLieXiClient::SyncToDayPrivilegeTime, db->toDayPrivilegeTime, db->privilegeStartTime,
                  held->lastDropRewardTime);
    if (selected)
        gate.Push(IShiKongLieXiClient::SyncRewardItem, SeatRecordNow());
}

int RiftAnswers::PrivilegeLeftNow() const {
    const Ref<ShiKongLieXiRewardItem> held = db->rewardItem;
    if (!Holding() || held->remainPrivilegeTime <= 0)
        return 0;
    // What is left after the hours paid, less the seconds held since, up to the hold's end. A clock set back before
    // the last paid hour's end uses none of them until it comes back there: the room is told those seconds as well,
    // for it counts down from now.
    const int64_t paidUntil = std::max(held->lastDropRewardTime->rewardTime, held->startTime);
    const int64_t since = std::min(Now(), held->endTime) - paidUntil;
    return static_cast<int>(std::clamp<int64_t>(int64_t{held->remainPrivilegeTime} - since, 0, INT32_MAX));
}

Ref<ShiKongLieXiRewardItem> RiftAnswers::SeatRecordNow() const {
    const Ref<ShiKongLieXiRewardItem> held = db->rewardItem;
    if (!held)
        return held;
    const auto now = New<ShiKongLieXiRewardItem>(*held);
    now->remainPrivilegeTime = PrivilegeLeftNow();
    return now;
}

void RiftAnswers::PushSeatRecord() {
    if (selected && Holding())
        gate.Push(IShiKongLieXiClient::SyncRewardItem, SeatRecordNow());
}

void RiftAnswers::Wait(const List<Reward>& part) {
    waitingParts.Add(part);
    server.Get<RewardAnswers>()->Combine(*waiting, part);
}

const List<List<Reward>>& RiftAnswers::WaitingParts() {
    Earn();
    return waitingParts;
}

void RiftAnswers::CollectReported(int parts, int collectionsSeen) {
    if (collectionsSeen != collections || parts > waitingParts.Count())
        return;
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    List<Reward> given;
    for (int i = 0; i < parts; ++i)
        given.AddRange(waitingParts[i]);
    rewards->Book(given);
    waitingParts.RemoveRange(0, parts);
    waiting = New<RewardSet>();
    for (const List<Reward>& part : waitingParts)
        rewards->Combine(*waiting, part);
    ++collections;
}

void RiftAnswers::CollectWaiting() {
    ++collections;
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    List<Reward> given;
    for (const List<Reward>& part : waitingParts)
        given.AddRange(part);
    List<List<Reward>> left;
    // Mostly all of it fits. Otherwise each part is weighed with those given before it, so that one that cannot be
    // booked whole, an hour of a currency that the purse keeps none of, stays behind alone.
    if (!rewards->Fits(given)) {
        given.Clear();
        for (const List<Reward>& part : waitingParts) {
            List<Reward> with = given;
            with.AddRange(part);
            if (rewards->Fits(with))
                given = std::move(with);
            else
                left.Add(part);
        }
    }
    if (!given.IsEmpty())
        rewards->Grant(given);
    waitingParts = std::move(left);
    waiting = New<RewardSet>();
    for (const List<Reward>& part : waitingParts)
        rewards->Combine(*waiting, part);
}

void RiftAnswers::Tick() {
    // The period's start and end, pushed as the clock passes them, so that an open map follows; from the selection on.
    if (selected) {
        const PeriodTurns::Turn turn = periodTurns.Follow(period, Clock::Current().LocalNow());
        if (turn.ended)
            gate.Push(IShiKongLieXiClient::PeriodEnd);
        if (turn.started)
            gate.Push(IShiKongLieXiClient::PeriodStart);
        // The hours used today, which the rift's hint follows: at each turn, and once two seconds after the login, when
        // the client's calendar runs the period it read.
        if (turn.ended || turn.started || (hoursDueAt && Now() >= *hoursDueAt)) {
            hoursDueAt.reset();
            gate.Push(IShiKongLieXiClient::RefreshUseTime, Guid(), db->alreadyUseTime);
        }
    }
    Earn();
    if (usedTimePending) {
        const Guid room = *std::exchange(usedTimePending, std::nullopt);
        const Ref<ShiKongLieXiRewardItem> held = db->rewardItem;
        // Each day is charged its own part of the hold: what fell before the day began was the day before's.
        const int charged = held ? std::max(0, held->endTime - std::max(held->startTime, dayBegan)) : 0;
        db->alreadyUseTime = std::min(db->alreadyUseTime + charged,
                                      server.Value(rows::EverydayMaxTime, rows::DailyMinutesOtherwise) * 60);
        db->rewardItem = New<ShiKongLieXiRewardItem>();
        gate.Push(IShiKongLieXiClient::RefreshUseTime, room, db->alreadyUseTime);
    }
    const Ref<ShiKongLieXiRewardItem> held = db->rewardItem;
    if (!hookEndPushed && held && !held->roomGuid.IsEmpty() && held->endTime <= Now()) {
        held->offlineType = EOfflineType::NoTime;
        hookEndPushed = true;
        gate.Push(IShiKongLieXiClient::ShiKongLieXiHookEnd);
    }
}

void RiftAnswers::PushInvitation(const std::string& name) {
    // A friend or a guild member who asks is that player, with its record.
    const Ref<PlayerInfo> inviter = server.Get<OtherPlayers>()->Named(name, {.appId = 2, .level = 25, .display = 1004});
    gate.Push(IShiKongLieXiClient::BeInviteHelp, inviter);
}

void RiftAnswers::PushAgreed(ObjectNetGuid helper) {
    db->helpData->helpMePly = helper;
    ++helpsGiven.GetOrAdd(helper.guid);
    gate.Push(IShiKongLieXiClient::BeAgreeInvite, helper);
}

} // namespace game::standin
