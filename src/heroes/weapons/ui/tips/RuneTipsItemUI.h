#pragma once

// The tips of a rune: the plain one, the one with actions of the weapon tab, and the one that inserts a rune.

#include "base/Callback.h"
#include "heroes/weapons/WeaponRecords.h"
#include "ui/core/UIItemWidget.h"

namespace game::weapon {

class AttributeItemUI;
class RuneItemUI;
class SkillSmallItemUI;

/// Told before a tip's action button acts.
class IRuneTipsClickEventDelegate {
public:
    virtual ~IRuneTipsClickEventDelegate() = default;
    virtual void OnClickRuneTipsRefBtn() = 0;
};

class RuneTipsItemUIBase : public UIItemWidget {
public:
    static void Describe(Class<RuneTipsItemUIBase>& c);

    void Show(const Ref<RuneItem>& rune);

    Color currentSkillColor = Color::Yellow;
    Color otherSkillColor = Color::Grey;
    Ref<RuneItemUI> runeItemUI;
    Ref<Label> runeDescText;
    Ref<Label> skillLevel1Text;
    Ref<Label> skillLevel2Text;
    Ref<Label> skillLevel3Text;
    Ref<RuneItem> refRuneItem;
};

class RuneTipsItemUI final : public RuneTipsItemUIBase {
public:
    static void Describe(Class<RuneTipsItemUI>& c);
    static constexpr const char* Path = "UI/Weapon/RuneTipsItemUI";

    /// Without a weapon the tip shows no actions.
    void Show(const Ref<HeroWeapon>& weaponData, int index, const Ref<RuneItem>& runeItem,
              IRuneTipsClickEventDelegate* parentView);
    Task<> OnClickTakeOffRuneBtnAsync();
    void OnClickChangeRuneBtn();
    void OnClickUpgradeRuneBtn();
    void OnClickRefineRuneBtn();

    Ref<HeroWeapon> refWeaponData;
    int currentIndex = -1;
    Ref<Image> bg1;
    List<Ref<AttributeItemUI>> m_atttibuteItems;
    Ref<Label> m_name;
    Ref<Label> m_level;
    Ref<Label> m_power;
    Ref<SkillSmallItemUI> skillItem;
    Ref<AttributeItemUI> specialAtt;
    Ref<Node> btn1;
    Ref<Node> btn2;
    Ref<Node> btn3;
    Ref<RuneItem> nowRuneItem;

private:
    void TellParent();
    void OpenCombination();

    IRuneTipsClickEventDelegate* parentView = nullptr;
    Weak<Object> parentOwner;
};

/// The tip of the factory pages, with a button that puts the rune in.
class RuneTipsItemUI2 final : public RuneTipsItemUIBase {
public:
    static void Describe(Class<RuneTipsItemUI2>& c);

    void Show(const Ref<RuneItem>& runeItem, Action<const Ref<RuneItem>&> clickInsertcallback);
    void OnClickInsertRuneBtn();

    Action<const Ref<RuneItem>&> clickInsertCB;
};

} // namespace game::weapon
