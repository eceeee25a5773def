/*
 * Colours and brightens slot patterns. The data object builds two lookup tables by quality when it
 * is created, one with the authored gradients and one with reversed copies, and publishes itself
 * through a weak static reference. The gradient component asks for that object on each call and
 * hands the result to the UIGradientNew on its own node, so a call made while no data object
 * exists changes no colour. Brightness runs apart from this, as a value compared on each update.
 */
#include "heroes/holy_mark/ui/tab/HolyMarkQualityGradient.h"

#include "engine/canvas/graphics/Image.h"
#include "framework/log/MyLog.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/effects/gradients/UIGradient.h"

#include <cstdlib>

namespace game::holy_mark {
namespace {

/// The slots from this index on face the other way.
constexpr int FirstReversedSlot = 3;

} // namespace

void HolyMarkQualityGradientValue::Describe(Class<HolyMarkQualityGradientValue>& c) {
    c.Field<&HolyMarkQualityGradientValue::quality>();
    c.Field<&HolyMarkQualityGradientValue::gradient>();
}

void HolyMarkQualityGradientData::Describe(Class<HolyMarkQualityGradientData>& c) {
    c.Base<Component>();
    c.Field<&HolyMarkQualityGradientData::DefaultGradient>();
    c.Field<&HolyMarkQualityGradientData::HolyMarkQualityGradientValues>();
}

void HolyMarkQualityGradientData::OnCreate() {
    instance = this;
    InitData();
}

// Clears both tables first, so it can run again after HolyMarkQualityGradientValues has changed.
// Both get the same keys, which lets the lookup test dicUp alone.
void HolyMarkQualityGradientData::InitData() {
    dicUp.Clear();
    dicDown.Clear();
    for (const HolyMarkQualityGradientValue& value : HolyMarkQualityGradientValues) {
        dicUp.Set(value.quality, value.gradient);
        dicDown.Set(value.quality, ReverseGradient(value.gradient));
    }
}

// Mirrors the values but leaves the key times where they are, so these keep their order. Red,
// green, blue at 0, 0.3, 1 become blue, green, red at 0, 0.3, 1. A null gradient gives an empty
// one, never null.
Ref<ColorGradient> HolyMarkQualityGradientData::ReverseGradient(const Ref<ColorGradient>& g) {
    const Ref<ColorGradient> reversed = New<ColorGradient>();
    if (!g)
        return reversed;
    for (int i = 0; i < g->colorKeys.Count(); ++i)
        reversed->colorKeys.Add({g->colorKeys[i].time, g->colorKeys[g->colorKeys.Count() - 1 - i].color});
    for (int i = 0; i < g->alphaKeys.Count(); ++i)
        reversed->alphaKeys.Add({g->alphaKeys[i].time, g->alphaKeys[g->alphaKeys.Count() - 1 - i].alpha});
    return reversed;
}

Ref<ColorGradient> HolyMarkQualityGradientData::GetHolyMarkQualityGradient(int quality, int index) const {
    // An unknown quality yields a fresh empty gradient, not DefaultGradient.
    if (!dicUp.ContainsKey(quality))
        return New<ColorGradient>();
    return index >= FirstReversedSlot ? dicDown[quality] : dicUp[quality];
}

void HolyMarkQualityGradient::Describe(Class<HolyMarkQualityGradient>& c) {
    c.Base<Component>();
    c.Field<&HolyMarkQualityGradient::curQuality>();
}

void HolyMarkQualityGradient::SetHolyMarkQualityGradient(const Ref<ColorGradient>& g) {
    const Ref<UIGradientNew> effect = node()->Get<UIGradientNew>();
    if (!effect)
        return;
    effect->gradient = g;
    // Off and on again, so that the mesh is built anew.
    effect->SetEnabled(false);
    effect->SetEnabled(true);
}

void HolyMarkQualityGradient::SetQuality(int quality, int index) {
    // Kept even when there is no data object, so that a later Sync can still apply it.
    curQuality = quality;
    if (const Ref<HolyMarkQualityGradientData> data = HolyMarkQualityGradientData::singion())
        SetHolyMarkQualityGradient(data->GetHolyMarkQualityGradient(quality, index));
}

// curQuality stays as it was, so a later Sync brings back the gradient of the last quality.
void HolyMarkQualityGradient::SetDefaultQuality() {
    if (const Ref<HolyMarkQualityGradientData> data = HolyMarkQualityGradientData::singion())
        SetHolyMarkQualityGradient(data->GetDefalutGradient());
}

void HolyMarkQualityGradient::Sync() {
    const Ref<HolyMarkQualityGradientData> data = HolyMarkQualityGradientData::singion();
    if (!data) {
        MyLog::LogError("HolyMarkQualityGradientData No Have!");
        return;
    }
    const Ref<Node> parent = node()->parent();
    // A parent named "4" gives slot 4 and index 3, the first reversed one. With no parent, or a
    // name that does not start with a number, the index is -1, which takes the gradient as
    // authored.
    const int slot = parent ? std::atoi(parent->name().c_str()) : 0;
    SetHolyMarkQualityGradient(data->GetHolyMarkQualityGradient(curQuality, slot - 1));
}

void HolyMarkQualityBrightness::Describe(Class<HolyMarkQualityBrightness>& c) {
    c.Base<Component>();
    c.Field<&HolyMarkQualityBrightness::img>();
    c.Field<&HolyMarkQualityBrightness::brightness>();
}

void HolyMarkQualityBrightness::OnUpdate() {
    // lastBrightness starts at -1, so even the default brightness of 1 is applied once. While the
    // list is empty nothing is recorded, so images added later still get the current value.
    if (img.IsEmpty() || brightness == lastBrightness)
        return;
    for (const Ref<Image>& image : img)
        if (image)
            UIEffectMgr::singleton()->ShowBrightness(image, brightness);
    lastBrightness = brightness;
}

} // namespace game::holy_mark
