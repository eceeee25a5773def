#include "engine/assets/Texture.h"

namespace game {

Ref<Sprite> Texture::sprite() {
    Ref<Sprite> sprite = whole;
    if (!sprite) {
        sprite = New<Sprite>(this, Rect::FromCorners({}, size()));
        sprite->name = name;
        sprite->border = border;
        whole = sprite;
    }
    return sprite;
}

Ref<Object> Texture::OtherForm() {
    return sprite();
}

} // namespace game
