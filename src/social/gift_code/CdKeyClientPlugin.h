#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::gift_code {

class CdKeyClientPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::gift_code
