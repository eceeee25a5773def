#include "engine/canvas/controls/Toggle.h"

#include "base/Class.h"
#include "engine/scene/Node.h"

namespace game {

void ToggleGroup::Describe(Class<ToggleGroup>& c) {
    c.Base<Component>();
    c.Field<&ToggleGroup::allowSwitchOff>();
}

Ref<Toggle> ToggleGroup::current() const {
    return chosen ? chosen.Lock() : nullptr;
}

void ToggleGroup::SwitchAllOff() {
    if (const Ref<Toggle> toggle = std::exchange(chosen, nullptr))
        toggle->Apply(false, true);
}

void Toggle::Describe(Class<Toggle>& c) {
    c.Base<Control>();
    c.Field<&Toggle::on>().Named("isOn");
    c.Field<&Toggle::ownGroup>().Named("group");
    c.Field<&Toggle::onMark>();
    c.Field<&Toggle::offMark>();
    c.Field<&Toggle::onValueChanged>();
}

void Toggle::OnCreate() {
    // A toggle that first appears later must not overturn a choice that has been made meanwhile.
    if (on && ownGroup && ownGroup->chosen && ownGroup->chosen != this)
        on = false;
    if (on)
        TakeOverGroup(false);
    ShowMarks();
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (ownGroup && ownGroup->chosen == this)
        ownGroup->chosen = nullptr;
    ownGroup = std::move(group);
    if (on)
        TakeOverGroup(true);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (interactable())
        SetOn(!on);
}

void Toggle::Switch(bool isOn, bool notify) {
    if (isOn == on)
        return;
    const Ref<Toggle> self = this; // a handler of the toggle that goes off may destroy this one
    if (isOn) {
        on = true;
        TakeOverGroup(notify);
        // A handler of the toggle that went off may have chosen yet another.
        if (!on)
            return;
    } else if (ownGroup && ownGroup->chosen == this) {
        if (!ownGroup->allowSwitchOff && running() && ownGroup->running())
            return;
        ownGroup->chosen = nullptr;
    }
    Apply(isOn, notify);
}

void Toggle::TakeOverGroup(bool notify) {
    if (!ownGroup)
        return;
    if (const Ref<Toggle> previous = std::exchange(ownGroup->chosen, this); previous && previous != this)
        previous->Apply(false, notify);
}

void Toggle::Apply(bool isOn, bool notify) {
    on = isOn;
    ShowMarks();
    if (notify)
        onValueChanged.Raise(isOn);
}

void Toggle::ShowMarks() {
    if (onMark)
        onMark->SetActive(on);
    if (offMark)
        offMark->SetActive(!on);
}

} // namespace game
