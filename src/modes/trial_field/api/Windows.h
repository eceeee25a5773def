#pragma once

#include "base/Enum.h"
#include "ui/windows/WindowData.h"

namespace game::trial_field {

constexpr const char* ChallengeCommonName = "ChallengeCommon";

GAME_ENUM(ChallengeFightType, None = 0, Training = 2);

/// Which challenge the common challenge window shows.
struct ChallengeCommonWindowData final : WindowData {
    void CollectMembers(WindowMembers& m) override { m.Add(fightType, 1); }

    ChallengeFightType fightType = ChallengeFightType::None;
};

} // namespace game::trial_field
