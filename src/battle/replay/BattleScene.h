#pragma once

// The scene of a replayed battle. Its template holds the field; once it has loaded, it opens the HUD and hands the
// entry point's record to the field, which starts the replay.

#include "ui/scenes/SceneBase.h"
#include "ui/scenes/SceneMgr.h"

namespace game::replay {

class BattleSceneBase : public SceneBase {
public:
    static constexpr const char* PathStageRoot = "Prefabs/Battles/BattleRoot";

    void CollectResource(const Ref<ResourceCacheSet>& catchSet) override;

protected:
    Task<> LoadSceneEndImp() override;
};

class BattleScene final : public BattleSceneBase {
public:
    int enterSceneTime = 0; // not read
};

/// Whether the scene shown now is the battle scene, by its name.
bool BattleSceneShown();
/// Asks the scene manager for the battle scene, made from its template, in place of the one shown.
void RequestBattleScene();

struct BattleSceneCreater final : Object, ICreater {
    std::string typeName() const override { return SceneMgr::BattleSceneName; }
    /// Whatever the description says.
    Ref<SceneBase> Create(const Ref<SceneDesc>& desc) override;
};

} // namespace game::replay
