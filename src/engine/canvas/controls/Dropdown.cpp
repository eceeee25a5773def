/*
 * Opens a list by copying a pattern row once per option, and closes it by destroying the copies.
 * The copies in `rows` are themselves the open state, so they must exist exactly while the list is
 * shown. Changing the options closes the list first, because each row holds the index it was made
 * for.
 */
#include "engine/canvas/controls/Dropdown.h"

#include "base/Class.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/text/Label.h"
#include "engine/input/PointerDispatcher.h"

#include <algorithm>

namespace game {

namespace {

constexpr int ListSortingOrder = 30000;

} // namespace

void Dropdown::Describe(Class<Dropdown>& c) {
    c.Base<Control>();
    c.Field<&Dropdown::texts>().Named("options");
    c.Field<&Dropdown::chosen>().Named("value");
    c.Field<&Dropdown::caption>();
    c.Field<&Dropdown::list>();
    c.Field<&Dropdown::item>();
    c.Field<&Dropdown::onValueChanged>();
}

void Dropdown::OnEnable() {
    Control::OnEnable();
    if (list)
        list->SetActive(false);
    // The loaded value is written straight to the field, so it is brought into range here, and the
    // caption with it.
    SetValueSilently(chosen);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::SetOptions(List<std::string> options) {
    Close();
    texts = std::move(options);
    SetValueSilently(chosen);
}

void Dropdown::AddOption(std::string option) {
    Close();
    texts.Add(std::move(option));
    SetValueSilently(chosen);
}

void Dropdown::SetValue(int value) {
    const int before = chosen;
    SetValueSilently(value);
    // Compared after the value is brought into range: with three options and the last chosen,
    // asking for 9 raises nothing.
    if (chosen != before)
        onValueChanged.Raise(chosen);
}

void Dropdown::SetValueSilently(int value) {
    // The order matters for an empty list: the upper bound is then -1, and the outer `max` turns
    // it into 0.
    chosen = std::max(0, std::min(value, texts.Count() - 1));
    if (caption)
        caption->SetText(texts.IsEmpty() ? std::string() : texts[chosen]);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    // Closing comes before the check, so a list can still be closed by a click after the control
    // stops being interactable.
    if (isOpen())
        Close();
    else if (interactable())
        Open();
}

void Dropdown::Open() {
    // Without options there would be no rows, `isOpen()` would stay false, and `Close` would never
    // hide the list again.
    if (isOpen() || !running() || texts.IsEmpty())
        return;
    item->node()->SetActive(false);
    for (int i = 0; i < texts.Count(); ++i)
        AddRow(i);

    const Ref<Canvas> canvas = list->GetOrAdd<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(ListSortingOrder);
    list->SetActive(true);
    // The rows lie below this node, so a press on one of them keeps the selection, and any other press ends it.
    PointerDispatcher::Current().Select(node());
}

void Dropdown::AddRow(int index) {
    const Ref<Node> row = rows.Add(item->node()->Clone(item->node()->parent()));
    row->SetName("Option" + std::to_string(index));
    if (const Ref<Label> label = row->GetBelow<Label>(Search::All))
        label->SetText(texts[index]);
    const Ref<Toggle> toggle = row->Get<Toggle>();
    toggle->SetGroup(nullptr);
    // Set before the handler is added. The handler ignores the toggle's new state, so a click on
    // the row already chosen just closes the list.
    toggle->SetOnSilently(index == chosen);
    toggle->onValueChanged.Add(this, [this, index] {
        Close();
        SetValue(index);
    });
    row->SetActive(true);
}

void Dropdown::Close() {
    if (!isOpen())
        return;
    // `rows` is emptied first, so a call back into `Close` while the rows go away returns at once.
    for (const Ref<Node>& row : std::exchange(rows, {})) {
        row->SetActive(false);
        row->Destroy();
    }
    list->SetActive(false);
}

} // namespace game
