/*
 * Draws a saved rune plan as a list row and previews a plan on a weapon. A row fills its cells
 * from the plan's hole-to-guid map and hands button presses to a delegate, which does the real
 * work; only the preview press also tells the weapon logic that the plan was looked at. The
 * preview builds a second weapon record holding the plan's runes and lets WeaponRuneCells draw it,
 * so the plan window and the preview share one way of showing locks, runes and skills. Each draw
 * resets all its cells first, because the maps list just the holes in use.
 */
#include "heroes/weapons/ui/plans/RunePlanItemUI.h"

#include "heroes/weapons/Values.h"
#include "heroes/weapons/WeaponRecords.h"
#include "heroes/weapons/api/IWeaponLogic.h"
#include "heroes/weapons/ui/runes/RuneItemUI.h"
#include "heroes/weapons/ui/tab/AttributeItemUI.h"
#include "heroes/weapons/ui/tab/WeaponMessageUI.h"
#include "heroes/weapons/ui/tips/RuneSkillTipsItemUI.h"
#include "heroes/weapons/ui/tips/RuneTipsItemUI.h"
#include "heroes/weapons/ui/tips/SkillSmallItemUI.h"
#include "shell/player/Player.h"

namespace game::weapon {

void RunePlanItemUI::Describe(Class<RunePlanItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&RunePlanItemUI::nameText>();
    c.Field<&RunePlanItemUI::select>();
    c.Field<&RunePlanItemUI::runeItems>();
    c.Method<&RunePlanItemUI::OnClickPreviewBtn>();
    c.Method<&RunePlanItemUI::OnClickUseBtn>();
    c.Method<&RunePlanItemUI::OnClickDeleteBtn>();
}

// A null plan leaves the row as it was, delegate included. The row keeps a reference to the plan,
// so UpdateLookStatus can later read its changes again without a new call here.
void RunePlanItemUI::InitOrRefresh(const Ref<RunePlan>& runePlan, IClickRunePlanItemDelegate* delegate,
                                   const Ref<Object>& owner) {
    if (!runePlan)
        return;
    mRefPlan = runePlan;
    onClickEventDelegate = delegate;
    delegateOwner = owner;
    SetText(nameText, mRefPlan->name.str());
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    // Blanks every cell before filling: a hole missing from runeDic, or a guid for which GetRune
    // finds nothing, would otherwise keep the rune of an earlier plan.
    for (const Ref<RuneItemUI>& cell : runeItems)
        if (cell)
            cell->InitOrRefresh(nullptr, {});
    for (const auto& [hole, guid] : mRefPlan->runeDic) {
        // Holes are keys from the plan's data, not positions known to fit, so each is checked
        // against the cells of this row.
        if (hole < 0 || hole >= runeItems.Count() || !runeItems[hole])
            continue;
        if (const Ref<RuneItem> rune = logic->GetRune(guid))
            runeItems[hole]->InitOrRefresh(rune, {});
    }
    UpdateLookStatus();
}

void RunePlanItemUI::UpdateLookStatus() {
    if (!mRefPlan)
        return;
    for (int hole = 0; hole < runeItems.Count(); ++hole)
        if (runeItems[hole])
            runeItems[hole]->ShowChangeFlag(mRefPlan->runeChangeDic.ContainsKey(hole));
}

void RunePlanItemUI::SetSelect(bool value) {
    mIsSelect = value;
    SetActive(select, value);
}

// Gives the listener only while its owner can still be locked, since the raw pointer alone can't
// tell whether its object lives. A delegate passed without an owner therefore counts as none. Ask
// again on each press instead of storing the result.
IClickRunePlanItemDelegate* RunePlanItemUI::Delegate() const {
    return onClickEventDelegate && delegateOwner.Lock() ? onClickEventDelegate : nullptr;
}

void RunePlanItemUI::OnClickPreviewBtn() {
    IClickRunePlanItemDelegate* const listener = Delegate();
    if (!listener)
        return;
    listener->OnClickPlanPreviewBtn(this);
    if (!mRefPlan)
        return;
    // The look is recorded after the listener has reacted; the marks are then read again from
    // runeChangeDic, so they follow whatever LookRunePlan changed there.
    GetPlayerLogic<IWeaponLogic>()->LookRunePlan(mRefPlan->name.str());
    UpdateLookStatus();
}

void RunePlanItemUI::OnClickUseBtn() {
    if (IClickRunePlanItemDelegate* const listener = Delegate())
        listener->OnClickPlanUseBtn(this);
}

void RunePlanItemUI::OnClickDeleteBtn() {
    if (IClickRunePlanItemDelegate* const listener = Delegate())
        listener->OnClickPlanDeleteBtn(this);
}

// The two weapons may differ: the preview passes the real one for icon and locks and a changed one
// for runes and skills, while the plan window passes the same weapon twice. A null `worn` returns
// before anything is touched.
void WeaponRuneCells::Show(const HeroWeapon& weapon, const Ref<HeroWeapon>& worn,
                           Action<const Ref<RuneItemUI>&> runeClick,
                           Action<const Ref<SkillSmallItemUI>&> skillClick) const {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (!worn)
        return;
    ShowWeaponIcon(weaponIcon, weapon);
    for (int hole = 0; hole < holeLocks.Count(); ++hole)
        SetActive(holeLocks[hole], !IsSlotUnlock(weapon, hole));
    for (const Ref<RuneItemUI>& cell : runes)
        SetActive(cell, false);
    for (const auto& [hole, guid] : worn->runeGuid) {
        // A hole must fit both the game's limit and the cells at hand. With a maxHoleAmount of 5
        // and 6 cells, hole 5 is skipped although a cell exists for it.
        if (hole < 0 || hole >= Values::Get().maxHoleAmount || hole >= runes.Count() || !runes[hole])
            continue;
        SetActive(runes[hole], true);
        runes[hole]->InitOrRefresh(logic->GetRune(guid), runeClick);
    }
    for (const Ref<SkillSmallItemUI>& icon : skills)
        SetActive(icon, false);
    const List<Ref<WeaponSkillData>> shown = SkillsByLevel(worn);
    // The shorter list decides: with 4 skills and 3 icons the last skill in SkillsByLevel's order
    // isn't shown, and spare icons stay hidden.
    for (int i = 0; i < shown.Count() && i < skills.Count(); ++i)
        if (skills[i]) {
            SetActive(skills[i], true);
            skills[i]->InitOrRefresh(shown[i], skillClick);
        }
}

void PlanPreviewItemUI::Describe(Class<PlanPreviewItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&PlanPreviewItemUI::weaponIcon>();
    c.Field<&PlanPreviewItemUI::runes>();
    c.Field<&PlanPreviewItemUI::holeLocks>();
    c.Field<&PlanPreviewItemUI::skills>();
    c.Field<&PlanPreviewItemUI::attributes>();
    c.Field<&PlanPreviewItemUI::tipsRoot>();
    c.Field<&PlanPreviewItemUI::skillTipsUI>();
    c.Field<&PlanPreviewItemUI::runeTipsUI>();
    c.Method<&PlanPreviewItemUI::CloseTips>();
}

void PlanPreviewItemUI::Show(const Ref<HeroWeapon>& weaponData, const Ref<RunePlan>& runePlan) {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (!weaponData || !runePlan)
        return;
    mRefWeapon = weaponData;
    mRefRunePlan = runePlan;
    // The plan's runes go into this second record and not into weaponData, which must keep its own
    // runes to supply the icon, the locks and the "before" values below.
    const Ref<HeroWeapon> planWeapon = GetCopyWeaponData(weaponData);
    planWeapon->runeGuid.Clear();
    for (const auto& [hole, guid] : runePlan->runeDic)
        planWeapon->runeGuid.Set(hole, guid);
    const WeaponRuneCells cells{weaponIcon, runes, holeLocks, skills};
    cells.Show(*weaponData, planWeapon, Bind<&PlanPreviewItemUI::OnClickRuneItemUI>(this),
               Bind<&PlanPreviewItemUI::OnClickSkillItemUI>(this));
    for (const Ref<AttributeItemUI>& row : attributes)
        SetActive(row, false);
    const auto& types = Values::Get().attrTypes;
    for (size_t i = 0; i < types.size() && i < static_cast<size_t>(attributes.Count()); ++i)
        if (const Ref<AttributeItemUI>& row = attributes[static_cast<int>(i)]) {
            SetActive(row, true);
            row->Init(battle::PlaceFightEnum::GetProMsg(types[i], battle::PlaceFightEnum::NoValue),
                      logic->GetWeaponAllAttributeValue(weaponData, types[i]),
                      logic->GetWeaponAllAttributeValue(planWeapon, types[i]), true);
        }
}

void PlanPreviewItemUI::OnClickRuneItemUI(const Ref<RuneItemUI>& runeItemUI) {
    if (runeItemUI)
        ShowPreviewRuneTips(runeItemUI->refRune());
}

// Both tips share tipsRoot, so showing one hides the other. A null rune returns early and leaves
// an open tip alone, unlike ShowRuneTips in the plan window, which then closes it.
void PlanPreviewItemUI::ShowPreviewRuneTips(const Ref<RuneItem>& rune) {
    if (!rune)
        return;
    SetActive(tipsRoot, true);
    SetActive(skillTipsUI, false);
    SetActive(runeTipsUI, true);
    if (runeTipsUI)
        runeTipsUI->Show(rune);
}

void PlanPreviewItemUI::OnClickSkillItemUI(const Ref<SkillSmallItemUI>& skillItemUI) {
    if (skillItemUI)
        ShowPreviewSkillTips(skillItemUI->refSkillData());
}

void PlanPreviewItemUI::ShowPreviewSkillTips(const Ref<WeaponSkillData>& skill) {
    if (!skill)
        return;
    SetActive(tipsRoot, true);
    SetActive(runeTipsUI, false);
    SetActive(skillTipsUI, true);
    if (skillTipsUI)
        skillTipsUI->Show(skill, false);
}

// Hiding the shared root is enough; the tips' own active flags stay, and the next Show call sets
// both anew.
void PlanPreviewItemUI::CloseTips() {
    SetActive(tipsRoot, false);
}

} // namespace game::weapon
