#pragma once

#include "base/Callback.h"

#include <string>

namespace game {
class PlayerInfo;
}

namespace game::profile {

struct playerUserMenuItem_ITEM;

/// An entry that a feature offers in the menu of another player's head:
///
///     const auto chat = New<PlayerUserMenuAction>();
///     chat->SetActionID(PrivateChat);
///     chat->action = Bind<&ChatLogic::TalkTo>(this);
///     GetPlayerLogic<IPlayerUserLogic>()->RegisterAction(chat);
class PlayerUserMenuAction final : public Object {
public:
    int ActionID() const { return acitonID; }
    /// A row of the menu item table, which gives the label and the button.
    void SetActionID(int id);

    // These throw without that row.
    std::string ActionText() const;
    std::string btnUsed() const;

    Action<const Ref<PlayerInfo>&> action;
    /// Whether the entry is offered for that player. Without one it always is.
    std::function<bool(const Ref<PlayerInfo>&)> condition;

private:
    int acitonID = 0;
    Ref<playerUserMenuItem_ITEM> actionTemplate;
};

} // namespace game::profile
