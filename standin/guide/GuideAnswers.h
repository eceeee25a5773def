#pragma once

#include "base/Dict.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// Remembers how far the tutorial has got. The sample player has finished it; guide 0 makes a new player of them.
class GuideAnswers final : public Answers {
public:
    static constexpr int Finished = -1;
    /// A new player, whom the first guide takes from its first step.
    static constexpr int NotStarted = 0;

    explicit GuideAnswers(GameServer& server);

    void PushOnSelection() override;

    // The last step that was reported.
    int guideId = Finished;
    int step = 0;
    /// The node ids of the bubbles that are still to be shown.
    Dict<int, bool> bubbles;
    Dict<std::string, bool> flags;
};

} // namespace game::standin
