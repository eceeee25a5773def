/*
 * Declares the property comparison row, which other code fills through IShuXingUpItem: one call to
 * an Init or SpecialInit form sets the texts and the markers together.
 */
#pragma once

#include "heroes/hero/api/HeroTables.h"
#include "heroes/hero_widgets/api/IShuXingUpItem.h"
#include "ui/core/UIItemWidget.h"

namespace game::hero_widgets {

class ShuXingUpItem final : public UIItemWidget, public IShuXingUpItem {
public:
    static void Describe(Class<ShuXingUpItem>& c);

    void Init(battle::ProType proType, int heroID, const hero::rarity_a_ITEM& cur, const hero::rarity_a_ITEM& next,
              bool isMax, bool isPercentage) override;
    void Init(battle::ProType proType, int heroID, const hero::star_a_ITEM& cur, const hero::star_a_ITEM& next,
              bool isMax) override;
    void SpecialInit(int proName, int cur, int next, bool isMax) override;
    // Takes a negative next as "no next value".
    void SpecialInitShowDown(int proName, int cur, int next, bool isMax) override;
    void SetProName(battle::ProType proType) override;

    Ref<Label> text;
    Ref<Node> nextObj;
    Ref<Label> currentValue;
    Ref<Label> nextValue;
    // Shown in place of nextObj when the property is at its maximum.
    Ref<Node> maxObj;
    Ref<Node> UpNumObj;
    Ref<Label> UpNumVal;
    Ref<Node> downNumObj;
    // Set only by SpecialInitShowDown.
    Ref<Node> arrowObj;

private:
    void ShowMax(bool isMax);
};

} // namespace game::hero_widgets
