#pragma once

#include "base/Event.h"
#include "engine/canvas/controls/Control.h"
#include "engine/canvas/controls/EditBuffer.h"

namespace game {

class Label;
struct Keystroke;

/// One paragraph that the player types, from a press on the field until Enter or a press elsewhere. What an input
/// method is still composing is shown at the caret, but is no part of `text`.
class InputField : public Control, public ISelectHandler {
public:
    static void Describe(Class<InputField>& c);

    const std::string& text() const { return buffer.text(); }
    /// Cut to the limit. Raises `onValueChanged` if the text changes.
    void SetText(const std::string& text);
    void SetTextSilently(const std::string& text);

    bool isEditing() const { return editing; }
    void BeginEditing();
    void EndEditing();

    void OnPointerDown(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override { EndEditing(); }
    void OnUpdateSelected() override;

    /// Shows the text, never reading tags in it.
    Ref<Label> label;
    /// Active while there is nothing to show.
    Ref<Node> placeholder;
    /// In 16-bit units; 0 is no limit.
    int characterLimit = 0;
    /// Whether a long text wraps; otherwise it scrolls sideways to keep the caret in view.
    bool wrap = false;
    Event<std::string> onValueChanged{this};
    Event<std::string> onEndEdit{this};

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    void StoreText(const std::string& text) { buffer.Assign(text, characterLimit); }
    void Apply(const Keystroke& keystroke);
    void ShowText();
    /// The part of `whole`, which the label holds, that fits the label and takes in the byte at `offset`.
    std::string ScrollTo(const std::string& whole, int offset);
    void ShowCaret(int offset);

    EditBuffer buffer;
    std::string composition;
    bool editing = false;
    int firstShownByte = 0;
    float shownWidth = 0;
    Ref<Node> caret;
    float blinkSeconds = 0;
};

} // namespace game
