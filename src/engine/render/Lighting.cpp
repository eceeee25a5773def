/*
 * Registers the fields of the lighting types with their class descriptions and gives callers the
 * engine's Lighting service. Settings changed through that service are seen by every other caller
 * that reaches it.
 */
#include "engine/render/Lighting.h"

#include "base/Class.h"
#include "engine/assets/Texture.h"
#include "engine/scene/Engine.h"

namespace game {

void Lightmap::Describe(Class<Lightmap>& c) {
    c.Field<&Lightmap::lightmapColor>();
    c.Field<&Lightmap::lightmapDir>();
    c.Field<&Lightmap::shadowMask>();
}

void FogInfo::Describe(Class<FogInfo>& c) {
    c.Field<&FogInfo::fog>();
    c.Field<&FogInfo::fogMode>();
    c.Field<&FogInfo::fogColor>();
    c.Field<&FogInfo::fogStartDistance>();
    c.Field<&FogInfo::fogEndDistance>();
    c.Field<&FogInfo::fogDensity>();
}

void Light::Describe(Class<Light>& c) {
    c.Base<Component>();
    c.Field<&Light::color>();
}

// Asks the engine at each call, so no reference is kept here.
Lighting& Lighting::Current() {
    return Engine::Service<Lighting>();
}

} // namespace game
