/*
 * Applies values to parts of a widget behind a null check, and builds text in buffers that each
 * thread reuses. Joined and both forms of Numbered share one buffer while SetText has its own, so
 * their result can be passed straight to SetText.
 */
#include "ui/core/Setters.h"

#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/RawImage.h"
#include "ui/core/UIItemWidget.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/widgets/text/TextImage.h"

#include <charconv>
#include <string>

namespace game {

std::string_view Joined(std::initializer_list<std::string_view> parts) {
    // It keeps the room of the longest name it was given.
    thread_local std::string buffer;
    // Wipes the previous result, so a part must not be a view that an earlier call returned.
    buffer.clear();
    for (const std::string_view part : parts)
        buffer.append(part);
    return buffer;
}

std::string_view Numbered(std::string_view prefix, int number) {
    return Numbered({}, prefix, number);
}

std::string_view Numbered(std::string_view folder, std::string_view prefix, int number) {
    // The longest 32-bit int, -2147483648, takes 11 characters, so the conversion cannot run out
    // of room.
    char digits[16];
    const char* const end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    // Nothing is put between the parts and the number is not padded: "a/", "b" and 7 give "a/b7".
    return Joined({folder, prefix, std::string_view(digits, end - digits)});
}

void SetText(const Ref<Label>& label, const FormatArg& value) {
    if (!label)
        return;
    // Written out in room that the calls share and copied into the label's own, so that a cell rebound to a text no
    // longer than the one it showed takes no memory.
    thread_local std::string text;
    text.clear();
    value.AppendTo(text);
    label->SetText(text);
}

void SetContent(const Ref<Label>& label, const std::string& text) {
    if (!label)
        return;
    // A TextImage takes the text in the label's place; the label is not set here as well.
    if (const auto content = label->node()->Get<TextImage>())
        content->UpdateContent(text);
    else
        label->SetText(text);
}

void SetPicture(const Ref<Image>& image, std::string_view path) {
    if (image && !path.empty())
        UIResourceMgr::singleton()->LoadImg(image, path);
}

void SetPicture(const Ref<RawImage>& image, const std::string& path) {
    // Unlike the form for Image, this one passes the set to load into, found from the image's
    // node.
    if (image && !path.empty())
        UIResourceMgr::singleton()->LoadRawImg(image, path, UIResourceMgr::GetResourceSet(image->node())->resources());
}

void SetColor(const Ref<Graphic>& graphic, Color color) {
    if (graphic)
        graphic->SetColor(color);
}

void SetActive(const Ref<Node>& node, bool active) {
    if (node)
        node->SetActive(active);
}

void SetActive(const Ref<Component>& component, bool active) {
    if (component)
        component->node()->SetActive(active);
}

void SetInteractable(const Ref<Control>& control, bool interactable) {
    if (control)
        control->SetInteractable(interactable);
}

void SetBar(const Ref<Slider>& bar, double value, double total) {
    // 3 of 4 on a bar from 0 to 10 sets 7.5. A total of 0 or less gives the minimum without
    // dividing. The division is done in double, so large values lose precision only in the final
    // ratio.
    if (bar)
        bar->SetValue(Lerp(bar->minValue(), bar->maxValue(), total > 0 ? static_cast<float>(value / total) : 0));
}

void ClearChildren(const Ref<Node>& parent) {
    UIItemWidget::DestroySubTrans(parent, true);
}

} // namespace game
