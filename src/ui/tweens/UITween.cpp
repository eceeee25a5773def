/*
 * Builds tweens for nodes, labels, number images, sliders and sounds and returns them, so that the
 * caller can chain more onto them or stop them. DoTo is the shared base for steps that work out a
 * value from a progress x between 0 and 1. Number and volume runs read their start value when they
 * are called, not when the tween begins to play.
 */
#include "ui/tweens/UITween.h"

#include "base/Numeric.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "engine/audio/SoundSource.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "framework/BaseRandom.h"
#include "ui/tweens/values/UINodeNumberRunTween.h"
#include "ui/widgets/numbers/ANumberImgUI.h"
#include "ui/widgets/text/MillionText.h"

namespace game {

namespace {

Ref<Tween> Linear(const Ref<Tween>& tween, Action<> complete) {
    return tween->SetEase(Ease::Linear)->OnComplete(std::move(complete));
}

/// A MillionText is asked only for a text that no longer parses: it does not follow the label down to 0.
int64_t ShownNumber(const Label& text) {
    const auto shortened = text.node()->Get<MillionText>();
    return ParseLongOr(text.text(), shortened ? shortened->textValue : 0);
}

} // namespace

Ref<Tween> UITween::DoTo(const Ref<Object>& obj, float t, Action<float> progress, Action<> complete) {
    // An empty callback becomes one that does nothing, so DoTo also serves as a plain timer.
    if (!progress)
        progress = [](float) {};
    return Linear(Tween::Drive(obj, t, std::move(progress)), std::move(complete));
}

Ref<Tween> UITween::ScaleTo(const Ref<Node>& trans, float t, Vector3 startScale, Vector3 endScale, Action<> complete) {
    // The start scale is set when the tween begins to play, unlike Move, which places the node at
    // once.
    return ScaleTo(trans, t, endScale, std::move(complete))->OnPlay([=] { trans->SetLocalScale(startScale); });
}

Ref<Tween> UITween::ScaleTo(const Ref<Node>& trans, float t, Vector3 endScale, Action<> complete) {
    return Linear(TweenScale(trans, endScale, t), std::move(complete));
}

Ref<Tween> UITween::Move(const Ref<Node>& trans, Vector3 oriPos, Vector3 endPos, float time, Action<> complete) {
    trans->SetPosition(oriPos);
    return Linear(TweenPosition(trans, endPos, time), std::move(complete));
}

Ref<Tween> UITween::MoveInLocal(const Ref<Node>& trans, Vector3 oriPos, Vector3 endPos, float time, Action<> complete) {
    trans->SetLocalPosition(oriPos);
    return Linear(TweenLocalPosition(trans, endPos, time), std::move(complete));
}

Ref<Tween> UITween::Shake(const Ref<Node>& transform, Vector3 distance, float t, bool is_attenuation,
                          Action<> complete) {
    // The steps take turns: one adds an offset, the next takes the same offset back, so movement
    // from elsewhere is kept. At x = 1 a pending offset is undone and no new one is made, so a
    // shake that runs to its end leaves no offset behind.
    auto step = [=, pending = std::optional<Vector3>()](float x) mutable {
        if (pending) {
            transform->SetPosition(transform->position() - *pending);
            pending.reset();
        } else if (x < 1) {
            const float swing = std::sin(static_cast<float>(BaseRandom::Next(360)));
            // With distance 10, swing 0.5 and x = 0.4, attenuation leaves a factor of 0.6 and the
            // offset is 3.
            pending = distance * swing * (is_attenuation ? 1 - x : 1);
            transform->SetPosition(transform->position() + *pending);
        }
    };
    return Tween::Drive(transform, t, std::move(step))->OnComplete(std::move(complete));
}

Ref<Tween> UITween::NumberRun(const Ref<Label>& text, int endV, float t, Action<> complete, Action<int> progress) {
    const int start = static_cast<int>(ShownNumber(*text));
    const auto step = [=](float x) {
        // From 100 to 250, x = 0.5 shows 100 + 75 = 175.
        const int shown = start + RoundToInt(static_cast<float>(endV - start) * x);
        text->SetText(std::to_string(shown));
        if (progress)
            progress(shown);
    };
    // Writes endV as it is: a float holds every whole number only up to 16,777,216, so a larger
    // difference can come out rounded.
    return DoTo(text, t, step, [=] { text->SetText(std::to_string(endV)); })->OnComplete(std::move(complete));
}

Ref<Tween> UITween::NumberRun(const Ref<Label>& text, int64_t endV, float t, Action<> complete,
                              Action<int64_t> progress) {
    if (!text)
        return nullptr;
    const auto counter = text->node()->Get<UINodeNumberRunTween>();
    // If the label's node has a UINodeNumberRunTween, its number is the start and the text is not
    // parsed.
    const int64_t start = counter ? counter->NowLongNum() : ShownNumber(*text);
    const auto step = [=](double x) {
        const int64_t shown = start + RoundToLong(static_cast<double>(endV - start) * x);
        text->SetText(std::to_string(shown));
        if (progress)
            progress(shown);
    };
    // Tweens a double instead of going through DoTo, whose float progress is too coarse for large
    // 64-bit differences.
    const Ref<Tween> tween = Tween::To<double>(text, [] { return 0.0; }, step, 1.0, t);
    return Linear(tween, [=] { text->SetText(std::to_string(endV)); })->OnComplete(std::move(complete));
}

Ref<Tween> UITween::NumverImgRun(const Ref<ANumberImgUI>& img, int endV, float t, Action<> complete) {
    const int start = static_cast<int>(img->NowNum());
    const auto step = [=](float x) {
        img->SetNum(ToInt(static_cast<float>(endV - start) * x + static_cast<float>(start)));
    };
    return DoTo(img, t, step, [=] { img->SetNum(endV); })->OnComplete(std::move(complete));
}

// 2.3 bars show as 0.3, and 2 bars as a full one, not an empty one. Values up to 1 pass unchanged.
float UITween::BarFill(float bars) {
    if (bars <= 1)
        return bars;
    const float fraction = bars - std::trunc(bars);
    return fraction == 0 ? 1 : fraction;
}

Ref<Tween> UITween::SliderTo(const Ref<Slider>& slider, float startV, float targetV, float t, Action<float> progress,
                             Action<> complete) {
    const auto step = [=](float x) {
        // Rounding must not carry a whole target over into an empty bar.
        const float bars = x == 1 ? targetV : LerpUnclamped(startV, targetV, x);
        // From 0.5 to 2.25, x = 0.5 gives 1.375 bars: the slider is set to 0.375, while progress
        // receives 1.375.
        slider->SetValue(BarFill(bars));
        if (progress)
            progress(bars);
    };
    return DoTo(slider, t, step, std::move(complete));
}

Ref<Tween> UITween::SliderTo(const Ref<Slider>& slider, float targetV, float t, Action<float> progress,
                             Action<> complete) {
    // The slider holds the fill of one bar only, so after a stop at 2.3 bars the next run starts
    // from 0.3.
    return SliderTo(slider, slider->value(), targetV, t, std::move(progress), std::move(complete));
}

Ref<Tween> UITween::TextWriter(const Ref<Label>& text, float t, Action<> complete) {
    // Copied before the label is cleared, because the steps cut their part from the whole text.
    const std::string whole = text->text();
    const auto length = static_cast<float>(Length16(whole));
    text->SetText("");
    // Of 20 units, x = 0.5 shows 10. Length16 and Left16 have to count in the same unit for x = 1
    // to give the whole text.
    return DoTo(text, t, [=](float x) { text->SetText(Left16(whole, ToInt(length * x))); }, std::move(complete));
}

Ref<Tween> UITween::TextWriterNum(const Ref<Label>& text, int sNum, Action<> complete) {
    // 60 units at an sNum of 20 take 3 s. sNum is the divisor and must be above 0.
    return TextWriter(text, static_cast<float>(Length16(text->text())) / static_cast<float>(sNum), std::move(complete));
}

Ref<Tween> UITween::AudioSourceVolumeRun(const Ref<SoundSource>& audioSource, float tov, float t, Action<> complete) {
    // The start volume is captured once; reading it anew in the step would blend from a value the
    // step itself has changed.
    const auto step = [=, start = audioSource->volume](float x) { audioSource->volume = LerpUnclamped(start, tov, x); };
    return DoTo(audioSource, t, step, std::move(complete));
}

} // namespace game
