/*
 * Shows one attribute's title and total, counting up through the label's number tween if it has
 * one and otherwise writing the text at once.
 */
#include "heroes/factor/ui/YinZiProsItem.h"

#include "base/Parse.h"
#include "engine/scene/Node.h"
#include "ui/tweens/values/UINodeNumberRunTween.h"

#include <cmath>

namespace game::factor {

void YinZiProsItem::Describe(Class<YinZiProsItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&YinZiProsItem::titleText>();
    c.Field<&YinZiProsItem::currentText>();
}

void YinZiProsItem::SetData(battle::ProType proType, double cur, double add, bool animate) {
    mProType = proType;
    // Rounded as the row shows them.
    cur = ParseFloatOr(battle::PlaceFightEnum::GetProValue(proType, cur), 0);
    // Each part is formatted and parsed back before the sum; unreadable text counts as 0. If the
    // format gives whole numbers, 100.4 and 20.4 add up to 120, not 121.
    add = ParseFloatOr(battle::PlaceFightEnum::GetProValue(proType, add), 0);
    SetText(titleText, battle::PlaceFightEnum::GetProMsg(proType, battle::PlaceFightEnum::NoValue));
    const Ref<UINodeNumberRunTween> tween = currentText ? currentText->node()->Get<UINodeNumberRunTween>() : nullptr;
    if (!tween) {
        UpdateText(cur, add);
        return;
    }
    tween->progressLongCallback = [this](int64_t v) { SetText(currentText, v); };
    // The tween counts in whole numbers, so its end writes the exact sum: a total of 120.5 runs to
    // 120 and then shows 120.5.
    tween->endCallback = [this, cur, add](const Ref<UINodeBaseTween>&) { UpdateText(cur, add); };
    const auto target = static_cast<int64_t>(std::trunc(cur + add));
    if (animate && tween->node()->activeInTree())
        tween->RunTween(target);
    else {
        // Without a run the tween still takes the new number, so its state matches the total
        // shown.
        tween->SetNumber(target);
        UpdateText(cur, add);
    }
}

void YinZiProsItem::UpdateText(double cur, double add) {
    SetText(currentText, cur + add);
}

} // namespace game::factor
