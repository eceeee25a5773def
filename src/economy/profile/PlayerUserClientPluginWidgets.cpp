/*
 * Builds the profile widgets that other features place in their own windows: name plates, icons,
 * menus, experience bars and models. Plates, icons and bars take their template path from the
 * display row of a style, while the menu and the model use fixed paths. The overloads for plates
 * and icons convert their arguments to a PlayerUserInfo and end in one function that creates and
 * fills the widget. Apart from the model, which loads asynchronously, the result is there on
 * return; callers have to expect null.
 */
#include "economy/profile/Tables.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/profile/widgets/PlayerIcon.h"
#include "economy/profile/widgets/PlayerModel.h"
#include "economy/profile/widgets/PlayerUserMenu.h"
#include "economy/profile/widgets/PlayerUserUI.h"
#include "engine/canvas/Canvas.h"
#include "framework/log/MyLog.h"
#include "shell/player/Player.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/core/Instances.h"

namespace game::profile {
namespace {

Ref<playerUserDisplay_ITEM> TemplatesOf(PlayerUIStyle style) {
    return playerUserDisplay_Table::singleton()->GetDisplayItem(style);
}

// Tells two failures apart in the log: no node could be made from the path, or the node was made
// but doesn't carry the wanted widget. The result is null in both cases.
template <class Widget>
Ref<Widget> CreateOrLog(const std::string& path, const Ref<Node>& parent, const char* noTemplate,
                        const char* noWidget) {
    const Ref<Node> made = CreateInstance(path, parent);
    const Ref<Widget> widget = made ? made->Get<Widget>() : nullptr;
    if (!widget)
        MyLog::LogError(made ? noWidget : noTemplate);
    return widget;
}

/// Of the template that a column of the style's row names.
template <class Widget>
Ref<Widget> CreateInStyle(PlayerUIStyle style, std::string playerUserDisplay_ITEM::* column, const Ref<Node>& parent) {
    const Ref<playerUserDisplay_ITEM> row = TemplatesOf(style);
    if (!row)
        return nullptr;
    // The caller picks the column by a member pointer, so plates pass headResource and icons pass
    // iconResource through the same lookup.
    return CreateOrLog<Widget>((*row).*column, parent, "PlayerUserClientPlugin-CreatePlayerUserUI-Gameobject-player",
                               "PlayerUserClientPlugin-CreatePlayerUserUI-player上不存在PlayerUserUI");
}

} // namespace

// The other overloads end here. A plate is filled before it is handed out, so a caller never gets
// one without its info, flags and style.
Ref<IPlayerUserUI> PlayerUserClientPlugin::CreatePlayerUserUI(const Ref<Node>& parent, const Ref<PlayerUserInfo>& info,
                                                              PlayerUIStyle style, PlayerUserUIFlag flag) {
    const auto plate = CreateInStyle<PlayerUserUI>(style, &playerUserDisplay_ITEM::headResource, parent);
    if (plate)
        plate->InitInfo(info, flag, style);
    return plate;
}

Ref<IPlayerUserUI> PlayerUserClientPlugin::CreatePlayerUserUI(const Ref<Node>& parent, const Ref<PlayerInfo>& info,
                                                              PlayerUIStyle style, PlayerUserUIFlag flag) {
    // The wrapper is new on each call, so the plate doesn't share a PlayerUserInfo with another
    // widget.
    return CreatePlayerUserUI(parent, New<PlayerUserInfo>(info), style, flag);
}

Ref<IPlayerUserUI> PlayerUserClientPlugin::CreatePlayerUserUI(const Ref<Node>& parent, const Ref<PlayerInfo>& info,
                                                              PlayerUserUIFlag flag) {
    return CreatePlayerUserUI(parent, info, PlayerUIStyle::Common, flag);
}

Ref<IPlayerUserUI> PlayerUserClientPlugin::CreatePlayerUserUI(const Ref<Node>& parent, const std::string& photo,
                                                              const std::string& name, int level,
                                                              PlayerUserUIFlag flag) {
    // For callers that have no player record: only the photo, name and level are set, and the
    // other fields keep their defaults.
    const auto info = New<PlayerUserInfo>();
    info->photo = photo;
    info->playerInfo = New<PlayerInfo>();
    info->playerInfo->name = name;
    info->playerInfo->level = level;
    return CreatePlayerUserUI(parent, info, PlayerUIStyle::Common, flag);
}

Ref<IPlayerIcon> PlayerUserClientPlugin::CreatePlayerIcon(const Ref<Node>& parent, const Ref<PlayerUserInfo>& info,
                                                          PlayerUIStyle style) {
    const auto icon = CreateInStyle<PlayerIcon>(style, &playerUserDisplay_ITEM::iconResource, parent);
    if (icon)
        icon->InitIcon(info, style);
    return icon;
}

Ref<IPlayerIcon> PlayerUserClientPlugin::CreatePlayerIcon(const Ref<Node>& parent, const Ref<PlayerInfo>& info,
                                                          PlayerUIStyle style) {
    return CreatePlayerIcon(parent, New<PlayerUserInfo>(info), style);
}

Ref<PlayerUserMenu> PlayerUserClientPlugin::CreatePlayerUserMenu(const Ref<Canvas>& canvas,
                                                                 const Ref<IPlayerIcon>& icon,
                                                                 const Ref<PlayerUserInfo>& info, int menuId) {
    const auto menu = CreateOrLog<PlayerUserMenu>("UI/PlayerUser/PlayerUserMenu", canvas->node(),
                                                  "PlayerUserClientPlugin-CreatePlayerUserMenu-Gameobject-menu",
                                                  "PlayerUserClientPlugin-CreatePlayerUserMenu-上不存在PlayerUserMenu");
    // The menu hangs on the canvas node, not on the icon, which is only passed to init.
    if (menu) {
        menu->init(canvas, info, icon, menuId);
        menu->AddReturnInstance(false);
    }
    return menu;
}

Ref<IProgress> PlayerUserClientPlugin::CreatePlayerUserExp(const Ref<Node>& parent, PlayerUIStyle style) {
    const Ref<playerUserDisplay_ITEM> row = TemplatesOf(style);
    const Ref<IProgress> bar = row ? UIItemWidgetCreator::CreateProgress(parent, row->progressResource) : nullptr;
    // Null means that the style has no row or that the bar couldn't be created. Past this point a
    // bar is returned whatever the level lookup gives.
    if (!bar)
        return nullptr;

    // The figures are those of the player on this client; there is no parameter to show another
    // player's.
    const Ref<PlayerInfo> me = GetPlayerLogic<IPlayerUserLogic>()->GetPlayerUserData();
    const Ref<player_lv_ITEM> level = player_lv_Table::Find(me->level);
    // A level without a row is logged and leaves the bar's progress unset. A needexp of 0 shows a
    // full bar, so that 0 is never passed as the total; with 30 experience and a needexp of 120,
    // the bar gets 30 of 120.
    if (!level)
        MyLog::LogError("PlayerUserClientPlugin-CreatePlayerUserExp:player_lv_ITEM-GetItemByID {0} is null", me->level);
    else if (level->needexp == 0)
        bar->SetProgress(1.0f);
    else
        bar->SetProgress(me->exp, level->needexp);
    return bar;
}

Task<Ref<ICardModel>> PlayerUserClientPlugin::CreatePlayerModelByName(Ref<Node> parent, Ref<ResourceSet> resource,
                                                                      std::string modelName,
                                                                      OnModelLoadEnd onModelLoadEnd) {
    // An empty name ends here with an error line, before any load starts and without calling
    // onModelLoadEnd.
    if (modelName.empty()) {
        MyLog::LogError("PlayerUserClientPlugin-CreatePlayerModel-modelName cannot be null");
        return {};
    }
    return UIItemWidgetCreator::CreateCardModelByName(parent, resource, modelName, "UI/PlayerUser/PlayerModel",
                                                      onModelLoadEnd);
}

// The parameters are taken by value because this is a coroutine: references could dangle once it
// is suspended at the load.
Task<Ref<ICardModel>> PlayerUserClientPlugin::CreatePlayerModel(Ref<Node> parent, Ref<ResourceSet> resource,
                                                                Ref<PlayerInfo> info, OnModelLoadEnd onModelLoadEnd) {
    // No info means the player's own model.
    if (!info)
        info = GetPlayerLogic<IPlayerUserLogic>()->GetPlayerUserData();
    const Ref<model_ITEM> row = TableMgr::singleton()->_Model->GetItemByID(info->display_id);
    if (!row) {
        MyLog::LogError("missing element in Model id = {0}", info->display_id);
        co_return nullptr;
    }

    // The callback isn't passed on to the load. It is raised at the end instead, when the model
    // has its id and, for the own player, follows it; if the row or the model is missing, it isn't
    // raised at all.
    const Ref<ICardModel> model = co_await CreatePlayerModelByName(parent, resource, row->paintingName);
    if (!model)
        co_return nullptr;
    model->SetModelId(row->id);
    // The load spans frames, over which the player may have left for the login.
    if (const Ref<IPlayerUserLogic> logic = FindPlayerLogic<IPlayerUserLogic>(); logic && logic->IsPlayerMe(info->guid))
        Cast<PlayerModel>(model)->FollowOwnPlayer();
    Invoke(onModelLoadEnd, model);
    co_return model;
}

} // namespace game::profile
