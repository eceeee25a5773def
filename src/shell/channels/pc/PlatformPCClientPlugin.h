#pragma once

#include "shell/platform/PlatformClientPlugin.h"

namespace game {

/// The channel that needs no native SDK: the account is a name in the preferences, and the store is simulated.
class PlatformPCClientPlugin final : public PlatformClientPlugin {
public:
    PlatformPCClientPlugin();

    static void DeclareClasses();
    Task<> Create() override;
};

} // namespace game
