#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace game {

/// Tells when its node is destroyed.
class GameObjectDestoryConnect final : public Component {
public:
    Event<const Ref<Node>&> Connect{this};

protected:
    void OnDestroy() override { Connect.Raise(node()); }
};

} // namespace game
