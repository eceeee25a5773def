/*
 * Fills the player's own profile view from data that its window gathers beforehand. PrepareData
 * leaves the player and the figures on the window; CreateImp reads both from there, falls back to
 * the logged-in player when no player was passed, and skips the figures when there are none. The
 * channel's account services are looked up once while the view is built and kept in members, so
 * the visibility of their buttons and the click handlers rest on the same references. The
 * remaining handlers open other windows by name or close this one.
 */
#include "social/game_wrapper/ui/profile/PlayerPersonalUI.h"

#include "economy/money/api/ITopMoneyTitle.h"
#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/profile/api/Windows.h"
#include "heroes/hero/api/HeroEnum.h"
#include "heroes/hero_widgets/api/HeroSoundMgr.h"
#include "shell/platform/PlatformMgrClient.h"
#include "shell/platform/sdk/Capabilities.h"
#include "shell/player/Player.h"
#include "social/game_wrapper/api/IGameWrapperClientLogic.h"
#include "social/game_wrapper/api/Windows.h"
#include "social/game_wrapper/ui/profile/PlayerDefaultInfo.h"
#include "social/game_wrapper/ui/profile/PlayerPropertyPair.h"
#include "social/gift_code/api/ICdKeyClientLogic.h"
#include "ui/widgets/cards/ICardModel.h"
#include "ui/windows/UIMgr.h"

