#pragma once

#include "ui/widgets/buttons/AButton.h"

namespace game {

class IEventHandle;

/// A button that repeats while it is held.
class ADownButton final : public AButton {
public:
    static void Describe(Class<ADownButton>& c);

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Not raised by the first click after a repeat.
    Event<> onClick{this};
    Event<> onDown{this};
    Event<> onAlwaysDown{this};
    /// The seconds between repeats; 0 for none.
    float m_alwaysOffsetTime = 0;

private:
    void OnDisable() override { StopRepeating(); }
    void Repeat();
    void StopRepeating();

    Ref<IEventHandle> downEvent;
    bool downSuc = false;
};

} // namespace game
