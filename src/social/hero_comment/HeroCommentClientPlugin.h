#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::hero_comment {

class HeroCommentClientPlugin final : public FeaturePlugin {
public:
    Task<> Create() override;
};

} // namespace game::hero_comment
