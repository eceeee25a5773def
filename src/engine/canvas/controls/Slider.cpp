/*
 * Shows a value between two limits as a share from 0 to 1 on a handle, a fill or both, and sets it
 * from the pointer. SetValueSilently clamps, rounds and redraws; SetValue goes through it and
 * raises the event on a difference. A press is handled as a drag, so the value jumps to the
 * pointer at once.
 */
#include "engine/canvas/controls/Slider.h"

#include "base/Class.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/scene/Node.h"

namespace game {

void Slider::Describe(Class<Slider>& c) {
    c.Base<Control>();
    c.Field<&Slider::low>().Named("minValue");
    c.Field<&Slider::high>().Named("maxValue");
    c.Field<&Slider::current>().Named("value");
    c.Field<&Slider::fill>();
    c.Field<&Slider::handle>();
    c.Field<&Slider::direction>();
    c.Field<&Slider::wholeNumbers>();
    c.Field<&Slider::onValueChanged>();
}

void Slider::OnEnable() {
    Control::OnEnable();
    SetValueSilently(current);
}

void Slider::SetValue(float value) {
    const float before = current;
    SetValueSilently(value);
    if (current != before)
        onValueChanged.Raise(current);
}

void Slider::SetValueSilently(float value) {
    // Written so that a value that is not a number, such as a progress of 0 / 0, gives the minimum.
    current = value > low ? std::min(value, high) : low;
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    if (wholeNumbers)
        current = std::nearbyint(current);
    ShowValue();
}

void Slider::SetMinValue(float minValue) {
    low = minValue;
    // Needed even when the value stays the same, because its share of the range has changed and
    // must be shown.
    SetValue(current);
}

void Slider::SetMaxValue(float maxValue) {
    high = maxValue;
    SetValue(current);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Ref<Node> track = handle ? handle->parent() : fill ? fill->parent() : node();
    if (!interactable() || !track)
        return;
    // With limits of 10 and 20, a point at 0.25 gives 12.5.
    if (const std::optional<float> point = PointOnTrack(*track, direction, event))
        SetValue(Lerp(low, high, *point));
}

void Slider::ShowValue() {
    const float share = normalizedValue();
    if (handle)
        AnchorAlongTrack(*handle, direction, share, share);
    if (!fill)
        return;
    if (const Ref<Image> image = fill->Get<Image>(); image && image->fill() != ImageFill::None)
        image->SetFillAmount(share);
    else
        AnchorAlongTrack(*fill, direction, 0, share);
}

} // namespace game
