#pragma once

#include "engine/render/Renderer.h"

namespace game {

class Sprite;

/// A sprite in the node's x-y plane, its pivot on the origin and its size given by its pixels per unit.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Class<SpriteRenderer>& c);

    void Build(Geometry& geometry, const Quaternion& facing) const override;

    Ref<Sprite> sprite;
    Color color = Color::White;
};

} // namespace game
