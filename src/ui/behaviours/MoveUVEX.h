#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace game {

/// Scrolls textures of the renderer on its node. The three lists run side by side.
class MoveUVEX final : public Component {
public:
    static void Describe(Class<MoveUVEX>& c);

    List<std::string> textureNames;
    List<float> uSpeeds;
    List<float> vSpeeds;

private:
    void OnUpdate() override;
};

} // namespace game
