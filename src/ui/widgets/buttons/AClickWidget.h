#pragma once

#include "base/Event.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace game {

/// Raises an event for every click on its node.
class AClickWidget : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

    Event<const Ref<AClickWidget>&> clickCallBack{this};

protected:
    /// Greys everything at and below the node, and mutes its click.
    void ShowGray(bool gray) const;
};

} // namespace game
