#pragma once

#include "engine/backend/desktop/gl/Surface.h"
#include "engine/math/Shapes.h"

#include <vector>

namespace game::gl {

/// Where a picture lies on the device.
struct Region {
    GLuint texture = 0;
    Rect uv{0, 0, 1, 1};
    /// The picture has its surface to itself and no texel of it is clear at all, so that whatever is read of it is
    /// solid.
    bool solid = false;
};

/// Packs small pictures onto shared pages, so that they can be drawn in one call. Room is never given back: when the
/// pages get many, the owner starts a new atlas and the pictures still in use move in again.
class Atlas {
public:
    static constexpr int MaxPictureSide = 510;

    Region Add(const Picture& picture);
    int pageCount() const { return static_cast<int>(pages.size()); }

private:
    struct Shelf {
        int y;
        int height;
        int filled = 0;
    };

    Shelf& ShelfFor(int width, int height);

    std::vector<Surface> pages;
    std::vector<Shelf> shelves; // of the last page
};

} // namespace game::gl
