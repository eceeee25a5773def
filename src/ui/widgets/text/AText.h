#pragma once

#include "engine/scene/Component.h"

namespace game {

class Label;

/// Gives its label the alignment of `target` whenever the label has grown higher than before; at first, than `target`.
class AText final : public Component {
public:
    static void Describe(Class<AText>& c);

    Ref<Label> target;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Label> mText;
    float textHeight = 0;
};

} // namespace game
