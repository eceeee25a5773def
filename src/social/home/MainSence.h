#pragma once

#include "ui/scenes/SceneBase.h"

namespace game::home {

/// The home scene, entered after the login and after every battle. Each arrival starts its music and opens the hub.
class MainSence final : public SceneBase {
public:
    static Ref<SceneDesc> DefultDesc();
    /// Starts loading it, as the current scene.
    static Ref<SceneBase> CraeteScene();

    void CollectResource(const Ref<ResourceCacheSet>& catchSet) override;

private:
    Task<> LoadSceneEndImp() override;
    static void Start();
};

class MainSceneCreater final : public Object, public ICreater {
public:
    std::string typeName() const override { return SceneMgr::MainSceneName; }
    Ref<SceneBase> Create(const Ref<SceneDesc>& /*desc*/) override { return New<MainSence>(); }
};

} // namespace game::home
