#pragma once

#include "records/reward/Reward.h"
#include "records/tower/BabelData.h"
#include "records/tower/Ranking.h"
#include "standin/server/Answers.h"
#include "standin/tower/TowerLadder.h"

namespace game::standin {

/// The tower: the player on level 7 of 12 with a round limit of 10 and a best climb of 21, level 5's reward waiting,
/// and a tower team of A (1001) at half its hit points, B (1002) fallen and C (1004) whole, made on the first team
/// check; level 7's first monster is down to 500 hit points. A fight is the tower team, each hero with the hit points
/// it kept and the fallen left out, against the level's monsters, with those of an earlier defeat as it left them;
/// the heroes keep what they have left. A victory scores the level's points, more the fewer rounds it took and the
/// fewer heroes fell (the level's row). Only the current level is fought, within the round's limit, below the last
/// level, which is reached and not fought, and with a hero who has not fallen; a level once won is not fought again;
/// a refused fight has no result. A level's reward is paid once, when it is collected.
///
/// The server ranking is the roster's 150 climbers of the player's server and the player himself, where his levels
/// and score put him (83rd at the start), version 7 and a version for each change since; the zone's is the
/// neighbouring server's 40 and the player (22nd), from version 3. Each floor he wins, each cure and each change of
/// his name, level or head is a change of both; a climber who has won no level this week is not ranked. The ranking
/// centre is application 5. Last week's lists start as the sample's and are this week's once the week closes.
///
/// The tower's week opens at its refresh row: the week's levels, score and cures start again, the team is whole, and a
/// climber whose best climb passes the jump's count starts past the first six levels, whose reward the player's first
/// entry of the week pays; a reward still waiting from the week before comes by mail. When the week closes at its row
/// its places are settled: the rank rewards of the places the player holds in both rankings come by mail. The tower's
/// day, at its row, asks again before a fight with a fallen hero, and tells the client the team's hit points. The rows
/// are those of the tower's values.
class TowerAnswers final : public Answers {
public:
    static constexpr int CenterServerID = 5;
    static constexpr int TeamID = 5;
    static constexpr uint64_t ServerVersion = 7;
    static constexpr uint64_t ZoneVersion = 3;

    explicit TowerAnswers(GameServer& server);
    void PushOnSelection() override;
    void OnRefresh(int refreshId) override;
    /// Nothing climbed: on level 1 with no best climb, no score, cure or reward waiting, the team whole and the
    /// monsters unhurt, and not ranked this week.
    void OnNewCharacter(DateTime named) override;

    /// A, B and C of the tower team.
    Guid Hero(char name) const;
    /// For tests: the server ranking's player of that place has climbed to that many levels with that score; the list
    /// stands by the new figures, and a request from an earlier version gets the change.
    void Climb(int place, int levels, int score);
    /// The player's own places, -1 where he is not ranked.
    int OwnPlace() const { return serverRanking.PlaceOf(own->guid); }
    int OwnZonePlace() const { return zoneRanking.PlaceOf(own->guid); }
    /// Pushes the state again as a full one.
    void PushAll();

    const Ref<tower::InitData> state = New<tower::InitData>();
    bool firstEnter = true;
    /// Whether the week's first entry found levels skipped, whose rewards it pays.
    bool jumped = true;
    /// Whether an entry refused the jump's rewards, which would not be booked whole, so that they are owed.
    bool jumpRefused = false;
    bool tipToday = true;
    /// Whether the first team check makes the team.
    bool makesTeam = true;
    /// By level, the hit points that the first wave's monsters kept from a lost fight, by slot.
    Dict<int, Dict<int, double>> monsterHp;
    /// This week's rankings, of the roster's climbers and the player's own record.
    TowerLadder serverRanking{ServerVersion};
    TowerLadder zoneRanking{ZoneVersion};
    /// Last week's.
    List<Ref<tower::RankingPlayer>> lastServerRanking;
    List<Ref<tower::RankingPlayer>> lastZoneRanking;
    /// The levels won this week.
    List<int> cleared;

private:
    void OpenWeek();
    void CloseWeek();
    void NewDay();
    /// The levels that a week's jump skips: the sample's first levels, short of its last.
    int Skipped();
    /// Where a climber of that best climb starts a week.
    int WeekStart(int bestClimb);
    /// This week's rankings from the climbers as they stand.
    void StartRankings();
    /// The climber's figures changed: the rankings that list him take them.
    void Moved(const Ref<tower::RankingPlayer>& climber);
    /// The player's own entry takes the profile that he has now, each value that changed a change of both rankings.
    void FollowProfile();
    /// The rank reward of a place of the server's or the zone's ranking.
    List<Reward> RankReward(int place, bool zone) const;
    /// Whether the rules let the player fight that level now.
    bool MayFight(int levelID) const;
    Ref<tower::BabelBattleResult> Fight(int levelID);
    Ref<tower::ScoutData> Scout(int levelID) const;
    bool Cure();
    bool CheckTeam();
    /// The row of that place with its figures of the tower: of the server's ranking, or else of the zone's.
    Ref<tower::RankingPlayer> Ranked(int place, bool zone, int levels, int score) const;
    Ref<hero::HeroPercentPros> Pros() const;

    Ref<PlayerInfo> own;
    /// The roster's climbers of the player's server and of the neighbouring one, ranked or not, and the best climb of
    /// a week of each.
    List<Ref<tower::RankingPlayer>> serverClimbers;
    List<Ref<tower::RankingPlayer>> zoneClimbers;
    Dict<Guid, int> bestClimbs;
};

} // namespace game::standin
