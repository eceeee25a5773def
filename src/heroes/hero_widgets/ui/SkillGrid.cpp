/*
 * Shows one skill as an icon and answers a touch with its tip. SetData stores the skill and
 * ClickFunc reads it later, together with the canvas found in OnStart and the target from
 * SetLocateTarget. HasSkill decides in both places whether the skill can be shown.
 */
#include "heroes/hero_widgets/ui/SkillGrid.h"

#include "battle/rules/BattlePublic.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "battle/rules/tables/ISkillMsg.h"
#include "heroes/hero_widgets/api/Windows.h"
#include "heroes/hero_widgets/ui/HeroSkillGridTip.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/windows/OpenView.h"
#include "ui/windows/View.h"

namespace game::hero_widgets {

namespace {

constexpr int NoSkillNote = 2000;

} // namespace

void SkillGrid::Describe(Class<SkillGrid>& c) {
    c.Base<UIItemWidget>();
    c.Implements<ISkillGrid>();
    c.Implements<IGrid>();
    c.Implements<IPointerClickHandler>();
    c.Field<&SkillGrid::icon>();
    c.Field<&SkillGrid::lockObj>();
    c.Field<&SkillGrid::rect>();
    c.Field<&SkillGrid::bTipsVisible>();
    c.Method<&SkillGrid::ClickFunc>();
}

bool SkillGrid::HasSkill(int skillID) {
    const Ref<battle::FightSkillData> skills = battle::FightSkillData::singleton();
    return skills && skills->GetPoolSkill(skillID) && battle::BattlePublic::GetSkillMsgData(skillID);
}

// A grid with no View above it keeps an empty canvas, and the tip is then not moved to the target.
void SkillGrid::OnStart() {
    if (const Ref<View> view = node()->GetAbove<View>())
        canvas = view->RootCanvas();
}

void SkillGrid::SetData(const Ref<hero::ISkill>& data) {
    // Stored before the early return, so a null skill also turns off the touch. The icon itself is
    // left unchanged in that case.
    IData = data;
    if (!data || !icon)
        return;
    // An empty slot has the id 0, which names no skill and no icon.
    const bool known = HasSkill(data->I_templateID());
    if (known)
        UIResourceMgr::singleton()->LoadSkillImg(icon, Format("{0}", data->I_templateID()));
    icon->node()->SetActive(known);
}

void SkillGrid::SetLock(bool b) {
    SetActive(lockObj, b);
}

void SkillGrid::SetPos(Vector2 pos) {
    node()->SetAnchoredPosition(pos);
}

void SkillGrid::SetWH(Vector2 wh) {
    const Vector2 size = (rect ? rect : node())->size();
    // The size is divided by below, so a node not yet laid out keeps its scale.
    if (size.x <= 0 || size.y <= 0)
        return;
    const Vector3 scale = node()->localScale();
    node()->SetLocalScale({wh.x / size.x, wh.x / size.y, scale.z});
}

// Writes the same local scale as SetWH, so the later call of the two wins. The depth scale is
// kept.
void SkillGrid::SetScale(Vector2 scale) {
    node()->SetLocalScale({scale.x, scale.y, node()->localScale().z});
}

void SkillGrid::OnPointerClick(const PointerEvent&) {
    ClickFunc();
}

void SkillGrid::ClickFunc() {
    // With tips turned off, the floating note is held back as well.
    if (!bTipsVisible || !IData)
        return;
    if (!HasSkill(IData->I_templateID())) {
        MessageBoxMgr::singleton()->ShowFloatingTipsBox(node(), NoSkillNote);
        return;
    }
    // An open tip is reused: touching another grid refills it and moves it to that grid's target.
    if (const Ref<HeroSkillGridTip> tip = FindOrOpenView<HeroSkillGridTip>(HeroSkillGridTipName)) {
        tip->SetData(Ref<SkillGrid>(this), IData);
        tip->SetLocateTarget(canvas, locateLarget);
    }
}

} // namespace game::hero_widgets
