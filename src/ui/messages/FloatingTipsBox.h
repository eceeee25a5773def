#pragma once

#include "ui/windows/View.h"

namespace game {

/// A titled explanation beside the control that was pressed. A tap closes it.
class FloatingTipsBox final : public View, public IPointerClickHandler {
public:
    static constexpr const char* UIName = "FloatingTipsBox";

    static void Describe(Class<FloatingTipsBox>& c);

    void SetData(const Ref<Node>& target, const std::string& _title, const std::string& _content);
    void OnPointerClick(const PointerEvent&) override { Close(); }

private:
    void PlaceBeside(const Node& target);

    Ref<Label> title;
    Ref<Label> content;
    Ref<Node> rect; // placed by its upper left corner
    Ref<Image> bg;
    int offsetY = 50; // what the background is higher than the content
};

} // namespace game
