/*
 * Fills one cell of the portrait or frame list from a row id, and passes a tap to the
 * HeadSettingUI above it, which holds the selection that the cell reads back in SetData.
 */
#include "economy/profile/ui/HeadIconUI.h"

#include "economy/profile/Portraits.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/profile/ui/HeadSettingUI.h"
#include "shell/player/Player.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/red_points/RedPointParent.h"

namespace game::profile {

void HeadIconUI::Describe(Class<HeadIconUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&HeadIconUI::SelectObj>();
    c.Field<&HeadIconUI::UseObj>();
    c.Field<&HeadIconUI::icon>();
    c.Field<&HeadIconUI::redParent>();
    c.Method<&HeadIconUI::Click>();
}

void HeadIconUI::SetData(const Value& data, int) {
    t_ID = data.Get<int>();
    SetActive(SelectObj, node()->GetAbove<HeadSettingUI>()->IsSelected(t_ID));
    const Ref<Headportrait_ITEM> row = Headportrait_Table::Find(t_ID);
    if (!row)
        return;

    const Ref<IPlayerUserLogic> logic = GetPlayerLogic<IPlayerUserLogic>();
    redParent->SetPointType(row->isPortrait() ? PointType::HeadIcon_Select : PointType::HeadFrame_Select);
    redParent->SetID(t_ID);
    SetActive(UseObj, t_ID == WornHeadShow(*logic->GetPlayerUserData(), row->type));
    SetPicture(icon, row->iconPath());
    // An entry that can't be used is only greyed: Click doesn't ask CanUse, so its details can
    // still be looked at.
    UIEffectMgr::singleton()->ShowGray(icon, !logic->CanUse(*row));
}

void HeadIconUI::Click() {
    // The entry stops being new before UpdateIntroMsg binds the list again.
    GetPlayerLogic<IPlayerUserLogic>()->ClickHeadShow(t_ID);
    node()->GetAbove<HeadSettingUI>()->UpdateIntroMsg(t_ID);
}

} // namespace game::profile
