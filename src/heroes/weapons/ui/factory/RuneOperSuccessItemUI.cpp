/*
 * Fills the success display in one of two ways. Show takes a rune and opens either the level panel
 * or the energy panel, both of which read the rune back from refRuneItem, so that is set first.
 * The level panel expects the rune as it was before the upgrade and works out the next level,
 * while the energy panel expects the rune as it is after the refining and works out the previous
 * energy. ShowUpgrade doesn't use refRuneItem: it compares two weapon records and reuses the level
 * labels and attribute rows.
 */
#include "heroes/weapons/ui/factory/RuneOperSuccessItemUI.h"

#include "heroes/weapons/Tables.h"
#include "heroes/weapons/Values.h"
#include "heroes/weapons/WeaponRecords.h"
#include "heroes/weapons/api/IWeaponLogic.h"
#include "heroes/weapons/ui/runes/RuneItemUI.h"
#include "heroes/weapons/ui/tab/AttributeItemUI.h"
#include "shell/player/Player.h"

namespace game::weapon {
namespace {

using battle::PlaceFightEnum::GetProMsg;
using battle::PlaceFightEnum::NoValue;

// Reads the number at the start of a text, so "12.5%" gives 12.5. Empty text, text that doesn't
// start with a number and a value out of range make std::stod throw, and count as 0.
double Number(const std::string& text) {
    try {
        return std::stod(text);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

void RuneOperSuccessItemUI::Describe(Class<RuneOperSuccessItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&RuneOperSuccessItemUI::levelUpSuccessPanel>();
    c.Field<&RuneOperSuccessItemUI::refineSuccessPanel>();
    c.Field<&RuneOperSuccessItemUI::levelUpRuneItem>();
    c.Field<&RuneOperSuccessItemUI::levelUpOldLevelText>();
    c.Field<&RuneOperSuccessItemUI::levelUpNewLevelText>();
    c.Field<&RuneOperSuccessItemUI::slotUpTransform>();
    c.Field<&RuneOperSuccessItemUI::slotUpOldLevelText>();
    c.Field<&RuneOperSuccessItemUI::slotUpNewLevelText>();
    c.Field<&RuneOperSuccessItemUI::levelUpAttributes>();
    c.Field<&RuneOperSuccessItemUI::refineRuneItem>();
    c.Field<&RuneOperSuccessItemUI::refineOldEnergyRoot>();
    c.Field<&RuneOperSuccessItemUI::refineNewEnergyRoot>();
    c.Method<&RuneOperSuccessItemUI::Close>();
}

// A null rune leaves the display as it was, open or closed.
void RuneOperSuccessItemUI::Show(const Ref<RuneItem>& runeItem, ESuccessUIType showType) {
    if (!runeItem)
        return;
    SetActive(node(), true);
    refRuneItem = runeItem;
    if (showType == ESuccessUIType::Rune_Refine)
        ShowRefinePanel();
    else if (showType == ESuccessUIType::Rune_Level_Up)
        ShowLevelUpPanel();
}

void RuneOperSuccessItemUI::ShowLevelUpPanel() {
    SetActive(refineSuccessPanel, false);
    SetActive(levelUpSuccessPanel, true);
    if (!refRuneItem)
        return;
    if (levelUpRuneItem)
        levelUpRuneItem->InitOrRefresh(refRuneItem, {});
    // The level comes from the record held before the request, so a rune held at level 3 reads
    // "+3" and "+4".
    const int level = RuneLevel(*refRuneItem);
    SetText(levelUpOldLevelText, Format("+{0}", level));
    SetText(levelUpNewLevelText, Format("+{0}", level + 1));
    // All rows are hidden first, so rows of an earlier rune don't stay visible when no rates can
    // be compared below.
    for (const Ref<AttributeItemUI>& row : levelUpAttributes)
        SetActive(row, false);
    // The rune's rates at its level and at the next, as the rune tables give them: what the upgrade gives its hero.
    const Ref<rune_attribute_ITEM> before = tmpItem(*refRuneItem);
    const Ref<rune_attribute_Table> table = rune_attribute_Table::singleton();
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    const Ref<RuneItem> upgraded = logic ? logic->GetRune(refRuneItem->UUID) : nullptr;
    // The logic's own record is used only if it is exactly one level above the held rune.
    // Otherwise the row for the same type and rarity at the next level is looked up in the table,
    // so the comparison always spans one level, as the labels do.
    Ref<rune_attribute_ITEM> after = upgraded && RuneLevel(*upgraded) == level + 1 ? tmpItem(*upgraded) : nullptr;
    if (!after && before && table)
        after = table->GetRuneByLvType(before->rune_type_id, level + 1, before->rarity);
    // With either side lacking, the panel shows the two levels and no attribute rows.
    if (before && after)
        ShowRuneRateChange(levelUpAttributes, *before, *after);
}

void RuneOperSuccessItemUI::ShowRefinePanel() {
    SetActive(levelUpSuccessPanel, false);
    SetActive(refineSuccessPanel, true);
    if (!refRuneItem)
        return;
    if (refineRuneItem)
        refineRuneItem->InitOrRefresh(refRuneItem, {});
    if (!refineOldEnergyRoot || !refineNewEnergyRoot)
        return;
    // Here the rune already has its new energy, so the old side gets one marker less: energy 3
    // gives two markers on the left root and three on the right. Passing the record from before
    // the request would make both sides one too low.
    const int energy = RuneEnergy(*refRuneItem);
    AddEnergyMarkers(refineOldEnergyRoot, energy - 1);
    AddEnergyMarkers(refineNewEnergyRoot, energy);
}

// Rebuilds the markers from nothing, so repeated calls don't pile them up. A count of 0 or below,
// as for the old side of a rune with energy 0, leaves the root empty.
void RuneOperSuccessItemUI::AddEnergyMarkers(const Ref<Node>& root, int count) {
    ClearChildren(root);
    for (int i = 0; i < count; ++i)
        AddWidget<EnergyItemUI>(EnergyItemUI::Path, root);
}

void RuneOperSuccessItemUI::ShowUpgrade(const Ref<HeroWeapon>& oldWeapon, const Ref<HeroWeapon>& newWeapon) {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (!oldWeapon || !newWeapon)
        return;
    SetActive(node(), true);
    const int oldLevel = totalLevel(*oldWeapon);
    const int newLevel = totalLevel(*newWeapon);
    // The level panel and the hole part are each shown only if their number changed, though the
    // labels are filled either way.
    SetActive(levelUpSuccessPanel, oldLevel != newLevel);
    SetText(levelUpOldLevelText, oldLevel);
    SetText(levelUpNewLevelText, newLevel);
    const int oldHoles = unlockSlotCount(*oldWeapon);
    const int newHoles = unlockSlotCount(*newWeapon);
    SetActive(slotUpTransform, oldHoles != newHoles);
    SetText(slotUpOldLevelText, oldHoles);
    SetText(slotUpNewLevelText, newHoles);
    const auto& types = Values::Get().attrTypes;
    List<ProType> typeList;
    for (const ProType type : types)
        typeList.Add(type);
    // Both sides are built from the same type list and are then paired by index, so the two calls
    // must keep using one list in one order.
    const auto oldMsgs = GetBattleProMsgs(typeList, logic->GetAllEquipBattlePros(*oldWeapon));
    const auto newMsgs = GetBattleProMsgs(typeList, logic->GetAllEquipBattlePros(*newWeapon));
    for (int i = 0; i < levelUpAttributes.Count(); ++i) {
        const Ref<AttributeItemUI>& row = levelUpAttributes[i];
        if (!row)
            continue;
        // A row needs a named entry on both sides. With four rows and three entries on each side,
        // the fourth row is hidden.
        const bool missing =
            i >= oldMsgs.Count() || i >= newMsgs.Count() || oldMsgs[i].first.empty() || newMsgs[i].first.empty();
        SetActive(row, !missing);
        // The messages carry their values as text, so Number turns them back into figures for the
        // row.
        if (!missing)
            row->Init(oldMsgs[i].first, Number(oldMsgs[i].second), Number(newMsgs[i].second), true);
    }
}

void RuneOperSuccessItemUI::Close() {
    SetActive(node(), false);
}

} // namespace game::weapon
