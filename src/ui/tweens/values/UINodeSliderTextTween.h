#pragma once

#include "base/Enum.h"
#include "ui/tweens/UINodeBaseTween.h"

namespace game {

class Label;
class Slider;

/// Which changes of a bar are animated: increases, all, or decreases.
GAME_ENUM(SliderEffectType, ADD, ALL, LESS);

/// Drives the slider on its node, and a "3/10" beside it. A value counts bars: 2.5 is two levels and half of the third.
/// The first value is never animated.
class UINodeSliderTextTween final : public UINodeBaseTween {
public:
    static void Describe(Class<UINodeSliderTextTween>& c);

    using EffectType = SliderEffectType;

    using UINodeBaseTween::RunTween;
    /// An animated run ignores `m_delay`, and calls `endCallback` twice.
    void RunTween(float targetV);
    /// Shows the value at once, and ends the run.
    void SliderValue(float targetV);
    /// Only shows the value; a full bar stays full.
    void OnlySliderValue(float targetV);
    /// Shows a fill from 0 to 1, and ends the run.
    void Over(float showV);
    void ChangeFullZero(bool bZero) { defaultFullZero = m_fullZero = bZero; }

    Ref<Slider> m_slider() const;
    /// Both include `m_valueOffset`.
    int upperLimit() const { return m_upperLimit + m_valueOffset; }
    float NowTargetV() const { return nowTargetV; }

    Ref<Label> m_progressTxt;
    bool m_fullZero = false; // a full bar shows empty, except at the limit
    EffectType m_effectType = EffectType::ADD;
    bool m_isConstantSpeed = false; // templates carry it; the bar always runs at one speed
    int m_upperLimit = -1;
    int m_valueOffset = 0;
    float maxCount = 0; // after the slash; no text unless above 0

    /// While animating: every value, and each whole one that is reached.
    Action<float> progressCallback;
    Action<int> fullCallBack;

private:
    void OnDestroy() override;

    float ApplyLimit(float value);
    bool Animates(float target) const;
    void OnProgress(float bars);
    void Settle(float target);
    void ShowText(float fill);

    bool m_first = true;
    std::optional<bool> defaultFullZero; // `m_fullZero` as it was when the first value came
    float nowTargetV = 0;
};

} // namespace game
