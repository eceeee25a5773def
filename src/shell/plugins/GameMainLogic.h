#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game {

class ICreater;
class SceneBase;

/// The plugin of the home scene, as the shell sees it.
class IMainSceneSource {
public:
    virtual ~IMainSceneSource() = default;

    virtual Ref<ICreater> MakeMainSceneCreater() = 0;
    /// Starts loading the home scene.
    virtual Ref<SceneBase> CraeteScene() = 0;
};

/// Takes a selected player from the login to the home scene, and activates it as that finishes loading.
class GameMainLogic final : public FeaturePlugin {
public:
    Task<> Create() override;
};

} // namespace game
