#pragma once

#include "base/Callback.h"
#include "engine/scene/Component.h"

namespace game {

/// Reports a press anywhere on the screen.
class ListenAnyInput final : public Component {
public:
    void SetOpen(bool open) { isOpen = open; }

    Action<> callBack;

private:
    void OnUpdate() override;

    bool isOpen = true;
};

} // namespace game
