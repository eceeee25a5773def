#pragma once

#include "records/wheel_war/Ranking.h"
#include "records/wheel_war/WheelWarData.h"
#include "standin/server/Answers.h"

#include <optional>

namespace game::standin {

/// The wheel war: 2600 points earlier this week, a best of 200 today, two special heroes (Isolt and Sable), and a
/// centre at application 6. A pool meets an opponent for each of the three difficulties. A battle is fought, the
/// heroes of the wheel war's team (at first the main line's) that are in the pool against the chosen opponent's
/// heroes, and a win adds to the run the score that the victory window breaks down, the difficulty's stars and one
/// reward, which it pays; the stars pay the day's star rewards of the player's league as they reach them.
///
/// The league is that of the player's best battle value, which the player's record carries from the selection on,
/// and, from the first run of a day, that of the value the day took. The ranking is of that league: eleven rivals, the
/// roster's players nearest the player in battle value, and the player, placed by the week's score (the earlier
/// days' and today's best), fifth at first.
///
/// The day is cleared at the times of the refresh row that the values name, and the week starts again from nothing
/// whenever the mode's system opens afresh, as the client's turn of the week does: in the sample with each step of
/// the weekly rotation, on Mondays at five. The week that ends pays, by one mail of the mail row that the values name,
/// the band of its final score and the reward of the place that the score holds in the league's ranking.
class WheelWarAnswers final : public Answers {
public:
    static constexpr int CentreId = 6;
    /// The player's place with the week's score of the start.
    static constexpr int OwnPlace = 5;
    static constexpr int WinReward = 101105;
    static constexpr int TeamID = 6;

    explicit WheelWarAnswers(GameServer& server);

    void BeforeSelection() override;
    void PushOnSelection() override;
    /// The server's daily clear, pushed now.
    void ClearToday();
    /// The daily clear comes at the times of the refresh row that the values name.
    void OnRefresh(int refreshId) override;
    void OnTableSet(const std::string& name) override;
    /// No score this week, nor today: the player is unplaced.
    void OnNewCharacter(DateTime named) override;
    /// Gives the player the heroes that the starting roster lacks, so that a whole pool can be chosen.
    void OwnFullRoster();

    const Ref<wheel_war::WheelWarPublicDatas> db;
    List<int> specialHeroes{1002, 1005};
    /// Whether the player is in the ranking at all.
    bool ranked = true;
    /// Answers a pool with no opponents.
    bool refusePool = false;
    /// The daily clear comes while the next battle or give-up is being answered, before its answer.
    bool clearsTodayInNextAnswer = false;

private:
    /// Whether the mode's system is open for the player.
    bool Open() const;
    /// Whether the main screen would let the player start a run with that pool, of heroes the player owns.
    bool PoolAllowed(const List<int>& heroes) const;
    /// The easiest difficulty, which the run's challenges never close.
    int Easiest() const;
    Dict<int, Ref<wheel_war::MatchPlayerInfo>> Opponents(int round);
    Ref<wheel_war::BattleResult> Fight(int difficulty);
    /// What a won fight of that difficulty scores: its base for the player's battle value, and the bonuses for
    /// special heroes, heroes in their first won fight of the run and fighters still standing.
    int Score(int difficulty, int special, int first, int standing) const;
    Ref<wheel_war::ScoreRankingResult> Ranking();
    /// The league of the day's battle value, or before the day's first run of the player's best.
    int League() const;
    /// Pays the day's star rewards of the league that the run's stars have reached and that were not paid yet.
    void PayStarRewards(int stars);
    /// Starts the week again when the mode's system has opened afresh by `at`, as the client's turn of the week does,
    /// once the week that ends has paid.
    void FollowWeek(DateTime at);
    /// Mails the rewards of the week that ends, if its score or its place earns any.
    void CloseWeek();
    /// The league's rivals, chosen when the league is first ranked.
    const List<Guid>& ChosenRivals();
    /// The player's place in the ranking with that week's score, behind the rivals with as much; none while unranked
    /// or without a score.
    std::optional<int> PlaceOf(int score);

    /// The mode's system, as the values name it; its window is followed at every poll.
    int system = 0;
    int round = 0;
    /// The league's rivals, the best first, once the ranking has been asked for.
    List<Guid> rivals;
    /// When the window of the mode's system that the week began with opened; none before it has been open.
    std::optional<DateTime> weekBegan;
};

} // namespace game::standin
