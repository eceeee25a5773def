#pragma once

// The colours of a slot's pattern by its mark's quality. One data object, placed at start-up, holds a gradient per
// quality; slots 0 to 2 use it as authored and slots 3 to 5 reversed, since they face the other way.

#include "base/Class.h"
#include "base/Dict.h"
#include "base/List.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "ui/effects/gradients/ColorGradient.h"

namespace game {
class Image;
}

namespace game::holy_mark {

struct HolyMarkQualityGradientValue {
    static void Describe(Class<HolyMarkQualityGradientValue>& c);

    int quality = 1;
    Ref<ColorGradient> gradient;
};

class HolyMarkQualityGradientData final : public Component {
public:
    static void Describe(Class<HolyMarkQualityGradientData>& c);

    static Ref<HolyMarkQualityGradientData> singion() { return instance.Lock(); }
    static void ClearSingleton() { instance = nullptr; }
    static Ref<ColorGradient> ReverseGradient(const Ref<ColorGradient>& g);

    Ref<ColorGradient> GetHolyMarkQualityGradient(int quality, int index) const;
    Ref<ColorGradient> GetDefalutGradient() const { return DefaultGradient; }
    void InitData();

    Ref<ColorGradient> DefaultGradient;
    List<HolyMarkQualityGradientValue> HolyMarkQualityGradientValues;
    Dict<int, Ref<ColorGradient>> dicUp;
    Dict<int, Ref<ColorGradient>> dicDown;

private:
    void OnCreate() override;
    static inline Weak<HolyMarkQualityGradientData> instance;
};

/// On a graphic with a UIGradientNew.
class HolyMarkQualityGradient final : public Component {
public:
    static void Describe(Class<HolyMarkQualityGradient>& c);

    void SetQuality(int quality, int index);
    void SetDefaultQuality();
    void SetHolyMarkQualityGradient(const Ref<ColorGradient>& g);
    /// Again for the slot that the parent's name numbers, from 1.
    void Sync();

    int curQuality = 1;
};

/// Applies its brightness to its images whenever the value changes.
class HolyMarkQualityBrightness final : public Component {
public:
    static void Describe(Class<HolyMarkQualityBrightness>& c);

    List<Ref<Image>> img;
    float brightness = 1;
    float lastBrightness = -1;

private:
    void OnUpdate() override;
};

} // namespace game::holy_mark
