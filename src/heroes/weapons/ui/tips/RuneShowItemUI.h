#pragma once

// The card of a rune won by a transformation draw, before it is a bag item.

#include "base/Callback.h"
#include "heroes/weapons/WeaponRecords.h"
#include "ui/core/UIItemWidget.h"

namespace game::weapon {

class AttributeItemUI;

class RuneShowItemUI final : public UIItemWidget {
public:
    static void Describe(Class<RuneShowItemUI>& c);

    void InitOrRefresh(const Ref<RuneItemShownData>& rune, Action<const Ref<RuneShowItemUI>&> clickAction);
    void RefreshLevel();
    void RefreshEnergy();
    void SetSelect(bool isSelect);
    void RefreshFightScore();
    void RefreshAttribute();
    /// Energy, level, score and attributes again.
    void RefreshCurrent();
    void OnClick();
    bool isSelect() const { return mIsSelect; }
    const Ref<RuneItemShownData>& refRune() const { return mRefRune; }

    Ref<Label> nameText;
    Ref<Label> fightScoreText;
    Ref<Image> runeIcon;
    Ref<Label> levelText;
    Ref<Node> levelBG;
    Ref<Node> select;
    Ref<Node> energyRoot;
    List<Ref<AttributeItemUI>> attributes;

private:
    Ref<RuneItemShownData> mRefRune;
    Action<const Ref<RuneShowItemUI>&> mClickAction;
    bool mIsSelect = false;
};

} // namespace game::weapon
