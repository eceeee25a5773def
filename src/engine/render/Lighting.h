#pragma once

// How a scene is lit. The game records and switches all of this, but the looks of the back end do not use it yet.

#include "base/Enum.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace game {

class Texture;

GAME_ENUM(LightmapsMode, NonDirectional, Directional);
GAME_ENUM(FogMode, Linear, Exponential, ExponentialSquared);

struct Lightmap {
    static void Describe(Class<Lightmap>& c);

    Ref<Texture> lightmapColor;
    Ref<Texture> lightmapDir;
    Ref<Texture> shadowMask;
};

struct FogInfo {
    static void Describe(Class<FogInfo>& c);

    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor = Color::White;
    float fogStartDistance = 0;
    float fogEndDistance = 0;
    float fogDensity = 0;
};

/// A service of the engine.
struct Lighting final : Object {
    static Lighting& Current();

    List<Lightmap> lightmaps; // by the renderers' `lightmapIndex`
    LightmapsMode lightmapsMode = LightmapsMode::NonDirectional;
    FogInfo fog;
    Color ambient = Color::White;
};

/// A lamp, which is on while it is enabled.
class Light final : public Component {
public:
    static void Describe(Class<Light>& c);

    Color color = Color::White;
};

} // namespace game
