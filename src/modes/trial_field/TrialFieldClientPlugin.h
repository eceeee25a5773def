#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::trial_field {

/// Loads the trial field's tables and registers its logic. It has no window of its own: it shows in the browser's.
class TrialFieldClientPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::trial_field
