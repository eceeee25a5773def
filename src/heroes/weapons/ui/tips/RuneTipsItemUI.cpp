/*
 * Fills the tips of a rune: a shared base part, a version with the weapon's action buttons and a
 * version with one insert button. Both derived Show methods check their input and then call the
 * base one; none of them is virtual, so the static type of the tip decides which runs. The action
 * tip stores the weapon, the hole index and the rune, and its button handlers work from that state
 * later. The handlers tell the parent delegate before they send a request or open a window.
 */
#include "heroes/weapons/ui/tips/RuneTipsItemUI.h"

#include "heroes/weapons/Values.h"
#include "heroes/weapons/WeaponRecords.h"
#include "heroes/weapons/api/IWeaponLogic.h"
#include "heroes/weapons/api/Windows.h"
#include "heroes/weapons/ui/runes/RuneItemUI.h"
#include "heroes/weapons/ui/tab/AttributeItemUI.h"
#include "heroes/weapons/ui/tips/SkillSmallItemUI.h"
#include "shell/player/Player.h"
#include "ui/windows/UIMgr.h"

namespace game::weapon {

void RuneTipsItemUIBase::Describe(Class<RuneTipsItemUIBase>& c) {
    c.Base<UIItemWidget>();
    c.Field<&RuneTipsItemUIBase::currentSkillColor>();
    c.Field<&RuneTipsItemUIBase::otherSkillColor>();
    c.Field<&RuneTipsItemUIBase::runeItemUI>();
    c.Field<&RuneTipsItemUIBase::runeDescText>();
    c.Field<&RuneTipsItemUIBase::skillLevel1Text>();
    c.Field<&RuneTipsItemUIBase::skillLevel2Text>();
    c.Field<&RuneTipsItemUIBase::skillLevel3Text>();
}

void RuneTipsItemUIBase::Show(const Ref<RuneItem>& rune) {
    if (!rune)
        return;
    refRuneItem = rune;
    if (runeItemUI) {
        runeItemUI->InitOrRefresh(rune, nullptr);
        runeItemUI->SetSelect(false);
        runeItemUI->ShowLevel(false);
    }
    SetText(runeDescText, RuneTypeDesc(RuneType(*rune)));
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    // The rune's own part is filled by now. Only the three level lines depend on the skill, so a
    // rune without skill data stops here.
    const Ref<WeaponSkillData> skill = logic->GetSkillData(rune->UUID);
    if (!skill)
        return;
    const int level = skill->skillLevel();
    // A rune's three level lines are its type's description.
    const std::string desc = RuneTypeDesc(RuneType(*rune));
    // Colours one line by comparing its number with the skill's level: at level 2 the second line
    // gets currentSkillColor and the other two get otherSkillColor. At level 0 no line stands out.
    const auto line = [&](const Ref<Label>& text, int lineLevel) {
        SetColor(text, level == lineLevel ? currentSkillColor : otherSkillColor);
        SetText(text, desc);
    };
    line(skillLevel1Text, 1);
    line(skillLevel2Text, 2);
    line(skillLevel3Text, 3);
}

void RuneTipsItemUI::Describe(Class<RuneTipsItemUI>& c) {
    c.Base<RuneTipsItemUIBase>();
    c.Field<&RuneTipsItemUI::bg1>();
    c.Field<&RuneTipsItemUI::m_atttibuteItems>();
    c.Field<&RuneTipsItemUI::m_name>();
    c.Field<&RuneTipsItemUI::m_level>();
    c.Field<&RuneTipsItemUI::m_power>();
    c.Field<&RuneTipsItemUI::skillItem>();
    c.Field<&RuneTipsItemUI::specialAtt>();
    c.Field<&RuneTipsItemUI::btn1>();
    c.Field<&RuneTipsItemUI::btn2>();
    c.Field<&RuneTipsItemUI::btn3>();
    c.Method<&RuneTipsItemUI::OnClickTakeOffRuneBtnAsync>();
    c.Method<&RuneTipsItemUI::OnClickChangeRuneBtn>();
    c.Method<&RuneTipsItemUI::OnClickUpgradeRuneBtn>();
    c.Method<&RuneTipsItemUI::OnClickRefineRuneBtn>();
}

void RuneTipsItemUI::Show(const Ref<HeroWeapon>& weaponData, int index, const Ref<RuneItem>& runeItem,
                          IRuneTipsClickEventDelegate* parent) {
    // Holes count from 0 to maxHoleAmount - 1. The index is checked even when there is no weapon,
    // so such a caller still has to pass a valid one.
    if (index < 0 || index >= Values::Get().maxHoleAmount || !runeItem)
        return;
    node()->SetActive(true);
    parentView = parent;
    // The plain delegate pointer cannot tell whether its target still exists. The cast finds the
    // Object behind it, and the weak reference to that lets TellParent check before it calls.
    parentOwner = dynamic_cast<Object*>(parent);
    refWeaponData = weaponData;
    currentIndex = index;
    nowRuneItem = runeItem;
    // Named with its class because the Show declared here hides the base one.
    RuneTipsItemUIBase::Show(runeItem);
    ShowSpecialAttribute(specialAtt, *runeItem);
    const Ref<rune_attribute_ITEM> row = tmpItem(*runeItem);
    // All rows go off first, so that a rune without a table row does not keep the rates of the
    // rune shown before.
    for (int i = 0; i < m_atttibuteItems.Count(); ++i)
        SetActive(m_atttibuteItems[i], false);
    if (row)
        ShowRuneRates(m_atttibuteItems, *row);
    SetText(m_name, RuneName(runeItem->templateID));
    SetText(m_level, Format("Lv.{0}", RuneLevel(*runeItem)));
    SetText(m_power, GetPlayerLogic<IWeaponLogic>()->fightScore(*runeItem));
    if (skillItem)
        skillItem->InitOrRefresh(GetWeaponSkillData(runeItem), nullptr);
    SetActive(btn1, weaponData != nullptr);
    SetActive(btn2, weaponData != nullptr);
    SetActive(btn3, weaponData != nullptr);
}

// Calls the parent only while its Object is alive. A delegate that is not an Object leaves
// parentOwner empty and is therefore not called.
void RuneTipsItemUI::TellParent() {
    if (parentView && parentOwner.Lock())
        parentView->OnClickRuneTipsRefBtn();
}

// The parent is told even without a weapon, but the request needs one: it names the weapon and the
// hole the rune sits in.
Task<> RuneTipsItemUI::OnClickTakeOffRuneBtnAsync() {
    TellParent();
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (refWeaponData)
        co_await logic->RequestTakeOffRune(refWeaponData->weaponID, currentIndex);
}

void RuneTipsItemUI::OnClickChangeRuneBtn() {
    TellParent();
    if (!refWeaponData)
        return;
    const Ref<ChangeRuneViewData> data = New<ChangeRuneViewData>();
    data->weaponID = refWeaponData->weaponID;
    data->index = currentIndex;
    UIMgr::singleton()->Open(WeaponChangeRuneUIName, Value(data));
}

// Shared by the upgrade and refine buttons. The check runs before TellParent, so a rune that
// cannot be combined leaves the parent untold and opens no window.
void RuneTipsItemUI::OpenCombination() {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (logic->CheckAndTipCombination(nowRuneItem) != CombinationRune::Success)
        return;
    TellParent();
    UIMgr::singleton()->Open(RuneCombinationUIName, Value(nowRuneItem));
}

void RuneTipsItemUI::OnClickUpgradeRuneBtn() {
    OpenCombination();
}

void RuneTipsItemUI::OnClickRefineRuneBtn() {
    OpenCombination();
}

void RuneTipsItemUI2::Describe(Class<RuneTipsItemUI2>& c) {
    c.Base<RuneTipsItemUIBase>();
    c.Method<&RuneTipsItemUI2::OnClickInsertRuneBtn>();
}

void RuneTipsItemUI2::Show(const Ref<RuneItem>& runeItem, Action<const Ref<RuneItem>&> clickInsertcallback) {
    if (!runeItem)
        return;
    // The base call stores the rune that OnClickInsertRuneBtn later passes to the callback, so the
    // rune and its callback change together.
    RuneTipsItemUIBase::Show(runeItem);
    clickInsertCB = std::move(clickInsertcallback);
}

void RuneTipsItemUI2::OnClickInsertRuneBtn() {
    if (refRuneItem && clickInsertCB)
        clickInsertCB(refRuneItem);
}

} // namespace game::weapon
