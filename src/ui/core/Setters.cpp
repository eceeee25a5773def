#include "ui/core/Setters.h"

#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/RawImage.h"
#include "ui/core/UIItemWidget.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/widgets/text/TextImage.h"

namespace game {

void SetText(const Ref<Label>& label, const FormatArg& value) {
    if (label)
        label->SetText(value.ToString());
}

void SetContent(const Ref<Label>& label, const std::string& text) {
    if (!label)
        return;
    if (const auto content = label->node()->Get<TextImage>())
        content->UpdateContent(text);
    else
        label->SetText(text);
}

void SetPicture(const Ref<Image>& image, const std::string& path) {
    if (image && !path.empty())
        UIResourceMgr::singleton()->LoadImg(image, path);
}

void SetPicture(const Ref<RawImage>& image, const std::string& path) {
    if (image && !path.empty())
        UIResourceMgr::GetResourceSet(image->node())->resources()->LoadImageAsync(image, path);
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
    if (bar)
        bar->SetValue(Lerp(bar->minValue(), bar->maxValue(), total > 0 ? static_cast<float>(value / total) : 0));
}

void ClearChildren(const Ref<Node>& parent) {
    UIItemWidget::DestroySubTrans(parent, true);
}

} // namespace game
