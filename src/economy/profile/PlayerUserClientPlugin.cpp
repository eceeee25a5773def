/*
 * Sets up the player profile on the client: widget classes, windows, tables, the player logic and
 * the conditions that depend on the player. Create registers the logic together with the condition
 * getters, two of which read their value from profile logic. Start hooks into the login, so the
 * heads of characters there are built by the same plate code as elsewhere.
 */
#include "economy/profile/api/PlayerUserClientPlugin.h"

#include "economy/profile/PlayerUserLogic.h"
#include "economy/profile/Tables.h"
#include "economy/profile/Values.h"
#include "economy/profile/api/Windows.h"
#include "economy/profile/ui/HeadIconUI.h"
#include "economy/profile/ui/HeadSettingUI.h"
#include "economy/profile/ui/PlayerLevelUp.h"
#include "economy/profile/ui/PlayerUserInfoUI.h"
#include "economy/profile/ui/UIChangeName.h"
#include "economy/profile/ui/UIRiskerDescription.h"
#include "economy/profile/widgets/PlayerExpBar.h"
#include "economy/profile/widgets/PlayerIcon.h"
#include "economy/profile/widgets/PlayerModel.h"
#include "economy/profile/widgets/PlayerUserMenu.h"
#include "economy/profile/widgets/PlayerUserUI.h"
#include "economy/profile/widgets/UIRiskerButton.h"
#include "records/profile/Conditions.h"
#include "shell/helpers/ids/PlayerUtils.h"
#include "shell/login/LoginPlugin.h"
#include "social/statistics/api/ConditionKind.h"

namespace game::profile {
namespace {

// Ties each condition kind to a getter that reads the value when it is called, so no copy has to
// be kept up to date here. The level comes straight from the player's base info, the online time
// and the login days from the profile logic.
void RegisterConditionKinds() {
    using statistics::RegisterKind;
    using enum statistics::eConditionType;
    RegisterKind<PlayerLevelActionData>(PlayerLevel).Live([](const auto&, Player& ply) {
        return ply.baseInfo()->level;
    });
    RegisterKind<PlayerOnlineTimeActionData>(OnlineSeconds)
        .Live<IPlayerUserPublicLogic>([](const auto&, const auto& logic) { return logic.GetOnlineTime(); });
    RegisterKind<PlayerContinueLoginActionData>(ContinuousLoginDayNum)
        .Live<IPlayerUserPublicLogic>([](const auto&, const auto& logic) { return logic.GetLoginDay(); });
}

// Asks for the icon and the level only, in the Login style. The plate is null when the style has
// no row or its template can't be used, and the scaling is then skipped.
void CreateLoginHead(const Ref<Node>& parent, const Ref<PlayerInfo>& character) {
    if (const Ref<IPlayerUserUI> plate = PlayerUserClientPlugin::CreatePlayerUserUI(
            parent, character, PlayerUIStyle::Login, PlayerUserUIFlag_Icon | PlayerUserUIFlag_Level))
        plate->SetIconScaleWithParent();
}

} // namespace

void PlayerUserClientPlugin::DeclareClasses() {
    RegisterClasses<PlayerIcon, PlayerUserUI, PlayerUserMenu, PlayerExpBar, PlayerExpItem, PlayerModel, UIRiskerButton,
                    HeadSettingUI, HeadIconUI, UIChangeName, PlayerUserInfoUI, PlayerLevelUp, UIRiskerDescription,
                    UIRiskerItem>();
}

Task<> PlayerUserClientPlugin::ReadyResources() {
    // The override hides the public plugin's loading, so it has to be run from here.
    co_await PlayerUserPublicPlugin::ReadyResources();

    RegUI(UIConfig(UIChangeNameName, "UI/PlayerUser/UIChangeName"));
    RegUI(UIConfig(HeadSettingUIName, "UI/PlayerUser/HeadSettingUI"));
    RegUI(UIConfig(PlayerUserInfoUIName, "UI/PlayerUser/PlayerUserInfoUI"));
    RegUI(UIConfig(PlayerLevelUpName, "UI/PlayerUser/PlayerLevelUp").MakeInvisible().MakeManulTop(1));
    RegUI(UIConfig(UIRiskerDescriptionName, "UI/Risker/UIRiskerDescription"));

    // CreatePlayerUserExp reads from this table how much experience a level needs.
    WillLoadPublic<player_lv_Table>("player_lv");
    WillLoadPublic<playerUserMenu_Table>("PlayerUserMenu");
    WillLoadPublic<playerUserMenuItem_Table>("PlayerUserMenuItem");
    // Holds the template paths per style; plates, icons and experience bars aren't created for a
    // style without a row.
    WillLoadPublic<playerUserDisplay_Table>("PlayerUserDisplay");
}

Task<> PlayerUserClientPlugin::Create() {
    RegTemplate<PlayerUserLogic>(PlayerUserLogicId);
    RegisterConditionKinds();
    return {};
}

Task<> PlayerUserClientPlugin::Start() {
    Values::Init();
    LoginPlugin::singleton()->onCreatePlayerHead.Add(this, &CreateLoginHead);
    return {};
}

NullableString PlayerUserClientPlugin::GetRandomName() {
    return PlayerUtils::GetRandomName(PlayerType::Player);
}

} // namespace game::profile
