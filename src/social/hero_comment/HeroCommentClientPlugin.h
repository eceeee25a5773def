#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::hero_comment {

/// What every end of hero comments shares; its steps do nothing of their own.
class HeroCommentPublicPlugin : public Singleton<HeroCommentPublicPlugin, FeaturePlugin> {};

/// Registers the logic; the comment tab is the hero overview's.
class HeroCommentClientPlugin final : public HeroCommentPublicPlugin {
public:
    static void DeclareClasses();

    Task<> Create() override;
};

} // namespace game::hero_comment
