#pragma once

// The player's own profile: the name plate with its guild, the day the player began, the figures of collection and
// ranking, the display model, and the ways into portraits, settings, gift codes and the channel's account pages.

#include "ui/windows/View.h"
#include "ui/windows/Window.h"

namespace game {
class IAccountCenter;
class IAccountSeting;
class ICustomerService;
class PlayerInfo;
} // namespace game

namespace game::profile {
class IPlayerUserUI;
}

namespace game::game_wrapper {

class PlayerDefaultInfo;
class PlayerUserData;

/// Takes the figures when the window opens; they do not follow later changes.
class PlayerPersonalWindow final : public Window {
public:
    Ref<PlayerInfo> o;
    Ref<PlayerUserData> ret;

protected:
    Task<> PrepareData() override;
};

class PlayerPersonalUI final : public View {
public:
    static constexpr const char* UIName = "PlayerPersonalUI";

    static void Describe(Class<PlayerPersonalUI>& c);

private:
    void CreateImp() override;
    void ShowFigures(const PlayerUserData& data);
    void ShowChannelButtons();

    void OpenHeadSetting();
    void OnChangeModel();
    void OnOpenGameSetting();
    void OnClickCdk();
    void OnSwitchAccount();
    void OpenSwitchAccount();
    void OpenCustomServer();
    void OnClickShare() {}
    void OnClickClose();

    Ref<Node> transIconRoot;
    Ref<PlayerDefaultInfo> defaultInfo;
    Ref<Node> modelRoot;
    Ref<Node> transDataRoot;
    Ref<Label> txtCreateTime;
    /// The player's number, on a line of its own after its caption.
    Ref<Label> txtUID;
    Ref<Node> btnSwitchAccounObj;
    Ref<Label> switchTxt;
    Ref<Node> personCenterObj;
    Ref<Node> customServerObj;
    Ref<Node> cdkObj;

    Ref<profile::IPlayerUserUI> userinfo;
    Ref<IAccountSeting> accSeting;
    Ref<IAccountCenter> accCenter;
    Ref<ICustomerService> customerService;
};

} // namespace game::game_wrapper
