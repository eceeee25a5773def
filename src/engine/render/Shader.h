#pragma once

// A shader picks one of the looks that the back end can draw, and declares the properties that its materials have, with
// their defaults. It is a file under "Shader/", and its path there is its name:
//
//     <Shader look="ColorAdjust" blend="Alpha" _Saturation="0" _Color="#fff" _MainTex=""/>
//
// Every look multiplies by "_Color", "_MainColor" and "_TintColor" where the material has them, and places the
// picture by the scale and offset of "_MainTex" plus "_OffsetX" and "_OffsetY".
//
// A blend of "Fade" is drawn as "Opaque" while the alpha of those colours together is 1, and as "Alpha" once it is
// below: for a body that is at times faded out, and otherwise looks as an opaque one does, outline and all.

#include "base/Enum.h"
#include "base/List.h"
#include "engine/assets/Asset.h"
#include "engine/math/Vector.h"

namespace game {

class Texture;

GAME_ENUM(Look, Plain, ColorAdjust, ColorCull, Blur, EdgeFade, Masked, Sweep, Ripple, Toon, Dark);
GAME_ENUM(Blend, Alpha, Additive, Opaque, Fade);

struct ShaderProperty {
    std::string name;
    /// A number is the x; a colour is red to alpha; for a texture it is the scale and then the offset.
    Vector4 value;
    bool isTexture = false;
    Ref<Texture> texture;
};

class Shader final : public Asset {
public:
    static void Describe(Class<Shader>& c);

    /// Null if there is none of that name.
    static Ref<Shader> Find(std::string_view name);

    Look look = Look::Plain;
    Blend blend = Blend::Alpha;
    List<ShaderProperty> defaults;
};

} // namespace game
