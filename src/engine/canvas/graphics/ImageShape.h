#pragma once

#include "base/Enum.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace game {

struct CanvasMesh;

/// How an image grows with its fill amount. The two radial fills start at twelve o'clock.
GAME_ENUM(ImageFill, None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise);

/// The geometry of a picture stretched over a rectangle.
struct ImageShape {
    Rect rect;
    Rect uv{0, 0, 1, 1};
    /// Left, bottom, right and top: the margins that keep their size, in canvas units and in texture coordinates.
    /// They shrink together when the rectangle is too small for them. A radial fill ignores them.
    Vector4 border;
    Vector4 uvBorder;
    ImageFill fill = ImageFill::None;
    float fillAmount = 1;
    Color color = Color::White;

    void AddTo(CanvasMesh& mesh) const;
};

} // namespace game
