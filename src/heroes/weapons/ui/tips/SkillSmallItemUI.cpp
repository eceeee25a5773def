/*
 * Shows one weapon skill as a small icon and opens its tip on a tap. InitOrRefresh stores the
 * skill that the tip reads through refSkillData, so it has to run with a valid skill before a tap
 * can show one. The tip's window also asks this item for its rectangle and canvas to place itself.
 */
#include "heroes/weapons/ui/tips/SkillSmallItemUI.h"

#include "heroes/weapons/Values.h"
#include "heroes/weapons/api/Windows.h"
#include "heroes/weapons/ui/tips/RuneSkillTipsItemUI.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/widgets/text/ImgBindStringID.h"
#include "ui/windows/OpenView.h"
#include "ui/windows/View.h"

namespace game::weapon {

void SkillSmallItemUI::Describe(Class<SkillSmallItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&SkillSmallItemUI::m_bg>();
    c.Field<&SkillSmallItemUI::skillIcon>();
    c.Field<&SkillSmallItemUI::levelText>();
    c.Field<&SkillSmallItemUI::nameText>();
    c.Field<&SkillSmallItemUI::noChooseTip>();
    c.Method<&SkillSmallItemUI::OnClick>();
}

void SkillSmallItemUI::InitOrRefresh(const Ref<WeaponSkillData>& skillData,
                                     Action<const Ref<SkillSmallItemUI>&> callback) {
    if (!skillData)
        return;
    mRefSkillData = skillData;
    // The result is passed on every refresh, true or false, so an item reused for a skill above
    // level 0 is not left grey.
    if (const Ref<UIEffectMgr> effects = UIEffectMgr::singleton())
        effects->ShowGray(node(), skillData->skillLevel() == 0 && !noChooseTip);
    if (const Ref<RuneItem> rune = skillData->rune.Lock())
        if (const Ref<rune_attribute_ITEM> row = tmpItem(*rune)) {
            SetPicture(skillIcon, IconPath(row->iconset, row->iconimg + Values::Get().skillSuffix));
            if (m_bg)
                m_bg->SetID(row->bg_type);
        }
    onClickCB = std::move(callback);
    SetText(levelText, Format("Lv.{0}", skillData->skillLevel()));
    SetText(nameText, skillData->GetName());
}

void SkillSmallItemUI::OnClick() {
    if (const Ref<RuneSkillTipsViewUI> view = OpenView<RuneSkillTipsViewUI>(RuneSkillTipsViewUIName))
        view->SetData(Ref<SkillSmallItemUI>(this), noChooseTip);
    // The owner is told even when no tip window could be opened.
    if (onClickCB)
        onClickCB(Ref<SkillSmallItemUI>(this));
}

Ref<Node> SkillSmallItemUI::rect() {
    if (!_rect)
        _rect = node();
    return _rect.Lock();
}

Ref<Canvas> SkillSmallItemUI::canvas() {
    // Climbs to the enclosing View and keeps its root canvas. Outside a view nothing is stored, so
    // this returns null and the next call looks again.
    if (!_canvas)
        if (const Ref<View> view = node()->GetAbove<View>())
            _canvas = view->RootCanvas();
    return _canvas.Lock();
}

} // namespace game::weapon
