#pragma once

#include "base/Event.h"
#include "engine/canvas/controls/Control.h"
#include "engine/canvas/controls/Track.h"

namespace game {

/// A value in a range, shown by a fill and a handle, both optional. One that is not interactable is a progress bar.
class Slider : public Control, public IDragHandler {
public:
    static void Describe(Class<Slider>& c);

    float value() const { return current; }
    /// Kept within the range. Raises `onValueChanged` if the value changes, as does a new range that moves it.
    void SetValue(float value);
    void SetValueSilently(float value);
    float minValue() const { return low; }
    void SetMinValue(float minValue);
    float maxValue() const { return high; }
    void SetMaxValue(float maxValue);
    /// From 0 at the minimum to 1 at the maximum.
    float normalizedValue() const { return InverseLerp(low, high, current); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    /// Anchored over the filled part of its parent; if it has an image with a fill, that is filled instead.
    Ref<Node> fill;
    /// Anchored to the value's point of its parent.
    Ref<Node> handle;
    SlideDirection direction = SlideDirection::LeftToRight;
    bool wholeNumbers = false;
    Event<float> onValueChanged{this};

protected:
    void OnEnable() override;

private:
    void ShowValue();

    float low = 0;
    float high = 1;
    float current = 0;
};

} // namespace game
