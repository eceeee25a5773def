#pragma once

#include "ui/core/UIItemWidget.h"
#include "ui/widgets/progress/IProgress.h"

#include <optional>

namespace game {

class UIEffect;
class UINodeSliderTextTween;

/// The game's progress bar, beside the engine's Slider. With a `sliderTween` it fills gradually, over several full
/// bars if need be, while `effectChange` follows the fill.
class ASlider : public UIItemWidget, public IProgress {
public:
    static void Describe(Class<ASlider>& c);

    void SetPos(Vector2 pos) override { node()->SetAnchoredPosition(pos); }
    void SetWH(Vector2 wh) override { node()->SetSizeDelta(wh); }
    void SetScale(Vector2 scale) override { node()->SetLocalScale({scale, node()->localScale().z}); }
    void SetProgress(int64_t now, int64_t total) override;
    void SetProgress(float progress) override;
    void SetCountVisible(bool show) override { SetActive(CountLabel(), show); }
    void SetDelayChange(bool delayChange) override { delaysChange = delayChange; }
    bool DelayChange() const override { return delaysChange; }
    void StartChange() override;
    void SetTargetText(const Ref<Label>& text) override { textTarget = text; }
    void SetTargetContent(const std::string& t) { SetText(textTarget, t); }

    /// Never animated.
    void SetSliderValue(float v);
    void SetSliderValue(int64_t now, int64_t total);
    /// The amount that a full bar stands for in the tween's own text.
    void SetSliderCount(int c);
    /// `pv` counts bars: 2.3 fills two, calling `fullCallback` with the count for each, and ends at 0.3. The callbacks
    /// need a slider tween.
    Task<> ChangeProgress(float pv, Action<int> fullCallback = {}, Action<> endCallback = {});

    Ref<UINodeSliderTextTween> sliderTween;
    Ref<UIEffect> effectChange;

protected:
    void OnCreate() override { CountLabel(); }
    void DestroyImp() override;

    /// The first label at or below the bar.
    const Ref<Label>& CountLabel();

    Ref<Label> textTarget;

private:
    void SetEffectLength(float length);

    Ref<Label> txtProgress;
    std::optional<TaskSource<bool>> delayTask;
    bool delaysChange = false;
};

} // namespace game
