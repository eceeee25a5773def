#pragma once

#include "economy/profile/api/IPlayerUserLogic.h"
#include "shell/player/Player.h"
#include "ui/windows/View.h"

namespace game::profile {

/// What a head and a name plate share. `Interface` is an IGrid.
template <class Interface>
class PlayerGrid : public UIItemWidget, public Interface {
public:
    void SetPos(Vector2 pos) override { node()->SetLocalPosition({pos, 0}); }
    void SetWH(Vector2 wh) override { node()->SetSize(wh); }
    void SetScale(Vector2 scale) override { node()->SetLocalScale({scale, node()->localScale().z}); }

protected:
    /// Null unless the widget shows the own player and lies below a view. Before the login there is no own player:
    /// the server list shows the heads of the account's characters.
    Ref<IPlayerUserLogic> LogicToFollow(const PlayerInfo& shown) {
        const Ref<IPlayerUserLogic> logic = FindPlayerLogic<IPlayerUserLogic>();
        return logic && logic->IsPlayerMe(shown.guid) && node()->template GetAbove<View>() ? logic : nullptr;
    }
};

} // namespace game::profile
