/*
 * Shows one server as a list entry and passes on the pick. Init has to come first, since it stores
 * the server and the account's character there, which the other methods and the sorting in
 * ServerUI rely on. InitFlag then runs each time a tab is shown, because the corner flag depends
 * on the tab. A click raises the server's id through LoginPlugin and closes the list. ShowServer
 * is shared with the login window.
 */
#include "shell/login/windows/ServerInfoUI.h"

#include "engine/assets/Texture.h"
#include "shell/login/LoginPlugin.h"
#include "shell/login/windows/ServerUI.h"
#include "shell/login/windows/ServerZone.h"

namespace game {
namespace {

// Number of the client text into which the server's app_id is put.
constexpr int ServerNumber = 110042;

// The values are indexes into sprite_title, so their order has to match that list.
enum Title { NewTitle, LastLoginTitle, RecommendedTitle };

// The server entered last keeps its flag in every tab. Otherwise the tab decides: a server both
// new and recommended shows NewTitle under Common and RecommendedTitle under Recommand.
std::optional<Title> TitleOf(const LoginServerInfo& server, ServerInfoFlag tab) {
    if (server.app_id == LoginPlugin::singleton()->loginData->lastLoginServerId)
        return LastLoginTitle;
    if (tab == ServerInfoFlag::Common && server.isNew)
        return NewTitle;
    if (tab == ServerInfoFlag::Recommand && server.isRecommend)
        return RecommendedTitle;
    return std::nullopt;
}

} // namespace

void ShowServer(const LoginServerInfo& server, const Ref<Label>& zone, const Ref<Label>& name, const Ref<Image>& icon,
                const List<Ref<Sprite>>& stateIcons) {
    SetText(zone, ClientText(ServerNumber, server.app_id));
    SetText(name, server.sName);
    // The state's number is the index of its icon, so the icons must follow the order of
    // GameServerStateEnum.
    if (const int state = static_cast<int>(server.state); stateIcons.HasIndex(state))
        icon->SetSprite(stateIcons[state]);
}

void ServerInfoUI::Describe(Class<ServerInfoUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ServerInfoUI::text_serverZone>();
    c.Field<&ServerInfoUI::text_serverName>();
    c.Field<&ServerInfoUI::img_title>();
    c.Field<&ServerInfoUI::sprite_title>();
    c.Field<&ServerInfoUI::img_state>();
    c.Field<&ServerInfoUI::sprite_state>();
    c.Field<&ServerInfoUI::transformIcon>();
    c.Field<&ServerInfoUI::obj_player>();
    c.Method<&ServerInfoUI::OnSelectServerClick>();
}

void ServerInfoUI::Init(const Ref<LoginServerInfo>& loginServer) {
    const Ref<LoginPlugin> login = LoginPlugin::singleton();
    serverData = loginServer;
    playerInfo = login->GetPlayerInfo(serverData->app_id);
    ShowServer(*serverData, text_serverZone, text_serverName, img_state, sprite_state);
    SetActive(obj_player, !playerInfo.IsNull());
    // The portrait is left to the event's listeners, which get the node meant for it; without a
    // character there is nothing to draw.
    if (playerInfo)
        login->onCreatePlayerHead.Raise(transformIcon, playerInfo);
}

void ServerInfoUI::InitFlag(ServerInfoFlag flag) {
    const std::optional<Title> title = TitleOf(*serverData, flag);
    SetActive(img_title, title.has_value());
    // The index is not tested here, so sprite_title needs an entry for each Title.
    if (title)
        img_title->SetSprite(sprite_title[*title]);
}

void ServerInfoUI::SetParent(const ServerZone& zone) {
    node()->SetParent(zone.rt_serverRoot);
    // Scale and position are relative to the parent, so they are set after it has changed.
    node()->SetLocalScale(Vector3::One);
    node()->SetLocalPosition({});
}

bool ServerInfoUI::CanAddPlayerInfo(int appId) {
    return std::ranges::any_of(LoginPlugin::singleton()->loginData->playerInfo,
                               [&](const Ref<PlayerInfo>& player) { return player->netID().app_id == appId; });
}

void ServerInfoUI::OnSelectServerClick() {
    LoginPlugin::singleton()->RefreshEvent.Raise(serverData->app_id);
    UIMgr::singleton()->Close(ServerUI::UIName);
}

} // namespace game
