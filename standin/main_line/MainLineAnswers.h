#pragma once

#include "standin/server/Answers.h"

namespace game::standin {

/// The main line: the player sits on 1002 with the boss due 30 s after the selection and idle gains waiting. Gold
/// and experience accrue by the stage's row every 5 s; the boss fight is refused before its time and won after it.
class MainLineAnswers final : public Answers {
public:
    explicit MainLineAnswers(GameServer& server);

    void PushOnSelection() override;

    int levelID = 1002;
    int bossDelay = 30;
    int waitingGold = 600;
    int waitingExp = 300;

private:
    static int Now();

    int bossSecond = 0;
    int lastFetch = 0;
};

} // namespace game::standin
