#pragma once

#include "base/Event.h"
#include "engine/math/Vector.h"

#include <string>

namespace game {

class Node;

/// A cell that its owner places.
class IGrid {
public:
    virtual ~IGrid() = default;

    virtual void SetPos(Vector2 pos) = 0;
    virtual void SetWH(Vector2 wh) = 0;
    virtual void SetScale(Vector2 scale) = 0;
};

/// A small cell that shows one item, currency or other reward with a count. It lives as long as its node.
class ICountableGrid : public IGrid {
public:
    virtual Ref<Node> GetTransform() const = 0;
    /// Where the owner may mount marks of its own. Null when the cell has no such place.
    virtual Ref<Node> GetChildItemRoot() const = 0;

    virtual int Count() const = 0;
    virtual void SetCountVisible(bool visible) = 0;
    virtual void SetCountText(const std::string& countStr) = 0;
    virtual void SetRectBoardVisible(bool visible) = 0;
    virtual void OnlyShowIcon() = 0;
    /// Mounts that template on the cell. An empty name does nothing.
    virtual void SetIconTip(const std::string& tipName) = 0;

    /// Raised on a tap, by the cells that take taps.
    Event<> OnClickOnlyAction;
};

} // namespace game
