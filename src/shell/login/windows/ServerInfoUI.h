#pragma once

#include "records/login/Account.h"
#include "ui/core/UIItemWidget.h"

namespace game {

class ServerZone;

/// The tab that shows an entry.
enum class ServerInfoFlag { Recommand, LastLogin, Common };

/// One entry of the list of servers.
class ServerInfoUI final : public UIItemWidget {
public:
    static void Describe(Class<ServerInfoUI>& c);

    void Init(const Ref<LoginServerInfo>& loginServer);
    /// Chooses the flag in its corner.
    void InitFlag(ServerInfoFlag flag);
    void Show(bool bshow) { node()->SetActive(bshow); }
    void SetParent(const ServerZone& zone);

    const Ref<LoginServerInfo>& ServerData() const { return serverData; }
    /// The account's character there, or null.
    const Ref<PlayerInfo>& Player() const { return playerInfo; }
    static bool CanAddPlayerInfo(int appId);

private:
    void OnSelectServerClick();

    Ref<Label> text_serverZone;
    Ref<Label> text_serverName;
    Ref<Image> img_title;
    List<Ref<Sprite>> sprite_title; // new, entered last, recommended
    Ref<Image> img_state;
    List<Ref<Sprite>> sprite_state; // by GameServerStateEnum
    Ref<Node> transformIcon;
    Ref<Node> obj_player;

    Ref<LoginServerInfo> serverData;
    Ref<PlayerInfo> playerInfo;
};

/// A server's number, name and state. The icon stays as it is for a state that has none.
void ShowServer(const LoginServerInfo& server, const Ref<Label>& zone, const Ref<Label>& name, const Ref<Image>& icon,
                const List<Ref<Sprite>>& stateIcons);

} // namespace game
