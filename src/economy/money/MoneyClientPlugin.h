#pragma once

#include "economy/money/api/MoneyPublicPlugin.h"

namespace game {
class Template;
}

namespace game::money {

class MoneyClientPlugin final : public MoneyPublicPlugin {
public:
    static void DeclareClasses();
    Task<> Create() override;
    Task<> Destroy() override;

    /// Nearly every window has the title bar, so it stays loaded from its first use on. Null when it cannot be loaded.
    Ref<Template> TitleBarTemplate();

private:
    const Ref<ResourceSet> resources = New<ResourceSet>();
    Ref<ResourceSet::ResourceInfo> baseLoadInfo;
};

} // namespace game::money
