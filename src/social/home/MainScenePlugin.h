/*
 * Declares the plugin that registers the home scene's parts and, as IMainSceneSource, supplies its
 * creater and the scene itself.
 */
#pragma once

#include "shell/plugins/GameMainLogic.h"

namespace game::home {

class MainScenePlugin final : public FeaturePlugin, public IMainSceneSource {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;

    Ref<ICreater> MakeMainSceneCreater() override;
    Ref<SceneBase> CraeteScene() override;
};

} // namespace game::home
