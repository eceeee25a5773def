#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::gift_code {

/// What every end of gift codes shares; its steps do nothing of their own.
class CdKeyPublicPlugin : public Singleton<CdKeyPublicPlugin, FeaturePlugin> {};

class CdKeyClientPlugin final : public CdKeyPublicPlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::gift_code
