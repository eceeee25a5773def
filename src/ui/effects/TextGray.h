#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace game {

class Material;

/// Greys the label on its node, and restores the colours that it had when this component came.
class TextGray final : public Component {
public:
    void SetGray(bool b);

protected:
    void OnCreate() override { Remember(); }

private:
    void Remember();

    Color sColor;
    Color outlineColor;
    Ref<Material> sMaterial;
    bool remembered = false;
};

} // namespace game
