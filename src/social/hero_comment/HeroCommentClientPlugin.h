#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::hero_comment {

class HeroCommentClientPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> Create() override;
};

} // namespace game::hero_comment
