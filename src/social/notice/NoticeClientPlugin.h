/*
 * Plugs the notice windows and their player logic into the FeaturePlugin steps.
 */
#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::notice {

class NoticeClientPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::notice
