#pragma once

// A holder for two fighter shaders, the hidden and the plain look. Fighters take their looks from their own shader
// stacks (RoleShaders), so nothing reads these, and setting it up loads nothing.

#include "framework/Singleton.h"

namespace game {
class Shader;
}

namespace game::stage {

class ShaderManager final : public Singleton<ShaderManager> {
public:
    void InitShader() {}

    Ref<Shader> roleHide;
    Ref<Shader> roleNomal;
};

} // namespace game::stage
