#pragma once

#include "shell/platform/PlatformClientPlugin.h"

namespace game {

/// The Sorvel channel: login, a store, an account centre, customer service and push.
class PlatformSorvelClientPlugin final : public PlatformClientPlugin {
public:
    PlatformSorvelClientPlugin();

    Task<> Create() override;
};

} // namespace game
