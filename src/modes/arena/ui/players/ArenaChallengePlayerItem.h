#pragma once

#include "records/arena/ArenaPlayerData.h"
#include "ui/core/UIItemWidget.h"

namespace game::hero {
class HeroBattleDataExt;
}

namespace game::stage {
class RoleSimple;
}

namespace game::arena {

class ArenaModelStage;
class ArenaPreviewLogic;

/// One opponent on the stage of the main window: place, name, battle value and model. A tap starts a challenge
/// through the pre-battle window.
class ArenaChallengePlayerItem final : public UIItemWidget {
public:
    static void Describe(Class<ArenaChallengePlayerItem>& c);

    void ShowOrReShowPlayerMsg(const ArenaPlayerData& player);
    /// A later load replaces an earlier one. The model stands on a stage of its own whose picture is on `ModelRoot`.
    Task<> CreateModel(int model_id, float ModelScale);
    Task<> ChallenegePlayer();
    void RemoveModel();
    /// The opponent's model, or null.
    const Ref<stage::RoleSimple>& Model() const { return model; }
    const Ref<ArenaModelStage>& ModelStage() const { return modelStage; }

    /// Where the model stands; the main window sets it to a stand point.
    Ref<Node> ModelRoot;
    ArenaPlayerData PlayerMsg;
    Ref<ArenaPreviewLogic> logic;

private:
    void OnCreate() override;
    void DestroyImp() override;
    void ChallengeReturn();
    /// Loads the model on the stage's turntable, when there is one.
    Task<> LoadModel();
    void OpenPreview(const List<Ref<hero::HeroBattleDataExt>>& enemies, int place, Guid guid);

    Ref<Label> Ranking;
    Ref<Label> Name;
    Ref<Label> battleValue;
    Ref<stage::RoleSimple> model;
    Ref<ArenaModelStage> modelStage;
    int modelID = 0;
    float modelScale = 1;
    int loads = 0;
};

} // namespace game::arena
