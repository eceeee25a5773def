#pragma once

#include "records/arena/BattleRecords.h"
#include "records/arena/DBArenaData.h"
#include "records/arena/Ranking.h"
#include "standin/players/OtherPlayers.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The arena: the player at 12 of 300, with five challenges and twenty likes to give. Opponents at 3, 9, 7, 10 and
/// 11, of whom 3 and 9 are robots. Every other place is the roster's player of that rank, who defends with its team,
/// so that 7 beats the player's arena team; a robot with three of the level that the robot row of its place gives,
/// worth at least that row's least battle value, which the player's arena team beats. The defence is led by the
/// player's figure, and its battle value is the one listed. A challenge is fought, the player's arena team against the
/// defence that the pre-battle window showed. A challenge of a place that its player no longer holds finds the
/// opponents changed, and is told who stands at that place now and where the chosen one stands. The records start
/// empty; each challenge adds its own, whose replay is the fight fought, and is kept for the days of the arena's
/// values.
///
/// The ranking is asked for whole, or as the changes since a version. Each change is made to the list before it is
/// kept as the next version's batch: the places that a won challenge swaps, a like, the likes of today that their
/// refresh clears, the player's new motto and the battle values that follow the players' heroes. Nobody else moves
/// unless a test makes them.
///
/// A challenge is refused, with a result that says so, while no challenge is left today (a tip says what lacks) and
/// until the wait after a lost challenge has passed. A won challenge of a higher place swaps the two places: the player
/// is told the new place, the ranking, whole or as changes since a version, lists both where they now stand, and the
/// opponents offered next are the five nearest the new place, those above it first.
///
/// A like is refused without one left today, to the player, beyond the places that may be liked and past the likes
/// that one player may give another; given, it adds to the liked player's likes, of today and in all, which a fetch
/// since a version is told, and pays the gold of the liker's own band. The likes' refresh row starts the likes to give
/// and every player's likes of today again.
///
/// The day's challenges come back with the purse's reset of their currency. At the time of the daily reward (the
/// refresh row that the arena's values name) the reward of the player's place comes by mail, and the popularity reward
/// of the band of the player's place among the arena's players by the likes they have received in all.
class ArenaAnswers final : public Answers {
public:
    static constexpr int OwnPlace = 12;
    static constexpr int Places = 300;
    /// How many opponents a change of place offers.
    static constexpr int ChosenOpponents = 5;

    explicit ArenaAnswers(GameServer& server);

    void PushOnSelection() override;
    void OnRefresh(int refreshId) override;
    /// The player enters the ranking at its last place, with no likes received and no better place behind him; the
    /// roster's player of the sample player's place stands there again, and the opponents are the nearest above.
    void OnNewCharacter(DateTime named) override;
    /// At the likes' refresh (the refresh row that the arena's values name for them) the day's likes come back, the
    /// count of those given to each player starts again and so do the likes of today received; the client is told the
    /// arena's data anew.
    void ResetLikes();

    /// The entry at that place; the player's own at 12 until a won challenge moves it.
    arena::ArenaPlayerData& At(int place) { return ranking[place - 1]; }
    /// The player who stood at that place at the start.
    Guid GuidAt(int place) const { return StartedAt(place).info->guid; }
    /// The records' summaries, newest last.
    Ref<arena::ClientBattleRecordSimpleData> Records() const;
    /// A record is kept for the days that the arena's values say, and then goes with its replay.
    void ForgetOldRecords();
    /// On the game's clock.
    static int Now();

