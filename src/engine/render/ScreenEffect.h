#pragma once

#include "engine/scene/Component.h"

namespace game {

class Material;

/// A full-screen pass. After the camera on the same node has drawn, each running effect in turn redraws all that is in
/// the camera's viewport by then, earlier cameras included, through its material.
class ScreenEffect : public Component {
public:
    static void Describe(Class<ScreenEffect>& c);

    /// Called once for each pass, to set the properties. Null leaves the picture as it is.
    virtual Ref<Material> PreparePass() = 0;
};

} // namespace game
