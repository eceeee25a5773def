/*
 * Joins an edit buffer, the input method's unfinished text and a label into a field for typing.
 * Being selected starts an edit, and being deselected, disabled or given Enter ends it. Each frame
 * while selected, keystrokes change the buffer, and `ShowText` then rebuilds the label, the scroll
 * position and the caret from it. Offsets are bytes: those in the label differ from those in the
 * buffer by `firstShownByte`, and by the composition if there is one.
 */
#include "engine/canvas/controls/InputField.h"

#include "base/Class.h"
#include "base/Text.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/text/Label.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/scene/GameTime.h"

namespace game {

namespace {

constexpr float CaretWidth = 2;
constexpr float BlinkPeriod = 1;

} // namespace

void InputField::Describe(Class<InputField>& c) {
    c.Base<Control>();
    c.Field<&InputField::characterLimit>();
    // `StoreText` cuts to the limit in force when it runs and leaves the label alone; `OnEnable`
    // shows the result.
    c.Property<&InputField::text, &InputField::StoreText>();
    c.Field<&InputField::label>();
    c.Field<&InputField::placeholder>();
    c.Field<&InputField::wrap>();
    c.Field<&InputField::onValueChanged>();
    c.Field<&InputField::onEndEdit>();
}

void InputField::OnEnable() {
    Control::OnEnable();
    ShowText();
}

void InputField::OnDisable() {
    Control::OnDisable();
    EndEditing();
}

void InputField::OnLateUpdate() {
    // The width decides what part of the text fits, so a label resized since the last `ShowText`
    // is filled again.
    if (label && label->node()->size().x != shownWidth)
        ShowText();
}

void InputField::SetText(const std::string& text) {
    const std::string before = buffer.text();
    SetTextSilently(text);
    // Compared after the cut: with a limit of 3 and "abc" present, setting "abcd" raises nothing.
    if (buffer.text() != before)
        onValueChanged.Raise(buffer.text());
}

void InputField::SetTextSilently(const std::string& text) {
    if (text == buffer.text())
        return;
    StoreText(text);
    ShowText();
}

void InputField::BeginEditing() {
    if (editing || !running() || !interactable())
        return;
    // Set before selecting, so that `OnSelect`, calling back into this method, returns at once.
    editing = true;
    // Ending the edit of another field calls its handlers, and they may close this one.
    const Ref<InputField> self = this;
    PointerDispatcher::Current().Select(node());
    if (!editing)
        return;
    // Only after selecting, since a field that ends its edit resets `textEntry`.
    Input::Current().textEntry = ScreenRectOf(*node());
    ShowText();
}

void InputField::EndEditing() {
    // Clearing the flag first makes a nested call harmless and lets `ShowText` hide the caret and
    // scroll back to the start. The composition is dropped, not inserted. The event comes last,
    // whether or not the text changed.
    if (!std::exchange(editing, false))
        return;
    Input::Current().textEntry.reset();
    composition.clear();
    ShowText();
    onEndEdit.Raise(buffer.text());
}

void InputField::OnSelect() {
    BeginEditing();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    BeginEditing();
    // While something is being composed, the label holds bytes that the buffer lacks, so a place
    // in it would not fit the buffer.
    if (!editing || !label || !composition.empty())
        return;
    if (const std::optional<Vector2> point = ScreenToLocal(*label->node(), event.position, event.pressCamera)) {
        buffer.MoveTo(firstShownByte + label->OffsetAt(*point));
        ShowText();
    }
}

void InputField::OnUpdateSelected() {
    if (!interactable())
        EndEditing();
    Input& input = Input::Current();
    for (const Keystroke& keystroke : input.keystrokes())
        if (editing)
            Apply(keystroke);
    if (!editing)
        return;

    if (composition != input.composition()) {
        composition = input.composition();
        ShowText();
    }
    // Renewed each frame, as the field may move while it is edited.
    input.textEntry = ScreenRectOf(*node());
    blinkSeconds = Repeat(blinkSeconds + GameTime::unscaledDelta(), BlinkPeriod);
    if (caret)
        caret->SetActive(blinkSeconds < BlinkPeriod / 2);
}

void InputField::Apply(const Keystroke& keystroke) {
    // Finished text arrives without a key and takes the place of what was being composed.
    if (keystroke.key == Key::None)
        composition.clear();
    else if (!composition.empty())
        return; // the key is meant for the input method

    const std::string before = buffer.text();
    // clang-format off
    switch (keystroke.key) {
    case Key::None: buffer.Insert(keystroke.text, characterLimit); break;
    case Key::Backspace: buffer.EraseBefore(); break;
    case Key::Delete: buffer.EraseAfter(); break;
    case Key::Left: buffer.MoveLeft(); break;
    case Key::Right: buffer.MoveRight(); break;
    case Key::Home: buffer.MoveTo(0); break;
    case Key::End: buffer.MoveTo(static_cast<int>(before.size())); break;
    case Key::Enter:
    case Key::KeypadEnter: EndEditing(); return;
    default: return;
    }
    // clang-format on
    ShowText();
    // Moving the caret redraws the field but raises nothing.
    if (buffer.text() != before)
        onValueChanged.Raise(buffer.text());
}

void InputField::ShowText() {
    std::string whole = buffer.text();
    // With "abcd", the caret after "b" and "xy" being composed, the label shows "abxycd" and the
    // caret stands at 4.
    whole.insert(buffer.caret(), composition);
    const int caretOffset = buffer.caret() + static_cast<int>(composition.size());
    if (placeholder)
        placeholder->SetActive(whole.empty());
    if (!label)
        return;

    label->SetRichText(false);
    label->SetWrap(wrap);
    // The label must hold the whole text first, because the width below and the positions in
    // `ScrollTo` are measured on it.
    label->SetText(whole);
    shownWidth = label->node()->size().x;
    if (!wrap && shownWidth > 0 && label->preferredWidth() > shownWidth)
        label->SetText(ScrollTo(whole, editing ? caretOffset : 0));
    else
        firstShownByte = 0;
    ShowCaret(caretOffset - firstShownByte);
}

std::string InputField::ScrollTo(const std::string& whole, int offset) {
    const auto xOf = [&](int at) { return label->CaretAt(at).x; };
    const auto after = [&](int at) {
        auto next = static_cast<size_t>(at);
        NextCodePoint(whole, next);
        return static_cast<int>(next);
    };
    const int size = static_cast<int>(whole.size());

    // The view stays where it was, unless the offset has left it or the text no longer reaches its far end.
    const int wanted = std::min(firstShownByte, offset);
    // Take characters 10 wide in a label 100 wide. With 15 of them and the offset at the end,
    // `first` stops at 5. Moving the offset to 12 keeps 5, and moving it to 3 makes `first` 3. If
    // the text shrinks to 12 with the offset at its end, `first` falls to 2, so that no room is
    // left empty.
    int first = 0;
    while (first < offset &&
           (xOf(offset) - xOf(first) > shownWidth || (first < wanted && xOf(size) - xOf(first) > shownWidth)))
        first = after(first);
    // Grows by whole characters from the offset, so the cut never falls inside one.
    int end = offset;
    while (end < size && xOf(after(end)) - xOf(first) <= shownWidth)
        end = after(end);

    firstShownByte = first;
    return whole.substr(first, end - first);
}

void InputField::ShowCaret(int offset) {
    if (editing && !caret) {
        caret = Node::Create("Caret", label->node());
        // Not hittable, so that the caret does not take presses meant for the field.
        caret->Add<Graphic>()->hittable = false;
    }
    if (!caret)
        return;
    caret->SetActive(editing);
    if (!editing)
        return;
    const Rect place = label->CaretAt(offset);
    caret->SetSize({CaretWidth, place.height});
    caret->SetLocalPosition(place.center());
    caret->Get<Graphic>()->SetColor(label->color());
    // Starting the blink again keeps the caret visible right after each change.
    blinkSeconds = 0;
}

} // namespace game
