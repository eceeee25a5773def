#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::talk {

/// The dialogue: its player logic, its three windows and its seven tables.
class TalkClientPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::talk
