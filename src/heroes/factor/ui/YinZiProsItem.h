#pragma once

#include "battle/rules/properties/PlaceFightEnum.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Label;
class UINodeNumberRunTween;
} // namespace game

namespace game::factor {

/// One attribute row of the factor tab: the hero's total, run from the last value when it changes.
class YinZiProsItem final : public UIItemWidget {
public:
    static void Describe(Class<YinZiProsItem>& c);

    /// `cur` the total without factors, `add` their part.
    void SetData(battle::ProType proType, double cur, double add, bool animate);
    void UpdateText(double cur, double add);

    Ref<Label> titleText;
    Ref<Label> currentText;
    battle::ProType mProType = battle::ProType::Attack;
};

} // namespace game::factor
