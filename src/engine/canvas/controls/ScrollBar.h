#pragma once

#include "base/Event.h"
#include "engine/canvas/controls/Control.h"
#include "engine/canvas/controls/Track.h"

namespace game {

/// A handle that covers a share of its parent and moves along it.
class ScrollBar : public Control, public IDragHandler {
public:
    static void Describe(Class<ScrollBar>& c);

    /// From 0 to 1.
    float value() const { return position; }
    void SetValue(float value);
    void SetValueSilently(float value);
    /// The handle's share of the track.
    float handleSize() const { return share; }
    void SetHandleSize(float handleSize);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Ref<Node> handle;
    SlideDirection direction = SlideDirection::LeftToRight;
    Event<float> onValueChanged{this};

protected:
    void OnEnable() override;

private:
    void ShowValue();
    std::optional<float> TrackPoint(const PointerEvent& event) const;

    float position = 0;
    float share = 0.2f;
    /// Where the handle is held, from its start, in shares of the track.
    float grip = 0;
};

} // namespace game
