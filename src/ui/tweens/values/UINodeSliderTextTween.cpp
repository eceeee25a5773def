/*
 * Turns a value in bars into a slider fill and an optional text, at once or through a tween.
 * Targets first pass ApplyLimit, which adds the offset, caps the sum and decides on `m_fullZero`.
 * OnProgress and Settle keep `nowTargetV` at the value reached, and the next animated run starts
 * from it. Over takes a plain fill and leaves `nowTargetV` alone.
 */
#include "ui/tweens/values/UINodeSliderTextTween.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Node.h"
#include "ui/tweens/UITween.h"

namespace game {

void UINodeSliderTextTween::Describe(Class<UINodeSliderTextTween>& c) {
    c.Base<UINodeBaseTween>();
    c.Field<&UINodeSliderTextTween::m_progressTxt>();
    c.Field<&UINodeSliderTextTween::m_fullZero>();
    c.Field<&UINodeSliderTextTween::m_effectType>();
    c.Field<&UINodeSliderTextTween::m_isConstantSpeed>();
    c.Field<&UINodeSliderTextTween::m_upperLimit>();
    c.Field<&UINodeSliderTextTween::m_valueOffset>();
    c.Field<&UINodeSliderTextTween::maxCount>();
}

void UINodeSliderTextTween::OnDestroy() {
    UINodeBaseTween::OnDestroy();
    progressCallback = nullptr;
    fullCallBack = nullptr;
}

Ref<Slider> UINodeSliderTextTween::m_slider() const {
    return node()->Get<Slider>();
}

void UINodeSliderTextTween::RunTween(float targetV) {
    const float target = ApplyLimit(targetV);
    RunTween();
    if (Animates(target)) {
        const auto complete = Bind(this, [this, target] {
            Settle(target);
            TweenEnd();
        });
        m_tween = UITween::SliderTo(m_slider(), nowTargetV, target, m_time,
                                    Bind<&UINodeSliderTextTween::OnProgress>(this), complete);
    } else {
        // Ends the run as well, because Settle goes through Over.
        Settle(target);
    }
}

void UINodeSliderTextTween::SliderValue(float targetV) {
    Settle(ApplyLimit(targetV));
}

void UINodeSliderTextTween::OnlySliderValue(float targetV) {
    nowTargetV = ApplyLimit(targetV);
    // Does not use Over, which could turn a full bar into an empty one and would end the run.
    const float fill = UITween::BarFill(nowTargetV);
    m_slider()->SetValue(fill);
    ShowText(fill);
    m_first = false;
}

void UINodeSliderTextTween::Over(float showV) {
    // The text follows the changed fill: a full bar with a `maxCount` of 10 then reads 0/10.
    const float fill = showV == 1 && m_fullZero ? 0 : showV;
    m_slider()->SetValue(fill);
    ShowText(fill);
    TweenEnd();
}

// With an upper limit of 5 and an offset of 1 the limit is 6: a value of 7 becomes 8, is cut to 6
// and shows a full bar, while 3 becomes 4 and follows the default. A limit of 0 or less, such as
// -1 without an offset, caps nothing.
float UINodeSliderTextTween::ApplyLimit(float value) {
    const float target = value + static_cast<float>(m_valueOffset);
    const auto limit = static_cast<float>(upperLimit());
    const bool atLimit = limit > 0 && target >= limit;
    // Saved once, before `m_fullZero` is overwritten below, so the setting comes back when the
    // value leaves the limit.
    if (!defaultFullZero)
        defaultFullZero = m_fullZero;
    m_fullZero = !atLimit && *defaultFullZero;
    return atLimit ? limit : target;
}

// An unchanged target is animated only with ALL, since the other two compare strictly.
bool UINodeSliderTextTween::Animates(float target) const {
    return !m_first && (m_effectType == EffectType::ALL || (m_effectType == EffectType::ADD && nowTargetV < target) ||
                        (m_effectType == EffectType::LESS && nowTargetV > target));
}

void UINodeSliderTextTween::OnProgress(float bars) {
    // Needs the old `nowTargetV`, so it stays ahead of the update: a step from 1.8 to 2.1 reports
    // 2 less the offset.
    if (ToInt(nowTargetV) < ToInt(bars))
        Invoke(fullCallBack, ToInt(bars) - m_valueOffset);
    ShowText(m_slider()->value());
    nowTargetV = bars;
    Invoke(progressCallback, bars - static_cast<float>(m_valueOffset));
}

void UINodeSliderTextTween::Settle(float target) {
    // Set before Over ends the run, so a callback at the end already reads the new value.
    nowTargetV = target;
    Over(UITween::BarFill(target));
    m_first = false;
}

void UINodeSliderTextTween::ShowText(float fill) {
    // A fill of 0.3 with a `maxCount` of 10 gives 3/10; rounding keeps a fill slightly below that
    // from showing 2.
    if (m_progressTxt && maxCount > 0)
        m_progressTxt->SetText(Format("{0}/{1}", RoundToInt(fill * maxCount), ToInt(maxCount)));
}

} // namespace game
