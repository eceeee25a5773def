#pragma once

#include "heroes/weapons/WeaponRecords.h"
#include "ui/core/UIItemWidget.h"

namespace game::weapon {

class AttributeItemUI;
class SkillSmallItemUI;

/// The information panel of one weapon: level, attributes and skills, and optionally a comparison with another.
class WeaponMessageUI final : public UIItemWidget {
public:
    static void Describe(Class<WeaponMessageUI>& c);

    void SetData(const Ref<HeroWeapon>& weapon);

    Ref<Label> m_name;
    Ref<Label> m_lvNow;
    Ref<Label> m_lvMax;
    Ref<Label> m_jie;
    List<Ref<AttributeItemUI>> m_atttibuteItems;
    Ref<Node> m_skillItemContent;
    Ref<Node> m_skillSmallItemContent;
    Ref<Node> m_skillPlanItemContent;
    List<Ref<Node>> m_shuxingupItems;
    Ref<Image> weaponIcon;
    Ref<Node> noSkillText;
    /// The list shows the summed rune rates instead of the weapon's attributes.
    bool showExcelPro = false;
    /// The weapon to compare with.
    Ref<HeroWeapon> newHeroWeapon;
};

/// A skill with the energy that feeds it.
class WeaponMessageSkillItem final : public UIItemWidget {
public:
    static void Describe(Class<WeaponMessageSkillItem>& c);

    void InitOrRefresh(const Ref<WeaponSkillData>& skill);

    Ref<Image> energyIcon;
    Ref<Label> energyText;
    Ref<SkillSmallItemUI> skillItem;
};

/// The weapon's icon into `image`; nothing without a template row.
void ShowWeaponIcon(const Ref<Image>& image, const HeroWeapon& weapon);
/// Weakest first.
List<Ref<WeaponSkillData>> SkillsByLevel(const Ref<HeroWeapon>& weapon);

} // namespace game::weapon
