/*
 * Shows one rune with its name, level, energy, fight score and attributes, and reports clicks on
 * it. InitOrRefresh stores the rune and the click action, draws everything and drops the
 * selection. RefreshCurrent redraws the stored rune but leaves its name, selection and action
 * alone.
 */
#include "heroes/weapons/ui/tips/RuneShowItemUI.h"

#include "heroes/weapons/Values.h"
#include "heroes/weapons/WeaponRecords.h"
#include "heroes/weapons/api/IWeaponLogic.h"
#include "heroes/weapons/ui/runes/RuneItemUI.h"
#include "heroes/weapons/ui/tab/AttributeItemUI.h"
#include "shell/player/Player.h"

namespace game::weapon {

void RuneShowItemUI::Describe(Class<RuneShowItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&RuneShowItemUI::nameText>();
    c.Field<&RuneShowItemUI::fightScoreText>();
    c.Field<&RuneShowItemUI::runeIcon>();
    c.Field<&RuneShowItemUI::levelText>();
    c.Field<&RuneShowItemUI::levelBG>();
    c.Field<&RuneShowItemUI::select>();
    c.Field<&RuneShowItemUI::energyRoot>();
    c.Field<&RuneShowItemUI::attributes>();
    c.Method<&RuneShowItemUI::OnClick>();
}

void RuneShowItemUI::InitOrRefresh(const Ref<RuneItemShownData>& rune, Action<const Ref<RuneShowItemUI>&> clickAction) {
    mRefRune = rune;
    // Stored before the null check, so an item without a rune still replaces its old action.
    mClickAction = std::move(clickAction);
    if (!mRefRune)
        return;
    SetText(nameText, RuneName(*mRefRune));
    RefreshLevel();
    RefreshEnergy();
    SetSelect(false);
    RefreshFightScore();
    RefreshAttribute();
}

void RuneShowItemUI::RefreshLevel() {
    if (!levelText || !mRefRune)
        return;
    // Level 1 is the base and shows neither text nor background; above it the text counts the
    // levels gained, so level 4 reads "+3".
    const bool first = mRefRune->level == 1;
    SetText(levelText, first ? std::string() : Format("+{0}", mRefRune->level - 1));
    SetActive(levelBG, !first);
}

void RuneShowItemUI::RefreshEnergy() {
    if (!energyRoot || !mRefRune)
        return;
    // One widget is added for each energy point, so the old ones must go first or a second refresh
    // would add to them.
    ClearChildren(energyRoot);
    for (int point = 0; point < mRefRune->energy; ++point)
        AddWidget<EnergyItemUI>(EnergyItemUI::Path, energyRoot);
}

void RuneShowItemUI::SetSelect(bool isSelect) {
    if (!select)
        return;
    mIsSelect = isSelect;
    SetActive(select, isSelect);
}

void RuneShowItemUI::RefreshFightScore() {
    if (mRefRune)
        SetText(fightScoreText, fightScore(*mRefRune));
}

void RuneShowItemUI::RefreshAttribute() {
    // Hidden before the rune is checked, so that no row keeps the values of an earlier rune.
    for (const Ref<AttributeItemUI>& row : attributes)
        SetActive(row, false);
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (!mRefRune)
        return;
    const RuneHeroPro converter = logic->converter();
    const auto& types = Values::Get().attrTypes;
    for (size_t i = 0; i < types.size() && i < static_cast<size_t>(attributes.Count()); ++i)
        if (const Ref<AttributeItemUI>& row = attributes[static_cast<int>(i)]) {
            SetActive(row, true);
            // Init runs after the row is activated and hides it again when the value is 0, so only
            // attributes the rune really gives stay listed.
            row->Init(RuneRowName(types[i]), GetAttributeValue(*mRefRune, types[i], converter), 0, false);
        }
}

void RuneShowItemUI::RefreshCurrent() {
    RefreshEnergy();
    RefreshLevel();
    RefreshFightScore();
    RefreshAttribute();
}

void RuneShowItemUI::OnClick() {
    if (mClickAction)
        mClickAction(this);
}

} // namespace game::weapon
