#pragma once

// Layers that hear a pointer event and, while `isPass` is set, still let it reach what lies beneath them.

#include "base/Event.h"
#include "ui/pointer/PassEvent.h"

namespace game {

class PassClickEvent final : public PassEvent, public IPointerClickHandler {
public:
    static void Describe(Class<PassClickEvent>& c);

    void OnPointerClick(const PointerEvent& event) override;

    Event<const Ref<Node>&> onClick{this};
    /// A node that is offered the click before those under the pointer.
    Event<Ref<Node>()> GetPassTarget;
    bool isPass = true;
};

class PassDownEvent final : public PassEvent, public IPointerDownHandler {
public:
    static void Describe(Class<PassDownEvent>& c);

    void OnPointerDown(const PointerEvent& event) override;

    Event<const Ref<Node>&> donwAct{this};
    bool isPass = true;
};

class PassUpEvent final : public PassEvent, public IPointerUpHandler {
public:
    static void Describe(Class<PassUpEvent>& c);

    void OnPointerUp(const PointerEvent& event) override;

    Event<const Ref<Node>&> upAct{this};
    bool isPass = true;
};

} // namespace game
