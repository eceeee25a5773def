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

class ArenaPreviewLogic;

/// One opponent on the stage of the main window: place, name, battle value and model. A tap starts a challenge
/// through the pre-battle window.
class ArenaChallengePlayerItem final : public UIItemWidget {
public:
    static void Describe(Class<ArenaChallengePlayerItem>& c);

    void ShowOrReShowPlayerMsg(const ArenaPlayerData& player);
    /// A later load replaces an earlier one.
    Task<> CreateModel(int model_id, float ModelScale);
    Task<> ChallenegePlayer();
    void RemoveModel();

    /// Where the model stands; the main window sets it to a stand point.
    Ref<Node> ModelRoot;
    ArenaPlayerData PlayerMsg;
    Ref<ArenaPreviewLogic> logic;

private:
    void OnCreate() override;
    void DestroyImp() override;
    void ChallengeReturn();
    void OpenPreview(const List<Ref<hero::HeroBattleDataExt>>& enemies, int place, Guid guid);

    Ref<Label> Ranking;
    Ref<Label> Name;
    Ref<Label> battleValue;
    Ref<stage::RoleSimple> model;
    int loads = 0;
};

} // namespace game::arena
