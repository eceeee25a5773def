/*
 * Shows the own player's rank badge and opens the rank window on a click. The badge is built once
 * at start and again when OnRiskerChangeEvent reports a rank with another picture.
 */
#include "economy/profile/widgets/UIRiskerButton.h"

#include "economy/profile/Tables.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/profile/api/Windows.h"
#include "shell/player/Player.h"

namespace game::profile {

void UIRiskerButton::Describe(Class<UIRiskerButton>& c) {
    c.Base<UIItemWidget>();
    c.Field<&UIRiskerButton::root>();
    c.Method<&UIRiskerButton::OnClick>();
}

void UIRiskerButton::OnStart() {
    refreshRisk();
    GetPlayerLogic<IPlayerUserLogic>()->OnRiskerChangeEvent.Add<&UIRiskerButton::refreshRisk>(this);
}

void UIRiskerButton::refreshRisk() {
    const Ref<risker_ITEM> rank = GetPlayerLogic<IPlayerUserLogic>()->CheckRisk();
    SetActive(root, static_cast<bool>(rank));
    // Without a rank only `root` is hidden: the badge and `riskRes` stay, so the same rank coming
    // back shows the old badge without a rebuild.
    if (!rank || rank->picture.empty() || rank->picture == riskRes)
        return;
    SetActive(riskObj, false);
    DeleteInstance(riskObj);
    riskObj = AddGameInstance(rank->badgePath(), root);
    riskRes = rank->picture;
}

void UIRiskerButton::OnClick() {
    UIMgr::singleton()->OpenAsync(UIRiskerDescriptionName);
}

} // namespace game::profile
