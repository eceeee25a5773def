/*
 * Lists the three kinds of references in the class table and does nothing more, as holding them is
 * the component's whole work.
 */
#include "resources/sets/ObjectResourceRefrence.h"

#include "base/Class.h"
#include "engine/assets/Texture.h"
#include "engine/render/Shader.h"

namespace game {

void ObjectResourceRefrence::Describe(Class<ObjectResourceRefrence>& c) {
    c.Base<Component>();
    c.Field<&ObjectResourceRefrence::refrenceObject>();
    c.Field<&ObjectResourceRefrence::spriteRefrences>();
    c.Field<&ObjectResourceRefrence::shaderRefrences>();
}

} // namespace game
