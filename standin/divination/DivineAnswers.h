#pragma once

#include "base/Dict.h"
#include "standin/server/Answers.h"

#include <cstdint>

namespace game::standin {

/// Divine draws: one hero starts with one draw left, every other has the whole allowance, and every hero has it whole
/// again at the times of the refresh row that the values name. A hero whose fragment row's stage the main line has not
/// reached is refused, as is one without draws left or the price, or whose fragments the bag could not take whole (a
/// count below nothing, a stack past the largest int): then nothing is taken. A draw is charged at the price the client
/// shows, gives a count of one of the fragment row's three brackets by the shared rule
/// (heroes/divination/api/DivineRules.h), the hero's draws counted over all days for its guaranteed brackets, and
/// counts as a divine draw for the conditions. Each draw is seeded from the stand-in's draws so far, so that a run of
/// draws comes out the same again.
class DivineAnswers final : public Answers {
public:
    static constexpr int NearlySpentHero = 1002;

    explicit DivineAnswers(GameServer& server);

    void PushOnSelection() override;
    /// Every hero's draws come back whole at the times of their refresh row.
    void OnRefresh(int refreshId) override;
    /// Every hero has the whole allowance of draws.
    void OnNewCharacter(DateTime named) override;

    /// Hero to draws left; a hero missing has the whole allowance.
    Dict<int, int> left;
    /// Hero to its draws ever, which the guaranteed brackets count.
    Dict<int, int> drawn;
    /// The seed of the next draw.
    uint64_t seed = 1;

private:
    void PushLeft();
    int Allowance();
    float Rate(bool ssr, int number);
};

} // namespace game::standin
