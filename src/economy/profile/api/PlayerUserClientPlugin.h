#pragma once

// Every screen that shows a player makes its widgets here:
//
//     plate = PlayerUserClientPlugin::CreatePlayerUserUI(headRoot, info, PlayerUIStyle::Common, PlayerUserUIFlag_All);
//     plate->SetIconScaleWithParent();
//
// A widget lives as long as its parent. A failure is logged and gives null. With the sample templates, the parent of a
// name plate is the square of its head (88x88 unless the head is resized), and the texts take up to 240 more to the
// right of it. A head is centred on its parent, an experience bar fills it, and a model is 400x600.

#include "economy/profile/api/PlayerUserInfo.h"
#include "economy/profile/api/PlayerUserPublicPlugin.h"
#include "economy/profile/api/PlayerWidgets.h"
#include "framework/Singleton.h"
#include "ui/widgets/UIItemWidgetCreator.h"
#include "ui/widgets/progress/IProgress.h"

namespace game {
class Canvas;
}

namespace game::profile {

class PlayerUserMenu;

class PlayerUserClientPlugin final : public Singleton<PlayerUserClientPlugin, PlayerUserPublicPlugin> {
public:
    static constexpr std::string_view repeatError = "Game.PlayerUser.PlayerUserClientPlugin repeat s_singleton error!";

    static void DeclareClasses();

    // Name plates. Callbacks are set on the result.
    static Ref<IPlayerUserUI> CreatePlayerUserUI(const Ref<Node>& parent, const Ref<PlayerUserInfo>& info,
                                                 PlayerUIStyle style, PlayerUserUIFlag flag);
    static Ref<IPlayerUserUI> CreatePlayerUserUI(const Ref<Node>& parent, const Ref<PlayerInfo>& info,
                                                 PlayerUIStyle style, PlayerUserUIFlag flag);
    static Ref<IPlayerUserUI> CreatePlayerUserUI(const Ref<Node>& parent, const Ref<PlayerInfo>& info,
                                                 PlayerUserUIFlag flag);
    /// For a speaker that is no player.
    static Ref<IPlayerUserUI> CreatePlayerUserUI(const Ref<Node>& parent, const std::string& photo,
                                                 const std::string& name, int level, PlayerUserUIFlag flag);

    // Heads
    static Ref<IPlayerIcon> CreatePlayerIcon(const Ref<Node>& parent, const Ref<PlayerUserInfo>& info,
                                             PlayerUIStyle style);
    static Ref<IPlayerIcon> CreatePlayerIcon(const Ref<Node>& parent, const Ref<PlayerInfo>& info,
                                             PlayerUIStyle style = PlayerUIStyle::Common);
    /// For the head itself.
    static Ref<PlayerUserMenu> CreatePlayerUserMenu(const Ref<Canvas>& canvas, const Ref<IPlayerIcon>& icon,
                                                    const Ref<PlayerUserInfo>& info, int menuId);

    /// The own player's experience bar, which follows every gain.
    static Ref<IProgress> CreatePlayerUserExp(const Ref<Node>& parent, PlayerUIStyle style);

    /// The display model of `info`, or without one of the own player. The own player's follows that player's choice of
    /// model and of mood.
    static Task<Ref<ICardModel>> CreatePlayerModel(Ref<Node> parent, Ref<ResourceSet> resource,
                                                   Ref<PlayerInfo> info = {}, OnModelLoadEnd onModelLoadEnd = {});
    /// One that belongs to nobody.
    static Task<Ref<ICardModel>> CreatePlayerModelByName(Ref<Node> parent, Ref<ResourceSet> resource,
                                                         std::string modelName, OnModelLoadEnd onModelLoadEnd = {});

    /// Null without a table of names.
    static NullableString GetRandomName();

    Task<> ReadyResources() override;
    Task<> Create() override;
    Task<> Start() override;
};

} // namespace game::profile
