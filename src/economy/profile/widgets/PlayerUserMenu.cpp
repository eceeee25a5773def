/*
 * Builds the pop-up for one player and places it beside that player's head icon. The order
 * matters: init stores the player, the icon and the allowed actions, GenerateMenuActions makes the
 * buttons from them at the start, and Place runs once the pop-up has a size. Place puts it on the
 * icon, moves it to the side with room and then back inside the canvas.
 */
#include "economy/profile/widgets/PlayerUserMenu.h"

#include "economy/profile/Tables.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/profile/api/PlayerUserMenuAction.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/Camera.h"
#include "framework/log/MyLog.h"
#include "shell/player/Player.h"
#include "ui/widgets/layout/RectBinds.h"

namespace game::profile {
namespace {

// Where the pop-up waits until Place knows its size, so that it is not seen in a wrong spot first.
constexpr Vector3 OutOfSight{1000, 1000, 0};

/// How far a span has to move to lie between `min` and `max`.
float ShiftInto(float centre, float length, float min, float max) {
    // With a range of 0 to 100, a span of length 40 centred at 90 ends at 110 and gets -10;
    // centred at 5 it starts at -15 and gets 15. A span inside the range gets 0.
    return std::max(0.0f, min - (centre - length / 2)) - std::max(0.0f, centre + length / 2 - max);
}

} // namespace

void PlayerUserMenu::Describe(Class<PlayerUserMenu>& c) {
    c.Base<UIItemWidget>();
    c.Field<&PlayerUserMenu::userinfoRoot>();
    c.Field<&PlayerUserMenu::userName>();
    c.Field<&PlayerUserMenu::userUid>();
    c.Field<&PlayerUserMenu::objPop>();
    c.Field<&PlayerUserMenu::actionRoot>();
    c.Field<&PlayerUserMenu::rectBind>();
    c.Method<&PlayerUserMenu::OnClose>();
}

void PlayerUserMenu::init(const Ref<Canvas>& canvas, const Ref<PlayerUserInfo>& player, const Ref<IPlayerIcon>& icon,
                          int menuId) {
    const Ref<IPlayerUserUI> userinfo =
        PlayerUserClientPlugin::CreatePlayerUserUI(userinfoRoot, player, PlayerUIStyle::Common, PlayerUserUIFlag_All);
    userinfo->SetIconWH(userinfoRoot->size());
    userinfo->SetNameText(userName);
    userinfo->SetUIDText(userUid);
    // Takes away the icon's own click, which would open another menu from within this one.
    userinfo->SetIconClick(nullptr);

    curPlayer = player;
    canvasNode = canvas->node();
    iconNode = icon->GetIconRect();
    limitRect = canvas->node()->rect();
    MyLog::Log("Screen.width ={0},Screen.height={1},xMax={2},yMax={3},xMin={4},yMin={5}", limitRect.size().x,
               limitRect.size().y, limitRect.max().x, limitRect.max().y, limitRect.min().x, limitRect.min().y);
    menuAvailable = playerUserMenu_Table::GetAvailableFunc(menuId);
    objPop->SetPosition(OutOfSight);
}

void PlayerUserMenu::ResetBind(const Ref<Canvas>& canvas) {
    if (canvas)
        rectBind->SetBindRect(canvas->node());
}

void PlayerUserMenu::OnClose() {
    // Raised before the node is destroyed, so listeners still find the menu in place.
    OnCloseEvent.Raise();
    node()->Destroy();
}

void PlayerUserMenu::GenerateMenuActions() {
    if (!menuAvailable)
        return MyLog::LogDebug("No available menu ");
    // An entry needs its id in the allowed list. Its condition, if it has one, is asked about this
    // player; an entry without one is shown.
    for (const Ref<PlayerUserMenuAction>& entry : GetPlayerLogic<IPlayerUserLogic>()->GetMenuActions())
        if (menuAvailable->Contains(entry->ActionID()) &&
            (!entry->condition || entry->condition(curPlayer->playerInfo)))
            AddButton(entry);
    StartRoutine(Place());
}

void PlayerUserMenu::AddButton(const Ref<PlayerUserMenuAction>& entry) {
    const Ref<Button> button = AddWidget<Button>("UI/PlayerUser/menu/" + entry->btnUsed(), actionRoot);
    SetText(button->node()->GetBelow<Label>(), entry->ActionText());
    button->onClick.Add(this, [this, entry] {
        OnClose();
        Invoke(entry->action, curPlayer->playerInfo);
    });
}

Routine PlayerUserMenu::Place() {
    // The layout has to run before the pop-up can be measured. A width of 0 means that it has not,
    // so the loop gives it further frames.
    co_await EndOfFrame();
    while (objPop->size().x == 0)
        co_await NextFrame();

    const Ref<Node> icon = iconNode;
    if (!icon) {
        // Its list has been filled anew meanwhile.
        OnClose();
        co_return;
    }
    // Read only after the wait, which is why the icon can still set LimitRect once the menu has
    // been created.
    const Ref<Node> plane = LimitRect ? LimitRect : canvasNode;
    if (const auto point = ScreenToWorld(*plane, ScreenPointOf(*icon), CanvasCameraOf(*node())))
        objPop->SetPosition(*point);
    CheckRectLR(*icon);
    TryLimitRectagleInScreen();
}

// Expects the pop-up centred on the icon. With a right limit of 500, an icon 100 wide at 300 and a
// pop-up 120 wide, 300 + 50 + 120 = 470 fits, so it moves right by 110 and the two edges touch.
// With the icon at 400 the sum is 570, and it moves left by 110.
void PlayerUserMenu::CheckRectLR(const Node& icon) {
    const float width = objPop->size().x;
    const bool fitsRight = limitRect.max().x > CanvasPointOf(icon).x + icon.size().x / 2 + width;
    const float distance = (width + icon.size().x) / 2;
    objPop->SetLocalPosition(objPop->localPosition() + Vector3::Right * (fitsRight ? distance : -distance));
}

// Comes last, as the step to the side can cross an edge. ShiftInto takes the position for the
// centre, which holds only for a pivot of 0.5, so an axis with another pivot is not corrected.
void PlayerUserMenu::TryLimitRectagleInScreen() {
    const Vector2 centre = CanvasPointOf(*objPop);
    Vector2 shift;
    if (objPop->pivot().x == 0.5f)
        shift.x = ShiftInto(centre.x, objPop->size().x, limitRect.min().x, limitRect.max().x);
    if (objPop->pivot().y == 0.5f)
        shift.y = ShiftInto(centre.y, objPop->size().y, limitRect.min().y, limitRect.max().y);
    objPop->SetAnchoredPosition(objPop->anchoredPosition() + shift);
}

Vector2 PlayerUserMenu::ScreenPointOf(const Node& other) const {
    return WorldToScreen(other.position(), CanvasCameraOf(*node()));
}

// Goes through the screen, so that nodes below different parents can be compared with limitRect in
// the canvas's units. A point that cannot be mapped counts as zero.
Vector2 PlayerUserMenu::CanvasPointOf(const Node& other) const {
    return ScreenToLocal(*canvasNode.Lock(), ScreenPointOf(other), CanvasCameraOf(*node())).value_or(Vector2());
}

} // namespace game::profile
