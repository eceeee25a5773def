#pragma once

#include "economy/summon/GetCardPublicPlugin.h"

namespace game::summon {

/// Adds the summon logic and the five summon windows.
class GetCardClientPlugin final : public GetCardPublicPlugin {
public:
    static void DeclareClasses();
    Task<> Create() override;
};

} // namespace game::summon
