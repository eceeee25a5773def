#pragma once

#include "records/dungeon/ChallengeRoomData.h"
#include "records/dungeon/LoginInitData.h"
#include "records/dungeon/Remote.h"
#include "records/dungeon/RoomData.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The dungeon's game server and its room centre (app 9). Stage 1 ("Old Mine") has the matched rooms 101 (full),
/// 102 (Oren applied in lane 0) and 103 (Guard Bot, a robot, and Lio), and Nia's own room 201; Nia's room 202 on
/// stage 3 is the one she invites to, at the first refresh. Once the stage is watched a clock gives 103 a third
/// player after 5 s, opens 104 after 10 s and closes 103 after 15 s. In 102 Tamsin joins after the player's first
/// hero, places hers and applies; when all have applied the room goes on hook. A room the player creates fills with
/// Mara and Guard Bot, who get ready, after the owner's first hero. A room that went on hook is the player's at the
/// next selection too; its wave's reward is ready once the wave's time in the stage's table has passed, and then its
/// boss, which the room's seated heroes fight against the wave's stage (refused, without a fight, before its time);
/// before the boss two of its slots may swap when one holds the player's hero. Achievement (1, 0) is complete
/// and not yet taken. Five system rooms count as entered lately: the next entry is let in, and any further one within
/// 300 s of it is refused with the punishment. The count starts again once the punishment has passed, or 300 s after
/// the last counted entry. A room is entered only with a challenge left. A wave's boss may be challenged once, or as
/// often as the value table says, and again after the value table's refresh row; a room that a player created goes on
/// hook only once as many players as the value table asks, its owner among them, have readied their teams.
class DungeonAnswers final : public Answers {
public:
    static constexpr int CenterApp = 9;

    explicit DungeonAnswers(GameServer& server);

    void PushOnSelection() override;
    void OnRefresh(int refreshId) override;
    /// No achievement complete, and no system room entered lately.
    void OnNewCharacter(DateTime named) override;

    /// The room of that number; null when there is none.
    Ref<dungeon::RoomData> Room(int roomId) const;
    Ref<PlayerInfo> Player(const std::string& name) const;
    static int Now();
    /// A room of that number on hook from the next selection on: the player (with those heroes) beside the others, in
    /// that order, its first wave started so that `waveLeft` seconds remain.
    Ref<dungeon::ChallengeRoomSimpleData> AddStartedRoom(int roomId, int stage, const List<std::string>& others,
                                                         const List<Guid>& myHeros, int waveLeft);
    /// Room 105 on the Old Mine with Oren, Guard Bot and the player's first three heroes, its first wave ending in
    /// `waveLeft` seconds; or, `alone`, with only the player's three least grown heroes at its last wave, whose boss
    /// beats them.
    void AddSampleStartedRoom(int waveLeft, bool alone = false);
    /// Seconds that the wave lasts in that room.
    int WaveTime(const dungeon::ChallengeRoomSimpleData& room, int waveIndex);
    /// The answer to a boss challenge: refused before the boss's time and past the challenges that the value table
    /// allows each wave, else the fight of the room's seated heroes against the wave's stage, and on victory the
    /// boss's drop and the next wave.
    Ref<dungeon::BossFightData> FightBoss(Guid roomGuid);

    List<Ref<dungeon::RoomData>> rooms;
    List<Ref<dungeon::ChallengeRoomSimpleData>> started;
    /// The rooms on hook in full, by guid.
    Dict<Guid, Ref<dungeon::RoomData>> startedRooms;
    /// The heroes placed whose battle values wait for the rules, each marked whether it is the player's own.
    List<std::pair<Ref<hero::HeroBattleDataExt>, bool>> unvalued;
    Ref<dungeon::AchievementData> achievements = New<dungeon::AchievementData>();

private:
    // The answers, one to each call, as the constructor registers them.
    List<Ref<dungeon::RoomData>> WatchRooms(int stage);
    Ref<dungeon::RefreshRoomData> RefreshWatchRooms(int stage);
    Ref<dungeon::EnterWatchRoomData> EnterRoom(Guid roomGuid);
    Ref<dungeon::RoomData> CreateRoom(int stage);
    Ref<dungeon::AddHeroData> AddHero(ObjectNetGuid roomNetID, Guid heroGuid, int pos);
    Ref<dungeon::ApplyResult> Apply(ObjectNetGuid roomNetID);
    Ref<dungeon::EnterInviteRoomData> AcceptInvite(ObjectNetGuid roomNetID);
    bool MoveCard(Guid roomGuid, int from, int to);
    void RemoveCard(Guid roomGuid, int pos);
    bool Kickout(Guid roomGuid, ObjectNetGuid member);
    void ExitRoom(ObjectNetGuid roomNetID);
    Ref<dungeon::OffLineRewardData> FetchOfflineRewards(Guid roomGuid);
    bool FetchAchievementReward(int stage, int bossIndex);
    Ref<dungeon::ChallengeRoomData> EnterChallengeRoom(Guid roomGuid);
    bool ExchangeTeamRow(Guid roomGuid, int row1, int row2);
    bool ChangeHeroPos(Guid roomGuid, int from, int to);
    dungeon::DiXiaChengUpdateRoomHerosState UpdateRoomHeroes(Guid roomGuid,
                                                             const Dict<int, Ref<hero::HeroBattleDataExt>>& heros);
    bool GiveUpBoss(Guid roomGuid);

    Ref<PlayerInfo> AddPlayer(const std::string& name, bool online);
    Ref<dungeon::RoomData> AddRoom(int roomId, int stage, Guid owner);
    void Seat(dungeon::RoomData& room, const Ref<PlayerInfo>& player, int pos, dungeon::eState state, bool robot);
    /// Another player's hero of that card, at level 30, in that slot of the room.
    void Place(dungeon::RoomData& room, const Ref<PlayerInfo>& player, int pos, int cardId);
    Ref<hero::HeroBattleDataExt> Snapshot(int cardId);
    /// The battle value of a hero of the player's alone, as its place in a lane shows it.
    int64_t OwnValue(Guid hero) const;
    void ValueSnapshots();
    Ref<dungeon::RoomData> ByGuid(Guid guid) const;
    /// Whether the slot lies in the row of the player's place in the room.
    bool OwnRow(const dungeon::RoomData& room, int pos) const;
    /// The heroes seated in a room, as they fight its boss.
    PlayerTeam RoomTeam(const dungeon::RoomData& room) const;
    List<Ref<dungeon::RoomData>> StageRooms(int stage) const;
    void OnClock();
    void AfterFirstHero(dungeon::RoomData& room);
    bool GoOnHook(dungeon::RoomData& room);
    Ref<dungeon::ChallengeRoomSimpleData> Started(Guid roomGuid) const;
    void EndRoom(Guid roomGuid);

    Dict<std::string, Ref<PlayerInfo>> players;
    int watchStart = -1;
    int clockStep = 0;
    bool invited = false;
    /// The system rooms entered lately; the one above the limit punishes further entries until `punishUntil`.
    int entries = 5; // as a server that counts them for a while would answer
    int punishUntil = -1;
    /// When the last system room was entered; -1 before the first.
    int lastEntry = -1;
    List<Guid> filled;
    int nextRoomId = 301;
    /// The challenges of each room's current wave so far, counted afresh at the times of the value table's refresh row.
    Dict<Guid, int> bossTries;
};

} // namespace game::standin
