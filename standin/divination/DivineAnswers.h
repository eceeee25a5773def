#pragma once

#include "base/Dict.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// Divine draws: one hero starts with one draw left, every other has the whole allowance, and every hero has it whole
/// again at the times of the refresh row that the values name. A hero whose fragment row's stage the main line has not
/// reached is refused, as is one without draws left or the price. A draw is charged at the price the client shows,
/// gives in turn the upper bound of each of the fragment row's three brackets, and counts as a divine draw for the
/// conditions.
class DivineAnswers final : public Answers {
public:
    static constexpr int NearlySpentHero = 1002;

    explicit DivineAnswers(GameServer& server);

    void PushOnSelection() override;
    /// Every hero's draws come back whole at the times of their refresh row.
    void OnRefresh(int refreshId) override;

    /// Hero to draws left; a hero missing has the whole allowance.
    Dict<int, int> left;

private:
    void PushLeft();
    int Allowance();
    float Rate(bool ssr, int number);

    int nextBracket = 0;
};

} // namespace game::standin
