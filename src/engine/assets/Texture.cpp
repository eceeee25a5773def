/*
 * Registers textures and sprites as asset classes, and makes a texture's whole-picture sprite on
 * demand.
 */
#include "engine/assets/Texture.h"

#include "base/Class.h"

namespace game {

void Texture::Describe(Class<Texture>& c) {
    c.Base<Asset>();
}

void Sprite::Describe(Class<Sprite>& c) {
    c.Base<Asset>();
    c.Field<&Sprite::texture>();
    c.Field<&Sprite::rect>();
    c.Field<&Sprite::pivot>();
    c.Field<&Sprite::border>();
    c.Field<&Sprite::pixelsPerUnit>();
}

Ref<Sprite> Texture::sprite() {
    Ref<Sprite> sprite = whole;
    if (!sprite) {
        // The sprite holds its texture strongly and is held weakly in return, which avoids a
        // cycle. Size, name and border are taken now; later changes do not reach it.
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
