#pragma once

#include "economy/profile/api/PlayerUserInfo.h"
#include "economy/profile/api/PlayerWidgets.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class ARectBind;
class Canvas;
} // namespace game

namespace game::profile {

class PlayerUserMenuAction;

/// The pop-up beside another player's head: that player's card, and a button for each action that is registered,
/// allowed by the menu's row and willing. It is filled when it starts, and placed at the end of that frame.
class PlayerUserMenu final : public UIItemWidget {
public:
    static void Describe(Class<PlayerUserMenu>& c);

    void init(const Ref<Canvas>& canvas, const Ref<PlayerUserInfo>& player, const Ref<IPlayerIcon>& icon, int menuId);
    /// Makes the menu as large as that canvas.
    void ResetBind(const Ref<Canvas>& canvas);
    void OnClose();

    /// The node in whose plane it is placed, if not the canvas.
    Weak<Node> LimitRect;
    /// Not raised for the back key.
    Event<> OnCloseEvent{this};

private:
    void OnStart() override { GenerateMenuActions(); }

    void GenerateMenuActions();
    void AddButton(const Ref<PlayerUserMenuAction>& entry);
    Routine Place();
    void CheckRectLR(const Node& icon);
    void TryLimitRectagleInScreen();
    Vector2 ScreenPointOf(const Node& other) const;
    Vector2 CanvasPointOf(const Node& other) const;

    Ref<Node> userinfoRoot;
    Ref<Label> userName;
    Ref<Label> userUid;
    Ref<Node> objPop;
    Ref<Node> actionRoot;
    Ref<ARectBind> rectBind;

    std::optional<List<int>> menuAvailable;
    Ref<PlayerUserInfo> curPlayer;
    Weak<Node> canvasNode;
    Weak<Node> iconNode;
    Rect limitRect; // of the canvas, in its own units
};

} // namespace game::profile
