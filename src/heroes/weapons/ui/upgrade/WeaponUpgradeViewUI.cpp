/*
 * Drives the window that raises a weapon's level or step, and fills two kinds of row that compare
 * a skill's old and new state. Refresh picks one of three layouts from the weapon's level and
 * step. The upgrade and evolve layouts take their "next" values from a copy that is raised
 * locally, and each sets _funcUpType, which decides what the shared button requests. After a
 * successful request the window is drawn again from mRefWeaponData, so that object has to hold the
 * new values by then.
 */
#include "heroes/weapons/ui/upgrade/WeaponUpgradeViewUI.h"

#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "heroes/hero_widgets/api/IShuXingUpItem.h"
#include "heroes/weapons/Values.h"
#include "heroes/weapons/WeaponLogic.h"
#include "heroes/weapons/api/IWeaponLogic.h"
#include "heroes/weapons/ui/factory/RuneOperSuccessItemUI.h"
#include "heroes/weapons/ui/runes/RuneItemUI.h"
#include "heroes/weapons/ui/tips/SkillSmallItemUI.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/tweens/groups/UINodeChildsTween.h"
#include "ui/widgets/buttons/ADownButton.h"

#include <algorithm>

namespace game::weapon {

void WeaponUpgradeViewUI::Describe(Class<WeaponUpgradeViewUI>& c) {
    c.Base<View>();
    c.Field<&WeaponUpgradeViewUI::weaponIcon>();
    c.Field<&WeaponUpgradeViewUI::resultUI>();
    c.Field<&WeaponUpgradeViewUI::m_name>();
    c.Field<&WeaponUpgradeViewUI::m_lvNow>();
    c.Field<&WeaponUpgradeViewUI::m_lvMax>();
    c.Field<&WeaponUpgradeViewUI::m_jie>();
    c.Field<&WeaponUpgradeViewUI::slotItem>();
    c.Field<&WeaponUpgradeViewUI::levelItem>();
    c.Field<&WeaponUpgradeViewUI::stepItem>();
    c.Field<&WeaponUpgradeViewUI::levelMaxItem>();
    c.Field<&WeaponUpgradeViewUI::slotCurLevelText>();
    c.Field<&WeaponUpgradeViewUI::slotNextLevelText>();
    c.Field<&WeaponUpgradeViewUI::stepCurStepText>();
    c.Field<&WeaponUpgradeViewUI::stepNextStepText>();
    c.Field<&WeaponUpgradeViewUI::levelCurLevelText>();
    c.Field<&WeaponUpgradeViewUI::levelNextLevelText>();
    c.Field<&WeaponUpgradeViewUI::levelMaxCurStepText>();
    c.Field<&WeaponUpgradeViewUI::levelMaxNextStepText>();
    c.Field<&WeaponUpgradeViewUI::operPanel>();
    c.Field<&WeaponUpgradeViewUI::allLevelMax>();
    c.Field<&WeaponUpgradeViewUI::attributes>();
    c.Field<&WeaponUpgradeViewUI::goldCostText>();
    c.Field<&WeaponUpgradeViewUI::upgradeCostGroup>();
    c.Field<&WeaponUpgradeViewUI::envolveCostGroup>();
    c.Field<&WeaponUpgradeViewUI::itemRoot>();
    c.Field<&WeaponUpgradeViewUI::funcUpBtn>();
    c.Field<&WeaponUpgradeViewUI::titleText>();
    c.Field<&WeaponUpgradeViewUI::showProTween>();
    c.Method<&WeaponUpgradeViewUI::FuncUpCallBack>();
    c.Method<&WeaponUpgradeViewUI::OnClickCloseBtn>();
}

void WeaponUpgradeViewUI::CreateImp(const Value& data) {
    // The value must hold a weapon reference that is not null. Anything else returns before the
    // result panel or the stored weapon is touched.
    if (!data.Is<Ref<HeroWeapon>>() || !data.Get<Ref<HeroWeapon>>())
        return;
    if (resultUI)
        resultUI->Close();
    mRefWeaponData = data.Get<Ref<HeroWeapon>>();
    Refresh();
}

void WeaponUpgradeViewUI::Refresh() {
    if (!mRefWeaponData)
        return;
    const Values& values = Values::Get();
    const HeroWeapon& weapon = *mRefWeaponData;
    if (const Ref<weapons_attribute_ITEM> row = weapons_attribute_Table::Find(weapon.templateID))
        SetPicture(weaponIcon, IconPath(row->iconset, row->iconimg));
    SetText(m_name, WeaponName(weapon));
    SetText(m_lvNow, Format("Lv.{0}", totalLevel(weapon)));
    SetText(m_lvMax, weaponLevelMax(weapon));
    SetText(m_jie, weapon.step);
    // If a step had 10 levels and there were 5 steps, level 10 of step 5 would show the maximum,
    // level 10 of step 3 the evolve layout, and level 4 of any step the upgrade layout. The full
    // test has to come first, because a finished weapon also passes the second one.
    if (weapon.level == values.levelMaxPerStep && weapon.step == values.weaponStepMax)
        ShowLevelMax();
    else if (weapon.level == values.levelMaxPerStep)
        ShowEnvolve();
    else
        ShowUpgrade();
}

void WeaponUpgradeViewUI::ShowLevelMax() {
    const HeroWeapon& weapon = *mRefWeaponData;
    // The layouts share these nodes, and a successful request can switch from one layout to
    // another. Each layout therefore sets nodes off as well as on instead of relying on what was
    // shown before.
    SetActive(stepItem, false);
    SetActive(levelMaxItem, false);
    SetActive(slotItem, true);
    SetText(slotCurLevelText, Format("{0}", GetUnlockSlotCount(weapon)));
    SetActive(slotNextLevelText, false);
    SetActive(levelItem, true);
    SetText(levelCurLevelText, ClientText(LevelText, totalLevel(weapon)));
    SetActive(levelNextLevelText, false);
    SetActive(operPanel, false);
    SetActive(allLevelMax, true);
    if (funcUpBtn)
        funcUpBtn->SetEnable(false);
    // There is no next state at the maximum, so no copy is made and the rows show current values
    // only.
    RefreshAttribute(false, nullptr);
}

void WeaponUpgradeViewUI::ShowEnvolve() {
    const Ref<HeroWeapon> copy = GetCopyWeaponData(mRefWeaponData);
    if (!copy)
        return;
    // The step is raised on the copy alone. The weapon itself still supplies the current values
    // next to the preview.
    Envolve(*copy);
    const HeroWeapon& weapon = *mRefWeaponData;
    const int perStep = Values::Get().levelMaxPerStep;
    SetActive(stepItem, true);
    SetText(stepCurStepText, ClientText(StepNameBase + weapon.step));
    SetActive(stepNextStepText, true);
    SetText(stepNextStepText, ClientText(StepNameBase + copy->step));
    SetActive(levelMaxItem, true);
    SetActive(levelMaxCurStepText, true);
    // The level cap of a step is the step times the levels per step: with 10 levels per step, step
    // 3 shows 30, and a copy at step 4 shows 40 below.
    SetText(levelMaxCurStepText, Format("{0}", weapon.step * perStep));
    SetActive(levelMaxNextStepText, true);
    SetText(levelMaxNextStepText, Format("{0}", copy->step * perStep));
    SetActive(slotItem, false);
    SetActive(levelItem, false);
    SetActive(operPanel, true);
    SetActive(allLevelMax, false);
    RefreshAttribute(true, copy);
    SetActive(upgradeCostGroup, false);
    SetActive(envolveCostGroup, true);
    // The cost is looked up by the step the weapon is leaving, not by the copy's new step.
    const Ref<weapons_evolve_ITEM> row = weapons_evolve_Table::Find(weapon.step);
    if (itemRoot) {
        // Cleared before the row is tested, so a step without a row shows no costs instead of
        // those drawn earlier.
        ClearChildren(itemRoot);
        if (row)
            ShowCosts(row->needItems);
    }
    // Makes the shared button evolve the weapon; ShowUpgrade sets 0 for a level.
    _funcUpType = 1;
    if (funcUpBtn)
        funcUpBtn->SetText(ClientText(EvolveText));
    SetText(titleText, ClientText(EvolveText));
}

void WeaponUpgradeViewUI::ShowUpgrade() {
    const Ref<HeroWeapon> copy = GetCopyWeaponData(mRefWeaponData);
    if (!copy)
        return;
    // As in ShowEnvolve, the change is made on the copy, here by a level.
    LevelUp(*copy);
    const HeroWeapon& weapon = *mRefWeaponData;
    SetActive(stepItem, false);
    SetActive(levelMaxItem, false);
    SetActive(slotItem, true);
    SetText(slotCurLevelText, Format("{0}", GetUnlockSlotCount(weapon)));
    SetActive(slotNextLevelText, true);
    // Counted on the copy, so the number differs from the current one only when the coming level
    // opens a slot.
    SetText(slotNextLevelText, Format("{0}", GetUnlockSlotCount(*copy)));
    SetActive(levelItem, true);
    SetText(levelCurLevelText, ClientText(LevelText, totalLevel(weapon)));
    SetActive(levelNextLevelText, true);
    SetText(levelNextLevelText, ClientText(LevelText, totalLevel(*copy)));
    SetActive(operPanel, true);
    SetActive(allLevelMax, false);
    RefreshAttribute(true, copy);
    SetActive(upgradeCostGroup, true);
    // This group stays on here too, since a level can cost items besides gold.
    SetActive(envolveCostGroup, true);
    // Level costs are keyed by the total level, while evolve costs are keyed by the step.
    const Ref<weapons_lv_ITEM> row = weapons_lv_Table::Find(totalLevel(weapon));
    if (goldCostText && row) {
        SetText(goldCostText, Format("{0}", row->gold));
        const int64_t held =
            GetPlayerLogic<money::IMoneyLogic>()->GetMoneyCount(money::Currency{Values::Get().upgradeWeaponMoneyType});
        // Holding exactly the price is enough: with a cost of 500, 500 held stays white and 499
        // turns red. The colour is only a hint, as the button's handler does not look at it.
        SetColor(goldCostText, held < row->gold ? Color::Red : Color::White);
    }
    if (itemRoot) {
        ClearChildren(itemRoot);
        if (row) {
            List<EnvolveNeedItem> costs = row->needItems;
            // Entries with an item id of 0 or less get no grid: ids 101, 0 and 102 would leave two
            // costs.
            costs.RemoveAll([](const EnvolveNeedItem& cost) { return cost.item <= 0; });
            ShowCosts(costs);
        }
    }
    _funcUpType = 0;
    if (funcUpBtn) {
        funcUpBtn->SetText(ClientText(UpgradeText));
        funcUpBtn->SetEnable(true);
    }
    SetText(titleText, ClientText(UpgradeText));
}

// Only adds grids to itemRoot, so the caller has to make sure itemRoot exists and has been
// cleared. Otherwise the costs of an earlier refresh would stay beside the new ones.
void WeaponUpgradeViewUI::ShowCosts(const List<EnvolveNeedItem>& costs) {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    const Ref<backpack::IBackPackLogic> bag = GetPlayerLogic<backpack::IBackPackLogic>();
    for (const EnvolveNeedItem& cost : costs) {
        const auto kind = backpack::ItemType{cost.itemtype};
        const Ref<backpack::IItem> shown = logic->GetNeedItem(cost.item, kind);
        // A cost whose item cannot be resolved is skipped, and the others are still shown.
        if (!shown)
            continue;
        if (const Ref<backpack::IItemGrid> grid = bag->CreatGrid(shown, itemRoot)) {
            grid->SetCountVisible(true);
            // The held count goes first and the needed amount second.
            grid->SetCountText(logic->GetItemCount(cost.item, kind), cost.amount);
        }
    }
}

// Pairs attribute types with rows by index, and the shorter list ends the loop. Four types with
// three rows show the first three types; two types with three rows leave the third row hidden.
void WeaponUpgradeViewUI::RefreshAttribute(bool isShowNext, const Ref<HeroWeapon>& copyWeapon) {
    if (attributes.IsEmpty())
        return;
    // Hidden first, so that only rows given a value below come back on.
    for (const Ref<Node>& row : attributes)
        SetActive(row, false);
    const Values& values = Values::Get();
    for (size_t i = 0; i < values.attrTypes.size() && static_cast<int>(i) < attributes.Count(); ++i) {
        const Ref<Node>& row = attributes[static_cast<int>(i)];
        const auto item = row ? row->GetBelow<hero_widgets::IShuXingUpItem>(Search::All) : nullptr;
        if (!item)
            continue;
        row->SetActive(true);
        const ProType type = values.attrTypes[i];
        const int cur = GetAttributeValue(*mRefWeaponData, type);
        // A next value needs both the flag and a copy. Without them 0 is passed in its place and
        // the last argument is true.
        const bool showNext = isShowNext && copyWeapon;
        item->SpecialInit(-1, cur, showNext ? GetAttributeValue(*copyWeapon, type) : 0, !showNext);
        item->SetProName(type);
    }
}

// Acts on the layout shown last: 1 evolves, any other value upgrades. The started task is not
// awaited, so this returns while the request may still be running.
void WeaponUpgradeViewUI::FuncUpCallBack() {
    if (_funcUpType == 1)
        OnClickEvolveBtnAsync();
    else
        OnClickUpgradeBtnAsync();
}

void WeaponUpgradeViewUI::AfterSuccess() {
    Refresh();
    if (showProTween)
        showProTween->RunTween();
}

Task<> WeaponUpgradeViewUI::OnClickUpgradeBtnAsync() {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (!mRefWeaponData)
        co_return;
    // The window can be gone by the time the answer arrives. node() is therefore tested after the
    // await, and a successful request without a node skips the redraw.
    if (co_await logic->RequestUpgradeWeapon(mRefWeaponData->weaponID) && node())
        AfterSuccess();
}

// Evolves at once when the cost is the usual item alone, and asks the player first when other
// items would be used too.
Task<> WeaponUpgradeViewUI::OnClickEvolveBtnAsync() {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (!mRefWeaponData)
        co_return;
    const Ref<weapons_evolve_ITEM> row = weapons_evolve_Table::Find(mRefWeaponData->step);
    if (!row)
        co_return;
    const std::optional<Dict<int, int>> cost = logic->GetEnvolveWeaponCostItems(mRefWeaponData->step);
    // The first item listed in the row is the usual one. If that is 101, a cost of {101: 5} needs
    // no question, while {101: 3, 205: 2} does. A missing or empty cost, or a row without items,
    // also goes straight to the request.
    const bool others = cost && !cost->IsEmpty() && !row->needItems.IsEmpty() &&
                        std::any_of(cost->begin(), cost->end(),
                                    [&](const auto& entry) { return entry.first != row->needItems[0].item; });
    if (!others) {
        co_await RequestEvolveBtnAsync();
        co_return;
    }
    // The cost is known to hold a value from here on, since others is true only then. An item
    // whose template is not found is left out of the message.
    std::string materials;
    const Ref<backpack::BackPackPublicPlugin> templates = backpack::BackPackPublicPlugin::singleton();
    // "Forge Iron x3, Star Ore x2": a count stands apart from its name, as the tips of items given write it, and the
    // entries apart from each other.
    for (const auto& [id, count] : *cost)
        if (const Ref<backpack::IITemSTemplate> texts =
                templates ? templates->GetItemSTemplate(backpack::ItemType::Item_Normal, id) : nullptr)
            materials += (materials.empty() ? "" : ", ") + texts->I_name() + " x" + std::to_string(count);
    // The box can stay open for a long time, so node() is tested again once it is answered. A
    // refusal sends nothing.
    if (co_await Confirm(MaterialsBox, materials) && node())
        co_await RequestEvolveBtnAsync();
}

// Reached directly or after the confirmation box, so it tests the weapon itself and does not rely
// on the caller's check.
Task<> WeaponUpgradeViewUI::RequestEvolveBtnAsync() {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (!mRefWeaponData)
        co_return;
    if (co_await logic->RequestEvolveWeapon(mRefWeaponData->weaponID) && node())
        AfterSuccess();
}

void SkillChangeItemUI::Describe(Class<SkillChangeItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&SkillChangeItemUI::newTag>();
    c.Field<&SkillChangeItemUI::nameText>();
    c.Field<&SkillChangeItemUI::levelText>();
    c.Field<&SkillChangeItemUI::descText>();
    c.Field<&SkillChangeItemUI::energyRoots>();
    c.Field<&SkillChangeItemUI::increaseTag>();
    c.Field<&SkillChangeItemUI::decreaseTag>();
    c.Field<&SkillChangeItemUI::icon>();
    c.Field<&SkillChangeItemUI::effectUpperColor>();
    c.Field<&SkillChangeItemUI::effectLowerColor>();
    c.Field<&SkillChangeItemUI::skillItemUI>();
}

void SkillChangeItemUI::ShowAndRefresh(const Ref<WeaponSkillCompareData>& compare) {
    // A skillTempID of -1 marks a comparison without a skill; the row is then left untouched.
    if (!compare || compare->skillTempID == -1)
        return;
    SetActive(newTag, compare->type == 3);
    SetText(nameText, compare->GetName());
    SetText(descText, compare->GetDesc());
    SetText(levelText, ClientText(WeaponUpgradeViewUI::LevelText, compare->newLevel));
    // A new level of 0 means there is no level to show, so the text is hidden.
    SetActive(levelText, compare->newLevel != 0);
    // Both tags go off first, because at most one is switched on below and a reused row may still
    // show the other.
    SetActive(increaseTag, false);
    SetActive(decreaseTag, false);
    // Type 1 is a loss and takes the lower colour and the decrease tag. Types 2 and 3 are gains
    // and take the upper colour and the increase tag; type 3 also has the new tag set above.
    if (compare->type == 1 || compare->type == 2 || compare->type == 3) {
        const Color color = compare->type == 1 ? effectLowerColor : effectUpperColor;
        SetColor(nameText, color);
        SetColor(descText, color);
        SetColor(levelText, color);
        SetActive(compare->type == 1 ? decreaseTag : increaseTag, true);
    }
    if (energyRoots) {
        ClearChildren(energyRoots);
        // Draws as many pips as the larger energy, and those both sides share are normal. Going
        // from 2 to 4 gives two normal and two increase pips; going from 4 to 2 gives two normal
        // and two decrease pips. Equal energies give normal pips only.
        const int hi = std::max(compare->oldEnergy, compare->newEnergy);
        const int lo = std::min(compare->oldEnergy, compare->newEnergy);
        for (int k = 0; k < hi; ++k)
            AddWidget<EnergyItemUI>(EnergyItemUI::Path, energyRoots)
                ->SetType(k < lo                                         ? EEnergyType::Energy_Normal
                          : compare->newEnergy - compare->oldEnergy >= 1 ? EEnergyType::Energy_Increase
                                                                         : EEnergyType::Energy_Decrease);
    }
    if (skillItemUI)
        skillItemUI->InitOrRefresh(compare->newWeaponSkillData, nullptr);
}

void SkillChangeItemUI1::Describe(Class<SkillChangeItemUI1>& c) {
    c.Base<UIItemWidget>();
    c.Field<&SkillChangeItemUI1::newTag>();
    c.Field<&SkillChangeItemUI1::energyIcon1>();
    c.Field<&SkillChangeItemUI1::energyIcon2>();
    c.Field<&SkillChangeItemUI1::energyText1>();
    c.Field<&SkillChangeItemUI1::energyText2>();
    c.Field<&SkillChangeItemUI1::skillSmallItemUI1>();
    c.Field<&SkillChangeItemUI1::skillSmallItemUI2>();
}

// Shows the comparison as an old and a new skill item with energy counts, where SkillChangeItemUI
// draws pips and colours.
void SkillChangeItemUI1::ShowAndRefresh(const Ref<WeaponSkillCompareData>& compare) {
    if (!compare || compare->skillTempID == -1)
        return;
    SetActive(newTag, compare->type == 3);
    if (const Ref<rune_attribute_ITEM> row = compare->item()) {
        // Both sides belong to the same rune row, so one picture serves both icons and only the
        // counts differ.
        const std::string path = IconPath(row->iconset, row->iconimg + Values::Get().energrySuffix);
        SetPicture(energyIcon1, path);
        SetPicture(energyIcon2, path);
    }
    SetText(energyText1, Format("x{0}", compare->oldEnergy));
    SetText(energyText2, Format("x{0}", compare->newEnergy));
    // A side without energy has its skill item hidden. Going from 0 to 2 writes "x0" and "x2" and
    // shows only the second item.
    SetActive(skillSmallItemUI1, compare->oldEnergy > 0);
    if (skillSmallItemUI1 && compare->oldWeaponSkillData)
        skillSmallItemUI1->InitOrRefresh(compare->oldWeaponSkillData, nullptr);
    SetActive(skillSmallItemUI2, compare->newEnergy > 0);
    if (skillSmallItemUI2 && compare->newWeaponSkillData)
        skillSmallItemUI2->InitOrRefresh(compare->newWeaponSkillData, nullptr);
}

} // namespace game::weapon
