#pragma once

#include "modes/challenge/api/ChallengeCommonPublicPlugin.h"

namespace game::challenge {

/// Registers the browser's logic and window, and reads its talk lists.
class ChallengeCommonClientPlugin final : public ChallengeCommonPublicPlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::challenge
