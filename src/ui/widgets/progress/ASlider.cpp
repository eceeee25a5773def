/*
 * Sets the engine's Slider on the same node, either directly or through `sliderTween` when there
 * is one. ChangeProgress is the longer path: it may first wait on `delayTask` until StartChange
 * releases it, then it hooks up the tween and goes through SetProgress like the other callers.
 */
#include "ui/widgets/progress/ASlider.h"

#include "engine/canvas/controls/Slider.h"
#include "ui/effects/UIEffect.h"
#include "ui/tweens/values/UINodeSliderTextTween.h"

namespace game {

namespace {

// The result is not clamped: 30 of 20 gives 1.5.
float Share(int64_t now, int64_t total) {
    return total == 0 ? 0 : static_cast<float>(now) / static_cast<float>(total);
}

} // namespace

void ASlider::Describe(Class<ASlider>& c) {
    c.Base<UIItemWidget>();
    c.Implements<IProgress>();
    c.Field<&ASlider::sliderTween>();
    c.Field<&ASlider::effectChange>();
}

void ASlider::DestroyImp() {
    UIItemWidget::DestroyImp();
    // A change that still waits keeps this widget alive.
    delayTask.reset();
}

const Ref<Label>& ASlider::CountLabel() {
    // Looked up on first use and then kept. Under a hidden node no label counts as active, so
    // there the search takes in all.
    if (!txtProgress)
        txtProgress = node()->GetBelow<Label>(node()->activeInTree() ? Search::Active : Search::All);
    return txtProgress;
}

void ASlider::SetProgress(int64_t now, int64_t total) {
    SetProgress(Share(now, total));
    SetText(CountLabel(), Format("{0}/{1}", now, total));
}

void ASlider::SetProgress(float progress) {
    if (sliderTween)
        sliderTween->RunTween(progress);
    else
        SetSliderValue(progress);
}

void ASlider::SetSliderValue(float v) {
    if (const Ref<Slider> slider = node()->Get<Slider>())
        slider->SetValue(v);
}

void ASlider::SetSliderValue(int64_t now, int64_t total) {
    SetSliderValue(Share(now, total));
    SetText(CountLabel(), Format("{0}/{1}", now, total));
}

void ASlider::SetSliderCount(int c) {
    if (sliderTween)
        sliderTween->maxCount = c;
}

void ASlider::StartChange() {
    // The member is emptied before the result is set, so a change that resumes inside this call
    // finds no delay pending, and a second StartChange does nothing.
    if (const std::optional<TaskSource<bool>> waiting = std::exchange(delayTask, std::nullopt))
        waiting->SetResult(true);
}

Task<> ASlider::ChangeProgress(float pv, Action<int> fullCallback, Action<> endCallback) {
    if (delaysChange)
        delayTask.emplace();
    // A delay still pending from an earlier call holds this one too, even if `delaysChange` has
    // been cleared since.
    if (delayTask)
        co_await delayTask->task();

    SetActive(effectChange, true);
    if (sliderTween) {
        // The callbacks have to be in place before SetProgress below starts the tween.
        sliderTween->progressCallback = Bind(this, [this](float shown) { SetEffectLength(1 - shown); });
        sliderTween->fullCallBack = std::move(fullCallback);
        sliderTween->endCallback = Bind(this, [this, endCallback] {
            SetActive(effectChange, false);
            Invoke(endCallback);
        });
    } else if (pv > 1) {
        // Keeps only the last bar: 2.3 becomes 0.3, while 2 becomes 1, a full bar and not an empty
        // one.
        pv -= std::ceil(pv) - 1;
    }
    SetProgress(pv);
    SetEffectLength(1 - pv);
}

void ASlider::SetEffectLength(float length) {
    constexpr float KeepY = -1;
    if (effectChange)
        effectChange->SetTextureOffset("_MaskTex", length, KeepY);
}

} // namespace game
