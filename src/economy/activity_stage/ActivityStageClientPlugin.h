#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::activity_stage {

class ActivityStageClientPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;

    /// The player refresh of the chapters; nothing on the client reads it.
    int refresh_id = 0;
};

} // namespace game::activity_stage
