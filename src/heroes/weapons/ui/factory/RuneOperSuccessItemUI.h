#pragma once

// What the factory's upgrade and refine pages show after a success: a rune's level before and after with its
// attributes, or its energy before and after. It can also show a weapon's level and hole change.

#include "base/Enum.h"
#include "heroes/weapons/WeaponRecords.h"
#include "ui/core/UIItemWidget.h"

namespace game::weapon {

class AttributeItemUI;
class RuneItemUI;

GAME_ENUM(ESuccessUIType, Rune_Level_Up = 0, Rune_Refine = 1);

class RuneOperSuccessItemUI final : public UIItemWidget {
public:
    static void Describe(Class<RuneOperSuccessItemUI>& c);

    void Show(const Ref<RuneItem>& runeItem, ESuccessUIType showType);
    void ShowLevelUpPanel();
    void ShowRefinePanel();
    void ShowUpgrade(const Ref<HeroWeapon>& oldWeapon, const Ref<HeroWeapon>& newWeapon);
    void Close();

    Ref<Node> levelUpSuccessPanel;
    Ref<Node> refineSuccessPanel;
    Ref<RuneItemUI> levelUpRuneItem;
    Ref<Label> levelUpOldLevelText;
    Ref<Label> levelUpNewLevelText;
    Ref<Node> slotUpTransform;
    Ref<Label> slotUpOldLevelText;
    Ref<Label> slotUpNewLevelText;
    List<Ref<AttributeItemUI>> levelUpAttributes;
    Ref<RuneItemUI> refineRuneItem;
    Ref<Node> refineOldEnergyRoot;
    Ref<Node> refineNewEnergyRoot;
    Ref<RuneItem> refRuneItem;

private:
    void AddEnergyMarkers(const Ref<Node>& root, int count);
};

} // namespace game::weapon
