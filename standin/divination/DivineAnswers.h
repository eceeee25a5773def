#pragma once

#include "base/Dict.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// Divine draws: one hero starts with one draw left, every other has the whole allowance. A draw is charged at the
/// price the client shows, and gives in turn the upper bound of each of the fragment row's three brackets.
class DivineAnswers final : public Answers {
public:
    static constexpr int NearlySpentHero = 1002;

    explicit DivineAnswers(GameServer& server);

    void PushOnSelection() override;

    /// Hero to draws left; a hero missing has the whole allowance.
    Dict<int, int> left;

private:
    int Allowance();
    float Rate(bool ssr, int number);

    int nextBracket = 0;
};

} // namespace game::standin
