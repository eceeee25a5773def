#pragma once

#include "engine/scene/Component.h"

namespace game {

class BaseResourceSet;

/// On every node that a resource set made: tells the set when the node is destroyed. A clone belongs to no set.
class _Resource final : public Component {
public:
    void RemoveFromResourceSet();

    Weak<BaseResourceSet> resourceSet;

private:
    void OnDestroy() override { RemoveFromResourceSet(); }
};

} // namespace game