namespace game::game_wrapper {
namespace {

using profile::PlayerPropertyEnum;

constexpr int ProfileTitle = 475;
/// The name plate with head, level, name, UID and guild.
constexpr auto PlateParts = profile::PlayerUserUIFlag_Icon | profile::PlayerUserUIFlag_Level |
                            profile::PlayerUserUIFlag_Name | profile::PlayerUserUIFlag_UID |
                            profile::PlayerUserUIFlag_UNION;
constexpr int NoModel = 0;

// Ranks count from 1, so zero and negative values mean unranked: 0 gives "---" and 3 gives "3".
std::string RankText(int rank) {
    return rank < 1 ? "---" : game::ToString(rank);
}

} // namespace

// Nothing is awaited here: the figures come straight from the player's logic, and the finished
// task is returned at once. Without window data of the expected type `o` stays null, which
// CreateImp handles.
Task<> PlayerPersonalWindow::PrepareData() {
    if (const auto data = As<PlayerPersonalWindowData>(windowData))
        o = data->info;
    ret = GetPlayerLogic<IGameWrapperClientLogic>()->GetPlayerUserData();
    return {};
}

void PlayerPersonalUI::Describe(Class<PlayerPersonalUI>& c) {
    c.Base<View>();
    c.Field<&PlayerPersonalUI::transIconRoot>();
    c.Field<&PlayerPersonalUI::defaultInfo>();
    c.Field<&PlayerPersonalUI::modelRoot>();
    c.Field<&PlayerPersonalUI::transDataRoot>();
    c.Field<&PlayerPersonalUI::txtCreateTime>();
    c.Field<&PlayerPersonalUI::txtUID>();
    c.Field<&PlayerPersonalUI::btnSwitchAccounObj>();
    c.Field<&PlayerPersonalUI::switchTxt>();
    c.Field<&PlayerPersonalUI::personCenterObj>();
    c.Field<&PlayerPersonalUI::customServerObj>();
    c.Field<&PlayerPersonalUI::cdkObj>();
    c.Method<&PlayerPersonalUI::OpenHeadSetting>();
    c.Method<&PlayerPersonalUI::OnChangeModel>();
    c.Method<&PlayerPersonalUI::OnOpenGameSetting>();
    c.Method<&PlayerPersonalUI::OnClickCdk>();
    c.Method<&PlayerPersonalUI::OnSwitchAccount>();
    c.Method<&PlayerPersonalUI::OpenSwitchAccount>();
    c.Method<&PlayerPersonalUI::OpenCustomServer>();
    c.Method<&PlayerPersonalUI::OnClickShare>();
    c.Method<&PlayerPersonalUI::OnClickClose>();
}

void PlayerPersonalUI::CreateImp() {
    const auto window = As<PlayerPersonalWindow>(this->window());
    Ref<PlayerInfo> info = window ? window->o : nullptr;
    // Opened without a player, or under a window of another type, the view shows the logged-in
    // player.
    if (!info)
        info = Player::Me()->baseInfo();

    // The guild is filled in on the plate's data before the plate is created, since PlateParts
    // asks for the guild part as well.
    const auto plate = New<profile::PlayerUserInfo>(info);
    plate->unionInfo = GetPlayerLogic<IGameWrapperClientLogic>()->GetPlayerUnionInfo();
    userinfo = profile::PlayerUserClientPlugin::CreatePlayerUserUI(transIconRoot, plate,
                                                                   profile::PlayerUIStyle::Personal, PlateParts);
    if (userinfo) {
        userinfo->SetIconScaleWithParent();
        userinfo->SetUIDText(txtUID);
    }
    SetText(txtCreateTime, info->createTime.ToString("yyyy-MM-dd"));

    // Null figures leave the list without rows, while the plate, the date and the buttons are
    // still set up.
    if (window && window->ret)
        ShowFigures(*window->ret);
    // A display_id of 0 means that no model is chosen, and modelRoot then stays empty.
    if (info->display_id != NoModel)
        profile::PlayerUserClientPlugin::CreatePlayerModel(
            modelRoot, resources(), nullptr, [](const Ref<ICardModel>& model) {
                model->SetAdjustTransformType(AdjustType::HeadGrowUpImage);
                // The hero is taken from the model that was tapped, not captured when the view is
                // built, so the greeting belongs to the model on show. The sound manager is
                // fetched at each tap and may be null, in which case the tap is silent.
                model->SetClickCallback([](const Ref<ICardModel>& tapped) {
                    if (const Ref<hero_widgets::HeroSoundMgr> voices = hero_widgets::HeroSoundMgr::Get())
                        voices->PlayHeroSound(tapped->ModelId(), hero::HeroSoundType::Greet);
                });
            });
    money::AddTitleBar(*this, ClientText(ProfileTitle), Bind<&PlayerPersonalUI::OnClickClose>(this));
    ShowChannelButtons();
    // The state is read once, while the view is built. A push that arrives later changes the
    // stored flag but not this button, until the view is built again.
    SetActive(cdkObj, GetPlayerLogic<gift_code::ICdKeyClientLogic>()->GetCdkState());
}

// Adds eight rows in a fixed order, each call creating a new one, so a second call on the same
// view would double the list. The ratios come in two scales: those of heroes and keepsakes are
// already percentages and go through Percent, while that of missions is a fraction and goes
// through Ratio. A heroCollectRatio of 40 and a missionCollectRatio of 0.4 both read "40%".
void PlayerPersonalUI::ShowFigures(const PlayerUserData& data) {
    defaultInfo->AddPairToTransform(PlayerPropertyEnum::HeroCount, transDataRoot, game::ToString(data.heroCount));
    defaultInfo->AddPairToTransform(PlayerPropertyEnum::HeroCollectRatio, transDataRoot,
                                    PlayerPropertyPair::Percent(data.heroCollectRatio));
    defaultInfo->AddPairToTransform(PlayerPropertyEnum::AchivementCount, transDataRoot,
                                    game::ToString(data.missionCount));
    defaultInfo->AddPairToTransform(PlayerPropertyEnum::AchivementCollectRatio, transDataRoot,
                                    PlayerPropertyPair::Ratio(data.missionCollectRatio));
    defaultInfo->AddPairToTransform(PlayerPropertyEnum::TokenCount, transDataRoot, game::ToString(data.keepSakeCount));
    defaultInfo->AddPairToTransform(PlayerPropertyEnum::TokenCollectRatio, transDataRoot,
                                    PlayerPropertyPair::Percent(data.keepSakeCollectRatio));
    defaultInfo->AddPairToTransform(PlayerPropertyEnum::HumanPopular, transDataRoot, game::ToString(data.popular));
    defaultInfo->AddPairToTransform(PlayerPropertyEnum::ArenaRank, transDataRoot, RankText(data.arenaRank));
}

// A service that the channel does not offer is null, and its button is hidden. The button's
// caption comes from the account service itself, so it can be set only when that service exists.
void PlayerPersonalUI::ShowChannelButtons() {
    accSeting = FindSdk<IAccountSeting>();
    accCenter = FindSdk<IAccountCenter>();
    customerService = FindSdk<ICustomerService>();
    SetActive(btnSwitchAccounObj, accSeting != nullptr);
    SetActive(personCenterObj, accCenter != nullptr);
    SetActive(customServerObj, customerService != nullptr);
    if (accSeting)
        SetText(switchTxt, accSeting->GetButtonText());
}

void PlayerPersonalUI::OpenHeadSetting() {
    UIMgr::singleton()->OpenAsync(profile::HeadSettingUIName);
}

void PlayerPersonalUI::OnChangeModel() {
    UIMgr::singleton()->OpenAsync(PlayerChangeModelUIName);
}

void PlayerPersonalUI::OnOpenGameSetting() {
    UIMgr::singleton()->OpenAsync(GameSettingUIName);
}

void PlayerPersonalUI::OnClickCdk() {
    UIMgr::singleton()->OpenAsync(gift_code::CdKeyUIName);
}

// Opens the service behind btnSwitchAccounObj. Despite the similar name, OpenSwitchAccount opens
// the other one, the account center behind personCenterObj.
void PlayerPersonalUI::OnSwitchAccount() {
    if (accSeting)
        accSeting->OpenAccountSeting();
}

void PlayerPersonalUI::OpenSwitchAccount() {
    if (accCenter)
        accCenter->OpenAccountCenter();
}

void PlayerPersonalUI::OpenCustomServer() {
    if (customerService)
        customerService->OpenCustomerService();
}

void PlayerPersonalUI::OnClickClose() {
    UIMgr::singleton()->Close(UIName);
}

} // namespace game::game_wrapper
