#pragma once

#include "records/power_ranking/RankingData.h"
#include "standin/server/Answers.h"

#include <optional>

namespace game::standin {

/// The ranking by battle value: the players of the player's server whom the answers name (the roster among them) and
/// the player, by their best battle values, as many of the first of them listed as the ranking's values say. The first
/// request gets the whole list, as their values stand then; a later one, from the version it holds, the new best values
/// reached since, the others' and the player's own (each a version of its own), without moving anybody. Once a ranking
/// activity has ended, the reward of the band of the player's place comes by mail, once.
class PowerRankingAnswers final : public Answers {
public:
    /// The version of a whole list sent before any new best.
    static constexpr uint64_t FirstVersion = 7;

    explicit PowerRankingAnswers(GameServer& server);

    /// A client selects the player with no list: the best it starts from is the player's now.
    void PushOnSelection() override;

    /// How many places a whole list holds, where set; the ranking's values say otherwise.
    std::optional<int> listed;
    /// The list that the last whole list sent.
    List<Ref<power_ranking::RankingPlayer>> ranking;
    /// What the own place request answers, where set; the player's place by value otherwise.
    std::optional<int> answeredPlace;
    /// Where the player stands among all of the server by value now, whether the list reaches that far or not.
    int OwnPlace();

private:
    Ref<power_ranking::RankingDataResult> Since(uint64_t version);
    /// Everyone ranked, the best first, the player behind those with as much.
    List<Ref<PlayerInfo>> Ordered();
    uint64_t Latest() const;
    void RewardTheEnded();
    /// Takes the new bests reached since the last poll, the others' and then the player's own.
    void FollowBests();

    /// The ranking activities whose rewards have been sent.
    List<Guid> rewarded;
    /// The players whose best rose, in order, one entry a new best: the versions after the first.
    List<Guid> bests;
    /// How many of the others' new bests are among them, and the player's own best when last taken (-1 until the
    /// player is selected).
    int othersTaken = 0;
    int64_t ownBest = -1;
};

} // namespace game::standin
