#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "engine/canvas/controls/Control.h"

namespace game {

class Toggle;

/// Keeps at most one of its toggles on. It never switches one on by itself.
class ToggleGroup final : public Component {
public:
    static void Describe(Class<ToggleGroup>& c);

    /// The toggle that is on, or null.
    Ref<Toggle> current() const;
    void SwitchAllOff();

    /// Whether the toggle that is on can be switched off other than by switching on another.
    bool allowSwitchOff = false;

private:
    friend Toggle;

    Weak<Toggle> chosen;
};

/// On or off; a click flips it.
class Toggle : public Control, public IPointerClickHandler {
public:
    static void Describe(Class<Toggle>& c);

    bool isOn() const { return on; }
    /// Raises `onValueChanged` if the state changes, after that of the toggle that goes off in its group.
    void SetOn(bool isOn) { Switch(isOn, true); }
    /// Raises nothing, on any toggle.
    void SetOnSilently(bool isOn) { Switch(isOn, false); }

    Ref<ToggleGroup> group() const { return ownGroup; }
    /// A toggle that is on switches off the one that was on in its new group.
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(const PointerEvent& event) override;

    /// Active while the toggle is on, and while it is off.
    Ref<Node> onMark;
    Ref<Node> offMark;
    Event<bool> onValueChanged{this};

protected:
    void OnCreate() override;

private:
    friend ToggleGroup;

    void Switch(bool isOn, bool notify);
    void Apply(bool isOn, bool notify);
    void TakeOverGroup(bool notify);
    void ShowMarks();

    bool on = false;
    Ref<ToggleGroup> ownGroup;
};

} // namespace game
