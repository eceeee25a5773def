#pragma once

#include "engine/scene/Component.h"

namespace game {

class Renderer;

/// Makes the materials of something from a bundle use the running client's shaders instead of the bundle's copies.
class BundleObjShaderReset final : public Component {
    void OnCreate() override;
    void OnStart() override;
    void Rebind(const List<Ref<Renderer>>& renderers) const;
};

} // namespace game
