#pragma once

#include "economy/profile/api/PlayerWidgets.h"
#include "ui/widgets/cards/CardModel.h"

namespace game::profile {

/// The figure that a player chose to be shown as.
class PlayerModel final : public CardModel, public IPlayerModel {
public:
    static void Describe(Class<PlayerModel>& c);

    /// From now on it shows the own player's choice of model, in the mood that is kept for that model.
    void FollowOwnPlayer();
    void SetModelAction(LihuiAnim_Enum action) override;

private:
    void SetModelObj(const Ref<Node>& o) override;

    Task<> ChangeDisplay(int resId);
    void PlayKeptMood();

    bool isOwn = false;
};

} // namespace game::profile
