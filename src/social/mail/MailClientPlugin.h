#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::mail {

class MailClientPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::mail
