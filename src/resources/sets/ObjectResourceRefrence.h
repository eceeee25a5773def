#pragma once

#include "engine/scene/Component.h"

namespace game {

class Asset;
class Shader;
class Sprite;

/// Makes a template refer to assets that none of its components show, so that they are loaded and kept with it.
class ObjectResourceRefrence final : public Component {
public:
    static void Describe(Class<ObjectResourceRefrence>& c);

    List<Ref<Asset>> refrenceObject;
    List<Ref<Sprite>> spriteRefrences;
    List<Ref<Shader>> shaderRefrences;
};

} // namespace game