    const Ref<arena::DBArenaData> db;
    Ref<arena::ArenaExtraData> extra = New<arena::ArenaExtraData>();
    int challengeLimitSecond = -1;
    /// Where the player stands now.
    int ownPlace = OwnPlace;
    List<arena::ArenaPlayerData> ranking;
    /// Where each listed player stood when the list was made.
    Dict<Guid, int> startingPlaces;
    /// The opponents, by the places they held at the start.
    List<int> opponents{3, 9, 7, 10, 11};
    List<int> robots{3, 9};
    /// For tests: the player at `from` beats the one at the higher place `to`, and the two change places, as a won
    /// challenge does. Where the beaten one is the player, the records list the defence lost. False, and nothing
    /// changes, for a place out of the ranking, one not above the other or the player's own at `from`.
    bool Overtake(int from, int to);
    /// For tests: the player at `from` challenges the player and loses, which the records list as a defence held.
    /// False for a place out of the ranking or the player's own.
    bool Held(int from);
    /// What the server answers to a new motto and to clearing the wait.
    bool talkAccepted = true;
    bool clearAccepted = true;

private:
    /// Sets every listed battle value from its player's record: the player's own as its heroes make it now, and the
    /// others' that of the heroes they defend with.
    void FollowPower();
    /// What the values were set from last.
    struct Followed {
        int64_t battleValue = -1;
        int valuations = 0;
        int entries = 0;
        int summaries = 0;
        int changes = 0;
        bool operator==(const Followed&) const = default;
    };
    Followed followed;
    /// The entry of the player who starts at that place.
    arena::ArenaPlayerData Player(int place) const;
    /// The robot row whose band holds that place; 0 without rows.
    int RobotRowOf(int place) const;
    List<arena::ArenaPlayerData> Opponents();
    arena::StartBattleResult Lock(int pos, Guid plyGuid);
    arena::StartBattleByPosResult Fight(Guid plyGuid);
    /// Where a player stands; 0 for one who is not in the ranking.
    int PlaceOf(Guid plyGuid) const;
    /// Where a player stood at the start; 0 for one who was not in the ranking.
    int StartingPlace(Guid plyGuid) const;
    /// The heroes of the player who started at that place, as the pre-battle window shows them and as they fight.
    List<Ref<hero::HeroBattleDataExt>> Defence(int place) const;
    Ref<arena::RequestRankingListResult> RankingSince(uint64_t version);
    /// The players at those places change places; the player's new place is pushed and offered new opponents.
    void Swap(int upper, int lower);
    /// Lists a challenge of the player that another made, which keeps no replay.
    void RecordDefence(const arena::ArenaPlayerData& attacker, bool won, int offset);
    Ref<arena::DianZanResult> Like(Guid plyGuid);
    /// The change that gives a player's likes of today.
    static Ref<arena::AsyncArenaChangeValue> LikesOf(const arena::ArenaPlayerData& entry);
    /// Where the player stands among the arena's players ordered by the likes they have received in all.
    int PopularityPlace();
    /// The row of the ranking table whose band holds that place; 0 without rows.
    int BandOf(int place) const;
    /// Whether the rules let the player challenge now.
    bool MayChallenge() const;
    /// The clock second until which a challenge lost now makes the player wait: the seconds of the arena's values
    /// from now, none below 0, and the last second that the answer can carry at most.
    int WaitAfterLoss() const;
    /// Offers the players nearest the player's place now, above it first.
    void ChooseOpponents();
    /// The entry of the player who held that place at the start.
    const arena::ArenaPlayerData& StartedAt(int place) const;
    /// The arena team that a player defends with: the player's own as the player set it, or another's as listed.
    List<Ref<hero::HeroBattleDataExt>> ArenaTeamOf(Guid plyGuid) const;
    /// The player's heroes of the team mapped to the arena's defence, nine places, an empty one null.
    List<Ref<hero::HeroBattleDataExt>> OwnDefence() const;

    Ref<PlayerInfo> own;
    List<Ref<arena::DBBattleRecordSimpleData>> summaries;
    /// The changes of the ranking, each batch from one version to the next; the list as first made is version 1.
    List<List<Ref<arena::AsyncArenaChangeBaseValue>>> changes;
    Dict<Guid, bool> replays;
    /// The fights of the player's challenges, by their records.
    Dict<Guid, Ref<battle::PlaceFightData>> fought;
};

} // namespace game::standin
