#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "engine/canvas/controls/Control.h"

#include <string>

namespace game {

class Label;
class Toggle;

/// One choice among texts. A click opens the list over everything else on the canvas; a choice, another click or a
/// press elsewhere closes it.
class Dropdown : public Control, public IPointerClickHandler, public ISelectHandler {
public:
    static void Describe(Class<Dropdown>& c);

    const List<std::string>& options() const { return texts; }
    /// Closes the list, and silently moves the value into the new range.
    void SetOptions(List<std::string> options);
    void AddOption(std::string option);

    /// The index of the chosen option.
    int value() const { return chosen; }
    /// Raises `onValueChanged` if the value changes.
    void SetValue(int value);
    void SetValueSilently(int value);

    bool isOpen() const { return !rows.IsEmpty(); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;
    void OnDeselect() override { Close(); }

    /// Shows the chosen option.
    Ref<Label> caption;
    /// A descendant that is active while the list is open.
    Ref<Node> list;
    /// The pattern of a row, with a label below it, inside a layout group in `list`. Its copies are named "Option0",
    /// "Option1" and so on.
    Ref<Toggle> item;
    Event<int> onValueChanged{this};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddRow(int index);

    List<std::string> texts;
    int chosen = 0;
    List<Ref<Node>> rows;
};

} // namespace game
