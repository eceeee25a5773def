/*
 * Scrolls each named texture by setting its offset anew every frame.
 */
#include "ui/behaviours/MoveUVEX.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

namespace game {

void MoveUVEX::Describe(Class<MoveUVEX>& c) {
    c.Base<Component>();
    c.Field<&MoveUVEX::textureNames>();
    c.Field<&MoveUVEX::uSpeeds>();
    c.Field<&MoveUVEX::vSpeeds>();
}

void MoveUVEX::OnUpdate() {
    const auto seconds = static_cast<float>(GameTime::now());
    const Ref<Material> material = node()->Get<Renderer>()->material();
    // The offset is speed times total time, so no error adds up: 0.5 after 10 seconds gives 5.
    // Both speed lists need an entry for each name.
    for (int i = 0; i < textureNames.Count(); ++i)
        material->SetTextureOffset(textureNames[i], Vector2(uSpeeds[i], vSpeeds[i]) * seconds);
}

} // namespace game
