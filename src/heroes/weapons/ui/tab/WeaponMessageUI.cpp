/*
 * Fills the information panel of a weapon in one pass: labels, attributes or rune rates, skills,
 * comparison rows and icon. Optional widget groups are drawn only where they are present, so one
 * class serves differently built panels. SetData reads showExcelPro and newHeroWeapon while it
 * runs, so both must be set before the call. Attributes arrive as pairs of name and printed value,
 * and the values are parsed back into numbers for the rows. The icon and skill sorting helpers
 * also serve the weapon tab.
 */
#include "heroes/weapons/ui/tab/WeaponMessageUI.h"

#include "base/Text.h"
#include "heroes/hero_widgets/api/IShuXingUpItem.h"
#include "heroes/weapons/Values.h"
#include "heroes/weapons/WeaponRecords.h"
#include "heroes/weapons/api/IWeaponLogic.h"
#include "heroes/weapons/ui/tab/AttributeItemUI.h"
#include "heroes/weapons/ui/tips/SkillSmallItemUI.h"
#include "shell/player/Player.h"

#include <cmath>

namespace game::weapon {

using battle::PlaceFightEnum::GetProMsg;
using battle::PlaceFightEnum::GetScalePro;
using battle::PlaceFightEnum::NoValue;

namespace {

constexpr const char* MessageSkillItemPath = "UI/Weapon/WeaponMessageSkillItem";
constexpr const char* DetailSkillItemPath = "UI/Weapon/WeapondetailSkillitem";
constexpr const char* PlanSkillItemPath = "UI/Weapon/RunesPlanMsgSkillItem";

// Reads the number at the start of the text and ignores what follows: "12.5%" gives 12.5, and text
// that does not start with a number gives 0. The decimal point is the one of the current C locale.
double ParseNumber(const std::string& text) {
    return text.empty() ? 0 : std::strtod(text.c_str(), nullptr);
}

} // namespace

void ShowWeaponIcon(const Ref<Image>& image, const HeroWeapon& weapon) {
    if (const Ref<weapons_attribute_ITEM> row = weapons_attribute_Table::Find(weapon.templateID))
        SetPicture(image, IconPath(row->iconset, row->iconimg));
}

List<Ref<WeaponSkillData>> SkillsByLevel(const Ref<HeroWeapon>& weapon) {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    List<Ref<WeaponSkillData>> skills = logic->GetSkills(weapon);
    // The comparison reads both skills without a null check, so the list must not hold an empty
    // reference. It orders by level alone and promises nothing about skills of equal level.
    skills.Sort(
        [](const Ref<WeaponSkillData>& a, const Ref<WeaponSkillData>& b) { return a->skillLevel() < b->skillLevel(); });
    return skills;
}

void WeaponMessageUI::Describe(Class<WeaponMessageUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&WeaponMessageUI::m_name>();
    c.Field<&WeaponMessageUI::m_lvNow>();
    c.Field<&WeaponMessageUI::m_lvMax>();
    c.Field<&WeaponMessageUI::m_jie>();
    c.Field<&WeaponMessageUI::m_atttibuteItems>();
    c.Field<&WeaponMessageUI::m_skillItemContent>();
    c.Field<&WeaponMessageUI::m_skillSmallItemContent>();
    c.Field<&WeaponMessageUI::m_skillPlanItemContent>();
    c.Field<&WeaponMessageUI::m_shuxingupItems>();
    c.Field<&WeaponMessageUI::weaponIcon>();
    c.Field<&WeaponMessageUI::noSkillText>();
    c.Field<&WeaponMessageUI::showExcelPro>();
}

void WeaponMessageUI::SetData(const Ref<HeroWeapon>& weapon) {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (!weapon)
        return;
    const Values& values = Values::Get();
    SetText(m_name, WeaponName(*weapon));
    SetText(m_lvNow, Format("Lv.{0}", totalLevel(*weapon)));
    SetText(m_lvMax, weaponLevelMax(*weapon));
    SetText(m_jie, weapon->step);
    // The same list is used for this weapon and for the compared one, because the comparison rows
    // below match the two results by index.
    List<ProType> types;
    for (const ProType type : values.attrTypes)
        types.Add(type);
    const auto messages = GetBattleProMsgs(types, logic->GetAllEquipBattlePros(*weapon));
    // An entry counts only if the list reaches that far and its name is not empty; rows without
    // such an entry are hidden.
    const auto present = [](const List<std::pair<std::string, std::string>>& list, int k) {
        return k < list.Count() && !list[k].first.empty();
    };

    if (showExcelPro) {
        const std::array<float, 4> rates = logic->GetAllRuneGrowthRates(*weapon);
        for (int i = 0; i < static_cast<int>(values.excelAttrTypes.size()) && i < m_atttibuteItems.Count(); ++i) {
            const Ref<AttributeItemUI>& row = m_atttibuteItems[i];
            if (!row)
                continue;
            // There are four rates, so a fifth attribute type would have none and its row is
            // hidden.
            if (i >= static_cast<int>(rates.size())) {
                row->node()->SetActive(false);
                continue;
            }
            row->node()->SetActive(true);
            const ProType type = values.excelAttrTypes[static_cast<size_t>(i)];
            const bool percent = GetScalePro(type);
            // Has to be set before Init, which prints it behind the value. It is also cleared for
            // plain numbers, since the row may have shown a percentage before.
            row->suffix = percent ? "%" : "";
            const float rate = rates[static_cast<size_t>(i)];
            // A scaled attribute is a fraction and is shown times 100, so 0.125 reads 12.5%; other
            // rates lose their decimals, so 7.9 reads 7.0. Passing true as the last argument keeps
            // the row visible even at a rate of 0.
            row->Init(GetProMsg(type, NoValue), percent ? rate * 100.0 : std::trunc(rate), 0, true);
        }
    } else {
        for (int k = 0; k < m_atttibuteItems.Count(); ++k) {
            const Ref<AttributeItemUI>& row = m_atttibuteItems[k];
            if (!row)
                continue;
            // Init decides last: a present entry whose number parses to 0 hides its row again.
            row->node()->SetActive(present(messages, k));
            if (present(messages, k))
                row->Init(messages[k].first, static_cast<float>(ParseNumber(messages[k].second)), 0, false);
        }
    }

    const List<Ref<WeaponSkillData>> skills = SkillsByLevel(weapon);
    // Each of the three containers is optional and filled on its own. It is emptied first, because
    // SetData may run again on the same panel and the widgets would otherwise pile up.
    if (m_skillItemContent) {
        ClearChildren(m_skillItemContent);
        for (const Ref<WeaponSkillData>& skill : skills)
            AddWidget<WeaponMessageSkillItem>(MessageSkillItemPath, m_skillItemContent)->InitOrRefresh(skill);
    }
    if (m_skillSmallItemContent) {
        ClearChildren(m_skillSmallItemContent);
        for (const Ref<WeaponSkillData>& skill : skills)
            AddWidget<SkillSmallItemUI>(DetailSkillItemPath, m_skillSmallItemContent)->InitOrRefresh(skill, nullptr);
    }
    if (m_skillPlanItemContent) {
        ClearChildren(m_skillPlanItemContent);
        for (const Ref<WeaponSkillData>& skill : skills)
            AddWidget<WeaponMessageSkillItem>(PlanSkillItemPath, m_skillPlanItemContent)->InitOrRefresh(skill);
    }
    SetActive(noSkillText, skills.IsEmpty());

    List<std::pair<std::string, std::string>> compare;
    if (newHeroWeapon)
        compare = GetBattleProMsgs(types, logic->GetAllEquipBattlePros(*newHeroWeapon));
    for (int k = 0; k < m_shuxingupItems.Count(); ++k) {
        const Ref<Node>& row = m_shuxingupItems[k];
        if (!row)
            continue;
        row->SetActive(present(messages, k));
        if (!present(messages, k))
            continue;
        const auto cur = static_cast<int>(ParseNumber(messages[k].second));
        // Without a second weapon, or without an entry of its own at this index, the other value
        // is -1, which keeps it apart from a real 0. Decimals are cut off on both sides, so 12.9
        // counts as 12.
        const int other = present(compare, k) ? static_cast<int>(ParseNumber(compare[k].second)) : -1;
        if (const auto item = row->GetBelow<hero_widgets::IShuXingUpItem>())
            item->SpecialInitShowDown(-1, cur, other, false);
        if (const Ref<Node> label = row->Find("text"))
            SetText(label->Get<Label>(), messages[k].first);
    }
    ShowWeaponIcon(weaponIcon, *weapon);
}

void WeaponMessageSkillItem::Describe(Class<WeaponMessageSkillItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&WeaponMessageSkillItem::energyIcon>();
    c.Field<&WeaponMessageSkillItem::energyText>();
    c.Field<&WeaponMessageSkillItem::skillItem>();
}

void WeaponMessageSkillItem::InitOrRefresh(const Ref<WeaponSkillData>& skill) {
    // The skill refers to its rune only weakly. When the rune has gone or has no table row, the
    // method returns before it touches the widgets.
    const Ref<RuneItem> rune = skill ? skill->rune.Lock() : nullptr;
    const Ref<rune_attribute_ITEM> row = rune ? tmpItem(*rune) : nullptr;
    if (!row)
        return;
    // The energy picture is found by name: the rune's own icon name with the configured suffix,
    // from the same icon set.
    SetPicture(energyIcon, IconPath(row->iconset, row->iconimg + Values::Get().energrySuffix));
    SetText(energyText, Format("x{0}", skill->energyAmount));
    if (skillItem)
        skillItem->InitOrRefresh(skill, nullptr);
}

} // namespace game::weapon
