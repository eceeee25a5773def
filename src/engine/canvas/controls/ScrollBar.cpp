/*
 * Keeps a position and a handle share, both from 0 to 1, and anchors the handle over the matching
 * stretch of its parent. Pointer input becomes a fraction of the track and then goes through
 * SetValue, which raises the event; SetValueSilently moves the handle without it.
 */
#include "engine/canvas/controls/ScrollBar.h"

#include "base/Class.h"
#include "engine/scene/Node.h"

namespace game {

void ScrollBar::Describe(Class<ScrollBar>& c) {
    c.Base<Control>();
    c.Field<&ScrollBar::position>().Named("value");
    c.Field<&ScrollBar::share>().Named("handleSize");
    c.Field<&ScrollBar::handle>();
    c.Field<&ScrollBar::direction>();
    c.Field<&ScrollBar::onValueChanged>();
}

void ScrollBar::OnEnable() {
    Control::OnEnable();
    SetValueSilently(position);
}

void ScrollBar::SetValue(float value) {
    const float before = position;
    SetValueSilently(value);
    if (position != before)
        onValueChanged.Raise(position);
}

void ScrollBar::SetValueSilently(float value) {
    // A value that is not a number fails the comparison and gives 0.
    position = value > 0 ? Clamp01(value) : 0;
    ShowValue();
}

void ScrollBar::SetHandleSize(float handleSize) {
    share = handleSize > 0 ? Clamp01(handleSize) : 0;
    ShowValue();
}

void ScrollBar::ShowValue() {
    if (!handle)
        return;
    // The start moves over what the handle leaves free: position 0.5 with share 0.2 covers 0.4 to
    // 0.6.
    const float start = position * (1 - share);
    AnchorAlongTrack(*handle, direction, start, start + share);
    handle->SetActive(share < 1); // there is nothing to scroll when all fits
}

std::optional<float> ScrollBar::TrackPoint(const PointerEvent& event) const {
    if (!interactable() || !handle || !handle->parent() || share >= 1)
        return std::nullopt;
    return PointOnTrack(*handle->parent(), direction, event);
}

void ScrollBar::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    const std::optional<float> point = TrackPoint(event);
    if (!point)
        return;
    grip = *point - position * (1 - share);
    // A press beside the handle brings its middle to the pointer; one on it moves nothing yet.
    if (grip < 0 || grip > share) {
        grip = share / 2;
        OnDrag(event);
    }
}

void ScrollBar::OnDrag(const PointerEvent& event) {
    // TrackPoint is empty at a share of 1, so the divisor stays above zero.
    if (const std::optional<float> point = TrackPoint(event))
        SetValue((*point - grip) / (1 - share));
}

} // namespace game
