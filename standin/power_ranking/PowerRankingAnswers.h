#pragma once

#include "records/power_ranking/RankingData.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The ranking by battle value: 300 players, the player at 250. The first request gets the whole list, each other
/// player with a team of its own worth about what its place asks against the player's power then; the next one a
/// new best value for the player at place 5, later ones nothing new. Once a ranking activity has ended, the reward of
/// the band of the player's place comes by mail, once.
class PowerRankingAnswers final : public Answers {
public:
    static constexpr int OwnPlace = 250;
    static constexpr int64_t NewBest = 123456;

    explicit PowerRankingAnswers(GameServer& server);

    List<Ref<power_ranking::RankingPlayer>> ranking;
    /// What the own place request answers; the player's place in the list by default.
    int ownPlace = OwnPlace;

private:
    Ref<power_ranking::RankingDataResult> Since(uint64_t version);
    /// Gives every other player a team of its own worth about what its starting place asks against the player's
    /// power, in the order of the list.
    void Field();
    void RewardTheEnded();

    /// Each player's place in the list as it was made, which sets its value against the player's.
    Dict<Guid, int> startingPlaces;
    /// The ranking activities whose rewards have been sent.
    List<Guid> rewarded;
};

} // namespace game::standin
